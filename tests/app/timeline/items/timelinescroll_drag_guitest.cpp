// Editing on the timeline items view with the mouse, drag and drop and the clipboard: every
// gesture changes the tree live and ends in one undo step that gives back the very bytes the
// tree had; a click alone records nothing.
//
// The fixture's 60 s act spans 1000 columns (60 ms each); rows are 41 pixels apart.

#include "tests/app/timeline/items/support/itemsfixture.h"
#include "tests/app/timeline/support/guienvironment.h"
#include "tests/support/recordingprompt.h"
#include "tests/support/showfiletestutil.h"

#include "app/showtree/showfileitembytes.h"
#include "app/showtree/showfileitemmimedata.h"
#include "app/timeline/items/rubberband.h"
#include "app/timeline/ruler/cursor.h"
#include "engine/model/container/blockfile.h"
#include "engine/effects/keyframe.h"
#include "engine/effects/keyframetrack.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/projectionbus.h"
#include "engine/model/timeline/patternclip.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace KXItemsTest;
using TimeLine::TimeLineScroll;

namespace {

constexpr int kRowPitch = 41;
// Gives a y well inside a row, 20 pixels below its top: row 0 gives 20, row 3 gives 143. The mouse
// helpers take viewport coordinates, so the result can be used as it is while the view is not
// scrolled down.
int rowY(int row)
{
    return row * kRowPitch + 20;
}

// sendEvent delivers synchronously, so a test can check the tree or the selection as soon as the
// helper returns. As in Qt's own events, button is the one that changed and buttons is the state
// after the change; the three wrappers below fill in the matching pairs.
void mouse(TimeLineScroll& view, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* vp = view.viewport();
    QMouseEvent event(type, QPointF(pos), QPointF(vp->mapToGlobal(pos)), button, buttons, modifiers);
    QApplication::sendEvent(vp, &event);
}

void press(TimeLineScroll& view, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(view, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, modifiers);
}

// A move is caused by no button, hence NoButton first; LeftButton in the held state is what tells
// a drag from a hover.
void moveHeld(TimeLineScroll& view, QPoint pos)
{
    mouse(view, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}

// The held state is already empty here, because Qt reports the buttons as they are after the
// release.
void release(TimeLineScroll& view, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(view, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton, modifiers);
}

// Jumps to the target in a single move, so the whole distance reaches the view at once and limits
// such as the show's ends are hit in one go.
void dragWithMouse(TimeLineScroll& view, QPoint from, QPoint to)
{
    press(view, from);
    moveHeld(view, to);
    release(view, to);
}

// The show's plain block bytes: every field of every item, links as the names they store.
std::string bytesOf(KX::ShowFileItem* item)
{
    // Works on the live item, which is why the parameter is not const. Two snapshots can be
    // compared because both are taken in this same unresolved state.
    item->unresolveLinks();
    return KXTest::plainBlockBytes(*item);
}

// The cast is unchecked: the index must name an existing child and that child must be a track
// item. That is why tests assert the child count before they read times through it.
KX::TrackItem* itemOf(KX::Track* track, unsigned i)
{
    return static_cast<KX::TrackItem*>(track->child(i));
}

// Keeps the children's order, so comparing the result checks both which items a track holds and
// how they are sorted.
std::vector<std::string> names(const KX::Track* track)
{
    std::vector<std::string> out;
    for (const KX::ShowFileItem* child : track->children())
        out.push_back(child->name());
    return out;
}

// The selection is emptied first and each item is then added with Select, so the items accumulate;
// ClearAndSelect in the loop would leave just the last one. The current index is not set here.
void selectOnly(ItemsFixture& f, std::vector<KX::ShowFileItem*> items)
{
    f.selection->clearSelection();
    for (KX::ShowFileItem* item : items)
        f.selection->select(f.indexOf(item), QItemSelectionModel::Select);
}

// An animation of n empty frames in the show's animation folder.
KX::Sequence* addAnimation(ItemsFixture& f, const char* name, int n)
{
    // The animation goes straight into the tree and not through the undo stack, so a test that
    // calls this still starts with zero recorded steps. It must be called before the test takes
    // its byte snapshot.
    auto* animation = new KX::Sequence;
    animation->setName(name);
    // A new Sequence already has its Frames child, so the result is used without a null check.
    KX::ShowFileItem* frames = animation->firstChildOfType(KX::TypeId::Frames);
    for (int i = 0; i < n; ++i)
        frames->appendChild(new KX::Frame);
    f.w.show->firstChildOfType(KX::TypeId::SequenceFolder)->appendChild(animation);
    return animation;
}

// The event only points at the mime data. The caller keeps ownership and must keep the data alive
// through the moves and the final drop or leave.
void dragEnter(TimeLineScroll& view, const QMimeData* data, QPoint pos)
{
    QDragEnterEvent event(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
}

void dragMove(TimeLineScroll& view, const QMimeData* data, QPoint pos)
{
    QDragMoveEvent event(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
}

// A leave event carries neither data nor position, so the view has to undo a live drag from what
// it remembered since the enter.
void dragLeave(TimeLineScroll& view)
{
    QDragLeaveEvent event;
    QApplication::sendEvent(view.viewport(), &event);
}

void drop(TimeLineScroll& view, const QMimeData* data, QPoint pos)
{
    QDropEvent event(QPointF(pos), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
}

// Uses limits instead of one exact colour, so slightly blended outline pixels still count: (201,
// 79, 79) is red, (200, 0, 0) is not.
bool isRed(const QColor& c)
{
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

} // namespace

// --- Clicks and selection ------------------------------------------------------------------

TEST(TimeLineScrollDrag, AClickSelectsAndMovesThePlayheadButRecordsNothing)
{
    // At 60 ms a column, column 50 is 3 s, the middle of a1 (2..4 s, columns 33 to 66) and far
    // enough from its edges that the press is no scaling.
    ItemsFixture f;
    KX::ShowFileItem* a1 = f.w.a->child(1);
    const std::string before = bytesOf(f.w.show);
    press(*f.view, QPoint(50, rowY(0)));
    release(*f.view, QPoint(50, rowY(0)));
    EXPECT_EQ(f.stack()->count(), 0);
    EXPECT_EQ(f.view->playheadTime(), 50 * 60 * ms);
    EXPECT_EQ(f.selection->selectedIndexes(), QModelIndexList{f.indexOf(a1)});
    EXPECT_EQ(f.selection->currentIndex(), f.indexOf(a1));
    // The step count alone would miss a change made to the tree without a command, so the bytes
    // are compared as well.
    EXPECT_EQ(bytesOf(f.w.show), before);
}

// The steps share one fixture and build on each other: each expected list is the selection left by
// the previous step, changed by this click. Reordering or removing a step changes what the later
// ones must expect.
TEST(TimeLineScrollDrag, ModifiersAndEmptySpaceChangeTheSelection)
{
    ItemsFixture f;
    KX::ShowFileItem* a0 = f.w.a->child(0);
    KX::ShowFileItem* a1 = f.w.a->child(1);
    KX::ShowFileItem* b1 = f.w.b->child(1);
    struct Step
    {
        QPoint pos;
        Qt::KeyboardModifiers modifiers;
        std::vector<KX::ShowFileItem*> selected;
    };
    // The columns as times: 50 is 3 s in a1, 70 is 4.2 s in b1, 8 is 0.48 s in a0, and 35 is 2.1
    // s, just right of a1's left edge at column 33. Column 500 on row 3 is empty, as track D has
    // no items.
    const Step steps[] = {
        {{50, rowY(0)}, Qt::NoModifier, {a1}},
        {{70, rowY(1)}, Qt::ShiftModifier, {a1, b1}},
        {{8, rowY(0)}, Qt::ControlModifier, {a1, b1, a0}},
        // Ctrl on a selected item's edge deselects it and starts nothing.
        {{35, rowY(0)}, Qt::ControlModifier, {b1, a0}},
        // Shift on empty space keeps the selection; a plain click there empties it.
        {{500, rowY(3)}, Qt::ShiftModifier, {b1, a0}},
        {{500, rowY(3)}, Qt::NoModifier, {}},
    };
    for (const Step& step : steps) {
        press(*f.view, step.pos, step.modifiers);
        release(*f.view, step.pos, step.modifiers);
        QModelIndexList expected;
        for (KX::ShowFileItem* item : step.selected)
            expected << f.indexOf(item);
        QModelIndexList got = f.selection->selectedIndexes();
        // selectedIndexes promises no order, so both lists are sorted before they are compared.
        std::sort(expected.begin(), expected.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected) << step.pos.x() << "," << step.pos.y();
    }
    EXPECT_EQ(f.stack()->count(), 0);
    // The last step was a plain click on empty space, which must leave no current item either, not
    // just an empty selection.
    EXPECT_FALSE(f.selection->currentIndex().isValid());
}

// The press lies on the empty row 3, so it starts a band and not an item drag, and the band grows
// upwards. a0 ends at column 16 and a2 starts at column 83, so both stay outside columns 40 to 70.
TEST(TimeLineScrollDrag, RubberBandSelectsTheItemsItCrosses)
{
    ItemsFixture f;
    press(*f.view, QPoint(40, rowY(3)));
    moveHeld(*f.view, QPoint(70, rowY(0)));
    release(*f.view, QPoint(70, rowY(0)));
    // Columns 40..70 over rows 0..3: a1, b1 and c0 (which ends at column 50).
    QModelIndexList expected{f.indexOf(f.w.a->child(1)), f.indexOf(f.w.b->child(1)), f.indexOf(f.w.c->child(0))};
    QModelIndexList got = f.selection->selectedIndexes();
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
    EXPECT_EQ(f.stack()->count(), 0);
}

// The frame while dragging: a dotted white outline with an empty inside, and the mouse goes
// through it to the view.
TEST(TimeLineScrollDrag, RubberBandIsADottedOutline)
{
    ItemsFixture f;
    press(*f.view, QPoint(40, rowY(3)));
    moveHeld(*f.view, QPoint(140, rowY(0)));
    // The band exists as a child of the view only while the drag lasts, so it is looked up between
    // the move and the release.
    auto* band = f.view->findChild<TimeLine::RubberBand*>();
    ASSERT_TRUE(band);
    EXPECT_TRUE(band->testAttribute(Qt::WA_TransparentForMouseEvents));
    QImage image(band->size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    // DrawWindowBackground is left out of the flags, so only what the band itself paints lands on
    // the black image. A black pixel therefore means that nothing was painted there.
    band->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const int w = image.width(), h = image.height();
    // The sample points below need a band of some size: in a tiny one the middle could lie on the
    // outline, and a dotted line could not be told from a solid one.
    ASSERT_GT(w, 20);
    ASSERT_GT(h, 20);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(w / 2, h / 2), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(w - 1, h - 1), qRgb(0, 0, 0)); // the outline ends one pixel in
    // Counts the white pixels of the top line without the last column, which the outline does not
    // reach. A count strictly between 0 and w - 1 means that there are both dots and gaps.
    int lit = 0;
    for (int x = 0; x < w - 1; ++x)
        lit += image.pixel(x, 0) == qRgb(255, 255, 255);
    EXPECT_GT(lit, 0);
    EXPECT_LT(lit, w - 1); // dotted, not solid
    release(*f.view, QPoint(140, rowY(0)));
    // Hiding the band would not be enough, since findChild finds hidden children too; the release
    // has to remove it from the view.
    EXPECT_FALSE(f.view->findChild<TimeLine::RubberBand*>());
}

TEST(TimeLineScrollDrag, HoldingTheMouseBeyondTheRightEdgeScrollsFasterAndFaster)
{
    ItemsFixture f;
    // Unzoomed, the show fits the viewport and there is nothing to scroll. Zooming in gives the
    // bar a range, and the check below makes sure that the 12 pixels expected later are not cut
    // off by its maximum.
    f.view->zoomIn();
    ASSERT_GT(f.view->horizontalScrollBar()->maximum(), 100);
    press(*f.view, QPoint(500, rowY(3)));
    // 150 pixels beyond the edge: 2 pixels more every tick.
    moveHeld(*f.view, QPoint(f.view->viewport()->width() + 150, rowY(3)));
    std::vector<int> values;
    // Calls the timer's slot directly, so the result depends on the number of ticks and not on
    // real time.
    for (int tick = 0; tick < 3; ++tick) {
        f.view->autoScrollTimerTimeOut();
        values.push_back(f.view->horizontalScrollBar()->value());
    }
    // The ticks scroll by 2, 4 and 6 pixels, so the bar stands at 2, then 2 + 4 = 6, then 6 + 6 =
    // 12. A constant speed would give 2, 4, 6.
    EXPECT_EQ(values, (std::vector<int>{2, 6, 12}));
    release(*f.view, QPoint(f.view->viewport()->width() + 150, rowY(3)));
    EXPECT_EQ(f.stack()->count(), 0);
}

// --- Moves ---------------------------------------------------------------------------------

TEST(TimeLineScrollDrag, MovesStayInsideTheShowAndAreOneUndoStep)
{
    // Each case drags c0 (1..3 s) from column 33, about its middle at 2 s, so that neither edge is
    // grabbed.
    struct Case
    {
        const char* what;
        int toX;
        int toRow;
        int64_t start, end; // of c0 afterwards
        int row;            // its row afterwards
    };
    // The distances traced: 83 - 33 = 50 columns are 3 s, giving 4..6 s. 84 columns to the left
    // are -5.04 s, but only 1 s is free, giving 0..2 s. 1167 columns to the right are 70.02 s, but
    // only 57 s are free, giving 58..60 s. The length stays 2 s in every case: a limit shortens
    // the move, never the item.
    const Case cases[] = {
        {"right by 3 s", 83, 2, 4 * s, 6 * s, 2},
        {"left past the show start stops at it", -51, 2, 0, 2 * s, 2},
        {"right past the show end stops at it", 1200, 2, 58 * s, 60 * s, 2},
        {"one row down without time", 33, 3, 1 * s, 3 * s, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemsFixture f;
        KX::Track* rows[] = {f.w.a, f.w.b, f.w.c, f.w.d};
        const std::string before = bytesOf(f.w.show);
        dragWithMouse(*f.view, QPoint(33, rowY(2)), QPoint(c.toX, rowY(c.toRow)));
        // Track D starts empty, so one child on the target row means that c0 arrived there and
        // left no second copy behind.
        ASSERT_EQ(rows[c.row]->childCount(), 1u);
        EXPECT_EQ(itemOf(rows[c.row], 0)->startTime(), c.start);
        EXPECT_EQ(itemOf(rows[c.row], 0)->endTime(), c.end);
        ASSERT_EQ(f.stack()->count(), 1);
        EXPECT_EQ(f.stack()->text(0), QStringLiteral("Move timeline items"));
        // Taken before the undo, so that the redo can be checked against the full result of the
        // drag and not just against the times.
        const std::string after = bytesOf(f.w.show);
        f.stack()->undo();
        EXPECT_EQ(bytesOf(f.w.show), before);
        f.stack()->redo();
        EXPECT_EQ(bytesOf(f.w.show), after);
    }
}

TEST(TimeLineScrollDrag, ItemsKeepOrTakeTheirPlaceAmongTheirNeighbours)
{
    // a0 and a1 dragged together on track A (a0 0..1 s, a1 2..4 s, a2 5..6 s).
    struct Case
    {
        int64_t dt;
        std::vector<std::string> order;
        bool collision;
    };
    // With 500 ms a1 ends at 4.5 s, before a2 at 5 s. With 1500 ms a1 covers 3.5..5.5 s and meets
    // a2, so a1 leaves the tree while a0, at 1.5..2.5 s, stays. With 10 s the two land at 10..11 s
    // and 12..14 s, behind a2, and the child order changes with them.
    const Case cases[] = {
        {500 * ms, {"a0", "a1", "a2"}, false},    // both stay between their neighbours
        {1500 * ms, {"a0", "a2"}, true},          // a1 would overlap a2
        {10 * s, {"a2", "a0", "a1"}, false},      // both pass a2
        {-1 * s, {"a0", "a1", "a2"}, false},      // held at the show start: no change
    };
    for (const Case& c : cases) {
        ItemsFixture f;
        const std::string before = bytesOf(f.w.show);
        selectOnly(f, {f.w.a->child(0), f.w.a->child(1)});
        // Drives the gesture without the mouse: begin, any number of moves, then commit. The
        // distance is counted from the start of the gesture and not from the previous move, which
        // is why a move by 0 leads back to the start.
        f.view->beginItemDrag();
        f.view->moveDraggedItems(c.dt, 0);
        EXPECT_EQ(names(f.w.a), c.order) << c.dt;
        EXPECT_EQ(f.view->dragCollision(), c.collision) << c.dt;
        // Back to the start: the same tree as before the gesture.
        f.view->moveDraggedItems(0, 0);
        // This also covers the colliding case: the item taken out of the tree by the earlier move
        // must be back at its old place in the child order.
        EXPECT_EQ(bytesOf(f.w.show), before) << c.dt;
        f.view->commitItemDrag(QStringLiteral("Move timeline items"));
        EXPECT_EQ(bytesOf(f.w.show), before) << c.dt;
    }
}

// Ten seconds over 1000 columns make 10 ms a column. The test does not set timeGrid, so the
// numbers below rely on the act's default step of 100 ms.
TEST(TimeLineScrollDrag, SnappedMovesSnapBothEnds)
{
    // A 100 ms grid at 10 ms a column: the pointer's distance goes to the nearest whole step
    // (halves away from zero), wherever the press was.
    struct Case
    {
        int pressX, mouseX;
        int64_t moved;
    };
    // 14 columns are 140 ms and go to 100 ms; 15 are 150 ms and go to 200 ms; -15 are -150 ms and
    // go to -200 ms. The pairs from 100 and from 104 cover the same distances and must agree, so
    // it is the distance that snaps and not the pointer's position.
    const Case cases[] = {{100, 114, 100 * ms}, {100, 115, 200 * ms}, {104, 118, 100 * ms}, {104, 119, 200 * ms},
                          {150, 135, -200 * ms}};
    for (const Case& c : cases) {
        ItemsFixture f(10 * s);
        f.w.act->snapToGrid = true;
        // Grid and snapping are handed to the view separately: setGridSettings passes the act's
        // values, and setSnapEnabled turns the snapping on.
        f.view->setGridSettings(*f.w.act);
        f.view->setSnapEnabled(true);
        // c0 spans 1..3 s: columns 100..300 on row 2.
        dragWithMouse(*f.view, QPoint(c.pressX + 50, rowY(2)), QPoint(c.mouseX + 50, rowY(2)));
        ASSERT_EQ(f.w.c->childCount(), 1u);
        // c0 started at 1 s, a grid point. The 50 columns added to both ends of the drag keep the
        // presses at 150 to 200, inside c0 and away from its edges, and do not change the
        // distance.
        EXPECT_EQ(itemOf(f.w.c, 0)->startTime(), 1 * s + c.moved) << c.pressX << " -> " << c.mouseX;
    }
}

// Both clips cover 0..1 s, so moving b0 up one row without a change in time overlaps a0
// completely.
TEST(TimeLineScrollDrag, ACollisionIsOutlinedAndCommittedAsARemoval)
{
    ItemsFixture f;
    const std::string before = bytesOf(f.w.show);
    // b0 (0..1 s, row 1) up onto a0.
    press(*f.view, QPoint(8, rowY(1)));
    moveHeld(*f.view, QPoint(8, rowY(0)));
    EXPECT_TRUE(f.view->dragCollision());
    // While it collides, the dragged clip is in neither track. The item it would hit keeps its
    // place and only the red outline shows where the dragged one is.
    EXPECT_EQ(names(f.w.b), (std::vector<std::string>{"b1"}));
    EXPECT_EQ(names(f.w.a), (std::vector<std::string>{"a0", "a1", "a2"}));
    const QImage image = f.view->viewport()->grab().toImage();
    // Samples the top edge and the left edge of the outline on row 0. The third sample, on row 1
    // where b0 came from, must not be red: the outline belongs to the target place.
    EXPECT_TRUE(isRed(image.pixelColor(8, 1)));
    EXPECT_TRUE(isRed(image.pixelColor(1, 20)));
    EXPECT_FALSE(isRed(image.pixelColor(8, rowY(1))));
    KXTimelineGuiTest::saveScreenshot(image, QStringLiteral("timelinescroll-drag-collision"));

    // Releasing over a collision does not put the clip back: b0 stays out of the tree, and the
    // undo step recorded here is what returns it.
    release(*f.view, QPoint(8, rowY(0)));
    EXPECT_FALSE(f.view->dragCollision());
    // Empty records mean that the gesture is over and nothing of it is left for the next one to
    // pick up.
    EXPECT_TRUE(f.view->dragRecords().empty());
    EXPECT_EQ(names(f.w.b), (std::vector<std::string>{"b1"}));
    ASSERT_EQ(f.stack()->count(), 1);
    f.stack()->undo();
    EXPECT_EQ(bytesOf(f.w.show), before);
}

TEST(TimeLineScrollDrag, ItemsPushedPastTheLastRowAreDroppedWithoutOutline)
{
    ItemsFixture f;
    const std::string before = bytesOf(f.w.show);
    KX::ShowFileItem* b0 = f.w.b->child(0);
    KX::ShowFileItem* d0 = addClip(*f.w.d, "d0", 10 * s, 11 * s);
    selectOnly(f, {b0, d0});
    // Taken after d0 was added, because addClip records no step and the undo below cannot take d0
    // away again.
    const std::string withD = bytesOf(f.w.show);
    f.view->beginItemDrag();
    // One row down, b0 goes from row 1 to row 2, and d0 would go from row 3 to row 4, which does
    // not exist. d0 is left out of the tree without stopping the rest of the group.
    f.view->moveDraggedItems(0, 1);
    EXPECT_FALSE(f.view->dragCollision());
    // b0 ends at 1 s, exactly where c0 starts. Items that only touch do not collide, so both stay
    // and b0 sorts first.
    EXPECT_EQ(names(f.w.c), (std::vector<std::string>{"b0", "c0"}));
    EXPECT_EQ(f.w.d->childCount(), 0u);
    f.view->commitItemDrag(QStringLiteral("Move timeline items"));
    EXPECT_EQ(f.w.d->childCount(), 0u);
    f.stack()->undo();
    EXPECT_EQ(bytesOf(f.w.show), withD);
    (void)before;
}

// Unlike a click, a drag that returns to its start is still recorded, as a macro with a single
// child command. Once the item has moved, the release commits even though the tree looks as
// before.
TEST(TimeLineScrollDrag, AMoveBackToTheStartRecordsOneModification)
{
    ItemsFixture f;
    KX::ShowFileItem* c0 = f.w.c->child(0);
    press(*f.view, QPoint(33, rowY(2)));
    moveHeld(*f.view, QPoint(200, rowY(2)));
    moveHeld(*f.view, QPoint(33, rowY(2)));
    release(*f.view, QPoint(33, rowY(2)));
    ASSERT_EQ(f.stack()->count(), 1);
    const QUndoCommand* macro = f.stack()->command(0);
    EXPECT_EQ(macro->childCount(), 1);
    // Compares pointers, so the original object itself must be back in the track and not an equal
    // copy. The current index, which the press set, must also still lead to it.
    EXPECT_EQ(f.w.c->child(0), c0);
    EXPECT_EQ(f.selection->currentIndex(), f.indexOf(c0));
}

// --- Scaling -------------------------------------------------------------------------------

TEST(TimeLineScrollDrag, ScalingMovesOneEdgeAndKeepsTheOther)
{
    // fromLeft chooses the edge that moves; the opposite edge of the whole group stays fixed. The
    // times between are scaled by the same factor, so items that touch go on touching.
    struct Case
    {
        const char* what;
        int64_t dt;
        bool fromLeft;
        int64_t d0start, d0end, d1start, d1end;
    };
    // The group covers 0..2 s. Right by 2 s doubles it, so the inner border goes from 1 s to 2 s.
    // Right by -10 s would turn it inside out, so it stops at a length of 1000 µs, 500 for each
    // item. Left by 1 s halves it towards 2 s, which puts the border at 1.5 s.
    const Case cases[] = {
        {"right by 2 s", 2 * s, false, 0, 2 * s, 2 * s, 4 * s},
        {"right to before the start", -10 * s, false, 0, 500, 500, 1000},
        {"left by -1 s is stopped at the show start", -1 * s, true, 0, 1 * s, 1 * s, 2 * s},
        {"left by 1 s", 1 * s, true, 1 * s, 1500 * ms, 1500 * ms, 2 * s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemsFixture f;
        KX::ShowFileItem* d0 = addClip(*f.w.d, "d0", 0, 1 * s);
        KX::ShowFileItem* d1 = addClip(*f.w.d, "d1", 1 * s, 2 * s);
        const std::string before = bytesOf(f.w.show);
        selectOnly(f, {d0, d1});
        f.view->beginItemDrag();
        f.view->scaleDraggedItems(c.dt, c.fromLeft);
        f.view->commitItemDrag(QStringLiteral("Scale timeline items"));
        ASSERT_EQ(f.w.d->childCount(), 2u);
        EXPECT_EQ(itemOf(f.w.d, 0)->startTime(), c.d0start);
        EXPECT_EQ(itemOf(f.w.d, 0)->endTime(), c.d0end);
        EXPECT_EQ(itemOf(f.w.d, 1)->startTime(), c.d1start);
        EXPECT_EQ(itemOf(f.w.d, 1)->endTime(), c.d1end);
        // The case that is stopped at the show start changes nothing, so there the comparison
        // holds whether or not a step was recorded: undo on an empty stack does nothing.
        f.stack()->undo();
        EXPECT_EQ(bytesOf(f.w.show), before);
    }
}

// d0 ends at column 16 and d1 at column 33, so the presses at 15 and 32 each grab a right edge.
// Only d1's is also the right edge of the selected group (2 s).
TEST(TimeLineScrollDrag, PressingAnEdgeScalesTheSelectionOrJustThatItem)
{
    ItemsFixture f;
    KX::ShowFileItem* d0 = addClip(*f.w.d, "d0", 0, 1 * s);
    KX::ShowFileItem* d1 = addClip(*f.w.d, "d1", 1 * s, 2 * s);
    selectOnly(f, {d0, d1});
    // d0's right edge is not the selection's: the selection shrinks to d0.
    press(*f.view, QPoint(15, rowY(3)));
    EXPECT_EQ(f.selection->selectedIndexes(), QModelIndexList{f.indexOf(d0)});
    release(*f.view, QPoint(15, rowY(3)));
    // A press on an edge without a move may change the selection but must not record a scaling.
    EXPECT_EQ(f.stack()->count(), 0);

    // The first press reduced the selection to d0, so both items are selected again before the
    // group can be scaled.
    selectOnly(f, {d0, d1});
    const std::string before = bytesOf(f.w.show);
    // d1's right edge is: the whole group scales, down to 1000 µs when dragged far left.
    press(*f.view, QPoint(32, rowY(3)));
    // From column 32 to -200 is -232 columns or -13.92 s, far more than the group's 2 s, so the
    // lower limit on the length decides the result.
    moveHeld(*f.view, QPoint(-200, rowY(3)));
    release(*f.view, QPoint(-200, rowY(3)));
    ASSERT_EQ(f.w.d->childCount(), 2u);
    EXPECT_EQ(itemOf(f.w.d, 0)->startTime(), 0);
    EXPECT_EQ(itemOf(f.w.d, 1)->endTime(), 1000);
    ASSERT_EQ(f.stack()->count(), 1);
    EXPECT_EQ(f.stack()->text(0), QStringLiteral("Scale timeline items"));
    f.stack()->undo();
    EXPECT_EQ(bytesOf(f.w.show), before);
}

TEST(TimeLineScrollDrag, MusicalGridPullsEndsOneMicrosecondShortOntoTheGrid)
{
    ItemsFixture f;
    f.w.act->measureGrid = true;
    f.w.act->tempo = 120.0;
    f.w.act->measureDivisor = 4;
    f.view->setGridSettings(*f.w.act);
    f.view->setSnapEnabled(true);
    // The clip starts on the grid but ends at 999 999 µs. Shifted by 500 ms alone it would end at
    // 1 499 999 µs; the end is expected at 1 500 000, so the clip comes out one microsecond longer
    // than it was.
    KX::ShowFileItem* d0 = addClip(*f.w.d, "d0", 0, 999999);
    selectOnly(f, {d0});
    f.view->beginItemDrag();
    f.view->moveDraggedItems(500 * ms, 0);
    f.view->commitItemDrag(QStringLiteral("Move timeline items"));
    EXPECT_EQ(itemOf(f.w.d, 0)->startTime(), 500 * ms);
    EXPECT_EQ(itemOf(f.w.d, 0)->endTime(), 1500 * ms);
}

// --- Key frames ----------------------------------------------------------------------------

TEST(TimeLineScrollDrag, AKeyFrameDragStopsAtTheItemsEndAndIsOneStep)
{
    ItemsFixture f;
    auto* a1 = static_cast<KX::Clip*>(f.w.a->child(1));
    KX::KeyFrameTrack keys;
    KX::KeyFrame key;
    // A key's position is a fraction of its item's length and not a time: 0.5 in a1 (2..4 s) is 2
    // s + 0.5 x 2 s = 3 s.
    key.position = 0.5;
    keys.keyFrames().push_back(key);
    a1->setKeyFrames(keys);
    const std::string before = bytesOf(f.w.show);
    // The key lies at 3 s (column 50) on the box's middle line.
    press(*f.view, QPoint(50, 19));
    EXPECT_EQ(f.view->playheadTime(), 3 * s);
    moveHeld(*f.view, QPoint(500, 19));
    // Column 500 is 30 s, far behind a1's end at 4 s. The key is held at 1.0, the end of its item,
    // while the playhead follows the pointer freely to 30 s.
    EXPECT_DOUBLE_EQ(a1->keyFramePosition(0), 1.0);
    EXPECT_EQ(f.view->playheadTime(), 30 * s);
    release(*f.view, QPoint(500, 19));
    EXPECT_DOUBLE_EQ(a1->keyFramePosition(0), 1.0);
    // Dragging a key must leave the item itself where it was, although the press lies inside the
    // item's box.
    EXPECT_EQ(a1->startTime(), 2 * s);
    ASSERT_EQ(f.stack()->count(), 1);
    EXPECT_EQ(f.stack()->text(0), QStringLiteral("Move Key"));
    f.stack()->undo();
    EXPECT_EQ(bytesOf(f.w.show), before);

    // Stopped half way, the key goes back and nothing is recorded.
    press(*f.view, QPoint(50, 19));
    // Column 60 is 3.6 s, so the key would be near 0.8; the check only asks that it has moved live
    // before the gesture is stopped.
    moveHeld(*f.view, QPoint(60, 19));
    EXPECT_GT(a1->keyFramePosition(0), 0.5);
    // Ends the gesture by putting the old state back. The release that follows finds no drag to
    // commit.
    f.view->restoreSelectedTrackItems();
    release(*f.view, QPoint(60, 19));
    EXPECT_EQ(bytesOf(f.w.show), before);
    // Checks the index and not the count: the undone key move stays on the stack as a redo, so the
    // count is still 1. A new step would have raised the index to 1.
    EXPECT_EQ(f.stack()->index(), 0);
}

// --- Undo and rows while a gesture lasts ---------------------------------------------------

TEST(TimeLineScrollDrag, AnUndoDuringALiveDragPutsTheDragBackFirst)
{
    ItemsFixture f;
    const std::string before = bytesOf(f.w.show);
    // The drag covers 167 columns, 10.02 s, so c0 then stands at 11.02..13.02 s, columns 183 to
    // 217. That is why the second press at column 200 hits it again.
    dragWithMouse(*f.view, QPoint(33, rowY(2)), QPoint(200, rowY(2)));
    ASSERT_EQ(f.stack()->count(), 1);
    press(*f.view, QPoint(200, rowY(2)));
    moveHeld(*f.view, QPoint(200, rowY(3)));
    // The second drag already lives in the tree, uncommitted. The recorded step knows nothing of
    // it, so the undo can fit only after the live change has been taken back.
    ASSERT_EQ(f.w.d->childCount(), 1u);
    f.stack()->undo();
    EXPECT_TRUE(f.view->dragRecords().empty());
    EXPECT_EQ(bytesOf(f.w.show), before);
    // The rest of the gesture is hover only.
    moveHeld(*f.view, QPoint(300, rowY(3)));
    // The button is still down as far as the mouse is concerned, but the undo has ended the drag:
    // these events must neither move anything nor push a step.
    release(*f.view, QPoint(300, rowY(3)));
    EXPECT_EQ(bytesOf(f.w.show), before);
    EXPECT_EQ(f.stack()->index(), 0);
}

TEST(TimeLineScrollDrag, ATrackRemovedDuringAPlacementLeavesNothingDangling)
{
    ItemsFixture f;
    selectOnly(f, {f.w.c->child(0)});
    f.view->copyItems();
    // A paste starts where the pointer is, so the cursor is put over row 3 before pasteItems is
    // called.
    QCursor::setPos(f.view->viewport()->mapToGlobal(QPoint(500, rowY(3))));
    f.view->pasteItems();
    ASSERT_TRUE(f.view->floatingSelection());
    EXPECT_EQ(f.w.d->childCount(), 1u);
    // The target track goes while the copy follows the pointer.
    f.model->removeRows(int(f.w.d->index()), 1, f.indexOf(f.w.main));
    // The copy was in the track that has just gone. From here on the view must not reach for that
    // track or its items, neither on the row update nor on the release.
    EXPECT_EQ(f.view->rowCount(), 3);
    release(*f.view, QPoint(500, rowY(3)));
    EXPECT_FALSE(f.view->floatingSelection());
    // A record left here would refer to a track that is no longer in the tree.
    EXPECT_TRUE(f.view->dragRecords().empty());
}

// --- Drag and drop -------------------------------------------------------------------------

TEST(TimeLineScrollDrag, AnAnimationDroppedFromTheListMakesAClipOfAllItsFrames)
{
    struct Case
    {
        int frames;
        int64_t length;
    };
    // 50 frames in 2 s are 40 ms a frame. Two frames at that rate would be 80 ms, yet 100 ms is
    // expected, so a very short animation gets a longer clip.
    const Case cases[] = {{50, 2 * s}, {2, 100 * ms}};
    for (const Case& c : cases) {
        ItemsFixture f;
        KX::Sequence* animation = addAnimation(f, "Dots", c.frames);
        const std::string before = bytesOf(f.w.show);
        std::unique_ptr<QMimeData> data(ShowFileModel::createMimeData({animation}));
        dragEnter(*f.view, data.get(), QPoint(100, rowY(3)));
        dragMove(*f.view, data.get(), QPoint(200, rowY(3)));
        drop(*f.view, data.get(), QPoint(200, rowY(3)));
        ASSERT_EQ(f.w.d->childCount(), 1u);
        auto* clip = dynamic_cast<KX::Clip*>(f.w.d->child(0));
        ASSERT_NE(clip, nullptr);
        // The animation is part of this show, so the clip has to use that very object and not an
        // imported copy.
        EXPECT_EQ(clip->animation(), animation);
        EXPECT_EQ(clip->startFrame(), 0);
        // The end frame is inclusive: 50 frames run from 0 to 49.
        EXPECT_EQ(clip->endFrame(), c.frames - 1);
        // The drop at column 200 decides the start, 200 x 60 ms = 12 s; the clip shown since the
        // enter at column 100 has followed the pointer.
        EXPECT_EQ(clip->startTime(), 12 * s);
        EXPECT_EQ(clip->endTime() - clip->startTime(), c.length);
        ASSERT_EQ(f.stack()->count(), 1);
        EXPECT_EQ(f.stack()->text(0), QStringLiteral("Drop timeline items"));
        f.stack()->undo();
        EXPECT_EQ(bytesOf(f.w.show), before);
    }
}

TEST(TimeLineScrollDrag, FreePlacementRoundsAClipToWholeGridStepsPerFrame)
{
    // 10 ms a column, a shown 100 ms grid: an 8-frame clip of 1 s becomes 8 x 10 steps, cut at
    // the next item.
    ItemsFixture f(10 * s);
    f.view->setGridVisible(true);
    KX::Sequence* animation = addAnimation(f, "Eight", 8);
    addClip(*f.w.d, "next", 5 * s, 6 * s);
    auto* clip = new KX::Clip;
    clip->setSequence(animation, 0, 7);
    clip->setStartTime(0);
    clip->setEndTime(1 * s);
    std::unique_ptr<QMimeData> data(ShowFileModel::createMimeData({clip}));
    // The payload is used after the clip is deleted, so it must not depend on the original item.
    delete clip;
    QWidget source;
    // The widget that is passed as the drag's source below is also set as the host's source view,
    // and the drag is then expected to be a free placement.
    f.host.sourceView = &source;
    f.view->takeDraggedItems(data.get(), &source);
    EXPECT_TRUE(f.view->freePlacement());
    f.view->moveDraggedItems(0, 3);
    ASSERT_EQ(f.w.d->childCount(), 2u);
    // 80 steps of 100 ms would be 8 s. From 0 that runs into "next" at 5 s, so the clip ends
    // there. From 6 s it would end at 14 s and is cut at the show's end, 10 s.
    EXPECT_EQ(itemOf(f.w.d, 0)->startTime(), 0);
    EXPECT_EQ(itemOf(f.w.d, 0)->endTime(), 5 * s);
    f.view->moveDraggedItems(6 * s, 3);
    // The clip now starts exactly where "next" ends, so it sorts behind it and is found at index
    // 1.
    EXPECT_EQ(itemOf(f.w.d, 1)->startTime(), 6 * s);
    EXPECT_EQ(itemOf(f.w.d, 1)->endTime(), 10 * s);
    f.view->restoreSelectedTrackItems();
    EXPECT_EQ(f.w.d->childCount(), 1u);
}

TEST(TimeLineScrollDrag, AFileDraggedOverAndAwayLeavesNoTrace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("dots.kxa"));
    {
        // Everything is written and closed inside this block, so the file is complete on disk
        // before the drag reads it.
        KX::Sequence animation;
        animation.setName("Dots");
        animation.firstChildOfType(KX::TypeId::Frames)->appendChild(new KX::Frame);
        KX::BlockFile file;
        ASSERT_EQ(file.create(QFile::encodeName(path).toStdString(), "KXAN", ShowFileItemBytes::containerKeys()), 0);
        animation.write(file);
        ASSERT_EQ(file.close(), 0);
    }
    ItemsFixture f;
    KXTest::RecordingPrompt prompt;
    f.model->setPrompt(&prompt);
    KX::ShowFileItem* animations = f.w.show->firstChildOfType(KX::TypeId::SequenceFolder);
    const unsigned animationCount = animations->childCount();
    const std::string before = bytesOf(f.w.show);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.kxa")))});

    // The second pass shows that a leave really cleans up: anything left by the first would shift
    // the counts or the bytes.
    for (int pass = 0; pass < 2; ++pass) {
        dragEnter(*f.view, &data, QPoint(100, rowY(3)));
        // The file is already read on enter: its animation joins the folder and a clip using it
        // appears on row 3, both live and unrecorded. The missing file adds nothing.
        EXPECT_EQ(animations->childCount(), animationCount + 1);
        EXPECT_EQ(f.w.d->childCount(), 1u);
        dragMove(*f.view, &data, QPoint(300, rowY(3)));
        dragLeave(*f.view);
        EXPECT_EQ(bytesOf(f.w.show), before);
    }
    EXPECT_EQ(f.stack()->count(), 0);
    // The unreadable file must not raise a message, as a dialog would get in the way of a drag
    // that is still going on.
    EXPECT_TRUE(prompt.shown.isEmpty()) << prompt.shown.join(QLatin1Char('|')).toStdString();

    // Dropped, the file and its clip come in as one step and go with its undo.
    dragEnter(*f.view, &data, QPoint(100, rowY(3)));
    drop(*f.view, &data, QPoint(100, rowY(3)));
    EXPECT_EQ(animations->childCount(), animationCount + 1);
    ASSERT_EQ(f.w.d->childCount(), 1u);
    auto* clip = dynamic_cast<KX::Clip*>(f.w.d->child(0));
    ASSERT_NE(clip, nullptr);
    // The imported animation was appended, so it sits at the index that equals the old count.
    EXPECT_EQ(clip->animation(), animations->child(animationCount));
    ASSERT_EQ(f.stack()->count(), 1);
    f.stack()->undo();
    EXPECT_EQ(bytesOf(f.w.show), before);
    // The prompt is declared after the fixture and so is destroyed before it; the model must let
    // go of the pointer while the prompt still exists.
    f.model->setPrompt(nullptr);
}

// A dropped file that finds no place on the timeline is not dropped in silence: the status bar
// says which file and why; files that do find a place come in as before.
TEST(TimeLineScrollDrag, AFileTheTimelineCannotTakeSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Returns the full path of the written file. EXPECT is used because gtest's ASSERT macros
    // return without a value and do not compile in a lambda that returns one.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString gradient = write("sunset.ggr", "GIMP Gradient\nName: Sunset\n1\n"
                                                 "0 0.5 1 1 0 0 1 0 0 1 1 0 0\n");
    const QString text = write("notes.txt", "not a show file");
    const QString animation = dir.filePath(QStringLiteral("dots.kxa"));
    {
        KX::Sequence dots;
        dots.setName("Dots");
        dots.firstChildOfType(KX::TypeId::Frames)->appendChild(new KX::Frame);
        KX::BlockFile file;
        ASSERT_EQ(file.create(QFile::encodeName(animation).toStdString(), "KXAN", ShowFileItemBytes::containerKeys()), 0);
        dots.write(file);
        ASSERT_EQ(file.close(), 0);
    }
    // steps is the number of undo steps expected after the drop. status is the whole call as the
    // host records it, prefix included; an empty one means that no status may be shown.
    struct Case
    {
        const char* what;
        QStringList files;
        int steps;
        QString status;
    } cases[] = {
        {"a GIMP gradient", {gradient}, 0,
         "status Not placed on the timeline: sunset.ggr is a gradient: drop it on a gradient list of the "
         "Animation Editor."},
        {"a file of no kind", {text}, 0,
         "status Not placed on the timeline: notes.txt is not an animation, frame or composition file."},
        {"one of two", {animation, gradient}, 1,
         "status Not placed on the timeline: sunset.ggr is a gradient: drop it on a gradient list of the "
         "Animation Editor."},
        {"nothing refused", {animation}, 1, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemsFixture f;
        KXTest::RecordingPrompt prompt;
        f.model->setPrompt(&prompt);
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : c.files)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        dragEnter(*f.view, &data, QPoint(100, rowY(3)));
        drop(*f.view, &data, QPoint(100, rowY(3)));
        EXPECT_EQ(f.stack()->count(), c.steps);
        // The host records other calls too, so only the status messages are picked out for the
        // comparison.
        QStringList statuses;
        for (const QString& call : f.host.calls)
            if (call.startsWith(QStringLiteral("status ")))
                statuses << call;
        if (c.status.isEmpty())
            EXPECT_TRUE(statuses.isEmpty()) << statuses.join(QLatin1Char('|')).toStdString();
        else
            EXPECT_EQ(statuses, QStringList{c.status});
        // A refusal is told in the status bar alone; a prompt as well would make the user answer
        // for a file that was merely skipped.
        EXPECT_TRUE(prompt.shown.isEmpty()) << prompt.shown.join(QLatin1Char('|')).toStdString();
        f.model->setPrompt(nullptr);
    }
}

TEST(TimeLineScrollDrag, ForeignPayloadsAreDecodedAndGarbageIsIgnored)
{
    ItemsFixture f;
    KX::Clip prototype;
    prototype.setName("foreign");
    prototype.setStartTime(0);
    prototype.setEndTime(2 * s);
    // A plain QMimeData with these bytes stands for a drag from another process: there is no item
    // object to take over, and the view has to decode the payload.
    const QByteArray bytes = ShowFileModel::serializeItems({&prototype});
    // The first half is genuine, so decoding starts normally and only fails in the middle. That
    // tests a partly read item, which an entirely wrong payload would not.
    const QByteArray garbage = bytes.left(bytes.size() / 2) + QByteArray(64, '\xff');
    struct Case
    {
        QByteArray payload;
        unsigned placed;
    };
    const Case cases[] = {{bytes, 1}, {garbage, 0}, {QByteArray(), 0}};
    for (const Case& c : cases) {
        QMimeData data;
        data.setData(QString::fromLatin1(ShowFileItemMimeData::ItemsFormat), c.payload);
        dragEnter(*f.view, &data, QPoint(500, rowY(3)));
        EXPECT_EQ(f.w.d->childCount(), c.placed);
        dragLeave(*f.view);
        // Holds for the refused payloads too: leaving must work when the enter has placed nothing.
        EXPECT_EQ(f.w.d->childCount(), 0u);
    }
}

// The prototype has no busses of its own, so the ones selected in the host are filled in on the
// drop. The comparison is by pointer: the clip must refer to the show's bus.
TEST(TimeLineScrollDrag, DroppedClipsWithoutBussesGetTheSelectedOnes)
{
    ItemsFixture f;
    KX::ShowFileItem* busses = f.w.show->firstChildOfType(KX::TypeId::ProjectionBusses);
    auto* bus = new KX::ProjectionBus;
    bus->setName("Left");
    busses->appendChild(bus);
    f.host.selectedBusses = {bus};
    KX::Clip prototype;
    prototype.setEndTime(1 * s);
    std::unique_ptr<QMimeData> data(ShowFileModel::createMimeData({&prototype}));
    dragEnter(*f.view, data.get(), QPoint(500, rowY(3)));
    drop(*f.view, data.get(), QPoint(500, rowY(3)));
    ASSERT_EQ(f.w.d->childCount(), 1u);
    EXPECT_EQ(static_cast<KX::Clip*>(f.w.d->child(0))->busses(), std::vector<KX::ProjectionBus*>{bus});
}

// --- Clipboard -----------------------------------------------------------------------------

TEST(TimeLineScrollDrag, CopyOfRowsThreeAndFivePastedOnRowOneLandsOnRowsOneAndThree)
{
    ItemsFixture f;
    // E becomes row 4 and stays empty, F becomes row 5. The gap between rows 3 and 5 has to
    // survive the copy although E contributes no item.
    KX::Track* e = addTrack(*f.w.main, "E");
    KX::Track* g = addTrack(*f.w.main, "F");
    ASSERT_EQ(f.view->rowCount(), 6);
    (void)e;
    KX::ShowFileItem* d0 = addClip(*f.w.d, "d0", 10 * s, 11 * s);
    KX::ShowFileItem* f0 = addClip(*g, "f0", 10500 * ms, 12 * s);
    selectOnly(f, {d0, f0});
    f.view->copyItems();
    EXPECT_EQ(f.stack()->count(), 0);
    // Taken after the added tracks and clips, since those are not on the undo stack.
    const std::string before = bytesOf(f.w.show);

    QCursor::setPos(f.view->viewport()->mapToGlobal(QPoint(500, rowY(1))));
    f.view->pasteItems();
    EXPECT_TRUE(f.view->floatingSelection());
    EXPECT_EQ(f.host.calls.last(), QStringLiteral("status Click to place selection."));
    // A press is ignored; the release places them.
    press(*f.view, QPoint(500, rowY(1)));
    release(*f.view, QPoint(500, rowY(1)));
    EXPECT_FALSE(f.view->floatingSelection());
    // B had two clips, so the pasted d0 is the third. The first copied item goes to the pointer:
    // column 500 is 30 s, on row 1.
    ASSERT_EQ(f.w.b->childCount(), 3u);
    EXPECT_EQ(itemOf(f.w.b, 2)->startTime(), 30 * s);
    EXPECT_EQ(itemOf(f.w.b, 2)->endTime(), 31 * s);
    ASSERT_EQ(f.w.d->childCount(), 2u);
    // f0 started 500 ms after d0 and two rows below it. Both distances are kept: 30 s + 500 ms,
    // and row 1 + 2 = 3, behind D's own clip.
    EXPECT_EQ(itemOf(f.w.d, 1)->startTime(), 30500 * ms);
    ASSERT_EQ(f.stack()->count(), 1);
    EXPECT_EQ(f.stack()->text(0), QStringLiteral("Place floating selection"));
    f.stack()->undo();
    EXPECT_EQ(bytesOf(f.w.show), before);
}

TEST(TimeLineScrollDrag, CutIsOneStepAndPastingNothingSaysSo)
{
    ItemsFixture f;
    const std::string before = bytesOf(f.w.show);
    selectOnly(f, {f.w.a->child(1), f.w.b->child(0)});
    f.view->cutItems();
    EXPECT_EQ(names(f.w.a), (std::vector<std::string>{"a0", "a2"}));
    EXPECT_EQ(names(f.w.b), (std::vector<std::string>{"b1"}));
    // The items come from two tracks, but their removal is a single step, so one undo returns
    // both.
    ASSERT_EQ(f.stack()->count(), 1);
    EXPECT_EQ(f.stack()->text(0), QStringLiteral("Cut timeline items"));
    f.stack()->undo();
    EXPECT_EQ(bytesOf(f.w.show), before);
    // The clipboard keeps the copies: two tracks of one item each.
    const auto* clipboard = dynamic_cast<const ShowFileItemMimeData*>(QApplication::clipboard()->mimeData());
    ASSERT_NE(clipboard, nullptr);
    // The clipboard holds one track for each track that was copied from, with the items as its
    // children; this grouping lets a paste keep items on separate rows.
    ASSERT_EQ(clipboard->items().size(), 2u);
    EXPECT_EQ(clipboard->items()[0]->childCount(), 1u);

    f.selection->clearSelection();
    // Copying an empty selection replaces what the cut had stored. Otherwise the paste below would
    // find the two old tracks and start a placement.
    f.view->copyItems();
    f.view->pasteItems();
    EXPECT_FALSE(f.view->floatingSelection());
    EXPECT_EQ(f.host.calls.last(), QStringLiteral("status Nothing to paste."));
    EXPECT_EQ(bytesOf(f.w.show), before);
}

TEST(TimeLineScrollDrag, StopCancelsAPasteAndPutsEverythingBack)
{
    ItemsFixture f;
    const std::string before = bytesOf(f.w.show);
    selectOnly(f, {f.w.c->child(0)});
    f.view->copyItems();
    QCursor::setPos(f.view->viewport()->mapToGlobal(QPoint(500, rowY(3))));
    f.view->pasteItems();
    EXPECT_EQ(f.w.d->childCount(), 1u);
    // Stopping takes the pasted copy out of the tree again. No step was recorded yet, so there is
    // nothing to undo afterwards.
    f.view->restoreSelectedTrackItems();
    EXPECT_FALSE(f.view->floatingSelection());
    EXPECT_EQ(bytesOf(f.w.show), before);
    EXPECT_EQ(f.stack()->count(), 0);
}

// --- Busses of a dropped pattern -----------------------------------------------------------

TEST(TimeLineScrollDrag, ADroppedPatternOffersTheBussesItUsesAndTheShowLacks)
{
    ItemsFixture f;
    KXTest::RecordingPrompt prompt;
    f.model->setPrompt(&prompt);
    KX::ShowFileItem* ownBusses = f.w.show->firstChildOfType(KX::TypeId::ProjectionBusses);
    auto* ownA = new KX::ProjectionBus;
    ownA->setName("A");
    ownBusses->appendChild(ownA);
    // Only the difference to this count is checked, so busses the fixture may already have do not
    // matter.
    const unsigned ownCount = ownBusses->childCount();

    auto* pattern = new KX::Show;
    pattern->setName("Pattern");
    f.w.show->firstChildOfType(KX::TypeId::Patterns)->appendChild(pattern);
    auto* patternAct = new KX::Act;
    patternAct->endTime = 4 * s;
    pattern->appendChild(patternAct);
    KX::ShowFileItem* patternBusses = pattern->firstChildOfType(KX::TypeId::ProjectionBusses);
    std::vector<KX::ProjectionBus*> busses;
    // One bus for each situation: A is used, but the show has a bus of that name; B is used and
    // missing; Unused is missing, but no clip refers to it. Only B may be offered. The two A are
    // different objects, so the match is by name.
    for (const char* name : {"A", "B", "Unused"}) {
        auto* bus = new KX::ProjectionBus;
        bus->setName(name);
        patternBusses->appendChild(bus);
        busses.push_back(bus);
    }
    auto* group = new KX::TrackGroup;
    patternAct->appendChild(group);
    KX::Track* track = addTrack(*group, "P");
    addClip(*track, "p0", 0, 1 * s)->setReferences({busses[0], busses[1]});

    std::unique_ptr<QMimeData> data(ShowFileModel::createMimeData({pattern}));
    dragEnter(*f.view, data.get(), QPoint(500, rowY(3)));
    drop(*f.view, data.get(), QPoint(500, rowY(3)));
    ASSERT_EQ(f.w.d->childCount(), 1u);
    auto* clip = dynamic_cast<KX::PatternClip*>(f.w.d->child(0));
    ASSERT_NE(clip, nullptr);
    // The clip is as long as the pattern's act, 4 s, and not as its only item, which ends at 1 s.
    EXPECT_EQ(clip->endTime() - clip->startTime(), 4 * s);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Import Busses?"));
    EXPECT_EQ(prompt.messages[0].text.toStdString(),
              "This Pattern uses the following busses,\n which are missing in your current composition:\n"
              "\u21E8B\n\nShould they be added?");
    ASSERT_EQ(ownBusses->childCount(), ownCount + 1);
    EXPECT_EQ(ownBusses->child(ownCount)->name(), "B");
    // The drop and the added busses are separate steps, the busses last. One undo therefore
    // removes the bus and leaves the dropped clip to a second one.
    ASSERT_EQ(f.stack()->count(), 2);
    EXPECT_EQ(f.stack()->text(1), QStringLiteral("Add Busses"));
    EXPECT_EQ(f.stack()->text(0), QStringLiteral("Drop timeline items"));
    f.stack()->undo();
    EXPECT_EQ(ownBusses->childCount(), ownCount);
    f.model->setPrompt(nullptr);
}

// --- Context menu commands -----------------------------------------------------------------

TEST(TimeLineScrollDrag, LoopStartNeverPassesLoopEnd)
{
    ItemsFixture f;
    f.w.act->loopStart = 10 * s;
    f.w.act->loopEnd = 20 * s;
    // The menu's commands, as the view runs them.
    f.view->setLoopStartAt(30 * s);
    // 30 s lies behind the loop end at 20 s, so the start stops at 20 s. Setting the end to 5 s is
    // stopped at the start in the same way, which is again 20 s.
    EXPECT_EQ(f.w.act->loopStart, 20 * s);
    f.view->setLoopEndAt(5 * s);
    EXPECT_EQ(f.w.act->loopEnd, 20 * s);
    // The end already stood at the start: no step.
    EXPECT_EQ(f.stack()->count(), 1);
    f.view->setLoopStartAt(5 * s);
    f.view->setLoopEndAt(25 * s);
    EXPECT_EQ(f.w.act->loopStart, 5 * s);
    EXPECT_EQ(f.w.act->loopEnd, 25 * s);
    // One step for the first start and one each for the last two commands; the command without
    // effect adds none.
    EXPECT_EQ(f.stack()->count(), 3);
}

TEST(TimeLineScrollDrag, LoopRangeAndShowEndAreOneStepEachAndUndoByteForByte)
{
    struct Case
    {
        const char* text;
        void (TimeLine::TimeLineScroll::*command)(int64_t);
        int64_t at;
        int64_t KX::Act::*field;
        int64_t stored;
        // The mark that shows the field; none for the show end.
        TimeLine::Cursor* (TimeLine::TimeLineScroll::*cursor)() const;
    };
    // Member pointers let one test body run the three commands. A null cursor marks the command
    // without a mark to check, and the pointer is tested before each use.
    const Case cases[] = {
        {"Set Loop Start", &TimeLine::TimeLineScroll::setLoopStartAt, 12 * s, &KX::Act::loopStart, 12 * s,
         &TimeLine::TimeLineScroll::loopStartCursor},
        {"Set Loop End", &TimeLine::TimeLineScroll::setLoopEndAt, 18 * s, &KX::Act::loopEnd, 18 * s,
         &TimeLine::TimeLineScroll::loopEndCursor},
        {"Set Show End", &TimeLine::TimeLineScroll::setShowEndAt, 40 * s, &KX::Act::endTime, 40 * s, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ItemsFixture f;
        f.w.act->loopStart = 10 * s;
        f.w.act->loopEnd = 20 * s;
        // Laid out again, as for a composition opened with that range.
        f.view->setRootIndex(f.view->rootIndex());
        // Taken after the loop range was written straight into the act, so the undo is expected to
        // lead back to 10..20 s and not to the fixture's own values.
        const std::string before = bytesOf(f.w.show);
        const int markBefore = c.cursor ? ((*f.view).*c.cursor)()->x() : 0;
        ((*f.view).*c.command)(c.at);
        EXPECT_EQ(f.w.act->*c.field, c.stored);
        const int markAfter = c.cursor ? ((*f.view).*c.cursor)()->x() : 0;
        if (c.cursor) {
            EXPECT_NE(markAfter, markBefore);
        }
        ASSERT_EQ(f.stack()->count(), 1);
        EXPECT_EQ(f.stack()->text(0), QString::fromLatin1(c.text));
        // The modified state has to follow the stack: set by the command and cleared again by the
        // undo.
        EXPECT_TRUE(f.model->isModified(0));
        const std::string after = bytesOf(f.w.show);
        f.stack()->undo();
        EXPECT_EQ(bytesOf(f.w.show), before);
        EXPECT_FALSE(f.model->isModified(0));
        // The mark follows the undo and the redo.
        if (c.cursor) {
            EXPECT_EQ(((*f.view).*c.cursor)()->x(), markBefore);
        }
        f.stack()->redo();
        EXPECT_EQ(bytesOf(f.w.show), after);
        if (c.cursor) {
            // The mark must be moved by the undo stack's changes as well, not just by the command
            // itself, and has to land on exactly the same pixel.
            EXPECT_EQ(((*f.view).*c.cursor)()->x(), markAfter);
        }
        // The same time again changes nothing and is no step.
        ((*f.view).*c.command)(c.at);
        EXPECT_EQ(f.stack()->count(), 1);
    }
}

TEST(TimeLineScrollDrag, NewItemsTakeFiftyPixelsOrTheGapBeforeTheNextItem)
{
    struct Case
    {
        int64_t at;
        int64_t end; // 0: nothing made
    };
    // 50 columns are 3 s; a1 starts at 2 s, a2 at 5 s.
    const Case cases[] = {{1500 * ms, 2 * s}, {10 * s, 13 * s}, {3 * s, 0}};
    for (const Case& c : cases) {
        ItemsFixture f;
        // Only a template: it lives on the stack, while the item checked below is the one found in
        // the model.
        KX::Clip prototype;
        prototype.setName("Clip");
        const unsigned before = f.w.a->childCount();
        f.view->createItemAt(&prototype, f.w.a, c.at);
        if (c.end == 0) {
            EXPECT_EQ(f.w.a->childCount(), before);
            EXPECT_EQ(f.stack()->count(), 0);
            // Without a new item there is no current index to look up, so the remaining checks are
            // skipped.
            continue;
        }
        ASSERT_EQ(f.w.a->childCount(), before + 1);
        ASSERT_EQ(f.stack()->count(), 1);
        EXPECT_EQ(f.stack()->text(0), QStringLiteral("Create New TimeLine Item"));
        // The new item is found through the current index, which also checks that creating an item
        // makes it the current one.
        const QModelIndex current = f.selection->currentIndex();
        auto* made = dynamic_cast<KX::TrackItem*>(f.model->itemFromIndexOrNull(current));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->startTime(), c.at);
        EXPECT_EQ(made->endTime(), c.end);
    }
}
