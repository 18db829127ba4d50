/*
 * Creates and verifies the key field of a container and derives the payload key from the salt
 * inside it. Creating and opening share the same two HMAC helpers, so a field that passes the
 * check yields the payload key it was created with, as long as the same program key is set. The
 * tag, version and salt must be in place before the check value is computed, because it covers
 * them. The payload key is written last, and only on success.
 */
#include "engine/model/container/defaultkeyprovider.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <cstring>

namespace KX {

namespace {

constexpr uint32_t kLayoutVersion = 1;
constexpr int kSaltOffset = 8;
constexpr int kCheckOffset = 40;
constexpr int kReservedOffset = 72;

// Part of the file format: changing it makes every existing document unreadable.
const uint8_t kProgramKey[32] = {0x6B, 0x1F, 0xD2, 0x47, 0x93, 0x0E, 0xA8, 0x5C, 0x31, 0xF4, 0x7A,
                                 0x22, 0xC9, 0x85, 0x10, 0xEB, 0x4D, 0x96, 0x3B, 0x70, 0xE1, 0x58,
                                 0x0A, 0xBF, 0x27, 0xDC, 0x64, 0x89, 0xF3, 0x15, 0xAE, 0x42};

// The returned array borrows the key bytes without copying, so the key must outlive it; the
// callers pass the member m_programKey.
QByteArray keyBytes(const std::array<uint8_t, 32>& key)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(key.data()), int(key.size()));
}

// The message skips the 32 bytes of the check value itself, so the result is the same before and
// after that slot is filled. It is 5 + 40 + 56 = 101 bytes long.
QByteArray checkValue(const uint8_t field[128], const QByteArray& programKey)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, programKey);
    mac.addData("check", 5);
    mac.addData(reinterpret_cast<const char*>(field), kCheckOffset);
    mac.addData(reinterpret_cast<const char*>(field) + kReservedOffset, 128 - kReservedOffset);
    return mac.result();
}

// Only the salt goes into this HMAC. The "check" prefix used above gives the two results different
// messages under the same program key.
void derivePayloadKey(const uint8_t field[128], uint8_t payloadKey[32], const QByteArray& programKey)
{
    QByteArray key = QMessageAuthenticationCode::hash(
        QByteArray::fromRawData(reinterpret_cast<const char*>(field) + kSaltOffset, 32), programKey,
        QCryptographicHash::Sha256);
    std::memcpy(payloadKey, key.constData(), 32);
    key.fill('\0');
}

}  // namespace

DefaultKeyProvider::DefaultKeyProvider() : m_programKey(builtInProgramKey()) {}

std::array<uint8_t, 32> DefaultKeyProvider::builtInProgramKey()
{
    std::array<uint8_t, 32> key;
    std::memcpy(key.data(), kProgramKey, key.size());
    return key;
}

int DefaultKeyProvider::prepareKeyField(uint8_t field[128], uint8_t payloadKey[32])
{
    // Clearing first gives the reserved tail its zeros, which the check value then covers.
    std::memset(field, 0, 128);
    std::memcpy(field, "KXKF", 4);
    for (int i = 0; i < 4; ++i)
        field[4 + i] = static_cast<uint8_t>(kLayoutVersion >> (8 * i));
    quint32 salt[8];
    QRandomGenerator::system()->fillRange(salt);
    std::memcpy(field + kSaltOffset, salt, 32);
    std::memset(salt, 0, sizeof salt);
    // An all-zero salt means the random source did not deliver.
    bool anySet = false;
    for (int i = 0; i < 32; ++i)
        anySet = anySet || field[kSaltOffset + i] != 0;
    // Leaves before payloadKey is touched; the field then holds no check value.
    if (!anySet)
        return -1;
    const QByteArray check = checkValue(field, keyBytes(m_programKey));
    std::memcpy(field + kCheckOffset, check.constData(), 32);
    derivePayloadKey(field, payloadKey, keyBytes(m_programKey));
    return 0;
}

int DefaultKeyProvider::checkKeyField(const uint8_t field[128], uint8_t payloadKey[32])
{
    if (std::memcmp(field, "KXKF", 4) != 0)
        return -1;
    uint32_t version = 0;
    for (int i = 0; i < 4; ++i)
        version |= uint32_t(field[4 + i]) << (8 * i);
    // A newer layout is recognised before the check value is compared, so it gets its own answer:
    // version 2 gives -2, version 0 gives -1.
    if (version > kLayoutVersion)
        return -2;
    if (version != kLayoutVersion)
        return -1;
    // Computed over the bytes as read, reserved ones included. A changed salt or a different
    // program key therefore ends in -1 as well.
    const QByteArray expected = checkValue(field, keyBytes(m_programKey));
    // Not secret, so a plain comparison is enough.
    if (std::memcmp(expected.constData(), field + kCheckOffset, 32) != 0)
        return -1;
    derivePayloadKey(field, payloadKey, keyBytes(m_programKey));
    return 0;
}

}  // namespace KX
