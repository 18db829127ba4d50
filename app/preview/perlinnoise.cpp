/*
 * Builds repeatable 3D noise and bakes a cube of it into bytes for the preview's haze. The first
 * noise3 call fills the tables, so constructing an object is cheap but that call changes it.
 * perlin3 adds up noise3 calls at rising frequency, and computeHazeVolume runs perlin3 once per
 * voxel. The tables depend on the order of the random draws, so reordering them changes the haze.
 */
#include "app/preview/perlinnoise.h"

#include <algorithm>
#include <cmath>
#include <utility>

PerlinNoise::PerlinNoise(int octaves_, int seed_, float frequency_, float amplitude_)
    : octaves(octaves_), frequency(frequency_), amplitude(amplitude_), seed(seed_)
{
}

float PerlinNoise::nextRandom()
{
    // The draws are in 0..2147483646, as a C library rand() would give them.
    const int value = static_cast<int>(random() % 2147483647u);
    // Maps a draw to -1 up to 1023/1024 in steps of 1/1024: 3000 % 2048 is 952, which gives
    // -72/1024, about -0.07.
    return float((value % (B + B)) - B) / float(B);
}

void PerlinNoise::initialise()
{
    // minstd_rand refuses seed 0 (it would map to 1 anyway); keep any int usable.
    random.seed(static_cast<std::minstd_rand::result_type>(static_cast<uint32_t>(seed)));
    needsInit = false;
    permutation.assign(kEntries, 0);
    gradients1.assign(kEntries, 0.0f);
    gradients2.assign(size_t(kEntries) * 2, 0.0f);
    gradients3.assign(size_t(kEntries) * 3, 0.0f);
    for (int i = 0; i < B; ++i) {
        permutation[i] = i;
        gradients1[i] = nextRandom();
        // Both components are drawn before normalising, in this order.
        float g2[2];
        for (float& c : g2)
            c = nextRandom();
        float s = 1.0f / std::sqrt(g2[0] * g2[0] + g2[1] * g2[1]);
        // A zero vector stays zero rather than turning into NaN.
        if (!std::isfinite(s))
            s = 0.0f;
        gradients2[2 * i] = g2[0] * s;
        gradients2[2 * i + 1] = g2[1] * s;
        float g3[3];
        for (float& c : g3)
            c = nextRandom();
        s = 1.0f / std::sqrt(g3[0] * g3[0] + g3[1] * g3[1] + g3[2] * g3[2]);
        if (!std::isfinite(s))
            s = 0.0f;
        for (int k = 0; k < 3; ++k)
            gradients3[3 * i + k] = g3[k] * s;
    }
    // The partner comes from the whole table, not just 0..i. Swapping alone keeps every value
    // 0..1023 present exactly once.
    for (int i = B - 1; i > 0; --i) {
        const int j = static_cast<int>(random() % 2147483647u) % B;
        std::swap(permutation[i], permutation[j]);
    }
    // Repeating the start past B lets noise3 add two indices without wrapping: the largest sum is
    // 1023 + 1023 = 2046, below kEntries. Ascending order matters, as entries B and B + 1 are read
    // after being written here.
    for (int i = 0; i < B + 2; ++i) {
        permutation[B + i] = permutation[i];
        gradients1[B + i] = gradients1[i];
        for (int k = 0; k < 2; ++k)
            gradients2[2 * (B + i) + k] = gradients2[2 * i + k];
        for (int k = 0; k < 3; ++k)
            gradients3[3 * (B + i) + k] = gradients3[3 * i + k];
    }
}

namespace {

inline float sCurve(float t) { return t * t * (3.0f - 2.0f * t); }
inline float lerp(float w, float a, float b) { return a + w * (b - a); }

}  // namespace

float PerlinNoise::noise3(const float point[3])
{
    if (needsInit)
        initialise();
    int b0[3], b1[3];
    float r0[3], r1[3];
    for (int k = 0; k < 3; ++k) {
        // The shift makes the truncating cast act as floor for coordinates down to -4096. For
        // -0.25, t is 4095.75, so the cell is 4095 & 1023 = 1023, its neighbour wraps to 0 and the
        // remainder is 0.75.
        const float t = point[k] + 4096.0f;
        const int whole = static_cast<int>(t);
        b0[k] = whole & (B - 1);
        b1[k] = (b0[k] + 1) & (B - 1);
        r0[k] = t - float(whole);
        r1[k] = r0[k] - 1.0f;
    }
    // Hashes x, then y; z is added straight to the result in `layer`, so the two z corners use
    // adjacent gradients.
    const int i = permutation[b0[0]];
    const int j = permutation[b1[0]];
    const int b00 = permutation[i + b0[1]];
    const int b10 = permutation[j + b0[1]];
    const int b01 = permutation[i + b1[1]];
    const int b11 = permutation[j + b1[1]];
    const float sx = sCurve(r0[0]);
    const float sy = sCurve(r0[1]);
    const float sz = sCurve(r0[2]);
    auto at = [this](int index, float u, float v, float w) {
        const float* g = &gradients3[size_t(index) * 3];
        return g[0] * u + g[1] * v + g[2] * w;
    };
    auto layer = [&](int bz, float rz) {
        const float a = lerp(sx, at(b00 + bz, r0[0], r0[1], rz), at(b10 + bz, r1[0], r0[1], rz));
        const float b = lerp(sx, at(b01 + bz, r0[0], r1[1], rz), at(b11 + bz, r1[0], r1[1], rz));
        return lerp(sy, a, b);
    };
    const float c = layer(b0[2], r0[2]);
    const float d = layer(b1[2], r1[2]);
    return lerp(sz, c, d);
}

float PerlinNoise::perlin3(float point[3])
{
    for (int k = 0; k < 3; ++k)
        point[k] *= frequency;
    float sum = 0.0f;
    float a = amplitude;
    for (int o = 0; o < octaves; ++o) {
        sum += noise3(point) * a;
        // After the loop the caller's point is scaled by frequency times 2 to the power of
        // octaves, so each sample needs a fresh point.
        for (int k = 0; k < 3; ++k)
            point[k] *= 2.0f;
        a *= 0.5f;
    }
    return sum;
}

std::vector<uint8_t> PerlinNoise::computeHazeVolume()
{
    PerlinNoise noise(8, 43, 1.0f, 1.0f);
    std::vector<uint8_t> bytes(32 * 32 * 32);
    for (int z = 0; z < 32; ++z)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                float p[3] = {float(x) / 31.0f, float(y) / 31.0f, float(z) / 31.0f};
                // A sum of 0 gives 127.5, stored as 127; sums beyond about ±0.64 saturate at 0 or
                // 255.
                const float v = float(double(noise.perlin3(p)) * 200.0 + 127.5);
                bytes[size_t(z) * 1024 + size_t(y) * 32 + size_t(x)] =
                    static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
            }
    return bytes;
}

const std::vector<uint8_t>& PerlinNoise::hazeVolume()
{
    static const std::vector<uint8_t> bytes = computeHazeVolume();
    return bytes;
}
