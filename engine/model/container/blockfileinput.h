#pragma once

// Where the bytes of a container come from: memory, or a file read through a cache.
// Internal to the container library: only the block file's own sources include it.

#include "engine/model/container/blockfileformat.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace KX {
namespace blockfile_detail {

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
        m_memory = bytes;
        m_size = bytes.size();
    }

    bool openFile(const std::string& path)
    {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return false;
        }
        m_fd = fd;
        m_size = static_cast<uint64_t>(st.st_size);
        m_cache.resize(kChunk);
        return true;
    }

    uint64_t size() const { return m_size; }

    // The bytes from `offset` on when they are in memory, else null.
    const uint8_t* memoryAt(uint64_t offset) const
    {
        return m_fd < 0 && offset < m_size ? reinterpret_cast<const uint8_t*>(m_memory.data()) + offset
                                           : nullptr;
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
            if (p >= m_cacheStart && p < m_cacheStart + m_cacheLength) {
                const size_t m =
                    static_cast<size_t>(std::min<uint64_t>(n - done, m_cacheStart + m_cacheLength - p));
                std::memcpy(dst + done, m_cache.data() + (p - m_cacheStart), m);
                done += m;
                continue;
            }
            if (n - done >= m_cache.size()) {
                ssize_t r = ::pread(m_fd, dst + done, n - done, static_cast<off_t>(p));
                if (r < 0 && errno == EINTR)
                    continue;
                if (r <= 0)
                    break;
                done += static_cast<size_t>(r);
                continue;
            }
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

} // namespace blockfile_detail
} // namespace KX
