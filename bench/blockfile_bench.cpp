// Throughput of the container's keystream: 64 MiB written into and read from memory, on the
// table path and on the AES instructions, against OpenSSL's AES-256-CTR over the same bytes.
// Like is compared with like: the two ciphers alone into one preallocated buffer, and the
// container's whole save to a file against OpenSSL's encryption followed by the same file writes
// (64 KiB pieces into a temporary file, fsync, rename, fsync of the folder).
#include "engine/model/container/blockfile.h"
#include "engine/model/container/blockfilekeyprovider.h"
#include "engine/model/container/rijndael.h"

#include <benchmark/benchmark.h>

#ifdef KX_HAVE_OPENSSL
#include <openssl/evp.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t kTotal = 64u << 20;
constexpr size_t kPiece = 64u << 10;
// A saved container starts with its 132-byte header and, here, one 20-byte block header.
constexpr size_t kBlockHeader = 20;
constexpr size_t kHeaders = 132 + kBlockHeader;

struct BenchProvider : KX::BlockFileKeyProvider
{
    int prepareKeyField(uint8_t field[128], uint8_t key[32]) override
    {
        for (int i = 0; i < 128; ++i)
            field[i] = 0;
        return checkKeyField(field, key);
    }
    int checkKeyField(const uint8_t*, uint8_t key[32]) override
    {
        for (int i = 0; i < 32; ++i)
            key[i] = static_cast<uint8_t>(i * 13);
        return 0;
    }
};

const std::vector<char>& source()
{
    static const std::vector<char> data(kPiece, 'v');
    return data;
}

// Runs asking for the AES instructions are skipped where the processor has none.
bool skippedWithoutAes(benchmark::State& state, bool hardware)
{
    if (!hardware || KX::Rijndael::hardwareAvailable())
        return false;
    state.SkipWithError("no AES instructions");
    return true;
}

std::string writeContainer(bool hardware, size_t piece)
{
    BenchProvider provider;
    KX::BlockFile f;
    f.allowHardwareCipher(hardware);
    f.createBuffer("", &provider);
    f.beginBlock(1, 1);
    for (size_t done = 0; done < kTotal; done += piece)
        f.writeBytes(source().data(), piece);
    f.endBlock();
    std::string bytes;
    f.closeBuffer(bytes);
    return bytes;
}

void BM_Write(benchmark::State& state)
{
    const bool hardware = state.range(0) != 0;
    if (skippedWithoutAes(state, hardware))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(writeContainer(hardware, kPiece));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotal));
}

void BM_Read(benchmark::State& state)
{
    const bool hardware = state.range(0) != 0;
    if (skippedWithoutAes(state, hardware))
        return;
    std::vector<char> sink(kPiece);
    BenchProvider provider;
    KX::BlockFile f;
    f.allowHardwareCipher(hardware);
    f.openBuffer(writeContainer(true, kPiece), "", &provider);
    f.nextBlock();
    const uint64_t start = f.tell();
    for (auto _ : state) {
        f.seek(start);
        for (size_t done = 0; done < kTotal; done += kPiece)
            f.readBytes(sink.data(), kPiece);
        benchmark::DoNotOptimize(sink.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotal));
}

uint8_t benchKey(int i)
{
    return static_cast<uint8_t>(i * 13);
}

// Any mask does: the cost of the counter blocks does not depend on it.
const uint8_t kBenchMask[16] = {0x3A, 0x91, 0x5C, 0xE7, 0x08, 0xB4, 0x6F, 0x22,
                                0xD1, 0x4E, 0x83, 0x17, 0xA5, 0x60, 0xF9, 0x2C};

