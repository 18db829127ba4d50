#include "app/timeline/ruler/ruler.h"

#include "engine/io/tctime.h"
#include "engine/output/playback/transportclock.h"
#include "tests/app/timeline/ruler/support/fakerulerhost.h"
#include "tests/app/timeline/support/guienvironment.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using KXRulerTest::FakeRulerHost;
using TimeLine::Ruler;

constexpr int64_t s = 1000000;

struct Label
{
    int32_t m;
    int x;
    std::string text;
};

std::vector<Label> labels(const std::vector<Ruler::Tick>& ticks)
{
    std::vector<Label> out;
    for (const Ruler::Tick& t : ticks)
        if (t.labelled)
            out.push_back({t.m, t.x, KX::TCTime::toString(int64_t(t.m) * 1000)});
    return out;
}

TEST(RulerTicks, LabelsAtZoomLevels)
{
    struct Case
    {
        const char* name;
        int64_t timeSpan, pixelSpan;
        int scroll, left, right;
        int32_t firstTick, lastTick;
        size_t count;
        std::vector<Label> labels;
    };
    const Case cases[] = {
        // 60 ms per pixel: ticks every 500 ms, labels every 10 s.
        {"default",
         60 * s,
         1000,
         0,
         0,
         199,
         12000,
         0,
         25,
         {{10000, 166, "  0:00:10.000"}, {0, 0, "  0:00:00.000"}}},
        // A band whose left edge lies after a label: the label's tick is still drawn.
        {"default, right part", 60 * s, 1000, 0, 200, 299, 18000, 10000, 17, {{10000, 166, "  0:00:10.000"}}},
        // 1 ms per pixel, scrolled by 400: ticks every 5 ms, labels every 100 ms.
        {"1 ms per pixel",
         1 * s,
         1000,
         400,
         0,
         99,
         500,
         400,
         21,
         {{500, 100, "  0:00:00.500"}, {400, 0, "  0:00:00.400"}}},
        // 10 s per pixel: ticks every minute, labels every half hour.
        {"10 s per pixel",
         10 * s,
         1,
         0,
         0,
         359,
         3600000,
         0,
         61,
         {{3600000, 360, "  1:00:00.000"}, {1800000, 180, "  0:30:00.000"}, {0, 0, "  0:00:00.000"}}},
        // 200 ms per pixel: ticks every second, labels every 30 s.
        {"200 ms per pixel",
         200 * s,
         1000,
         0,
         0,
         399,
         80000,
         0,
         81,
         {{60000, 300, "  0:01:00.000"}, {30000, 150, "  0:00:30.000"}, {0, 0, "  0:00:00.000"}}},
    };
    for (const Case& c : cases) {
        FakeRulerHost view;
        ASSERT_TRUE(view.axis.setSpans(c.timeSpan, c.pixelSpan));
        view.hScroll = c.scroll;
        const std::vector<Ruler::Tick> ticks = Ruler::ticksIn(view, c.left, c.right);
        ASSERT_EQ(ticks.size(), c.count) << c.name;
        EXPECT_EQ(ticks.front().m, c.firstTick) << c.name;
        EXPECT_EQ(ticks.back().m, c.lastTick) << c.name;
        const std::vector<Label> got = labels(ticks);
        ASSERT_EQ(got.size(), c.labels.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].m, c.labels[i].m) << c.name;
            EXPECT_EQ(got[i].x, c.labels[i].x) << c.name;
            EXPECT_EQ(got[i].text, c.labels[i].text) << c.name;
        }
    }
}

class RulerWidgetTest : public ::testing::Test
{
  protected:
    RulerWidgetTest() : ruler(&view, &view)
    {
        view.clockValue = &clock;
        view.resize(400, 100);
        ruler.setFixedWidth(400);
    }

    void mouse(QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(x + 0.4, 10), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&ruler, &event);
    }

    KX::TransportClock clock;
    FakeRulerHost view;
    Ruler ruler;
};

