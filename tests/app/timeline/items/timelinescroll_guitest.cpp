// The timeline items view over the show tree model: its axis and snapping, zoom, rows of nested
// groups and their rebuild, the repainted stretch of a changed track, keys, wheel, grid, view
// switches, the ruler it hosts, and a screenshot beside its header list.

#include "tests/app/timeline/items/support/itemsfixture.h"
#include "tests/app/timeline/support/guienvironment.h"

#include "app/timeline/ruler/cursor.h"
#include "app/timeline/ruler/ruler.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "app/timeline/items/spectrogramrenderer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

using namespace KXItemsTest;
using TimeLine::TimeLineScroll;

namespace {

std::vector<std::string> rowNames(const TimeLineScroll& view)
{
    std::vector<std::string> names;
    for (const KX::Track* track : view.rows())
        names.push_back(track->name());
    return names;
}

// Collects the regions of the paint events that reach a widget.
class PaintSpy : public QObject
{
  public:
    explicit PaintSpy(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintSpy() override { m_widget->removeEventFilter(this); }

    QRegion region;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

  private:
    QWidget* m_widget;
};

// Delivers pending paints now.
void flushPaints(QWidget* widget)
{
    QApplication::processEvents();
    widget->repaint(QRect()); // no area: only what is already pending
    QApplication::processEvents();
}

void wheel(QWidget* viewport, int x, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF pos(x, 50);
    QWheelEvent event(pos, viewport->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

QColor pixelAt(TimeLineScroll& view, int x, int y)
{
    return view.viewport()->grab().toImage().pixelColor(x, y);
}

} // namespace

TEST(TimeLineScroll, ConstructionAndLayout)
{
    ItemsFixture f;
    TimeLineScroll& view = *f.view;
    EXPECT_EQ(view.objectName(), QStringLiteral("timeLineScroll"));
    EXPECT_EQ(view.viewport()->geometry().top(), view.contentsRect().top() + 20);
    EXPECT_EQ(view.rowHeight(), 40);
    EXPECT_EQ(view.ruler()->height(), 20);
    // The whole 60 s act fits the 1000 columns.
    EXPECT_EQ(view.timeSpan(), 60 * s);
    EXPECT_EQ(view.pixelSpan(), 1000u);
    EXPECT_EQ(view.ruler()->width(), 1000);
    EXPECT_EQ(view.playheadCursor()->width(), 51);
    EXPECT_EQ(view.playheadCursor()->height(), 300 + 20);
    EXPECT_EQ(TimeLine::viewRootItem(&view), f.w.act);
    EXPECT_EQ(f.host.title, QStringLiteral("Demo"));
    EXPECT_EQ(f.host.shownAct, f.w.act);
    // Four rows of 41 pixels.
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(view.verticalScrollBar()->pageStep(), 4 * 41);
}

TEST(TimeLineScroll, AxisThroughTheView)
{
    ItemsFixture f;
    const TimeLineScroll& v = *f.view;
    EXPECT_EQ(v.timeToPixel(60 * s), 1000u);
    EXPECT_EQ(v.timeToPixel(-1), 0u);
    EXPECT_EQ(v.timeToPixel(59999), 0u);
    EXPECT_EQ(v.pixelToTime(1), 60000);
    EXPECT_EQ(v.pixelToTime(-1), -60000);
    EXPECT_EQ(v.widthToDuration(3), 180000);
    EXPECT_EQ(v.pickTolerance(), 180000);
    EXPECT_EQ(v.scrollOffset(), QPoint(0, 0));
    // a1 spans 2..4 s on row 0: columns 33..66, one column wider than the difference.
    KX::TrackItem* a1 = static_cast<KX::TrackItem*>(f.w.a->child(1));
    EXPECT_EQ(v.itemRect(a1), QRect(QPoint(33, 0), QPoint(66, 39)));
    KX::TrackItem* c0 = static_cast<KX::TrackItem*>(f.w.c->child(0));
    EXPECT_EQ(v.itemRect(c0), QRect(QPoint(16, 2 * 41), QPoint(50, 2 * 41 + 39)));
    EXPECT_EQ(v.visualRect(f.indexOf(c0)), v.itemRect(c0));
    EXPECT_EQ(v.visualRect(f.indexOf(f.w.a)), QRect());
    EXPECT_EQ(v.indexAt(QPoint(40, 10)), f.indexOf(a1));
    EXPECT_EQ(v.indexAt(QPoint(40, 40)), f.indexOf(a1)); // the separator line belongs to row 0
    EXPECT_EQ(v.indexAt(QPoint(70, 10)), QModelIndex());  // the gap after a1
    EXPECT_EQ(v.itemAt(QPoint(20, 2 * 41 + 5)), c0);
}

TEST(TimeLineScroll, SnapThroughTheView)
{
    struct Case
    {
        const char* name;
        bool musical;
        int64_t step;
        double offset;
        double tempo;
        int32_t subdivision;
        int64_t t;
        int64_t expected;
    };
    const Case cases[] = {
        {"time: 1 us short of 1.5 steps", false, 100000, 0.0, 120, 4, 149999, 100000},
        {"time: exactly 1.5 steps", false, 100000, 0.0, 120, 4, 150000, 200000},
        {"time: 1 us short of -1.5 steps", false, 100000, 0.0, 120, 4, -149999, 0},
        {"time: exactly -1.5 steps", false, 100000, 0.0, 120, 4, -150000, -100000},
        {"time: offset half a step, 0", false, 100000, 0.5, 120, 4, 0, 50000},
        {"time: offset half a step, 99999", false, 100000, 0.5, 120, 4, 99999, 50000},
        {"time: offset half a step, 100000", false, 100000, 0.5, 120, 4, 100000, 150000},
        {"musical: 1 us short of 1.5 steps", true, 100000, 0.0, 120, 4, 749999, 500000},
        {"musical: 1.5 steps, tie to even", true, 100000, 0.0, 120, 4, 750000, 1000000},
        {"musical: 2.5 steps, tie to even", true, 100000, 0.0, 120, 4, 1250000, 1000000},
        {"musical: -2.5 steps, tie to even", true, 100000, 0.0, 120, 4, -1250000, -1000000},
        {"musical: offset 0.1 whole notes", true, 100000, 0.1, 120, 4, 0, 200000},
        {"musical: subdivision 0 reads as 1", true, 100000, 0.0, 120, 0, 1300000, 2000000},
        {"time: no step, no snap", false, 0, 0.0, 120, 4, 123457, 123457},
        {"musical: no tempo, no snap", true, 100000, 0.0, 0.0, 4, 123457, 123457},
    };
    ItemsFixture f;
    f.view->setSnapEnabled(true);
    for (const Case& c : cases) {
        f.w.act->measureGrid = c.musical;
        f.w.act->timeGrid = c.step;
        f.w.act->gridOffset = c.offset;
        f.w.act->tempo = c.tempo;
        f.w.act->measureDivisor = c.subdivision;
        f.view->setGridSettings(*f.w.act);
        EXPECT_EQ(f.view->snapTime(c.t), c.expected) << c.name;
    }
    f.view->setSnapEnabled(false);
    EXPECT_EQ(f.view->snapTime(-149999), -149999);
}

TEST(TimeLineScroll, ChangedCompositionRereadsTheGridAndTitle)
{
    ItemsFixture f;
    f.view->setSnapEnabled(true);
    f.w.act->timeGrid = 1 * s;
    // A change of the composition item itself: the model reports the show.
    ASSERT_TRUE(f.model->setData(f.indexOf(f.w.show), QStringLiteral("Renamed"), Qt::EditRole));
    EXPECT_EQ(f.host.title, QStringLiteral("Renamed"));
    EXPECT_EQ(f.view->snapTime(1400 * ms), 1 * s);
}

TEST(TimeLineScroll, ZoomLimitsAndRowHeights)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    for (int i = 0; i < 12; ++i)
        v.zoomIn();
    EXPECT_EQ(v.timeSpan(), 1 * s); // 1 ms per pixel at 1000 pixels
    EXPECT_EQ(v.horizontalScrollBar()->maximum(), 60000 - 1000);
    v.zoomOut();
    EXPECT_EQ(v.timeSpan(), 2 * s);
    for (int i = 0; i < 8; ++i)
        v.zoomOut();
    // Never narrower than the viewport: refitted to the act.
    EXPECT_EQ(v.timeSpan(), 60 * s);
    EXPECT_EQ(v.pixelSpan(), 1000u);

    struct Step
    {
        void (*apply)(TimeLineScroll&);
        int expected;
    };
    const Step steps[] = {
        {[](TimeLineScroll& x) { x.setRowHeight(10); }, 20},
        {[](TimeLineScroll& x) { x.setRowHeight(500); }, 160},
        {[](TimeLineScroll& x) { x.increaseRowHeight(); }, 160},
        {[](TimeLineScroll& x) { x.setRowHeight(25); }, 25},
        {[](TimeLineScroll& x) { x.decreaseRowHeight(); }, 20},
        {[](TimeLineScroll& x) { x.increaseRowHeight(); }, 40},
    };
    for (const Step& step : steps) {
        step.apply(v);
        EXPECT_EQ(v.rowHeight(), step.expected);
        EXPECT_EQ(v.playheadCursor()->width(), step.expected + 11);
    }
    EXPECT_EQ(v.loopEndCursor()->width(), 51); // loop cursors keep their first width
}

TEST(TimeLineScroll, ActEndingAtItsStartShowsAnEmptyAxis)
{
    ItemsFixture f(0);
    TimeLineScroll& v = *f.view;
    EXPECT_EQ(v.timeSpan(), TimeLine::TimeAxis::DefaultTimeSpan);
    EXPECT_GT(v.pixelSpan(), 0u);
    EXPECT_EQ(v.ruler()->width(), 0);
    EXPECT_EQ(v.horizontalScrollBar()->maximum(), 0);
    v.zoomOut();
    v.fitToView();
    EXPECT_GT(v.timeSpan(), 0);
    f.w.act->endTime = -5 * s;
    v.relayout();
    wheel(v.viewport(), 100, -120);
    EXPECT_GT(v.timeSpan(), 0);
    EXPECT_EQ(v.rowCount(), 4);
    (void)v.viewport()->grab(); // paints without dividing by zero
}

TEST(TimeLineScroll, WheelZoomsAboutThePointer)
{
    // 600 ms per pixel after the fit, so zooming in leaves room to scroll.
    ItemsFixture f(600 * s);
    TimeLineScroll& v = *f.view;
    ASSERT_EQ(v.timeSpan(), 600 * s);
    const int x = 300;
    struct Step
    {
        int delta;
        int64_t span;
    };
    // trunc(span / 1.2) and trunc(span x 1.2); zooming out past the fit refits.
    const Step steps[] = {{120, 500000000}, {120, 416666666}, {120, 347222221}, {-120, 416666665},
                          {-120, 499999998}, {-120, 599999997}, {-120, 600000000}};
    int kept = 0;
    for (const Step& step : steps) {
        const int64_t before = v.pixelToTime(x + v.horizontalScrollValue());
        wheel(v.viewport(), x, step.delta);
        EXPECT_EQ(v.timeSpan(), step.span);
        const int64_t after = v.pixelToTime(x + v.horizontalScrollValue());
        const int scroll = v.horizontalScrollValue();
        if (scroll > 0 && scroll < v.horizontalScrollBar()->maximum()) { // not clamped by the range
            EXPECT_LE(std::llabs(after - before), v.widthToDuration(1)) << step.span;
            ++kept;
        }
    }
    EXPECT_GE(kept, 4);
    for (int i = 0; i < 60; ++i)
        wheel(v.viewport(), x, 120);
    EXPECT_EQ(v.timeSpan(), int64_t(v.pixelSpan()) * 1000);

    v.setRowHeight(100);
    wheel(v.viewport(), x, 120, Qt::ShiftModifier);
    EXPECT_EQ(v.rowHeight(), 160);
    v.setRowHeight(30);
    wheel(v.viewport(), x, -120, Qt::ControlModifier);
    EXPECT_EQ(v.rowHeight(), 20);
    const int64_t span = v.timeSpan();
    wheel(v.viewport(), x, 0); // a sideways swipe
    EXPECT_EQ(v.timeSpan(), span);
}

TEST(TimeLineScroll, ArrowKeysMoveToTheNearestItem)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    KX::ShowFileItem* a0 = f.w.a->child(0);
    KX::ShowFileItem* a1 = f.w.a->child(1);
    KX::ShowFileItem* a2 = f.w.a->child(2);
    KX::ShowFileItem* b1 = f.w.b->child(1);
    KX::ShowFileItem* c0 = f.w.c->child(0);
    struct Case
    {
        const char* name;
        KX::ShowFileItem* from;
        Qt::Key key;
        KX::ShowFileItem* to;
    };
    const Case cases[] = {
        // Midpoint 3 s lies between b0 (ends 1 s) and b1 (starts 3.5 s): b1 is nearer.
        {"down from a1", a1, Qt::Key_Down, b1},
        {"up on row 0 stays", a1, Qt::Key_Up, a1},
        {"down across the nested group", b1, Qt::Key_Down, c0},
        {"up from c0", c0, Qt::Key_Up, f.w.b->child(0)},
        {"down onto an empty track stays", c0, Qt::Key_Down, c0},
        {"left on the first stays", a0, Qt::Key_Left, a0},
        {"right on the last stays", a2, Qt::Key_Right, a2},
        {"right to the next", a0, Qt::Key_Right, a1},
        {"left to the previous", a2, Qt::Key_Left, a1},
    };
    v.setFocus();
    for (const Case& c : cases) {
        v.setCurrentIndex(f.indexOf(c.from));
        QTest::keyClick(&v, c.key);
        EXPECT_EQ(v.currentIndex(), f.indexOf(c.to)) << c.name;
    }
    v.setCurrentIndex(QModelIndex());
    QTest::keyClick(&v, Qt::Key_Down);
    EXPECT_FALSE(v.currentIndex().isValid());
}

TEST(TimeLineScroll, RowsOfNestedGroupsFollowTheModel)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    using Names = std::vector<std::string>;
    EXPECT_EQ(rowNames(v), (Names{"A", "B", "C", "D"}));
    EXPECT_EQ(v.rowOfTrack(f.w.c), 2);
    EXPECT_EQ(f.headers->model()->rowCount(), 4);

