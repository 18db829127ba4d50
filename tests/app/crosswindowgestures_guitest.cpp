// A gesture under way in one window (the animation editor's floating paste, shape preview, node
// drag and transform-frame drag, a key frame dragged on the timeline's stage) meets a save, a save
// question, a command, a drag or a tool choice of any window: the file written, what a drag
// carries, the document, its steps, its modified state and the document after undoing every step
// are those of the same act made after the user pressed Escape.

#include "tests/app/shell/support/shellfixture.h"

#include "app/animationeditor/animationeditor.h"
#include "app/animationeditor/animationeditorframelist.h"
#include "app/animationeditor/tools/selectionframe.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/pathobject.h"
#include "app/animationeditor/view/tool.h"
#include "app/animationeditor/view/vectoritem.h"
#include "app/showtree/showfileitemmimedata.h"
#include "app/timeline/catalogue/effectlistview.h"
#include "app/timeline/editor/timelineeditor.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/panels/clipparameterswidget.h"
#include "app/timeline/panels/keyframerwidget.h"
#include "app/timeline/stage/keyframehandleitem.h"
#include "app/timeline/stage/timelinescene.h"
#include "engine/effects/keyframetrack.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/show.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/typeids.h"
#include "tests/support/memorycontainer.h"
#include "tests/support/showfiletestutil.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QGraphicsSceneMouseEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTabWidget>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Role = AnimationEditor::SelectionTransformHandle::Role;
// Times in this fixture count a million units to the second, so the clip's end at 10 * Second is
// 10000000 and its second key frame sits at 8000000.
constexpr int64_t Second = 1000000;

// Both colour fields get the same value, so the nodes made here differ only in position.
KX::PathNode node(double x, double y)
{
    KX::PathNode n;
    n.x = x;
    n.y = y;
    n.colourIn = n.colourOut = 0xffff0000u;
    return n;
}

// The program with its timeline editor and animation editor open on one composition: an
// animation whose first frame holds a rectangle and an open path of three nodes, and a clip of it
// with two key frames, selected, so that its key frames are on the stage. The composition has
// one unsaved step (the clip renamed), so New, Open and Quit ask about it.
class Program : public KXShellTest::ShellFixture
{
  public:
    using ShellFixture::controller;
    using ShellFixture::prompt;

