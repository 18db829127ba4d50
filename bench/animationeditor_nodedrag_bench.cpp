// One drag move of a node handle on a vector object of 10 000 nodes in the animation editor:
// the mouse move on the handle (the node and its control nodes moved, the model notified, the
// object's 10 000 handles updated in place and its geometry marked), then the repaint of the
// drawing area. Aim: a move with its repaint under 16 ms (one frame at 60 Hz). Runs on the
// offscreen platform.

#include "app/animationeditor/animationeditor.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/pathobject.h"
#include "app/animationeditor/view/vectoritem.h"
#include "app/showtree/showfilemodel.h"
#include "tests/support/fakeshellservices.h"
#include "bench/samplestats.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsSceneMouseEvent>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr double kAimMs = 16.0;
constexpr int kNodes = 10000;
constexpr int kMoves = 100;

using Services = KXTest::FakeShellServices;

// A ring of cubic pieces: anchor, control, control, anchor, ...
KX::VectorObject* ringObject()
{
    auto* object = new KX::VectorObject;
    auto path = std::make_unique<KX::Path>();
    for (int n = 0; n < kNodes; ++n) {
        // Nodes are spread evenly by angle, so the ring has the same density all round.
        const double a = 2 * M_PI * n / kNodes;
        KX::PathNode node{20000 * std::cos(a), 20000 * std::sin(a), 0, 0xff00ff00u, 0xff00ff00u};
        // Every third node is an anchor and the two after it are controls. Node 9999 is divisible
        // by 3, so the path ends on an anchor and closes to anchor 0 without a half-finished
        // piece.
        if (n % 3 != 0)
            node.flags = KX::PathNode::Handle;
        path->appendNode(node);
    }
    path->setFlags(KX::Path::Closed);
    object->appendPath(std::move(path));
    return object;
}

// Delivers a made-up mouse event straight to the item, with no hit test on the way. The item must
// be in a scene. The call returns after the handler has run, so a clock around it covers the whole
// handling.
void send(QGraphicsItem* item, QEvent::Type type, const QPointF& at)
{
    QGraphicsSceneMouseEvent e(type);
    e.setScenePos(at);
    // The scene does not derive the item position for a hand-made event. It is mapped anew each
    // time because the item may have moved since the last one.
    e.setPos(item->mapFromScene(at));
    e.setButton(Qt::LeftButton);
    // On a release the button is named as the cause but no longer counts as held.
    e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    item->scene()->sendEvent(item, &e);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantorel-bench"));
    KXTimelineTest::registerAllTypes();
    // Keeps the settings file away from the user's own and is removed at the end.
    QTemporaryDir folder;

    auto root = std::make_unique<KX::ShowFile>();
    KX::ShowFileItem* show = root->firstChildOfType(KX::TypeId::Patterns)->appendNewChild(KX::TypeId::Show);
    KX::ShowFileItem* collection = show->firstChildOfType(KX::TypeId::SequenceFolder);
    if (!collection)
        collection = show->appendNewChild(KX::TypeId::SequenceFolder);
    auto* animation = new KX::Sequence;
    auto* frame = new KX::Frame;
    animation->frames()->appendChild(frame);
    collection->appendChild(animation);
    KX::VectorObject* object = ringObject();
    frame->appendChild(object);
    object->setLayer(static_cast<KX::Layer*>(animation->layers()->child(0)));
    auto model = std::make_unique<ShowFileModel>(root.get());
    Services services(model.get(), folder.filePath(QStringLiteral("settings.ini")), collection);

    auto* window = new AnimationEditor::AnimationEditor(services);
    window->resize(1266, 959);
    window->openSequence(model->indexOfItem(animation));
    // With snapping on, the small steps of the drag could land on the same grid point and leave a
    // move with nothing to do.
    window->form().actionSnapToGrid->setChecked(false);
    window->show();
    QCoreApplication::processEvents();

    AnimationEditor::PathObject* overlay = window->itemView()->pathObjects().front();
    // A control node half way round, whose partner across the anchor is mirrored.
    AnimationEditor::VectorItem* handle = overlay->handle(kNodes / 2 - (kNodes / 2) % 3 + 1);
    // The index above comes to 5000 - 2 + 1 = 4999, the control just after anchor 4998, whose
    // partner is 4997. The count check makes sure the overlay really carries one handle per node;
    // otherwise the figures would describe a smaller job.
    if (!handle || overlay->handleCount() != kNodes) {
        std::printf("no handles: %d\n", overlay->handleCount());
        return 1;
    }
    const QPointF start = handle->scenePos();
    // Starts the drag outside the clock, so the moves below are measured as part of a running
    // drag.
    send(handle, QEvent::GraphicsSceneMousePress, start);
    std::vector<double> moves, repaints, frames;
    QElapsedTimer clock;
    for (int i = 0; i < kMoves; ++i) {
        // Positions are reckoned from the start, not from the last move, so each is fixed in
        // advance: the first is 2, 1 away and the last 200, 100.
        const QPointF at = start + QPointF(2.0 * (i + 1), 1.0 * (i + 1));
        clock.start();
        send(handle, QEvent::GraphicsSceneMouseMove, at);
        const double move = double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        // Handles the repaint the move has posted, which is why it is timed apart from the move.
        QCoreApplication::processEvents();
        const double repaint = double(clock.nsecsElapsed()) / 1e6;
        moves.push_back(move);
        repaints.push_back(repaint);
        // The sum is kept per move, because the median and 95th percentile of whole frames cannot
        // be had from those of the two parts.
        frames.push_back(move + repaint);
    }
    clock.restart();
    // Releases at the position of the last move, so the release adds no further distance.
    send(handle, QEvent::GraphicsSceneMouseRelease, start + QPointF(2.0 * kMoves, 1.0 * kMoves));
    QCoreApplication::processEvents();
    const double release = double(clock.nsecsElapsed()) / 1e6;

    const double med = percentile(frames, 0.5);
    // The undo count tells whether the whole drag was gathered into one step or left one for each
    // move.
    std::printf("node handle drag on one object of %d nodes, %d moves, %d undo step (release %.1f ms)\n", kNodes,
                kMoves, model->undoStack(0)->count(), release);
    std::printf("move alone: median %.2f ms; repaint: median %.2f ms\n", percentile(moves, 0.5),
                percentile(repaints, 0.5));
    std::printf("drag move with repaint: median %.2f ms, 95th percentile %.2f ms (aim %.0f ms, ratio %.2f)\n", med,
                percentile(frames, 0.95), kAimMs, med / kAimMs);
    // The window goes before the tree it shows, and the tree before the model that listens to it.
    delete window;
    root.reset();
    model.reset();
    return 0;
}
