// Reads timeline blocks (a workspace, a show, an act, a track group, a track or any clip) from
// hostile bytes: the input is the plain block payload of a composition. The item read is placed
// into a small composition at its usual place, linked, and every act of the tree is then
// rendered, lit and mixed at several times, its tracks searched, and the whole written back.
#include "engine/geometry/frames/frame.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/lighting/preset.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/smallcomposition.h"
#include "tests/support/memorycontainer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace {

// The two ends of the 64-bit range make sums and differences of times overflow wherever the
// timeline code does not guard them.
constexpr int64_t big = std::numeric_limits<int64_t>::max();
constexpr int64_t small = std::numeric_limits<int64_t>::min();
const int64_t times[] = {small, -1, 0, 250000, 1000000, 3000000, 5750000, 3600000000LL, big};

std::shared_ptr<KX::AudioBuffer> footage()
{
    // Built on the first call and shared by all later inputs. It holds 4800 sample frames of two
    // channels, 9600 values in all, from 0 up to 96/97 and so below full scale.
    static const std::shared_ptr<KX::AudioBuffer> audio = [] {
        auto a = std::make_shared<KX::AudioBuffer>(48000, 4800, 2);
        for (uint32_t i = 0; i < 2 * 4800; ++i)
            a->samples()[i] = float(i % 97) / 97.0f;
        return a;
    }();
    return audio;
}

void collect(KX::ShowFileItem* item, std::vector<KX::Act*>& acts, std::vector<KX::Track*>& tracks,
             std::vector<KX::TrackItem*>& items)
{
    // An explicit stack replaces recursion, so a deeply nested input cannot exhaust the call stack
    // here. The limit of 256 counts acts, tracks and track items together and bounds the work done
    // later; other items are walked through without being counted.
    std::vector<KX::ShowFileItem*> pending{item};
    while (!pending.empty() && acts.size() + tracks.size() + items.size() < 256) {
        KX::ShowFileItem* next = pending.back();
        pending.pop_back();
        if (auto* act = dynamic_cast<KX::Act*>(next))
            acts.push_back(act);
        else if (auto* track = dynamic_cast<KX::Track*>(next))
            tracks.push_back(track);
        else if (auto* trackItem = dynamic_cast<KX::TrackItem*>(next))
            items.push_back(trackItem);
        pending.insert(pending.end(), next->children().begin(), next->children().end());
    }
}

void exercise(KX::ShowFile& root)
{
    // Links are resolved before anything is rendered. The pointers gathered next are borrowed from
    // the tree, so nothing may remove items from it while the loops below run.
    root.resolveLinks();
    std::vector<KX::Act*> acts;
    std::vector<KX::Track*> tracks;
    std::vector<KX::TrackItem*> items;
    collect(&root, acts, tracks, items);
    const KX::RenderSettings settings;
    KX::RenderContext context;
    for (KX::Act* act : acts) {
        for (int64_t t : times) {
            (void)act->renderFrameAt(t, settings, context);
            (void)act->lightingPresetAt(t, settings, context);
        }
        // Zero and negative rates check that mixing copes with a buffer whose rate cannot be
        // divided by or scaled with.
        for (int32_t rate : {48000, 0, -44100}) {
            // Starting at big - 10, a buffer of 64 samples would end 54 past the largest 64-bit
            // value.
            for (int64_t start : {int64_t(0), int64_t(47616), int64_t(-5000), big - 10, small}) {
                KX::AudioBuffer buffer(rate, 64, 2);
                act->mixAudio(start, buffer);
            }
        }
        // With no tracks this asks for index 0 of an empty list, so the lookup must handle an
        // index out of range.
        const int count = act->trackCount();
        (void)act->trackAt(count / 2);
    }
    for (KX::Track* track : tracks) {
        for (int64_t t : times) {
            (void)track->itemAt(t);
            (void)track->nearestItemAt(t);
            // Halving before adding keeps this sum itself from overflowing at either extreme. For
            // 3000000 the second time is 2500000, so reversed ranges are tried as well as ordered
            // ones; t / 3 does the same for the next call.
            int first = 0, last = 0;
            (void)track->itemRange(t, t / 2 + 1000000, first, last);
            (void)track->isRangeFree(t, t / 3);
        }
    }
    for (KX::TrackItem* item : items) {
        bool found = false;
        int64_t from = 0, to = 0;
        (void)item->findKeyFrame(item->startTime(), 1000, found);
        (void)item->keyFrameTime(0);
        (void)item->freeRange(from, to);
        if (auto* clip = dynamic_cast<KX::Clip*>(item)) {
            for (int64_t t : times)
                (void)clip->frameIndexAt(t);
        }
    }
    // The copy is taken while the links are still resolved, and the original is written after they
    // are undone. Both states of the tree are therefore exercised.
    std::unique_ptr<KX::ShowFileItem> copy(root.clone());
    root.unresolveLinks();
    KXTest::writeToBuffer(root);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader's diagnostics about damaged data go to standard output.
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    // Registration comes before the first input because items are created from the type ids found
    // in the data.
    KXTimelineTest::registerAllTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<KX::ShowFileItem> item = KXTest::readPayloadItem(data, size, "KXCO");
    if (!item)
        return 0;

    // A complete show file serves as its own root and needs no surrounding composition.
    if (auto* read = dynamic_cast<KX::ShowFile*>(item.get())) {
        exercise(*read);
        return 0;
    }
    KX::ShowFile root;
    const KXTimelineTest::SmallComposition c = KXTimelineTest::buildSmallComposition(root, footage());
    KX::ShowFileItem* home = nullptr;
    const uint32_t id = static_cast<uint32_t>(item->typeId());
    switch (id) {
    case KX::TypeId::Show:
        home = root.firstChildOfType(KX::TypeId::Patterns);
        break;
    case KX::TypeId::Act:
        home = c.show;
        break;
    case KX::TypeId::TrackGroup:
    case KX::TypeId::Track:
        // A track goes under the act's first child, a track group directly under the act.
        home = id == KX::TypeId::Track ? c.act->child(0) : c.act;
        break;
    default:
        // Clips come with many type ids, so they are recognised by their base class and not by a
        // case of their own.
        if (dynamic_cast<KX::TrackItem*>(item.get()))
            home = c.trackA;
        break;
    }
    // The tree takes ownership of the item here. Without a home the item stays with its
    // unique_ptr, and the small composition is exercised without it.
    if (home)
        home->appendChild(item.release());
    exercise(root);
    return 0;
}
