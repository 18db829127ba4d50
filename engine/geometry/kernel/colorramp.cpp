/*
 * Maps a position to a colour through a list of gradient segments. A query clamps the position,
 * finds its segment, expresses middle and position as fractions of that segment, turns them into a
 * blend factor and mixes the end colours channel by channel. The search remembers the last segment
 * index in an atomic, so any change to the segments' number or bounds must forget it; changes to
 * colours alone need not.
 */
#include "engine/geometry/kernel/colorramp.h"

#include "engine/geometry/kernel/blendcolor.h"
#include "engine/geometry/kernel/coloroperation.h"

#include <algorithm>
#include <cmath>

namespace KX {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Into 0..1; a value that is not a number becomes 0.
double unit(double x)
{
    return x >= 0.0 ? (x <= 1.0 ? x : 1.0) : 0.0;
}

}  // namespace

// Every factor takes its arguments into 0..1 first, so it stays in 0..1 itself and a colour's
// channels stay between the segment's end colours.
double blendLinear(double m, double t)
{
    // Two straight pieces that meet at 0.5 when t equals m: with m = 0.25, t = 0.125 gives 0.25
    // and t = 0.625 gives 0.75. The 1e-10 tests avoid dividing by a vanishing piece.
    m = unit(m);
    t = unit(t);
    if (t <= m)
        return m < 1e-10 ? 0.0 : 0.5 * t / m;
    return 1.0 - m < 1e-10 ? 1.0 : 0.5 + 0.5 * (t - m) / (1.0 - m);
}

double blendCurved(double m, double t)
{
    // Kept off 0 and 1: at 1 the exponent's logarithm would be 0.
    m = std::min(1.0 - 1e-10, std::max(unit(m), 1e-10));
    // The exponent is chosen so that t = m gives 0.5: for m = 0.25 it is 0.5, a square root.
    return std::pow(unit(t), std::log(0.5) / std::log(m));
}

double blendSine(double m, double t)
{
    // Eases in and out along half a sine wave: a linear factor of 0.25 becomes about 0.146.
    return (std::sin(kPi * blendLinear(m, t) - kPi / 2.0) + 1.0) / 2.0;
}

double blendSphereIncreasing(double m, double t)
{
    // A quarter circle that rises fast and then flattens: a linear factor of 0.5 gives about
    // 0.866. The decreasing form starts flat and gives about 0.134.
    const double l = blendLinear(m, t) - 1.0;
    return std::sqrt(1.0 - l * l);
}

double blendSphereDecreasing(double m, double t)
{
    const double l = blendLinear(m, t);
    return 1.0 - std::sqrt(1.0 - l * l);
}

// Written out because an atomic cannot be copy-assigned; the remembered index belongs to the old
// list and is dropped.
ColorRamp& ColorRamp::operator=(const ColorRamp& other)
{
    if (this != &other) {
        m_segments = other.m_segments;
        forgetRemembered();
    }
    return *this;
}

int ColorRamp::findSegment(double p) const
{
    const int count = static_cast<int>(m_segments.size());
    const int r = m_remembered.load(std::memory_order_relaxed);
    // Neighbouring queries mostly hit the same segment, so it is tried before the scan. Where two
    // segments share a boundary, the remembered one answers.
    if (r >= 0 && r < count && m_segments[r].left <= p && p <= m_segments[r].right)
        return r;
    for (int i = 0; i < count; ++i) {
        const GradientSegment& s = m_segments[i];
        // Relies on ascending order: a position in a gap gets the next segment to the right. Past
        // the last segment nothing matches and the result is -1.
        if ((s.left <= p && p <= s.right) || s.left > p) {
            m_remembered.store(i, std::memory_order_relaxed);
            return i;
        }
    }
    return -1;
}

const GradientSegment* ColorRamp::segmentAt(double position) const
{
    double p = position;
    if (p < 0.0)
        p = 0.0;
    else if (p > 1.0)
        p = 1.0;
    const int i = findSegment(p);
    // Points into m_segments, so it holds only until the list changes.
    return i < 0 ? nullptr : &m_segments[i];
}