    // Builds the same starting point for both runs of a case: content first, then the selection
    // that brings up the key frames, then the animation editor, then one undoable rename, and last
    // the snapshot in original. The order matters, since the steps are cleared before the rename
    // and the snapshot must include it. An ASSERT here returns from build() alone, so the caller
    // has to check HasFatalFailure() before going on.
    void build(const QString& dataFolder)
    {
        // The setups a run saves at its end must not be what the next run loads.
        environment.dataFolder = folder.filePath(dataFolder);
        environment.windows.timeLineEditor = &TimeLine::createTimeLineEditor;
        environment.windows.animationEditor = &AnimationEditor::createAnimationEditor;
        start();
        timeline = qobject_cast<TimeLine::TimeLineEditor*>(controller->timeLineEditor());
        ASSERT_NE(timeline, nullptr);
        model = controller->model();
        show = timeline->shownShow();
        ASSERT_NE(show, nullptr);

        animation = new KX::Sequence;
        animation->setName("Test");
        // Only f1 gets objects below; f2 stays empty. With two frames the current one is not the
        // last, so dropping it below the last row is a real move within the list.
        for (const char* name : {"f1", "f2"}) {
            auto* frame = new KX::Frame;
            frame->setName(name);
            animation->frames()->appendChild(frame);
        }
        // Relies on a new Sequence already having a layer; both objects are put on that one.
        auto* layer = static_cast<KX::Layer*>(animation->layers()->child(0));
        auto* box = new KX::VectorObject;
        box->appendPath(KX::Path::fromBox(
            KX::BoundingBox::fromCorners(KX::Vector(-6000, -6000), KX::Vector(-2000, -2000)), 0xff00ff00u));
        auto* open = new KX::VectorObject;
        auto path = std::make_unique<KX::Path>();
        path->setNodeList({node(-20000, 0), node(-10000, 10000), node(0, 0)});
        open->appendPath(std::move(path));
        // The order is relied on by the gestures: child(0) is the rectangle, which the paste
        // clones and the transform frame scales, and child(1) is the open path whose node is
        // dragged. Two objects here are also why a floating paste or a shape preview is recognised
        // by a child count of 3.
        for (KX::VectorObject* object : {box, open}) {
            object->setLayer(layer);
            animation->frames()->child(0)->appendChild(object);
        }
        show->firstChildOfType(KX::TypeId::SequenceFolder)->appendChild(animation);

        KX::ShowFileItem* act = show->firstChildOfType(KX::TypeId::Act);
        ASSERT_NE(act, nullptr);
        KX::ShowFileItem* group = act->firstChildOfType(KX::TypeId::TrackGroup);
        KX::ShowFileItem* track = group ? group->firstChildOfType(KX::TypeId::Track) : nullptr;
        ASSERT_NE(track, nullptr);
        clip = new KX::Clip;
        clip->setName("Clip");
        clip->setStartTime(0);
        clip->setEndTime(10 * Second);
        clip->setSequence(animation, 0, 1);
        // Both runs hold the same bytes.
        clip->setRandomKey(KX::RandomKey{});
        KX::KeyFrameTrack keys;
        // Each pair is a time and an x position: x -5000 at the start and x 5000 at 8000000, which
        // is four fifths of the clip's length.
        for (const auto& key : {std::make_pair(int64_t(0), -5000.0), std::make_pair(8 * Second, 5000.0)}) {
            const int i = keys.insertKeyFrameAt(0, 10 * Second, key.first, 0);
            // The state is read at the key frame's own position and written back with just the
            // point and its two handles changed, so its other values stay as the insertion left
            // them. Point and handles coincide.
            KX::KeyFrameState state = keys.stateAt(keys.positionAt(i));
            state.point = state.handle1 = state.handle2 = KX::Vector(key.second, 0, 0);
            keys.setStateAt(i, state);
        }
        clip->setKeyFrames(keys);
        track->appendChild(clip);
        // Drops whatever steps the setup has left, so that the rename further down is the single
        // step on the stack and the count of 1 asserted after it holds.
        model->undoStack(ShowFileModel::ShowsStack)->clear();

        // The clip has to be in the tree before this, as its index comes from the model. The key
        // framer looked up next is expected to show the key frames of the clip selected here.
        timeline->itemsView()->selectionModel()->setCurrentIndex(model->indexOfItem(clip),
                                                                 QItemSelectionModel::ClearAndSelect);
        for (TimeLine::ParametersWidget* panel : timeline->parameterPanels())
            if (auto* clipPanel = dynamic_cast<TimeLine::ClipParametersWidget*>(panel))
                keyFramer = clipPanel->keyFramer();
        ASSERT_NE(keyFramer, nullptr);
        // The stage gesture takes keyItems()[1] without a check of its own, so the two items are
        // asserted here.
        ASSERT_EQ(keyFramer->keyItems().size(), 2);

        controller->editAnimation(animation);
        editor =
            qobject_cast<AnimationEditor::AnimationEditor*>(controller->window(WindowKind::AnimationEditor));
        ASSERT_NE(editor, nullptr);
        // A fixed size gives both runs the same layout, so the points the gestures aim at do not
        // differ between them.
        editor->resize(1266, 959);
        editor->show();
        // With snapping on, constrainPoint() could pull the tool's points to the grid, and the
        // drags would no longer go where their coordinates say.
        editor->form().actionSnapToGrid->setChecked(false);
        QApplication::processEvents();
        frame = editor->currentFrame();
        ASSERT_EQ(frame, animation->frames()->child(0));
        // The editor's commands act on the drawing, as after a click into it.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();

        // Goes through the model's setData() so that it becomes an undo step. Since original is
        // taken after it, original has the clip named "Renamed", while undoing every step in
        // outcome() goes back past it to "Clip".
        model->setData(model->indexOfItem(clip), QStringLiteral("Renamed"), Qt::EditRole);
        ASSERT_EQ(stack()->count(), 1);
        original = document();
        savedFile = folder.filePath(QStringLiteral("saved.kxc"));
    }

