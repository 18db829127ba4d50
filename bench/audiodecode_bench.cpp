// The largest single block FFmpeg allocates while the audio file reader reads long real media,
// against the cap the reader sets (AudioFileReader::kMaxAllocationBytes): ffmpeg (Debian's
// command) makes a 440 Hz sine of two hours at 96 kHz stereo as WAV, FLAC and AAC in MP4, and
// each file is read to its end in 64 Ki-frame steps. The aim is a ratio far below 1: real media
// must never meet the cap.
//
// Usage: audiodecode_bench [seconds] (default 7200). The files go to a temporary folder and are
// removed afterwards (about 3 GB while the WAV exists).
#include "engine/io/audio/decode/audiofilereader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KX_BENCH_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KX_BENCH_SANITIZED 1
#endif
#endif

namespace {

std::atomic<bool> g_counting{false};
std::atomic<size_t> g_largest{0};

[[maybe_unused]] void note(size_t bytes)
{
    if (!g_counting.load(std::memory_order_relaxed))
        return;
    size_t seen = g_largest.load(std::memory_order_relaxed);
    while (bytes > seen && !g_largest.compare_exchange_weak(seen, bytes)) {
    }
}

} // namespace

#ifndef KX_BENCH_SANITIZED
// FFmpeg's av_malloc takes its blocks with posix_memalign and grows them with realloc; both are
// seen here before the C library serves them. (A sanitizer owns these calls itself, so a
// sanitizer build measures nothing.)
extern "C" int posix_memalign(void** to, size_t alignment, size_t bytes)
{
    using Real = int (*)(void**, size_t, size_t);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "posix_memalign"));
    note(bytes);
    return real(to, alignment, bytes);
}

extern "C" void* realloc(void* block, size_t bytes)
{
    using Real = void* (*)(void*, size_t);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "realloc"));
    note(bytes);
    return real(block, bytes);
}
#endif

namespace {

bool run(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}

struct Measured
{
    bool ok = false;
    int64_t frames = 0;
    double seconds = 0.0;
};

Measured readToEnd(const std::string& path)
{
    Measured m;
    KX::AudioFileReader reader;
    double rate = 0.0;
    uint32_t channels = 0;
    g_largest = 0;
    g_counting = true;
    const auto start = std::chrono::steady_clock::now();
    if (reader.openFile(path) && reader.fileFormat(rate, channels) && reader.setClientFormat()) {
        std::vector<float> block(size_t(65536) * 2);
        for (uint32_t got; (got = reader.read(block.data(), 65536)) > 0;)
            m.frames += got;
        m.ok = true;
    }
    reader.close();
    g_counting = false;
    m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return m;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef KX_BENCH_SANITIZED
    std::printf("audiodecode_bench: built with a sanitizer, which owns the allocator; nothing measured.\n");
    return 0;
#endif
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7200;
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("audiodecode_bench." + std::to_string(::getpid()));
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::printf("audiodecode_bench: cannot make %s\n", folder.c_str());
        return 1;
    }
    struct Kind
    {
        const char* name;
        const char* encoder;
    };
    const Kind kinds[] = {
        {"long.wav", "-c:a pcm_s16le"},
        {"long.flac", "-c:a flac"},
        {"long.m4a", "-c:a aac -b:a 192k"},
    };
    const double cap = double(KX::AudioFileReader::kMaxAllocationBytes);
    std::printf("cap on one FFmpeg block: %.0f MiB\n", cap / (1 << 20));
    double worst = 0.0;
    int status = 0;
    for (const Kind& k : kinds) {
        const std::string file = (folder / k.name).string();
        const std::string make = "ffmpeg -nostdin -v error -y -f lavfi -i sine=frequency=440:sample_rate=96000:duration=" +
                                 std::to_string(seconds) + " -ac 2 " + k.encoder + " '" + file + "'";
        if (!run(make)) {
            std::printf("%-10s ffmpeg could not make the file\n", k.name);
            status = 1;
            continue;
        }
        const Measured m = readToEnd(file);
        const double largest = double(g_largest.load());
        std::filesystem::remove(file, error);
        if (!m.ok || m.frames < int64_t(seconds) * 96000 - 96000) {
            std::printf("%-10s read failed after %lld frames\n", k.name, static_cast<long long>(m.frames));
            status = 1;
            continue;
        }
        worst = std::max(worst, largest);
        std::printf("%-10s %d s at 96 kHz stereo: %lld frames in %.2f s; largest FFmpeg block %.2f MiB, "
                    "ratio to the cap %.4f\n",
                    k.name, seconds, static_cast<long long>(m.frames), m.seconds, largest / (1 << 20), largest / cap);
    }
    std::printf("largest block of all: %.2f MiB, ratio to the cap %.4f (aim: far below 1)\n", worst / (1 << 20),
                worst / cap);
    std::filesystem::remove_all(folder, error);
    return status;
}