    // Removing the nested group rebuilds rows and headers.
    ASSERT_TRUE(f.model->removeRows(int(f.w.nested->index()), 1, f.indexOf(f.w.main)));
    EXPECT_EQ(rowNames(v), (Names{"A", "B", "D"}));
    EXPECT_EQ(v.rowOfTrack(f.w.d), 2);
    EXPECT_EQ(f.headers->model()->rowCount(), 3);
    EXPECT_EQ(v.verticalScrollBar()->pageStep(), 3 * 41);

    f.stack()->undo();
    EXPECT_EQ(v.rowCount(), 4);
    EXPECT_EQ(v.trackAtRow(2)->name(), "C");
    EXPECT_EQ(v.rowOfTrack(v.trackAtRow(2)), 2);

    // A track inserted into the nested group appears in place.
    auto* e = new KX::Track;
    e->setName("E");
    ASSERT_TRUE(f.model->insertItem(v.trackAtRow(2)->parent(), 1, e, QStringLiteral("Insert Track")));
    EXPECT_EQ(rowNames(v), (Names{"A", "B", "C", "E", "D"}));

    // A clip inserted into a track repaints only; the rows stay.
    KX::Track* a = v.trackAtRow(0);
    auto* clip = new KX::Clip;
    clip->setStartTime(10 * s);
    clip->setEndTime(11 * s);
    ASSERT_TRUE(f.model->insertItem(a, 3, clip, QStringLiteral("Insert Clip")));
    EXPECT_EQ(v.trackAtRow(0), a);
    EXPECT_EQ(a->childCount(), 4u);
}

