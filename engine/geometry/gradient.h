#pragma once

#include "engine/geometry/colorstop.h"
#include "engine/geometry/gradientsegment.h"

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

// Maps a position 0..1 to an ARGB colour through a list of segments.
// Several threads may query one gradient at once (read lock of the show tree): the only state a
// query changes is the remembered segment, an atomic index written and read relaxed.
class Gradient
{
public:
    static constexpr int TypeId = 0xB479BC;
    static constexpr int ClassVersion = 1;

    Gradient() = default;
    Gradient(const Gradient& other);
    Gradient& operator=(const Gradient& other);

    const std::string& name() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

    // 0 with the colour, or -1 with opaque black when no segment answers the position.
    int colorAt(double position, uint32_t& colour) const;
    uint32_t colorAt(double position) const;

    // One linear segment between each two neighbouring stops (in list order); -1 for no stops.
    int setStops(const std::vector<ColorStop>& stops);
    std::vector<GradientSegment> segments() const { return m_segments; }
    int segmentCount() const { return static_cast<int>(m_segments.size()); }
    void setSegments(const std::vector<GradientSegment>& segments);
    void appendColor(uint32_t colour);
    // Both end colours of every segment through the operation's colour map.
    void mapColors(ColorOperation& operation);
    // Composites the colour source-over onto both end colours of every segment.
    void blendOver(uint32_t colour);
    // The segment search of colorAt alone; none when no segment answers.
    const GradientSegment* segmentAt(double position) const;

    // Class data inside the item block: int32 count, then 40-byte segment records.
    void writeData(BlockFile& file) const;
    void readData(BlockFile& file);
    // The whole item block (type 0xB479BC): name, record flag, class data.
    void write(BlockFile& file) const;
    // Reads the item block the container stands in (after nextBlock answered its id).
    bool read(BlockFile& file);

private:
    int findSegment(double p) const;

    std::string m_name;
    std::vector<GradientSegment> m_segments;
    mutable std::atomic<int> m_remembered{-1};
};

}  // namespace KX
