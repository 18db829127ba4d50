// Reads effect blocks from hostile bytes: the input is the plain block payload of a composition,
// an act (whose tracks hold effects) or a single effect. An act gets a track of moving squares
// after its tracks and goes into a small composition; a single effect goes on a new first track
// of the small composition's act, over its clips. Every act is then rendered and lit at several
// times and bus indices, every effect found is also applied directly to a frame of assorted
// objects, and the whole is copied and written back.
#include "engine/effects/kinds/effect.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/rawobject.h"
#include "engine/lighting/preset.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/effects/kinds/support/effectkindsfixtures.h"
#include "tests/model/timeline/support/smallcomposition.h"
#include "tests/support/memorycontainer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int64_t big = std::numeric_limits<int64_t>::max();
constexpr int64_t small = std::numeric_limits<int64_t>::min();
const int64_t times[] = {small, -1, 0, 250000, 1000000, 2500000, 7000000, big};

// Squares, a line with accents, an empty vector object and raw points.
std::unique_ptr<KX::Frame> assortedFrame()
{
    auto frame = std::make_unique<KX::Frame>();
    KXEffectTest::addSquare(*frame, -5000, 2000, 1000, 0xffff8000u);
    KXEffectTest::addSquare(*frame, 5000, -2000, 500, 0x80102030u);
    KXEffectTest::addObject(*frame, {{0, 0}, {30000, -30000}, {-32768, 32767}}, 0xffffffffu, 0x8000ff00u);
    frame->appendChild(new KX::VectorObject);
    auto* raw = new KX::RawObject;
    raw->setPoints({KX::Vector(1, 2, 3, 0xff00ff00u), KX::Vector(-100, 50, 0, 0xffffffffu)});
    frame->appendChild(raw);
    return frame;
}

void collect(KX::ShowFileItem* item, std::vector<KX::Act*>& acts, std::vector<KX::Effect*>& effects)
{
    std::vector<KX::ShowFileItem*> pending{item};
    while (!pending.empty() && acts.size() + effects.size() < 256) {
        KX::ShowFileItem* next = pending.back();
        pending.pop_back();
        if (auto* act = dynamic_cast<KX::Act*>(next))
            acts.push_back(act);
        else if (auto* effect = dynamic_cast<KX::Effect*>(next))
            effects.push_back(effect);
        pending.insert(pending.end(), next->children().begin(), next->children().end());
    }
}

void exercise(KX::ShowFile& root)
{
    root.resolveLinks();
    std::vector<KX::Act*> acts;
    std::vector<KX::Effect*> effects;
    collect(&root, acts, effects);
    const KX::RenderSettings settings;
    KX::RenderContext contexts[2];
    contexts[1].busIndexX = 3;
    contexts[1].busIndexY = -7;
    for (KX::Act* act : acts) {
        for (int64_t t : times) {
            for (const KX::RenderContext& context : contexts) {
                (void)act->renderFrameAt(t, settings, context);
                (void)act->lightingPresetAt(t, settings, context);
            }
        }
    }
    for (KX::Effect* effect : effects) {
        for (int64_t t : times) {
            std::unique_ptr<KX::Frame> frame = assortedFrame();
            (void)effect->apply(*frame, t, settings, contexts[t & 1]);
            KX::Lighting::Preset preset;
            preset.setFixtureValue("Par 1", "Dimmer", 0.75);
            preset.setGroupValue("All", "Dimmer", 1.0);
            (void)effect->applyToLighting(preset, t, settings, contexts[0]);
            (void)effect->progressAt(t);
        }
    }
    std::unique_ptr<KX::ShowFileItem> copy(root.clone());
    root.unresolveLinks();
    KXTest::writeToBuffer(root);
}

// A last track of every group of the act, playing the composition's squares over the whole act.
void addSquaresUnder(KX::Act& act, KX::Sequence* animation)
{
    for (KX::ShowFileItem* group : act.children()) {
        if (!dynamic_cast<KX::TrackGroup*>(group))
            continue;
        auto* track = KXTimelineTest::addTrackTo(*group);
        auto* clip = KXTimelineTest::addItem<KX::Clip>(*track, 0, 10 * KXTimelineTest::s);
        clip->setSequence(animation, 0, 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader's diagnostics about damaged data go to standard output.
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    KXEffectTest::registerAllTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<KX::BlockFile> in = KXTest::openPayload(data, size, "KXCO");
    if (!in)
        return 0;
    const int id = in->nextBlock();
    if (id < 0)
        return 0;
    std::unique_ptr<KX::ShowFileItem> item(KX::ShowFileItem::create(static_cast<uint32_t>(id)));
    if (!item)
        return 0;
    item->read(*in);
    in->leaveBlock();

    KX::ShowFile root;
    const KXTimelineTest::SmallComposition c = KXTimelineTest::buildSmallComposition(root, nullptr);
    if (auto* act = dynamic_cast<KX::Act*>(item.get())) {
        addSquaresUnder(*act, c.clip->animation());
        c.show->appendChild(item.release());
    } else if (dynamic_cast<KX::Effect*>(item.get())) {
        auto* track = new KX::Track;
        c.act->child(0)->insertChild(0, track);
        track->appendChild(item.release());
    } else {
        return 0;
    }
    exercise(root);
    return 0;
}
