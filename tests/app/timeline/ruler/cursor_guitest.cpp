#include "app/timeline/ruler/cursor.h"

#include "app/showtree/showfileitempainter.h"
#include "app/timeline/ruler/playheadpreviews.h"
#include "app/timeline/ruler/ruler.h"
#include "engine/effects/kinds/rotateeffect.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/show.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/app/timeline/ruler/support/fakerulerhost.h"
#include "tests/app/timeline/support/guienvironment.h"
#include "tests/effects/kinds/support/effectkindsfixtures.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

#include <functional>
#include <string>

namespace {

using KXRulerTest::FakeRulerHost;
using TimeLine::Cursor;

constexpr int64_t s = 1000000;
const QColor kBackdrop(60, 60, 60);

// The cursor drawn over a grey backdrop, as it appears over the rows.
QImage paintCursor(Cursor& cursor)
{
    QImage image(cursor.size(), QImage::Format_ARGB32);
    image.fill(kBackdrop);
    QPainter painter(&image);
    cursor.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return image;
}

int countInColumn(const QImage& image, int x, int fromY, const QColor& c)
{
    int n = 0;
    for (int y = fromY; y < image.height(); ++y)
        n += image.pixelColor(x, y) == c;
    return n;
}

TEST(Cursor, Construction)
{
    FakeRulerHost view;
    struct Case
    {
        bool start, end, playhead;
    };
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        Cursor cursor(&view, &view, c.start, c.end);
        EXPECT_EQ(cursor.isPlayhead(), c.playhead);
        EXPECT_EQ(cursor.isLoopStart(), c.start);
        EXPECT_EQ(cursor.isLoopEnd(), c.end);
        EXPECT_EQ(cursor.width(), 51);
        EXPECT_EQ(cursor.minimumWidth(), 51);
        EXPECT_EQ(cursor.maximumWidth(), 51);
        EXPECT_EQ(cursor.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        EXPECT_EQ(cursor.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        EXPECT_FALSE(cursor.isEnabled());
        EXPECT_TRUE(cursor.testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_FALSE(cursor.autoFillBackground());
    }
}

TEST(Cursor, WidthFollowsTheRowHeightAndMoveKeepsY)
{
    FakeRulerHost view;
    Cursor cursor(&view, &view, false, false);
    view.rowHeightValue = 30;
    cursor.updateWidth();
    EXPECT_EQ(cursor.width(), 41);
    cursor.move(0, 7);
    cursor.moveTo(100);
    EXPECT_EQ(cursor.pos(), QPoint(95, 7));
    cursor.moveTo(2);
    EXPECT_EQ(cursor.pos(), QPoint(-3, 7));
}

TEST(Cursor, FarColumnsAreKeptWhileTheWidgetStaysInRange)
{
    // A long act at a fine zoom puts a cursor tens of millions of columns off the view; the
    // widget cannot sit there, but a scroll back must find the line where it belongs.
    FakeRulerHost view;
    Cursor cursor(&view, &view, false, false);
    cursor.move(0, 7);
    cursor.moveTo(30000000);
    EXPECT_LE(cursor.x(), QWIDGETSIZE_MAX);
    EXPECT_EQ(cursor.y(), 7);
    cursor.moveBy(-29999900);
    EXPECT_EQ(cursor.pos(), QPoint(95, 7));
    cursor.moveTo(std::numeric_limits<int>::min());
    EXPECT_GE(cursor.x(), -QWIDGETSIZE_MAX);
    (void)cursor.grab();
    cursor.moveBy(std::numeric_limits<int>::max());
    EXPECT_EQ(cursor.x(), -1 - 5);
}

TEST(Cursor, MarksOfTheThreeKinds)
{
    FakeRulerHost view;
    view.resize(300, 200);
    struct Case
    {
        const char* name;
        bool start, end;
        QColor fill, line;
        bool dashed;
    };
    const Case cases[] = {
        {"playhead", false, false, Qt::blue, Qt::white, false},
        {"loop-start", true, false, Qt::green, Qt::green, true},
        {"loop-end", false, true, Qt::red, Qt::red, true},
    };
    for (const Case& c : cases) {
        Cursor cursor(&view, &view, c.start, c.end);
        cursor.setFixedHeight(120);
        const QImage image = paintCursor(cursor);
        EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(image.scaled(image.size() * 4),
                                                QStringLiteral("cursor-") + QLatin1String(c.name)));
        EXPECT_EQ(image.pixelColor(3, 1), c.fill) << c.name;    // inside the triangle
        EXPECT_EQ(image.pixelColor(0, 0), c.line) << c.name;    // its outline
        EXPECT_EQ(image.pixelColor(9, 4), kBackdrop) << c.name; // outside it
        EXPECT_EQ(image.pixelColor(20, 60), kBackdrop) << c.name;
        const int lit = countInColumn(image, 5, 10, c.line);
        if (c.dashed) {
            EXPECT_GT(lit, 30) << c.name;
            EXPECT_LT(lit, 100) << c.name;
        } else {
            EXPECT_EQ(lit, 110) << c.name;
        }
    }
}

// A composition whose group holds two tracks: row 0 has a clip of a one-frame animation (a
// white horizontal and a green diagonal line) over
// [0, 10 s), row 1 is empty.
class PlayheadPreviewTest : public ::testing::Test
{
  protected:
    PlayheadPreviewTest()
    {
        auto* animation = new KX::Sequence;
        animation->setName("A");
        auto* frame = new KX::Frame;
        KXTimelineTest::addLine(*frame, {{-30000.0, 0.0}, {30000.0, 0.0}});
        KXTimelineTest::addLine(*frame, {{-30000.0, -30000.0}, {30000.0, 30000.0}}, 0xff00ff00u);
        animation->frames()->appendChild(frame);
        show.firstChildOfType(KX::TypeId::SequenceFolder)->appendChild(animation);
        auto* act = new KX::Act;
        show.appendChild(act);
        auto* group = new KX::TrackGroup;
        act->appendChild(group);
        auto* full = new KX::Track;
        group->appendChild(full);
        auto* clip = KXTimelineTest::addItem<KX::Clip>(*full, 0, 10 * s);
        clip->setSequence(animation, 0, 0);
        auto* empty = new KX::Track;
        group->appendChild(empty);
        view.rows = {full, empty};
        view.resize(600, 200);
    }

    KX::Show show;
    FakeRulerHost view;
};

TEST_F(PlayheadPreviewTest, SquareOnlyWhereATrackDrawsSomething)
{
    Cursor cursor(&view, &view, false, false);
    cursor.setFixedHeight(view.height() + 20);
    cursor.moveTo(100); // column 100: 6 s at the default 60 ms per pixel
    const QImage image = paintCursor(cursor);
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(image.scaled(image.size() * 4),
                                            QStringLiteral("cursor-playhead-preview")));

    // Row 0 at rowHeight 40: the square spans x 6..43, y 21..58, black at half alpha.
    const QColor shaded = image.pixelColor(8, 23);
    EXPECT_LT(shaded.red(), 40);
    EXPECT_EQ(image.pixelColor(43, 58), shaded);
    EXPECT_EQ(image.pixelColor(6, 21), shaded);
    EXPECT_EQ(image.pixelColor(44, 40), kBackdrop);
    EXPECT_EQ(image.pixelColor(20, 59), kBackdrop);
    // The frame's horizontal line crosses the middle of the square.
    bool bright = false;
    for (int y = 22; y < 58 && !bright; ++y)
        bright = image.pixelColor(25, y).lightness() > 150;
    EXPECT_TRUE(bright);
    // Row 1 has no item at the playhead: no square.
    EXPECT_EQ(image.pixelColor(20, 21 + 41 + 5), kBackdrop);

    // Past the clip's end row 0 has none either.
    cursor.moveTo(200); // 12 s
    const QImage after = paintCursor(cursor);
    EXPECT_EQ(after.pixelColor(8, 23), kBackdrop);
}

TEST_F(PlayheadPreviewTest, VerticalScrollMovesTheSquare)
{
    view.vScroll = 10;
    Cursor cursor(&view, &view, false, false);
    cursor.setFixedHeight(view.height() + 20);
    cursor.moveTo(100);
    const QImage image = paintCursor(cursor);
    EXPECT_EQ(image.pixelColor(6, 11).red(), image.pixelColor(43, 48).red());
    EXPECT_LT(image.pixelColor(6, 11).red(), 40);
    EXPECT_EQ(image.pixelColor(20, 50), kBackdrop);
}

TEST_F(PlayheadPreviewTest, LoopCursorsHaveNoPreview)
{
    Cursor cursor(&view, &view, true, false);
    cursor.setFixedHeight(view.height() + 20);
    cursor.moveTo(100);
    EXPECT_EQ(paintCursor(cursor).pixelColor(8, 23), kBackdrop);
}

TEST_F(PlayheadPreviewTest, RulerWithItsCursorsScreenshot)
{
    view.resize(400, 120);
    view.setAutoFillBackground(true);
    QPalette palette = view.palette();
    palette.setColor(QPalette::Window, kBackdrop);
    view.setPalette(palette);
    TimeLine::Ruler ruler(&view, &view);
    ruler.setFixedWidth(400);
    Cursor loopStart(&view, &view, true, false);
    Cursor loopEnd(&view, &view, false, true);
    Cursor playhead(&view, &view, false, false);
    for (Cursor* c : {&loopStart, &loopEnd, &playhead})
        c->setFixedHeight(view.height() + 20);
    loopStart.moveTo(50);
    loopEnd.moveTo(300);
    playhead.moveTo(100);
    const QImage image = view.grab().toImage();
    EXPECT_TRUE(
        KXTimelineGuiTest::saveScreenshot(image.scaled(image.size() * 2), QStringLiteral("ruler-with-cursors")));

    EXPECT_EQ(image.pixelColor(100, 90), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(101, 90), kBackdrop);
    // The marks over the ruler, left of each line.
    EXPECT_EQ(image.pixelColor(98, 1), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(48, 1), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(298, 1), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(200, 100), kBackdrop);
    // The preview square of row 0 beside the playhead.
    EXPECT_LT(image.pixelColor(103, 23).red(), 40);
}

// Rows of one group, a nested group and an effect track among them, each other track playing a
// clip of its own colour:
// each row's preview is the group rendered from its last child back to that row's track, as
// the group itself renders it, and is kept until the column, the zoom or the tree changes.
class GroupPreviewTest : public ::testing::Test
{
  protected:
    GroupPreviewTest()
    {
        auto* group = new KX::TrackGroup;
        act.appendChild(group);
        const uint32_t colours[] = {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xffffff00u};
        auto* nested = new KX::TrackGroup;
        for (int i = 0; i < 4; ++i) {
            if (i == 2) {
                // An effect track: it turns what the tracks after it drew by 90 degrees.
                auto* effects = new KX::Track;
                group->appendChild(effects);
                auto* rotate = new KX::RotateEffect;
                rotate->setStart(0);
                rotate->setEnd(10 * s);
                KXEffectTest::makeConstant(*rotate->parameterAt(0), 90);
                effects->appendChild(rotate);
                view.rows.push_back(effects);
            }
            auto* animation = new KX::Sequence;
            animation->setName("A" + std::to_string(i));
            auto* frame = new KX::Frame;
            const double y = -20000.0 + 12000.0 * i;
            KXTimelineTest::addLine(*frame, {{-30000.0, y}, {30000.0, y}}, colours[i]);
            animation->frames()->appendChild(frame);
            show.firstChildOfType(KX::TypeId::SequenceFolder)->appendChild(animation);
            auto* track = new KX::Track;
            (i == 2 ? static_cast<KX::ShowFileItem*>(nested) : group)->appendChild(track);
            if (i == 2)
                group->appendChild(nested);
            KXTimelineTest::addItem<KX::Clip>(*track, 0, 10 * s)->setSequence(animation, 0, 0);
            view.rows.push_back(track);
        }
        show.appendChild(&act);
    }
    ~GroupPreviewTest() override { show.takeChild(&act); }

