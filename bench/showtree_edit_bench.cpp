// Edits of a large show through the show tree model: a composition of 50 tracks of 2000 clips
// and 200 animations of 100 frames. Times modifyItems over 10 000 clips, its undo and redo, and
// removeSelected of 1000 clips, and the memory they add on top of the tree.
// Aim: each under 300 ms; memory under three times the tree's own.
#include "app/showtree/showfilemodel.h"
#include "engine/effects/effectstypes.h"
#include "engine/effects/kinds/effectkindstypes.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/lighting/lightingtypes.h"
#include "engine/model/modeltypes.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/timelinetypes.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/projectortypes.h"

#include <QItemSelectionModel>
#include <QUndoStack>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Together 100 000 clips and 20 000 frames, each frame with one object of one path.
constexpr int Tracks = 50;
constexpr int ClipsPerTrack = 2000;
constexpr int Animations = 200;
constexpr int FramesPerAnimation = 100;
constexpr double AimMs = 300.0;
constexpr double AimMemory = 3.0;

// Resident memory of the process in bytes.
double residentBytes()
{
    // Linux only: the first two fields are the total and the resident size, both in pages, and the
    // first is read just to reach the second. 25 000 resident pages of 4096 bytes give 102.4 MB.
    // If the file cannot be read, both stay 0 and so does the result.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Runs f once and does not repeat it, since each edit changes the tree that the next one works on.
template <class F> double milliseconds(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Clears allMet on a miss and never sets it again, so one variable can gather all the steps.
// Exactly 300 ms counts as missed.
void report(const char* what, double ms, bool& allMet)
{
    const bool met = ms < AimMs;
    allMet = allMet && met;
    std::printf("%-34s %9.1f ms  ratio to aim %.2f (%s)\n", what, ms, ms / AimMs, met ? "met" : "missed");
}

} // namespace

int main()
{
    KX::registerModelTypes();
    KX::registerGeometryTypes();
    KX::registerEffectsTypes();
    KX::registerLightingTypes();
    KX::registerTimelineTypes();
    KX::registerProjectorTypes();
    KX::registerEffectKindTypes();

    // Taken after the types are registered, so that their memory is not counted as the tree's.
    const double startMemory = residentBytes();
    auto root = std::make_unique<KX::ShowFile>();
    auto* show = new KX::Show;
    show->setName("Big");
    // A new ShowFile already holds this folder, and a new Show its animation folder: both are used
    // without a null check. Items made with new belong to the tree once appended, and go with
    // root.
    root->firstChildOfType(KX::TypeId::Patterns)->appendChild(show);
    KX::ShowFileItem* animations = show->firstChildOfType(KX::TypeId::SequenceFolder);
    for (int a = 0; a < Animations; ++a) {
        auto* animation = new KX::Sequence;
        animation->setName("Animation " + std::to_string(a));
        animations->appendChild(animation);
        std::vector<KX::ShowFileItem*> frames;
        for (int f = 0; f < FramesPerAnimation; ++f) {
            auto* frame = new KX::Frame;
            auto path = std::make_unique<KX::Path>();
            for (int n = 0; n < 4; ++n) {
                KX::PathNode node;
                node.x = 1000.0 * n;
                node.y = 100.0 * f;
                node.colourIn = node.colourOut = 0xffffffffu;
                path->appendNode(node);
            }
            auto* object = new KX::VectorObject;
            object->appendPath(std::move(path));
            frame->appendChild(object);
            frames.push_back(frame);
        }
        animation->frames()->appendChildren(frames);
    }
    auto* act = new KX::Act;
    show->appendChild(act);
    auto* group = new KX::TrackGroup;
    act->appendChild(group);
    std::vector<KX::Track*> tracks;
    for (int t = 0; t < Tracks; ++t) {
        auto* track = new KX::Track;
        std::vector<KX::ShowFileItem*> clips;
        for (int c = 0; c < ClipsPerTrack; ++c) {
            auto* clip = new KX::Clip;
            // Times are in microseconds. Each clip lasts 90 ms and leaves a gap of 10 ms before
            // the next: clip 3 runs from 300000 to 390000.
            clip->setStartTime(int64_t(c) * 100000);
            clip->setEndTime(int64_t(c) * 100000 + 90000);
            clips.push_back(clip);
        }
        track->appendChildren(clips);
        group->appendChild(track);
        tracks.push_back(track);
    }
    ShowFileModel model(root.get());
    // Measured once the model exists, so the model's own memory counts as part of the tree, not as
    // an addition by the edits.
    const double treeMemory = residentBytes() - startMemory;
    std::printf("tree: %d tracks x %d clips, %d animations x %d frames, %.1f MB resident\n", Tracks, ClipsPerTrack,
                Animations, FramesPerAnimation, treeMemory / 1e6);

    // 10 000 clips, 200 from each track, each moved by 10 ms in an edited copy.
    std::vector<KX::ShowFileItem*> firsts, seconds;
    for (KX::Track* track : tracks) {
        for (int c = 0; c < 200; ++c) {
            // Every tenth clip of the track, from 0 to 1990. The cast is unchecked and relies on
            // the children being the clips appended above.
            auto* clip = static_cast<KX::Clip*>(track->child(static_cast<unsigned>(c * 10)));
            auto* copy = static_cast<KX::Clip*>(clip->clone());
            // The move just fills the gap to the next clip: clip 3 now ends at 400000, where clip
            // 4 starts, so no clips overlap.
            copy->setStartTime(clip->startTime() + 10000);
            copy->setEndTime(clip->endTime() + 10000);
            // The two lists go by index: each clip and its edited copy must be added together to
            // stay a pair.
            firsts.push_back(clip);
            seconds.push_back(copy);
        }
    }
    bool allMet = true;
    double peak = 0.0;
    QUndoStack* stack = model.undoStack(ShowFileModel::ShowsStack);
    report("modifyItems of 10000 clips", milliseconds([&] { model.modifyItems("Move", firsts, seconds, true); }),
           allMet);
    // The edited copies were made after treeMemory was taken, so they count here as memory of the
    // edit. Memory is read only between steps; a rise within one that is given back before it ends
    // does not show.
    peak = std::max(peak, residentBytes() - startMemory - treeMemory);
    report("undo of it", milliseconds([&] { stack->undo(); }), allMet);
    // Leaves the move in place, so the removal below works on the edited tree.
    report("redo of it", milliseconds([&] { stack->redo(); }), allMet);
    peak = std::max(peak, residentBytes() - startMemory - treeMemory);

    // 1000 clips: 20 from each track.
    QItemSelectionModel selection(&model);
    QItemSelection chosen;
    for (KX::Track* track : tracks) {
        for (int c = 0; c < 20; ++c) {
            // Every fiftieth clip, from 0 to 950, all of them among those moved. They are looked
            // up through the track again rather than taken from firsts, so the index is that of
            // the item now at this place.
            const QModelIndex index = model.indexOfItem(track->child(static_cast<unsigned>(c * 50)));
            chosen.select(index, index);
        }
    }
    // The selection is built before the clock starts, so that only the removal is timed.
    selection.select(chosen, QItemSelectionModel::Select);
    report("removeSelected of 1000 clips",
           milliseconds([&] { model.removeSelected(ShowFileModel::ShowsStack, &selection); }), allMet);
    peak = std::max(peak, residentBytes() - startMemory - treeMemory);
    // peak starts at 0 and only grows, so a fall in resident memory cannot make the ratio
    // negative. A tree of 200 MB and a peak of 150 MB give 0.75.
    const double memoryRatio = peak / treeMemory;
    std::printf("memory added by the edits: %.1f MB, %.2f of the tree (aim: under %.1f, %s)\n", peak / 1e6,
                memoryRatio, AimMemory, memoryRatio < AimMemory ? "met" : "missed");
    allMet = allMet && memoryRatio < AimMemory;

    root.reset();
    // One missed aim, of time or of memory, makes the exit code 1, so a script can tell without
    // reading the output.
    return allMet ? 0 : 1;
}
