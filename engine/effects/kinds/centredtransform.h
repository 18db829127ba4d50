#pragma once

#include "engine/effects/kinds/effect.h"
#include "engine/effects/kinds/framechangehold.h"
#include "engine/effects/parameter.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/output/render/rendercontext.h"

namespace KX {

// T(centre) x m x T(-centre): m acting about the centre.
inline Matrix4 aboutCentre(const Vector& centre, const Matrix4& m)
{
    const Matrix4 there = Matrix4::translation(centre);
    const Matrix4 back = Matrix4::translation(Vector(-centre.x, -centre.y, -centre.z));
    return Matrix4::multiply(there, Matrix4::multiply(m, back));
}

// Every object of the frame transformed by m, under one hold of the frame's notifications.
inline void transformAllObjects(Frame& frame, const Matrix4& m)
{
    FrameChangeHold hold(frame);
    for (ShowFileItem* child : frame.children()) {
        if (LaserObject* object = Effect::laserObject(child))
            object->transform(m);
    }
}

// The application procedure the Rotate, Scale and Shear effects share; `matrixOf` (value ->
// Matrix4) is the kind's matrix, already about its origin.
//
// Per object when the parameter fans per object or layer or `eachObject` is set (each object
// then reports its own change), else one matrix for all under one hold of the frame's
// notifications. With `eachObject` the matrix acts about each object's centroid, or with
// `moveOrigins` only moves the centroid where the matrix takes it. Always true.
template <class MatrixOf>
bool applyCentredTransform(Frame& frame, const Parameter& parameter, const RenderContext& context,
                           double progress, bool eachObject, bool moveOrigins, const MatrixOf& matrixOf)
{
    const bool fanned = parameter.isFannedPerObject();
    if (fanned || eachObject) {
        Matrix4 m;
        int64_t index = 0;
        for (ShowFileItem* child : frame.children()) {
            LaserObject* object = Effect::laserObject(child);
            if (!object)
                continue;
            if (index == 0 || fanned)
                m = matrixOf(Effect::valueFor(parameter, context, index, object->layerId(), progress));
            if (eachObject) {
                const Vector c = object->centroid();
                if (moveOrigins) {
                    const Vector moved = m.map(c);
                    object->translate(Vector(moved.x - c.x, moved.y - c.y, moved.z - c.z));
                } else {
                    object->transform(aboutCentre(c, m));
                }
            } else {
                object->transform(m);
            }
            ++index;
        }
        return true;
    }
    transformAllObjects(frame, matrixOf(Effect::valueFor(parameter, context, 0, 0, progress)));
    return true;
}

} // namespace KX
