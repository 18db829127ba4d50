#pragma once

#include "engine/effects/parameterdescriptor.h"
#include "engine/effects/parameterpoint.h"

#include <array>
#include <cstdint>
#include <vector>

namespace KX {

// The value curve a parameter holds: which source (constant, waveform or drawn path) maps a
// position to a number, and how the position is repeated, shifted, quantised and fanned first.
// A plain value without notifications; `KX::Parameter` owns one and reports its changes.
//
// Evaluation (valueAt, fannedPosition, curveAt, pathValueAt) only reads: the projector threads and
// the user-interface thread may evaluate one curve at once while nobody changes it. It allocates
// nothing and keeps no cache.
class ParameterCurve
{
public:
    enum SourceKind : uint32_t { SourceConstant = 1, SourceWaveform = 2, SourcePath = 3 };
    enum RepeatMode : uint32_t { RepeatNone = 1, RepeatPad = 2, RepeatReflect = 3, RepeatRestart = 4 };
    enum FanType : uint32_t {
        FanNone = 0,
        FanObjectIndex = 1,
        FanLayerIndex = 2,
        FanBusIndexX = 3,
        FanBusIndexY = 4,
    };
    using Key = std::array<uint8_t, 16>;

    static constexpr double maximumRepetition = 1000;
    static constexpr uint32_t maximumSampling = 1000;
    // A variable at full scale evaluates here, staying in the first run.
    static constexpr double lastPositionInRun = 0.999999999;

    ParameterCurve();

    // Evaluation.
    // The value at a position; `valid` turns false outside the single run of repeat mode None
    // (the value is then 0). A non-finite position is taken as 0.
    double valueAt(bool& valid, double position) const;
    // The position moved back by the fan: index x fanAmount, the index chosen by the fan type.
    double fannedPosition(int32_t busIndexX, int32_t busIndexY, int64_t objectIndex, int64_t layerIndex,
                          double position) const;
    bool isFannedPerObject() const { return fanType_ == FanObjectIndex || fanType_ == FanLayerIndex; }
    // The source alone at a position in 0..1, as the editors draw it.
    double curveAt(double position) const;
    double pathValueAt(double fraction) const;

    // Defaults and descriptor.
    void reset(const Key& newKey);
    void resetPath();
    // Copies the descriptor and pulls start, end and every point value into its range.
    void setDescriptor(const ParameterDescriptor& descriptor);
    const ParameterDescriptor& descriptor() const { return descriptor_; }

    // Source and shaping. Setters keep the documented ranges.
    uint32_t sourceKind() const { return sourceKind_; }
    // Switching to the path puts start and end value on its first and last point.
    void setSourceKind(uint32_t kind);
    double startValue() const { return startValue_; }
    void setStartValue(double v) { startValue_ = descriptor_.clampToRange(v); }
    double endValue() const { return endValue_; }
    void setEndValue(double v) { endValue_ = descriptor_.clampToRange(v); }
    double repetition() const { return repetition_; }
    void setRepetition(double v);
    uint32_t repeatMode() const { return repeatMode_; }
    void setRepeatMode(uint32_t mode) { repeatMode_ = mode; }
    double shift() const { return shift_; }
    void setShift(double v);
    uint32_t waveformType() const { return waveformType_; }
    void setWaveformType(uint32_t type) { waveformType_ = type; }
    uint32_t sampling() const { return sampling_; }
    void setSampling(uint32_t n) { sampling_ = n > maximumSampling ? maximumSampling : n; }
    const Key& randomKey() const { return randomKey_; }
    void setRandomKey(const Key& key) { randomKey_ = key; }
    bool smoothCurves() const { return smoothCurves_; }
    void setSmooth(bool b);
    uint32_t fanType() const { return fanType_; }
    void setFanType(uint32_t type) { fanType_ = type; }
    double fanAmount() const { return fanAmount_; }
    void setFanAmount(double amount) { fanAmount_ = amount; }

    // Drawn path: sorted by position (stable); the setters keep the first point at 0 and the
    // last at 1. Indexes out of range are ignored.
    const std::vector<ParameterPoint>& points() const { return points_; }
    void setPathPoint(size_t i, const ParameterPoint& point);
    void setPathPointValue(size_t i, double v);
    void setPathPointPosition(size_t i, double x);
    void setPathPointKind(size_t i, uint32_t kind);
    // Answers the index of the new point, or 0 when none was inserted.
    size_t insertPathPoint(uint32_t kind, double position, double value);
    bool removePathPoint(size_t i);
    // Replaces the whole list as read from a file, then sorts it.
    void setPoints(std::vector<ParameterPoint> points);
    void sortPath();

    // Stored state as a file holds it, taken without clamping to the descriptor (the descriptor
    // itself is stored after the values).
    void restoreDescriptor(const ParameterDescriptor& descriptor) { descriptor_ = descriptor; }
    void restoreValues(double start, double end)
    {
        startValue_ = start;
        endValue_ = end;
    }

private:
    // The stored block reads and writes the fields as they are, without the setters' rules.
    friend class ParameterBlock;

    // Clamp of a value read from outside into a documented range; non-finite gives the fallback.
    static double bounded(double v, double lo, double hi, double fallback);

    uint32_t sourceKind_ = SourceConstant;
    double startValue_ = 0;
    double endValue_ = 100;
    double repetition_ = 1;
    uint32_t repeatMode_ = RepeatRestart;
    double shift_ = 0;
    uint32_t waveformType_ = 2;
    uint32_t sampling_ = 0;
    Key randomKey_{};
    bool smoothCurves_ = false;
    uint32_t fanType_ = FanNone;
    double fanAmount_ = 0;
    std::vector<ParameterPoint> points_;
    ParameterDescriptor descriptor_;
};

}  // namespace KX
