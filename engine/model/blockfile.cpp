/*
 * Reads and writes a tree of nested, sized blocks, in clear or XORed with an AES-256 counter
 * keystream that starts after a clear 132-byte header. The writing side puts its bytes through
 * writeBytes into an Output; beginBlock reserves a header there and endBlock goes back to fill in
 * the sizes, so the two must pair up. The reading side mirrors this: nextBlock checks a header and
 * enters the block, the primitives fetch data through readBytes, and leaveBlock jumps to the
 * block's end. Both sides live in one Private with separate offsets, stacks and keystreams, and
 * their error flags stay set until the side is reset, so a caller may check once at the end. A
 * file being written reaches its target name only when close commits it. The free functions at the
 * end stand apart from the class: one makes 32-byte ids, two handle length-prefixed strings.
 */
#include "engine/model/blockfile.h"

#include "engine/model/blockfilekeyprovider.h"
#include "engine/model/rijndael.h"

#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace KX {

namespace {

// Four magic bytes, then 128 bytes for the key provider's field.
constexpr uint64_t kHeaderSize = 132;
// Little-endian layout: 4 bytes of tag (24-bit id above an 8-bit version), 4 of immediate size, 4
// of sub-block count, 8 of payload size.
constexpr uint64_t kBlockHeaderSize = 20;
// Deeper blocks are not entered; their parent's leaveBlock skips them.
constexpr size_t kMaxDepth = 256;
// Largest piece handed to the output at once, and the size of the file buffers.
constexpr size_t kChunk = 64 * 1024;

// XORed into every counter block; part of the file format, never change it.
const uint8_t kCounterConstant[16] = {0x3A, 0x91, 0x5C, 0xE7, 0x08, 0xB4, 0x6F, 0x22,
                                      0xD5, 0x1E, 0x87, 0x40, 0xF9, 0x63, 0xAC, 0x0B};

// The fixed text that makeUniqueId enciphers.
const uint8_t kUniqueIdText[32] = {'V', 'a', 'n', 't', 'o', 'r', 'e', 'l', ' ', 'u', 'n', 'i', 'q', 'u', 'e', ' ',
                                   'i', 'd', 'e', 'n', 't', 'i', 't', 'y', ' ', 't', 'e', 'x', 't', ' ', '0', '1'};

// Lowest byte first whatever the host's order: 0x1234 in 2 bytes gives 34 12. Higher bits are
// dropped silently, so callers check the range beforehand.
inline void storeLE(uint8_t* p, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Inverse of storeLE for up to 8 bytes. The bytes are widened before the shift, since a shift of
// an int by 32 or more would be undefined.
inline uint64_t loadLE(const uint8_t* p, int bytes)
{
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= uint64_t(p[i]) << (8 * i);
    return v;
}

// Works in words of 8 and finishes byte by byte: 13 bytes are one word and five single bytes.
// memcpy keeps unaligned pointers legal, and dst may equal src because a word is read before it is
// written.
inline void xorBytes(uint8_t* dst, const uint8_t* src, const uint8_t* key, size_t n)
{
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t a, b;
        std::memcpy(&a, src + i, 8);
        std::memcpy(&b, key + i, 8);
        a ^= b;
        std::memcpy(dst + i, &a, 8);
    }
    for (; i < n; ++i)
        dst[i] = src[i] ^ key[i];
}

// AES-256 over the absolute offset, with the last computed block kept for byte-wise use.
struct Keystream
{
    Rijndael cipher;
    // Meaningful only while cacheValid is set.
    uint64_t cachedIndex = 0;
    bool cacheValid = false;
    uint8_t cache[16] = {};

    void setKey(const uint8_t key[32], bool allowHardware)
    {
        cipher.setSizes(256, 128);
        cipher.enableHardware(allowHardware);
        cipher.setKey(key);
        // The cached block was made with the former key.
        cacheValid = false;
    }

    // The block index goes into both 8-byte halves, little-endian, and is then XORed with the
    // constant; index 0 gives the constant itself. Both branches must yield identical bytes, or
    // files would not move between hosts.
    static void counterBlock(uint64_t index, uint8_t* out)
    {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        uint64_t c[2];
        std::memcpy(c, kCounterConstant, 16);
        c[0] ^= index;
        c[1] ^= index;
        std::memcpy(out, c, 16);
#else
        storeLE(out, index, 8);
        storeLE(out + 8, index, 8);
        for (int i = 0; i < 16; ++i)
            out[i] ^= kCounterConstant[i];
#endif
    }

    // Byte-wise use within one 16-byte block costs a single encryption, because a repeated index
    // returns at once.
    void load(uint64_t index)
    {
        if (cacheValid && cachedIndex == index)
            return;
        counterBlock(index, cache);
        cipher.encryptBlock(cache, cache);
        cachedIndex = index;
        cacheValid = true;
    }

    // dst = src XOR the keystream from `offset`; src and dst may be the same.
    void apply(uint64_t offset, const uint8_t* src, uint8_t* dst, size_t n)
    {
        size_t i = 0;
        while (i < n) {
            const uint64_t p = offset + i;
            const uint64_t index = p >> 4;
            const size_t inBlock = static_cast<size_t>(p & 15);
            // A start inside a block, a tail shorter than 16 bytes, or a block already at hand
            // goes through the cache. For offset 132 and 20 bytes: block 8 from its byte 4 gives
            // 12 bytes, then block 9 gives the last 8.
            if (inBlock != 0 || n - i < 16 || (cacheValid && cachedIndex == index)) {
                load(index);
                const size_t m = std::min<size_t>(16 - inBlock, n - i);
                xorBytes(dst + i, src + i, cache + inBlock, m);
                i += m;
                continue;
            }
            // Here the position is on a block boundary with at least 16 bytes to go. 40 bytes at
            // offset 160 take two blocks in bulk from index 10; the remaining 8 come from the
            // cache at index 12. The bulk call must form the same counter blocks as counterBlock.
            const size_t blocks = (n - i) / 16;
            cipher.xorCounterKeystream(index, kCounterConstant, src + i, dst + i, blocks);
            i += 16 * blocks;
        }
    }

