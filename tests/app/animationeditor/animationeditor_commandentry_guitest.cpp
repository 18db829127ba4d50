// A command chosen in the middle of a gesture (floating paste, shape preview, node drag, an arc
// continuing a path, a polyline) does what it does after the user ended the gesture by hand:
// the document, the same after undoing and redoing every step, and the saved file.

#include "tests/app/animationeditor/support/editorfixture.h"

#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/pathobject.h"
#include "app/animationeditor/view/tool.h"
#include "app/animationeditor/view/vectoritem.h"
#include "app/showtree/showfileitemmimedata.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "tests/support/memorycontainer.h"
#include "tests/support/showfiletestutil.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsSceneMouseEvent>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace KXAnimationEditorTest;

// The node has the same opaque red on its incoming and outgoing side; everything else keeps the
// defaults of PathNode.
KX::PathNode node(double x, double y)
{
    KX::PathNode n;
    n.x = x;
    n.y = y;
    n.colourIn = n.colourOut = 0xffff0000u;
    return n;
}

// One editor window with its own document. Every run of the test builds a new one, so the run
// ended by hand and the interrupted run start from equal content and share no undo history.
struct Editor
{
    EditorFixture f;
    KX::Sequence* animation = nullptr;
    KX::Sequence* other = nullptr;
    AnimationEditor::AnimationEditor* w = nullptr;
    KX::Frame* frame = nullptr;
    QString savedFile;
    // A QPointer turns null when the handle is deleted, which a command may cause by rebuilding
    // the overlay; the node drag tests it before sending further events.
    QPointer<AnimationEditor::VectorItem> handle;
    QPointF handleFrom;

    Editor()
    {
        // Frame 1: a closed rectangle and an open path of three nodes; frame 2 empty.
        animation = f.addAnimation(2, 0);
        auto* layer = static_cast<KX::Layer*>(animation->layers()->child(0));
        auto* first = static_cast<KX::Frame*>(animation->frames()->child(0));
        first->setName("f1");
        animation->frames()->child(1)->setName("f2");
        KX::VectorObject* box = rectangleObject(-6000, -6000, -2000, -2000, 0xff00ff00u);
        auto* open = new KX::VectorObject;
        auto path = std::make_unique<KX::Path>();
        // The last node lies at (0, 0), where the arc gesture clicks to continue this path, and it
        // is the node with index 2 that the node drag moves.
        path->setNodeList({node(-20000, 0), node(-10000, 10000), node(0, 0)});
        open->appendPath(std::move(path));
        // The order matters: the gestures reach the rectangle as child 0 of the frame and the open
        // path as child 1.
        for (KX::VectorObject* object : {box, open}) {
            object->setLayer(layer);
            first->appendChild(object);
        }
        // A second animation gives the command that switches animations a target. It is also part
        // of document(), so a gesture that spills over into it shows up as a difference.
        other = f.addAnimation(1, 1);
        other->setName("Other");
        w = &f.open();
        w->openSequence(f.model->indexOfItem(animation));
        // With snapping off, the points given by the gestures are not pulled to the grid.
        w->form().actionSnapToGrid->setChecked(false);
        frame = w->currentFrame();
        // Only the name is set here. The file comes into being when a command saves, and outcome()
        // takes its existence as the sign that one did.
        savedFile = f.folder.filePath(QStringLiteral("saved.kxa"));
    }

