// The path motion and camera panels: the animation and frame whose path an effect follows.

#include "app/timeline/panels/cameraparameterswidget.h"
#include "app/timeline/panels/pathmotionparameterswidget.h"

#include "tests/app/timeline/panels/support/effectpanelfixtures.h"

#include "engine/effects/kinds/cameraeffect.h"
#include "engine/effects/kinds/pathmotioneffect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

using KXPanelTest::HostedPanel;
using KXPanelTest::PanelDocument;
using KXPanelTest::s;

namespace {

// Maps an item to its row in a picker. This relies on the picker listing the siblings in child
// order, so that an item's index among them is also its row.
int rowOf(const KX::ShowFileItem* item)
{
    return static_cast<int>(item->index());
}

// A document with a path motion effect, a second animation to follow, and a panel open on the
// effect. Member order matters: motion is created from document, so document comes first, and
// panel comes last so that it is destroyed before the document it shows.
struct MotionFixture
{
    MotionFixture()
    {
        // A straight path of half-transparent orange across the frame.
        line = KXPanelTest::addAnimation(document.show, "Line", 1);
        KXTimelineTest::addLine(*dynamic_cast<KX::Frame*>(line->frames()->child(0)), {{-20000.0, 0.0}, {20000.0, 0.0}},
                                0x80FF8040u);
        // Built after the line animation has been added, so the picker can list it from the start.
        panel = std::make_unique<HostedPanel<TimeLine::PathMotionParametersWidget>>(document, motion, 16 * s);
    }

