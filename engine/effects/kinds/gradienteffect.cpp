/*
 * Colours a frame's objects from a gradient laid along the line from m_start to m_end, with the
 * one parameter shifting its phase. fillAt builds the placed fill for a moment and an object;
 * apply decides whether one fill serves the whole frame, one is made per object because the
 * parameter is fanned, or the fill is moved to or sampled at each object's centre. The fields are
 * listed separately in the copy constructor, copyData, writeData and readData, so a new field has
 * to be added to all four.
 */
#include "engine/effects/kinds/gradienteffect.h"

#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/kernelblocks.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/colorstop.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

#include <cmath>

namespace KX {

const char* const GradientEffect::parameterName = "Gradient Phase";

const ParameterDescriptor& GradientEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(-360, 360, 0, 360, false, "°");
    return d;
}

GradientEffect::GradientEffect() : Effect(kClassVersion, true)
{
    addParameter(parameterDescriptor(), parameterName);
    const std::vector<ColorStop> stops = {ColorStop{0.0, 0xFFFF0000u}, ColorStop{1.0, 0xFF00FF00u}};
    m_fill.setLine(m_start, m_end, stops, GradientFill::Linear, GradientFill::Reflect);
    m_fill.setPhase(0.0);
}

// Adds no parameter of its own, unlike the default constructor, and leaves the base part to
// Effect's copy constructor. clone relies on it.
GradientEffect::GradientEffect(const GradientEffect& other)
    : Effect(other), m_eachObject(other.m_eachObject), m_colorEachObject(other.m_colorEachObject),
      m_applyToPaths(other.m_applyToPaths), m_applyToAccents(other.m_applyToAccents), m_fill(other.m_fill),
      m_start(other.m_start), m_end(other.m_end)
{
}

GradientEffect::~GradientEffect() = default;

void GradientEffect::setGradient(const GradientFill& fill)
{
    setField(m_fill, fill);
}

GradientFill GradientEffect::fillAt(const int64_t& time, const RenderContext& context, int64_t objectIndex,
                                    int64_t layerId) const
{
    // A copy, because applies may run on several threads at once and m_fill is shared between
    // them.
    GradientFill placed = m_fill;
    const Parameter* parameter = parameterAt(0);
    const double v = parameter ? valueFor(*parameter, context, objectIndex, layerId, fractionAt(time)) : 0.0;
    const Vector d(m_end.x - m_start.x, m_end.y - m_start.y, m_end.z - m_start.z);
    const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Written as a negation so that a NaN length is caught as well as zero. Without a usable line
    // there is no direction and 1 / length is undefined, so the fill goes out with its stored
    // transform and phase.
    if (!(length > 0.0) || !std::isfinite(length))
        return placed;
    // Combines a shift by minus the start point, a rotation taken from the line's direction and a
    // scaling by 1 / length, which brings the line to unit length: for a length of 2000 the factor
    // is 0.0005.
    const Matrix4 m = Matrix4::multiply(
        Matrix4::multiply(Matrix4::uniformScaling(1.0 / length), Matrix4::rotationToward(d)),
        Matrix4::translation(Vector(-m_start.x, -m_start.y, -m_start.z)));
    placed.setTransform(m);
    // Degrees become turns with the sign reversed: 90 gives -0.25 and 360 gives -1.
    placed.setPhase(v / -360.0);
    return placed;
}

void GradientEffect::writeData(BlockFile& file) const
{
    Effect::writeData(file);
    // The accent flag is written before the path flag, and readData reads in the same order.
    // Swapping two of the flags in one place would go unnoticed, as they are all bools.
    file.writeBool(m_eachObject);
    file.writeBool(m_colorEachObject);
    file.writeBool(m_applyToAccents);
    file.writeBool(m_applyToPaths);
    writeVector(file, m_start);
    writeVector(file, m_end);
    writeGradientFill(file, m_fill);
}

void GradientEffect::readData(BlockFile& file)
{
    Effect::readData(file);
    m_eachObject = file.readBool();
    m_colorEachObject = file.readBool();
    m_applyToAccents = file.readBool();
    m_applyToPaths = file.readBool();
    m_start = readVectorInRange(file, Vector(), "gradient start");
    m_end = readVectorInRange(file, Vector(), "gradient end");
    // Always the matrix form, whatever the block version.
    readGradientFill(file, m_fill, false);
}

ShowFileItem* GradientEffect::clone() const
{
    return new GradientEffect(*this);
}

void GradientEffect::copyData(const ShowFileItem& other)
{
    Effect::copyData(other);
    if (const auto* source = dynamic_cast<const GradientEffect*>(&other)) {
        m_eachObject = source->m_eachObject;
        m_colorEachObject = source->m_colorEachObject;
        m_applyToPaths = source->m_applyToPaths;
        m_applyToAccents = source->m_applyToAccents;
        m_fill = source->m_fill;
        m_start = source->m_start;
        m_end = source->m_end;
    }
}

bool GradientEffect::acceptsChild(int typeId) const
{
    return typeId == static_cast<int>(TypeId::Parameter);
}

int GradientEffect::typeId() const
{
    return kTypeId;
}

bool GradientEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                           const RenderContext& context) const
{
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return false;
    const bool fanned = parameter->isFannedPerObject();
    // One value and one gradient for everything, so the frame can take the fill as a whole; object
    // index and layer are passed as 0 because no fan uses them.
    if (!fanned && !m_eachObject) {
        if (m_applyToAccents)
            frame.applyGradientFillToAccents(fillAt(time, context, 0, 0));
        if (m_applyToPaths)
            frame.applyGradientFill(fillAt(time, context, 0, 0));
        return true;
    }
    GradientFill common;
    // Counts laser objects alone, so other children do not shift the fan.
    int64_t index = 0;
    for (ShowFileItem* child : frame.children()) {
        LaserObject* object = laserObject(child);
        if (!object)
            continue;
        // Without a fan the fill made for the first object is kept for the rest; with one, it is
        // evaluated again for each object's index and layer.
        if (index == 0 || fanned)
            common = fillAt(time, context, index, object->layerId());
        ++index;
        // Reached with a fanned parameter, since the other case has returned above: the gradient
        // stays placed on the frame and its phase differs between objects.
        if (!m_eachObject) {
            if (m_applyToPaths)
                object->applyGradientFill(common);
            if (m_applyToAccents)
                object->applyGradientFillToAccents(common, BoundingBox(), true);
        } else if (m_colorEachObject) {
            // The object gets one flat colour, the gradient's colour at its centroid.
            const uint32_t colour = common.colorAt(object->centroid());
            if (m_applyToPaths)
                object->applyColor(colour, BoundingBox(), true);
            if (m_applyToAccents)
                object->applyAccentColor(colour, BoundingBox(), true);
        } else {
            // The shift is made on a copy, because common may serve the next object too and the
            // centroids would otherwise add up.
            GradientFill own = common;
            own.transform(Matrix4::translation(object->centroid()));
            if (m_applyToPaths)
                object->applyGradientFill(own);
            if (m_applyToAccents)
                object->applyGradientFillToAccents(own, BoundingBox(), true);
        }
    }
    // True tells that the parameter was there, even if the frame held no objects or both targets
    // are off.
    return true;
}

// Both hooks are pure virtual in the base and need a body here; apply uses fractionAt directly and
// calls neither.
void GradientEffect::applyAtProgress(Frame&, double) const {}

void GradientEffect::progressChanged(double) const {}

} // namespace KX
