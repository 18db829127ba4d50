/*
 * Tests the key frame editor in its two halves: the fields and buttons, and the items it puts on
 * the stage. Both change the clip's key frame track, and both insert a key frame when none is near
 * the playhead, as part of the same undo step. Most tests put key frames straight on the clip,
 * place the playhead, act through a widget or a synthetic mouse drag, and then read the track, the
 * last step's name and the host's position. After moving the playhead by hand a test has to call
 * syncToPlayhead(), and after changing the clip directly, refresh().
 */
#include "app/timeline/panels/keyframerwidget.h"

#include "tests/app/timeline/panels/support/panelfixtures.h"

#include "app/timeline/stage/keyframecorneritem.h"
#include "app/timeline/stage/keyframehandleitem.h"
#include "app/timeline/stage/keyframeitem.h"
#include "app/timeline/stage/keyframetangentitem.h"
#include "app/timeline/stage/timelinescene.h"
#include "engine/effects/keyframetrack.h"
#include "engine/model/timeline/clip.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGraphicsPathItem>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <cmath>

using KXPanelTest::PanelDocument;
using KXPanelTest::s;
using TimeLine::KeyFramerWidget;

namespace {

// Timeline times are counted in microseconds, so a millisecond is 1000 of them.
constexpr int64_t ms = 1000;

// The circle's clip over [0, 10 s) edited on a stage whose projection is the identity; three
// pixels of the items view are 30 ms.
struct KeyFramerFixture
{
    // Wires the host, the scene and the model before the item is set, as the key framer finds the
    // stage and the playhead through its host. It ends with the playhead at 5 s, in the middle of
    // the clip.
    KeyFramerFixture()
    {
        clip = document.circle.clip;
        host.scene = &scene;
        host.durationPerPixel = 10 * ms;
        host.position = 5 * s;
        keyFramer.editor = &host;
        keyFramer.model = document.model.get();
        keyFramer.setItem(clip);
        keyFramer.syncToPlayhead();
    }

    // Key frames at the given moments, each at location (x, 0).
    void addKeyFrames(std::initializer_list<std::pair<int64_t, double>> keys)
    {
        // Works on a copy of the track and puts it back with setKeyFrames() on the clip, so the
        // preparation records no step and the tests can count from 0.
        KX::KeyFrameTrack track = clip->keyFrames();
        for (const auto& key : keys) {
            // The insertion returns the index at which the key frame landed in time order. The
            // order of the list passed in therefore doesn't matter, and neither do key frames
            // already there.
            const int i = track.insertKeyFrameAt(clip->startTime(), clip->endTime(), key.first, 0);
            KX::KeyFrameState state = track.stateAt(track.positionAt(i));
            // Both handles go to the point itself, so the new key frame starts without a bend.
            // Leaving them where they were would give it tangents pointing at the old location.
            state.point = state.handle1 = state.handle2 = KX::Vector(key.second, 0, 0);
            track.setStateAt(i, state);
        }
        clip->setKeyFrames(track);
        keyFramer.refresh();
    }

    // Builds a scene mouse event by hand and delivers it to one item, without a view. The position
    // is given both in scene and in item coordinates, since items may read either one.
    void send(QGraphicsItem* item, QEvent::Type type, Qt::MouseButton button, QPointF at, QPointF down)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setPos(item->mapFromScene(at));
        event.setButton(button);
        // During a release the button is named as the cause but is no longer held, as in a real
        // event from Qt.
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
        event.setButtonDownScenePos(button, down);
        scene.sendEvent(item, &event);
    }

    // A full drag with two moves, the first halfway. The halfway point makes the tests notice if
    // an item added up distances twice or recorded a step per move.
    void drag(QGraphicsItem* item, Qt::MouseButton button, QPointF from, QPointF to)
    {
        send(item, QEvent::GraphicsSceneMousePress, button, from, from);
        send(item, QEvent::GraphicsSceneMouseMove, button, (from + to) / 2, from);
        send(item, QEvent::GraphicsSceneMouseMove, button, to, from);
        send(item, QEvent::GraphicsSceneMouseRelease, button, to, from);
    }

