#pragma once

// Builders shared by the effect-kind tests and the effect fuzz target.

#include "engine/effects/kinds/effectkindstypes.h"
#include "engine/effects/parameter.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/pathnode.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace KXEffectTest {

// Every class of a composition, the effect kinds included, as the program registers them.
inline void registerAllTypes()
{
    static const bool done = [] {
        KXTimelineTest::registerAllTypes();
        KX::registerEffectKindTypes();
        return true;
    }();
    (void)done;
}

// The parameter running linearly from `start` to `end` over the span.
inline void makeLinear(KX::Parameter& parameter, double start, double end)
{
    parameter.setSourceKind(KX::ParameterCurve::SourceWaveform);
    parameter.setWaveform(2);
    parameter.setStartValue(start);
    parameter.setEndValue(end);
}

inline void makeConstant(KX::Parameter& parameter, double value)
{
    parameter.setSourceKind(KX::ParameterCurve::SourceConstant);
    parameter.setStartValue(value);
}

// One vector object holding one open polyline of single-coloured nodes, with an accent colour
// on every node.
inline KX::VectorObject* addObject(KX::Frame& frame, const std::vector<std::pair<double, double>>& points,
                                   uint32_t colour = 0xffffffffu, uint32_t accent = 0xff00ff00u)
{
    KX::VectorObject* object = KXTimelineTest::addLine(frame, points, colour);
    KX::Path* path = object->paths().front();
    KX::PathNodeList nodes = path->nodes();
    for (KX::PathNode& n : nodes)
        n.accentColour = accent;
    path->setNodeList(nodes);
    return object;
}

// The four corners of a square of side 2·half about (cx, cy) as an open polyline, so that the
// object's centroid (the mean of its nodes) is the square's centre.
inline KX::VectorObject* addSquare(KX::Frame& frame, double cx, double cy, double half,
                                   uint32_t colour = 0xffffffffu)
{
    return addObject(
        frame,
        {{cx - half, cy - half}, {cx + half, cy - half}, {cx + half, cy + half}, {cx - half, cy + half}},
        colour);
}

inline const KX::Path& pathOf(const KX::Frame& frame, size_t object)
{
    return *dynamic_cast<const KX::VectorObject*>(frame.objects().at(object))->paths().front();
}

inline KX::PathNode nodeOf(const KX::Frame& frame, size_t object, size_t node = 0)
{
    return pathOf(frame, object).node(node);
}

} // namespace KXEffectTest