    QUndoStack* stack() const { return model->undoStack(ShowFileModel::ShowsStack); }
    // The whole composition (the one shown now: New and Open replace it), every byte of it, after
    // a line per frame of its animations.
    std::string document() const
    {
        // Takes the last child of the folder as the composition shown now, so the result follows a
        // New or Open. With no composition left the text is empty, as bytesOf() answers for null.
        const KX::ShowFileItem* shows = model->root()->firstChildOfType(KX::TypeId::Patterns);
        return bytesOf(shows && shows->childCount() > 0 ? shows->child(shows->childCount() - 1) : nullptr);
    }
    static std::string bytesOf(const KX::ShowFileItem* item)
    {
        if (!item)
            return std::string();
        // The outline goes in front of the raw bytes so that a comparison by lines meets a
        // readable line naming the differing item before it reaches binary data.
        std::string out;
        outline(item, 0, out);
        return out + KXTest::writeToBuffer(*item);
    }
    // A line per item (type, name, children, a digest of its bytes): where a difference is.
    static void outline(const KX::ShowFileItem* item, int depth, std::string& out)
    {
        // An item at depth 2 is indented by four spaces, followed by its type number, its quoted
        // name, its number of children and the digest. std::hash need only give equal results
        // within one execution of the program, which is enough because both runs of a case happen
        // in the same test.
        out += std::string(size_t(depth) * 2, ' ') + std::to_string(item->typeId()) + " '" + item->name() +
               "' " + std::to_string(item->childCount());
        out += " " + std::to_string(std::hash<std::string>()(KXTest::writeToBuffer(*item)));
        out += "\n";
        for (const KX::ShowFileItem* child : item->children())
            outline(child, depth + 1, out);
    }

