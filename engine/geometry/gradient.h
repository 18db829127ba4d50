#pragma once

#include "engine/geometry/colorstop.h"
#include "engine/geometry/gradientsegment.h"
#include "engine/model/showfileitem.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace KX {

class BlockFile;
class ColorOperation;

// Blending factors of a gradient segment, from the middle m and the position t, both as
// fractions of the segment.
double blendLinear(double m, double t);
double blendCurved(double m, double t);
double blendSine(double m, double t);
double blendSphereIncreasing(double m, double t);
double blendSphereDecreasing(double m, double t);

// Show object that maps a position 0..1 to an ARGB colour through a list of segments.
// Several threads may query one gradient at once (read lock of the show tree): the only state a
// query changes is the remembered segment, an atomic index written and read relaxed.
class Gradient : public ShowFileItem
{
public:
    static constexpr int TypeId = 0xB479BC;
    static constexpr int ClassVersion = 1;

    Gradient();
    Gradient(const Gradient& other);
    Gradient& operator=(const Gradient& other);
    ~Gradient() override;

    // 0 with the colour, or -1 with opaque black when no segment answers the position.
    int colorAt(double position, uint32_t& colour) const;
    uint32_t colorAt(double position) const;

    // One linear segment between each two neighbouring stops (in list order), then changed();
    // -1 for no stops.
    int setStops(const std::vector<ColorStop>& stops);
    std::vector<GradientSegment> segments() const { return m_segments; }
    int segmentCount() const { return static_cast<int>(m_segments.size()); }
    void setSegments(const std::vector<GradientSegment>& segments);
    // Adds a colour at the right end, spacing all colours evenly; then changed().
    void appendColor(uint32_t colour);
    // Both end colours of every segment through the operation's colour map; no notification.
    void mapColors(ColorOperation& operation);
    // Composites the colour source-over onto both end colours of every segment; no notification.
    void blendOver(uint32_t colour);
    // The segment search of colorAt alone; none when no segment answers.
    const GradientSegment* segmentAt(double position) const;

    // Class data: int32 count, then 40-byte segment records.
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    ShowFileItem* clone() const override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int) const override { return false; }
    int typeId() const override { return TypeId; }

private:
    int findSegment(double p) const;
    void forgetRemembered() { m_remembered.store(-1, std::memory_order_relaxed); }

    std::vector<GradientSegment> m_segments;
    mutable std::atomic<int> m_remembered{-1};
};

}  // namespace KX
