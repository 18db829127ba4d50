// The panels whose every choice is one step at once: shear, crop, sub-path and the colour
// effects' "Apply to".

#include "app/timeline/panels/cropparameterswidget.h"
#include "app/timeline/panels/hueshiftparameterswidget.h"
#include "app/timeline/panels/shearparameterswidget.h"
#include "app/timeline/panels/subpathparameterswidget.h"

#include "tests/app/timeline/panels/support/effectpanelfixtures.h"

#include "engine/effects/kinds/coloreffect.h"
#include "engine/effects/kinds/cropeffect.h"
#include "engine/effects/kinds/sheareffect.h"
#include "engine/effects/kinds/subpatheffect.h"

#include <QCheckBox>
#include <QComboBox>

using KXPanelTest::HostedPanel;
using KXPanelTest::PanelDocument;
using KXPanelTest::s;

namespace {

// Adds an effect from 12 s to 20 s; the document keeps it, and the caller gets a plain pointer for
// reading and writing.
template <class T> T* addEffect(PanelDocument& document)
{
    return document.addItem<T>(12 * s, 20 * s);
}

// Follows the panel both ways: a choice in a list writes the effect and records a step, while an
// undo or a direct write to the effect moves the list without recording.
TEST(ShearParametersWidget, AxisAndModeAreOneStepEach)
{
    PanelDocument document;
    auto* shear = addEffect<KX::ShearEffect>(document);
    HostedPanel<TimeLine::ShearParametersWidget> panel(document, shear);
    // The tests reach the panel through operator->, so a missing panel has to stop the test here.
    ASSERT_TRUE(panel.panel);
    panel.save("panel-shear");
    EXPECT_EQ(document.stack()->count(), 0);
    panel->axisCombo()->setCurrentIndex(3);
    EXPECT_EQ(shear->shearType(), 3u);
    ASSERT_EQ(document.stack()->count(), 1);
    EXPECT_EQ(document.stack()->text(0), QStringLiteral("Change Shear Type"));
    document.stack()->undo();
    EXPECT_EQ(shear->shearType(), 0u);
    // No refresh is called: the list follows the undo by itself.
    EXPECT_EQ(panel->axisCombo()->currentIndex(), 0);

    // The third entry stands for two flags, so one choice has to set both of them, and going back
    // to the first entry has to clear both.
    panel->modeCombo()->setCurrentIndex(2);
    EXPECT_TRUE(shear->eachObject());
    EXPECT_TRUE(shear->moveOrigins());
    panel->modeCombo()->setCurrentIndex(0);
    EXPECT_FALSE(shear->eachObject());
    EXPECT_FALSE(shear->moveOrigins());
    // The undone axis step was dropped when the first mode step was pushed, which leaves the two
    // mode steps at indexes 0 and 1.
    ASSERT_EQ(document.stack()->count(), 2);
    EXPECT_EQ(document.stack()->text(1), QStringLiteral("Change Shear Mode"));

    // Stored flags alone pick their entries.
    shear->setEachObject(true);
    EXPECT_EQ(panel->modeCombo()->currentIndex(), 1);
    shear->setEachObject(false);
    shear->setMoveOrigins(true);
    // Choosing this entry stores both flags, but moveOrigins without eachObject is enough to show
    // it.
    EXPECT_EQ(panel->modeCombo()->currentIndex(), 2);
    EXPECT_EQ(document.stack()->count(), 2);
}

// Each list packs two sides into one entry: 1 is the first side, 2 the second, 3 both and 0
// neither. The first side is left or top, the second right or bottom.
TEST(CropParametersWidget, ListsMapOntoTheFourSides)
{
    struct Case
    {
        bool horizontal;
        int entry;
        bool first, second;
    };
    // The cases run on one effect, so their order matters: each entry must differ from the one its
    // list shows at that moment, or no step would be recorded. Entry 0 comes last because it needs
    // sides to clear.
    const Case cases[] = {
        {true, 1, true, false}, {true, 2, false, true}, {true, 3, true, true},
        {false, 1, true, false}, {false, 2, false, true}, {false, 3, true, true}, {false, 0, false, false},
    };
    PanelDocument document;
    auto* crop = addEffect<KX::CropEffect>(document);
    HostedPanel<TimeLine::CropParametersWidget> panel(document, crop);
    ASSERT_TRUE(panel.panel);
    panel.save("panel-crop");
    int steps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Taken anew for each case, as the effect carries the sides of the cases before it.
        const std::string before = PanelDocument::bytes(*crop);
        (c.horizontal ? panel->horizontalCombo() : panel->verticalCombo())->setCurrentIndex(c.entry);
        EXPECT_EQ(c.horizontal ? crop->cropLeft() : crop->cropTop(), c.first);
        EXPECT_EQ(c.horizontal ? crop->cropRight() : crop->cropBottom(), c.second);
        // The expected count grows by one per case, so a choice that recorded two steps would fail
        // at once.
        ASSERT_EQ(document.stack()->count(), ++steps);
        EXPECT_EQ(document.stack()->text(steps - 1), c.horizontal ? QStringLiteral("Change Horizontal Crop Sides")
                                                                    : QStringLiteral("Change Vertical Crop Sides"));
        // Every step changes the effect.
        EXPECT_NE(PanelDocument::bytes(*crop), before);
    }
    // The lists follow the stored sides.
    crop->setCropLeft(false);
    // The horizontal list stood at 3, both sides; without the left side the right one remains,
    // which is entry 2.
    EXPECT_EQ(panel->horizontalCombo()->currentIndex(), 2);
    // The direct write above is no step, so this undoes the last case, vertical entry 0, and
    // returns to entry 3 with top and bottom set.
    document.stack()->undo();
    EXPECT_TRUE(crop->cropTop());
    EXPECT_TRUE(crop->cropBottom());
    EXPECT_EQ(panel->verticalCombo()->currentIndex(), 3);
}