    const KX::KeyFrameTrack& keys() const { return clip->keyFrames(); }
    int steps() const { return document.stack()->count(); }
    // Needs at least one step on the stack: with none it would ask for the text at index -1.
    QString lastStep() const { return document.stack()->text(steps() - 1); }

    PanelDocument document;
    KXPanelTest::FakePanelHost host;
    TimeLine::TimeLineScene scene{nullptr, nullptr};
    KX::Clip* clip = nullptr;
    // Declared last and destroyed first, while the scene that holds its items and the host it
    // points to still exist.
    KeyFramerWidget keyFramer;
};

TEST(KeyFramerWidget, AClipWithoutKeyFramesShowsTheDefaultState)
{
    KeyFramerFixture f;
    EXPECT_EQ(f.keyFramer.posX()->value(), 0.0);
    EXPECT_EQ(f.keyFramer.scaleX()->value(), 100.0);
    EXPECT_EQ(f.keyFramer.rotateZ()->value(), 0.0);
    EXPECT_EQ(f.keyFramer.intensity()->value(), 100.0);
    EXPECT_FALSE(f.keyFramer.keyButton()->isChecked());
    EXPECT_TRUE(f.keyFramer.keyItems().isEmpty());
    ASSERT_NE(f.keyFramer.marker(), nullptr);
    EXPECT_EQ(f.scene.editedClip(), f.clip);
    struct Case
    {
        QToolButton* button;
        int64_t to;
    };
    // With no key frames to step to, the buttons go to the clip's ends: 0 for the two backward
    // ones and 10 s for the two forward ones. The position is put back to 5 s each time because
    // every click moves it.
    for (const Case& c : {Case{f.keyFramer.previousButton(), 0}, Case{f.keyFramer.firstButton(), 0},
                          Case{f.keyFramer.nextButton(), 10 * s}, Case{f.keyFramer.lastButton(), 10 * s}}) {
        f.host.position = 5 * s;
        c.button->click();
        EXPECT_EQ(f.host.position, c.to);
    }
    EXPECT_EQ(f.steps(), 0);
}

// A typed value where no key frame is near the playhead inserts one there, the playhead
// staying; undo takes the inserted key frame back with the value.
TEST(KeyFramerWidget, ATypedValueInsertsAKeyFrameThatUndoTakesBack)
{
    KeyFramerFixture f;
    f.addKeyFrames({{0, 0.0}, {10 * s, 1000.0}});
    f.host.position = 5 * s + 7 * ms; // within no window of the two
    f.keyFramer.syncToPlayhead();
    const std::string before = PanelDocument::bytes(*f.clip);
    EXPECT_FALSE(f.keyFramer.keyButton()->isChecked());
    f.keyFramer.posX()->setValue(4000.0);
    ASSERT_EQ(f.keys().count(), 3);
    // The new key frame falls between those at 0 and 10 s, so it is index 1.
    EXPECT_EQ(f.keys().keyFrames()[1].state.point.x, 4000.0);
    ASSERT_EQ(f.steps(), 1);
    EXPECT_EQ(f.lastStep(), QStringLiteral("Change Key Frame of Clip"));
    EXPECT_EQ(f.host.position, 5 * s + 7 * ms);
    // The insertion takes place at 5.007 s exactly where the playhead is. No seek may be asked
    // for, not even one that would end at the same position.
    EXPECT_TRUE(f.host.seeks.empty());
    f.keyFramer.syncToPlayhead();
    EXPECT_TRUE(f.keyFramer.keyButton()->isChecked());
    EXPECT_EQ(f.keyFramer.posX()->value(), 4000.0);
    f.document.stack()->undo();
    EXPECT_EQ(f.keys().count(), 2);
    EXPECT_EQ(PanelDocument::bytes(*f.clip), before);
}

