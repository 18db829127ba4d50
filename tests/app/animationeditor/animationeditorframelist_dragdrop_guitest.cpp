// Frames dragged in the editor's frame list: a move is one undo step that keeps the frame's name,
// a drop on a thumbnail inserts beside it and never replaces its content, and a list that takes
// no frame refuses them, so that no frame is ever lost.

#include "tests/app/animationeditor/support/editorfixture.h"

#include "app/animationeditor/animationeditorframelist.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTableView>
#include <QUndoStack>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace KXAnimationEditorTest;

// One open editor on a five-frame animation. Each case builds its own, so the undo stack starts
// fresh and no drop affects the next case.
struct Frames
{
    EditorFixture f;
    // Both pointers are obtained through the fixture, and this struct deletes neither.
    KX::Sequence* animation = nullptr;
    AnimationEditor::AnimationEditor* w = nullptr;

    // Frames f1 .. f5, frame fi holding i rectangles.
    Frames()
    {
        animation = f.addAnimation(5, 0);
        for (unsigned i = 0; i < 5; ++i) {
            KX::ShowFileItem* frame = animation->frames()->child(i);
            frame->setName("f" + std::to_string(i + 1));
            // The differing object counts identify a frame's content whatever its name: f6:5 can
            // only be a copy of f5.
            for (unsigned k = 0; k <= i; ++k)
                frame->appendChild(rectangleObject(-1000.0 * (k + 1), -1000, 1000, 1000, 0xff00ff00u));
        }
        w = &f.open();
        w->openSequence(f.model->indexOfItem(animation));
        w->show();
        // Lets the pending show and layout events run, since the tests take their drop points from
        // the thumbnails' rectangles.
        QApplication::processEvents();
    }
    AnimationEditor::AnimationEditorFrameList& list() const { return *w->form().frameList; }
    QUndoStack* stack() const { return f.model->undoStack(0); }
    // Rows count below the list's root index, so row 0 is the first frame the list shows.
    QModelIndex frameIndex(int row) const { return f.model->index(row, 0, list().rootIndex()); }
    // "name:objects" of every frame, in order.
    std::vector<std::string> frames() const
    {
        std::vector<std::string> out;
        for (const KX::ShowFileItem* frame : animation->frames()->children())
            out.push_back(frame->name() + ":" + std::to_string(frame->childCount()));
        return out;
    }
    // A point inside the thumbnail of `row`, in its first or second half along the list.
    QPoint inThumbnail(int row, bool firstHalf) const
    {
        const QRect r = list().visualRect(frameIndex(row));
        const QPoint c = r.center();
        // A quarter of the length off the centre puts the point at one or three quarters of the
        // thumbnail, well clear of the halfway line that decides between before and after.
        const int d = list().horizontal() ? r.width() / 4 : r.height() / 4;
        return list().horizontal() ? QPoint(firstHalf ? c.x() - d : c.x() + d, c.y())
                                   : QPoint(c.x(), firstHalf ? c.y() - d : c.y() + d);
    }
};

// Plays a drag as enter, move and drop events sent straight to the viewport, without a mouse or a
// drag loop. The caller keeps ownership of the data. True means that both the move and the drop
// were accepted.
bool drop(QWidget* viewport, const QPoint& at, QMimeData* data, Qt::DropAction action)
{
    // Every event offers copy and move alike; the modifier and setDropAction() tell the target
    // which one is wanted.
    const Qt::KeyboardModifiers modifiers = action == Qt::MoveAction ? Qt::ShiftModifier : Qt::NoModifier;
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, modifiers);
    enter.setDropAction(action);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, modifiers);
    move.setDropAction(action);
    QApplication::sendEvent(viewport, &move);
    // Read before the drop, which is sent even after a refusal. A target that refuses the move but
    // still takes the drop then shows up in the frame order.
    const bool allowed = move.isAccepted();
    QDropEvent event(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, modifiers);
    event.setDropAction(action);
    QApplication::sendEvent(viewport, &event);
    return allowed && event.isAccepted();
}

