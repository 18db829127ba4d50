/*
 * Drives the colour key frame panel with mouse events, sliders, boxes and its key button, and
 * checks the effect's stops, the undo stack and the host's playhead. Stop positions are fractions
 * of the effect's time span, so the playhead decides whether a change edits a stop nearby or adds
 * a new one. Tests move the playhead by setting the host's position and then call playheadChanged
 * where the controls have to follow. Colours are packed as alpha, red, green, blue from the high
 * byte down.
 */
#include "app/timeline/panels/colorparameterswidget.h"

#include "tests/app/timeline/panels/support/effectpanelfixtures.h"

#include "app/widgets/crosshairwidget.h"
#include "app/timeline/catalogue/timelineeffectlist.h"
#include "engine/effects/kinds/colorkeyframeseffect.h"

#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

using KXPanelTest::HostedPanel;
using KXPanelTest::PanelDocument;
using KXPanelTest::s;
using KXPanelTest::firstOfType;

namespace {

// The catalogue's "Color Key Frames" (opaque blue at 0, opaque red at 1) over 12 s to 20 s, the
// playhead in the middle, snapping off and a pick tolerance of 100 ms.
struct ColourFixture
{
    // Returns early when the catalogue has no such effect, leaving effect and panel null, which is
    // why tests assert on them before calling ui().
    ColourFixture()
    {
        std::unique_ptr<KX::ShowFileItem> catalogue(TimeLine::TimeLineEffectList::build());
        KX::ShowFileItem* prototype = firstOfType(catalogue.get(), KX::TypeId::ColorKeyFramesEffect);
        if (!prototype)
            return;
        // Cloned because the catalogue, and the prototype in it, is destroyed when this
        // constructor ends.
        effect = dynamic_cast<KX::ColorKeyFramesEffect*>(prototype->clone());
        // With a span of 12 s to 20 s, the playhead at 16 s lies at (16 - 12) / 8 = 0.5.
        effect->setStartTime(12 * s);
        effect->setEndTime(20 * s);
        document.circle.track->appendChild(effect);
        panel.reset(new HostedPanel<TimeLine::ColorParametersWidget>(document, effect, 16 * s, s / 10));
    }

    // Packs the component boxes into one colour. Boxes 0, 1, 2 and 3 hold red, green, blue and
    // alpha, so 127, 0, 128 and 255 give 0xFF7F0080.
    uint32_t shown() const
    {
        auto c = [this](int i) { return static_cast<uint32_t>((*panel)->componentBox(i)->value()); };
        return (c(3) << 24) | (c(0) << 16) | (c(1) << 8) | c(2);
    }