// Typing a value key by key, as a user does, with snapping on: one step when Return confirms
// it, the playhead where it was, the field showing what was typed, the other key frames as
// they were. The buttons then step onto the key frames where the clip draws them.
TEST(KeyFramerWidget, TypingAValueKeepsThePlayheadAndTheOtherKeyFrames)
{
    KeyFramerFixture f;
    f.addKeyFrames({{0, 0.0}, {8738 * ms, 1000.0}, {10 * s, 2000.0}});
    // Snapping to 100 ms is on, and the key frame at 8738 ms lies off that grid. It would move to
    // 8700 ms if an edit or a button snapped it.
    f.host.grid = 100 * ms;
    f.host.position = 6300 * ms;
    f.keyFramer.syncToPlayhead();
    const std::string before = PanelDocument::bytes(*f.clip);
    QDoubleSpinBox* field = f.keyFramer.posX();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("16000"));
    // Five digits have been typed and nothing is stored: storing on every key would give a key
    // frame at x = 1 first and a step for each digit.
    EXPECT_EQ(f.steps(), 0);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(f.steps(), 1);
    EXPECT_EQ(f.lastStep(), QStringLiteral("Change Key Frame of Clip"));
    EXPECT_TRUE(f.host.seeks.empty());
    EXPECT_EQ(f.host.position, 6300 * ms);
    EXPECT_EQ(field->value(), 16000.0);
    ASSERT_EQ(f.keys().count(), 4);
    EXPECT_EQ(f.keys().keyFrames()[1].state.point.x, 16000.0);
    // The track stores positions relative to the clip, and this converts the new one back to a
    // time. It has to be exactly 6300 ms, or stepping onto the key frame below would miss it.
    EXPECT_EQ(f.clip->keyFrameTime(1), 6300 * ms);
    EXPECT_EQ(f.keys().keyFrames()[2].state.point.x, 1000.0);
    EXPECT_EQ(f.clip->keyFrameTime(2), 8738 * ms);

    // From the start, "next" lands on each key frame's drawn time in turn, and "previous" back.
    f.host.position = 0;
    const int64_t drawn[] = {6300 * ms, 8738 * ms, 10 * s};
    // The first click leaves 0 although a key frame lies there: "next" looks for one strictly
    // after the playhead.
    for (int64_t at : drawn) {
        f.keyFramer.nextButton()->click();
        EXPECT_EQ(f.host.position, at);
    }
    f.host.position = 8738 * ms;
    f.keyFramer.previousButton()->click();
    EXPECT_EQ(f.host.position, 6300 * ms);

    f.document.stack()->undo();
    EXPECT_EQ(PanelDocument::bytes(*f.clip), before);
}

// The window refreshes its panels inside every write of the clip, as the clip panel passes
// on; a typed value must survive the refresh that the key frame's insertion causes.
TEST(KeyFramerWidget, ATypedValueSurvivesTheRefreshOfTheInsertion)
{
    KeyFramerFixture f;
    f.addKeyFrames({{0, 0.0}, {10 * s, 1000.0}});
    f.host.position = 5 * s + 7 * ms;
    f.keyFramer.syncToPlayhead();
    // Does on each change of the model what the window does: sets the item again and syncs. This
    // runs while setValue() is still being handled, so the fields are refilled between the
    // insertion of the key frame and the storing of its value.
    QObject::connect(f.document.model.get(), &QAbstractItemModel::dataChanged, [&f] {
        f.keyFramer.setItem(f.clip);
        f.keyFramer.syncToPlayhead();
    });
    f.keyFramer.posX()->setValue(4000.0);
    ASSERT_EQ(f.keys().count(), 3);
    EXPECT_EQ(f.keys().keyFrames()[1].state.point.x, 4000.0);
    ASSERT_EQ(f.steps(), 1);
    EXPECT_EQ(f.keyFramer.posX()->value(), 4000.0);
    // The button is checked without a sync from the test, as the handler above has already done
    // it.
    EXPECT_TRUE(f.keyFramer.keyButton()->isChecked());
}

