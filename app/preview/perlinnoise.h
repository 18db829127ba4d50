#pragma once

#include <cstdint>
#include <random>
#include <vector>

// Lattice gradient noise with a permutation table and random unit gradients, summed over octaves
// of doubling frequency and halving amplitude. The tables come from a generator of its own,
// seeded with the seed, so two generators with the same seed always agree and no other user of
// random numbers changes them.
class PerlinNoise
{
public:
    PerlinNoise(int octaves, int seed, float frequency, float amplitude);

    // One octave, roughly in -1..1; 0 on every lattice point.
    float noise3(const float point[3]);
    // The octave sum; the point is scaled in place as the octaves double.
    float perlin3(float point[3]);

    // The stage preview's 32 x 32 x 32 haze bytes, index z * 1024 + y * 32 + x: computed on first
    // use, then shared for the life of the process (thread-safe).
    static const std::vector<uint8_t>& hazeVolume();
    // The same bytes computed afresh.
    static std::vector<uint8_t> computeHazeVolume();

private:
    static constexpr int B = 1024;
    static constexpr int kEntries = B + B + 2;

    void initialise();
    float nextRandom();

    int octaves;
    float frequency;
    float amplitude;
    int seed;
    std::minstd_rand random;
    std::vector<int> permutation;
    std::vector<float> gradients3;  // x, y, z per entry
    std::vector<float> gradients2;  // x, y per entry
    std::vector<float> gradients1;
    bool needsInit = true;
};