TEST(AnimationEditorFrameListDragDropTest, MovesAreOneStepAndDropsNeverReplaceOrLoseFrames)
{
    enum Target { Thumbnail, BelowTheLast, LayerList };
    // clang-format off
    const struct Case
    {
        const char* name;
        // Rows as they stand before the drop. Row 1 dropped before row 4 ends at row 3, because
        // taking it out moves the rows behind it up by one.
        std::vector<int> dragged;
        Target target;
        // The row and the half matter for the Thumbnail target alone; the other targets ignore
        // them.
        int row;
        bool firstHalf;
        Qt::DropAction action;
        bool accepted;
        std::vector<std::string> expected;
        // Undo steps after the drop: 0 for a refused drop, and also for an accepted move that
        // leaves the order as it was.
        int steps;
    } cases[] = {
        {"move down before a thumbnail", {1}, Thumbnail, 4, true, Qt::MoveAction, true,
         {"f1:1", "f3:3", "f4:4", "f2:2", "f5:5"}, 1},
        {"move up after a thumbnail", {3}, Thumbnail, 0, false, Qt::MoveAction, true,
         {"f1:1", "f4:4", "f2:2", "f3:3", "f5:5"}, 1},
        {"move two to the end", {0, 2}, BelowTheLast, 0, false, Qt::MoveAction, true,
         {"f2:2", "f4:4", "f5:5", "f1:1", "f3:3"}, 1},
        {"move onto its own place", {2}, Thumbnail, 2, true, Qt::MoveAction, true,
         {"f1:1", "f2:2", "f3:3", "f4:4", "f5:5"}, 0},
        {"copy onto a thumbnail goes beside it", {0}, Thumbnail, 2, true, Qt::CopyAction, true,
         {"f1:1", "f2:2", "f6:1", "f3:3", "f4:4", "f5:5"}, 1},
        {"copy onto the second half goes after it", {4}, Thumbnail, 1, false, Qt::CopyAction, true,
         {"f1:1", "f2:2", "f6:5", "f3:3", "f4:4", "f5:5"}, 1},
        {"move onto the layer list is refused", {1}, LayerList, 0, true, Qt::MoveAction, false,
         {"f1:1", "f2:2", "f3:3", "f4:4", "f5:5"}, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frames e;
        const std::vector<std::string> before = e.frames();
        QModelIndexList dragged;
        for (int row : c.dragged)
            dragged.append(e.frameIndex(row));
        // The model makes the payload, as in a real drag. The events merely borrow the pointer, so
        // the data has to live until drop() returns.
        std::unique_ptr<QMimeData> data(e.f.model->mimeData(dragged));
        QWidget* viewport = e.list().viewport();
        QPoint at;
        if (c.target == Thumbnail) {
            at = e.inThumbnail(c.row, c.firstHalf);
        } else if (c.target == BelowTheLast) {
            // Ten pixels past the fifth and last thumbnail, along the list's direction. The
            // assertion makes sure that the point hits no item, or the case would test a thumbnail
            // drop instead.
            const QRect last = e.list().visualRect(e.frameIndex(4));
            at = e.list().horizontal() ? QPoint(last.right() + 10, last.center().y())
                                       : QPoint(last.center().x(), last.bottom() + 10);
            ASSERT_FALSE(e.list().indexAt(at).isValid());
        } else {
            QTableView* layers = e.w->form().layerList;
            viewport = layers->viewport();
            // The events go to the layer list's own viewport, at the centre of its first row in
            // column 2.
            at = layers->visualRect(layers->model()->index(0, 2, layers->rootIndex())).center();
        }
        EXPECT_EQ(drop(viewport, at, data.get(), c.action), c.accepted);
        EXPECT_EQ(e.frames(), c.expected);
        // A wrong count ends the test here, since the single undo below restores the old order
        // only if the drop made exactly one step.
        ASSERT_EQ(e.stack()->count(), c.steps);
        if (c.steps == 0)
            continue;
        if (c.action == Qt::MoveAction) {
            EXPECT_EQ(e.stack()->undoText(), QStringLiteral("Move Frames"));
            // Matches the case by its text, so renaming that case also ends the screenshot.
            if (c.target == Thumbnail && std::string(c.name) == "move down before a thumbnail")
                e.list().grab().save(screenshotPath(QStringLiteral("framelist-moved")));
        }
        // The lists compared hold names and counts, so a step that brought a frame back under a
        // new name or without its objects would fail.
        e.stack()->undo();
        EXPECT_EQ(e.frames(), before);
        e.stack()->redo();
        EXPECT_EQ(e.frames(), c.expected);
    }
}

} // namespace
