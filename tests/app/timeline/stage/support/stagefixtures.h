#pragma once

// Builders of the stage tests: every show type including the clip and effect kinds and the
// projector, and a small document whose composition plays an animation of one circle.

#include "tests/app/timeline/support/guienvironment.h"

#include "app/timeline/stage/stagehost.h"
#include "engine/effects/kinds/effectkindstypes.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/output/projector/projectortypes.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace KXStageTest {

inline void registerStageTypes()
{
    static const bool done = [] {
        KXTimelineTest::registerAllTypes();
        KX::registerEffectKindTypes();
        KX::registerProjectorTypes();
        return true;
    }();
    (void)done;
}

class FakeStageHost : public TimeLine::StageHost
{
  public:
    KX::ProjectionBus* currentBus() const override { return nullptr; }
    int64_t playheadPosition() const override { return position; }

    int64_t position = 0;
};

constexpr uint32_t kCircleColour = 0xff30ff30u;

// A document (root with its projector setup) holding one composition: a track whose clip plays
// a one-frame animation of a circle of radius 20000 over [0, 10 s).
struct CircleDocument
{
    CircleDocument()
    {
        registerStageTypes();
        root = std::make_unique<KX::ShowFile>();
        show = new KX::Show;
        root->firstChildOfType(KX::TypeId::Patterns)->appendChild(show);
        auto* animation = new KX::Sequence;
        animation->setName("Circle");
        auto* frame = new KX::Frame;
        std::vector<std::pair<double, double>> points;
        for (int i = 0; i <= 64; ++i) {
            const double a = i * 2.0 * M_PI / 64.0;
            points.emplace_back(20000.0 * std::cos(a), 20000.0 * std::sin(a));
        }
        KXTimelineTest::addLine(*frame, points, kCircleColour);
        animation->frames()->appendChild(frame);
        show->firstChildOfType(KX::TypeId::SequenceFolder)->appendChild(animation);
        act = new KX::Act;
        show->appendChild(act);
        auto* group = new KX::TrackGroup;
        act->appendChild(group);
        track = new KX::Track;
        group->appendChild(track);
        clip = KXTimelineTest::addItem<KX::Clip>(*track, 0, 10 * KXTimelineTest::s);
        clip->setSequence(animation, 0, 0);
    }

    std::unique_ptr<KX::ShowFile> root;
    KX::Show* show = nullptr;
    KX::Act* act = nullptr;
    KX::Track* track = nullptr;
    KX::Clip* clip = nullptr;
};

} // namespace KXStageTest
