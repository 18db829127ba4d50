#include "engine/effects/kinds/scaleeffect3d.h"

#include "engine/effects/kinds/centredtransform.h"
#include "engine/effects/kinds/scaleeffect.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/kernelblocks.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

namespace KX {

const char* const ScaleEffect3D::parameterName = "Scale";

const ParameterDescriptor& ScaleEffect3D::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(-100, 100, 100, 10, false, "%");
    return d;
}

ScaleEffect3D::ScaleEffect3D() : Effect(kClassVersion, true)
{
    addParameter(parameterDescriptor(), parameterName);
}

ScaleEffect3D::~ScaleEffect3D() = default;

Matrix4 ScaleEffect3D::matrixFor(double value) const
{
    return ScaleEffect::scaleMatrix(m_origin, value, m_scaleX, m_scaleY, m_scaleZ);
}

void ScaleEffect3D::writeData(BlockFile& file) const
{
    Effect::writeData(file);
    writeVector(file, m_origin);
    file.writeBool(m_eachObject);
    file.writeBool(m_moveOrigins);
    file.writeBool(m_scaleX);
    file.writeBool(m_scaleY);
    file.writeBool(m_scaleZ);
}

void ScaleEffect3D::readData(BlockFile& file)
{
    Effect::readData(file);
    m_origin = readVector(file);
    m_eachObject = file.readBool();
    m_moveOrigins = file.readBool();
    m_scaleX = file.readBool();
    m_scaleY = file.readBool();
    m_scaleZ = file.readBool();
}

void ScaleEffect3D::copyData(const ShowFileItem& other)
{
    Effect::copyData(other);
    const auto* source = dynamic_cast<const ScaleEffect3D*>(&other);
    if (!source)
        return;
    m_origin = source->m_origin;
    m_eachObject = source->m_eachObject;
    m_moveOrigins = source->m_moveOrigins;
    m_scaleX = source->m_scaleX;
    m_scaleY = source->m_scaleY;
    m_scaleZ = source->m_scaleZ;
}

bool ScaleEffect3D::acceptsChild(int typeId) const
{
    return typeId == static_cast<int>(TypeId::Parameter);
}

int ScaleEffect3D::typeId() const
{
    return kTypeId;
}

bool ScaleEffect3D::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                          const RenderContext& context) const
{
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return false;
    const Matrix4 m = matrixFor(valueAtProgress(*parameter, context, fractionAt(time)));
    if (m_eachObject) {
        for (ShowFileItem* child : frame.children()) {
            LaserObject* object = laserObject(child);
            if (!object)
                continue;
            const Vector c = object->centroid();
            object->translate(Vector(-c.x, -c.y, -c.z));
            if (m_moveOrigins) {
                object->translate(m.map(c));
            } else {
                object->transform(m);
                object->translate(c);
            }
        }
        return false;
    }
    transformAllObjects(frame, m);
    return false;
}

void ScaleEffect3D::applyAtProgress(Frame&, double) const {}

void ScaleEffect3D::progressChanged(double) const {}

} // namespace KX
