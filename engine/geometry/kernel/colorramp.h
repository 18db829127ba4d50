#pragma once

#include "engine/geometry/kernel/colorstop.h"
#include "engine/geometry/kernel/gradientsegment.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace KX {

class ColorOperation;

// Blending factors of a gradient segment, from the middle m and the position t, both as
// fractions of the segment and taken into 0..1 first (the curved blend keeps m off 0 and 1), so
// every factor lies in 0..1.
double blendLinear(double m, double t);
double blendCurved(double m, double t);
double blendSine(double m, double t);
double blendSphereIncreasing(double m, double t);
double blendSphereDecreasing(double m, double t);

// A plain value that maps a position 0..1 to an ARGB colour through a list of segments; the
// gradient show object and gradient fills wrap it.
// Several threads may query one ramp at once: the only state a query changes is the remembered
// segment, an atomic index written and read relaxed.
class ColorRamp
{
public:
    ColorRamp() = default;
    ColorRamp(const ColorRamp& other) : m_segments(other.m_segments) {}
    ColorRamp& operator=(const ColorRamp& other);

    // 0 with the colour, or -1 with opaque black when no segment answers the position.
    int colorAt(double position, uint32_t& colour) const;
    uint32_t colorAt(double position) const;

    // One linear segment between each two neighbouring stops (in list order); -1 for no stops.
    int setStops(const std::vector<ColorStop>& stops);
    const std::vector<GradientSegment>& segments() const { return m_segments; }
    int segmentCount() const { return static_cast<int>(m_segments.size()); }
    void setSegments(const std::vector<GradientSegment>& segments);
    // Adds a colour at the right end, spacing all colours evenly.
    void appendColor(uint32_t colour);
    // Both end colours of every segment through the operation's colour map.
    void mapColors(ColorOperation& operation);
    // Composites the colour source-over onto both end colours of every segment.
    void blendOver(uint32_t colour);
    // The segment search of colorAt alone; none when no segment answers.
    const GradientSegment* segmentAt(double position) const;

private:
    int findSegment(double p) const;
    void forgetRemembered() { m_remembered.store(-1, std::memory_order_relaxed); }

    std::vector<GradientSegment> m_segments;
    mutable std::atomic<int> m_remembered{-1};
};

}  // namespace KX