TEST(KeyFramerWidget, FieldsConvertDegreesPercentAndTheSlider)
{
    KeyFramerFixture f;
    // A key frame right at the playhead means the fields below change index 0 and insert nothing.
    f.addKeyFrames({{5 * s, 0.0}});
    f.keyFramer.rotateZ()->setValue(90.0);
    // The field and the stored value differ in unit and in sign: 90 degrees become -pi/2, about
    // -1.5708 radians.
    EXPECT_NEAR(f.keys().keyFrames()[0].state.rotation, -M_PI / 2, 1e-12);
    // The slider counts tenths of a percent: 555 shows as 55.5 and is stored as 0.555. The other
    // way, 42.0 in the field puts the slider at 420.
    f.keyFramer.intensitySlider()->setValue(555);
    EXPECT_DOUBLE_EQ(f.keyFramer.intensity()->value(), 55.5);
    EXPECT_NEAR(f.keys().keyFrames()[0].state.intensity, 0.555, 1e-12);
    f.keyFramer.intensity()->setValue(42.0);
    EXPECT_EQ(f.keyFramer.intensitySlider()->value(), 420);
    EXPECT_EQ(f.lastStep(), QStringLiteral("Change Key Frame of Clip"));
}

TEST(KeyFramerWidget, UnkeyingIsOneStepThatUndoRestores)
{
    KeyFramerFixture f;
    f.addKeyFrames({{5 * s, 0.0}});
    const std::string before = PanelDocument::bytes(*f.clip);
    // The button is checked because a key frame lies at the playhead, so clicking it removes that
    // key frame; unchecked, the click would not be a removal.
    ASSERT_TRUE(f.keyFramer.keyButton()->isChecked());
    f.keyFramer.keyButton()->click();
    EXPECT_EQ(f.keys().count(), 0);
    ASSERT_EQ(f.steps(), 1);
    EXPECT_EQ(f.lastStep(), QStringLiteral("Remove Key Frame"));
    f.document.stack()->undo();
    EXPECT_EQ(PanelDocument::bytes(*f.clip), before);
}

// Dragging the marker with no key frame near the playhead inserts one and moves it; undoing
// the drag takes the inserted key frame away again.
TEST(KeyFramerWidget, AMarkerDragThenUndoRemovesTheInsertedKeyFrame)
{
    KeyFramerFixture f;
    // The stage's projection is the identity, so the drag's distance in the scene is the change of
    // location: from (0, 0) by 5000 and -2000. Inserting the key frame and moving it give a single
    // step.
    f.drag(f.keyFramer.marker(), Qt::LeftButton, QPointF(0, 0), QPointF(5000, -2000));
    ASSERT_EQ(f.keys().count(), 1);
    EXPECT_EQ(f.keys().keyFrames()[0].state.point.x, 5000.0);
    EXPECT_EQ(f.keys().keyFrames()[0].state.point.y, -2000.0);
    ASSERT_EQ(f.steps(), 1);
    EXPECT_EQ(f.lastStep(), QStringLiteral("Move Key Frame"));
    // The items follow the clip at the window's refresh.
    f.keyFramer.refresh();
    ASSERT_EQ(f.keyFramer.keyItems().size(), 1);
    EXPECT_EQ(f.keyFramer.keyItems()[0]->pos(), QPointF(5000, -2000));
    f.document.stack()->undo();
    EXPECT_EQ(f.keys().count(), 0);
}

