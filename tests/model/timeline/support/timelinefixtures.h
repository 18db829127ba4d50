#pragma once

// Builders shared by the timeline tests, the timeline fuzz target and the timeline benchmark.

#include "engine/effects/effectstypes.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/lighting/lightingtypes.h"
#include "engine/model/modeltypes.h"
#include "engine/model/timeline/timelinetypes.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/timeline/trackitem.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace KXTimelineTest {

constexpr int64_t ms = 1000;
constexpr int64_t s = 1000000;

// Every class a composition holds, from the object model up to the timeline.
inline void registerAllTypes()
{
    static const bool done = [] {
        KX::registerModelTypes();
        KX::registerGeometryTypes();
        KX::registerEffectsTypes();
        KX::registerLightingTypes();
        KX::registerTimelineTypes();
        return true;
    }();
    (void)done;
}

// A new item of type T over [start, end), appended to the track.
template <class T> T* addItem(KX::Track& track, int64_t start, int64_t end)
{
    auto* item = new T;
    item->setStartTime(start);
    item->setEndTime(end);
    track.appendChild(item);
    return item;
}

// A vector object of one open polyline in one colour.
inline KX::VectorObject* addLine(KX::Frame& frame, const std::vector<std::pair<double, double>>& points,
                                 uint32_t colour = 0xffffffffu)
{
    auto path = std::make_unique<KX::Path>();
    for (const auto& p : points) {
        KX::PathNode n;
        n.x = p.first;
        n.y = p.second;
        n.colourIn = n.colourOut = colour;
        path->appendNode(n);
    }
    auto* object = new KX::VectorObject;
    object->appendPath(std::move(path));
    frame.appendChild(object);
    return object;
}

// An animation of `count` frames; frame i holds one line from (1000 i, 0) to (1000 i + 500, 0),
// so the first node's x tells which frame a copy came from.
inline KX::Sequence* addMarkedAnimation(KX::ShowFileItem& folder, const std::string& name, int count)
{
    auto* animation = new KX::Sequence;
    animation->setName(name);
    for (int i = 0; i < count; ++i) {
        auto* frame = new KX::Frame;
        addLine(*frame, {{1000.0 * i, 0.0}, {1000.0 * i + 500.0, 0.0}});
        animation->frames()->appendChild(frame);
    }
    folder.appendChild(animation);
    return animation;
}

// The first node of the first path of object i of the frame.
inline KX::PathNode firstNode(const KX::Frame& frame, size_t i = 0)
{
    const auto* object = dynamic_cast<const KX::VectorObject*>(frame.objects().at(i));
    if (!object || object->paths().empty() || object->paths().front()->nodeCount() == 0)
        return KX::PathNode();
    return object->paths().front()->node(0);
}

} // namespace KXTimelineTest