TEST(TimeLineScroll, ChangedItemRepaintsOnlyItsGap)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    // The playhead far off, so its repaint does not reach the rows.
    v.movePlayhead(3600 * s);
    flushPaints(v.viewport());
    PaintSpy spy(v.viewport());

    struct Case
    {
        const char* name;
        KX::Track* track;
        unsigned index;
        QRect expected; // viewport coordinates
    };
    const int rowB = 41;
    const Case cases[] = {
        // a1 sits between a0 (ends at column 16) and a2 (starts at column 83).
        {"middle item", f.w.a, 1, QRect(QPoint(16, 0), QPoint(83, 40))},
        // b0 is the first: from the viewport's left edge to b1's start (column 58).
        {"first item", f.w.b, 0, QRect(QPoint(0, rowB), QPoint(58, rowB + 40))},
        // a2 is the last: from a1's end (column 66) to the viewport's right edge.
        {"last item", f.w.a, 2, QRect(QPoint(65, 0), QPoint(1000, 40))}, // a1 now ends at 3.9 s
    };
    for (const Case& c : cases) {
        spy.region = QRegion();
        auto* item = static_cast<KX::TrackItem*>(c.track->child(c.index));
        item->setEndTime(item->endTime() - 100 * ms); // notifies the model
        flushPaints(v.viewport());
        EXPECT_EQ(spy.region, QRegion(c.expected) & v.viewport()->rect()) << c.name;
    }

    // A removed item leaves the gap between its former neighbours.
    spy.region = QRegion();
    ASSERT_TRUE(f.model->removeRows(1, 1, f.indexOf(f.w.a)));
    flushPaints(v.viewport());
    EXPECT_EQ(spy.region, QRegion(QRect(QPoint(16, 0), QPoint(83, 40))));

    // Items outside the act are not the view's business, but the playhead's previews may show
    // them (a clip's animation lives outside the act): those are rendered anew.
    spy.region = QRegion();
    const uint64_t generation = v.treeGeneration();
    f.w.show->setName("Other");
    flushPaints(v.viewport());
    EXPECT_TRUE(spy.region.isEmpty());
    EXPECT_GT(v.treeGeneration(), generation);
}

