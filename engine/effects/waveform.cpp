/*
 * Computes the easing, random and noise shapes that curves and path segments select by number.
 * evaluate dispatches to a closed formula or to a helper; the In and InOut forms of bounce and
 * cycloid are mirrored from the Out form. Random and Noise are repeatable functions of key and
 * position: randomValue encrypts the bytes of the position, and noiseValue draws its pairs from
 * randomValue. The only changing state is one cipher per thread, so threads can evaluate at once.
 */
#include "engine/effects/waveform.h"

#include "engine/model/container/rijndael.h"

#include <cmath>
#include <cstring>

namespace KX {

namespace {

constexpr double pi = 3.14159265358979323846;

// Back: s and, for InOut, s x 1.525.
constexpr double backS = 1.70158;
// s + 1, which makes x²((s + 1)x - s) reach exactly 1 at x = 1.
constexpr double backS1 = 2.70158;
constexpr double backInOutS = 2.5949095;
constexpr double backInOutS1 = 3.5949095;

// Elastic: period and offset (period / 4); InOut stretches the period by 1.5.
constexpr double elasticPeriod = 0.3;
// A quarter period puts the sine at -1 where its argument starts from 0, so ElasticIn arrives at 1
// and ElasticOut leaves from 0.
constexpr double elasticOffset = 0.075;
constexpr double elasticInOutPeriod = 0.3 * 1.5;
constexpr double elasticInOutOffset = elasticInOutPeriod / 4;

// Noise gives up after this many rejected pairs and answers the mean; a rejection has a chance of
// about 0.21, so the bound is never reached by real data.
constexpr int noiseMaxTries = 64;

// Indexed directly by waveform number; slot 0 is a filler because the numbers start at 1.
const char* const names[Waveform::count + 1] = {
    "",
    "Sin InOut",
    "Linear",
    "Random",
    "Quadratic In",
    "Cubic In",
    "Quadric In",
    "Cycloid In",
    "Quadratic Out",
    "Quadratic InOut",
    "Cubic Out",
    "Cubic InOut",
    "Quadric Out",
    "Quadric InOut",
    "Quintic In",
    "Quintic Out",
    "Quintic InOut",
    "Bounce Out",
    "Sin In",
    "Sin Out",
    "Exp In",
    "Exp Out",
    "Exp InOut",
    "Back In",
    "Back Out",
    "Back InOut",
    "Bounce In",
    "Bounce InOut",
    "Cycloid Out",
    "Cycloid InOut",
    "Elastic In",
    "Elastic Out",
    "Elastic InOut",
    "Noise",
};

// Display order only, independent of the numbers that path points carry. The array size is fixed,
// so an entry left out would silently become a 0 at the end.
const int32_t order[Waveform::count] = {
    Waveform::Linear,       Waveform::QuadraticIn,  Waveform::QuadraticOut, Waveform::QuadraticInOut,
    Waveform::CubicIn,      Waveform::CubicOut,     Waveform::CubicInOut,   Waveform::QuadricIn,
    Waveform::QuadricOut,   Waveform::QuadricInOut, Waveform::QuinticIn,    Waveform::QuinticOut,
    Waveform::QuinticInOut, Waveform::SinIn,        Waveform::SinOut,       Waveform::SinInOut,
    Waveform::Random,       Waveform::Noise,        Waveform::BounceIn,     Waveform::BounceOut,
    Waveform::BounceInOut,  Waveform::ExpIn,        Waveform::ExpOut,       Waveform::ExpInOut,
    Waveform::BackIn,       Waveform::BackOut,      Waveform::BackInOut,    Waveform::CycloidIn,
    Waveform::CycloidOut,   Waveform::CycloidInOut, Waveform::ElasticIn,    Waveform::ElasticOut,
    Waveform::ElasticInOut,
};

// One keyed AES-128 context per thread: the key schedule is rebuilt only when the key changes, so
// evaluating one parameter repeatedly costs one block. Never shared between threads.
struct RandomCipher
{
    Rijndael aes;
    uint8_t key[16] = {};
    // Stays false until the first setKey, so the first use sets a key even if the bytes asked for
    // equal the initial contents of `key`.
    bool keyed = false;

    RandomCipher() { aes.setSizes(128, 128); }

