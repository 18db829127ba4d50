/*
 * Scales a frame's objects about an origin along the flagged axes, and stores, reads and copies
 * the fields that steer this. The apply method passes matrixFor to the shared centred transform,
 * which asks it for matrices by percentage. The matrix itself comes from a static method that
 * takes all its inputs as arguments.
 */
#include "engine/effects/kinds/scaleeffect.h"

#include "engine/effects/kinds/centredtransform.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/kernelblocks.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

namespace KX {

const char* const ScaleEffect::parameterName = "Scale";

const ParameterDescriptor& ScaleEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(-200, 200, 100, 10, false, "%");
    return d;
}

ScaleEffect::ScaleEffect() : ScaleEffect(parameterDescriptor()) {}

// Both ways of construction end here, so the parameter stands at index 0, where apply looks for
// it, and is named "Scale" whichever descriptor is given.
ScaleEffect::ScaleEffect(const ParameterDescriptor& descriptor) : Effect(kClassVersion, true)
{
    addParameter(descriptor, parameterName);
}

ScaleEffect::~ScaleEffect() = default;

Matrix4 ScaleEffect::scaleMatrix(const Vector& origin, double value, bool scaleX, bool scaleY, bool scaleZ)
{
    const double f = value / 100.0;
    // An unflagged axis gets 1 and not 0, which would flatten the shape. With value 50, origin
    // (100, 0, 0) and x flagged, a point at x = 300 goes to 100 + 200 x 0.5 = 200.
    return aboutCentre(origin,
                       Matrix4::scaling(Vector(scaleX ? f : 1.0, scaleY ? f : 1.0, scaleZ ? f : 1.0)));
}

// All three axis flags start out false, so a new effect gives the identity, whatever the value,
// until one is set.
Matrix4 ScaleEffect::matrixFor(double value) const
{
    return scaleMatrix(m_origin, value, m_scaleX, m_scaleY, m_scaleZ);
}

void ScaleEffect::writeData(BlockFile& file) const
{
    // The base part goes first and the fields follow in a fixed order. The readData method takes
    // them back in the same order, so a change to one needs the same change in the other.
    Effect::writeData(file);
    writeVector(file, m_origin);
    file.writeBool(m_eachObject);
    file.writeBool(m_moveOrigins);
    file.writeBool(m_scaleX);
    file.writeBool(m_scaleY);
    file.writeBool(m_scaleZ);
}

void ScaleEffect::readData(BlockFile& file)
{
    Effect::readData(file);
    m_origin = readVectorInRange(file, Vector(), "effect origin");
    m_eachObject = file.readBool();
    m_moveOrigins = file.readBool();
    m_scaleX = file.readBool();
    m_scaleY = file.readBool();
    m_scaleZ = file.readBool();
}

void ScaleEffect::copyData(const ShowFileItem& other)
{
    Effect::copyData(other);
    // A source of another type still gives its base part, copied above, while the scale fields
    // here keep their values. Types derived from this one pass the cast.
    const auto* source = dynamic_cast<const ScaleEffect*>(&other);
    if (!source)
        return;
    // The fields are assigned directly, without the change report that the setters make.
    m_origin = source->m_origin;
    m_eachObject = source->m_eachObject;
    m_moveOrigins = source->m_moveOrigins;
    m_scaleX = source->m_scaleX;
    m_scaleY = source->m_scaleY;
    m_scaleZ = source->m_scaleZ;
}

bool ScaleEffect::acceptsChild(int typeId) const
{
    return typeId == static_cast<int>(TypeId::Parameter);
}

int ScaleEffect::typeId() const
{
    return kTypeId;
}

bool ScaleEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                        const RenderContext& context) const
{
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return false;
    return applyCentredTransform(frame, *parameter, context, fractionAt(time), m_eachObject, m_moveOrigins,
                                 [this](double value) { return matrixFor(value); });
}

void ScaleEffect::applyAtProgress(Frame&, double) const {}

void ScaleEffect::progressChanged(double) const {}

} // namespace KX