TEST(TimeLineScroll, CurrentItemChangesReachTheWindow)
{
    ItemsFixture f;
    auto* a1 = static_cast<KX::TrackItem*>(f.w.a->child(1));
    f.host.current = a1;
    f.host.calls.clear();
    static_cast<KX::TrackItem*>(f.w.a->child(0))->setEndTime(900 * ms);
    EXPECT_TRUE(f.host.calls.isEmpty());
    a1->setEndTime(3 * s);
    EXPECT_EQ(f.host.calls, QStringList{"currentTrackItemChanged"});

    // Removing the item of the parameter panels clears them before it goes.
    f.host.calls.clear();
    ASSERT_TRUE(f.model->removeRows(1, 1, f.indexOf(f.w.a)));
    EXPECT_EQ(f.host.calls, QStringList{"clearParameterPanels"});
    EXPECT_EQ(f.host.current, nullptr);
}

TEST(TimeLineScroll, RemovingTheCompositionEmptiesTheView)
{
    ItemsFixture f;
    f.host.current = f.w.c->child(0);
    KX::ShowFileItem* shows = f.w.show->parent();
    ASSERT_TRUE(f.model->removeRows(int(f.w.show->index()), 1, f.indexOf(shows)));
    EXPECT_FALSE(f.view->rootIndex().isValid());
    EXPECT_EQ(TimeLine::viewRootItem(f.view.get()), nullptr);
    EXPECT_EQ(f.view->rowCount(), 0);
    EXPECT_EQ(f.headers->model()->rowCount(), 0);
    EXPECT_TRUE(f.host.title.isEmpty());
    EXPECT_TRUE(f.host.calls.contains("clearParameterPanels"));
    EXPECT_TRUE(f.host.calls.contains("clearSourceLists"));
    EXPECT_EQ(f.host.shownAct, nullptr);
    (void)f.view->viewport()->grab();
}

