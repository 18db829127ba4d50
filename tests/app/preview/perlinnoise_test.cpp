/*
 * Pins down the noise behind the preview's haze. A generator is built from octaves, seed,
 * frequency and amplitude; noise3 samples one point and leaves it alone, while perlin3 sums
 * octaves and scales the caller's point in place, so each perlin3 call needs a fresh array. The
 * haze volume is checked against a fixed hash, so a change to the generator's arithmetic shows up
 * here.
 */
#include "app/preview/perlinnoise.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>

namespace {

// The pinned haze hash depends on this start value and on xor coming before the multiplication;
// change either and it must be computed anew. The product wraps modulo 2^64, which unsigned
// arithmetic defines.
uint64_t fnv1a(const std::vector<uint8_t>& bytes)
{
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

TEST(PerlinNoise, SameSeedSameNoiseWhateverElseDrawsRandomNumbers)
{
    PerlinNoise a(8, 43, 1.0f, 1.0f);
    PerlinNoise b(8, 43, 1.0f, 1.0f);
    PerlinNoise other(8, 44, 1.0f, 1.0f);
    float p[3] = {0.3f, 0.7f, 0.1f};
    const float first = a.noise3(p);
    // The process-wide generator does not take part.
    std::srand(1);
    for (int i = 0; i < 100; ++i)
        (void)std::rand();
    EXPECT_EQ(b.noise3(p), first);
    EXPECT_NE(other.noise3(p), first);
    float q[3] = {0.3f, 0.7f, 0.1f};
    float r[3] = {0.3f, 0.7f, 0.1f};
    EXPECT_EQ(a.perlin3(q), b.perlin3(r));
}

TEST(PerlinNoise, LatticePointsGiveZero)
{
    PerlinNoise n(1, 43, 1.0f, 1.0f);
    // Whole-number coordinates, negative ones included.
    const float points[][3] = {{0, 0, 0}, {1, 2, 3}, {-5, 7, 30}, {100, 0, -1}};
    for (const auto& p : points)
        EXPECT_EQ(n.noise3(p), 0.0f);
    const float between[3] = {0.5f, 0.25f, 0.75f};
    EXPECT_NE(n.noise3(between), 0.0f);
}

TEST(PerlinNoise, OctavesDoubleTheFrequencyAndHalveTheAmplitude)
{
    PerlinNoise one(1, 7, 2.0f, 3.0f);
    PerlinNoise two(2, 7, 2.0f, 3.0f);
    PerlinNoise plain(1, 7, 1.0f, 1.0f);
    float p[3] = {0.1f, 0.2f, 0.3f};
    float q[3] = {0.1f, 0.2f, 0.3f};
    const float a = one.perlin3(p);
    // The point was scaled in place: by the frequency, then twice per octave.
    EXPECT_FLOAT_EQ(p[0], 0.1f * 2.0f * 2.0f);
    // The second octave samples at twice the frequency, 0.1 * 2 * 2 = 0.4, with half the
    // amplitude, 3 / 2 = 1.5.
    const float b = two.perlin3(q);
    const float at2[3] = {0.2f, 0.4f, 0.6f};
    const float at4[3] = {0.4f, 0.8f, 1.2f};
    EXPECT_FLOAT_EQ(a, 3.0f * plain.noise3(at2));
    EXPECT_NEAR(b, 3.0f * plain.noise3(at2) + 1.5f * plain.noise3(at4), 1e-6);
}

TEST(PerlinNoise, HazeVolumeIsReproducibleByteForByte)
{
    const std::vector<uint8_t>& shared = PerlinNoise::hazeVolume();
    ASSERT_EQ(shared.size(), 32768u);
    // The same address both times: the volume is shared, not rebuilt per call.
    EXPECT_EQ(&shared, &PerlinNoise::hazeVolume());
    std::srand(12345);
    EXPECT_EQ(PerlinNoise::computeHazeVolume(), shared);
    // The generator is the program's own, so the bytes are the same on every platform.
    EXPECT_EQ(fnv1a(shared), 0x8e54fd52548a2538ull) << std::hex << fnv1a(shared);
    // A haze, not a constant: values spread around the middle.
    const auto [lo, hi] = std::minmax_element(shared.begin(), shared.end());
    EXPECT_LT(*lo, 90);
    EXPECT_GT(*hi, 165);
    const double mean = std::accumulate(shared.begin(), shared.end(), 0.0) / double(shared.size());
    EXPECT_NEAR(mean, 127.5, 20.0);
}

}  // namespace
