// The animation editor's selection change under a drag: 500 selected vector objects of 100 nodes
// each (50 000 nodes), 200 moves as live edits from the snapshots (each object rebuilt from its
// snapshot, the model notified and the overlays moved), then the commit as one undo step. Aims: median move under 16 ms, 95th percentile under 33 ms, commit under 100 ms. Runs on
// the offscreen platform.

#include "app/animationeditor/animationeditor.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/showtree/showfilemodel.h"
#include "tests/support/fakeshellservices.h"
#include "bench/samplestats.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"
#include "tests/support/recordingprompt.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr double kAimMedianMs = 16.0;
constexpr double kAimP95Ms = 33.0;
constexpr double kAimCommitMs = 100.0;
constexpr int kObjects = 500;
constexpr int kNodesPerObject = 100;
constexpr int kMoves = 200;

using Services = KXTest::FakeShellServices;

// Lays the rings out in 25 columns, so 500 objects fill 20 rows. For i = 26, column 1 and row 1
// give the centre (-18400, -13500). Neighbours are at least 1500 apart and a ring is 1200 wide, so
// none overlap. The caller receives a bare pointer and has to hand it to a parent.
KX::VectorObject* ringObject(int i)
{
    auto* object = new KX::VectorObject;
    auto path = std::make_unique<KX::Path>();
    const double cx = -20000 + (i % 25) * 1600, cy = -15000 + (i / 25) * 1500, r = 600;
    for (int n = 0; n < kNodesPerObject; ++n) {
        // Dividing by the node count leaves the last node at 356.4 degrees, so it does not fall on
        // the first one.
        const double a = 2 * M_PI * n / kNodesPerObject;
        path->appendNode(KX::PathNode{cx + r * std::cos(a), cy + r * std::sin(a), 0, 0xff00ff00u, 0xff00ff00u});
    }
    object->appendPath(std::move(path));
    return object;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantorel-bench"));
    // Has to come before the show file is built, since the tree below creates items from their
    // type ids.
    KXTimelineTest::registerAllTypes();
    // Holds the settings file, so the run leaves the user's own settings alone. The folder is
    // removed when main returns.
    QTemporaryDir folder;

    auto root = std::make_unique<KX::ShowFile>();
    KX::ShowFileItem* show = root->firstChildOfType(KX::TypeId::Patterns)->appendNewChild(KX::TypeId::Show);
    KX::ShowFileItem* collection = show->firstChildOfType(KX::TypeId::SequenceFolder);
    // A new show may already carry a sequence folder; one is added only when the lookup finds
    // none.
    if (!collection)
        collection = show->appendNewChild(KX::TypeId::SequenceFolder);
    auto* animation = new KX::Sequence;
    auto* frame = new KX::Frame;
    animation->frames()->appendChild(frame);
    collection->appendChild(animation);
    // The sequence is expected to come with a layer, as none is added here. The cast is unchecked,
    // so child 0 must really be a layer.
    auto* layer = static_cast<KX::Layer*>(animation->layers()->child(0));
    for (int i = 0; i < kObjects; ++i) {
        KX::VectorObject* object = ringObject(i);
        frame->appendChild(object);
        object->setLayer(layer);
    }
    auto model = std::make_unique<ShowFileModel>(root.get());
    // The window is given these services by reference, so they have to outlive it.
    Services services(model.get(), folder.filePath(QStringLiteral("settings.ini")), collection);

    auto* window = new AnimationEditor::AnimationEditor(services);
    window->resize(1266, 959);
    window->openSequence(model->indexOfItem(animation));
    window->show();
    // Showing the window queues events; they are handled here so that they do not land in a timed
    // section.
    QCoreApplication::processEvents();
    // Selects every object through the view's selection model, then lets queued reactions to the
    // selection finish before the clock starts.
    window->itemView()->selectionModel()->select(window->selection().allObjectsSelection(), QItemSelectionModel::Select);
    QCoreApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    // Starting the change is timed on its own. It is printed as "begin" and has no aim.
    window->beginSelectionChange(false);
    const double begin = double(clock.nsecsElapsed()) / 1e6;
    std::vector<double> moves, repaints;
    for (int i = 0; i < kMoves; ++i) {
        // The offset counts from the start of the drag, not from the previous move: the first is
        // (10, 5), the last (2000, 1000). Were the moves to add up, x would end at 201000 instead.
        const double step = 10.0 * (i + 1);
        clock.restart();
        window->transformSelection(KX::Matrix4::translation(KX::Vector(step, step / 2, 0)));
        moves.push_back(double(clock.nsecsElapsed()) / 1e6);
        // The repaint that follows is the view's cost, measured by the paint bench.
        clock.restart();
        // Emptying the queue here also keeps one move's pending events out of the next move's
        // time.
        QCoreApplication::processEvents();
        repaints.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    // Unlike the move figure, the commit figure includes the events that follow it, repaint among
    // them.
    clock.restart();
    window->commitSelectionChange(QStringLiteral("Move"));
    QCoreApplication::processEvents();
    const double commit = double(clock.nsecsElapsed()) / 1e6;

    // Counted from the frame after the commit, so the printed number describes the edited objects;
    // 500 rings of 100 nodes give 50000.
    size_t nodes = 0;
    for (const KX::LaserObject* object : frame->objects())
        nodes += object->nodeCount();
    // With 200 samples, about ten moves lie above the 95th percentile.
    const double med = percentile(moves, 0.5), p95 = percentile(moves, 0.95);
    std::printf("selection change, %d objects with %zu nodes, %d moves (begin %.1f ms, %d undo step)\n", kObjects,
                nodes, kMoves, begin, model->undoStack(0)->count());
    // The ratios here are time over aim, so a value below 1 meets the aim.
    std::printf("move median: %.2f ms (aim %.0f ms, ratio %.2f)\n", med, kAimMedianMs, med / kAimMedianMs);
    std::printf("move 95th percentile: %.2f ms (aim %.0f ms, ratio %.2f)\n", p95, kAimP95Ms, p95 / kAimP95Ms);
    std::printf("repaint after a move (not part of the aim): median %.1f ms\n", percentile(repaints, 0.5));
    std::printf("commit: %.1f ms (aim %.0f ms, ratio %.2f)\n", commit, kAimCommitMs, commit / kAimCommitMs);
    // The window goes first, while the model and services it uses still exist, and then the show
    // file before the model. Leaving the last two to scope exit would reverse their order, since
    // the model is declared later.
    delete window;
    root.reset();
    model.reset();
    // A missed aim does not change the exit code; the figures are only printed.
    return 0;
}
