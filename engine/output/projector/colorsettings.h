#pragma once

#include "engine/model/showfileitem.h"
#include "engine/output/devices/devicesample.h"
#include "engine/output/projector/attenuationarea.h"
#include "engine/output/projector/samplecolor.h"
#include "engine/output/render/outputpoint.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace KX {

class Attenuation;
class LaserSettings;
struct ColorChannelInfo;
struct Matrix4;
struct ProjectorInfoRecord;

// The colour stage of a projector: a master colour delay, a maximum intensity and a gamma, one
// LaserSettings child per colour channel of the output device (child i drives channel i, up to
// six), and the conversion of a frame's output points into device samples.
//
// Threads: setters, syncChannels(), copying and reading run on the user-interface thread and
// change the values and the dirty flag under the tree's write lock. convertToSamples() runs on
// the projector thread, which must hold the tree's read lock for the whole call (the lasers it
// walks are children that the user-interface thread may replace); it takes no lock itself,
// allocates only when a frame is longer than any before or a delay changes length, and makes
// no virtual call per point. The intensity table, the position delay line and the conversion's
// scratch lists belong to that thread and are neither stored nor copied.
class ColorSettings : public ShowFileItem
{
public:
    static constexpr int kTypeId = 0xB4798F;
    static constexpr int kClassVersion = 4;
    static constexpr unsigned MaxLasers = DeviceSample::ChannelCount;

    // Named "Lasers", with one laser per channel of a default six-channel device.
    ColorSettings();
    // Values, name and lasers; an empty position delay line and a table to rebuild.
    ColorSettings(const ColorSettings& other);

    // --- Item operations ---
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    ShowFileItem* clone() const override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Settings ---
    double colorDelay() const { return m_colorDelay; }
    double maximumIntensity() const { return m_maximumIntensity; }
    double gamma() const { return m_gamma; }
    // Microseconds, -2000..2000; an equal value changes nothing.
    void setColorDelay(double microseconds);
    static double maximumColorDelay() { return 2000.0; }
    // 0..1.
    void setMaximumIntensity(double value);
    // 0.1..10.
    void setGamma(double value);
    // Delay 100 µs, maximum intensity 1, gamma 1.
    void reset();

    // --- Lasers ---
    LaserSettings* findLaser(const std::string& name) const;
    // The laser child at index i, or null (beyond the children, or a child of another class).
    LaserSettings* laser(unsigned i) const;
    // The connector channels a device offers: its channel count's first rows, 1 to 8.
    static std::vector<ColorChannelInfo> defaultIspChannels(const ProjectorInfoRecord& info);
    // One laser per channel of the device: lasers whose label names one of its channels stay
    // as they are, the others go, and missing channels get new lasers at the end.
    void syncChannels(const ProjectorInfoRecord& info);

    // --- Conversion (projector thread) ---
    // Fills `samples` (one per point, all channels 0 to start with) from the points: colour to
    // intensity, saturation and hue, the attenuation zones (may be null) at the untransformed
    // position, the output matrix, the position delay, then each laser's channel. A point that
    // is not finite after the matrix is blanked at the previous position; every position is
    // clamped to the signed 16-bit device range.
    void convertToSamples(const Attenuation* attenuation, uint32_t pointsPerSecond,
                          const OutputPointList& points, std::vector<DeviceSample>& samples,
                          const Matrix4& outputMatrix);
    // Rebuilds the intensity table when it is marked.
    void rebuildIntensityTable();
    bool intensityTableDirty() const { return m_intensityTableDirty; }
    uint16_t intensityTableEntry(unsigned i) const { return m_intensityTable[i & 0xffu]; }
    // A colour's intensity, saturation and hue from the current table (not rebuilt here).
    SampleColor sampleColor(uint32_t argb) const;
    // Fits the position delay line to the most negative total colour delay and returns the
    // time it delays positions by, in µs (0 when no laser wants its colour early).
    double updatePositionDelay(const OutputPointList& points, uint32_t pointsPerSecond, double minDelay);
    uint32_t positionDelayLength() const { return m_positionDelayLength; }

private:
    void setDefaults();

    double m_colorDelay = 100.0;
    double m_maximumIntensity = 1.0;
    double m_gamma = 1.0;

    uint32_t m_positionDelayLength = 0;
    uint32_t m_positionDelayIndex = 0;
    std::vector<uint32_t> m_positionDelayLine;  // x (int16) in the low half, y in the high half
    uint32_t m_lastPosition = 0;  // packed like the delay line; where a non-finite point is held
    bool m_intensityTableDirty = true;
    std::array<uint16_t, 256> m_intensityTable{};

    // Reused from frame to frame so that a steady stream allocates nothing.
    std::vector<SampleColor> m_colors;
    std::vector<AttenuationArea::Zone> m_zones;
};

}  // namespace KX
