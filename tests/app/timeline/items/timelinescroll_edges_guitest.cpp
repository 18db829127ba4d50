// The items view and its header list on inputs outside the usual show: acts without tracks,
// deep nesting, reversed and extreme item times, foreign indexes, resets, removal of the act,
// clamped row heights, extreme zoom, and header edits undone and redone while shown. Each case
// paints the view, its cursors and headers, so the sanitizers see every drawing path.

#include "tests/app/timeline/items/support/itemsfixture.h"
#include "tests/app/timeline/support/guienvironment.h"

#include "app/timeline/ruler/cursor.h"
#include "app/timeline/ruler/ruler.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace KXItemsTest;
using TimeLine::TimeLineScroll;

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

std::vector<std::string> rowNames(const TimeLineScroll& view)
{
    std::vector<std::string> names;
    for (const KX::Track* track : view.rows())
        names.push_back(track->name());
    return names;
}

void wheel(QWidget* viewport, int x, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF pos(x, 50);
    QWheelEvent event(pos, viewport->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

// Paints everything the window would show of the view: rows, ruler, cursors and headers.
void paintAll(ItemsFixture& f)
{
    QApplication::processEvents();
    (void)f.view->viewport()->grab();
    (void)f.view->ruler()->grab();
    (void)f.view->playheadCursor()->grab();
    (void)f.view->loopStartCursor()->grab();
    (void)f.headers->viewport()->grab();
}

// Every key, wheel and selection command once, then a paint.
void exercise(ItemsFixture& f)
{
    TimeLineScroll& v = *f.view;
    for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(&v, Qt::Key(key));
    wheel(v.viewport(), 500, 120);
    wheel(v.viewport(), 500, -120);
    wheel(v.viewport(), 500, 120, Qt::ShiftModifier);
    v.selectAll();
    v.invertSelection();
    v.setGridVisible(true);
    v.setSpectrumVisible(true);
    v.movePlayhead(2 * s);
    paintAll(f);
    v.setSpectrumVisible(false);
    paintAll(f);
}

KX::TrackGroup* chainOfGroups(int depth, KX::TrackGroup** innermost)
{
    auto* top = new KX::TrackGroup;
    KX::TrackGroup* g = top;
    for (int i = 1; i < depth; ++i) {
        auto* next = new KX::TrackGroup;
        g->appendChild(next);
        g = next;
    }
    *innermost = g;
    return top;
}

} // namespace

TEST(TimeLineScrollEdges, ActsWithoutTracksOrWithDeepNesting)
{
    struct Case
    {
        const char* name;
        int depth;   // groups nested in the act's place of "Main"; 0: nothing
        bool track;  // a track with a clip in the innermost group
        size_t rows;
    };
    const Case cases[] = {
        {"zero tracks", 0, false, 0},
        {"one empty group", 1, false, 0},
        {"empty nested groups", 5, false, 0},
        {"track 50 levels deep", 50, true, 1},
    };
    for (const Case& c : cases) {
        ItemsFixture f;
        TimeLineScroll& v = *f.view;
        ASSERT_TRUE(f.model->removeRows(int(f.w.main->index()), 1, f.indexOf(f.w.act))) << c.name;
        if (c.depth > 0) {
            KX::TrackGroup* innermost = nullptr;
            KX::TrackGroup* top = chainOfGroups(c.depth, &innermost);
            if (c.track)
                addClip(*addTrack(*innermost, "deep"), "clip", 1 * s, 3 * s);
            ASSERT_TRUE(f.model->insertItem(f.w.act, 0, top, QStringLiteral("Insert"))) << c.name;
        }
        EXPECT_EQ(v.rows().size(), c.rows) << c.name;
        EXPECT_EQ(f.headers->model()->rowCount(), int(c.rows)) << c.name;
        exercise(f);
        if (c.track) {
            // The only track of the innermost group goes, then that group; its parent stays
            // until the next pass.
            const size_t groupsBefore = size_t(c.depth);
            ASSERT_TRUE(f.headers->removeTrackAt(0));
            EXPECT_EQ(v.rowCount(), 0);
            size_t groups = 0;
            for (const KX::ShowFileItem* g = f.w.act->child(0); g; g = g->childCount() ? g->child(0) : nullptr)
                ++groups;
            EXPECT_EQ(groups, groupsBefore - 1);
            paintAll(f);
            f.stack()->undo();
            EXPECT_EQ(rowNames(v), std::vector<std::string>{"deep"});
            paintAll(f);
            f.stack()->redo();
            EXPECT_EQ(v.rowCount(), 0);
            paintAll(f);
        }
    }
}

TEST(TimeLineScrollEdges, ReversedAndExtremeItemTimes)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    KX::Track& d = *f.w.d;
    addClip(d, "reversed", 9 * s, 8 * s);
    addClip(d, "far", kMax - 1000, kMax);
    // The act spans the whole range, so the far items are inside it.
    f.w.act->startTime = kMin;
    f.w.act->endTime = kMax;
    f.w.act->loopStart = kMin;
    f.w.act->loopEnd = kMax;
    addClip(*f.w.c, "early", kMin, kMin + 10);
    // One item across nearly all of time: its box runs from column 0 to the end of the int range.
    addClip(*addTrack(*f.w.main, "E"), "whole", kMin + 20, kMax - 2000);
    v.setRootIndex(f.indexOf(f.w.act));
    exercise(f);
    v.fitToView();
    for (int i = 0; i < 80; ++i)
        v.zoomIn();
    const int far = v.horizontalScrollBar()->maximum();
    v.horizontalScrollBar()->setValue(far);
    v.movePlayhead(kMax);
    paintAll(f);
    v.horizontalScrollBar()->setValue(0);
    v.selectAll();
    paintAll(f);
    EXPECT_GE(v.timeSpan(), 1);
    for (KX::ShowFileItem* item : d.children())
        (void)v.itemRect(static_cast<KX::TrackItem*>(item));
}

