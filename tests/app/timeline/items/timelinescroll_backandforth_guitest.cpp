// A clip dragged by some pixels and then back by as many, again and again, each drag pressed
// where the clip is shown at that moment: it ends where it began at every zoom and grid.

#include "tests/app/timeline/items/support/itemsfixture.h"
#include "tests/app/timeline/support/guienvironment.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace KXItemsTest;
using TimeLine::TimeLineScroll;

namespace {

void mouse(TimeLineScroll& view, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWidget* vp = view.viewport();
    QMouseEvent event(type, QPointF(pos), QPointF(vp->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(vp, &event);
}

// Presses 20 columns into the clip as it is shown now and drags it by dx in steps of 7 pixels,
// as a hand does.
void dragClipBy(TimeLineScroll& view, const KX::TrackItem* clip, int dx)
{
    const QRect r = view.itemRect(clip).translated(-view.scrollOffset());
    const QPoint from(r.left() + 20, r.center().y());
    mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int moved = 0; moved != dx;) {
        moved += dx > 0 ? std::min(7, dx - moved) : std::max(-7, dx - moved);
        mouse(view, QEvent::MouseMove, from + QPoint(moved, 0), Qt::NoButton, Qt::LeftButton);
    }
    mouse(view, QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
}

enum class Grid { Off, Step100ms, Step1s, OddStepWithOffset, Quarters120, Thirds130WithOffset };

void applyGrid(ItemsFixture& f, Grid grid)
{
    KX::Act& act = *f.w.act;
    act.snapToGrid = grid != Grid::Off;
    act.measureGrid = grid == Grid::Quarters120 || grid == Grid::Thirds130WithOffset;
    act.gridOffset = 0.0;
    switch (grid) {
    case Grid::Off:
    case Grid::Step100ms:
        act.timeGrid = 100 * ms;
        break;
    case Grid::Step1s:
        act.timeGrid = 1 * s;
        break;
    case Grid::OddStepWithOffset:
        act.timeGrid = 333333;
        act.gridOffset = 0.4;
        break;
    case Grid::Quarters120:
        act.tempo = 120.0;
        act.measureDivisor = 4;
        break;
    case Grid::Thirds130WithOffset:
        act.tempo = 130.0;
        act.measureDivisor = 3;
        act.gridOffset = 0.1;
        break;
    }
    f.view->setGridSettings(act);
    f.view->setSnapEnabled(act.snapToGrid);
}

TEST(TimeLineScrollBackAndForth, AClipDraggedThereAndBackEndsWhereItBegan)
{
    struct Zoom
    {
        int64_t length;
        int viewportWidth;
        int zoomIns;
    };
    // 60 ms a column; 60180.5 µs (fractional); 10 ms; 7.5 ms after zooming in; 7063.6 µs.
    const Zoom zooms[] = {{60 * s, 1000, 0}, {60 * s, 997, 0}, {10 * s, 1000, 0}, {60 * s, 1000, 3}, {7 * s, 991, 0}};
    const Grid grids[] = {Grid::Off,         Grid::Step100ms,   Grid::Step1s,
                          Grid::OddStepWithOffset, Grid::Quarters120, Grid::Thirds130WithOffset};
    // In the middle of the show on whole seconds (on most grids' points), and off them.
    const int64_t offsets[] = {0, 123457};
    const int distances[] = {60, 37, -45};
    for (const Zoom& zoom : zooms) {
        for (const Grid grid : grids) {
            for (const int64_t offset : offsets) {
                for (const int dx : distances) {
                    const int64_t start = zoom.length / 2 / s * s + offset;
                    SCOPED_TRACE(testing::Message() << "show " << zoom.length << " µs on " << zoom.viewportWidth
                                                    << " px, zoomed in " << zoom.zoomIns << ", grid " << int(grid)
                                                    << ", start " << start << ", distance " << dx);
                    ItemsFixture f(zoom.length, false, zoom.viewportWidth);
                    for (int i = 0; i < zoom.zoomIns; ++i)
                        f.view->zoomIn();
                    applyGrid(f, grid);
                    addClip(*f.w.d, "d0", start, start + 1 * s);
                    // The tree holds a copy of a clip after each move: the clip is looked up anew.
                    const auto clip = [&] {
                        return f.w.d->childCount() == 1 ? static_cast<KX::TrackItem*>(f.w.d->child(0)) : nullptr;
                    };
                    f.view->horizontalScrollBar()->setValue(std::max(0, f.view->itemRect(clip()).left() - 200));
                    for (int cycle = 0; cycle < 12; ++cycle) {
                        dragClipBy(*f.view, clip(), dx);
                        ASSERT_TRUE(clip());
                        dragClipBy(*f.view, clip(), -dx);
                        ASSERT_TRUE(clip());
                        ASSERT_EQ(clip()->startTime(), start) << "after cycle " << cycle;
                        ASSERT_EQ(clip()->endTime(), start + 1 * s) << "after cycle " << cycle;
                    }
                }
            }
        }
    }
}

// The drag there did move the clip, by whole steps of the grid.
TEST(TimeLineScrollBackAndForth, TheDragThereMovesByWholeGridSteps)
{
    struct Case
    {
        int64_t step;
        int dx;         // at 10 ms a column
        int64_t moved;
    };
    const Case cases[] = {{100 * ms, 60, 600 * ms}, {100 * ms, 64, 600 * ms}, {100 * ms, 65, 700 * ms},
                          {1 * s, 149, 1 * s},      {1 * s, 150, 2 * s},      {1 * s, -150, -2 * s}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " dx " << c.dx);
        ItemsFixture f(10 * s, false, 1000);
        f.w.act->snapToGrid = true;
        f.w.act->timeGrid = c.step;
        f.view->setGridSettings(*f.w.act);
        f.view->setSnapEnabled(true);
        dragClipBy(*f.view, addClip(*f.w.d, "d0", 4 * s + 30 * ms, 5 * s), c.dx);
        ASSERT_EQ(f.w.d->childCount(), 1u);
        const auto* clip = static_cast<const KX::TrackItem*>(f.w.d->child(0));
        EXPECT_EQ(clip->startTime(), 4 * s + 30 * ms + c.moved);
        EXPECT_EQ(clip->endTime(), 5 * s + c.moved);
        EXPECT_EQ(f.stack()->count(), 1);
    }
}

} // namespace