    // --- The animation editor's drawing ---
    QPointF scene(double x, double y) const
    {
        // Turns drawing coordinates into the scene coordinates that toTool() expects, using the
        // editor's current view matrix.
        const KX::Vector v = editor->viewMatrix().map(KX::Vector(x, y, 0));
        return QPointF(v.x, v.y);
    }
    QGraphicsScene* drawing() const { return editor->itemView()->scene(); }
    void toTool(QEvent::Type type, const QPointF& at)
    {
        // Hands the event straight to the current tool and passes by the scene's own delivery, so
        // no item under the point can take it. Without an editor or a current tool it does
        // nothing.
        AnimationEditor::Tool* tool = editor ? editor->currentTool() : nullptr;
        if (!tool)
            return;
        QGraphicsSceneMouseEvent e(type);
        // Qt reports no causing button for a move, while a press or release names the button that
        // changed.
        e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        e.setScenePos(at);
        e.setScreenPos(QPoint(int(at.x() / 100), int(at.y() / 100)));
        // The tool gets both the raw event and the point after the editor's constraints, so the
        // constraint has to be worked out afresh for each event.
        const AnimationEditor::Node p = editor->constrainPoint(at.x(), at.y());
        if (type == QEvent::GraphicsSceneMousePress)
            tool->mousePressEvent(&e, p);
        else if (type == QEvent::GraphicsSceneMouseMove)
            tool->mouseMoveEvent(&e, p);
        else
            tool->mouseReleaseEvent(&e, p);
    }
    static void toItem(QGraphicsItem* item, QEvent::Type type, const QPointF& at)
    {
        // Delivers to a given item without the scene looking for one under the point, so a drag
        // goes on reaching its handle wherever the pointer is. The item must be in a scene, and
        // its local position has to be filled in here because the scene does not do it on this
        // path.
        QGraphicsSceneMouseEvent e(type);
        e.setScenePos(at);
        e.setPos(item->mapFromScene(at));
        e.setButton(Qt::LeftButton);
        e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton
                                                               : Qt::MouseButtons(Qt::LeftButton));
        e.setButtonDownScenePos(Qt::LeftButton, at);
        item->scene()->sendEvent(item, &e);
    }
    // Through the scene, which finds the item under the point and makes it the mouse grabber.
    static void toScene(QGraphicsScene* target, QEvent::Type type, const QPointF& at)
    {
        if (!target)
            return;
        QGraphicsSceneMouseEvent e(type);
        e.setScenePos(at);
        e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        // The buttons still held: the left one during press and move, none once it is released.
        // The scene's mouse grabbing depends on this state.
        e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton
                                                               : Qt::MouseButtons(Qt::LeftButton));
        e.setButtonDownScenePos(Qt::LeftButton, at);
        QCoreApplication::sendEvent(target, &e);
    }
    void escapeInDrawing()
    {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(drawing(), &e);
    }

    // --- The frame list: the current frame dragged and dropped below the last one ---
    void dragAndDropFrame()
    {
        // Plays a whole drag by hand: press and moves until the list makes its QDrag, a copy of
        // what that carries, the release, and then the enter, move and drop events a real drop
        // would bring. What the drag carried is left in dragged for outcome().
        AnimationEditor::AnimationEditorFrameList& list = *editor->form().frameList;
        QWidget* viewport = list.viewport();
        const QPoint at = list.visualRect(list.currentIndex()).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        for (int step = 1; step <= 3; ++step) {
            // With a start distance of 10 pixels the moves land 20, 40 and 60 pixels from the
            // press, so the first one already passes the threshold.
            const QPoint to = at + QPoint(0, step * QApplication::startDragDistance() * 2);
            QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QDrag* drag = list.findChild<QDrag*>();
        ASSERT_NE(drag, nullptr) << "the frame list started no drag";
        // A QDrag owns its mime data, and the drop comes after the release, when the drag may be
        // gone. The items are therefore copied into data that lives to the end of this method.
        QMimeData data;
        const QString format = QLatin1String(ShowFileItemMimeData::ItemsFormat);
        data.setData(format, drag->mimeData()->data(format));
        dragged = payload(data);
        QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
        const QRect last =
            list.visualRect(model->index(list.model()->rowCount(list.rootIndex()) - 1, 0, list.rootIndex()));
        // Ten pixels past the last row, to the right if the list runs horizontally and underneath
        // otherwise, so the drop falls behind the last frame and not on it.
        const QPoint below = list.horizontal() ? QPoint(last.right() + 10, last.center().y())
                                               : QPoint(last.center().x(), last.bottom() + 10);
        QDragEnterEvent enter(below, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent over(below, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &over);
        QDropEvent dropped(below, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &dropped);
        EXPECT_TRUE(dropped.isAccepted());
    }

    // --- The timeline's animation list: the animation dragged out ---
    void dragAnimation()
    {
        TimeLine::EffectListView& list = *timeline->form().listViewAnimations;
        // A list view follows the mouse only while it is on the screen.
        timeline->show();
        timeline->form().sourcesDock->show();
        timeline->form().tabWidgetSources->setCurrentWidget(timeline->form().tabAnimations);
        QApplication::processEvents();
        ASSERT_TRUE(list.isVisible());
        // Computed after the dock and tab are shown and the events processed, because the layout
        // is settled only then. The check after it catches a row scrolled out of view.
        const QPoint at = list.visualRect(model->indexOfItem(animation)).center();
        ASSERT_TRUE(list.indexAt(at).isValid()) << "the animation is not in sight";
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &press);
        for (int step = 1; step <= 3; ++step) {
            const QPoint to = at + QPoint(step * QApplication::startDragDistance() * 2, 0);
            QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(list.viewport(), &move);
        }
        QDrag* drag = list.findChild<QDrag*>();
        ASSERT_NE(drag, nullptr) << "the animation list started no drag";
        // Nothing is dropped in this way in; what counts is the content of the drag, read before
        // the release ends it.
        dragged = payload(*drag->mimeData());
        QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &release);
    }
    // The objects a drag carries, every byte of them.
    static std::string payload(const QMimeData& data)
    {
        std::string out;
        // readItemsFromBytes() hands over new items that belong to the caller, so each is deleted
        // once its bytes are taken.
        for (KX::ShowFileItem* item :
             ShowFileModel::readItemsFromBytes(data.data(QLatin1String(ShowFileItemMimeData::ItemsFormat)))) {
            out += bytesOf(item);
            delete item;
        }
        // A drag without items gives "nothing", which keeps it apart from the empty string that
        // dragged holds when no drag took place.
        return out.empty() ? std::string("nothing") : out;
    }

    TimeLine::TimeLineEditor* timeline = nullptr;
    std::string dragged;
    // Guarded pointers, because acts such as Quit can destroy the windows while a gesture's
    // remaining events are still to be sent.
    QPointer<AnimationEditor::AnimationEditor> editor;
    QPointer<TimeLine::KeyFramerWidget> keyFramer;
    ShowFileModel* model = nullptr;
    KX::Show* show = nullptr;
    KX::Sequence* animation = nullptr;
    KX::Clip* clip = nullptr;
    KX::Frame* frame = nullptr;
    std::string original;
    QString savedFile;
    QPointer<AnimationEditor::VectorItem> nodeHandle;
    // Where the gesture pressed, in scene coordinates. Its start sets it, and the escape and the
    // remaining events measure from it.
    QPointF pressedAt;
};