TEST(KeyFramerWidget, CornerDragsScaleAboutTheKeyFrame)
{
    struct Case
    {
        QPointF to;
        double scale;
    };
    // Past the location the frame mirrors.
    const Case cases[] = {{{16383.25, -16384.25}, 0.5}, {{-16384.25, 16383.25}, -0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // A new fixture for each case: the drag inserts a key frame, and the second case has to
        // start again at scale 1.
        KeyFramerFixture f;
        TimeLine::KeyFrameCornerItem* corner = f.keyFramer.marker()->corner(2);
        ASSERT_EQ(corner->pos(), QPointF(32767, -32768));
        f.drag(corner, Qt::LeftButton, QPointF(32767, -32768), c.to);
        ASSERT_EQ(f.keys().count(), 1);
        EXPECT_NEAR(f.keys().keyFrames()[0].state.scale.x, c.scale, 1e-12);
        EXPECT_NEAR(f.keys().keyFrames()[0].state.scale.y, c.scale, 1e-12);
        EXPECT_EQ(f.lastStep(), QStringLiteral("Move Key Frame Corner"));
    }
}

TEST(KeyFramerWidget, CornersUseATenMillisecondWindow)
{
    // Three pixels of the items view are 30 ms here, so 20 ms would count as near by that measure.
    // For a corner it does not: the drag inserts a second key frame. At 5 ms it changes the one
    // that is there.
    for (int64_t away : {20 * ms, 5 * ms}) {
        SCOPED_TRACE(away);
        KeyFramerFixture f;
        f.addKeyFrames({{5 * s + away, 0.0}});
        f.drag(f.keyFramer.marker()->corner(2), Qt::LeftButton, QPointF(32767, -32768), QPointF(16383.25, -16384.25));
        EXPECT_EQ(f.keys().count(), away > 10 * ms ? 2 : 1);
    }
}

TEST(KeyFramerWidget, HandlesAreColouredAndFollowTheKeyFrames)
{
    KeyFramerFixture f;
    f.addKeyFrames({{5 * s, 100.0}});
    ASSERT_EQ(f.keyFramer.keyItems().size(), 1);
    // Being first and last at once, a lone key frame gets the colour of the last. Further down,
    // with three, the order is green, white and red.
    EXPECT_EQ(f.keyFramer.keyItems()[0]->pen().color(), QColor(Qt::red));
    // With one key frame there is no segment to bend, so the handle's child items stay hidden.
    for (QGraphicsItem* child : f.keyFramer.keyItems()[0]->childItems())
        EXPECT_FALSE(child->isVisible());
    // One element is at most a starting point without a line, so no path is drawn.
    EXPECT_TRUE(f.keyFramer.pathItem()->path().elementCount() <= 1);
    f.addKeyFrames({{1 * s, 0.0}, {9 * s, 200.0}});
    // The key frame from before at 5 s is now in the middle: the handles follow the order in time
    // and not the order of adding.
    ASSERT_EQ(f.keyFramer.keyItems().size(), 3);
    EXPECT_EQ(f.keyFramer.keyItems()[0]->pen().color(), QColor(Qt::green));
    EXPECT_EQ(f.keyFramer.keyItems()[1]->pen().color(), QColor(Qt::white));
    EXPECT_EQ(f.keyFramer.keyItems()[2]->pen().color(), QColor(Qt::red));
    // Surplus handles go when key frames do.
    f.clip->removeKeyFrame(2);
    f.keyFramer.refresh();
    EXPECT_EQ(f.keyFramer.keyItems().size(), 2);
}

// "Remove Key" is one step; a right press on a handle moves nothing and leaves no backup.
TEST(KeyFramerWidget, TheHandleMenuRemovesTheKeyFrame)
{
    KeyFramerFixture f;
    f.addKeyFrames({{2 * s, 0.0}, {8 * s, 1000.0}});
    QString offered;
    // Takes the place of showing the menu, which would wait for the user. It notes the first
    // action's text and returns that action as the chosen one.
    f.keyFramer.setMenuRunner([&offered](QMenu& menu, const QPoint&) {
        offered = menu.actions().value(0)->text();
        return menu.actions().value(0);
    });
    TimeLine::KeyFrameHandleItem* handle = f.keyFramer.keyItems()[1];
    f.send(handle, QEvent::GraphicsSceneMousePress, Qt::RightButton, QPointF(1000, 0), QPointF(1000, 0));
    f.send(handle, QEvent::GraphicsSceneMouseRelease, Qt::RightButton, QPointF(1000, 0), QPointF(1000, 0));
    EXPECT_EQ(f.steps(), 0);
    // Opened directly for index 1. The press and release above show that the right button by
    // itself changes nothing.
    f.keyFramer.keyFrameMenu(1, QPoint());
    EXPECT_EQ(offered, QStringLiteral("Remove Key"));
    EXPECT_EQ(f.keys().count(), 1);
    ASSERT_EQ(f.steps(), 1);
    EXPECT_EQ(f.lastStep(), QStringLiteral("Remove Key Frame"));
    // Indices that no longer exist are ignored.
    f.keyFramer.storeKeyFrame(1);
    f.keyFramer.moveKeyFrameBy(1, KX::Vector(10, 10, 0));
    f.keyFramer.keyFrameMenu(5, QPoint());
    f.keyFramer.commitKeyFrameChange(QStringLiteral("nothing pending"));
    EXPECT_EQ(f.steps(), 1);
}

TEST(KeyFramerWidget, DraggingAKeyHandleMovesItsKeyFrame)
{
    KeyFramerFixture f;
    f.addKeyFrames({{2 * s, 0.0}, {8 * s, 1000.0}});
    // The handle sits at its key frame's location, so pressing at (1000, 0) takes hold of its
    // centre and the new location is the point of release.
    f.drag(f.keyFramer.keyItems()[1], Qt::LeftButton, QPointF(1000, 0), QPointF(1500, 700));
    EXPECT_EQ(f.keys().keyFrames()[1].state.point.x, 1500.0);
    EXPECT_EQ(f.keys().keyFrames()[1].state.point.y, 700.0);
    // The playhead was at 5 s and the dragged key frame is at 8 s: editing a handle brings the
    // playhead to its key frame, unlike typing in a field.
    EXPECT_EQ(f.host.position, f.clip->keyFrameTime(1));
    EXPECT_EQ(f.lastStep(), QStringLiteral("Move Key Frame"));
}

TEST(KeyFramerWidget, ATangentDragBendsBothSegmentsMirrored)
{
    KeyFramerFixture f;
    f.addKeyFrames({{1 * s, 0.0}, {5 * s, 1000.0}, {9 * s, 2000.0}});
    // The third child is the tangent toward the previous key frame, which in() confirms. A missing
    // child gives null here and stops the test at the assertion after the cast.
    QGraphicsItem* inTangent = f.keyFramer.keyItems()[1]->childItems().value(2);
    auto* tangent = dynamic_cast<TimeLine::KeyFrameTangentItem*>(inTangent);
    ASSERT_NE(tangent, nullptr);
    ASSERT_TRUE(tangent->in());
    f.drag(tangent, Qt::LeftButton, QPointF(1000, 0), QPointF(800, 300));
    const KX::KeyFrameState& key = f.keys().keyFrames()[1].state;
    // A segment's interpolation is kept at the key frame where it begins. Bending both sides of
    // key frame 1 therefore makes key frame 0 cubic as well.
    EXPECT_EQ(f.keys().keyFrames()[0].state.interpolation, KX::KeyFrameState::Cubic);
    EXPECT_EQ(key.interpolation, KX::KeyFrameState::Cubic);
    EXPECT_EQ(key.handle1.x, 800.0);
    EXPECT_EQ(key.handle1.y, 300.0);
    // The other handle is the mirror image about the location (1000, 0): 200 to the left becomes
    // 200 to the right, and 300 becomes -300.
    EXPECT_EQ(key.handle2.x, 1200.0);
    EXPECT_EQ(key.handle2.y, -300.0);
    EXPECT_EQ(f.lastStep(), QStringLiteral("Move Key Frame Tangent"));
}

TEST(KeyFramerWidget, RotateAlongPathIsOneStepThatUndoes)
{
    KeyFramerFixture f;
    // The setting belongs to the track as a whole, so it can be changed on a clip that has no key
    // frames.
    f.keyFramer.rotateAlongPathBox()->setChecked(true);
    EXPECT_TRUE(f.clip->keyFrames().rotateAlongPath());
    EXPECT_EQ(f.lastStep(), QStringLiteral("Change Rotate Along Path"));
    f.document.stack()->undo();
    // The box is read after a refresh because nothing in this fixture passes the clip's changes on
    // to the key framer.
    f.keyFramer.refresh();
    EXPECT_FALSE(f.keyFramer.rotateAlongPathBox()->isChecked());
}

TEST(KeyFramerWidget, TheDestructorTakesItsItemsOffTheStage)
{
    KeyFramerFixture f;
    f.addKeyFrames({{5 * s, 0.0}});
    // Counted with the fixture's own items on the stage, so the last check also fails if the
    // second key framer takes away items that are not its own.
    const int before = f.scene.items().size();
    {
        KeyFramerWidget other;
        // The host leads to the same scene, so the items land beside those of the first key
        // framer. No model is set, as nothing is edited here.
        other.editor = &f.host;
        other.setItem(f.clip);
        other.syncToPlayhead();
        EXPECT_GT(f.scene.items().size(), before);
    }
    EXPECT_EQ(f.scene.items().size(), before);
}

} // namespace
