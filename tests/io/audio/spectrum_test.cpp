/*
 * Checks the path from samples to a spectrum: the real FFT against a direct transform, the
 * constant-Q transform against known tones and layouts, and AudioBuffer::spectrumAt against a
 * window cut by hand. The tests at 48 bins an octave and the usual rate share one transform, built
 * on first use. Noise comes from fixed seeds, so each run sees the same input.
 */
#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/constantqtransform.h"
#include "engine/io/audio/realfft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

std::vector<float> sine(double hz, int n, double amplitude = 1.0, double rate = 44100.0)
{
    std::vector<float> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v[size_t(i)] = float(amplitude * std::sin(2.0 * kPi * hz * i / rate));
    return v;
}

std::vector<float> noise(int n, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::vector<float> v(static_cast<size_t>(n));
    for (float& x : v)
        x = u(random);
    return v;
}

// The spectrogram's transform is costly enough to build once for the whole program.
KX::ConstantQTransform& spectrogramTransform()
{
    static KX::ConstantQTransform transform(48, 16384);
    return transform;
}

TEST(RealFft, ImpulseIsFlat)
{
    // The output packs n floats: the real parts of bins 0 to n/2, then the imaginary parts of bins
    // 1 to n/2 - 1. For n = 8 these are out[0..4] and out[5..7].
    for (long n : {1L, 2L, 4L, 8L, 64L, 16384L}) {
        KX::RealFft fft(n);
        // Starting the output at -1 makes a value that the transform does not write fail the
        // checks.
        std::vector<float> in(size_t(n), 0.0f), out(size_t(n), -1.0f);
        in[0] = 1.0f;
        fft.forward(in.data(), out.data());
        for (long k = 0; k <= n / 2 && k < n; ++k)
            EXPECT_FLOAT_EQ(out[size_t(k)], 1.0f) << "n " << n << " re " << k;
        for (long k = n / 2 + 1; k < n; ++k)
            EXPECT_FLOAT_EQ(out[size_t(k)], 0.0f) << "n " << n << " im " << k - n / 2;
    }
}

TEST(RealFft, MatchesDirectTransform)
{
    for (long n : {2L, 4L, 8L, 16L, 128L, 2048L}) {
        const std::vector<float> in = noise(int(n), unsigned(n));
        KX::RealFft fft(n);
        std::vector<float> out(static_cast<size_t>(n));
        fft.forward(in.data(), out.data());
        for (long k = 0; k <= n / 2; ++k) {
            std::complex<double> x;
            for (long t = 0; t < n; ++t)
                x += double(in[size_t(t)]) * std::polar(1.0, -2.0 * kPi * double(k * t) / double(n));
            // Rounding error grows with the number of terms summed, so the tolerance does too:
            // 2e-5 for n = 2, about 0.02 for n = 2048.
            const double tolerance = 1e-5 * double(n);
            EXPECT_NEAR(out[size_t(k)], x.real(), tolerance) << "n " << n << " k " << k;
            // Bins 0 and n/2 of a real signal have no imaginary part, and the packed output has no
            // place for one.
            if (k > 0 && k < n / 2) {
                EXPECT_NEAR(out[size_t(n / 2 + k)], x.imag(), tolerance) << "n " << n << " k " << k;
            }
        }
    }
}

TEST(RealFft, SizeIsRoundedDownToAPowerOfTwo)
{
    // 512 is the largest power of two not above 1000. Sizes of zero or less end at 1, so a
    // transform has at least one point.
    EXPECT_EQ(KX::RealFft(1000).size(), 512);
    EXPECT_EQ(KX::RealFft(0).size(), 1);
    EXPECT_EQ(KX::RealFft(-5).size(), 1);
}

TEST(ConstantQTransform, SpectrogramLayout)
{
    KX::ConstantQTransform& q = spectrogramTransform();
    // 240 bins at 48 an octave cover five octaves.
    ASSERT_EQ(q.bins(), 240);
    ASSERT_EQ(q.fftSize(), 16384);
    EXPECT_NEAR(q.frequency(0), 65.406, 1e-3);
    EXPECT_NEAR(q.frequency(73), 187.69, 0.01);
    EXPECT_NEAR(q.frequency(132), 439.997, 0.01);
    EXPECT_NEAR(q.frequency(239), 2062.99, 0.01);
    // Window length times frequency stays near 3.03 million, as 16155 x 187.69 and 1470 x 2062.99
    // show. Bin 72, at 185.0 Hz, would need about 16390 samples, so bins 0 to 72 are held at the
    // FFT size.
    for (int k = 0; k <= 72; ++k)
        EXPECT_EQ(q.windowLength(k), 16384) << k;
    EXPECT_EQ(q.windowLength(73), 16155);
    EXPECT_EQ(q.windowLength(239), 1470);
    EXPECT_EQ(q.kernelLength(0), 2);
    EXPECT_EQ(q.kernelLength(239), 22);
    // A shorter window spreads over more FFT bins, so kernels may only grow towards the higher
    // bins.
    for (int k = 1; k < q.bins(); ++k)
        EXPECT_GE(q.kernelLength(k), q.kernelLength(k - 1)) << k;
}

TEST(ConstantQTransform, ZerosGiveTheFloor)
{
    KX::ConstantQTransform& q = spectrogramTransform();
    const std::vector<float> zeros(16384, 0.0f);
    std::vector<float> out(240, 1.0f);
    // The last argument selects the output scale: silence reads -90 with false and 0 with true.
    q.transform(zeros.data(), out.data(), false);
    for (float v : out)
        EXPECT_EQ(v, -90.0f);
    q.transform(zeros.data(), out.data(), true);
    for (float v : out)
        EXPECT_EQ(v, 0.0f);
}