TEST_F(RulerWidgetTest, Construction)
{
    EXPECT_EQ(ruler.height(), 20);
    EXPECT_EQ(ruler.minimumHeight(), 20);
    EXPECT_EQ(ruler.maximumHeight(), 20);
    EXPECT_EQ(ruler.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(ruler.lineWidth(), 0);
    EXPECT_FALSE(ruler.autoFillBackground());
    EXPECT_TRUE(ruler.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(ruler.hasMouseTracking());
}

TEST_F(RulerWidgetTest, PressAndDragScrubTheClock)
{
    view.hScroll = 400;
    mouse(QEvent::MouseButtonPress, 100, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(clock.position(), view.axis.pixelToTime(500));
    EXPECT_EQ(clock.position(), 30 * s); // stopped: beyond the length is kept
    mouse(QEvent::MouseMove, 150, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(clock.position(), 33 * s);
    // Any button.
    mouse(QEvent::MouseButtonPress, 10, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(clock.position(), view.axis.pixelToTime(410));
}

TEST_F(RulerWidgetTest, PlayingClockClampsTheSeek)
{
    clock.start();
    view.hScroll = 400;
    mouse(QEvent::MouseButtonPress, 100, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(clock.position(), clock.length());
    clock.stopAndNotify();
}

TEST_F(RulerWidgetTest, RightClickOpensNoMenu)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 10), ruler.mapToGlobal(QPoint(50, 10)));
    QCoreApplication::sendEvent(&ruler, &event);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_EQ(view.contextMenus, 0);
}

bool isColour(const QImage& image, int x, int y, const QColor& c)
{
    return image.pixelColor(x, y) == c;
}

// The run of pixels in colour c that ends at the bottom row of column x.
int runFromBottom(const QImage& image, int x, const QColor& c)
{
    int n = 0;
    for (int y = image.height() - 1; y >= 0 && isColour(image, x, y, c); --y)
        ++n;
    return n;
}

TEST_F(RulerWidgetTest, PaintedTicksAndScreenshot)
{
    const QColor background(40, 40, 45), grey(128, 128, 128), white(255, 255, 255), red(255, 0, 0);
    // 200 ms per pixel: a tick every 5 pixels, labels every 150 pixels, a minute at 300.
    ASSERT_TRUE(view.axis.setSpans(200 * s, 1000));
    const QImage image = ruler.grab().toImage();
    ASSERT_EQ(image.height(), 20);
    EXPECT_TRUE(
        KXTimelineGuiTest::saveScreenshot(image.scaled(image.size() * 3), QStringLiteral("ruler-200ms-per-pixel")));

    EXPECT_TRUE(isColour(image, 3, 19, background));
    EXPECT_EQ(runFromBottom(image, 5, white), 6); // 1 s: white, 5 upwards from the bottom row
    // Clear of the labels, which are drawn over the ticks to their right.
    EXPECT_EQ(runFromBottom(image, 125, white), 10); // 25 s
    EXPECT_EQ(runFromBottom(image, 100, white), 12); // 20 s
    EXPECT_EQ(runFromBottom(image, 150, white), 14); // 30 s
    EXPECT_EQ(runFromBottom(image, 300, red), 13);   // 1 min: two thirds of 19
    EXPECT_TRUE(isColour(image, 300, 5, background));
    // The label after the minute tick: some text in red right of it, above the baseline.
    bool text = false;
    for (int x = 302; x < 360 && !text; ++x)
        for (int y = 0; y <= 10 && !text; ++y)
            text = image.pixelColor(x, y).red() > 150 && image.pixelColor(x, y).green() < 80;
    EXPECT_TRUE(text);
    // Sub-second ticks are not drawn at this zoom: between two seconds lies background.
    EXPECT_TRUE(isColour(image, 7, 19, background));
    EXPECT_NE(image.pixelColor(5, 19), grey);
}

TEST_F(RulerWidgetTest, ScrolledRulerAtOneMillisecondPerPixel)
{
    ASSERT_TRUE(view.axis.setSpans(1 * s, 1000));
    view.hScroll = 400;
    const QImage image = ruler.grab().toImage();
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(image.scaled(image.size() * 3),
                                            QStringLiteral("ruler-1ms-per-pixel-scrolled")));
    // 400 ms sits at column 0, 500 ms at column 100, the half second: grey, 19 long.
    const QColor grey(128, 128, 128);
    EXPECT_EQ(runFromBottom(image, 100, grey), 20);
    EXPECT_EQ(runFromBottom(image, 105, grey), 8);  // 505 ms: a multiple of 5, 7 long
    EXPECT_EQ(runFromBottom(image, 110, grey), 10); // 510 ms: of 10, 9 long
    EXPECT_EQ(runFromBottom(image, 300, grey), 16); // 700 ms: of 100, 15 long
    EXPECT_EQ(runFromBottom(image, 102, grey), 0);

    // The label of 500 ms starts at column 102; longer ticks under it end at its baseline (row
    // 10), so that they do not run through the text.
    QFont font;
    font.setPixelSize(10);
    const int labelEnd = 102 + QFontMetrics(font).horizontalAdvance(QStringLiteral("  0:00:00.500"));
    ASSERT_GT(labelEnd, 150);
    ASSERT_LT(labelEnd, 180);
    EXPECT_EQ(runFromBottom(image, 120, grey), 10); // 520 ms: of 20, 11 long by the table
    EXPECT_EQ(runFromBottom(image, 150, grey), 10); // 550 ms: of 50, 13 long by the table
    EXPECT_EQ(runFromBottom(image, 180, grey), 12); // 580 ms: past the label's end, 11 long
}

TEST_F(RulerWidgetTest, HoursAtTenSecondsPerPixel)
{
    // Every tick is a whole minute (red), labels every half hour.
    ASSERT_TRUE(view.axis.setSpans(10 * s, 1));
    view.hScroll = 180; // 30 min at column 0
    const QImage image = ruler.grab().toImage();
    EXPECT_TRUE(
        KXTimelineGuiTest::saveScreenshot(image.scaled(image.size() * 3), QStringLiteral("ruler-10s-per-pixel")));
    const QColor red(255, 0, 0);
    EXPECT_EQ(runFromBottom(image, 0, red), 13);   // 0:30:00
    EXPECT_EQ(runFromBottom(image, 6, red), 10);   // 0:31:00, under the label of 0:30:00: cut at its baseline
    EXPECT_EQ(runFromBottom(image, 180, red), 13); // 1:00:00
    EXPECT_EQ(runFromBottom(image, 3, red), 0);
}

TEST_F(RulerWidgetTest, ScrolledToTheEndOfTheColumnRange)
{
    // 1 ms per pixel, the scroll value 100 columns short of the int limit.
    ASSERT_TRUE(view.axis.setSpans(1 * s, 1000));
    view.hScroll = std::numeric_limits<int>::max() - 100;
    const std::vector<Ruler::Tick> ticks = Ruler::ticksIn(view, 0, 199);
    ASSERT_FALSE(ticks.empty());
    for (const Ruler::Tick& t : ticks) {
        // Every tick lies in the 32-bit millisecond range, at its own column.
        EXPECT_EQ(t.x, int(int64_t(view.axis.timeToPixel(int64_t(t.m) * 1000)) - view.hScroll)) << t.m;
        EXPECT_LE(t.x, 199) << t.m;
    }
    (void)ruler.grab();

    mouse(QEvent::MouseButtonPress, 150, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(clock.position(), view.axis.pixelToTime(std::numeric_limits<int>::max()));
}

} // namespace