    void use(const uint8_t* k)
    {
        if (keyed && std::memcmp(k, key, 16) == 0)
            return;
        // Keeps the bytes, not the pointer, so that a key changed in place by its owner is noticed
        // on the next call.
        std::memcpy(key, k, 16);
        aes.setKey(key);
        keyed = true;
    }
};

const uint8_t zeroKey[16] = {};

double pow2(double e)
{
    return std::pow(2.0, e);
}

}  // namespace

double Waveform::bounce(double x)
{
    // Four parabolas with the factor (11/4)², meeting at 4/11, 8/11 and 10/11, where each reaches
    // 1: 7.5625 × (4/11)² = 1, and 7.5625 × (2/11)² + 0.75 = 1.
    if (x < 0.36363636363636365)
        return 7.5625 * x * x;
    if (x < 0.7272727272727273) {
        const double u = x - 0.5454545454545454;
        return 7.5625 * u * u + 0.75;
    }
    if (x < 0.9090909090909091) {
        const double u = x - 0.8181818181818182;
        return 7.5625 * u * u + 0.9375;
    }
    const double u = x - 0.9545454545454546;
    return 7.5625 * u * u + 0.984375;
}

double Waveform::cycloid(double x)
{
    // θ - sin θ = π·x has no real answer for the square-root start outside 0..1.
    if (!(x > 0))
        return 0;
    if (x >= 1)
        return 1;
    // Newton finds the angle θ in 0..π, and the height of the cycloid there is the result. For x =
    // 0.5, θ is about 2.31 and the answer about 0.837.
    const double target = pi * x;
    double theta = pi * std::sqrt(x);
    for (int i = 0; i < 100; ++i) {
        const double err = theta - std::sin(theta) - target;
        if (std::fabs(err) <= 1e-5)
            break;
        const double slope = 1 - std::cos(theta);
        // The slope vanishes at θ = 0, where the division would fail.
        if (slope == 0)
            break;
        theta -= err / slope;
    }
    return (1 - std::cos(theta)) / 2;
}

double Waveform::evaluate(int32_t number, const uint8_t* key, double x)
{
    if (!std::isfinite(x))
        x = 0;
    // x is not limited to 0..1, so the polynomial shapes extrapolate: Linear at 1.2 gives 1.2.
    switch (number) {
    case SinInOut:
        return (1 - std::cos(pi * x)) / 2;
    case Linear:
        return x;
    case Random:
        return randomValue(key, x);
    case QuadraticIn:
        return x * x;
    case CubicIn:
        return x * x * x;
    case QuadricIn:
        return x * x * x * x;
    case CycloidIn:
        // The Out form turned by half a turn about (0.5, 0.5); BounceIn does the same.
        return 1 - cycloid(1 - x);
    case QuadraticOut:
        return x * (2 - x);
    case QuadraticInOut:
        if (x < 0.5)
            return 2 * x * x;
        return 0.5 - 0.5 * (2 * x - 1) * (2 * x - 3);
    case CubicOut: {
        const double u = x - 1;
        return u * u * u + 1;
    }
    case CubicInOut: {
        if (x < 0.5)
            return 4 * x * x * x;
        // u runs from -1 to 0 over the second half. At x = 0.75, u = -0.5 and the result is 0.5 ×
        // -0.125 + 1 = 0.9375.
        const double u = 2 * x - 2;
        return 0.5 * u * u * u + 1;
    }
    case QuadricOut: {
        const double u = x - 1;
        return 1 - u * u * u * u;
    }
    case QuadricInOut: {
        if (x < 0.5)
            return 8 * x * x * x * x;
        const double u = 2 * x - 2;
        return 1 - 0.5 * u * u * u * u;
    }
    case QuinticIn:
        return x * x * x * x * x;
    case QuinticOut: {
        const double u = x - 1;
        return u * u * u * u * u + 1;
    }
    case QuinticInOut: {
        if (x < 0.5)
            return 16 * x * x * x * x * x;
        const double u = 2 * x - 2;
        return 0.5 * u * u * u * u * u + 1;
    }
    case BounceOut:
        return bounce(x);
    case SinIn:
        return 1 - std::cos(pi * x / 2);
    case SinOut:
        return std::sin(pi * x / 2);
    case ExpIn:
        // The power alone would give 2^-10, about 0.001, at x = 0; the exact test makes the curve
        // start at 0. ExpOut needs the same at 1.
        if (x == 0)
            return 0;
        return pow2(10 * (x - 1));
    case ExpOut:
        if (x == 1)
            return 1;
        return 1 - pow2(-10 * x);
    case ExpInOut:
        if (x == 1)
            return 1;
        if (x == 0)
            return 0;
        if (x < 0.5)
            return 0.5 * pow2(20 * (x - 0.5));
        return 1 - 0.5 * pow2(-10 * (2 * x - 1));
    case BackIn:
        // Dips below 0 before rising: x = 0.5 gives 0.25 × (1.35079 - 1.70158), about -0.088.
        return x * x * (backS1 * x - backS);
    case BackOut: {
        const double u = x - 1;
        return u * u * (backS1 * u + backS) + 1;
    }
    case BackInOut: {
        if (x < 0.5) {
            const double u = 2 * x;
            return 0.5 * u * u * (backInOutS1 * u - backInOutS);
        }
        const double u = 2 * x - 2;
        return 0.5 * u * u * (backInOutS1 * u + backInOutS) + 1;
    }
    case BounceIn:
        return 1 - bounce(1 - x);
    case BounceInOut:
        if (x < 0.5)
            return 0.5 * (1 - bounce(1 - 2 * x));
        return 0.5 * bounce(2 * x - 1) + 0.5;
    case CycloidOut:
        return cycloid(x);
    case CycloidInOut:
        if (x < 0.5)
            return 0.5 * (1 - cycloid(1 - 2 * x));
        return 0.5 * cycloid(2 * x - 1) + 0.5;
    case ElasticIn: {
        if (x == 0)
            return 0;
        if (x == 1)
            return 1;
        const double u = x - 1;
        return -pow2(10 * u) * std::sin((u - elasticOffset) * 2 * pi / elasticPeriod);
    }
    case ElasticOut:
        if (x == 0)
            return 0;
        if (x == 1)
            return 1;
        return pow2(-10 * x) * std::sin((x - elasticOffset) * 2 * pi / elasticPeriod) + 1;
    case ElasticInOut: {
        if (x == 0)
            return 0;
        if (x == 1)
            return 1;
        // u is 0 at the middle, where the sine is -1, so both halves meet at 0.5.
        const double u = 2 * x - 1;
        const double s = std::sin((u - elasticInOutOffset) * 2 * pi / elasticInOutPeriod);
        if (x < 0.5)
            return -0.5 * pow2(10 * u) * s;
        return 0.5 * pow2(-10 * u) * s + 1;
    }
    case Noise:
        return noiseValue(key, x);
    default:
        return 0;
    }
}

double Waveform::randomValue(const uint8_t* key, double x)
{
    if (!std::isfinite(x))
        x = 0;
    thread_local RandomCipher cipher;
    cipher.use(key ? key : zeroKey);

    // The double's IEEE-754 bytes in little-endian order, twice; chained mode from a zero vector,
    // which for one block is the plain cipher.
    uint64_t bits;
    std::memcpy(&bits, &x, 8);
    uint8_t block[16];
    // Shifting the bytes out makes the block the same on any byte order. The exact bits count: 0.0
    // and -0.0 are different inputs.
    for (int i = 0; i < 8; ++i)
        block[i] = block[i + 8] = uint8_t(bits >> (8 * i));
    uint8_t out[16];
    cipher.aes.encryptBlocks(block, out, 1, 1);
    const uint32_t u = uint32_t(out[0]) | uint32_t(out[1]) << 8 | uint32_t(out[2]) << 16 | uint32_t(out[3]) << 24;
    // The divisor is 2^32 - 1, so both 0 and 1 can occur.
    return u / 4294967295.0;
}

double Waveform::noiseValue(const uint8_t* key, double x)
{
    if (!std::isfinite(x))
        x = 0;
    double a = 0;
    // Marsaglia's polar method: a pair in the square -1..1 is kept only when it falls inside the
    // unit circle, and each retry moves the position on by 1.
    for (int i = 0; i < noiseMaxTries; ++i) {
        const double u = 2 * randomValue(key, x + a) - 1;
        // The grouping of the additions matters: another order may round the last bit differently,
        // and randomValue would then answer an unrelated number.
        const double v = 2 * randomValue(key, (1 + x) + a) - 1;
        const double s = u * u + v * v;
        a = a + 1;
        // s = 0 would divide by zero below, and s above 1 would put a negative number under the
        // root.
        if (s == 0 || s >= 1)
            continue;
        // A normal deviate with mean 0.5 and deviation 0.5, not clamped: about one value in three
        // falls outside 0..1.
        return 0.5 + 0.5 * v * std::sqrt(-2 * std::log(s) / s);
    }
    return 0.5;
}

const char* Waveform::name(int32_t number)
{
    // isKnown is the only bounds check before the array is indexed.
    return isKnown(number) ? names[number] : "";
}

const int32_t* Waveform::editorOrder()
{
    // Points at a static array of Waveform::count entries without an end marker; the caller must
    // not free it.
    return order;
}

}  // namespace KX
