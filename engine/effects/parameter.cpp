/*
 * Wraps a value curve as an item of the show tree: edits go to the curve first and are reported as
 * a change afterwards. The link to a show variable has two forms, a pointer once resolved and a
 * stored name until then. Resolving turns the name into a pointer, unresolving goes back, and
 * saving uses whichever form is present. The stored layout itself is left to ParameterBlock.
 */
#include "engine/effects/parameter.h"

#include "engine/effects/parameterblock.h"
#include "engine/effects/waveform.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/namedlink.h"
#include "engine/model/typeids.h"

#include <algorithm>
#include <cstring>

namespace KX {

Parameter::Parameter() : ShowFileItem(classVersion, true)
{
    // Every new parameter draws its own key. It is set on the curve directly, so construction
    // reports no change.
    curve_.setRandomKey(freshKey());
}

Parameter::~Parameter() = default;

ParameterCurve::Key Parameter::freshKey()
{
    uint8_t id[32];
    makeUniqueId(id);
    ParameterCurve::Key key;
    // Only the first key.size() bytes of the id are used, which requires a key no longer than the
    // 32-byte buffer.
    std::memcpy(key.data(), id, key.size());
    return key;
}

double Parameter::waveform(const int32_t& type, const uint8_t* key, double x)
{
    return Waveform::evaluate(type, key, x);
}

double Parameter::randomValue(const uint8_t* key, double x)
{
    return Waveform::randomValue(key, x);
}

double Parameter::noiseValue(const uint8_t* key, double x)
{
    return Waveform::noiseValue(key, x);
}

// --- Defaults and descriptor ------------------------------------------------------------------

void Parameter::reset()
{
    // A reset also draws a new random key and removes the variable. The name has to go with the
    // link, or resolveLinks would connect the variable again.
    curve_.reset(freshKey());
    variableName_.clear();
    forgetVariable();
    changed();
}

void Parameter::resetPath()
{
    curve_.resetPath();
    changed();
}

void Parameter::setDescriptor(const ParameterDescriptor& descriptor)
{
    curve_.setDescriptor(descriptor);
    changed();
}

// --- Fields -----------------------------------------------------------------------------------

void Parameter::setSourceKind(uint32_t kind)
{
    // Setting the kind already in use reports nothing, unlike setStartValue and the other value
    // setters, which report even an equal value.
    if (kind == curve_.sourceKind())
        return;
    curve_.setSourceKind(kind);
    changed();
}

void Parameter::setStartValue(double v)
{
    curve_.setStartValue(v);
    changed();
}

void Parameter::setEndValue(double v)
{
    curve_.setEndValue(v);
    changed();
}

void Parameter::setRepetition(double v)
{
    curve_.setRepetition(v);
    changed();
}

void Parameter::setRepeatMode(uint32_t mode)
{
    curve_.setRepeatMode(mode);
    changed();
}

void Parameter::setShift(double v)
{
    curve_.setShift(v);
    changed();
}

void Parameter::setWaveform(uint32_t type)
{
    // The old type must be examined before it is overwritten below. Choosing Random while it is
    // already active keeps the key, so the random course does not change.
    if (type == Waveform::Random && curve_.waveformType() != Waveform::Random)
        curve_.setRandomKey(freshKey());
    curve_.setWaveformType(type);
    changed();
}

void Parameter::setSampling(uint32_t n)
{
    curve_.setSampling(n);
    changed();
}

void Parameter::setRandomKey(const ParameterCurve::Key& key)
{
    curve_.setRandomKey(key);
    changed();
}

void Parameter::setSmooth(bool b)
{
    curve_.setSmooth(b);
    changed();
}

void Parameter::setFanType(uint32_t type)
{
    curve_.setFanType(type);
    changed();
}

void Parameter::setFanAmount(double amount)
{
    curve_.setFanAmount(amount);
    changed();
}

// --- Drawn path -------------------------------------------------------------------------------

void Parameter::setPathPoint(size_t i, const ParameterPoint& point)
{
    curve_.setPathPoint(i, point);
    changed();
}

void Parameter::setPathPointValue(size_t i, double v)
{
    curve_.setPathPointValue(i, v);
    changed();
}

void Parameter::setPathPointPosition(size_t i, double x)
{
    curve_.setPathPointPosition(i, x);
    changed();
}

void Parameter::setPathPointKind(size_t i, uint32_t kind)
{
    curve_.setPathPointKind(i, kind);
    changed();
}

size_t Parameter::insertPathPoint(uint32_t kind, double position, double value)
{
    const size_t at = curve_.insertPathPoint(kind, position, value);
    changed();
    return at;
}

bool Parameter::removePathPoint(size_t i)
{
    // A removal the curve refuses changes nothing and is therefore not reported.
    if (!curve_.removePathPoint(i))
        return false;
    changed();
    return true;
}

// --- Show variable ----------------------------------------------------------------------------

void Parameter::forgetVariable()
{
    NamedLink::release(*this, variable_);
}

void Parameter::setVariable(ShowFileItem* variable)
{
    NamedLink::replace(*this, variable_, variableName_, variable);
    changed();
}

void Parameter::linkRemoved(ShowFileItem* item)
{
    // Without the null test, a null item would equal the pointer of an unlinked parameter and wipe
    // a name still waiting to be resolved.
    if (item && item == variable_) {
        variable_ = nullptr;
        // A name left behind would make resolveLinks search for the removed variable again.
        variableName_.clear();
    }
    ShowFileItem::linkRemoved(item);
}

void Parameter::resolveLinks()
{
    // Runs only for a name without a pointer, so a repeated call does not link a second time.
    if (!variable_ && !variableName_.empty()) {
        ShowFileItem* show = parent();
        // Climbs from the direct parent to the nearest enclosing show; outside any show the
        // variables folder stays null.
        while (show && static_cast<uint32_t>(show->typeId()) != TypeId::Show)
            show = show->parent();
        ShowFileItem* variables = show ? show->firstChildOfType(TypeId::Variables) : nullptr;
        NamedLink::link(*this, variable_, variables, variableName_);
    }
    ShowFileItem::resolveLinks();
}

void Parameter::unresolveLinks()
{
    // Keeps the path name, the same form writeData stores for a live link.
    NamedLink::unresolve(*this, variable_, variableName_, NamedLink::Stored::PathName);
    ShowFileItem::unresolveLinks();
}

// --- Show object ------------------------------------------------------------------------------

void Parameter::writeData(BlockFile& file) const
{
    // A live link is saved under the variable's present path name, so a rename after linking is
    // picked up; an unresolved link keeps the name it had.
    ParameterBlock::write(file, curve_, variable_ ? variable_->pathName() : variableName_);
}

void Parameter::readData(BlockFile& file)
{
    // Reading drops every link first; the pointer must not outlive it, whatever the version.
    forgetVariable();
    const int blockVersion = file.blockVersion();
    // Failures leave a usable curve (the default path); the block's end is found by the container.
    ParameterBlock::read(file, blockVersion, curve_, variableName_);
}

void Parameter::copyData(const ShowFileItem& other)
{
    const Parameter* source = dynamic_cast<const Parameter*>(&other);
    // Copying from itself has to stop here, because forgetVariable would release the very link
    // that is to be copied.
    if (!source || source == this)
        return;
    forgetVariable();
    curve_ = source->curve_;
    // Orders the copied points here, since the source is const and stays as it is.
    curve_.sortPath();
    // The copy takes over one form of the link, pointer or name. With a pointer it also registers
    // a link of its own, since the source's link belongs to the source.
    if (source->variable_) {
        variableName_.clear();
        variable_ = source->variable_;
        addLink(variable_);
    } else {
        variableName_ = source->variableName_;
    }
}

bool Parameter::acceptsChild(int typeId) const
{
    return static_cast<uint32_t>(typeId) == TypeId::ParameterPathSegment;
}

int Parameter::typeId() const
{
    return TypeId::Parameter;
}

}  // namespace KX
