#pragma once

// Temporary files beside a target, written first and renamed over it only when complete:
// ".<target's name>.<16 hex digits>.tmp", a hidden name no user file has by chance, made with
// O_EXCL so nothing already there is ever written. What a killed writer left behind is removed
// by the next writer of the same target once it has lain untouched for a minute.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace KX {

inline constexpr const char* kTemporarySuffix = ".tmp";

// The folder and the name of a path ("." and the path when it has no slash).
inline void splitTemporaryTarget(const std::string& path, std::string& dir, std::string& base)
{
    const size_t slash = path.rfind('/');
    dir = slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
    base = slash == std::string::npos ? path : path.substr(slash + 1);
}

// Removes the temporaries of `base` in `dir` that writers killed before their rename left: only
// names of the form above, only regular files, only those untouched for a minute, so that a
// writer still running elsewhere keeps its file.
inline void removeStaleTemporaries(const std::string& dir, const std::string& base)
{
    constexpr time_t kStaleSeconds = 60;
    const std::string prefix = "." + base + ".";
    const std::string suffix = kTemporarySuffix;
    DIR* folder = ::opendir(dir.c_str());
    if (!folder)
        return;
    const int fd = ::dirfd(folder);
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + 16 + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string digits = name.substr(prefix.size(), 16);
        if (digits.find_first_not_of("0123456789abcdef") != std::string::npos)
            continue;
        struct stat st;
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            now - st.st_mtime < kStaleSeconds)
            continue;
        (void)::unlinkat(fd, name.c_str(), 0);
    }
    ::closedir(folder);
}

// Makes a new temporary for `base` in `dir`, open for writing: its descriptor with its path in
// `temporaryPath`, or -1 (errno set) when none can be made there.
inline int createTemporary(const std::string& dir, const std::string& base, std::string& temporaryPath)
{
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const uint64_t tag = (uint64_t(random()) << 32) ^ uint64_t(random());
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%016llx%s", static_cast<unsigned long long>(tag), kTemporarySuffix);
        const std::string path = dir + "/." + base + suffix;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temporaryPath = path;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

} // namespace KX
