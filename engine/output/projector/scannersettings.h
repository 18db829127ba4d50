#pragma once

#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/showfileitem.h"
#include "engine/output/devices/projectorinforecord.h"
#include "engine/output/projector/curvevalue.h"

#include <cstdint>
#include <string>

namespace KX {

// How a projector's scanners are driven: the output rate, amplitude and offset of the X and
// Y signals in volts, swapping and mirroring of the axes, and whether the beam returns to the
// centre between frames. The projector thread reads the rate and the signal values once per
// pass under the tree's read lock and builds the output matrix from them; the setters store
// under the tree's write lock.
class ScannerSettings : public ShowFileItem
{
public:
    static constexpr int kTypeId = 0xB479AF;
    static constexpr int kClassVersion = 4;
    static constexpr double MaxAmplitude = 20.0;
    static constexpr double MaxOffset = 10.0;
    // The output rates the scanner page offers (its upper end is lowered further to the
    // device's maximum there); the device record checks its maximum against the same range.
    static constexpr int32_t MinPagePointsPerSecond = ProjectorInfoRecord::MinPagePointsPerSecond;
    static constexpr int32_t MaxPagePointsPerSecond = ProjectorInfoRecord::MaxPagePointsPerSecond;

    // How far the offset may go at an amplitude so that offset and half the amplitude stay
    // within 10 V: the scan never leaves the device's range.
    static double offsetLimit(double amplitude);

    // Named "Scanners".
    ScannerSettings();

    // --- Item operations ---
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    ShowFileItem* clone() const override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Settings ---
    const CurvePointList& curve() const { return m_curve; }
    const std::string& label() const { return m_label; }
    int32_t pointsPerSecond() const { return m_pointsPerSecond; }
    uint32_t extraValue() const { return m_extraValue; }
    bool extraValueEnabled() const { return m_extraValueEnabled; }
    bool swapXY() const { return m_swapXY; }
    double amplitudeX() const { return m_amplitudeX; }
    double amplitudeY() const { return m_amplitudeY; }
    double offsetX() const { return m_offsetX; }
    double offsetY() const { return m_offsetY; }
    bool returnToCenter() const { return m_returnToCenter; }
    bool invertX() const { return m_invertX; }
    bool invertY() const { return m_invertY; }

    // Volts peak to peak, -20..20; anything else (or NaN) is refused with false.
    bool setAmplitudeX(const double& volts);
    bool setAmplitudeY(const double& volts);
    // Volts, -10..10; anything else is refused with false.
    bool setOffsetX(const double& volts);
    bool setOffsetY(const double& volts);
    void setInvertX(bool on);
    void setInvertY(bool on);
    void setSwapXY(bool on);
    void setReturnToCenter(bool on);
    // At least 1, and no more than the owning projector's device allows.
    bool setPointsPerSecond(uint32_t rate);
    // Limited to 0..180 (written back); enabled when not 0. Reports no change.
    void setExtraValue(int& value);
    // Sorted by x; both coordinates limited to 0..1.
    void setCurve(const CurvePointList& curve);
    double curveValue(double x) const;

    // Scanner signals as a transform of output coordinates: per axis a scale of amplitude / 20
    // (negated when mirrored) about -0.5, the middle of the signed 16-bit range, the axes
    // exchanged first when swapped, then a shift of offset * 3276.75 units; z flattened to 0.
    // Built from the values within the scanner page's ranges (amplitude -20..20, not a number
    // as 20; offset within offsetLimit, not a number as 0), so the output uses what the page
    // shows whatever was stored or set.
    Matrix4 outputMatrix() const;

private:
    CurvePointList m_curve;
    std::string m_label;
    int32_t m_pointsPerSecond = 30000;
    uint32_t m_extraValue = 40;
    bool m_extraValueEnabled = true;
    bool m_swapXY = false;
    double m_amplitudeX = MaxAmplitude;
    double m_amplitudeY = MaxAmplitude;
    double m_offsetX = 0.0;
    double m_offsetY = 0.0;
    bool m_returnToCenter = false;
    bool m_invertX = false;
    bool m_invertY = false;
};

}  // namespace KX
