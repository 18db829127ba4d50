#pragma once

// The scene of the playback tests, benchmark and soak program: a show whose act plays one clip
// of a one-frame animation (a closed polygon of a given node count) on the bus "Main" for 10 s,
// (the clip has no bus of its own, so it plays on every bus, "Main" and "Side" alike), and a
// projector setup whose projectors each map both busses (regions "Main" and "Side", left and
// right halves) and are bound to the devices of a registry.

#include "engine/model/projectionbus.h"
#include "engine/model/projectionregion.h"
#include "engine/model/projectors.h"
#include "engine/model/regiongeometry.h"
#include "engine/model/show.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/projectortypes.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace KXPlaybackTest {

inline void registerPlaybackTypes()
{
    static const bool done = [] {
        KXTimelineTest::registerAllTypes();
        KX::registerProjectorTypes();
        return true;
    }();
    (void)done;
}

struct Scene
{
    std::unique_ptr<KX::Show> show;
    KX::Act* act = nullptr;
    KX::Sequence* animation = nullptr;
    KX::Frame* frame = nullptr;
    std::unique_ptr<KX::Projectors> setup;
    std::vector<KX::Projector*> projectors;
};

// A closed polygon of `nodes` corners of radius r around (cx, 0).
inline std::vector<std::pair<double, double>> polygon(int nodes, double r, double cx = 0.0)
{
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < nodes; ++i) {
        const double a = 2.0 * M_PI * i / nodes;
        p.emplace_back(cx + r * std::cos(a), r * std::sin(a));
    }
    return p;
}

inline Scene buildScene(int projectorCount, int polygonNodes, KX::DeviceRegistry* registry,
                        const std::string& devicePrefix = "Virtual ")
{
    registerPlaybackTypes();
    Scene s;
    s.show = std::make_unique<KX::Show>();
    s.show->setName("Show");
    s.animation = new KX::Sequence;
    s.animation->setName("Shape");
    s.show->firstChildOfType(KX::TypeId::SequenceFolder)->appendChild(s.animation);
    s.frame = new KX::Frame;
    KXTimelineTest::addLine(*s.frame, polygon(polygonNodes, 12000.0))->paths().front()->setFlags(KX::Path::Closed);
    s.animation->frames()->appendChild(s.frame);
    auto* side = new KX::ProjectionBus;
    side->setName("Side");
    s.show->firstChildOfType(KX::TypeId::ProjectionBusses)->appendChild(side);
    s.act = new KX::Act;
    s.act->endTime = 10 * KXTimelineTest::s;
    s.show->appendChild(s.act);
    auto* group = new KX::TrackGroup;
    s.act->appendChild(group);
    auto* track = new KX::Track;
    group->appendChild(track);
    auto* clip = KXTimelineTest::addItem<KX::Clip>(*track, 0, 10 * KXTimelineTest::s);
    clip->setSequence(s.animation, 0, 0);

    s.setup = std::make_unique<KX::Projectors>();
    for (int i = 0; i < projectorCount; ++i) {
        auto* p = new KX::Projector;
        p->setName("P " + std::to_string(i + 1));
        s.setup->appendChild(p);
        p->setDeviceName(devicePrefix + std::to_string(i + 1), registry);
        const char* names[] = {"Main", "Side"};
        for (int r = 0; r < 2; ++r) {
            auto* region = new KX::ProjectionRegion;
            region->setName(names[r]);
            KX::RegionGeometry g;
            g.sizeX = g.sizeY = 0.5;
            g.offsetX = r == 0 ? -16000.0 : 16000.0;
            region->setGeometry(g);
            p->mappings()->appendChild(region);
        }
        s.projectors.push_back(p);
    }
    return s;
}

}  // namespace KXPlaybackTest
