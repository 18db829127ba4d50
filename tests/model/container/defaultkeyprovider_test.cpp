/*
 * Checks the 128-byte key field that DefaultKeyProvider writes and the enciphered payload that
 * BlockFile stores behind it. The first tests work in memory: fresh salts, refusal of damaged
 * fields, and different keystreams for equal content. The last test writes one document twice,
 * enciphered and plain, and has python3 or openssl rebuild key and keystream from the layout
 * alone; the result must equal the plain file. In the file the field fills offsets 4 to 131 and
 * the payload starts at 132.
 */
#include "engine/model/container/defaultkeyprovider.h"

#include "engine/model/container/blockfile.h"
#include "tests/model/container/support/blockfiletesthelpers.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The documented constants, restated so the oracles below work from the description alone.
const char* const kProgramKeyHex = "6b1fd247930ea85c31f47a22c98510eb4d963b70e1580abf27dc6489f315ae42";
const char* const kCounterConstantHex = "3a915ce708b46f22d51e8740f963ac0b";

std::string field(KX::DefaultKeyProvider& p, uint8_t key[32])
{
    uint8_t f[128];
    EXPECT_EQ(p.prepareKeyField(f, key), 0);
    return std::string(reinterpret_cast<char*>(f), 128);
}

TEST(DefaultKeyProvider, FreshSaltAndCheckedField)
{
    KX::DefaultKeyProvider p;
    uint8_t keyA[32], keyB[32], back[32];
    const std::string a = field(p, keyA);
    const std::string b = field(p, keyB);
    // The length 8 is given because the literal holds zero bytes; without it the string would end
    // after the 0x01.
    EXPECT_EQ(a.substr(0, 8), std::string("KXKF\x01\0\0\0", 8));
    EXPECT_NE(a.substr(8, 32), b.substr(8, 32));
    EXPECT_NE(std::memcmp(keyA, keyB, 32), 0);
    EXPECT_EQ(a.substr(72), std::string(56, '\0'));

    ASSERT_EQ(p.checkKeyField(reinterpret_cast<const uint8_t*>(a.data()), back), 0);
    EXPECT_EQ(std::memcmp(back, keyA, 32), 0);

    // Any damaged byte is refused.
    for (int i = 0; i < 128; ++i) {
        std::string damaged = a;
        damaged[i] ^= (i == 5) ? 0x01 : 0x40;
        // Only the sign is compared, since the refusals differ: below, an all-zero field gives -1
        // and a field with 2 in byte 4 gives -2.
        EXPECT_LT(p.checkKeyField(reinterpret_cast<const uint8_t*>(damaged.data()), back), 0) << "byte " << i;
    }
    uint8_t foreign[128] = {};
    EXPECT_EQ(p.checkKeyField(foreign, back), -1);
    std::string newer = a;
    newer[4] = 2;
    EXPECT_EQ(p.checkKeyField(reinterpret_cast<const uint8_t*>(newer.data()), back), -2);
}

// Both containers hold the same block of 64 zero bytes under one provider, so a repeated keystream
// would make their bytes equal from offset 132 on.
TEST(DefaultKeyProvider, TwoContainersNeverShareAKeystream)
{
    KX::DefaultKeyProvider p;
    std::string first, second;
    for (std::string* out : {&first, &second}) {
        KX::BlockFile f;
        ASSERT_EQ(f.createBuffer("", &p), 1);
        f.beginBlock(0x42, 1);
        f.writeBytes(std::string(64, '\0').data(), 64);
        f.endBlock();
        ASSERT_EQ(f.closeBuffer(*out), 0);
    }
    EXPECT_NE(first.substr(132), second.substr(132));
    KX::BlockFile f;
    ASSERT_EQ(f.openBuffer(first, "", &p), 0);
    EXPECT_EQ(f.nextBlock(), 0x42);
    KXTest::FixedKeyProvider other;
    EXPECT_EQ(f.openBuffer(first, "", &other), -1);
}

// An enciphered document and the plain container of the same content.
struct Documents
{
    std::string enciphered;
    std::string plain;
};

// Writes the same blocks with and without the key provider. The callers pass doc.kxa on to outside
// programs by path, so dir must outlive those runs.
Documents writeDocuments(const QTemporaryDir& dir)
{
    auto content = [](KX::BlockFile& f) {
        f.beginBlock(0xB47985, 2);
        f.writeString("independent check");
        std::string pattern(1000, '\0');
        for (size_t i = 0; i < pattern.size(); ++i)
            pattern[i] = static_cast<char>(i * 7);
        f.writeBytes(pattern.data(), pattern.size());
        f.beginBlock(0xB47986, 1);
        f.writeDouble(3.25);
        f.endBlock();
        f.endBlock();
    };
    const std::string docPath = dir.filePath("doc.kxa").toStdString();
    const std::string plainPath = dir.filePath("doc.plain").toStdString();
    KX::DefaultKeyProvider p;
    KX::BlockFile f;
    EXPECT_EQ(f.create(docPath, "KXAN", &p), 0);
    content(f);
    EXPECT_EQ(f.close(), 0);
    EXPECT_EQ(f.createPlain(plainPath), 0);
    content(f);
    EXPECT_EQ(f.close(), 0);
    return {KXTest::readFile(docPath), KXTest::readFile(plainPath)};
}

// A failed start, a run over 60 seconds, a crash or a nonzero exit code sets *ok to false and
// records the test failure here, so callers can simply return.
QByteArray run(const QString& program, const QStringList& args, bool* ok)
{
    QProcess process;
    process.start(program, args);
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!*ok)
        ADD_FAILURE() << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// The check value is an HMAC over "check" and the field without its bytes 40 to 71; the cipher key