struct Gesture
{
    // Also the key meets() compares with and part of the test's name, so renaming a gesture means
    // changing meets() too.
    const char* name;
    // Each start asserts that the gesture is really under way; otherwise a case could pass with
    // nothing to interrupt. The assertion leaves the lambda alone, so run() checks for it
    // afterwards.
    std::function<void(Program&)> start;
    // The user gives it up by hand.
    std::function<void(Program&)> escape;
    // The rest of its events, arriving after the act.
    std::function<void(Program&)> carryOn;
};

const Gesture gestures[] = {
    {"floating paste",
     [](Program& p) {
         KX::Frame source;
         source.appendChild(p.frame->child(0)->clone());
         QApplication::clipboard()->setMimeData(ShowFileModel::createMimeData({&source}));
         p.editor->form().editPasteAction->trigger();
         p.toTool(QEvent::GraphicsSceneMouseMove, p.scene(9000, 9000));
         ASSERT_EQ(p.frame->childCount(), 3u) << "nothing floats";
     },
     [](Program& p) { p.escapeInDrawing(); },
     [](Program& p) { p.toTool(QEvent::GraphicsSceneMouseMove, p.scene(12000, 9000)); }},
    {"shape preview",
     [](Program& p) {
         p.editor->form().actionDrawCircle->trigger();
         p.toTool(QEvent::GraphicsSceneMousePress, p.scene(5000, 5000));
         p.toTool(QEvent::GraphicsSceneMouseMove, p.scene(9000, 8000));
         ASSERT_EQ(p.frame->childCount(), 3u) << "no preview";
     },
     [](Program& p) { p.escapeInDrawing(); },
     [](Program& p) {
         p.toTool(QEvent::GraphicsSceneMouseMove, p.scene(10000, 8000));
         p.toTool(QEvent::GraphicsSceneMouseRelease, p.scene(10000, 8000));
     }},
    {"node drag",
     [](Program& p) {
         p.editor->itemView()->selectionModel()->select(p.model->indexOfItem(p.frame->child(1)),
                                                        QItemSelectionModel::ClearAndSelect);
         // Index 1 here matches child(1) of the frame, the open path. The handle is kept in a
         // guarded pointer because the act may remove it before carryOn runs.
         p.nodeHandle = p.editor->itemView()->pathObjects()[1]->handle(2);
         ASSERT_TRUE(p.nodeHandle);
         p.pressedAt = p.nodeHandle->scenePos();
         Program::toItem(p.nodeHandle, QEvent::GraphicsSceneMousePress, p.pressedAt);
         Program::toItem(p.nodeHandle, QEvent::GraphicsSceneMouseMove, p.pressedAt + QPointF(3000, 3000));
         ASSERT_NE(p.document(), p.original) << "the node did not move";
     },
     // The node is led back and let go.
     [](Program& p) {
         // Moving to the press point and releasing there gives a net movement of zero, which
         // should leave the document equal to original.
         Program::toItem(p.nodeHandle, QEvent::GraphicsSceneMouseMove, p.pressedAt);
         Program::toItem(p.nodeHandle, QEvent::GraphicsSceneMouseRelease, p.pressedAt);
     },
     [](Program& p) {
         // The act may have deleted the handle or taken it out of its scene, and toItem() needs
         // both.
         if (!p.nodeHandle || !p.nodeHandle->scene())
             return;
         Program::toItem(p.nodeHandle, QEvent::GraphicsSceneMouseMove, p.pressedAt + QPointF(4000, 4000));
         Program::toItem(p.nodeHandle, QEvent::GraphicsSceneMouseRelease, p.pressedAt + QPointF(4000, 4000));
     }},
    {"transform frame drag",
     [](Program& p) {
         p.editor->itemView()->selectionModel()->select(p.model->indexOfItem(p.frame->child(0)),
                                                        QItemSelectionModel::ClearAndSelect);
         AnimationEditor::SelectionTransformItem* box = p.editor->selectionFrame();
         ASSERT_TRUE(box && box->isVisible());
         p.pressedAt = box->handle(Role::MaxXMaxY)->pos();
         Program::toScene(p.drawing(), QEvent::GraphicsSceneMousePress, p.pressedAt);
         Program::toScene(p.drawing(), QEvent::GraphicsSceneMouseMove, p.pressedAt + QPointF(1500, 1000));
         Program::toScene(p.drawing(), QEvent::GraphicsSceneMouseMove, p.pressedAt + QPointF(3000, 2000));
         ASSERT_TRUE(box->isDragging());
         ASSERT_NE(p.document(), p.original) << "the frame scaled nothing";
     },
     [](Program& p) { p.escapeInDrawing(); },
     [](Program& p) {
         if (!p.editor)
             return;
         Program::toScene(p.drawing(), QEvent::GraphicsSceneMouseMove, p.pressedAt + QPointF(4000, 3000));
         Program::toScene(p.drawing(), QEvent::GraphicsSceneMouseRelease, p.pressedAt + QPointF(4000, 3000));
     }},
    {"stage key-frame drag",
     [](Program& p) {
         TimeLine::KeyFrameHandleItem* diamond = p.keyFramer->keyItems()[1];
         p.pressedAt = diamond->scenePos();
         Program::toScene(p.timeline->scene(), QEvent::GraphicsSceneMousePress, p.pressedAt);
         Program::toScene(p.timeline->scene(), QEvent::GraphicsSceneMouseMove,
                          p.pressedAt + QPointF(2000, 3000));
         ASSERT_NE(p.document(), p.original) << "the drag moved nothing";
     },
     // Escape is the timeline's Stop.
     [](Program& p) { p.timeline->form().actionStop->trigger(); },
     [](Program& p) {
         Program::toScene(p.timeline->scene(), QEvent::GraphicsSceneMouseMove,
                          p.pressedAt + QPointF(4000, 5000));
         Program::toScene(p.timeline->scene(), QEvent::GraphicsSceneMouseRelease,
                          p.pressedAt + QPointF(4000, 5000));
     }},
};