TEST(ConstantQTransform, ToneAt440PeaksInItsBin)
{
    KX::ConstantQTransform& q = spectrogramTransform();
    const std::vector<float> tone = sine(440.0, 16384);
    std::vector<float> out(240);
    q.transform(tone.data(), out.data(), false);
    const auto peak = std::max_element(out.begin(), out.end());
    // Bin 132 lies at 439.997 Hz, the bin nearest to 440.
    EXPECT_EQ(peak - out.begin(), 132);
    EXPECT_NEAR(*peak, 3.63, 0.02);
    // An octave away the tone is far down.
    EXPECT_LT(out[132 - 48], *peak - 1.5f);
    EXPECT_LT(out[132 + 48], *peak - 1.5f);
}

// A tone keeps its bin at every rate the transform is built for; a transform of the usual rate
// would put a 48 kHz 440 Hz tone about 9 % low.
TEST(ConstantQTransform, ToneKeepsItsBinAtTheTransformsRate)
{
    struct Case
    {
        int rate;
        double hz;
        long bin;
    };
    // 1046.5 Hz is four octaves above bin 0, hence bin 4 x 48 = 192; 880 Hz is one octave above
    // bin 132, hence 180.
    const Case cases[] = {{44100, 440.0, 132}, {48000, 440.0, 132}, {48000, 1046.5, 192}, {32000, 880.0, 180}};
    for (const Case& c : cases) {
        KX::ConstantQTransform q(48, 16384, c.rate);
        EXPECT_EQ(q.sampleRate(), c.rate);
        const std::vector<float> tone = sine(c.hz, 16384, 1.0, c.rate);
        std::vector<float> out(size_t(q.bins()));
        q.transform(tone.data(), out.data(), false);
        EXPECT_EQ(std::max_element(out.begin(), out.end()) - out.begin(), c.bin) << c.rate << " Hz, " << c.hz;
    }
    // A rate of 0 cannot place the bins, so the default rate is taken.
    KX::ConstantQTransform fallback(48, 1024, 0);
    EXPECT_EQ(fallback.sampleRate(), KX::ConstantQTransform::DefaultSampleRate);
}

TEST(ConstantQTransform, BinsSharingAnFftBinAndKernelAgree)
{
    KX::ConstantQTransform& q = spectrogramTransform();
    const std::vector<float> signal = noise(16384, 7);
    std::vector<float> out(240);
    q.transform(signal.data(), out.data(), true);
    // Bins 0 and 1 lie at 65.41 and 66.36 Hz, closer than the FFT's spacing of 44100 / 16384 =
    // 2.69 Hz, and both use the full window.
    EXPECT_EQ(out[0], out[1]);
    // Rules out that the two agree merely because both are at the floor of 0.
    EXPECT_GT(out[0], 0.0f);
}

TEST(ConstantQTransform, SmallTransformKeepsItsWindowsWithinTheFft)
{
    KX::ConstantQTransform q(12, 4096);
    ASSERT_EQ(q.bins(), 60);
    for (int k = 0; k < q.bins(); ++k) {
        EXPECT_LE(q.windowLength(k), 4096) << k;
        EXPECT_GE(q.kernelLength(k), 1) << k;
    }
    // The tone is taken from the transform's own bin 30, so the expected peak needs no frequency
    // table.
    const std::vector<float> tone = sine(q.frequency(30), 4096);
    std::vector<float> out(60);
    q.transform(tone.data(), out.data(), false);
    EXPECT_EQ(std::max_element(out.begin(), out.end()) - out.begin(), 30);
}

TEST(AudioBufferSpectrum, WithoutSamplesGivesZeros)
{
    const KX::AudioBuffer empty;
    // The 5.0 shows that the zeros are really written. A buffer without samples gives 0, not the
    // -90 that a silent window gives.
    std::vector<float> out(240, 5.0f);
    empty.spectrumAt(spectrogramTransform(), 100, out.data());
    for (float v : out)
        EXPECT_EQ(v, 0.0f);
}

TEST(AudioBufferSpectrum, WindowIsCentredOnTheFrameFromChannelZero)
{
    // One second of stereo: a tone on the left, noise on the right that must not be seen.
    const std::vector<float> left = sine(440.0, 44100, 0.5);
    const std::vector<float> right = noise(44100, 3);
    KX::AudioBuffer buffer(44100, 44100, 2);
    for (uint32_t f = 0; f < 44100; ++f) {
        buffer.samples()[2 * f] = left[f];
        buffer.samples()[2 * f + 1] = right[f];
    }
    KX::ConstantQTransform& q = spectrogramTransform();
    struct Case
    {
        uint32_t frame;
    };
    // Frame 0 has a window whose first half precedes the buffer, 20000 lies wholly inside, 44000
    // has 8292 real samples before the end, and 100000 reads nothing but silence.
    for (const Case c : {Case{0}, Case{20000}, Case{44000}, Case{100000}}) {
        std::vector<float> window(16384, 0.0f);
        for (int k = 0; k < 16384; ++k) {
            // Signed 64-bit arithmetic is needed: for frame 0 the window starts at -8192, which
            // would wrap in uint32_t. Index 8192 of the window holds the asked frame.
            const int64_t f = int64_t(c.frame) - 8192 + k;
            if (f >= 0 && f < 44100)
                window[size_t(k)] = left[size_t(f)];
        }
        std::vector<float> expected(240), got(240);
        q.transform(window.data(), expected.data(), false);
        buffer.spectrumAt(q, c.frame, got.data());
        // Exact equality holds only if spectrumAt passes the same floats to the transform, so
        // noise leaking in from the right channel would show.
        EXPECT_EQ(got, expected) << "frame " << c.frame;
    }
}

} // namespace