// The container's cipher alone, deciphering into the same piece of memory again and again.
void BM_Cipher(benchmark::State& state)
{
    const bool hardware = state.range(0) != 0;
    if (skippedWithoutAes(state, hardware))
        return;
    uint8_t key[32];
    for (int i = 0; i < 32; ++i)
        key[i] = benchKey(i);
    KX::Rijndael cipher;
    cipher.setSizes(256, 128);
    cipher.enableHardware(hardware);
    cipher.setKey(key);
    std::vector<unsigned char> out(kPiece + 16);
    const auto* in = reinterpret_cast<const uint8_t*>(source().data());
    uint64_t index = 0;
    for (auto _ : state) {
        for (size_t done = 0; done < kTotal; done += kPiece) {
            cipher.xorCounterKeystream(index, kBenchMask, in, out.data(), kPiece / 16);
            index += kPiece / 16;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotal));
}

// A folder of the benchmark's own for the saved files, removed at exit.
const std::string& scratchFolder()
{
    static const std::string folder = [] {
        char name[] = "/tmp/kx-blockfile-bench-XXXXXX";
        const char* made = ::mkdtemp(name);
        return std::string(made ? made : "/tmp");
    }();
    return folder;
}

// The container's whole save: 64 MiB in one block to a file.
void BM_WriteFile(benchmark::State& state)
{
    const bool hardware = state.range(0) != 0;
    if (skippedWithoutAes(state, hardware))
        return;
    const std::string path = scratchFolder() + "/container.bin";
    BenchProvider provider;
    for (auto _ : state) {
        KX::BlockFile f;
        f.allowHardwareCipher(hardware);
        if (f.create(path, "", &provider) != 0) {
            state.SkipWithError("cannot create the file");
            return;
        }
        f.beginBlock(1, 1);
        for (size_t done = 0; done < kTotal; done += kPiece)
            f.writeBytes(source().data(), kPiece);
        f.endBlock();
        if (f.close() != 0) {
            state.SkipWithError("the save failed");
            return;
        }
    }
    ::unlink(path.c_str());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotal));
}

// Many small writes, as item bodies make them.
void BM_WriteUInt32(benchmark::State& state)
{
    BenchProvider provider;
    for (auto _ : state) {
        KX::BlockFile f;
        f.createBuffer("", &provider);
        f.beginBlock(1, 1);
        for (size_t done = 0; done < kTotal / 16; done += 4)
            f.writeUInt32(static_cast<uint32_t>(done));
        f.endBlock();
        std::string bytes;
        f.closeBuffer(bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (kTotal / 16)));
}

#ifdef KX_HAVE_OPENSSL
// The cipher alone (and the reading shape): deciphered into the same piece of memory again and
// again.
void BM_OpenSslCtrFixedBuffer(benchmark::State& state)
{
    uint8_t key[32], iv[16] = {};
    for (int i = 0; i < 32; ++i)
        key[i] = benchKey(i);
    std::vector<unsigned char> out(kPiece + 16);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_256_ctr(), nullptr, key, iv);
    for (auto _ : state) {
        for (size_t done = 0; done < kTotal; done += kPiece) {
            int n = 0;
            EVP_EncryptUpdate(ctx, out.data(), &n, reinterpret_cast<const unsigned char*>(source().data()),
                              static_cast<int>(kPiece));
        }
        benchmark::DoNotOptimize(out.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotal));
}
BENCHMARK(BM_OpenSslCtrFixedBuffer)->Unit(benchmark::kMillisecond)->Repetitions(5);

