// Spectrogram cost: one constant-Q column of 16384 samples (48 bins per octave, 240 bins) against
// its aim of 0.5 ms, the spectrogram's transform built from scratch against 2 s, and the FFT and
// a column read from an audio buffer on their own. Each summary line prints the median real time
// per iteration and its ratio to the aim.
#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/constantqtransform.h"
#include "engine/io/audio/realfft.h"

#include "bench/aimreporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Both the transform window and the plain FFT run use this length, so their figures can be set
// side by side.
constexpr int kFftSize = 16384;
constexpr int kBinsPerOctave = 48;

// Builds a repeatable test signal from three sines, so every run transforms the same data. At
// 44100 samples a second, 0.0627 radians per sample is about 440 Hz. The amplitudes add up to 0.9,
// which keeps the samples inside -1 to 1.
std::vector<float> music(size_t n)
{
    std::vector<float> v(n);
    // The squared term makes the third sine sweep upwards: its step is about 0.33 + 0.00002 * i
    // radians per sample, so it doubles to 0.66 near sample 16500. For 88200 samples i * i reaches
    // about 7.8e9, which needs a 64-bit size_t.
    for (size_t i = 0; i < n; ++i)
        v[i] = float(0.4 * std::sin(0.0627 * double(i)) + 0.3 * std::sin(0.01 * double(i)) +
                     0.2 * std::sin(0.33 * double(i) + 0.00001 * double(i * i)));
    return v;
}

void BM_ConstantQColumn(benchmark::State& state)
{
    // Built before the loop, so the kernel's cost stays out of the column figure.
    KX::ConstantQTransform transform(kBinsPerOctave, kFftSize);
    const std::vector<float> window = music(kFftSize);
    std::vector<float> out(static_cast<size_t>(transform.bins()));
    for (auto _ : state) {
        transform.transform(window.data(), out.data(), false);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ConstantQColumn)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_ConstantQKernelBuild(benchmark::State& state)
{
    for (auto _ : state) {
        // Construction and destruction both fall inside the timed loop. Nothing is carried over
        // from one iteration to the next.
        KX::ConstantQTransform transform(kBinsPerOctave, kFftSize);
        benchmark::DoNotOptimize(&transform);
    }
}
BENCHMARK(BM_ConstantQKernelBuild)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RealFft16384(benchmark::State& state)
{
    KX::RealFft fft(kFftSize);
    const std::vector<float> in = music(kFftSize);
    std::vector<float> out(kFftSize);
    for (auto _ : state) {
        fft.forward(in.data(), out.data());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_RealFft16384)->Unit(benchmark::kMicrosecond);

void BM_SpectrumAtFromBuffer(benchmark::State& state)
{
    KX::ConstantQTransform transform(kBinsPerOctave, kFftSize);
    const std::vector<float> mono = music(44100 * 2);
    KX::AudioBuffer buffer(44100, 44100, 2);
    // The copy has no bounds check: the 88200 values must equal 44100 frames times 2 channels.
    std::copy(mono.begin(), mono.end(), buffer.samples());
    std::vector<float> out(static_cast<size_t>(transform.bins()));
    uint32_t frame = 0;
    for (auto _ : state) {
        buffer.spectrumAt(transform, frame, out.data());
        // Steps 441 frames at a time and wraps after 100 columns, from 43659 back to 0, so
        // positions close to the buffer's end are measured too.
        frame = (frame + 441) % 44100;
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_SpectrumAtFromBuffer)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    AimReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Aims are in nanoseconds and 1e6 scales them to the printed ms: 0.5e6 is 0.5 ms, and 2e9
    // below is 2000 ms. The first string has to match the benchmark's function name.
    summary(reporter, "BM_ConstantQColumn", "constant-Q column of 16384 samples", 0.5e6, 1e6, "ms");
    summary(reporter, "BM_ConstantQKernelBuild", "kernel build (48 bins/octave, 16384)", 2e9, 1e6, "ms");
    benchmark::Shutdown();
    return 0;
}