TEST(TimeLineScroll, ViewSwitchesWriteTheActWithoutUndo)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    const int steps = f.stack()->count();
    v.setGridVisible(true);
    v.setSnapEnabled(true);
    v.setSpectrumVisible(true);
    EXPECT_TRUE(f.w.act->showGrid && f.w.act->snapToGrid && f.w.act->showSpectrum);
    EXPECT_TRUE(v.gridVisible() && v.snapEnabled() && v.spectrumVisible());
    EXPECT_EQ(f.stack()->count(), steps);
    // The spectrogram stands in black behind the rows.
    EXPECT_EQ(pixelAt(v, 500, 200), QColor(Qt::black));

    // A new root takes the act's switches and hands them to the window's actions.
    v.setRootIndex(QModelIndex());
    v.setRootIndex(f.indexOf(f.w.act));
    EXPECT_TRUE(f.host.grid && f.host.snap && f.host.spectrum);
    f.w.act->showGrid = f.w.act->snapToGrid = f.w.act->showSpectrum = false;
    v.setRootIndex(f.indexOf(f.w.act));
    EXPECT_FALSE(v.gridVisible() || v.snapEnabled() || v.spectrumVisible());
    EXPECT_FALSE(f.host.grid || f.host.snap || f.host.spectrum);
}

