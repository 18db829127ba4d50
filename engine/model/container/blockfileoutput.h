#pragma once

// Where the bytes of a container go: memory, or a temporary file renamed over the target.
// Internal to the container library: only the block file's own sources include it.

#include "engine/base/temporaryfiles.h"
#include "engine/model/container/blockfileformat.h"


#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace KX {
namespace blockfile_detail {

inline bool writeAll(int fd, const uint8_t* data, size_t n)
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

inline bool pwriteAll(int fd, const uint8_t* data, size_t n, uint64_t offset)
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

inline std::string directoryOf(const std::string& path)
{
    std::string dir, base;
    splitTemporaryTarget(path, dir, base);
    return dir;
}

// Where the bytes of a container go: a growing string, or a temporary file beside the target
// that commit() renames over it. Until then the target is never touched.
class Output
{
  public:
    ~Output() { discard(); }

    void openMemory() { m_memoryMode = true; }
    bool isMemory() const { return m_memoryMode; }

    // 0, or -2 when no temporary file can be made beside the target.
    int openFile(const std::string& path)
    {
        m_memoryMode = false;
        std::string target = path;
        struct stat st;
        bool exists = ::lstat(path.c_str(), &st) == 0;
        if (exists && S_ISLNK(st.st_mode)) {
            // Replace what the link points at, not the link.
            char* real = ::realpath(path.c_str(), nullptr);
            if (real) {
                target = real;
                std::free(real);
            }
            exists = ::stat(target.c_str(), &st) == 0;
        }
        if (exists && (!S_ISREG(st.st_mode) || ::access(target.c_str(), W_OK) != 0))
            return -2;
        std::string dir, base;
        splitTemporaryTarget(target, dir, base);
        if (base.empty())
            return -2;
        removeStaleTemporaries(dir, base);
        std::string temp;
        const int fd = createTemporary(dir, base, temp);
        if (fd < 0)
            return -2;
        if (exists)
            (void)::fchmod(fd, st.st_mode & 07777);
        m_fd = fd;
        m_tempPath = temp;
        m_targetPath = target;
        m_buffer.resize(kChunk);
        return 0;
    }

    uint64_t size() const { return m_memoryMode ? m_memory.size() : m_flushed + m_used; }

    // Room for n (at most kChunk) more bytes at the end, to be filled by the caller.
    uint8_t* appendSpace(size_t n)
    {
        if (m_memoryMode) {
            const size_t old = m_memory.size();
            m_memory.resize(old + n);
            return reinterpret_cast<uint8_t*>(&m_memory[old]);
        }
        if (m_fd < 0 || n > kChunk)
            return nullptr;
        if (m_used + n > m_buffer.size() && !flushBuffer())
            return nullptr;
        uint8_t* p = m_buffer.data() + m_used;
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
        bool ok = flushBuffer();
        ok = ok && ::fsync(m_fd) == 0;
        ok = (::close(m_fd) == 0) && ok;
        m_fd = -1;
        if (!ok) {
            discard();
            return -2;
        }
        if (::rename(m_tempPath.c_str(), m_targetPath.c_str()) != 0) {
            discard();
            return -3;
        }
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
    size_t m_used = 0;
    uint64_t m_flushed = 0;
};

} // namespace blockfile_detail
} // namespace KX
