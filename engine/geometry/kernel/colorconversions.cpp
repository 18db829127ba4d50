/*
 * Converts colours between packed RGB, HSV and positions on a colour wheel. Both HSV-to-RGB
 * functions split the hue with sectorOf, compute the falling and rising channel values, and let
 * bySector assign them to red, green and blue. Greys leave rgbToHsv with hue -1 and saturation 0,
 * and the way back tests saturation before it looks at the hue, so that marker is never taken for
 * an angle.
 */
#include "engine/geometry/kernel/colorconversions.h"

#include <algorithm>
#include <cmath>

namespace KX {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Channels in the order of the sector table: (r, g, b) from V, P, Q, T.
template <class T>
void bySector(int sector, T v, T p, T q, T t, T& r, T& g, T& b)
{
    // sectorOf yields sectors 0 to 11, two turns' worth, so they are folded to six here.
    switch (sector % 6) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
    }
}

// The hue as 0 <= h < 12 sixths of a turn, split into sector and fraction; a hue that is not a
// number counts as 0.
void sectorOf(double hue, int& sector, float& fraction)
{
    // fmod keeps the sign, hence the added turn: -30 becomes 330, or 5.5 sixths, and 90 becomes
    // 450, or 7.5, which is sector 7 with fraction 0.5.
    double h = (std::fmod(hue, 360.0) + 360.0) / 60.0;
    if (!(h >= 0.0 && h < 12.0))
        h = 0.0;
    sector = static_cast<int>(std::floor(h));
    fraction = static_cast<float>(h - sector);
}

// A channel value as an int without undefined conversions: not-a-number and out-of-range
// values are brought into the int range first; the caller keeps the low 8 bits.
int toInt(double v)
{
    if (!(v == v))
        return 0;
    // Taking off multiples of 2^32 leaves the low 8 bits of the integer part as they were:
    // 4294967301 becomes 5.
    if (v > 2147483647.0 || v < -2147483648.0)
        v = std::fmod(v, 4294967296.0);
    if (v > 2147483647.0)
        v -= 4294967296.0;
    else if (v < -2147483648.0)
        v += 4294967296.0;
    return static_cast<int>(v);
}

}  // namespace

int colorDistanceSquared(uint32_t a, uint32_t b)
{
    const int dr = static_cast<int>((a >> 16) & 0xff) - static_cast<int>((b >> 16) & 0xff);
    const int dg = static_cast<int>((a >> 8) & 0xff) - static_cast<int>((b >> 8) & 0xff);
    const int db = static_cast<int>(a & 0xff) - static_cast<int>(b & 0xff);
    return dr * dr + dg * dg + db * db;
}

uint32_t hsvToRgb(const Hsv& hsv)
{
    const double s = hsv.saturation;
    const double value = hsv.value;
    int r, g, b;
    if (s == 0.0) {
        r = g = b = toInt(std::trunc(value * 255.0));
    } else {
        int sector;
        float f;
        sectorOf(hsv.hue, sector, f);
        // Hue 90 at full saturation and value: sector 7 folds to 1, Q is 127.5 and rounds to 128,
        // P is 0, so the result is 0xff80ff00.
        const double V = value * 255.0;
        const float P = static_cast<float>((1.0 - s) * V);
        const float Q = static_cast<float>((1.0 - static_cast<double>(f) * s) * V);
        const float T = static_cast<float>((1.0 - (1.0 - static_cast<double>(f)) * s) * V);
        // nearbyint under the default rounding mode rounds halves to even.
        bySector(sector, toInt(std::trunc(V)), toInt(std::nearbyint(P)), toInt(std::nearbyint(Q)),
                 toInt(std::nearbyint(T)), r, g, b);
    }
    return 0xff000000u | ((static_cast<uint32_t>(r) & 0xffu) << 16) | ((static_cast<uint32_t>(g) & 0xffu) << 8) |
           (static_cast<uint32_t>(b) & 0xffu);
}

void hsvToRgbComponents(const Hsv& hsv, double& r, double& g, double& b)
{
    // Capped so that a saturation above 1 cannot turn P negative.
    const double s = std::min(hsv.saturation, 1.0);
    const double v = hsv.value;
    if (s == 0.0) {
        r = g = b = v;
        return;
    }
    int sector;
    float f;
    sectorOf(hsv.hue, sector, f);
    const double P = static_cast<float>((1.0 - s) * v);
    const double Q = static_cast<float>((1.0 - static_cast<double>(f) * s) * v);
    const double T = static_cast<float>((1.0 - (1.0 - static_cast<double>(f)) * s) * v);
    bySector(sector, v, P, Q, T, r, g, b);
}

Hsv rgbToHsv(double r, double g, double b)
{
    // A channel that is not a number fails both comparisons and becomes 0.
    auto clamp01 = [](double c) { return c > 1.0 ? 1.0 : (c >= 0.0 ? c : 0.0); };
    r = clamp01(r);
    g = clamp01(g);
    b = clamp01(b);
    Hsv out;
    const double mx = std::max(r, std::max(g, b));
    out.value = mx;
    // Black and, further down, grey return early because the saturation and hue formulas would
    // divide by zero.
    if (mx == 0.0) {
        out.hue = -1.0;
        out.saturation = 0.0;
        return out;
    }
    const double delta = mx - std::min(r, std::min(g, b));
    out.saturation = delta / mx;
    if (delta == 0.0) {
        out.hue = -1.0;
        return out;
    }
    double h;
    // On a tie red wins over green and green over blue. For (1, 0, 0.5) h is -0.5, giving -30 and,
    // after the added turn, 330.
    if (r == mx)
        h = (g - b) / delta;
    else if (g == mx)
        h = (b - r) / delta + 2.0;
    else
        h = (r - g) / delta + 4.0;
    out.hue = 60.0 * h;
    if (out.hue < 0.0)
        out.hue += 360.0;
    return out;
}

Vector polarToVector(const Hsv& hsv)
{
    const double a = hsv.hue * kPi / 180.0;
    return Vector(hsv.saturation * std::sin(a), -hsv.saturation * std::cos(a), 0.0);
}

Hsv hsvFromWheel(const Vector& p)
{
    Hsv out;
    // Inverse of polarToVector: (1, 0) gives atan2(-1, 0) = -90 degrees, plus 180 is 90. Points
    // beyond the rim keep their hue and get saturation 1.
    out.hue = (std::atan2(-p.x, p.y) + kPi) * 180.0 / kPi;
    out.saturation = std::min(std::sqrt(p.x * p.x + p.y * p.y), 1.0);
    out.value = 1.0;
    return out;
}

}  // namespace KX