TEST(TimeLineScroll, GridColumns)
{
    const QColor blue(60, 60, 255), teal(0, 30, 30), none(Qt::black);
    struct Case
    {
        const char* name;
        int64_t length; // over 1000 columns
        bool musical;
        std::vector<int> blue, teal; // within columns 0..24
        int64_t step = 100000;
        double tempo = 120.0;
        double offset = 0.0;
    };
    const Case cases[] = {
        // A quarter note every 5 columns, a bar every 20; column 0 always counts as a bar. Steps
        // 5 columns apart stand too close: bars only.
        {"musical, 5 columns per step", 100 * s, true, {0, 19}, {}},
        // Steps 10 columns apart are drawn.
        {"musical, 10 columns per step", 50 * s, true, {0}, {9, 19}},
        // More than one step per column: bar lines only, every fifth bar, as bars stand 3.3
        // columns apart.
        {"musical, bars only", 600 * s, true, {0, 16}, {}},
        // More than one bar per column: nothing.
        {"musical, too dense", 2500 * s, true, {}, {}},
        // The column before each 0.5 s point: 0.1 s steps stand 1.7 columns apart, so only every
        // fifth is drawn.
        {"time, 60 ms per column", 60 * s, false, {0, 8, 16, 24}, {}},
        // Steps 5 columns apart: every second one.
        {"time, 20 ms per column", 20 * s, false, {0, 9, 19}, {}},
        // Steps 10 columns apart: every one.
        {"time, 10 ms per column", 10 * s, false, {0, 9, 19}, {}},
        {"time, two steps per column", 200 * s, false, {}, {}},
        // Grids that cannot be divided by draw nothing.
        {"time, no step", 60 * s, false, {}, {}, 0},
        {"time, negative step", 60 * s, false, {}, {}, -100000},
        {"musical, no tempo", 100 * s, true, {}, {}, 100000, 0.0},
        {"musical, endless tempo", 100 * s, true, {}, {}, 100000, HUGE_VAL},
        {"time, offset not a number", 60 * s, false, {}, {}, 100000, 120.0, std::nan("")},
    };
    for (const Case& c : cases) {
        ItemsFixture f(c.length, false);
        f.w.act->measureGrid = c.musical;
        f.w.act->timeGrid = c.step;
        f.w.act->tempo = c.tempo;
        f.w.act->gridOffset = c.offset;
        f.view->setGridSettings(*f.w.act);
        f.view->setGridVisible(true);
        const QImage image = f.view->viewport()->grab().toImage();
        for (int x = 0; x < 25; ++x) {
            const bool isBlue = std::find(c.blue.begin(), c.blue.end(), x) != c.blue.end();
            const bool isTeal = std::find(c.teal.begin(), c.teal.end(), x) != c.teal.end();
            // Below the four empty rows.
            EXPECT_EQ(image.pixelColor(x, 250), isBlue ? blue : isTeal ? teal : none) << c.name << " column " << x;
        }
    }
}

TEST(TimeLineScroll, RulerScrubsTheClockAndCursorsFollowTheAxis)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    for (int i = 0; i < 3; ++i)
        v.zoomIn(); // 7.5 ms per pixel
    v.horizontalScrollBar()->setValue(400);
    QTest::mousePress(v.ruler(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    EXPECT_EQ(f.clock.position(), v.pixelToTime(500));
    QTest::mouseRelease(v.ruler(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));

    const int left = v.contentsRect().left();
    v.movePlayhead(6 * s); // column 800
    EXPECT_EQ(v.playheadCursor()->x() + 5, left + 800 - 400);
    EXPECT_EQ(v.playheadTime(), 6 * s);
    v.horizontalScrollBar()->setValue(300);
    EXPECT_EQ(v.playheadCursor()->x() + 5, left + 800 - 300);
    EXPECT_EQ(v.playheadCursor()->y(), v.contentsRect().top());
    // The loop end at 60 s, column 8000.
    EXPECT_EQ(v.loopEndCursor()->x() + 5, left + 8000 - 300);

    // The ruler's ticks follow the scroll: 7.5 ms per pixel gives a tick every 20 ms.
    const std::vector<TimeLine::Ruler::Tick> ticks = TimeLine::Ruler::ticksIn(v, 0, 10);
    ASSERT_FALSE(ticks.empty());
    // 37.5 ms per 5 pixels: a tick every 50 ms, a label every second. Columns 0..10 are
    // 2250..2325 ms: from 2350 down to the label at 2000 before them.
    EXPECT_EQ(ticks.front().m, 2350);
    EXPECT_EQ(ticks.back().m, 2000);
    EXPECT_TRUE(ticks.back().labelled);
}

TEST(TimeLineScroll, SelectAllAndInvert)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    v.selectAll();
    EXPECT_EQ(f.selection->selectedIndexes().size(), 6);
    v.selectionModel()->select(f.indexOf(f.w.a->child(0)), QItemSelectionModel::Deselect);
    v.invertSelection();
    EXPECT_EQ(f.selection->selectedIndexes(), QModelIndexList{f.indexOf(f.w.a->child(0))});
}

