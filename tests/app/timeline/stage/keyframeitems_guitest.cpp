/*
 * Checks how the key frame marker, its corner handles and the key handle on the stage turn mouse
 * events into calls on their host. Events are built by hand and sent straight to one item; the
 * item calls the recording host, and the test then reads the host's counters and lists. The host
 * answers from a state that only a test changes and does not take over what the items write, so a
 * value that builds up during a drag builds up in the items.
 */
#include "app/timeline/stage/keyframecorneritem.h"
#include "app/timeline/stage/keyframehandleitem.h"
#include "app/timeline/stage/keyframeitem.h"
#include "app/timeline/stage/keyframeitemhost.h"

#include "tests/app/timeline/stage/support/stagefixtures.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QString>

#include <cmath>
#include <vector>

using TimeLine::KeyFrameCornerItem;
using TimeLine::KeyFrameItem;

namespace {

// A key framer that holds one key frame at the origin and records what the items ask.
class RecordingKeyFramer : public TimeLine::KeyFrameItemHost
{
  public:
    KX::TrackItem* keyFrameClip() const override { return clip; }
    bool rotateAlongPath() const override { return false; }
    int64_t pickDuration() const override { return 0; }
    // Key 0 is the answer whatever the window, so a press finds a key frame wherever the playhead
    // is. The window and the seek flag are kept for the test to check.
    int keyFrameAtPlayhead(int64_t window, bool seek) override
    {
        windows.push_back(window);
        seeks += seek ? 1 : 0;
        return 0;
    }
    KX::KeyFrameState keyFrameState(int) const override { return state; }
    void beginKeyFrameChange() override { ++begun; }
    void commitKeyFrameChange(const QString& text) override { commits.push_back(text); }
    void seekToKeyFrame(int) override {}
    void storeKeyFrame(int) override { ++stored; }
    void moveKeyFrameBy(int, const KX::Vector&) override { ++moves; }
    void moveTangentBy(int, bool, const KX::Vector&) override {}
    void setKeyFrame(int, const KX::KeyFrameState& s) override { written.push_back(s); }
    void keyFrameMenu(int, const QPoint&) override { ++menus; }

    KX::TrackItem* clip = nullptr;
    KX::KeyFrameState state;
    std::vector<int64_t> windows;
    std::vector<KX::KeyFrameState> written;
    std::vector<QString> commits;
    int seeks = 0;
    int begun = 0;
    int stored = 0;
    int moves = 0;
    int menus = 0;
};

// Members are destroyed in reverse order: the scene goes first and deletes the marker it owns,
// while the host and the document are still there.
struct ItemsFixture
{
    ItemsFixture()
    {
        host.clip = document.clip;
        scene.addItem(marker);
    }

    // Bypasses the scene's hit testing and mouse grabbing: the item gets the event wherever the
    // position lies, even if it refused the press before. The item must already be in the scene,
    // or nothing is delivered.
    void send(QGraphicsItem* item, QEvent::Type type, Qt::MouseButton button, QPointF at)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setPos(item->mapFromScene(at));
        event.setButton(button);
        // As in Qt's own events, a released button is no longer among the buttons held.
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
        // Each event gives its own position here, not that of the press.
        event.setButtonDownScenePos(button, at);
        scene.sendEvent(item, &event);
    }

    KXStageTest::CircleDocument document;
    RecordingKeyFramer host;
    QGraphicsScene scene;
    KeyFrameItem* marker = new KeyFrameItem(&host);
};

// Corner 0 starts at (-32768, 32767). Scaling by 0.5 gives (-16384, 16383.5), the quarter turn
// takes (x, y) to (-y, x), so (-16383.5, -16384), and the move adds (1000, 2000). Another order of
// these steps would give other numbers.
TEST(KeyFrameItems, TheMarkerOutlinesTheStateAndCarriesItsCorners)
{
    ItemsFixture f;
    KX::KeyFrameState state;
    state.point = KX::Vector(1000, 2000, 0);
    state.rotation = M_PI / 2;
    state.scale = KX::Vector(0.5, 0.5, 1);
    f.marker->setKeyFrame(false, state);
    const QPolygonF outline = f.marker->polygon();
    ASSERT_EQ(outline.size(), 4);
    // Scaled, turned a quarter counter-clockwise, then moved.
    EXPECT_NEAR(outline[0].x(), 1000 - 16383.5, 1e-6);
    EXPECT_NEAR(outline[0].y(), 2000 - 16384, 1e-6);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f.marker->corner(i)->pos(), outline[i]);
    // An index past the four corners answers null.
    EXPECT_EQ(f.marker->corner(4), nullptr);
}