// The mode list maps its two entries onto the eachObject flag, and undo has to move both the flag
// and the list back.
TEST(SubPathParametersWidget, EachObjectIsOneStepAndFillingRecordsNothing)
{
    PanelDocument document;
    auto* subPath = addEffect<KX::SubPathEffect>(document);
    HostedPanel<TimeLine::SubPathParametersWidget> panel(document, subPath);
    ASSERT_TRUE(panel.panel);
    panel.save("panel-sub-path");
    EXPECT_EQ(panel->modeCombo()->currentIndex(), 0);
    panel->modeCombo()->setCurrentIndex(1);
    EXPECT_TRUE(subPath->eachObject());
    ASSERT_EQ(document.stack()->count(), 1);
    EXPECT_EQ(document.stack()->text(0), QStringLiteral("Change SubPath Mode"));
    document.stack()->undo();
    EXPECT_FALSE(subPath->eachObject());
    EXPECT_EQ(panel->modeCombo()->currentIndex(), 0);
    panel->setItem(subPath);
    EXPECT_EQ(document.stack()->count(), 1);
}

// Runs the same toggles over five effect kinds that share one panel class, all in one document and
// thus on one growing undo stack.
TEST(HueShiftParametersWidget, EachColourKindTogglesItsFlags)
{
    const uint32_t kinds[] = {KX::TypeId::HueEffect, KX::TypeId::SaturationEffect, KX::TypeId::ComplementaryColorEffect,
                              KX::TypeId::IntensityEffect, KX::TypeId::ColorParametersEffect};
    PanelDocument document;
    int steps = 0;
    for (uint32_t kind : kinds) {
        SCOPED_TRACE(kind);
        std::unique_ptr<KX::ShowFileItem> made(KX::ShowFileItem::create(kind));
        // The cast comes before release(), so an item of the wrong type is still freed by the
        // unique_ptr when the assertion ends the test.
        auto* colour = dynamic_cast<KX::ColorEffect*>(made.get());
        ASSERT_NE(colour, nullptr);
        colour->setStartTime(12 * s);
        colour->setEndTime(20 * s);
        // From here the track holds the item; it stays in the document while the next kinds are
        // tested.
        document.circle.track->appendChild(made.release());
        HostedPanel<TimeLine::HueShiftParametersWidget> panel(document, colour);
        ASSERT_TRUE(panel.panel);
        if (kind == KX::TypeId::SaturationEffect)
            panel.save("panel-saturation");
        EXPECT_TRUE(panel->pathBox()->isChecked());
        EXPECT_TRUE(panel->accentsBox()->isChecked());
        // The index is compared, not the count: the undone steps of the previous kind stay on the
        // stack until the next push. After two undos the count is still 2 but the index is 0.
        EXPECT_EQ(document.stack()->index(), steps);
        panel->accentsBox()->setChecked(false);
        EXPECT_FALSE(colour->applyToAccents());
        ASSERT_EQ(document.stack()->index(), ++steps);
        EXPECT_EQ(document.stack()->text(steps - 1), QStringLiteral("Toggle Apply to Accents"));
        panel->pathBox()->setChecked(false);
        EXPECT_FALSE(colour->applyToPaths());
        ASSERT_EQ(document.stack()->index(), ++steps);
        EXPECT_EQ(document.stack()->text(steps - 1), QStringLiteral("Toggle Apply to Paths"));
        // Undo runs backwards: first the paths flag, then the accents flag.
        document.stack()->undo();
        document.stack()->undo();
        EXPECT_TRUE(colour->applyToAccents());
        EXPECT_TRUE(panel->accentsBox()->isChecked());
        // Brings the expected index back in line with the two undos before the next kind starts.
        steps -= 2;
    }
}

} // namespace