TEST(TimeLineScroll, ScreenshotBesideTheHeaderList)
{
    ItemsFixture f(20 * s);
    // More tracks and a second nesting level, clips of several kinds.
    auto* inner = new KX::TrackGroup;
    f.w.nested->appendChild(inner);
    KX::Track* deep = addTrack(*inner, "");
    addClip(*deep, "deep", 8 * s, 12 * s);
    KX::Track* fx = addTrack(*f.w.main, "Effects");
    addClip(*fx, "wash", 6 * s, 14 * s);
    for (int i = 0; i < 30; ++i)
        addClip(*f.w.d, "", 10 * s + i * 300 * ms, 10 * s + i * 300 * ms + 200 * ms);
    KX::Clip* named = addClip(*f.w.c, "long clip with a name", 4 * s, 9 * s);
    // Two of the clips under the playhead play an animation: their rows get preview squares.
    auto* animation = new KX::Sequence;
    animation->setName("Lines");
    auto* frame = new KX::Frame;
    KXTimelineTest::addLine(*frame, {{-30000.0, -20000.0}, {30000.0, 20000.0}}, 0xff20ff40u);
    KXTimelineTest::addLine(*frame, {{-30000.0, 10000.0}, {30000.0, 10000.0}}, 0xffff3020u);
    animation->frames()->appendChild(frame);
    f.w.show->firstChildOfType(KX::TypeId::SequenceFolder)->appendChild(animation);
    static_cast<KX::Clip*>(f.w.a->child(2))->setSequence(animation, 0, 0);
    named->setSequence(animation, 0, 0);
    f.view->rebuildRows();

    QWidget window;
    window.setStyleSheet(QStringLiteral("QListView::item { border: 1px outset #606060; border-radius: 5px;"
                                        " background-color: #707070; margin: 0px; }"));
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    f.headers->setParent(&window);
    f.view->setParent(&window);
    layout->addWidget(f.headers.get());
    layout->addWidget(f.view.get(), 1);
    QObject::connect(f.view->verticalScrollBar(), &QScrollBar::valueChanged, f.headers->verticalScrollBar(),
                     &QScrollBar::setValue);
    window.resize(900, 330);
    window.show();
    QApplication::processEvents();
    f.view->fitToView();
    f.w.act->timeGrid = 1 * s;
    f.view->setGridSettings(*f.w.act);
    f.view->setGridVisible(true);
    f.view->movePlayhead(5 * s + 500 * ms);
    f.view->setCurrentIndex(f.indexOf(f.w.a->child(1)));
    f.selection->select(f.indexOf(f.w.b->child(1)), QItemSelectionModel::Select);
    QApplication::processEvents();
    const QImage image = window.grab().toImage();
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(image, QStringLiteral("items-view-with-headers")));
    std::cout << "screenshot: " << KXTimelineGuiTest::screenshotPath("items-view-with-headers").toStdString()
              << std::endl;
    EXPECT_EQ(f.view->rowCount(), 6);
    EXPECT_EQ(f.headers->model()->rowCount(), 6);
    ASSERT_EQ(f.view->playheadCursor()->previews().renderCount() > 0, true);
    // Tear down in the fixture's order: the window must not delete the fixture's widgets.
    f.headers->setParent(nullptr);
    f.view->setParent(nullptr);
}

namespace {

struct Request
{
    int first, last, origin, width;
    bool full;
    bool operator==(const Request& o) const
    {
        return first == o.first && last == o.last && origin == o.origin && width == o.width && full == o.full;
    }
};

std::ostream& operator<<(std::ostream& out, const Request& r)
{
    return out << "(" << r.first << ".." << r.last << " @" << r.origin << " w" << r.width << (r.full ? " full)" : ")");
}

class RecordingSpectrogram : public TimeLine::SpectrogramRenderer
{
  public:
    explicit RecordingSpectrogram(std::vector<Request>* log) : m_log(log) {}
    void requestImage(const TimeLine::SpectrogramRequest& r) override
    {
        m_log->push_back({r.first, r.last, r.visibleStart, r.visibleWidth, r.fullRefresh});
    }