    // Clears the cached keystream; the volatile pointer keeps the compiler from dropping stores
    // that nothing reads afterwards.
    void forget()
    {
        cacheValid = false;
        volatile uint8_t* p = cache;
        for (int i = 0; i < 16; ++i)
            p[i] = 0;
    }
};

// write may accept fewer bytes than asked or be interrupted by a signal, so the loop goes on with
// the rest. After false, part of the data may already be in the file.
bool writeAll(int fd, const uint8_t* data, size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// Like writeAll, but at a given offset. pwrite leaves the descriptor's position alone, so later
// appends still land at the end of the file.
bool pwriteAll(int fd, const uint8_t* data, size_t n, uint64_t offset)
{
    while (n > 0) {
        ssize_t w = ::pwrite(fd, data, n, static_cast<off_t>(offset));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += w;
        n -= static_cast<size_t>(w);
        offset += static_cast<uint64_t>(w);
    }
    return true;
}

// "show" gives ".", "/show" gives "/", "/a/show" gives "/a".
std::string directoryOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Temporary files that earlier saves of the same target left when they were killed before their
// rename. Only names of the form openFile makes are touched, only regular files, and only those
// left alone for a minute, so that a save still running elsewhere keeps its file.
void removeStaleTemporaries(const std::string& dir, const std::string& base)
{
    constexpr time_t kStaleSeconds = 60;
    // For the base "a" a match looks like ".a.0123456789abcdef.tmp". This form and the one in
    // Output::openFile must change together.
    const std::string prefix = "." + base + ".";
    const std::string suffix = ".tmp";
    DIR* folder = ::opendir(dir.c_str());
    if (!folder)
        return;
    const int fd = ::dirfd(folder);
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        // The exact length is compared first, so prefix, digits and suffix cannot overlap and the
        // cut of 16 digits below is in range.
        if (name.size() != prefix.size() + 16 + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string digits = name.substr(prefix.size(), 16);
        if (digits.find_first_not_of("0123456789abcdef") != std::string::npos)
            continue;
        struct stat st;
        // Without following links, a symbolic link fails the regular-file test. A file dated in
        // the future gives a negative age and is kept as well.
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            now - st.st_mtime < kStaleSeconds)
            continue;
        (void)::unlinkat(fd, name.c_str(), 0);
    }
    ::closedir(folder);
}

// Where the bytes of a container go: a growing string, or a temporary file beside the target
// that commit() renames over it. Until then the target is never touched.
class Output
{
public:
    // An Output dropped before commit removes its temporary file. After a successful commit there
    // is no descriptor and no temporary name left, so nothing on disk is touched.
    ~Output() { discard(); }

    void openMemory() { m_memoryMode = true; }
    bool isMemory() const { return m_memoryMode; }

    // 0, or -2 when no temporary file can be made beside the target.
    int openFile(const std::string& path)
    {
        m_memoryMode = false;
        std::string target = path;
        struct stat st;
        // lstat looks at the link itself, which stat would hide.
        bool exists = ::lstat(path.c_str(), &st) == 0;
        if (exists && S_ISLNK(st.st_mode)) {
            // Replace what the link points at, not the link.
            char* real = ::realpath(path.c_str(), nullptr);
            if (real) {
                target = real;
                std::free(real);
            }
            // st still describes the link; the type, permission and mode used below must be those
            // of the file it leads to.
            exists = ::stat(target.c_str(), &st) == 0;
        }
        // A rename needs write permission for the directory only, so without the access test a
        // read-only target would be replaced.
        if (exists && (!S_ISREG(st.st_mode) || ::access(target.c_str(), W_OK) != 0))
            return -2;
        // The temporary file sits in the target's directory because rename works only within one
        // file system.
        const std::string dir = directoryOf(target);
        // A path ending in a slash leaves an empty name and is refused.
        const std::string base = target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
        if (base.empty())
            return -2;
        removeStaleTemporaries(dir, base);
        for (int attempt = 0; attempt < 16; ++attempt) {
            char suffix[32];
            // 16 lower-case hex digits, zero-padded: 21 characters and the terminator fit the 32
            // bytes.
            std::snprintf(suffix, sizeof suffix, ".%016llx.tmp",
                          static_cast<unsigned long long>(QRandomGenerator::system()->generate64()));
            std::string temp = dir + "/." + base + suffix;
            // O_EXCL makes open fail rather than reuse an existing file; only that failure earns
            // another try with a new random name.
            int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0) {
                if (errno == EEXIST)
                    continue;
                return -2;
            }
            // The renamed file takes the old one's place, so it gets the old permission bits; a
            // new target keeps 0666 less the umask.
            if (exists)
                (void)::fchmod(fd, st.st_mode & 07777);
            m_fd = fd;
            m_tempPath = temp;
            m_targetPath = target;
            m_buffer.resize(kChunk);
            return 0;
        }
        return -2;
    }

    // In file mode this counts flushed and still buffered bytes alike.
    uint64_t size() const { return m_memoryMode ? m_memory.size() : m_flushed + m_used; }

    // Room for n (at most kChunk) more bytes at the end, to be filled by the caller.
    uint8_t* appendSpace(size_t n)
    {
        // The returned pointer holds only until the next append, which may move the string or
        // reuse the buffer.
        if (m_memoryMode) {
            const size_t old = m_memory.size();
            m_memory.resize(old + n);
            return reinterpret_cast<uint8_t*>(&m_memory[old]);
        }
        // More than the buffer's size would not fit even after a flush.
        if (m_fd < 0 || n > kChunk)
            return nullptr;
        // The buffer is emptied first when the piece does not fit, so a piece lies in one stretch.
        // With 65530 bytes used, a request for 20 flushes those and starts at 0.
        if (m_used + n > m_buffer.size() && !flushBuffer())
            return nullptr;
        uint8_t* p = m_buffer.data() + m_used;
        // The space counts as written from here on, before the caller has filled it.
        m_used += n;
        return p;
    }