struct WayIn
{
    // meets() sorts the ways by how this name begins, and the test looks for "Yes to save" in it,
    // so the wording carries meaning: a new timeline command must start with "timeline" and an
    // editor command with "editor" or "tool".
    const char* name;
    std::function<void(Program&)> run;
};

// The composition is saved to the file the user names, answering Yes where it is asked about.
void saveAnswers(Program& p)
{
    p.prompt.answers.push_back(QMessageBox::Yes);
    p.prompt.names.push_back(p.savedFile);
}

const WayIn waysIn[] = {
    {"timeline Save",
     [](Program& p) {
         saveAnswers(p);
         p.timeline->form().actionShowSave->trigger();
     }},
    {"New, Yes to save",
     [](Program& p) {
         saveAnswers(p);
         p.timeline->form().actionShowNew->trigger();
     }},
    {"Open, Yes to save",
     [](Program& p) {
         saveAnswers(p);
         p.timeline->form().actionShowOpen->trigger();
     }},
    {"Quit, Yes to save",
     [](Program& p) {
         saveAnswers(p);
         p.controller->quit();
     }},
    {"timeline Delete", [](Program& p) { p.timeline->form().actionDelete->trigger(); }},
    {"timeline Cut", [](Program& p) { p.timeline->form().actionCut->trigger(); }},
    {"editor Delete", [](Program& p) { p.editor->form().actionDeleteObjects->trigger(); }},
    {"editor Cut", [](Program& p) { p.editor->form().editCutAction->trigger(); }},
    {"frame list drag and drop", [](Program& p) { p.dragAndDropFrame(); }},
    {"timeline animation drag", [](Program& p) { p.dragAnimation(); }},
    {"tool key R", [](Program& p) { p.editor->form().actionDrawRectangle->trigger(); }},
};