    // What the group's own walk draws for a row, painted as the preview paints it.
    QImage expected(int row, int64_t t) const
    {
        const KX::Track* track = view.rows[size_t(row)];
        KX::Frame frame;
        const auto* group = static_cast<const KX::TrackGroup*>(track->parent());
        KX::RenderContext context;
        EXPECT_TRUE(group->renderUpTo(track, frame, t, KX::RenderSettings(), context));
        QImage image(37, 37, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        ShowFileItemPainter().paintItem(&frame, &painter, QRect(0, 0, 37, 37), 0);
        return image;
    }

    KX::Show show;
    KX::Act act;
    FakeRulerHost view;
};

TEST_F(GroupPreviewTest, EachRowShowsItsGroupFromTheEndBackToItsTrack)
{
    TimeLine::PlayheadPreviews previews;
    const auto& shown = previews.at(view, 100);
    ASSERT_EQ(shown.size(), 5u);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(shown[size_t(row)].row, row);
        EXPECT_EQ(shown[size_t(row)].image, expected(row, view.axis.pixelToTime(101))) << "row " << row;
    }
    // Row 0 holds every colour, the last row only its own; the effect turns rows 0..2.
    EXPECT_NE(shown[0].image, shown[4].image);
    EXPECT_NE(shown[2].image, shown[3].image);
}

TEST_F(GroupPreviewTest, PreviewsAreKeptUntilColumnZoomOrTreeChange)
{
    TimeLine::PlayheadPreviews previews;
    struct Step
    {
        const char* name;
        std::function<void()> change;
        uint64_t renders;
    };
    int column = 100;
    const Step steps[] = {
        {"first paint", [] {}, 1},
        {"same column again", [] {}, 1},
        {"tree changed", [&] { ++view.generation; }, 2},
        {"next column", [&] { ++column; }, 3},
        {"zoomed", [&] { view.axis.zoomIn(); }, 4},
        {"row height", [&] { view.rowHeightValue = 60; }, 5},
        {"unchanged", [] {}, 5},
    };
    for (const Step& step : steps) {
        step.change();
        previews.at(view, column);
        EXPECT_EQ(previews.renderCount(), step.renders) << step.name;
    }
    // Past the clips: nothing to show, also from the cache.
    EXPECT_TRUE(previews.at(view, 100000).empty());
}

} // namespace
