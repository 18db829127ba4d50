// Throughput of the container's keystream: 64 MiB written into and read from memory, on the
// table path and on the AES instructions, against OpenSSL's AES-256-CTR over the same bytes.
#include "engine/model/container/blockfile.h"
#include "engine/model/container/blockfilekeyprovider.h"
#include "engine/model/container/rijndael.h"

#include <benchmark/benchmark.h>

#ifdef KX_HAVE_OPENSSL
#include <openssl/evp.h>
#endif

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr size_t kTotal = 64u << 20;
constexpr size_t kPiece = 64u << 10;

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
    if (hardware && !KX::Rijndael::hardwareAvailable()) {
        state.SkipWithError("no AES instructions");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(writeContainer(hardware, kPiece));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotal));
}

void BM_Read(benchmark::State& state)
{
    const bool hardware = state.range(0) != 0;
    if (hardware && !KX::Rijndael::hardwareAvailable()) {
        state.SkipWithError("no AES instructions");
        return;
    }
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
void BM_OpenSslCtr(benchmark::State& state)
{
    uint8_t key[32], iv[16] = {};
    for (int i = 0; i < 32; ++i)
        key[i] = static_cast<uint8_t>(i * 13);
    std::vector<unsigned char> out(kPiece + 16);
    for (auto _ : state) {
        // The same shape as the container: a growing output of 64 MiB.
        std::string bytes;
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        EVP_EncryptInit_ex(ctx, EVP_aes_256_ctr(), nullptr, key, iv);
        for (size_t done = 0; done < kTotal; done += kPiece) {
            int n = 0;
            EVP_EncryptUpdate(ctx, out.data(), &n, reinterpret_cast<const unsigned char*>(source().data()),
                              static_cast<int>(kPiece));
            bytes.append(reinterpret_cast<char*>(out.data()), static_cast<size_t>(n));
        }
        EVP_CIPHER_CTX_free(ctx);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotal));
}
BENCHMARK(BM_OpenSslCtr)->Unit(benchmark::kMillisecond);

// The reading shape: deciphered into the same piece of memory again and again.
void BM_OpenSslCtrFixedBuffer(benchmark::State& state)
{
    uint8_t key[32], iv[16] = {};
    for (int i = 0; i < 32; ++i)
        key[i] = static_cast<uint8_t>(i * 13);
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
BENCHMARK(BM_OpenSslCtrFixedBuffer)->Unit(benchmark::kMillisecond);
#endif

BENCHMARK(BM_Write)->ArgName("hardware")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->ArgName("hardware")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteUInt32)->Unit(benchmark::kMillisecond);

// Keeps each run's bytes per second for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> rates;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            auto it = r.counters.find("bytes_per_second");
            if (it != r.counters.end() && r.run_type == Run::RT_Iteration)
                rates[r.benchmark_name()] = it->second;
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
    // Writing grows a 64 MiB string as the OpenSSL run does; reading fills a fixed buffer.
    const std::pair<const char*, const char*> pairs[] = {
        {"BM_Write/hardware:1", "BM_OpenSslCtr"}, {"BM_Write/hardware:0", "BM_OpenSslCtr"},
        {"BM_Read/hardware:1", "BM_OpenSslCtrFixedBuffer"}, {"BM_Read/hardware:0", "BM_OpenSslCtrFixedBuffer"}};
    for (const auto& p : pairs) {
        auto ours = r.find(p.first);
        auto theirs = r.find(p.second);
        if (ours != r.end() && theirs != r.end() && theirs->second > 0)
            std::printf("%s / %s: %.2f\n", p.first, p.second, ours->second / theirs->second);
    }
    benchmark::Shutdown();
    return 0;
}