int ColorRamp::colorAt(double position, uint32_t& colour) const
{
    const GradientSegment* s = segmentAt(position);
    if (!s) {
        colour = 0xff000000u;
        return -1;
    }
    double p = std::min(1.0, std::max(0.0, position));
    const double len = s->right - s->left;
    double m = 0.5, t = 0.5;
    // A segment of almost no length keeps both fractions at 0.5 instead of dividing by it.
    if (!(len < 1e-10)) {
        m = (s->middle - s->left) / len;
        t = (p - s->left) / len;
    }
    // A position in a gap before the segment (or a segment with odd numbers) must not push
    // the factor outside 0..1.
    t = std::min(1.0, std::max(0.0, t));
    m = std::min(1.0, std::max(0.0, m));
    double f;
    switch (s->blending) {
    case GradientSegment::Linear: f = blendLinear(m, t); break;
    case GradientSegment::Curved: f = blendCurved(m, t); break;
    case GradientSegment::Sine: f = blendSine(m, t); break;
    case GradientSegment::SphereIncreasing: f = blendSphereIncreasing(m, t); break;
    case GradientSegment::SphereDecreasing: f = blendSphereDecreasing(m, t); break;
    default: f = 0.0; break;
    }
    if (!(f >= 0.0))
        f = 0.0;
    else if (f > 1.0)
        f = 1.0;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int l = static_cast<int>((s->leftColor >> shift) & 0xffu);
        const int r = static_cast<int>((s->rightColor >> shift) & 0xffu);
        // Signed arithmetic, since the right channel may be the smaller; truncation leans toward
        // the left colour. From 200 to 100 at 0.255 the step is -25, giving 175. Alpha is mixed
        // the same way.
        const int c = l + static_cast<int>(std::trunc((r - l) * f));
        out |= (static_cast<uint32_t>(c) & 0xffu) << shift;
    }
    colour = out;
    return 0;
}

uint32_t ColorRamp::colorAt(double position) const
{
    uint32_t c;
    colorAt(position, c);
    return c;
}

int ColorRamp::setStops(const std::vector<ColorStop>& stops)
{
    m_segments.clear();
    forgetRemembered();
    if (stops.empty())
        return -1;
    // A single stop makes no segment, so queries then return opaque black although the result is
    // 0.
    for (size_t k = 0; k + 1 < stops.size(); ++k) {
        GradientSegment s;
        s.left = stops[k].position;
        s.right = stops[k + 1].position;
        s.middle = (s.left + s.right) / 2.0;
        s.blending = GradientSegment::Linear;
        s.leftColor = stops[k].colour;
        s.rightColor = stops[k + 1].colour;
        m_segments.push_back(s);
    }
    return 0;
}

void ColorRamp::setSegments(const std::vector<GradientSegment>& segments)
{
    m_segments = segments;
    forgetRemembered();
}

void ColorRamp::appendColor(uint32_t colour)
{
    const size_t n = m_segments.size();
    // The first colour makes a segment with equal ends, and the second only replaces its right
    // end. A third shrinks that segment to 0..0.5 and adds 0.5..1 with its middle at 0.75.
    if (n == 1 && m_segments[0].leftColor == m_segments[0].rightColor) {
        m_segments[0].rightColor = colour;
        return;
    }
    const double scale = static_cast<double>(n) / static_cast<double>(n + 1);
    for (GradientSegment& s : m_segments) {
        s.left *= scale;
        s.middle *= scale;
        s.right *= scale;
    }
    GradientSegment s;
    s.left = scale;
    s.middle = (static_cast<double>(n) + 0.5) / static_cast<double>(n + 1);
    s.right = 1.0;
    s.blending = GradientSegment::Linear;
    s.leftColor = n == 0 ? colour : m_segments.back().rightColor;
    s.rightColor = colour;
    m_segments.push_back(s);
    forgetRemembered();
}

void ColorRamp::mapColors(ColorOperation& operation)
{
    for (GradientSegment& s : m_segments) {
        s.leftColor = operation.applyToColor(s.leftColor);
        s.rightColor = operation.applyToColor(s.rightColor);
    }
}

void ColorRamp::blendOver(uint32_t colour)
{
    for (GradientSegment& s : m_segments) {
        // Qualified because the member of the same name hides the free function.
        s.leftColor = KX::blendOver(s.leftColor, colour);
        s.rightColor = KX::blendOver(s.rightColor, colour);
    }
}

}  // namespace KX