    // Overwrites bytes already appended (a block header being finished).
    bool patch(uint64_t offset, const uint8_t* data, size_t n)
    {
        if (offset + n > size())
            return false;
        if (m_memoryMode) {
            std::memcpy(&m_memory[static_cast<size_t>(offset)], data, n);
            return true;
        }
        // The range may be split between disk and buffer. With 65536 bytes flushed, 20 bytes at
        // offset 65530 put 6 on disk and 14 at the buffer's start.
        if (offset < m_flushed) {
            const size_t m = static_cast<size_t>(std::min<uint64_t>(n, m_flushed - offset));
            if (!pwriteAll(m_fd, data, m, offset))
                return false;
            data += m;
            n -= m;
            offset += m;
        }
        if (n > 0)
            std::memcpy(m_buffer.data() + (offset - m_flushed), data, n);
        return true;
    }

    std::string takeMemory() { return std::move(m_memory); }

    // Flush, sync, close and rename over the target: 0, -2 (flush, sync or close) or -3 (rename).
    int commit()
    {
        if (m_fd < 0)
            return -2;
        // Data must be on disk before the rename; otherwise a crash could leave the target name on
        // an incomplete file.
        bool ok = flushBuffer();
        ok = ok && ::fsync(m_fd) == 0;
        // close stands before `&& ok` so that the descriptor is released even after a failed flush
        // or sync.
        ok = (::close(m_fd) == 0) && ok;
        // Keeps discard from closing the descriptor a second time.
        m_fd = -1;
        if (!ok) {
            discard();
            return -2;
        }
        if (::rename(m_tempPath.c_str(), m_targetPath.c_str()) != 0) {
            discard();
            return -3;
        }
        // The temporary name no longer exists; clearing it keeps discard from unlinking it.
        m_tempPath.clear();
        // Make the rename itself durable; a failure here cannot be undone any more.
        int dirFd = ::open(directoryOf(m_targetPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            (void)::fsync(dirFd);
            ::close(dirFd);
        }
        return 0;
    }

    // Drops everything written; the target stays as it was.
    void discard()
    {
        // May run repeatedly: the descriptor and the name are reset once dealt with, so a later
        // call finds nothing to do.
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
        if (!m_tempPath.empty()) {
            ::unlink(m_tempPath.c_str());
            m_tempPath.clear();
        }
        m_memory.clear();
        m_used = 0;
    }

private:
    // The counters move only after the whole buffer is written, so size stays the same across a
    // flush.
    bool flushBuffer()
    {
        if (m_used == 0)
            return true;
        if (!writeAll(m_fd, m_buffer.data(), m_used))
            return false;
        m_flushed += m_used;
        m_used = 0;
        return true;
    }

    bool m_memoryMode = true;
    std::string m_memory;
    int m_fd = -1;
    std::string m_tempPath;
    std::string m_targetPath;
    std::vector<uint8_t> m_buffer;
    // Bytes filled in m_buffer, whose length stays at kChunk.
    size_t m_used = 0;
    // Bytes already in the file, which is also the file offset of m_buffer's first byte.
    uint64_t m_flushed = 0;
};

// Where the bytes of a container come from: a copy of a byte string, or a file read through
// a small cache. Reads past the end deliver fewer bytes.
class Input
{
public:
    ~Input()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    void openMemory(const std::string& bytes)
    {
        // Copied, so the caller's string may change or go while reading continues.
        m_memory = bytes;
        m_size = bytes.size();
    }

    bool openFile(const std::string& path)
    {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat st;
        // Checked on the open descriptor, so the test and the size belong to the very file being
        // read. Regular files only, as their size is known and pread works on them.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return false;
        }
        m_fd = fd;
        // The size is fixed here; bytes added to the file later are not seen.
        m_size = static_cast<uint64_t>(st.st_size);
        m_cache.resize(kChunk);
        return true;
    }

    uint64_t size() const { return m_size; }

    // The bytes from `offset` on when they are in memory, else null.
    const uint8_t* memoryAt(uint64_t offset) const
    {
        // At or past the end this is null too, and readBytes then falls back to readAt, which
        // delivers 0 bytes there.
        return m_fd < 0 && offset < m_size ? reinterpret_cast<const uint8_t*>(m_memory.data()) + offset : nullptr;
    }

    size_t readAt(uint64_t offset, uint8_t* dst, size_t n)
    {
        if (offset >= m_size)
            return 0;
        n = static_cast<size_t>(std::min<uint64_t>(n, m_size - offset));
        if (m_fd < 0) {
            std::memcpy(dst, m_memory.data() + offset, n);
            return n;
        }
        size_t done = 0;
        while (done < n) {
            const uint64_t p = offset + done;
            // The cache holds the file's bytes from m_cacheStart up to m_cacheStart +
            // m_cacheLength.
            if (p >= m_cacheStart && p < m_cacheStart + m_cacheLength) {
                const size_t m = static_cast<size_t>(std::min<uint64_t>(n - done, m_cacheStart + m_cacheLength - p));
                std::memcpy(dst + done, m_cache.data() + (p - m_cacheStart), m);
                done += m;
                continue;
            }
            // A request at least as large as the cache goes straight to the destination, which
            // saves a copy and leaves the cached window in place.
            if (n - done >= m_cache.size()) {
                ssize_t r = ::pread(m_fd, dst + done, n - done, static_cast<off_t>(p));
                if (r < 0 && errno == EINTR)
                    continue;
                // Zero means the file has become shorter since it was opened; the caller gets what
                // was read so far.
                if (r <= 0)
                    break;
                done += static_cast<size_t>(r);
                continue;
            }
            // The window starts at the wanted byte itself, so small forward reads after it are
            // served from memory. The next turn of the loop does the copying.
            ssize_t r = ::pread(m_fd, m_cache.data(), m_cache.size(), static_cast<off_t>(p));
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)
                break;
            m_cacheStart = p;
            m_cacheLength = static_cast<size_t>(r);
        }
        return done;
    }