    QUndoStack* stack() const { return f.model->undoStack(0); }
    // Both animations written in memory under a fixed key (every byte of every object), after a
    // line per frame saying what a difference is about.
    std::string document() const { return bytesOf({animation, other}); }
    // The summary comes first so that a comparison stopping at the first differing line reports a
    // readable frame line before it reaches the written bytes.
    static std::string bytesOf(const std::vector<KX::ShowFileItem*>& items)
    {
        std::string out = summary(items);
        for (const KX::ShowFileItem* item : items)
            out += KXTest::writeContainer([item](KX::BlockFile& file) { item->write(file); });
        return out;
    }
    // Each frame gives its quoted name and, per object, a bracket with the node count of each
    // path: the open path of three nodes adds " [3 ]", and the empty second frame is just 'f2'. An
    // arc left in the path would change the 3.
    static std::string summary(const std::vector<KX::ShowFileItem*>& items)
    {
        std::string out;
        for (const KX::ShowFileItem* item : items) {
            const auto* sequence = dynamic_cast<const KX::Sequence*>(item);
            if (!sequence)
                continue;
            for (const KX::ShowFileItem* frame : sequence->frames()->children()) {
                out += "'" + frame->name() + "'";
                for (const KX::ShowFileItem* object : frame->children()) {
                    out += " [";
                    for (const KX::ShowFileItem* path : object->children())
                        out += std::to_string(static_cast<const KX::Path*>(path)->nodeCount()) + " ";
                    out += "]";
                }
                out += "\n";
            }
        }
        return out + "--\n";
    }
    // Maps document coordinates through the view matrix in force at the time of the call and drops
    // the depth. After a change of view the same arguments may therefore give another scene
    // position.
    QPointF scene(double x, double y) const
    {
        const KX::Vector v = w->viewMatrix().map(KX::Vector(x, y, 0));
        return QPointF(v.x, v.y);
    }
    // Calls the current tool's handler directly instead of going through the scene, and does
    // nothing if no tool is active. Any type other than press or move is treated as a release.
    void toTool(QEvent::Type type, const QPointF& at, Qt::MouseButton button = Qt::LeftButton)
    {
        AnimationEditor::Tool* tool = w ? w->currentTool() : nullptr;
        if (!tool)
            return;
        QGraphicsSceneMouseEvent e(type);
        // In Qt, button() names the button that caused the event, and a move has none.
        e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
        e.setScenePos(at);
        // Screen positions are scene positions divided by 100 and cut to whole numbers, so scene
        // (5000, 5000) becomes (50, 50).
        e.setScreenPos(QPoint(int(at.x() / 100), int(at.y() / 100)));
        // Tools take the raw event together with the point after the window's constraints, so both
        // are supplied here.
        const AnimationEditor::Node p = w->constrainPoint(at.x(), at.y());
        if (type == QEvent::GraphicsSceneMousePress)
            tool->mousePressEvent(&e, p);
        else if (type == QEvent::GraphicsSceneMouseMove)
            tool->mouseMoveEvent(&e, p);
        else
            tool->mouseReleaseEvent(&e, p);
    }
    void click(const QPointF& at)
    {
        toTool(QEvent::GraphicsSceneMousePress, at);
        toTool(QEvent::GraphicsSceneMouseRelease, at);
    }
    // The key goes straight to the tool, so neither keyboard focus nor the window's own shortcuts
    // play a part.
    void escape()
    {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        if (w && w->currentTool())
            w->currentTool()->keyPressEvent(&e);
    }
    // For items that handle the mouse themselves, such as node handles. The item must be in a
    // scene, because the event is sent through it; the position is given both in scene and in item
    // coordinates.
    static void toItem(QGraphicsItem* item, QEvent::Type type, const QPointF& at)
    {
        QGraphicsSceneMouseEvent e(type);
        e.setScenePos(at);
        e.setPos(item->mapFromScene(at));
        e.setButton(Qt::LeftButton);
        e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton
                                                               : Qt::MouseButtons(Qt::LeftButton));
        e.setButtonDownScenePos(Qt::LeftButton, at);
        item->scene()->sendEvent(item, &e);
    }
};

// The run ended by hand uses start and finishByHand, then the command; the interrupted run uses
// start, the command, then carryOn. Whatever start leaves pending must be something finishByHand
// can end.
struct Gesture
{
    const char* name;
    std::function<void(Editor&)> start;
    // How the user ends it by hand.
    std::function<void(Editor&)> finishByHand;
    // The rest of the gesture's events, arriving after the command.
    std::function<void(Editor&)> carryOn;
};