// Which ways in a gesture can meet. A drag holds the mouse in its own view, and the keys go to
// that view's window: the transform frame's and the nodes' drags meet neither the timeline's
// menus and keys nor a drag in the frame list; the stage's drag meets neither the editor's keys
// nor its frame list. Quit is the shell's own, which every window's Quit reaches.
bool meets(const Gesture& g, const WayIn& w)
{
    // rfind(prefix, 0) == 0 tests for a prefix. For "node drag" and "timeline Cut", editorDrag and
    // timelineWay are both true and the pair is left out; "Quit, Yes to save" fits none of the
    // groups and is kept for every gesture.
    const std::string gesture = g.name, way = w.name;
    const bool editorDrag = gesture == "node drag" || gesture == "transform frame drag";
    const bool stageDrag = gesture == "stage key-frame drag";
    const bool timelineWay =
        way.rfind("timeline", 0) == 0 || way.rfind("New", 0) == 0 || way.rfind("Open", 0) == 0;
    const bool editorWay = way.rfind("editor", 0) == 0 || way.rfind("tool", 0) == 0;
    const bool listDrag = way == "frame list drag and drop" || way == "timeline animation drag";
    if (editorDrag)
        return !timelineWay && !listDrag;
    if (stageDrag)
        return !editorWay && !listDrag;
    return true;
}

struct Outcome
{
    // saved stays empty if no file was written, and dragged if no drag was made, so an act that
    // does either in just one of the two runs shows up as a difference.
    std::string after, undone, saved, dragged;
    int index = 0;
    int count = 0;
    bool modified = false;
};

// What the act left: the composition, its steps, the saved file, and the composition once every
// step is undone as the main window undoes.
Outcome outcome(Program& p)
{
    // Lets work the act has queued finish before anything is read. All values of the act itself,
    // the modified state among them, are taken before the undo loop, which changes them.
    QCoreApplication::processEvents();
    Outcome o;
    o.after = p.document();
    o.index = p.stack()->index();
    o.count = p.stack()->count();
    o.modified = p.model->isModified(ShowFileModel::ShowsStack);
    o.dragged = p.dragged;
    if (QFile::exists(p.savedFile)) {
        // The file is loaded and written out again through bytesOf(), so the comparison is of the
        // composition it holds and has the same readable outline. A file that cannot be loaded
        // gives "unreadable", distinct from no file at all.
        std::unique_ptr<KX::ShowFileItem> loaded(p.model->loadFile(p.savedFile, true));
        o.saved = loaded ? Program::bytesOf(loaded.get()) : std::string("unreadable");
    }
    while (p.stack()->canUndo())
        p.model->undo(ShowFileModel::ShowsStack);
    o.undone = p.document();
    return o;
}