// With x at 0 a plain y / x would divide by zero, and (-5, 0) would come out as 0 instead of half
// a turn, so the angle has to take both signs into account.
TEST(KeyFrameItems, TheHandleAngleIsZeroOnlyAtTheCentre)
{
    EXPECT_EQ(KeyFrameCornerItem::handleAngle(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(KeyFrameCornerItem::handleAngle(0, 5), M_PI / 2);
    EXPECT_DOUBLE_EQ(KeyFrameCornerItem::handleAngle(-5, 0), M_PI);
}

// Turning a corner counter-clockwise once round the location winds the rotation up by a turn.
TEST(KeyFrameItems, TurningACornerRoundWindsTheRotationUp)
{
    ItemsFixture f;
    KeyFrameCornerItem* corner = f.marker->corner(3); // (32767, 32767), at 45 degrees
    const double r = std::hypot(32767.0, 32767.0);
    f.send(corner, QEvent::GraphicsSceneMousePress, Qt::RightButton, corner->pos());
    EXPECT_EQ(f.host.windows, std::vector<int64_t>{10000});
    // The press looks for a key near the playhead but leaves the playhead where it is.
    EXPECT_EQ(f.host.seeks, 0);
    for (int step = 1; step <= 16; ++step) {
        // Sixteen steps of 22.5 degrees from the corner's own 45 degrees. The last one is back at
        // the start, so an angle taken from the end position alone would give 0, not a full turn.
        const double a = M_PI / 4 + step * (2 * M_PI / 16);
        f.send(corner, QEvent::GraphicsSceneMouseMove, Qt::RightButton, QPointF(r * std::cos(a), r * std::sin(a)));
    }
    f.send(corner, QEvent::GraphicsSceneMouseRelease, Qt::RightButton, corner->pos());
    ASSERT_FALSE(f.host.written.empty());
    EXPECT_NEAR(f.host.written.back().rotation, 2 * M_PI, 1e-9);
    // The whole drag is one commit, however many moves it had.
    EXPECT_EQ(f.host.commits, std::vector<QString>{QStringLiteral("Move Key Frame Corner")});
}

TEST(KeyFrameItems, ARightPressOnAKeyHandleStartsNoMove)
{
    ItemsFixture f;
    auto* handle = new TimeLine::KeyFrameHandleItem(&f.host, 0);
    f.scene.addItem(handle);
    f.send(handle, QEvent::GraphicsSceneMousePress, Qt::RightButton, QPointF(0, 0));
    f.send(handle, QEvent::GraphicsSceneMouseMove, Qt::RightButton, QPointF(500, 0));
    f.send(handle, QEvent::GraphicsSceneMouseRelease, Qt::RightButton, QPointF(500, 0));
    EXPECT_EQ(f.host.begun, 0);
    EXPECT_EQ(f.host.moves, 0);
    EXPECT_TRUE(f.host.commits.empty());
}

// Without a clip the items take no part.
TEST(KeyFrameItems, WithoutAClipPressesDoNothing)
{
    ItemsFixture f;
    f.host.clip = nullptr;
    f.send(f.marker, QEvent::GraphicsSceneMousePress, Qt::LeftButton, QPointF(0, 0));
    f.send(f.marker, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, QPointF(10, 0));
    f.send(f.marker->corner(0), QEvent::GraphicsSceneMousePress, Qt::LeftButton, QPointF(-32768, 32767));
    f.send(f.marker->corner(0), QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, QPointF(0, 0));
    EXPECT_EQ(f.host.begun, 0);
    EXPECT_TRUE(f.host.commits.empty());
}

} // namespace