// A command works only through the editor it is given, so the same entry serves both runs. The
// saves flag makes the test demand a file and compare its content.
struct Command
{
    const char* name;
    std::function<void(Editor&)> run;
    bool saves;
};

const Gesture gestures[] = {
    {"floating paste",
     [](Editor& e) {
         KX::Frame source;
         // A clone of the rectangle goes to the clipboard, so the original stays in its frame and
         // the pasted copy is a separate object.
         source.appendChild(e.frame->child(0)->clone());
         QApplication::clipboard()->setMimeData(ShowFileModel::createMimeData({&source}));
         e.w->form().editPasteAction->trigger();
         e.toTool(QEvent::GraphicsSceneMouseMove, e.scene(9000, 9000));
     },
     [](Editor& e) { e.escape(); },
     [](Editor& e) { e.toTool(QEvent::GraphicsSceneMouseMove, e.scene(12000, 9000)); }},
    {"shape preview",
     [](Editor& e) {
         // Press and move without a release leave the circle half drawn when the command arrives.
         e.w->form().actionDrawCircle->trigger();
         e.toTool(QEvent::GraphicsSceneMousePress, e.scene(5000, 5000));
         e.toTool(QEvent::GraphicsSceneMouseMove, e.scene(9000, 8000));
     },
     [](Editor& e) { e.escape(); },
     [](Editor& e) {
         // The late move and release are what a user still holding the button would produce; they
         // must not bring the abandoned circle back.
         e.toTool(QEvent::GraphicsSceneMouseMove, e.scene(10000, 8000));
         e.toTool(QEvent::GraphicsSceneMouseRelease, e.scene(10000, 8000));
     }},
    {"node drag",
     [](Editor& e) {
         // Selecting the open path comes first, since the handle is then taken from the overlays
         // the view holds.
         e.w->itemView()->selectionModel()->select(e.f.model->indexOfItem(e.frame->child(1)),
                                                   QItemSelectionModel::ClearAndSelect);
         AnimationEditor::PathObject* overlay = e.w->itemView()->pathObjects()[1];
         e.handle = overlay->handle(2);
         ASSERT_TRUE(e.handle);
         // Read before the press, because the moves that follow shift the handle and the way back
         // needs the starting point.
         e.handleFrom = e.handle->scenePos();
         Editor::toItem(e.handle, QEvent::GraphicsSceneMousePress, e.handleFrom);
         Editor::toItem(e.handle, QEvent::GraphicsSceneMouseMove, e.handleFrom + QPointF(3000, 3000));
     },
     [](Editor& e) {
         // Moving back to the start before releasing leaves the node where it was, so the expected
         // outcome is that of a drag which changed nothing.
         Editor::toItem(e.handle, QEvent::GraphicsSceneMouseMove, e.handleFrom);
         Editor::toItem(e.handle, QEvent::GraphicsSceneMouseRelease, e.handleFrom);
     },
     [](Editor& e) {
         // The command may have deleted the handle or taken it out of the scene, and toItem()
         // needs both the item and its scene.
         if (!e.handle || !e.handle->scene())
             return;
         Editor::toItem(e.handle, QEvent::GraphicsSceneMouseMove, e.handleFrom + QPointF(4000, 4000));
         Editor::toItem(e.handle, QEvent::GraphicsSceneMouseRelease, e.handleFrom + QPointF(4000, 4000));
     }},
    {"arc continuing a path",
     [](Editor& e) {
         e.w->form().actionDrawCircularArc->trigger();
         // The first click hits the open path's last node at (0, 0), so the arc extends that path
         // instead of starting a new object.
         e.click(e.scene(0, 0));
         e.click(e.scene(6000, 6000));
         e.toTool(QEvent::GraphicsSceneMouseMove, e.scene(12000, 0));
         // Proves that the gesture really is in progress: the unfinished arc already adds nodes to
         // the document's own path of three, which is why a command must end it before working on
         // the document.
         ASSERT_GT(static_cast<const KX::Path*>(e.frame->child(1)->child(0))->nodeCount(), 3u);
     },
     [](Editor& e) { e.escape(); },
     [](Editor& e) { e.toTool(QEvent::GraphicsSceneMouseMove, e.scene(13000, 0)); }},
    {"polyline",
     [](Editor& e) {
         e.w->form().actionDrawPolyLine->trigger();
         // Four clicks fix three segments, and the move after them leaves a fourth one following
         // the mouse.
         for (const QPointF& p :
              {QPointF(4000, 4000), QPointF(8000, 4000), QPointF(8000, 9000), QPointF(12000, 9000)})
             e.click(e.scene(p.x(), p.y()));
         e.toTool(QEvent::GraphicsSceneMouseMove, e.scene(15000, 15000));
     },
     // Escape keeps the path up to its last click.
     [](Editor& e) { e.escape(); },
     [](Editor& e) { e.toTool(QEvent::GraphicsSceneMouseMove, e.scene(16000, 15000)); }},
};

