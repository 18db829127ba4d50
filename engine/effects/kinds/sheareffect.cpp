/*
 * Shears objects by adding a fraction of one coordinate to another. apply passes matrixFor as a
 * callback to the shared centred transform, which supplies the parameter values and handles the
 * object modes. The shear type is stored after the base class's fields, so writing and reading
 * must keep that order.
 */
#include "engine/effects/kinds/sheareffect.h"

#include "engine/effects/kinds/centredtransform.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/kernelblocks.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

namespace KX {

const char* const ShearEffect::parameterName = "Shear Angle";

const ParameterDescriptor& ShearEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(-100, 100, 0, 100, false, "%");
    return d;
}

ShearEffect::ShearEffect() : AxisTransformEffect(kClassVersion, true)
{
    addParameter(parameterDescriptor(), parameterName);
}

ShearEffect::~ShearEffect() = default;

Matrix4 ShearEffect::matrixFor(double value) const
{
    // A value of 50 gives f = 0.5: with XByY, a point 10 above the origin in y moves 5 in x, and a
    // point level with the origin stays put.
    const double f = value / 100.0;
    Matrix4 h;
    // Element 4 * row + column is the share of the column's coordinate added to the row's, so
    // YByX, row 1 and column 0, sets m[4].
    switch (m_shearType) {
    case YByX:
        h.m[4] = f;
        break;
    case XByZ:
        h.m[2] = f;
        break;
    case ZByX:
        h.m[8] = f;
        break;
    case YByZ:
        h.m[6] = f;
        break;
    case ZByY:
        h.m[9] = f;
        break;
    default:
        h.m[1] = f;
        break;
    }
    return aboutCentre(m_origin, h);
}

void ShearEffect::writeData(BlockFile& file) const
{
    AxisTransformEffect::writeData(file);
    file.writeUInt32(m_shearType);
}

void ShearEffect::readData(BlockFile& file)
{
    AxisTransformEffect::readData(file);
    // Kept as read even when outside the enum: matrixFor then uses its default branch, and writing
    // the item again preserves the number.
    m_shearType = file.readUInt32();
}

void ShearEffect::copyData(const ShowFileItem& other)
{
    AxisTransformEffect::copyData(other);
    const auto* source = dynamic_cast<const ShearEffect*>(&other);
    if (!source)
        return;
    m_shearType = source->m_shearType;
}

int ShearEffect::typeId() const
{
    return kTypeId;
}

bool ShearEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                        const RenderContext& context) const
{
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return false;
    return applyCentredTransform(frame, *parameter, context, fractionAt(time), m_eachObject, m_moveOrigins,
                                 [this](double value) { return matrixFor(value); });
}

void ShearEffect::applyAtProgress(Frame&, double) const {}

void ShearEffect::progressChanged(double) const {}

} // namespace KX