struct Case
{
    // Both pointers lead into the gestures and waysIn arrays, which last as long as the program,
    // so a Case can be copied freely.
    const Gesture* gesture;
    const WayIn* way;
};

std::vector<Case> cases()
{
    // Floating paste and shape preview meet all 11 ways, the two editor drags 4 each (Quit, the
    // editor's Delete and Cut, the tool key) and the stage drag 6, which makes 36 cases.
    std::vector<Case> all;
    for (const Gesture& g : gestures)
        for (const WayIn& w : waysIn)
            if (meets(g, w))
                all.push_back({&g, &w});
    return all;
}

class CrossWindowGestures : public Program, public ::testing::WithParamInterface<Case>
{
  protected:
    // Build, the gesture, then either Escape and the act, or the act and the rest of the gesture.
    Outcome run(bool escapeFirst, std::string* afterEscape)
    {
        build(escapeFirst ? QStringLiteral("escaped") : QStringLiteral("met"));
        if (HasFatalFailure())
            return Outcome();
        GetParam().gesture->start(*this);
        if (HasFatalFailure())
            return Outcome();
        // afterEscape is written in this branch alone, which is why the other run may pass null.
        if (escapeFirst) {
            GetParam().gesture->escape(*this);
            QCoreApplication::processEvents();
            *afterEscape = document();
        }
        GetParam().way->run(*this);
        // Here the gesture was still open when the act came, so its late moves and release follow
        // now; they must add nothing to the result. After Escape there is nothing left to carry
        // on.
        if (!escapeFirst)
            GetParam().gesture->carryOn(*this);
        Outcome o = outcome(*this);
        stop();
        // Both runs save under the same name. A file left by the first would be found by the
        // second run's outcome() even if that run saved nothing.
        QFile::remove(savedFile);
        // Objects given to deleteLater() are destroyed here, so the windows of this run are gone
        // before the next build() creates its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The second run starts from the same settings as the first.
        settings->clear();
        // A plain pointer does not clear itself as the guarded ones do, and dragged would
        // otherwise carry this run's drag into the next.
        timeline = nullptr;
        dragged.clear();
        return o;
    }
};

TEST_P(CrossWindowGestures, TheActSeesWhatTheWindowsHoldAfterEscape)
{
    std::string afterEscape;
    const Outcome expected = run(true, &afterEscape);
    ASSERT_FALSE(HasFatalFailure());
    const std::string original = this->original;
    // Escape leaves the document as it was before the gesture.
    EXPECT_EQ(KXTest::firstDifferingLine(afterEscape, original), "");
    const Outcome actual = run(false, nullptr);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(KXTest::firstDifferingLine(actual.after, expected.after), "");
    // Equal index and count mean that the interrupted gesture left no step of its own and
    // swallowed none of the act's.
    EXPECT_EQ(actual.index, expected.index);
    EXPECT_EQ(actual.count, expected.count);
    EXPECT_EQ(actual.modified, expected.modified);
    EXPECT_EQ(KXTest::firstDifferingLine(actual.saved, expected.saved), "");
    EXPECT_EQ(KXTest::firstDifferingLine(actual.dragged, expected.dragged), "");
    EXPECT_EQ(KXTest::firstDifferingLine(actual.undone, expected.undone), "");
    const std::string way = GetParam().way->name;
    // Two runs that both saved nothing would compare equal, so for the ways that save, the file
    // and the cleared modified state are checked directly as well.
    if (way.find("Yes to save") != std::string::npos || way == "timeline Save") {
        EXPECT_FALSE(actual.saved.empty());
        EXPECT_FALSE(actual.modified);
    }
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name = std::string(info.param.gesture->name) + "_" + info.param.way->name;
    // GoogleTest accepts letters, digits and underscores in these names. "stage key-frame drag"
    // with "New, Yes to save" becomes "stage_key_frame_drag_New__Yes_to_save". The cast is needed
    // because isalnum() is undefined for negative char values.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryWayInEveryGesture, CrossWindowGestures, ::testing::ValuesIn(cases()), caseName);

} // namespace