const Command commands[] = {
    {"Save",
     [](Editor& e) {
         // The file name has to be queued before the action runs, because the prompt is answered
         // from this list while the action is being carried out.
         e.f.services->userPrompt.names.push_back(e.savedFile);
         e.w->form().actionSave->trigger();
     },
     true},
    {"Save As",
     [](Editor& e) {
         e.f.services->userPrompt.names.push_back(e.savedFile);
         e.w->form().actionSaveAs->trigger();
     },
     true},
    {"Duplicate Frame", [](Editor& e) { e.w->form().actionDuplicateFrame->trigger(); }, false},
    {"Delete Frame", [](Editor& e) { e.w->form().actionDeleteFrame->trigger(); }, false},
    {"Insert Frame", [](Editor& e) { e.w->form().actionInsertFrame->trigger(); }, false},
    {"Clear Frame", [](Editor& e) { e.w->form().actionClearFrame->trigger(); }, false},
    {"Name Frame",
     [](Editor& e) {
         // The script stands in for the user while the dialog is up: it fills in the text and
         // returns the result code, so nothing waits for input.
         e.f.services->userPrompt.dialogScript = [](QDialog& d) {
             static_cast<QInputDialog&>(d).setTextValue(QStringLiteral("renamed"));
             return int(QDialog::Accepted);
         };
         e.w->form().actionNameFrame->trigger();
     },
     false},
    {"Next Frame", [](Editor& e) { e.w->form().actionNextFrame->trigger(); }, false},
    {"Last Frame", [](Editor& e) { e.w->lastFrameShortcut()->activated(); }, false},
    {"Cut", [](Editor& e) { e.w->form().editCutAction->trigger(); }, false},
    {"Copy then Paste",
     [](Editor& e) {
         e.w->form().editCopyAction->trigger();
         e.w->form().editPasteAction->trigger();
         // The paste starts a floating gesture of its own. Ending it here, in both runs, keeps the
         // outcome from being read in the middle of a gesture.
         e.escape();
     },
     false},
    {"Delete", [](Editor& e) { e.w->form().actionDeleteObjects->trigger(); }, false},
    {"Select All then Mirror",
     [](Editor& e) {
         // Two commands in a row: the first meets the pending gesture, the second works on the
         // selection the first has made.
         e.w->form().actionSelectAll->trigger();
         e.w->form().actionMirrorHorizontally->trigger();
     },
     false},
    {"Top view", [](Editor& e) { e.w->form().actionViewTop->trigger(); }, false},
    {"Show another animation", [](Editor& e) { e.w->openSequence(e.f.model->indexOfItem(e.other)); }, false},
    {"Close", [](Editor& e) { e.w->close(); }, false},
};