TEST(TimeLineScrollEdges, DownFromAnItemAtTheEndOfTimeFindsTheNearest)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    // C's clip lies at the very end of time; D has one at 0 and one just before C's.
    KX::ShowFileItem* top = addClip(*f.w.c, "top", kMax - 100, kMax);
    addClip(*f.w.d, "zero", 0, 1 * s);
    KX::ShowFileItem* near = addClip(*f.w.d, "near", kMax - 300, kMax - 200);
    v.setCurrentIndex(f.indexOf(top));
    QTest::keyClick(&v, Qt::Key_Down);
    EXPECT_EQ(v.currentIndex(), f.indexOf(near));
}

TEST(TimeLineScrollEdges, ForeignIndexesAreIgnored)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("x")));
    const QModelIndex foreign = other.index(0, 0);
    v.setRootIndex(foreign);
    EXPECT_EQ(TimeLine::viewRootItem(&v), f.w.act);
    EXPECT_EQ(v.rowCount(), 4);
    EXPECT_EQ(v.visualRect(foreign), QRect());
    v.update(foreign);
    // A root inside the act that is no act changes nothing either.
    v.setRootIndex(f.indexOf(f.w.a));
    EXPECT_EQ(v.rowCount(), 4);
    paintAll(f);
}

TEST(TimeLineScrollEdges, ResetClearsTheRows)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    v.reset();
    EXPECT_EQ(v.rowCount(), 0);
    EXPECT_EQ(f.headers->model()->rowCount(), 0);
    // The window lets go of the act too: after a reset it may be gone.
    EXPECT_EQ(f.host.shownAct, nullptr);
    EXPECT_TRUE(f.host.title.isEmpty());
    exercise(f);
    v.setRootIndex(f.indexOf(f.w.act));
    EXPECT_EQ(v.rowCount(), 4);
    paintAll(f);
}

