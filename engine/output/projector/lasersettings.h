#pragma once

#include "engine/model/showfileitem.h"
#include "engine/output/projector/curvevalue.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace KX {

struct ColorChannelInfo;
struct DeviceSample;
struct SampleColor;

// One laser source of a projector, driving one colour channel of the output device: its
// wavelength, the characteristic curve from wanted intensity to drive voltage, the hue curve
// saying how much of each hue it contributes, its share of white, and its own colour delay.
//
// Threads: the setters, reading and copying run on the user-interface thread and change the
// curves, the extremes and the dirty flags under the tree's write lock. mapSamples() and the
// table rebuilds run on the projector thread, which holds the tree's read lock around the
// conversion, so they see the curves unchanging. The tables and the delay line belong to that
// thread; they are derived state, neither stored nor copied.
class LaserSettings : public ShowFileItem
{
public:
    static constexpr int kTypeId = 0xB479AE;
    static constexpr int kClassVersion = 4;
    static constexpr unsigned PowerTableSize = 4096;
    static constexpr unsigned HueTableSize = 3601;

    LaserSettings();
    // A source for one connector channel: label, name, description, wavelength, voltages and
    // hue curve from the channel's description.
    explicit LaserSettings(const ColorChannelInfo& channel);
    // Name and stored fields; both tables to rebuild and an empty delay line.
    LaserSettings(const LaserSettings& other);

    // --- Item operations ---
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    ShowFileItem* clone() const override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Stored values ---
    double wavelength() const { return m_wavelength; }
    double fullScaleVoltage() const { return m_fullScaleVoltage; }
    double nominalVoltage() const { return m_nominalVoltage; }
    bool minimumWhenBlank() const { return m_minimumWhenBlank; }
    double whiteLevel() const { return m_whiteLevel; }
    const CurvePointList& powerCurve() const { return m_powerCurve; }
    const CurvePointList& hueCurve() const { return m_hueCurve; }
    double colorDelay() const { return m_colorDelay; }
    const std::string& label() const { return m_label; }
    const std::string& description() const { return m_description; }
    double maximumVoltage() const { return m_maximumVoltage; }
    double minimumVoltage() const { return m_minimumVoltage; }
    uint32_t displayColor() const { return m_displayColor; }
    double maxHueWeight() const { return m_maxHueWeight; }

    // Nanometres, 380..780; the display colour follows. An equal value changes nothing.
    void setWavelength(double nanometres);
    // Sorted by level; levels limited to 0..1 and voltages to 0..fullScaleVoltage.
    void setPowerCurve(const CurvePointList& curve);
    // The new top or bottom of the curve's voltages; the curve is rescaled to the new range.
    void setMaximum(double volts);
    void setMinimum(double volts);
    // Sorted by angle; angles limited to 0..360 and weights to 0..1.
    void setHueCurve(const CurvePointList& curve);
    // Microseconds, -2000..2000. An equal value changes nothing.
    void setColorDelay(double microseconds);
    static double maximumColorDelay() { return 2000.0; }
    // 0..1; feeds the white entry of the hue table, which is marked for rebuilding.
    void setWhiteLevel(double level);
    // Marks the power table for rebuilding, as its entry 0 depends on it.
    void setMinimumWhenBlank(bool on);

    double powerCurveValue(double level) const;
    double hueCurveValue(double angle) const;

    // --- Output (projector thread) ---
    bool powerTableDirty() const { return m_powerTableDirty; }
    bool hueTableDirty() const { return m_hueTableDirty; }
    // Rebuild a table when it is marked.
    void rebuildPowerTable();
    void rebuildHueTable();
    uint16_t powerTableEntry(unsigned i) const { return m_powerTable[i]; }
    uint16_t hueTableEntry(unsigned i) const { return m_hueTable[i]; }
    uint16_t whiteEntry() const { return m_whiteEntry; }

    // Fills channel k of every sample from the colour of the same index, through the tables
    // and this laser's delay line; `delay` is the projector's share of the colour delay in µs.
    // Allocates only when the delay line changes length.
    void mapSamples(const std::vector<SampleColor>& colors, std::vector<DeviceSample>& samples, unsigned k,
                    uint32_t pointsPerSecond, double delay);
    // Fits the delay line to the total delay, keeping the newest levels.
    void resizeDelayLine(uint32_t pointsPerSecond, double delay);
    uint32_t delayLength() const { return m_delayLength; }

private:
    void copyFields(const LaserSettings& other);
    void rescaleVoltages(double newMinimum, double newMaximum);

    double m_wavelength = 532.0;
    double m_fullScaleVoltage = 5.2;
    double m_nominalVoltage = 5.2;
    bool m_minimumWhenBlank = false;
    double m_whiteLevel = 1.0;
    CurvePointList m_powerCurve{{0.0, 0.0}, {1.0, 5.2}};
    CurvePointList m_hueCurve{{0.0, 1.0}};
    double m_colorDelay = 0.0;
    std::string m_label;
    std::string m_description;
    double m_maximumVoltage = 5.2;
    double m_minimumVoltage = 0.0;
    uint32_t m_displayColor;
    double m_maxHueWeight = 1.0;

    bool m_powerTableDirty = true;
    bool m_hueTableDirty = true;
    std::vector<uint16_t> m_delayLine;
    uint32_t m_delayIndex = 0;
    uint32_t m_delayLength = 0;
    std::array<uint16_t, PowerTableSize> m_powerTable{};
    std::array<uint16_t, HueTableSize> m_hueTable{};
    uint16_t m_whiteEntry = 0;
};

}  // namespace KX