    // The panel is declared last so that it is destroyed first, while the document and effect it
    // was built on still exist.
    PanelDocument document;
    KX::ColorKeyFramesEffect* effect = nullptr;
    std::unique_ptr<HostedPanel<TimeLine::ColorParametersWidget>> panel;
};

TimeLine::ColorParametersWidget& ui(ColourFixture& f)
{
    return *f.panel->panel;
}

TEST(ColorParametersWidget, ShowsTheColourAtThePlayhead)
{
    ColourFixture f;
    ASSERT_TRUE(f.effect);
    ASSERT_TRUE(f.panel->panel);
    f.panel->save("panel-color-key-frames");
    // Halfway from blue to red, the red part is 127 and the blue part 128. The intensity slider
    // shows the largest component, hence 128 below.
    EXPECT_EQ(f.shown(), 0xFF7F0080u);
    EXPECT_EQ(ui(f).overlaySlider()->value(), 255);
    EXPECT_EQ(ui(f).intensitySlider()->value(), 128);
    // The nearest stops are 4 s away, far beyond the 100 ms tolerance.
    EXPECT_FALSE(ui(f).keyButton()->isChecked());
    // Filling changes no stop and records nothing.
    const std::string before = PanelDocument::bytes(*f.effect);
    ui(f).refresh();
    ui(f).playheadChanged();
    EXPECT_EQ(PanelDocument::bytes(*f.effect), before);
    EXPECT_EQ(f.document.stack()->count(), 0);
    // On a stop the key button is down.
    f.panel->host.position = 12 * s;
    ui(f).playheadChanged();
    EXPECT_TRUE(ui(f).keyButton()->isChecked());
    EXPECT_EQ(f.shown(), 0xFF0000FFu);
}

TEST(ColorParametersWidget, ADragAddsAStopAtThePlayheadInOneStep)
{
    ColourFixture f;
    ASSERT_TRUE(f.panel && f.panel->panel);
    CrossHairWidget* pad = ui(f).crossHair();
    // Press, move and release are at three different points, so the stop must end with the colour
    // of the last one and the changes on the way must not become steps of their own.
    QTest::mousePress(pad, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QTest::mouseMove(pad, QPoint(80, 20));
    QTest::mouseRelease(pad, Qt::LeftButton, Qt::NoModifier, QPoint(100, 1));
    ASSERT_EQ(f.effect->stops().size(), 3u);
    EXPECT_DOUBLE_EQ(f.effect->stops()[1].position, 0.5);
    // Computed from where the marker ended and the intensity shown, so it does not depend on how
    // pixels map to the wheel. The checks after it pin the actual hue.
    const uint32_t expected = (0xFFu << 24) |
        (TimeLine::ColorParametersWidget::wheelColour(pad->position, ui(f).intensitySlider()->value()) & 0xFFFFFFu);
    EXPECT_EQ(f.effect->stops()[1].colour, expected);
    // Near the top centre of the wheel: red, at the intensity shown (128).
    EXPECT_EQ((f.effect->stops()[1].colour >> 16) & 0xFFu, 128u);
    EXPECT_LT((f.effect->stops()[1].colour >> 8) & 0xFFu, 4u);
    EXPECT_LT(f.effect->stops()[1].colour & 0xFFu, 4u);
    EXPECT_EQ(f.panel->host.seeks.back(), 16 * s);
    // The whole drag is one step.
    ASSERT_EQ(f.document.stack()->count(), 1);
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Change Color Key Frame"));
    // The release has to close the edit, or the next change would still belong to this drag.
    EXPECT_FALSE(ui(f).hasPendingEdit());
    f.document.stack()->undo();
    EXPECT_EQ(f.effect->stops().size(), 2u);

    // Within the tolerance of a stop the drag changes that stop.
    f.panel->host.position = 12 * s + s / 20;
    // The playhead is 50 ms past the first stop, inside the 100 ms tolerance. A stop added there
    // instead would sit at 0.05 / 8 = 0.00625 and make the count three.
    ui(f).playheadChanged();
    QTest::mousePress(pad, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseRelease(pad, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    ASSERT_EQ(f.effect->stops().size(), 2u);
    // The centre is white at the intensity shown.
    const uint32_t grey = static_cast<uint32_t>(ui(f).intensitySlider()->value());
    EXPECT_EQ(f.effect->stops()[0].colour, 0xFF000000u | (grey << 16) | (grey << 8) | grey);
    // So close to the blue stop, the blend still has about 253 of 255 in blue, and the intensity
    // slider took that value.
    EXPECT_GT(grey, 250u);
}

// The wheel's centre is at (-0.5, -0.5) and its top edge at y = -32768. The direction from the
// centre gives the hue, the distance the saturation, and the second argument the brightness.
TEST(ColorParametersWidget, WheelPointsAndColours)
{
    using W = TimeLine::ColorParametersWidget;
    EXPECT_EQ(W::wheelColour(KX::Vector(-0.5, -32768.0), 255), 0xFFFF0000u);
    EXPECT_EQ(W::wheelColour(KX::Vector(-0.5, -0.5), 255), 0xFFFFFFFFu);
    EXPECT_EQ(W::wheelColour(KX::Vector(-0.5, -0.5), 128) & 0xFFFFFFu, 0x808080u);
    // Red sits at the top, and back.
    const KX::Vector red = W::wheelPoint(0xFFFF0000u);
    EXPECT_NEAR(red.x, -0.5, 1e-6);
    EXPECT_NEAR(red.y, -32768.0, 1e-6);
    // A full-brightness colour has to survive the trip to a point and back.
    EXPECT_EQ(W::wheelColour(W::wheelPoint(0xFF00FF00u), 255), 0xFF00FF00u);
}

TEST(ColorParametersWidget, OverlaySliderAndAlphaBoxSetTheStopsAlpha)
{
    ColourFixture f;
    ASSERT_TRUE(f.panel && f.panel->panel);
    // Exactly on the last stop, so the changes edit it and the stop count stays at two.
    f.panel->host.position = 20 * s;
    ui(f).playheadChanged();
    ui(f).overlaySlider()->setValue(128);
    EXPECT_EQ(f.effect->stops().back().colour >> 24, 128u);
    EXPECT_EQ(ui(f).componentBox(3)->value(), 128);
    ASSERT_EQ(f.document.stack()->count(), 1);
    // The box and the slider mirror each other. Each setValue gives one step, and the update of
    // the other control must not add another.
    ui(f).componentBox(3)->setValue(64);
    EXPECT_EQ(ui(f).overlaySlider()->value(), 64);
    EXPECT_EQ(f.effect->stops().back().colour >> 24, 64u);
    EXPECT_EQ(f.effect->stops().size(), 2u);
    EXPECT_EQ(f.document.stack()->count(), 2);
}

// The seek to the key time must not refill the controls from the colour being written: a
// black colour has no hue, and the marker would jump to the centre.
TEST(ColorParametersWidget, TheSeekOfAChangeDoesNotRefillThePanel)
{
    ColourFixture f;
    ASSERT_TRUE(f.panel && f.panel->panel);
    // With a grid of one second, a change at 16.25 s puts its key at 16 s and seeks the host
    // there.
    f.panel->host.grid = s;
    f.panel->host.position = 16 * s + s / 4;
    ui(f).playheadChanged();
    QTest::mousePress(ui(f).crossHair(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 1));
    QTest::mouseRelease(ui(f).crossHair(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 1));
    // Kept to compare with later: black fits every hue, so the marker's place cannot be recovered
    // from the stored colour.
    const KX::Vector top = ui(f).crossHair()->position;
    ui(f).intensitySlider()->setValue(0);
    EXPECT_EQ(f.panel->host.position, 16 * s);
    EXPECT_EQ(ui(f).crossHair()->position.y, top.y);
    EXPECT_EQ(ui(f).intensitySlider()->value(), 0);
    // The click and the slider change both landed on the stop at 16 s, so only one was added.
    ASSERT_EQ(f.effect->stops().size(), 3u);
    EXPECT_EQ(f.effect->stops()[1].colour, 0xFF000000u);
}

TEST(ColorParametersWidget, KeyButtonAndStepping)
{
    ColourFixture f;
    ASSERT_TRUE(f.panel && f.panel->panel);
    // Unchecking with no stop at the playhead removes nothing.
    ui(f).keyButton()->setChecked(true);
    ASSERT_EQ(f.effect->stops().size(), 3u);
    // The new stop takes the blended colour already shown at that time.
    EXPECT_EQ(f.effect->stops()[1].colour, 0xFF7F0080u);
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Add Color Key Frame"));
    f.panel->host.position = 14 * s;
    ui(f).playheadChanged();
    EXPECT_FALSE(ui(f).keyButton()->isChecked());
    // Called directly because the button is already up, and setting it to unchecked again would
    // emit nothing.
    ui(f).toggleKey(false);
    EXPECT_EQ(f.effect->stops().size(), 3u);

    struct Step
    {
        void (TimeLine::ColorParametersWidget::*go)();
        int64_t from, to;
    };
    // The stops are now at 12 s, 16 s and 20 s. Next and previous go to the nearest stop strictly
    // beyond the playhead, and stay put at the last and first stop.
    const Step steps[] = {
        {&TimeLine::ColorParametersWidget::gotoNextKey, 14 * s, 16 * s},
        {&TimeLine::ColorParametersWidget::gotoNextKey, 16 * s, 20 * s},
        {&TimeLine::ColorParametersWidget::gotoNextKey, 20 * s, 20 * s},
        {&TimeLine::ColorParametersWidget::gotoPrevKey, 20 * s, 16 * s},
        {&TimeLine::ColorParametersWidget::gotoPrevKey, 14 * s, 12 * s},
        {&TimeLine::ColorParametersWidget::gotoPrevKey, 12 * s, 12 * s},
        {&TimeLine::ColorParametersWidget::gotoLastKey, 13 * s, 20 * s},
        {&TimeLine::ColorParametersWidget::gotoFirstKey, 19 * s, 12 * s},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.from);
        // No playheadChanged call follows, so the stepping methods have to work from the host's
        // current position.
        f.panel->host.position = step.from;
        (ui(f).*step.go)();
        EXPECT_EQ(f.panel->host.position, step.to);
    }
    // Index 1 is the stop added at 16 s. Going to it also has to press the key button, so that
    // unchecking it below removes this stop.
    ui(f).keyItemPress(1);
    EXPECT_EQ(f.panel->host.position, 16 * s);
    EXPECT_TRUE(ui(f).keyButton()->isChecked());
    ui(f).keyButton()->setChecked(false);
    EXPECT_EQ(f.effect->stops().size(), 2u);
    // Index 1 directly follows the added key at index 0, so none of the stepping in between was
    // recorded.
    EXPECT_EQ(f.document.stack()->text(1), QStringLiteral("Remove Color Key Frame"));
    f.document.stack()->undo();
    EXPECT_EQ(f.effect->stops().size(), 3u);
}

} // namespace