private:
    std::string m_memory;
    int m_fd = -1;
    uint64_t m_size = 0;
    std::vector<uint8_t> m_cache;
    uint64_t m_cacheStart = 0;
    size_t m_cacheLength = 0;
};

// One entered block on the reading side. Entries are pushed only after nextBlock has checked their
// sizes against the parent.
struct ReadEntry
{
    uint32_t id;
    uint8_t version;
    uint32_t immediateSize;
    uint32_t count;
    // Sub-blocks handed out so far. Zero also tells nextBlock that the position should still be at
    // the end of the immediate data.
    uint32_t visited;
    uint64_t payloadSize;
    uint64_t dataOffset;
    uint64_t end;  // dataOffset + payloadSize, checked to lie within the parent
};

// One begun block on the writing side. The size and the count are 64-bit here so that endBlock can
// notice when they outgrow the header's 32-bit fields.
struct WriteEntry
{
    uint32_t id;
    uint8_t version;
    uint64_t immediateSize;
    uint64_t count;
    uint64_t headerOffset;
    uint64_t dataOffset;
};

// Shorter texts are padded with zeros and longer ones cut: "AB" becomes 41 42 00 00.
void fillMagic(uint8_t out[4], const std::string& magic)
{
    std::memset(out, 0, 4);
    std::memcpy(out, magic.data(), std::min<size_t>(4, magic.size()));
}

// For key bytes on the stack: plain stores just before a return could be optimised away, volatile
// ones are not.
void wipe(uint8_t* p, size_t n)
{
    volatile uint8_t* v = p;
    for (size_t i = 0; i < n; ++i)
        v[i] = 0;
}

}  // namespace

struct BlockFile::Private
{
    // Reading.
    std::unique_ptr<Input> input;
    bool reading = false;
    bool readCiphered = false;
    // Sticky: set by a short read, an impossible length or a bad block header, and cleared only by
    // resetRead.
    bool readFailed = false;
    uint64_t skippedBlocks = 0;
    uint64_t readOffset = 0;
    std::vector<ReadEntry> readStack;
    Keystream readStream;

    // Writing.
    std::unique_ptr<Output> output;
    bool writing = false;
    bool writeCiphered = false;
    bool writeError = false;
    uint64_t writeOffset = 0;
    // Start of the data not yet credited to the innermost open block. beginBlock and endBlock add
    // writeOffset - mark and move it on.
    uint64_t mark = 0;
    std::vector<WriteEntry> writeStack;
    Keystream writeStream;
    // Not touched by resetWrite, so the limit also applies to containers created later.
    uint64_t failAfter = UINT64_MAX;

    // Read when a key is set; a change does not affect a stream already keyed.
    bool hardwareAllowed = true;

    void resetRead()
    {
        input.reset();
        reading = readCiphered = readFailed = false;
        skippedBlocks = 0;
        readOffset = 0;
        readStack.clear();
        // The cached keystream is cleared along with the rest, so it does not outlive the
        // container.
        readStream.forget();
    }

    void resetWrite()
    {
        output.reset();
        writing = writeCiphered = writeError = false;
        writeOffset = mark = 0;
        writeStack.clear();
        writeStream.forget();
    }

    // Offset that a length read from the data may reach: the end of the innermost block's
    // immediate data, or the end of the data at the top level.
    uint64_t lengthLimit() const
    {
        // Immediate data ends where the first sub-block's header begins, so a length inside it
        // must not reach into the sub-blocks.
        if (!readStack.empty())
            return readStack.back().dataOffset + readStack.back().immediateSize;
        return input ? input->size() : 0;
    }

    uint64_t bytesLeft() const
    {
        const uint64_t limit = lengthLimit();
        // Past the limit the answer is 0, where a plain subtraction would wrap to a huge number.
        return limit > readOffset ? limit - readOffset : 0;
    }

    // Reads and checks the clear header of `input`, then keys the reading side.
    bool openInput(const std::string& expectedMagic, BlockFileKeyProvider* provider)
    {
        uint8_t header[kHeaderSize];
        uint8_t key[32] = {};
        // Input shorter than the header is refused outright.
        bool ok = input->readAt(0, header, kHeaderSize) == kHeaderSize;
        // An empty expected magic accepts any.
        if (ok && !expectedMagic.empty()) {
            uint8_t magic[4];
            fillMagic(magic, expectedMagic);
            ok = std::memcmp(magic, header, 4) == 0;
        }
        // A missing provider or a negative result refuses the input. On success `key` holds the
        // content key, which is wiped as soon as the stream has it.
        ok = ok && provider && provider->checkKeyField(header + 4, key) >= 0;
        if (!ok) {
            wipe(key, sizeof key);
            resetRead();
            return false;
        }
        readStream.setKey(key, hardwareAllowed);
        wipe(key, sizeof key);
        readCiphered = true;
        reading = true;
        // The keystream counts from the start of the container, so the first enciphered byte is at
        // offset 132, not 0.
        readOffset = kHeaderSize;
        return true;
    }

    // Ends a damaged block early: nextBlock then returns -1 inside it until leaveBlock, after
    // which the parent can go on with the next sibling. At the top level only the flag is set.
    void endSubBlocks()
    {
        readFailed = true;
        if (!readStack.empty())
            readStack.back().visited = readStack.back().count;
    }
};

BlockFile::BlockFile()
    : d(new Private)
{
}

BlockFile::~BlockFile() = default;

// ---- Opening and closing ----

