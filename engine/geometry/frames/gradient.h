#pragma once

#include "engine/geometry/kernel/colorramp.h"
#include "engine/model/showfileitem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "engine/model/typeids.h"

namespace KX {

class BlockFile;
class ColorOperation;

// Show object that maps a position 0..1 to an ARGB colour through a list of segments: the
// stored and named form of a colour ramp. Several threads may query one gradient at once (read
// lock of the show tree); see ColorRamp for the one piece of state a query changes.
class Gradient : public ShowFileItem
{
  public:
    static constexpr int kTypeId = TypeId::Gradient;
    static constexpr int ClassVersion = 1;

    Gradient();
    Gradient(const Gradient& other);
    Gradient& operator=(const Gradient& other);
    ~Gradient() override;

    const ColorRamp& ramp() const { return m_ramp; }
    // The name exactly as a stored block held it (no trimming or uniqueness): a gradient fill
    // rebuilds the item it stores from its own fields.
    void setStoredName(const std::string& name) { setNameText(name); }
    // The ramp replaced; then changed().
    void setRamp(const ColorRamp& ramp);

    int colorAt(double position, uint32_t& colour) const { return m_ramp.colorAt(position, colour); }
    uint32_t colorAt(double position) const { return m_ramp.colorAt(position); }

    // One linear segment between each two neighbouring stops (in list order), then changed();
    // -1 for no stops.
    int setStops(const std::vector<ColorStop>& stops);
    const std::vector<GradientSegment>& segments() const { return m_ramp.segments(); }
    int segmentCount() const { return m_ramp.segmentCount(); }
    void setSegments(const std::vector<GradientSegment>& segments) { m_ramp.setSegments(segments); }
    // Adds a colour at the right end, spacing all colours evenly; then changed().
    void appendColor(uint32_t colour);
    // Both end colours of every segment through the operation's colour map; no notification.
    void mapColors(ColorOperation& operation) { m_ramp.mapColors(operation); }
    // Composites the colour source-over onto both end colours of every segment; no notification.
    void blendOver(uint32_t colour) { m_ramp.blendOver(colour); }
    const GradientSegment* segmentAt(double position) const { return m_ramp.segmentAt(position); }

    // GIMP gradient files (".ggr"). Reading gives a new gradient with the file's name and its
    // segments as read, or none for a file that cannot be read or that the format refuses.
    static std::unique_ptr<Gradient> readGimpGradient(const std::string& path);
    // 0, or -1 when the file cannot be opened or written (an existing file then stays as it was).
    int writeGimpGradient(const std::string& path) const;

    // Class data: int32 count, then 40-byte segment records.
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    ShowFileItem* clone() const override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int) const override { return false; }
    int typeId() const override { return kTypeId; }

  private:
    ColorRamp m_ramp;
};

} // namespace KX