// OpenSSL's encryption and the file writes a save makes: the headers and 64 KiB pieces into a
// temporary file beside the target, the block header again, then fsync, close, rename and fsync
// of the folder.
void BM_OpenSslWriteFile(benchmark::State& state)
{
    uint8_t key[32], iv[16] = {};
    for (int i = 0; i < 32; ++i)
        key[i] = benchKey(i);
    const std::string path = scratchFolder() + "/openssl.bin";
    const std::string temp = scratchFolder() + "/.openssl.bin.tmp";
    std::vector<unsigned char> out(kPiece + 16);
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) {
            state.SkipWithError("cannot create the file");
            return;
        }
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        EVP_EncryptInit_ex(ctx, EVP_aes_256_ctr(), nullptr, key, iv);
        const auto* in = reinterpret_cast<const unsigned char*>(source().data());
        // The file header and the block header first, the pieces after them at the same offsets,
        // and the block header written again at its place once its sizes are known.
        int n = 0;
        EVP_EncryptUpdate(ctx, out.data(), &n, in, static_cast<int>(kHeaders));
        bool ok = ::write(fd, out.data(), static_cast<size_t>(n)) == n;
        for (size_t done = 0; done < kTotal && ok; done += kPiece) {
            EVP_EncryptUpdate(ctx, out.data(), &n, in, static_cast<int>(kPiece));
            ok = ::write(fd, out.data(), static_cast<size_t>(n)) == n;
        }
        EVP_CIPHER_CTX_free(ctx);
        ok = ok && ::pwrite(fd, out.data(), kBlockHeader, kHeaders - kBlockHeader) == ssize_t(kBlockHeader);
        ok = ::fsync(fd) == 0 && ok;
        ok = ::close(fd) == 0 && ok;
        ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
        const int folder = ::open(scratchFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            (void)::fsync(folder);
            ::close(folder);
        }
        if (!ok) {
            state.SkipWithError("the writes failed");
            return;
        }
    }
    ::unlink(path.c_str());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotal));
}
BENCHMARK(BM_OpenSslWriteFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
#endif

BENCHMARK(BM_Cipher)->ArgName("hardware")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_WriteFile)->ArgName("hardware")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_Write)->ArgName("hardware")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->ArgName("hardware")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteUInt32)->Unit(benchmark::kMillisecond);

// Keeps each run's bytes per second for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
    static std::string withoutRepeats(std::string name)
    {
        const size_t at = name.find("/repeats:");
        if (at != std::string::npos)
            name.erase(at, name.find('/', at + 1) - at);
        return name;
    }

public:
    std::map<std::string, double> rates;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            auto it = r.counters.find("bytes_per_second");
            if (it == r.counters.end())
                continue;
            // A repeated run counts by its median: the machine and its disk are shared.
            if (r.run_type == Run::RT_Iteration && r.repetitions <= 1)
                rates[r.benchmark_name()] = it->second;
            else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                rates[withoutRepeats(r.run_name.str())] = it->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& r = reporter.rates;
    for (const auto& entry : r)
        std::printf("%-32s %9.1f MB/s\n", entry.first.c_str(), entry.second / 1e6);
    // The cipher alone and the whole save, each against OpenSSL doing the same; aim 0.9. Reading
    // fills a fixed buffer as the cipher-alone reference does.
    struct Pair
    {
        const char* ours;
        const char* theirs;
        double aim;
    };
    const Pair pairs[] = {{"BM_Cipher/hardware:1", "BM_OpenSslCtrFixedBuffer", 0.9},
                          {"BM_Cipher/hardware:0", "BM_OpenSslCtrFixedBuffer", 0.0},
                          {"BM_WriteFile/hardware:1/real_time", "BM_OpenSslWriteFile/real_time", 0.9},
                          {"BM_WriteFile/hardware:0/real_time", "BM_OpenSslWriteFile/real_time", 0.0},
                          {"BM_Read/hardware:1", "BM_OpenSslCtrFixedBuffer", 0.0},
                          {"BM_Read/hardware:0", "BM_OpenSslCtrFixedBuffer", 0.0}};
    for (const Pair& p : pairs) {
        auto ours = r.find(p.ours);
        auto theirs = r.find(p.theirs);
        if (ours == r.end() || theirs == r.end() || !(theirs->second > 0))
            continue;
        const double ratio = ours->second / theirs->second;
        if (p.aim > 0)
            std::printf("%s / %s: %.2f (aim %.1f: %.2f of it)\n", p.ours, p.theirs, ratio, p.aim, ratio / p.aim);
        else
            std::printf("%s / %s: %.2f\n", p.ours, p.theirs, ratio);
    }
    ::rmdir(scratchFolder().c_str());
    benchmark::Shutdown();
    return 0;
}