int BlockFile::create(const std::string& path, const std::string& magic, BlockFileKeyProvider* provider)
{
    // 0, or -1 without a key, -2 without a temporary file, -3 when the header cannot be written.
    // The key comes first, so its failure touches nothing on disk.
    d->resetWrite();
    uint8_t header[kHeaderSize];
    uint8_t key[32];
    fillMagic(header, magic);
    if (!provider || provider->prepareKeyField(header + 4, key) < 0) {
        wipe(key, sizeof key);
        return -1;
    }
    std::unique_ptr<Output> out(new Output);
    if (out->openFile(path) != 0) {
        wipe(key, sizeof key);
        return -2;
    }
    d->output = std::move(out);
    d->writing = true;
    // Goes out in clear because writeCiphered is still false, yet it advances writeOffset to 132,
    // where the enciphered part begins.
    writeBytes(header, kHeaderSize);
    if (d->writeError) {
        std::fputs("Error writing file header!\n", stderr);
        wipe(key, sizeof key);
        d->resetWrite();
        return -3;
    }
    d->writeStream.setKey(key, d->hardwareAllowed);
    wipe(key, sizeof key);
    d->writeCiphered = true;
    return 0;
}

int BlockFile::createBuffer(const std::string& magic, BlockFileKeyProvider* provider)
{
    // The results differ from create's: 1 is success, 0 a failed header and -1 a missing key.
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
        std::fputs("Error writing file header!\n", stderr);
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
    // No header and no key: the first block starts at offset 0.
    d->resetWrite();
    std::unique_ptr<Output> out(new Output);
    if (out->openFile(path) != 0)
        return -2;
    d->output = std::move(out);
    d->writing = true;
    return 0;
}

int BlockFile::close()
{
    // 0, -1 after a write error, or commit's -2 or -3. After a write error the target keeps its
    // old content, because resetWrite destroys the output and with it the temporary file.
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
    // When nothing is being written `bytes` keeps its content; after a write error it is emptied,
    // so no partial container gets out.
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

int BlockFile::open(const std::string& path, const std::string& expectedMagic, BlockFileKeyProvider* provider)
{
    // Here 1 is success and 0 failure, while openBuffer answers 0 for success and -1 for failure.
    d->resetRead();
    std::unique_ptr<Input> in(new Input);
    if (!in->openFile(path))
        return 0;
    d->input = std::move(in);
    return d->openInput(expectedMagic, provider) ? 1 : 0;
}

int BlockFile::openBuffer(const std::string& bytes, const std::string& expectedMagic, BlockFileKeyProvider* provider)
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
    // A file that cannot be opened reads as an empty one: the result is still 0 and the first
    // nextBlock returns -1.
    if (!d->input->openFile(path))
        d->input->openMemory(std::string());
    d->reading = true;
    return 0;
}

// ---- Blocks while writing ----

void BlockFile::beginBlock(int id, int version)
{
    if (!d->writing)
        return;
    // What was written since the mark is the parent's own data. It has to come before the first
    // sub-block, as a reader takes immediate data as one stretch right after the header.
    if (!d->writeStack.empty())
        d->writeStack.back().immediateSize += d->writeOffset - d->mark;
    WriteEntry e{};
    // The id shares 4 bytes with the version, which leaves it 24 bits; higher bits are cut.
    e.id = static_cast<uint32_t>(id) & 0xFFFFFF;
    e.version = static_cast<uint8_t>(version & 0xFF);
    e.headerOffset = d->writeOffset;
    // Reserves the 20 bytes with zero sizes; endBlock patches them once the sizes are known.
    uint8_t header[kBlockHeaderSize] = {};
    storeLE(header, (uint64_t(e.id) << 8) | e.version, 4);
    writeBytes(header, sizeof header);
    e.dataOffset = d->writeOffset;
    // Set after the header, so its 20 bytes do not count as immediate data.
    d->mark = d->writeOffset;
    d->writeStack.push_back(e);
}

void BlockFile::endBlock()
{
    if (!d->writing || d->writeStack.empty())
        return;
    WriteEntry e = d->writeStack.back();
    d->writeStack.pop_back();
    const uint64_t current = d->writeOffset;
    // Example: a block with 8 bytes of its own and one sub-block of 4 bytes. The inner one ends
    // with immediate and payload 4; the outer one with immediate 8, count 1 and payload 8 + 20 + 4
    // = 32.
    e.immediateSize += current - d->mark;
    // Keeps the finished block's bytes from being credited to its parent.
    d->mark = current;
    if (!d->writeStack.empty())
        d->writeStack.back().count += 1;
    // After a write error the reserved header may not exist in the output. The stack has been
    // popped already, so begin and end calls still match.
    if (d->writeError)
        return;
    if (e.immediateSize > UINT32_MAX || e.count > UINT32_MAX) {
        // The header cannot hold it; a save that would lie about its sizes fails instead.
        d->writeError = true;
        return;
    }
    uint8_t header[kBlockHeaderSize];
    storeLE(header, (uint64_t(e.id) << 8) | e.version, 4);
    storeLE(header + 4, e.immediateSize, 4);
    storeLE(header + 8, e.count, 4);
    storeLE(header + 12, current - e.dataOffset, 8);
    // Enciphered for the offset where the header stands, not the current one, since the reader
    // deciphers by position.
    if (d->writeCiphered)
        d->writeStream.apply(e.headerOffset, header, header, sizeof header);
    if (!d->output->patch(e.headerOffset, header, sizeof header))
        d->writeError = true;
}

// For sizes known in advance. It leaves the stack and the mark alone, so it must not be paired
// with endBlock.
void BlockFile::writeBlockHeader(uint32_t id, uint8_t version, uint32_t immediateSize, uint32_t count, uint64_t payloadSize)
{
    uint8_t header[kBlockHeaderSize];
    storeLE(header, (uint64_t(id & 0xFFFFFF) << 8) | version, 4);
    storeLE(header + 4, immediateSize, 4);
    storeLE(header + 8, count, 4);
    storeLE(header + 12, payloadSize, 8);
    writeBytes(header, sizeof header);
}

// ---- Blocks while reading ----

