/*
 * Opens, creates and closes block containers on files or in memory, and holds a few helpers for
 * paths, unique ids and length-prefixed strings. A container being written starts with a header
 * carrying the magic and a key field; the key provider fills that field and supplies the cipher
 * key for what follows. The plain variants have neither header nor key. Write errors collect in a
 * flag that the closing calls turn into their result, so a writer has to check that result.
 */
#include "engine/model/container/blockfileprivate.h"

#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <sys/time.h>

namespace KX {

BlockFile::BlockFile() : d(new Private) {}

BlockFile::~BlockFile() = default;

// ---- Opening and closing ----

int BlockFile::create(const std::string& path, const std::string& magic, BlockFileKeyProvider* provider)
{
    d->resetWrite();
    uint8_t header[kHeaderSize];
    uint8_t key[32];
    fillMagic(header, magic);
    // The key field starts after the first four header bytes. A missing provider is treated like a
    // refusal, and both return before the target file is touched.
    if (!provider || provider->prepareKeyField(header + 4, key) < 0) {
        wipe(key, sizeof key);
        return -1;
    }
    std::unique_ptr<Output> out(new Output);
    // The output stays local until it has opened, so a failed open installs nothing in the object.
    if (out->openFile(path) != 0) {
        wipe(key, sizeof key);
        return -2;
    }
    d->output = std::move(out);
    d->writing = true;
    // The header must go out before ciphering is switched on below, because a reader needs its key
    // field to get the key.
    writeBytes(header, kHeaderSize);
    if (d->writeError) {
        qWarning("Error writing file header!");
        wipe(key, sizeof key);
        d->resetWrite();
        return -3;
    }
    d->writeStream.setKey(key, d->hardwareAllowed);
    // Each way out of this function wipes the key's stack copy, and a new early return has to do
    // the same.
    wipe(key, sizeof key);
    d->writeCiphered = true;
    return 0;
}

// Works like create() but with other results: 1 for success, 0 when the header fails and -1 when
// the key is refused.
int BlockFile::createBuffer(const std::string& magic, BlockFileKeyProvider* provider)
{
    d->resetWrite();
    uint8_t header[kHeaderSize];
    uint8_t key[32];
    fillMagic(header, magic);
    if (!provider || provider->prepareKeyField(header + 4, key) < 0) {
        wipe(key, sizeof key);
        return -1;
    }
    d->output.reset(new Output);
    d->output->openMemory();
    d->writing = true;
    writeBytes(header, kHeaderSize);
    if (d->writeError) {
        qWarning("Error writing file header!");
        wipe(key, sizeof key);
        d->resetWrite();
        return 0;
    }
    d->writeStream.setKey(key, d->hardwareAllowed);
    wipe(key, sizeof key);
    d->writeCiphered = true;
    return 1;
}

int BlockFile::createPlain(const std::string& path)
{
    d->resetWrite();
    std::unique_ptr<Output> out(new Output);
    if (out->openFile(path) != 0)
        return -2;
    d->output = std::move(out);
    d->writing = true;
    return 0;
}

// Ends writing and reading alike. The output is committed only if no write failed; with nothing
// open the result is 0.
int BlockFile::close()
{
    int result = 0;
    if (d->output) {
        // A buffer being written is just dropped.
        if (d->writeError)
            result = -1;
        else if (!d->output->isMemory())
            result = d->output->commit();
    }
    d->resetWrite();
    d->resetRead();
    return result;
}

int BlockFile::closeBuffer(std::string& bytes)
{
    // Without a running write the caller's string is left as it was, whereas a write error below
    // empties it.
    if (!d->output || !d->writing) {
        d->resetWrite();
        return -1;
    }
    int result = 0;
    if (d->writeError) {
        bytes.clear();
        result = -1;
    } else {
        bytes = d->output->takeMemory();
    }
    d->resetWrite();
    return result;
}

// Returns 1 for success and 0 for failure, while openBuffer() returns 0 and -1; callers must not
// mix the two up.
int BlockFile::open(const std::string& path, const std::string& expectedMagic, BlockFileKeyProvider* provider)
{
    d->resetRead();
    std::unique_ptr<Input> in(new Input);
    if (!in->openFile(path))
        return 0;
    d->input = std::move(in);
    return d->openInput(expectedMagic, provider) ? 1 : 0;
}

int BlockFile::openBuffer(const std::string& bytes, const std::string& expectedMagic,
                          BlockFileKeyProvider* provider)
{
    d->resetRead();
    d->input.reset(new Input);
    d->input->openMemory(bytes);
    return d->openInput(expectedMagic, provider) ? 0 : -1;
}

int BlockFile::openPlain(const std::string& path)
{
    d->resetRead();
    d->input.reset(new Input);
    // A file that does not open is replaced by empty input and the call still returns 0, so the
    // result does not tell a missing file from an empty one.
    if (!d->input->openFile(path))
        d->input->openMemory(std::string());
    d->reading = true;
    return 0;
}

int BlockFile::depth() const
{
    return static_cast<int>(d->readStack.size());
}

bool BlockFile::failed() const
{
    return d->readFailed;
}

bool BlockFile::writeFailed() const
{
    return d->writeError;
}

bool BlockFile::isReading() const
{
    return d->reading;
}

bool BlockFile::isWriting() const
{
    return d->writing;
}

void BlockFile::allowHardwareCipher(bool allow)
{
    // Creating a container passes this flag on together with the key, so it has to be set
    // beforehand to count for that write stream.
    d->hardwareAllowed = allow;
}

// ---- Debugging ----

int BlockFile::dump()
{
    std::fputs("Dumping File:\n", stdout);
    if (!d->reading)
        return 0;
    // Iterative, so hostile nesting cannot exhaust the call stack.
    const size_t base = d->readStack.size();
    // Walks depth first: nextBlock() enters a block, and a negative answer means the current level
    // is used up. For A holding B it enters A, enters B, leaves B, leaves A and stops at the depth
    // where it began, so a dump started inside a block stays inside it.
    for (;;) {
        if (nextBlock() < 0) {
            if (d->readStack.size() <= base)
                break;
            leaveBlock();
            continue;
        }
        const ReadEntry& e = d->readStack.back();
        // The stack already includes this block, so a top-level block is indented by one space and
        // its child by two.
        std::string indent(d->readStack.size(), ' ');
        std::printf("%sBlock ID: %x Version: %d Immediate %u\n", indent.c_str(), e.id, e.version,
                    e.immediateSize);
        // The immediate data stays unread: nextBlock reports that and moves past it.
    }
    std::fflush(stdout);
    return 0;
}

// ---- Free functions ----

std::string nativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Encrypts a fixed text under a throwaway 24-byte key made of three clock readings, each mixed
// with entropy or the counter. Two 128-bit blocks fill the 32 output bytes.
void makeUniqueId(uint8_t out[32])
{
    // Shared by all threads. Relaxed order is enough, as only the uniqueness of each number
    // matters and no other data depends on it.
    static std::atomic<uint64_t> counter{0};
    auto now = [] {
        struct timeval tv;
        ::gettimeofday(&tv, nullptr);
        return int64_t(tv.tv_sec) * 1000000 + tv.tv_usec;
    };
    uint8_t key[24];
    const int64_t t1 = now();
    const int64_t t2 = now();
    const int64_t t3 = now();
    // Clock samples alone repeat within one microsecond: the counter makes every call's key
    // differ in this process, the OS entropy across processes.
    const uint64_t count = counter.fetch_add(1, std::memory_order_relaxed);
    quint64 entropy[2];
    QRandomGenerator::system()->fillRange(entropy);
    storeLE(key, static_cast<uint64_t>(t1) ^ entropy[0], 8);
    // The multiplier is odd, so different counts give different products modulo 2^64.
    storeLE(key + 8, static_cast<uint64_t>(t2) ^ (count * 0x9E3779B97F4A7C15ull), 8);
    storeLE(key + 16, static_cast<uint64_t>(t3) ^ entropy[1], 8);
    Rijndael cipher;
    cipher.setSizes(192, 128);
    cipher.setKey(key);
    cipher.encryptBlocks(kUniqueIdText, out, 2, 1);
    wipe(key, sizeof key);
}

void writeArchiveString(std::string& stream, const std::string& text, bool unicode)
{
    auto writeLength = [&stream](uint64_t n) {
        uint8_t b[7];
        // Lengths up to 254 take one byte. 300 becomes FF 2C 01, and 70000 becomes FF FF FF 70 11
        // 01 00. The middle form stops at 65533 because 0xFFFE marks Unicode and 0xFFFF announces
        // the four-byte length.
        if (n <= 254) {
            stream.push_back(static_cast<char>(n));
        } else if (n <= 65533) {
            b[0] = 0xFF;
            storeLE(b + 1, n, 2);
            stream.append(reinterpret_cast<char*>(b), 3);
        } else {
            b[0] = 0xFF;
            storeLE(b + 1, 0xFFFF, 2);
            // The cap keeps 0xFFFFFFFF out of the length, since the reader takes that value for a
            // mark.
            storeLE(b + 3, std::min<uint64_t>(n, 0xFFFFFFFEu), 4);
            stream.append(reinterpret_cast<char*>(b), 7);
        }
    };
    if (!unicode) {
        const uint64_t n = std::min<uint64_t>(text.size(), 0xFFFFFFFEu);
        writeLength(n);
        stream.append(text.data(), static_cast<size_t>(n));
        return;
    }
    const QString s =
        QString::fromUtf8(text.data(), static_cast<int>(std::min<size_t>(text.size(), INT_MAX)));
    const uint64_t units = std::min<uint64_t>(static_cast<uint64_t>(s.size()), 0x7FFFFFFEu);
    // These three bytes read back as the escape FF followed by the little-endian mark 0xFFFE. The
    // length after them counts UTF-16 units, not bytes, so a character outside the basic plane
    // counts as two.
    stream.push_back(static_cast<char>(0xFF));
    stream.push_back(static_cast<char>(0xFE));
    stream.push_back(static_cast<char>(0xFF));
    writeLength(units);
    for (uint64_t i = 0; i < units; ++i) {
        const ushort u = s.at(static_cast<int>(i)).unicode();
        stream.push_back(static_cast<char>(u & 0xFF));
        stream.push_back(static_cast<char>(u >> 8));
    }
}

// Reads what writeArchiveString() makes. The position and text change only on success, so after a
// false result the caller still has its old values.
bool readArchiveString(const std::string& data, size_t& pos, std::string& text)
{
    size_t p = pos;
    // Comparing with the remaining size, rather than adding n to p, keeps a huge length from
    // wrapping round.
    auto have = [&](uint64_t n) { return p <= data.size() && data.size() - p >= n; };
    auto byteAt = [&](size_t i) { return static_cast<uint8_t>(data[i]); };
    // The 1-, 3- or 7-byte length form; `mark` tells a Unicode mark instead of a length.
    auto readLength = [&](uint64_t& length, bool& mark) {
        mark = false;
        if (!have(1))
            return false;
        const uint8_t first = byteAt(p++);
        if (first != 0xFF) {
            length = first;
            return true;
        }
        if (!have(2))
            return false;
        const uint16_t second = static_cast<uint16_t>(byteAt(p) | (byteAt(p + 1) << 8));
        p += 2;
        if (second == 0xFFFE) {
            mark = true;
            return true;
        }
        if (second != 0xFFFF) {
            length = second;
            return true;
        }
        if (!have(4))
            return false;
        const uint32_t third =
            static_cast<uint32_t>(loadLE(reinterpret_cast<const uint8_t*>(data.data()) + p, 4));
        p += 4;
        if (third == 0xFFFFFFFFu) {
            mark = true;
            return true;
        }
        length = third;
        return true;
    };

    uint64_t length = 0;
    bool unicode = false;
    if (!readLength(length, unicode))
        return false;
    if (unicode) {
        bool again = false;
        // A second mark where the length should stand is malformed.
        if (!readLength(length, again) || again)
            return false;
        // The length is at most 0xFFFFFFFE but held in 64 bits, so doubling it cannot overflow.
        if (!have(length * 2))
            return false;
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(data.data()) + p;
        // The text ends at the first zero code unit.
        QString s;
        s.reserve(static_cast<int>(std::min<uint64_t>(length, INT_MAX)));
        for (uint64_t i = 0; i < length; ++i) {
            const ushort u = static_cast<ushort>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
            if (u == 0)
                break;
            s.append(QChar(u));
        }
        const QByteArray utf8 = s.toUtf8();
        text.assign(utf8.constData(), static_cast<size_t>(utf8.size()));
        pos = p + static_cast<size_t>(length * 2);
        return true;
    }
    if (!have(length))
        return false;
    const char* bytes = data.data() + p;
    const void* zero = std::memchr(bytes, 0, static_cast<size_t>(length));
    const size_t n =
        zero ? static_cast<size_t>(static_cast<const char*>(zero) - bytes) : static_cast<size_t>(length);
    text.assign(bytes, n);
    // Moves past the full stored length even if a zero byte ended the text early: five bytes "ab",
    // zero, "cd" give "ab" and advance by five, which keeps the next field aligned.
    pos = p + static_cast<size_t>(length);
    return true;
}

} // namespace KX
