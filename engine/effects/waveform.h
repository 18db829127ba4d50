#pragma once

#include <cstdint>

namespace KX {

// The numbered shaping functions shared by parameters, path points, clip timing and cue lists.
// Documents store the number, never the name. Every function is pure and reentrant: callable from
// any thread, allocating nothing; Random and Noise keep their cipher state per thread.
class Waveform
{
public:
    enum Number : int32_t {
        SinInOut = 1,
        Linear = 2,
        Random = 3,
        QuadraticIn = 4,
        CubicIn = 5,
        QuadricIn = 6,
        CycloidIn = 7,
        QuadraticOut = 8,
        QuadraticInOut = 9,
        CubicOut = 10,
        CubicInOut = 11,
        QuadricOut = 12,
        QuadricInOut = 13,
        QuinticIn = 14,
        QuinticOut = 15,
        QuinticInOut = 16,
        BounceOut = 17,
        SinIn = 18,
        SinOut = 19,
        ExpIn = 20,
        ExpOut = 21,
        ExpInOut = 22,
        BackIn = 23,
        BackOut = 24,
        BackInOut = 25,
        BounceIn = 26,
        BounceInOut = 27,
        CycloidOut = 28,
        CycloidInOut = 29,
        ElasticIn = 30,
        ElasticOut = 31,
        ElasticInOut = 32,
        Noise = 33,
    };
    static constexpr int32_t count = 33;

    // W(number, x). Unknown numbers give 0 for every x; a non-finite x is taken as 0. The key
    // (16 bytes, null reads as all zero) matters only to Random and Noise.
    static double evaluate(int32_t number, const uint8_t* key, double x);

    // R: AES-128 of the double's bytes twice under the key, first word / (2^32 - 1); in [0, 1].
    static double randomValue(const uint8_t* key, double x);
    // N: polar Box-Muller on R; mean 0.5, deviation 0.5, not clamped.
    static double noiseValue(const uint8_t* key, double x);

    // Display name of a number, "" for an unknown one.
    static const char* name(int32_t number);
    static bool isKnown(int32_t number) { return number >= 1 && number <= count; }
    // The numbers in the order the editors list them (count entries).
    static const int32_t* editorOrder();

    // Building blocks, exposed for the tests of their thresholds.
    static double bounce(double x);
    static double cycloid(double x);
};

}  // namespace KX