int BlockFile::nextBlock()
{
    // Returns the id of the block just entered, or -1 when there is none. Call leaveBlock before
    // asking for its sibling; a second nextBlock without it descends into the block's own
    // sub-blocks.
    if (!d->reading)
        return -1;
    uint64_t limit = d->input->size();
    if (!d->readStack.empty()) {
        ReadEntry& top = d->readStack.back();
        // Before the first sub-block the position is forced to the end of the immediate data,
        // forwards or backwards, so a reader that took too much or too little does not derail the
        // rest. Later calls start where leaveBlock put the position.
        if (top.visited == 0) {
            const uint64_t immediateEnd = top.dataOffset + top.immediateSize;
            if (d->readOffset > immediateEnd)
                std::fputs("read too much data!\n", stdout);
            if (d->readOffset != immediateEnd) {
                std::fputs("not all immediate data read!\n", stdout);
                d->readOffset = immediateEnd;
            }
        }
        if (top.visited >= top.count)
            return -1;
        // Counted before the checks below, so a failed attempt is not repeated.
        top.visited += 1;
        if (d->readStack.size() >= kMaxDepth) {
            d->endSubBlocks();
            return -1;
        }
        limit = top.end;
    }
    const uint64_t pos = d->readOffset;
    if (pos >= limit) {
        // The normal end at the top level; inside a block the count promised more.
        if (!d->readStack.empty())
            d->endSubBlocks();
        return -1;
    }
    // Some bytes are left, but fewer than the 20 a header needs.
    if (limit - pos < kBlockHeaderSize) {
        d->endSubBlocks();
        return -1;
    }
    uint8_t header[kBlockHeaderSize];
    readBytes(header, sizeof header);
    ReadEntry e{};
    // A tag of 0x00012A03 is id 0x12A, version 3.
    const uint32_t tag = static_cast<uint32_t>(loadLE(header, 4));
    e.id = tag >> 8;
    e.version = static_cast<uint8_t>(tag & 0xFF);
    e.immediateSize = static_cast<uint32_t>(loadLE(header + 4, 4));
    e.count = static_cast<uint32_t>(loadLE(header + 8, 4));
    e.payloadSize = loadLE(header + 12, 8);
    e.dataOffset = pos + kBlockHeaderSize;
    // Cannot wrap, as at least 20 bytes were left. Comparing sizes with the room, instead of
    // adding them to offsets, also holds for payload sizes near 2^64. With room 100, payload 60
    // and immediate 20, two sub-blocks pass (40 <= 40) and three fail.
    const uint64_t room = limit - e.dataOffset;
    // A child must fit its parent, its immediate data its payload, and each sub-block needs a header.
    if (e.payloadSize > room || e.immediateSize > e.payloadSize ||
        uint64_t(e.count) * kBlockHeaderSize > e.payloadSize - e.immediateSize) {
        // Back to the start of the refused header, as if it had not been read.
        d->readOffset = pos;
        d->endSubBlocks();
        return -1;
    }
    e.end = e.dataOffset + e.payloadSize;
    d->readStack.push_back(e);
    return static_cast<int>(e.id);
}

int BlockFile::leaveBlock()
{
    if (!d->reading || d->readStack.empty())
        return -1;
    // Goes to the checked end whatever was read, so unknown blocks and unread data are skipped
    // without understanding them.
    d->readOffset = d->readStack.back().end;
    d->readStack.pop_back();
    return 0;
}

int BlockFile::blockId() const
{
    return d->readStack.empty() ? -1 : static_cast<int>(d->readStack.back().id);
}

int BlockFile::blockVersion() const
{
    return d->readStack.empty() ? -1 : d->readStack.back().version;
}

int64_t BlockFile::immediateSize() const
{
    return d->readStack.empty() ? -1 : static_cast<int64_t>(d->readStack.back().immediateSize);
}

uint32_t BlockFile::subBlockCount() const
{
    return d->readStack.empty() ? 0 : d->readStack.back().count;
}

uint64_t BlockFile::immediateLeft() const
{
    // 0 outside a block, where bytesLeft would count to the end of the input.
    return d->readStack.empty() ? 0 : d->bytesLeft();
}

uint64_t BlockFile::tell() const
{
    // The reading offset wins when both sides are open.
    return d->reading ? d->readOffset : d->writeOffset;
}

void BlockFile::seek(uint64_t offset)
{
    // Absolute, header included, and unchecked: reading past the end gives zeros and sets the
    // failure flag. The block stack stays as it is.
    d->readOffset = offset;
}