// is an HMAC over the salt alone. Keystream blocks are numbered from the start of the file, so the
// first one needed is 132 // 16 = 8, and its first 132 - 128 = 4 bytes are skipped. A failed
// assert gives a nonzero exit code, which run() reports.
const char* const kPythonOracle = R"(
import sys, hmac, hashlib
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
path, program_key, constant = sys.argv[1], bytes.fromhex(sys.argv[2]), bytes.fromhex(sys.argv[3])
data = open(path, 'rb').read()
field = data[4:132]
assert field[0:4] == b'KXKF', 'tag'
assert hmac.new(program_key, b'check' + field[0:40] + field[72:128], hashlib.sha256).digest() == field[40:72], 'check'
key = hmac.new(program_key, field[8:40], hashlib.sha256).digest()
first, last = 132 // 16, (len(data) - 1) // 16
counters = b''.join(bytes(a ^ b for a, b in zip(k.to_bytes(8, 'little') * 2, constant)) for k in range(first, last + 1))
encryptor = Cipher(algorithms.AES(key), modes.ECB()).encryptor()
stream = encryptor.update(counters) + encryptor.finalize()
skip = 132 - first * 16
sys.stdout.buffer.write(bytes(c ^ stream[skip + i] for i, c in enumerate(data[132:])))
)";

// Answers false when python3 or its cryptography module is missing.
bool checkWithPython()
{
    const QString python = QStandardPaths::findExecutable("python3");
    bool haveModule = false;
    if (!python.isEmpty()) {
        QProcess probe;
        probe.start(python, {"-c", "import cryptography"});
        haveModule = probe.waitForFinished(30000) && probe.exitCode() == 0;
    }
    if (!haveModule)
        return false;
    QTemporaryDir dir;
    const Documents docs = writeDocuments(dir);
    bool ok = false;
    const QByteArray plain = run(python,
                                 {"-c", kPythonOracle, dir.filePath("doc.kxa"), kProgramKeyHex, kCounterConstantHex}, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(plain.toStdString(), docs.plain);
    return true;
}

// Answers false when the openssl command is missing.
bool checkWithOpenssl()
{
    const QString openssl = QStandardPaths::findExecutable("openssl");
    if (openssl.isEmpty())
        return false;
    QTemporaryDir dir;
    const Documents docs = writeDocuments(dir);
    const std::string& doc = docs.enciphered;
    // File offsets are field offsets plus 4: the salt at field byte 8 is at 12, the check value at
    // 40 is at 44, and the bytes after it at 72 are at 76.
    KXTest::writeFile(dir.filePath("salt.bin").toStdString(), doc.substr(12, 32));
    KXTest::writeFile(dir.filePath("checked.bin").toStdString(), "check" + doc.substr(4, 40) + doc.substr(76, 56));
    const QString hmacKey = QString("hexkey:") + kProgramKeyHex;
    bool ok = false;
    const QByteArray check = run(openssl, {"dgst", "-sha256", "-mac", "HMAC", "-macopt", hmacKey, "-binary",
                                           dir.filePath("checked.bin")}, &ok);
    // True means that the tool was there; run() has already recorded the failure, and false could
    // turn it into a skip.
    if (!ok)
        return true;
    EXPECT_EQ(check.toStdString(), doc.substr(44, 32));
    const QByteArray key = run(openssl, {"dgst", "-sha256", "-mac", "HMAC", "-macopt", hmacKey, "-binary",
                                         dir.filePath("salt.bin")}, &ok);
    if (!ok)
        return true;
    EXPECT_EQ(key.size(), 32);

    const std::string constant = KXTest::bytesFromHexText(kCounterConstantHex);
    std::string counters;
    // Each counter block is k in little-endian order, twice, XORed with the constant. For k = 8
    // its first byte is 0x08 ^ 0x3a = 0x32 and its ninth 0x08 ^ 0xd5 = 0xdd. Using size - 1 avoids
    // a surplus block when the size is a multiple of 16: 144 bytes end in block 143 / 16 = 8.
    for (uint64_t k = 132 / 16; k <= (doc.size() - 1) / 16; ++k)
        for (int i = 0; i < 16; ++i)
            counters.push_back(static_cast<char>(static_cast<uint8_t>(k >> (8 * (i % 8))) ^ constant[i]));
    KXTest::writeFile(dir.filePath("counters.bin").toStdString(), counters);
    run(openssl, {"enc", "-aes-256-ecb", "-nopad", "-K", QString(key.toHex()), "-in", dir.filePath("counters.bin"),
                  "-out", dir.filePath("stream.bin")}, &ok);
    if (!ok)
        return true;
    const std::string stream = KXTest::readFile(dir.filePath("stream.bin").toStdString());
    EXPECT_EQ(stream.size(), counters.size());
    // The loop below indexes stream by document offset, so a short stream would be read past its
    // end.
    if (stream.size() != counters.size())
        return true;
    std::string plain;
    for (size_t p = 132; p < doc.size(); ++p)
        plain.push_back(static_cast<char>(doc[p] ^ stream[p - 128]));  // stream starts at block 8 = offset 128
    EXPECT_EQ(plain, docs.plain);
    return true;
}

TEST(DefaultKeyProvider, PayloadDeciphersWithAnIndependentAes)
{
    // Both checks run before either result is looked at, so one tool's success does not spare the
    // other.
    const bool python = checkWithPython();
    const bool openssl = checkWithOpenssl();
    if (!python && !openssl)
        GTEST_SKIP() << "neither python3 with the cryptography module nor the openssl command found";
    if (!python || !openssl)
        std::printf("checked with %s only\n", python ? "python3" : "openssl");
}

}  // namespace
