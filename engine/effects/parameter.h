#pragma once

#include "engine/effects/parametercurve.h"
#include "engine/model/showfileitem.h"

#include <cstdint>
#include <string>

namespace KX {

class BlockFile;

// The value curve of one effect parameter over its effect's progress, as a show object under its
// effect. The curve itself is `KX::ParameterCurve`; this class adds the show-object side: change
// notification, the stored block, copying and the link to a show variable that can drive the
// position.
//
// Evaluation (valueAt, valueAtFor, fannedPosition, curveAt) only reads the parameter and the
// context: projector threads evaluate it under the show tree's read lock while the user-interface
// thread changes clones. It allocates nothing, except that a linked variable's name is copied for
// its lookup, which allocates only for names longer than the string's inline buffer.
class Parameter : public ShowFileItem
{
public:
    static constexpr int classVersion = 4;

    Parameter();
    ~Parameter() override;

    // Shared waveform functions (see `KX::Waveform`).
    static double waveform(const int32_t& type, const uint8_t* key, double x);
    static double randomValue(const uint8_t* key, double x);
    static double noiseValue(const uint8_t* key, double x);

    // Evaluation.
    double valueAt(bool& valid, double position) const { return curve_.valueAt(valid, position); }
    // With a linked variable the position is the variable's current value first.
    template <class Context>
    double valueAtFor(bool& valid, const Context& context, double position) const;
    template <class Context>
    double fannedPosition(const Context& context, int64_t objectIndex, int64_t layerIndex, double position) const
    {
        return curve_.fannedPosition(context.busIndexX, context.busIndexY, objectIndex, layerIndex, position);
    }
    bool isFannedPerObject() const { return curve_.isFannedPerObject(); }
    double curveAt(double position) const { return curve_.curveAt(position); }
    // The variable's value in the context's list by its path name; 0 without list or entry.
    template <class Context>
    static double variableValue(const Context& context, const ShowFileItem* variable);
    const ParameterCurve& curve() const { return curve_; }

    // Defaults and descriptor.
    void reset();
    void resetPath();
    void setDescriptor(const ParameterDescriptor& descriptor);
    const ParameterDescriptor& descriptor() const { return curve_.descriptor(); }

    // Fields. Every setter reports one change.
    uint32_t sourceKind() const { return curve_.sourceKind(); }
    void setSourceKind(uint32_t kind);
    double startValue() const { return curve_.startValue(); }
    void setStartValue(double v);
    double endValue() const { return curve_.endValue(); }
    void setEndValue(double v);
    double repetition() const { return curve_.repetition(); }
    void setRepetition(double v);
    uint32_t repeatMode() const { return curve_.repeatMode(); }
    void setRepeatMode(uint32_t mode);
    double shift() const { return curve_.shift(); }
    void setShift(double v);
    uint32_t waveformType() const { return curve_.waveformType(); }
    // Switching to Random from another waveform draws a new key.
    void setWaveform(uint32_t type);
    uint32_t sampling() const { return curve_.sampling(); }
    void setSampling(uint32_t n);
    const ParameterCurve::Key& randomKey() const { return curve_.randomKey(); }
    void setRandomKey(const ParameterCurve::Key& key);
    bool smoothCurves() const { return curve_.smoothCurves(); }
    void setSmooth(bool b);
    uint32_t fanType() const { return curve_.fanType(); }
    void setFanType(uint32_t type);
    double fanAmount() const { return curve_.fanAmount(); }
    void setFanAmount(double amount);

    // Drawn path.
    const std::vector<ParameterPoint>& points() const { return curve_.points(); }
    void setPathPoint(size_t i, const ParameterPoint& point);
    void setPathPointValue(size_t i, double v);
    void setPathPointPosition(size_t i, double x);
    void setPathPointKind(size_t i, uint32_t kind);
    size_t insertPathPoint(uint32_t kind, double position, double value);
    bool removePathPoint(size_t i);

    // Show variable.
    void setVariable(ShowFileItem* variable);
    ShowFileItem* variable() const { return variable_; }
    const std::string& variableName() const { return variableName_; }

    // Show object. Only "Parameter Path Segment" children are accepted, which the factory never
    // makes, so a parameter has no children.
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    void linkRemoved(ShowFileItem* item) override;
    void resolveLinks() override;
    void unresolveLinks() override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    static ParameterCurve::Key freshKey();
    // A full-scale variable stays in the first run.
    static double positionFromVariable(double value)
    {
        return value >= 1 ? ParameterCurve::lastPositionInRun : value;
    }
    // Drops the variable pointer, and the link when it is still held (assign and read drop all
    // links before they reach the class's own data).
    void forgetVariable();

    ParameterCurve curve_;
    ShowFileItem* variable_ = nullptr;
    std::string variableName_;
};

template <class Context>
double Parameter::variableValue(const Context& context, const ShowFileItem* variable)
{
    if (!context.variables || !variable)
        return 0;
    double value = 0;
    // Named variables are looked up without building a path name, so evaluation stays allocation-free.
    const bool found = variable->hasName() ? context.variables->find(variable->storedName(), value)
                                           : context.variables->find(variable->pathName(), value);
    if (found)
        return value;
    return 0;
}

template <class Context>
double Parameter::valueAtFor(bool& valid, const Context& context, double position) const
{
    if (variable_)
        position = positionFromVariable(variableValue(context, variable_));
    return curve_.valueAt(valid, position);
}

}  // namespace KX