int BlockFile::seekImmediate(uint64_t offset)
{
    if (d->readStack.empty())
        return -1;
    const uint64_t base = d->readStack.back().dataOffset;
    // Stops at the largest offset instead of wrapping round to a small, valid one.
    d->readOffset = UINT64_MAX - base < offset ? UINT64_MAX : base + offset;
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

void BlockFile::countSkippedBlock()
{
    // Counted on the caller's behalf; the number starts again at 0 with the next open.
    ++d->skippedBlocks;
}

uint64_t BlockFile::skippedBlocks() const
{
    return d->skippedBlocks;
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
    d->hardwareAllowed = allow;
}

void BlockFile::injectWriteFailureAfter(uint64_t bytes)
{
    // Counts from the container's start: 132 lets the header of an enciphered container through
    // and fails the first byte after it.
    d->failAfter = bytes;
}

// ---- Primitives ----

void BlockFile::writeBytes(const void* data, size_t n)
{
    // The primitives end up here. After an error further writes are ignored, so callers can write
    // a whole structure and learn of the failure from writeFailed or close.
    if (!d->writing || d->writeError || n == 0)
        return;
    const uint8_t* src = static_cast<const uint8_t*>(data);
    while (n > 0) {
        // appendSpace grants at most kChunk bytes in file mode.
        const size_t chunk = std::min(n, kChunk);
        if (d->writeOffset + chunk > d->failAfter) {
            d->writeError = true;
            return;
        }
        uint8_t* dst = d->output->appendSpace(chunk);
        if (!dst) {
            d->writeError = true;
            return;
        }
        // Enciphered directly into the output's space, so the caller's data stays unchanged.
        if (d->writeCiphered)
            d->writeStream.apply(d->writeOffset, src, dst, chunk);
        else
            std::memcpy(dst, src, chunk);
        d->writeOffset += chunk;
        src += chunk;
        n -= chunk;
    }
}

size_t BlockFile::readBytes(void* buffer, size_t n)
{
    // The block's bounds are not enforced here: a read may run on into sub-blocks, which nextBlock
    // then reports and corrects.
    if (!d->reading || n == 0)
        return 0;
    uint8_t* dst = static_cast<uint8_t*>(buffer);
    size_t got;
    const uint8_t* memory = d->readCiphered ? d->input->memoryAt(d->readOffset) : nullptr;
    if (memory) {
        // Deciphered straight from the held bytes: one pass instead of a copy and a pass.
        got = static_cast<size_t>(std::min<uint64_t>(n, d->input->size() - d->readOffset));
        d->readStream.apply(d->readOffset, memory, dst, got);
    } else {
        got = d->input->readAt(d->readOffset, dst, n);
        if (got > 0 && d->readCiphered)
            d->readStream.apply(d->readOffset, dst, dst, got);
    }
    // The missing rest becomes zeros, so callers get defined values from truncated data and can
    // check failed later.
    if (got < n) {
        std::memset(dst + got, 0, n - got);
        d->readFailed = true;
    }
    // Advances by the requested size even after a short read, so the reads that follow fail too
    // rather than pick up misplaced bytes.
    d->readOffset = UINT64_MAX - d->readOffset < n ? UINT64_MAX : d->readOffset + n;
    return got;
}

namespace {

template <typename T>
void writeLE(BlockFile& f, T v)
{
    uint8_t b[sizeof(T)];
    storeLE(b, static_cast<uint64_t>(v), sizeof(T));
    f.writeBytes(b, sizeof b);
}

template <typename T>
T readLE(BlockFile& f)
{
    uint8_t b[sizeof(T)];
    // readBytes would leave the buffer unset when nothing is open.
    if (!f.isReading())
        return T{};
    f.readBytes(b, sizeof b);
    return static_cast<T>(loadLE(b, sizeof(T)));
}

}  // namespace

void BlockFile::writeByte(uint8_t v) { writeBytes(&v, 1); }
void BlockFile::writeInt8(int8_t v) { writeByte(static_cast<uint8_t>(v)); }
// Written as 0xFF, while readBool takes any non-zero byte as true.
void BlockFile::writeBool(bool v) { writeByte(v ? 0xFF : 0x00); }
void BlockFile::writeInt16(int16_t v) { writeLE<uint16_t>(*this, static_cast<uint16_t>(v)); }
void BlockFile::writeUInt16(uint16_t v) { writeLE<uint16_t>(*this, v); }
void BlockFile::writeInt32(int32_t v) { writeLE<uint32_t>(*this, static_cast<uint32_t>(v)); }
void BlockFile::writeUInt32(uint32_t v) { writeLE<uint32_t>(*this, v); }
void BlockFile::writeInt64(int64_t v) { writeLE<uint64_t>(*this, static_cast<uint64_t>(v)); }
void BlockFile::writeUInt64(uint64_t v) { writeLE<uint64_t>(*this, v); }

void BlockFile::writeFloat(float v)
{
    // The bit pattern is stored, so infinities and negative zero survive; memcpy avoids the
    // undefined pointer cast.
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    writeUInt32(bits);
}

void BlockFile::writeDouble(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    writeUInt64(bits);
}

void BlockFile::writeString(const std::string& s)
{
    if (!d->writing)
        return;
    // The length field has 32 bits; a longer text fails the save instead of being cut.
    if (s.size() > UINT32_MAX) {
        d->writeError = true;
        return;
    }
    writeUInt32(static_cast<uint32_t>(s.size()));
    writeBytes(s.data(), s.size());
}

void BlockFile::writeCString(const char* s)
{
    // Null is stored as an empty string; a reader cannot tell them apart.
    if (!s) {
        writeUInt32(0);
        return;
    }
    writeString(std::string(s));
}

void BlockFile::writeColor(uint32_t argb)
{
    // Times 257 repeats the byte in both halves: 0x80 becomes 0x8080 and 0xFF becomes 0xFFFF.
    // readColor takes the high byte and so gets the original back. Alpha goes last, unlike in the
    // argb value.
    const uint16_t r = ((argb >> 16) & 0xFF) * 257;
    const uint16_t g = ((argb >> 8) & 0xFF) * 257;
    const uint16_t b = (argb & 0xFF) * 257;
    const uint16_t a = ((argb >> 24) & 0xFF) * 257;
    uint8_t bytes[8];
    storeLE(bytes, r, 2);
    storeLE(bytes + 2, g, 2);
    storeLE(bytes + 4, b, 2);
    storeLE(bytes + 6, a, 2);
    writeBytes(bytes, sizeof bytes);
}

void BlockFile::writeRGB(uint32_t argb)
{
    // Alpha is not stored; readRGB returns the colour as opaque.
    const uint8_t bytes[3] = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                              static_cast<uint8_t>(argb)};
    writeBytes(bytes, sizeof bytes);
}

void BlockFile::writeUInt32List(const std::vector<uint32_t>& list)
{
    if (!d->writing)
        return;
    if (list.size() > UINT32_MAX) {
        d->writeError = true;
        return;
    }
    writeUInt32(static_cast<uint32_t>(list.size()));
    // Packed into one byte array, so the list takes a single pass through the cipher.
    std::vector<uint8_t> bytes(list.size() * 4);
    for (size_t i = 0; i < list.size(); ++i)
        storeLE(bytes.data() + 4 * i, list[i], 4);
    writeBytes(bytes.data(), bytes.size());
}

uint8_t BlockFile::readByte() { return readLE<uint8_t>(*this); }
int8_t BlockFile::readInt8() { return static_cast<int8_t>(readByte()); }
bool BlockFile::readBool() { return readByte() != 0; }
int16_t BlockFile::readInt16() { return static_cast<int16_t>(readLE<uint16_t>(*this)); }
uint16_t BlockFile::readUInt16() { return readLE<uint16_t>(*this); }
int32_t BlockFile::readInt32() { return static_cast<int32_t>(readLE<uint32_t>(*this)); }
uint32_t BlockFile::readUInt32() { return readLE<uint32_t>(*this); }
int64_t BlockFile::readInt64() { return static_cast<int64_t>(readLE<uint64_t>(*this)); }
uint64_t BlockFile::readUInt64() { return readLE<uint64_t>(*this); }