    PanelDocument document;
    KX::PathMotionEffect* motion = document.addItem<KX::PathMotionEffect>(12 * s, 20 * s);
    KX::Sequence* line = nullptr;
    std::unique_ptr<HostedPanel<TimeLine::PathMotionParametersWidget>> panel;
    // Valid only once the panel exists, which is why the tests assert f.panel->panel before
    // calling it.
    TimeLine::PathMotionParametersWidget& ui() { return *panel->panel; }
};

TEST(PathMotionParametersWidget, ChoosingAnimationAndFrameAreOneStepEach)
{
    MotionFixture f;
    ASSERT_TRUE(f.panel->panel);
    const TimeLine::AnimationFramePicker& picker = f.ui().picker();
    // A new effect: no animation chosen.
    EXPECT_EQ(picker.sequence->currentIndex(), -1);
    // -1 stands for no frame, matching the combo box's own index for no selection.
    EXPECT_EQ(f.motion->frameIndex(), -1);

    // Setting the index from code emits the same change signal as a user's choice, so this runs
    // the panel's real path.
    picker.sequence->setCurrentIndex(rowOf(f.document.animation24));
    EXPECT_EQ(f.motion->pathSequence(), f.document.animation24);
    EXPECT_EQ(f.motion->frameIndex(), 0);
    // One step covers the animation and its first frame; refilling the frame box with 24 entries
    // must not record another.
    ASSERT_EQ(f.document.stack()->count(), 1);
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Set Path Motion Animation to Twenty-four"));
    EXPECT_EQ(picker.frame->count(), 24);
    EXPECT_EQ(picker.frame->currentIndex(), 0);

    // The third frame.
    picker.frame->setCurrentIndex(2);
    EXPECT_EQ(f.motion->frameIndex(), 2);
    ASSERT_EQ(f.document.stack()->count(), 2);
    // The text gives the zero-based index, so the third frame is called 2.
    EXPECT_EQ(f.document.stack()->text(1), QStringLiteral("Set Path Motion Frame to 2"));
    // The picker must follow an undo without recording a step: a push at this point would discard
    // the redo used next.
    f.document.stack()->undo();
    EXPECT_EQ(f.motion->frameIndex(), 0);
    EXPECT_EQ(picker.frame->currentIndex(), 0);
    f.document.stack()->redo();
    EXPECT_EQ(f.motion->frameIndex(), 2);

    // Another animation, and back in one undo.
    picker.sequence->setCurrentIndex(rowOf(f.line));
    EXPECT_EQ(f.motion->pathSequence(), f.line);
    EXPECT_EQ(f.motion->frameIndex(), 0);
    EXPECT_EQ(picker.frame->count(), 1);
    f.document.stack()->undo();
    EXPECT_EQ(f.motion->pathSequence(), f.document.animation24);
    // The step has to remember the old frame as well as the old animation, since choosing an
    // animation resets the frame to 0.
    EXPECT_EQ(f.motion->frameIndex(), 2);
    EXPECT_EQ(picker.sequence->currentIndex(), rowOf(f.document.animation24));
    // The animation it holds already records nothing.
    const int steps = f.document.stack()->index();
    // Called directly because a combo box emits no change signal when its current row is set
    // again.
    f.ui().sequenceChanged(rowOf(f.document.animation24));
    // The index is compared, not the count. After the undo the stack holds 3 steps at index 2; a
    // wrongly recorded step would replace the undone one, leaving the count at 3 but moving the
    // index to 3.
    EXPECT_EQ(f.document.stack()->index(), steps);
}

TEST(PathMotionParametersWidget, TheCurrentValueFollowsThePlayheadAndTheSwitches)
{
    MotionFixture f;
    ASSERT_TRUE(f.panel->panel);
    f.ui().picker().sequence->setCurrentIndex(rowOf(f.line));
    // Set on the effect itself, so the colour fields have a path colour to show and the colour
    // switch starts out on.
    f.motion->setColorFromPath(true);
    f.panel->host.grid = s;
    // A third of a second past 15 s. With a grid of one second it snaps back to 15 s, the time the
    // expected point is taken at.
    f.panel->host.position = 15 * s + s / 3;
    f.ui().playheadChanged();
    f.panel->save("panel-path-motion");
    // At the snapped time.
    const KX::Vector expected = f.motion->pointAt(15 * s);
    // The box holds one decimal, so the exact coordinate is rounded the same way first: 1.26 would
    // become 1.3.
    EXPECT_DOUBLE_EQ(f.ui().positionBox(0)->value(), std::round(expected.x * 10) / 10);
    EXPECT_EQ(f.ui().colourComponent(0)->value(), static_cast<int>((expected.colour >> 16) & 0xff));
    EXPECT_EQ(expected.colour >> 24, 128u);
    // The line's alpha byte is 0x80, and 128 / 255 = 0.50196, shown as 50.2 %.
    EXPECT_EQ(f.ui().overlayBox()->text(), QStringLiteral("50.2 %"));
    // The position is a readout of the path, not an input.
    EXPECT_FALSE(f.ui().positionBox(0)->isEnabled());

    const int steps = f.document.stack()->count();
    f.ui().rotateBox()->setChecked(true);
    EXPECT_TRUE(f.motion->rotateAlongPath());
    f.ui().rotate3DBox()->setChecked(true);
    EXPECT_TRUE(f.motion->rotateAlongPath3D());
    // The two rotation switches are independent.
    f.ui().rotateBox()->setChecked(false);
    EXPECT_TRUE(f.motion->rotateAlongPath3D());
    f.ui().colourBox()->setChecked(false);
    EXPECT_FALSE(f.motion->colorFromPath());
    // Four changes: rotate on, 3D on, rotate off, colour off. The last counts only because the box
    // was already checked, as setting an unchanged state emits nothing.
    EXPECT_EQ(f.document.stack()->count(), steps + 4);
}

// Each switch is one step, so the save question sees it and Undo takes it back.
TEST(PathMotionParametersWidget, EachSwitchIsOneStepThatUndoesByteForByte)
{
    struct Case
    {
        const char* text;
        // Member pointers to the box and to its flag on the effect let one loop body test all
        // three switches.
        QCheckBox* (TimeLine::PathMotionParametersWidget::*box)() const;
        bool (KX::PathMotionEffect::*flag)() const;
    };
    const Case cases[] = {
        {"Change Rotate Along Path", &TimeLine::PathMotionParametersWidget::rotateBox, &KX::PathMotionEffect::rotateAlongPath},
        {"Change Rotate Along Path in 3D", &TimeLine::PathMotionParametersWidget::rotate3DBox,
         &KX::PathMotionEffect::rotateAlongPath3D},
        {"Change Color From Path", &TimeLine::PathMotionParametersWidget::colourBox, &KX::PathMotionEffect::colorFromPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh document for each case, so the stack starts empty and the step under test is
        // number 0.
        MotionFixture f;
        ASSERT_TRUE(f.panel->panel);
        // Modified state is kept per undo stack, so the one belonging to this effect is looked up
        // first.
        const int stack = f.document.model->undoStackIndexFor(f.motion);
        ASSERT_FALSE(f.document.model->isModified(stack));
        // The whole show is compared as bytes, which also catches a side effect outside the flag
        // being switched.
        const std::string before = PanelDocument::bytes(*f.document.show);
        (f.ui().*c.box)()->setChecked(true);
        EXPECT_TRUE((f.motion->*c.flag)());
        EXPECT_TRUE(f.document.model->isModified(stack));
        ASSERT_EQ(f.document.stack()->count(), 1);
        EXPECT_EQ(f.document.stack()->text(0), QString::fromLatin1(c.text));
        const std::string after = PanelDocument::bytes(*f.document.show);
        f.document.stack()->undo();
        EXPECT_EQ(PanelDocument::bytes(*f.document.show), before);
        EXPECT_FALSE(f.document.model->isModified(stack));
        f.ui().refresh();
        EXPECT_FALSE((f.ui().*c.box)()->isChecked());
        f.document.stack()->redo();
        EXPECT_EQ(PanelDocument::bytes(*f.document.show), after);
    }
}

TEST(CameraParametersWidget, EachPickerKeepsItsOwnAnimationAndFrame)
{
    PanelDocument document;
    auto* camera = document.addItem<KX::CameraEffect>(12 * s, 20 * s);
    HostedPanel<TimeLine::CameraParametersWidget> panel(document, camera);
    ASSERT_TRUE(panel.panel);
    panel.save("panel-camera");
    const TimeLine::AnimationFramePicker& path = panel->pathPicker();
    const TimeLine::AnimationFramePicker& lookAt = panel->lookAtPicker();
    EXPECT_EQ(path.frame->currentIndex(), -1);
    EXPECT_EQ(lookAt.frame->currentIndex(), -1);

    path.sequence->setCurrentIndex(rowOf(document.animation24));
    // Both pickers use the same animation on purpose, so a mix-up between them can show only in
    // the frames, 5 and 7.
    lookAt.sequence->setCurrentIndex(rowOf(document.animation24));
    EXPECT_EQ(camera->pathSequence(), document.animation24);
    EXPECT_EQ(camera->lookAtSequence(), document.animation24);
    path.frame->setCurrentIndex(5);
    lookAt.frame->setCurrentIndex(7);
    EXPECT_EQ(camera->pathFrame(), 5);
    EXPECT_EQ(camera->lookAtFrame(), 7);
    ASSERT_EQ(document.stack()->count(), 4);
    EXPECT_EQ(document.stack()->text(0), QStringLiteral("Set Path Sequence of Camera to Twenty-four"));
    EXPECT_EQ(document.stack()->text(1), QStringLiteral("Set Look At Sequence of Camera to Twenty-four"));
    EXPECT_EQ(document.stack()->text(2), QStringLiteral("Set Path Frame of Camera to 5"));
    EXPECT_EQ(document.stack()->text(3), QStringLiteral("Set Look At Frame of Camera to 7"));
    document.stack()->undo();
    // Back to 0, the frame that came with choosing the animation, while the path's frame stays at
    // 5.
    EXPECT_EQ(camera->lookAtFrame(), 0);
    EXPECT_EQ(lookAt.frame->currentIndex(), 0);
    EXPECT_EQ(path.frame->currentIndex(), 5);
    // A row that holds no animation changes nothing.
    panel->pathSequenceChanged(99);
    // Four steps less one undone leaves index 3. A step recorded for row 99 would move it to 4,
    // while the count would read 4 either way.
    EXPECT_EQ(document.stack()->index(), 3);
}

} // namespace
