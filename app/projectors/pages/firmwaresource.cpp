/*
 * Supplies the build's firmware server settings, composes the values that identify a device to
 * that server, and checks what comes back. A manifest is accepted only after its signature
 * verifies against the public key, and an image is then compared with the size and digest from
 * that manifest. The order matters: imageMatchesManifest does not look at signatures, so its
 * manifest has to come from a successful verifyFirmwareManifest.
 */
#include "app/projectors/pages/firmwaresource.h"

#include "engine/output/devices/projectorinforecord.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

#ifndef KX_FIRMWARE_SERVER
#define KX_FIRMWARE_SERVER ""
#endif
#ifndef KX_FIRMWARE_ACCESS_TEXT
#define KX_FIRMWARE_ACCESS_TEXT ""
#endif
#ifndef KX_FIRMWARE_PUBLIC_KEY
#define KX_FIRMWARE_PUBLIC_KEY ""
#endif

namespace Settings {

FirmwareSource FirmwareSource::fromBuild()
{
    FirmwareSource source;
    source.server = QUrl(QStringLiteral(KX_FIRMWARE_SERVER));
    source.accessText = QByteArray(KX_FIRMWARE_ACCESS_TEXT);
    source.publicKeyPem = QByteArray(KX_FIRMWARE_PUBLIC_KEY);
    return source;
}

// Tests only that the three settings are present; the form of the address is left to secure().
bool FirmwareSource::enabled() const
{
    return !server.isEmpty() && !accessText.isEmpty() && !publicKeyPem.isEmpty();
}

bool FirmwareSource::secure() const
{
    return server.isValid() && server.scheme() == QLatin1String("https") && !server.host().isEmpty();
}

QString firmwareVersionText(uint32_t packed)
{
    using R = KX::ProjectorInfoRecord;
    return QStringLiteral("%1.%2.%3").arg(R::versionMajor(packed)).arg(R::versionMinor(packed)).arg(R::versionPatch(packed));
}

// Example: "Name/1.2.3 (ff; 42; 1.0; 1.2.3; 1.0.4)", where ff is an auxiliaryValue1 of 255 in hex
// without a prefix and 1.0.4 is the bootloader. The firmware version appears twice.
QByteArray firmwareUserAgent(const KX::ProjectorInfoRecord& info)
{
    using R = KX::ProjectorInfoRecord;
    const QString firmware = firmwareVersionText(info.firmwareVersion);
    const QString text =
        QString::fromStdString(info.deviceName) + QLatin1Char('/') + firmware + QStringLiteral(" (") +
        QString::number(info.auxiliaryValue1, 16) + QStringLiteral("; ") + QString::number(info.auxiliaryValue2) +
        QStringLiteral("; ") +
        QStringLiteral("%1.%2").arg(R::versionMajor(info.hardwareVersion)).arg(R::versionMinor(info.hardwareVersion)) +
        QStringLiteral("; ") + firmware + QStringLiteral("; ") + firmwareVersionText(info.bootloaderVersion) +
        QLatin1Char(')');
    return text.toUtf8();
}

QByteArray firmwareAccessValue(const std::string& deviceName, const QByteArray& accessText)
{
    // Feeding the two parts in turn hashes their concatenation, so swapping them would change the
    // result. The 32 digest bytes become 64 hex characters.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(deviceName.data(), int(deviceName.size()));
    hash.addData(accessText);
    return hash.result().toHex();
}

namespace {

// Deleters for unique_ptr, so that each early return in verifySignature releases what OpenSSL has
// allocated by then.
struct KeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct MdFree
{
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

bool verifySignature(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKeyPem)
{
    // This BIO reads the caller's bytes in place, so publicKeyPem has to outlive it.
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(publicKeyPem.constData(), publicKeyPem.size()));
    if (!bio)
        return false;
    std::unique_ptr<EVP_PKEY, KeyFree> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    // A key of another type is refused even when its PEM text parses.
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        return false;
    std::unique_ptr<EVP_MD_CTX, MdFree> ctx(EVP_MD_CTX_new());
    // The digest argument stays null because Ed25519 does its own hashing; OpenSSL rejects a
    // digest named here.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Compared with 1 because a mismatch gives 0 and other errors may give a negative value, which
    // would count as true.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char*>(message.constData()),
                            size_t(message.size())) == 1;
}

} // namespace

bool verifyFirmwareManifest(const QByteArray& body, const QByteArray& publicKeyPem, FirmwareManifest& out)
{
    // Text that is not a JSON object gives an empty object here, whose missing fields decode to
    // empty arrays and fail the test below.
    const QJsonObject outer = QJsonDocument::fromJson(body).object();
    const QByteArray signed_ = QByteArray::fromBase64(outer.value(QLatin1String("manifest")).toString().toLatin1());
    const QByteArray signature = QByteArray::fromBase64(outer.value(QLatin1String("signature")).toString().toLatin1());
    // The signature covers the decoded bytes exactly as sent. They are parsed only after this
    // check, so reformatted JSON with the same content would not verify.
    if (signed_.isEmpty() || signature.isEmpty() || !verifySignature(signed_, signature, publicKeyPem))
        return false;
    const QJsonObject manifest = QJsonDocument::fromJson(signed_).object();
    const QString version = manifest.value(QLatin1String("version")).toString();
    // A missing or non-numeric size becomes -1 and fails the range test.
    const double size = manifest.value(QLatin1String("size")).toDouble(-1);
    const QByteArray digest = QByteArray::fromHex(manifest.value(QLatin1String("sha256")).toString().toLatin1());
    // A SHA-256 digest has 32 bytes. The upper limit keeps the double within the range where whole
    // numbers are exact, so the conversion to qint64 loses nothing.
    if (version.isEmpty() || digest.size() != 32 || !(size >= 0 && size <= 1e15))
        return false;
    // Written only once every check has passed, which leaves the caller's manifest untouched on
    // failure.
    out.version = version;
    out.size = qint64(size);
    out.sha256 = digest;
    return true;
}

bool imageMatchesManifest(const QByteArray& image, const FirmwareManifest& manifest)
{
    // The size is compared first, which spares hashing an image of the wrong length. A
    // default-constructed manifest has no digest and matches nothing.
    return image.size() == manifest.size && manifest.sha256.size() == 32 &&
           QCryptographicHash::hash(image, QCryptographicHash::Sha256) == manifest.sha256;
}

} // namespace Settings
