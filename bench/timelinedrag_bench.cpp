// The timeline items view's live drag: every mouse move takes all dragged clips out of their
// tracks and puts them back at their targets. 1000 selected clips on 4 tracks of 10 000 clips
// each are moved back and forth in time (aim: median under 10 ms a move), and alternately one row
// down and back, where every item changes its track; then the gesture's commit into
// one undo macro and that macro's undo (aim: both together under 200 ms). Runs on the offscreen
// platform.

#include "app/showtree/showfilemodel.h"
#include "app/timeline/items/timelinescroll.h"
#include "bench/itemsviewbench.h"
#include "bench/samplestats.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr double kAimMoveMs = 10.0;
constexpr double kAimCommitUndoMs = 200.0;
constexpr int64_t ms = 1000;
constexpr int kTracks = 4;
constexpr int kClipsPerTrack = 10000;
constexpr int kSelectedPerTrack = 250;

using Host = KXItemsViewBench::NullHost;

double elapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KXTimelineTest::registerAllTypes();

    // Clips of 250 ms every 300 ms: a move of up to 50 ms either way stays free.
    auto root = std::make_unique<KX::ShowFile>();
    auto* show = new KX::Show;
    root->firstChildOfType(KX::TypeId::Patterns)->appendChild(show);
    auto* act = new KX::Act;
    act->endTime = int64_t(kClipsPerTrack) * 300 * ms + 1000 * ms;
    act->loopEnd = act->endTime;
    show->appendChild(act);
    auto* group = new KX::TrackGroup;
    act->appendChild(group);
    for (int t = 0; t < kTracks; ++t) {
        auto* track = new KX::Track;
        group->appendChild(track);
        for (int i = 0; i < kClipsPerTrack; ++i)
            KXTimelineTest::addItem<KX::Clip>(*track, 100 * ms + i * 300 * ms, 100 * ms + i * 300 * ms + 250 * ms);
    }

    ShowFileModel model(root.get());
    QItemSelectionModel selection(&model);
    Host host;
    TimeLine::TimeLineScroll view(nullptr, nullptr, &host);
    view.setModel(&model);
    view.setSelectionModel(&selection);
    view.resize(1960, 400);
    view.show();
    view.setRootIndex(model.indexOfItem(act));
    QApplication::processEvents();

    QItemSelection chosen;
    for (int t = 0; t < kTracks; ++t) {
        KX::ShowFileItem* track = group->child(unsigned(t));
        for (int k = 0; k < kSelectedPerTrack; ++k) {
            const QModelIndex index = model.indexOfItem(track->child(unsigned(k * (kClipsPerTrack / kSelectedPerTrack))));
            chosen.select(index, index);
        }
    }
    selection.select(chosen, QItemSelectionModel::ClearAndSelect);

    view.beginItemDrag();
    const size_t dragged = view.dragRecords().size();
    std::vector<double> moves;
    for (int i = 0; i < 41; ++i) {
        const int64_t dt = int64_t((i % 9) - 4) * 10 * ms;
        QElapsedTimer timer;
        timer.start();
        view.moveDraggedItems(dt, 0);
        moves.push_back(elapsedMs(timer));
    }
    const double move = median(moves);
    // Across rows every item changes its track: each is taken out and put back (onto clips of
    // the next track, so most stay out, outlined).
    std::vector<double> crossings;
    for (int i = 0; i < 11; ++i) {
        QElapsedTimer timer;
        timer.start();
        view.moveDraggedItems(int64_t(i % 3) * 10 * ms, i % 2);
        crossings.push_back(elapsedMs(timer));
    }
    const double crossing = median(crossings);
    view.moveDraggedItems(30 * ms, 0);

    QUndoStack* stack = model.undoStack(ShowFileModel::ShowsStack);
    QElapsedTimer timer;
    timer.start();
    view.commitItemDrag(QStringLiteral("Move timeline items"));
    const double commit = elapsedMs(timer);
    timer.restart();
    stack->undo();
    const double undo = elapsedMs(timer);
    const bool back = static_cast<KX::TrackItem*>(group->child(0)->child(0))->startTime() == 100 * ms;

    std::printf("live move of %zu dragged clips on %d tracks of %d clips: median %.2f ms a move (aim %.0f ms, "
                "ratio %.2f)\n",
                dragged, kTracks, kClipsPerTrack, move, kAimMoveMs, move / kAimMoveMs);
    std::printf("moves alternating between two rows: median %.2f ms a move (aim %.0f ms, ratio %.2f)\n", crossing,
                kAimMoveMs, crossing / kAimMoveMs);
    std::printf("commit into one undo macro %.2f ms + its undo %.2f ms = %.2f ms (aim %.0f ms, ratio %.2f)%s\n", commit,
                undo, commit + undo, kAimCommitUndoMs, (commit + undo) / kAimCommitUndoMs,
                back ? "" : " -- undo did not restore the clips");
    root->setItemModel(nullptr); // the tree outlives the model
    return back ? EXIT_SUCCESS : EXIT_FAILURE;
}