// What one run leaves behind: the document after the command, after undoing everything and after
// redoing everything, the content of the saved file, and the number of undo steps. An empty saved
// string means that no file was written.
struct Outcome
{
    std::string after, undone, redone, saved;
    int steps = 0;
};

// Undoes every step back to the start and redoes them all, as the main window does (each undo
// and redo ends the editor's gesture first).
Outcome outcome(Editor& e, const std::string& original, int start)
{
    Outcome o;
    // Taken before the undo loop below changes the document.
    o.after = e.document();
    QUndoStack* stack = e.stack();
    // The index is the current position in the undo history, so the difference counts the steps
    // now applied: a start of 2 and an index of 4 give 2 steps.
    o.steps = stack->index() - start;
    if (QFile::exists(e.savedFile)) {
        // The file is loaded and written again by the same routine as the document, so two saves
        // are compared by content under one key. A file that fails to load gives a text of its
        // own, distinct from the empty string for no file.
        std::unique_ptr<KX::ShowFileItem> loaded(e.f.model->loadFile(e.savedFile, true));
        o.saved = loaded ? Editor::bytesOf({loaded.get()}) : std::string("unreadable");
    }
    // Stops at the index noted before the gesture, not at zero, so steps from setting up the
    // document stay applied.
    while (stack->index() > start)
        stack->undo();
    o.undone = e.document();
    // Checked here, so it holds for both runs: undoing everything has to bring back the document
    // as it was before the gesture.
    EXPECT_EQ(KXTest::firstDifferingLine(o.undone, original), "");
    while (stack->canRedo())
        stack->redo();
    o.redone = e.document();
    return o;
}

TEST(AnimationEditorCommandEntryTest, CommandsMidGestureActAsAfterTheGestureEnded)
{
    for (const Gesture& g : gestures) {
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(g.name) + " / " + c.name);
            Outcome expected, actual;
            std::string original;
            {
                Editor e;
                // With the window as context object, Qt drops this connection when the window is
                // destroyed, so undoing after Close does not call into it.
                QObject::connect(e.f.model.get(), &ShowFileModel::undoExecuted, e.w,
                                 [&e] { e.w->undoAbort(); });
                // Kept outside this block because the second run is measured against it too; that
                // works since both editors are built the same way.
                original = e.document();
                const int start = e.stack()->index();
                g.start(e);
                g.finishByHand(e);
                QCoreApplication::processEvents();
                c.run(e);
                QCoreApplication::processEvents();
                expected = outcome(e, original, start);
            }
            {
                Editor e;
                QObject::connect(e.f.model.get(), &ShowFileModel::undoExecuted, e.w,
                                 [&e] { e.w->undoAbort(); });
                const int start = e.stack()->index();
                g.start(e);
                // The command follows with no event processing in between, so it meets the gesture
                // exactly as start left it.
                c.run(e);
                // After Close there may be no window left to receive the remaining events.
                if (e.f.window)
                    g.carryOn(e);
                QCoreApplication::processEvents();
                actual = outcome(e, original, start);
            }
            EXPECT_EQ(KXTest::firstDifferingLine(actual.after, expected.after), "");
            // Equal documents are not enough: an abandoned gesture could leave an extra undo step
            // that the user would have to step through.
            EXPECT_EQ(actual.steps, expected.steps);
            // Compared with the expected run rather than with this run's own state, so redoing
            // must also reach the result of the gesture ended by hand.
            EXPECT_EQ(KXTest::firstDifferingLine(actual.redone, expected.after), "");
            if (c.saves) {
                // Without this check, two runs that both wrote nothing would compare as equal.
                EXPECT_FALSE(actual.saved.empty());
                EXPECT_EQ(KXTest::firstDifferingLine(actual.saved, expected.saved), "");
            }
        }
    }
}

} // namespace
