/*
 * Measures what one valueAt call on a parameter curve costs, for four waveforms and for a path of
 * fifteen curve points. The waveform curves share key, repetition and repeat mode, so their
 * figures differ by waveform alone. Every curve goes through the same loop, which sweeps the
 * position from 0 to 1. When OpenSSL is available, one AES-128 block under the same key serves as
 * a yardstick for the random waveform.
 */
#include "engine/effects/parametercurve.h"
#include "engine/effects/waveform.h"

#include <benchmark/benchmark.h>

#ifdef KX_HAVE_OPENSSL
#include <openssl/evp.h>
#endif

#include <cstring>

namespace {

const KX::ParameterCurve::Key benchKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

KX::ParameterCurve waveformCurve(uint32_t wave)
{
    KX::ParameterCurve c;
    c.setRandomKey(benchKey);
    c.setSourceKind(KX::ParameterCurve::SourceWaveform);
    c.setWaveformType(wave);
    c.setRepetition(2.5);
    c.setRepeatMode(KX::ParameterCurve::RepeatReflect);
    return c;
}

// One evaluation per laser object and frame on every projector thread.
void evaluate(benchmark::State& state, const KX::ParameterCurve& c)
{
    double p = 0;
    for (auto _ : state) {
        bool valid;
        benchmark::DoNotOptimize(c.valueAt(valid, p));
        // The small step gives each call a new position, so a value kept from the last call can't
        // simply be returned again. A sweep takes 7300 steps before p passes 1 and restarts at 0.
        p += 0.000137;
        if (p > 1)
            p = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ParameterLinear(benchmark::State& state)
{
    evaluate(state, waveformCurve(KX::Waveform::Linear));
}
BENCHMARK(BM_ParameterLinear);

void BM_ParameterCycloid(benchmark::State& state)
{
    evaluate(state, waveformCurve(KX::Waveform::CycloidInOut));
}
BENCHMARK(BM_ParameterCycloid);

void BM_ParameterRandom(benchmark::State& state)
{
    evaluate(state, waveformCurve(KX::Waveform::Random));
}
BENCHMARK(BM_ParameterRandom);

void BM_ParameterNoise(benchmark::State& state)
{
    evaluate(state, waveformCurve(KX::Waveform::Noise));
}
BENCHMARK(BM_ParameterNoise);

void BM_ParameterCurvedPath(benchmark::State& state)
{
    KX::ParameterCurve c;
    c.setSourceKind(KX::ParameterCurve::SourcePath);
    for (int i = 1; i < 16; ++i) {
        // Points sit at 1/16 to 15/16 with scattered values: 37, 74, 11 and so on. The returned
        // index is used to read the point, set its handles and write it back.
        const size_t at = c.insertPathPoint(KX::ParameterPoint::Curve, i / 16.0, (i * 37) % 100);
        KX::ParameterPoint p = c.points()[at];
        p.handle1Position = 0.2;
        p.handle1Value = p.value;
        p.handle2Position = 0.9;
        p.handle2Value = 50;
        c.setPathPoint(at, p);
    }
    evaluate(state, c);
}
BENCHMARK(BM_ParameterCurvedPath);

#ifdef KX_HAVE_OPENSSL
// Reference: one AES-128 key set-up and one block through OpenSSL, what a Random value costs at least
// when nothing is cached.
void BM_ParameterRandomReferenceOpenSSL(benchmark::State& state)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // The output has room beyond one block because EVP_EncryptUpdate may write up to 31 bytes for
    // 16 of input.
    unsigned char in[16] = {}, out[32];
    double x = 0;
    for (auto _ : state) {
        std::memcpy(in, &x, 8);
        std::memcpy(in + 8, &x, 8);
        // Initialising inside the loop makes every iteration pay for the key set-up.
        EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, benchKey.data(), nullptr);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        int len = 0;
        EVP_EncryptUpdate(ctx, out, &len, in, 16);
        benchmark::DoNotOptimize(out[0]);
        x += 0.000137;
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParameterRandomReferenceOpenSSL);
#endif

}  // namespace

BENCHMARK_MAIN();