float BlockFile::readFloat()
{
    const uint32_t bits = readUInt32();
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

double BlockFile::readDouble()
{
    const uint64_t bits = readUInt64();
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

std::string BlockFile::readString()
{
    if (!d->reading)
        return std::string();
    const uint32_t n = readUInt32();
    if (n == 0)
        return std::string();
    // Checked before allocating, as a damaged length could ask for nearly 4 GB. The position stays
    // just after the length field.
    if (n > d->bytesLeft()) {
        d->readFailed = true;
        return std::string();
    }
    std::string s(n, '\0');
    readBytes(&s[0], n);
    return s;
}

uint32_t BlockFile::readColor()
{
    if (!d->reading)
        return 0;
    uint8_t b[8];
    readBytes(b, sizeof b);
    // High byte of each 16-bit channel: red, green, blue, alpha.
    return (uint32_t(b[7]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[3]) << 8) | b[5];
}

uint32_t BlockFile::readRGB()
{
    if (!d->reading)
        return 0;
    uint8_t b[3];
    readBytes(b, sizeof b);
    return 0xFF000000u | (uint32_t(b[0]) << 16) | (uint32_t(b[1]) << 8) | b[2];
}

std::vector<uint32_t> BlockFile::readUInt32List()
{
    std::vector<uint32_t> list;
    if (!d->reading)
        return list;
    const uint32_t n = readUInt32();
    // Multiplied in 64 bits: in 32 bits, 0x40000000 entries times 4 would wrap to 0 and pass.
    if (uint64_t(n) * 4 > d->bytesLeft()) {
        d->readFailed = true;
        return list;
    }
    std::vector<uint8_t> bytes(uint64_t(n) * 4);
    readBytes(bytes.data(), bytes.size());
    list.resize(n);
    for (uint32_t i = 0; i < n; ++i)
        list[i] = static_cast<uint32_t>(loadLE(bytes.data() + 4 * i, 4));
    return list;
}

// ---- Debugging ----

int BlockFile::dump()
{
    std::fputs("Dumping File:\n", stdout);
    if (!d->reading)
        return 0;
    // Iterative, so hostile nesting cannot exhaust the call stack.
    const size_t base = d->readStack.size();
    for (;;) {
        // nextBlock goes down as long as there are sub-blocks; at -1 the current block is left and
        // its parent continues. Reaching the starting depth ends the walk, so blocks the caller
        // had open stay open.
        if (nextBlock() < 0) {
            if (d->readStack.size() <= base)
                break;
            leaveBlock();
            continue;
        }
        const ReadEntry& e = d->readStack.back();
        std::string indent(d->readStack.size(), ' ');
        std::printf("%sBlock ID: %x Version: %d Immediate %u\n", indent.c_str(), e.id, e.version, e.immediateSize);
        // The immediate data stays unread: nextBlock reports that and moves past it.
    }
    std::fflush(stdout);
    return 0;
}

// ---- Free functions ----

void makeUniqueId(uint8_t out[32])
{
    // The id is the fixed 32-byte text enciphered as two blocks under a 192-bit key mixed from
    // clock, counter and system entropy.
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
    // Multiplying by an odd constant modulo 2^64 keeps different counts different while spreading
    // them over the high bits.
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
        // Lengths up to 254 take one byte and 0xFF announces a longer form: 300 is written as FF
        // 2C 01. The 3-byte form stops at 65533 because 0xFFFE there is the Unicode mark and
        // 0xFFFF leads to the 4-byte length.
        if (n <= 254) {
            stream.push_back(static_cast<char>(n));
        } else if (n <= 65533) {
            b[0] = 0xFF;
            storeLE(b + 1, n, 2);
            stream.append(reinterpret_cast<char*>(b), 3);
        } else {
            b[0] = 0xFF;
            storeLE(b + 1, 0xFFFF, 2);
            // Capped because readArchiveString takes 0xFFFFFFFF as a mark, not a length.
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
    // The Unicode form counts UTF-16 code units, not bytes: a two-byte UTF-8 letter such as é is
    // one unit. The input is limited to what an int can count.
    const QString s = QString::fromUtf8(text.data(), static_cast<int>(std::min<size_t>(text.size(), INT_MAX)));
    const uint64_t units = std::min<uint64_t>(static_cast<uint64_t>(s.size()), 0x7FFFFFFEu);
    // FF FE FF is read back as the long-form byte 0xFF followed by 0xFFFE, the Unicode mark. The
    // real length comes after it.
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

bool readArchiveString(const std::string& data, size_t& pos, std::string& text)
{
    // Parsing works on a copy of the position; `pos` and `text` change only on success, so after
    // false the caller still has both as they were.
    size_t p = pos;
    // Compares with the remaining size instead of adding to p, which could wrap.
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
        const uint32_t third = static_cast<uint32_t>(loadLE(reinterpret_cast<const uint8_t*>(data.data()) + p, 4));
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
        // The length is below 2^32 here, so doubling it in 64 bits cannot overflow.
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
        // Moves past the full stored length, even when a zero unit ended the text sooner.
        pos = p + static_cast<size_t>(length * 2);
        return true;
    }
    if (!have(length))
        return false;
    const char* bytes = data.data() + p;
    // Byte strings also end at the first zero: a stored length of 5 with "ab", a zero and "cd"
    // gives "ab", while the position still moves on by 5.
    const void* zero = std::memchr(bytes, 0, static_cast<size_t>(length));
    const size_t n = zero ? static_cast<size_t>(static_cast<const char*>(zero) - bytes) : static_cast<size_t>(length);
    text.assign(bytes, n);
    pos = p + static_cast<size_t>(length);
    return true;
}

}  // namespace KX
