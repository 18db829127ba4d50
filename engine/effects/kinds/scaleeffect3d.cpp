/*
 * Scales a frame's objects with the fields and matrix of the base scale effect, but does the work
 * on the frame itself. One matrix is built from the parameter's value and used for every object,
 * either on the frame as a whole or object by object about the centroids.
 */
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

const ParameterDescriptor& ScaleEffect3D::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(-100, 100, 100, 10, false, "%");
    return d;
}

// The descriptor method is static, so it can be called here before the base is constructed.
ScaleEffect3D::ScaleEffect3D() : ScaleEffect(parameterDescriptor()) {}

ScaleEffect3D::~ScaleEffect3D() = default;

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
    if (eachObject()) {
        for (ShowFileItem* child : frame.children()) {
            LaserObject* object = laserObject(child);
            if (!object)
                continue;
            // Kept as a copy, since the object moves on the next line and the old centroid is
            // needed to place it again.
            const Vector c = object->centroid();
            object->translate(Vector(-c.x, -c.y, -c.z));
            if (moveOrigins()) {
                // Only the centroid is scaled and the shape keeps its size. At 50 percent in x
                // about (0,0,0), a centroid at 1000 moves to 500, and a point at 1200 goes to 700.
                object->translate(m.map(c));
            } else {
                // The shape is scaled while its centroid lies at (0,0,0), so the effect's origin
                // acts as an offset from the centroid. In the same example the point at 1200 goes
                // to 200, then 100, then 1100.
                object->transform(m);
                object->translate(c);
            }
        }
        return false;
    }
    // Without the each-object flag, the move-origins flag has no influence.
    transformAllObjects(frame, m);
    return false;
}

void ScaleEffect3D::applyAtProgress(Frame&, double) const {}

void ScaleEffect3D::progressChanged(double) const {}

} // namespace KX