TEST(TimeLineScrollEdges, RemovingTheActWhileShown)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    f.host.current = f.w.a->child(0);
    ASSERT_TRUE(f.model->removeRows(int(f.w.act->index()), 1, f.indexOf(f.w.show)));
    EXPECT_EQ(TimeLine::viewRootItem(&v), nullptr);
    EXPECT_EQ(v.rowCount(), 0);
    EXPECT_TRUE(f.host.calls.contains("clearParameterPanels"));
    exercise(f);
    // Undo puts back a copy of the act.
    f.stack()->undo();
    KX::ShowFileItem* act = f.w.show->firstChildOfType(KX::Act::kTypeId);
    ASSERT_NE(act, nullptr);
    v.setRootIndex(f.indexOf(act));
    EXPECT_EQ(v.rowCount(), 4);
    paintAll(f);
}

TEST(TimeLineScrollEdges, RowHeightsAreClamped)
{
    struct Case
    {
        int asked;
        int height;
    };
    const Case cases[] = {{0, 20}, {-5, 20}, {std::numeric_limits<int>::min(), 20}, {19, 20},
                          {161, 160}, {std::numeric_limits<int>::max(), 160}};
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    for (const Case& c : cases) {
        v.setRowHeight(c.asked);
        EXPECT_EQ(v.rowHeight(), c.height) << c.asked;
        EXPECT_EQ(v.playheadCursor()->width(), c.height + 11) << c.asked;
        EXPECT_EQ(f.headers->visualRect(f.headers->model()->index(1, 0)).height(), c.height + 1) << c.asked;
        paintAll(f);
    }
}

TEST(TimeLineScrollEdges, ZoomAtBothEnds)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    v.setGridVisible(true);
    for (bool musical : {false, true}) {
        f.w.act->measureGrid = musical;
        v.setGridSettings(*f.w.act);
        for (int i = 0; i < 100; ++i)
            wheel(v.viewport(), 999, 120);
        EXPECT_EQ(v.timeSpan(), int64_t(v.pixelSpan()) * 1000);
        v.horizontalScrollBar()->setValue(v.horizontalScrollBar()->maximum());
        paintAll(f);
        for (int i = 0; i < 300; ++i) {
            wheel(v.viewport(), 0, -120);
            v.zoomOut();
        }
        EXPECT_GT(v.timeSpan(), 0);
        paintAll(f);
        v.fitToView();
    }
}

TEST(TimeLineScrollEdges, HeaderEditsUndoneAndRedoneWhileShown)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    using Names = std::vector<std::string>;
    const Names before = rowNames(v);
    ASSERT_TRUE(f.headers->insertTracksAfter(0, 3));
    ASSERT_TRUE(f.headers->insertSubtracksAfter(4, 2));
    f.headers->setCurrentIndex(f.headers->model()->index(2, 0));
    ASSERT_TRUE(f.headers->insertTrack());
    ASSERT_TRUE(f.headers->removeTrackAt(f.view->rowOfTrack(f.w.c)));
    const Names after = rowNames(v);
    EXPECT_EQ(after.size(), before.size() + 3 + 2 + 1 - 1);
    paintAll(f);
    const int steps = f.stack()->count();
    for (int i = 0; i < 4; ++i) {
        f.stack()->undo();
        EXPECT_EQ(f.headers->model()->rowCount(), v.rowCount());
        paintAll(f);
    }
    EXPECT_EQ(rowNames(v), before);
    for (int i = 0; i < 4; ++i) {
        f.stack()->redo();
        paintAll(f);
    }
    EXPECT_EQ(rowNames(v), after);
    EXPECT_EQ(f.stack()->count(), steps);
}

TEST(TimeLineScrollEdges, GridWithAFarOffsetAtTheEndOfTime)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    f.w.act->startTime = 0;
    f.w.act->endTime = kMax;
    // The grid's base lies near the start of the 64-bit range, the columns near its end.
    f.w.act->measureGrid = false;
    f.w.act->timeGrid = 1000000000000;
    f.w.act->gridOffset = -9000000.0;
    v.setGridSettings(*f.w.act);
    v.setRootIndex(f.indexOf(f.w.act));
    v.setGridVisible(true);
    // The whole range across the viewport: its right columns lie near the end of time.
    EXPECT_EQ(v.timeSpan(), kMax);
    paintAll(f);
}