  private:
    std::vector<Request>* m_log;
};

} // namespace

TEST(TimeLineScroll, SpectrogramFollowsTheScrollPosition)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    std::vector<Request> log;
    v.setSpectrogramRenderer(std::make_unique<RecordingSpectrogram>(&log));
    TimeLine::SpectrogramRenderer& thread = v.spectrogramRenderer();
    for (int i = 0; i < 3; ++i)
        v.zoomIn(); // 8000 columns
    EXPECT_TRUE(log.empty()); // nothing while the spectrum is hidden

    v.setSpectrumVisible(true);
    QScrollBar* bar = v.horizontalScrollBar();
    bar->setValue(100);  // by less than the pixmap: only the uncovered columns, none twice
    bar->setValue(40);   // back left
    bar->setValue(3000); // a jump of more than the pixmap's width: all of it
    const std::vector<Request> expected = {
        {0, 999, 0, 1000, true}, {1000, 1099, 100, 1000, false}, {40, 99, 40, 1000, false},
        {3000, 3999, 3000, 1000, true}};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(v.spectrogramX(), 3000);

    // A slice lands at its content column relative to where the pixmap now starts; one that
    // arrives after a small scroll lands where its columns moved to.
    QImage slice(10, 240, QImage::Format_RGB32);
    slice.fill(Qt::red);
    emit thread.renderedImage(slice, 3050);
    QApplication::processEvents();
    emit thread.renderedImage(slice, 3100);
    bar->setValue(3020);
    QApplication::processEvents();
    const QImage shown = v.viewport()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(30, 250), QColor(Qt::red));  // 3050 - 3020
    EXPECT_EQ(shown.pixelColor(39, 250), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(40, 250), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(80, 250), QColor(Qt::red));  // 3100 - 3020
    EXPECT_EQ(shown.pixelColor(79, 250), QColor(Qt::black));
    // Slices of columns scrolled out of the pixmap are clipped.
    emit thread.renderedImage(slice, 9000);
    QApplication::processEvents();
}

TEST(TimeLineScroll, SpectrogramIsRequestedAgainAfterARowRebuild)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    std::vector<Request> log;
    v.setSpectrogramRenderer(std::make_unique<RecordingSpectrogram>(&log));
    for (int i = 0; i < 3; ++i)
        v.zoomIn();
    v.setSpectrumVisible(true);
    v.horizontalScrollBar()->setValue(200);
    log.clear();
    // A new track renews the pixmap with the scroll ranges: all of it must be asked for again,
    // or the spectrum stays black until the next zoom.
    auto* track = new KX::Track;
    ASSERT_TRUE(f.model->insertItem(f.w.main, 0, track, QStringLiteral("Insert Track")));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), (Request{200, 1199, 200, 1000, true}));
}

TEST(TimeLineScroll, TheScrollRangesRenewTheSpectrogramPixmap)
{
    ItemsFixture f;
    TimeLineScroll& v = *f.view;
    std::vector<Request> log;
    v.setSpectrogramRenderer(std::make_unique<RecordingSpectrogram>(&log));
    v.setSpectrumVisible(true);
    QImage slice(10, 240, QImage::Format_RGB32);
    slice.fill(Qt::red);
    emit v.spectrogramRenderer().renderedImage(slice, 20);
    QApplication::processEvents();
    ASSERT_EQ(v.spectrogramPixmap().toImage().pixelColor(25, 10), QColor(Qt::red));
    // At the same size and scroll position, too: what the pixmap held before is gone.
    const QSize size = v.spectrogramPixmap().size();
    log.clear();
    v.updateScrollRanges();
    EXPECT_EQ(v.spectrogramPixmap().size(), size);
    EXPECT_EQ(v.spectrogramPixmap().toImage().pixelColor(25, 10), QColor(Qt::black));
    EXPECT_TRUE(log.empty()); // the layout pass asks for it, below
    v.relayout();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), (Request{0, size.width() - 1, 0, size.width(), true}));
}
