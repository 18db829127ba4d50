/*
 * Checks the rotate, scale and move panels, which write box values into their effect as they
 * change and keep the edit pending until the box is left. leave() then turns the pending edit into
 * one undo step, or none if the effect ends up as it was. The mode list does not wait and makes
 * its step at once. Axis and direction are stored at unit length and shown again from the stored
 * vector, so a box may read differently from what was put in, while an origin is stored as typed.
 */
#include "app/timeline/panels/moveparameterswidget.h"
#include "app/timeline/panels/rotateparameterswidget.h"
#include "app/timeline/panels/scaleparameterswidget.h"

#include "tests/app/timeline/panels/support/effectpanelfixtures.h"

#include "engine/effects/kinds/linearmotioneffect.h"
#include "engine/effects/kinds/rotateeffect.h"
#include "engine/effects/kinds/scaleeffect.h"

#include <QComboBox>
#include <QDoubleSpinBox>

using KXPanelTest::HostedPanel;
using KXPanelTest::PanelDocument;
using KXPanelTest::s;

namespace {

struct RotateFixture
{
    PanelDocument document;
    KX::RotateEffect* rotate = document.addItem<KX::RotateEffect>(12 * s, 20 * s);
    HostedPanel<TimeLine::RotateParametersWidget> panel{document, rotate};
};

TEST(RotateParametersWidget, AxisIsStoredAtUnitLengthAndShownAgain)
{
    struct Case
    {
        int box;
        double value;
        KX::Vector stored;
        double shown[3];
    };
    const double h = std::sqrt(0.5);
    // A new effect turns about z, (0, 0, 1). Setting x to 1 gives (1, 0, 1) of length sqrt(2),
    // stored as about (0.7071, 0, 0.7071) and shown with one decimal as 0.7. Setting z to 0 leaves
    // the zero vector, which cannot be scaled to unit length.
    const Case cases[] = {
        {0, 1.0, {h, 0.0, h}, {0.7, 0.0, 0.7}},
        // No direction left: the x axis.
        {2, 0.0, {1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        RotateFixture f;
        ASSERT_TRUE(f.panel.panel);
        f.panel->axisBox(c.box)->setValue(c.value);
        const KX::Vector& axis = f.rotate->axis();
        EXPECT_NEAR(axis.x, c.stored.x, 1e-12);
        EXPECT_NEAR(axis.y, c.stored.y, 1e-12);
        EXPECT_NEAR(axis.z, c.stored.z, 1e-12);
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(f.panel->axisBox(i)->value(), c.shown[i]);
        KXPanelTest::leave(f.panel->axisBox(c.box));
        ASSERT_EQ(f.document.stack()->count(), 1);
        EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Set Axis of Rotate Effect"));
    }
}

TEST(RotateParametersWidget, FiveOriginStepsThenLeavingAreOneStep)
{
    RotateFixture f;
    f.panel.save("panel-rotate");
    // Written straight to the effect with the panel open, which has to show it without a further
    // call. It also gives undo a start value other than the default to return to.
    f.rotate->setOrigin(KX::Vector(10.0, 20.0, 30.0));
    const std::string before = PanelDocument::bytes(*f.rotate);
    QDoubleSpinBox* x = f.panel->originBox(0);
    EXPECT_DOUBLE_EQ(x->value(), 10.0);
    for (int i = 0; i < 5; ++i)
        x->stepUp();
    EXPECT_EQ(f.rotate->origin().x, 15.0);
    EXPECT_EQ(f.rotate->origin().y, 20.0);
    EXPECT_EQ(f.document.stack()->count(), 0);
    EXPECT_TRUE(f.panel->hasPendingEdit());
    KXPanelTest::leave(x);
    ASSERT_EQ(f.document.stack()->count(), 1);
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Set Origin of Rotate Effect"));
    EXPECT_FALSE(f.panel->hasPendingEdit());
    const std::string after = PanelDocument::bytes(*f.rotate);
    f.document.stack()->undo();
    EXPECT_EQ(PanelDocument::bytes(*f.rotate), before);
    EXPECT_DOUBLE_EQ(x->value(), 10.0);
    f.document.stack()->redo();
    EXPECT_EQ(PanelDocument::bytes(*f.rotate), after);
}

TEST(RotateParametersWidget, TypingANumberIntoAnOriginBoxIsOneStep)
{
    RotateFixture f;
    ASSERT_TRUE(f.panel.panel);
    f.panel->show();
    QDoubleSpinBox* x = f.panel->originBox(0);
    x->setFocus();
    // With all text selected, the first key replaces the old number. The text passes through -1
    // and -12 on its way to -12.5, and these live values have to end up in a single step.
    x->selectAll();
    // The refresh each live write brings must not reformat the text under the cursor.
    QTest::keyClicks(x, QStringLiteral("-12.5"));
    KXPanelTest::leave(x);
    EXPECT_EQ(f.rotate->origin().x, -12.5);
    EXPECT_EQ(x->text(), QStringLiteral("-12.5"));
    ASSERT_EQ(f.document.stack()->count(), 1);
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Set Origin of Rotate Effect"));
    f.document.stack()->undo();
    EXPECT_EQ(f.rotate->origin().x, 0.0);
}

TEST(RotateParametersWidget, ModeListSetsBothFlagsInOneStep)
{
    struct Case
    {
        int entry;
        bool eachObject, moveOrigins;
    };
    // Entry 0 clears both flags, 1 sets eachObject alone and 2 sets both. Consecutive cases differ
    // because choosing the entry already shown sends no signal and would add no step.
    const Case cases[] = {{2, true, true}, {1, true, false}, {0, false, false}};
    RotateFixture f;
    int steps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        f.panel->modeCombo()->setCurrentIndex(c.entry);
        EXPECT_EQ(f.rotate->eachObject(), c.eachObject);
        EXPECT_EQ(f.rotate->moveOrigins(), c.moveOrigins);
        ASSERT_EQ(f.document.stack()->count(), ++steps);
        EXPECT_EQ(f.document.stack()->text(steps - 1), QStringLiteral("Change Rotate Mode"));
    }
    // A stored show may hold "move origins" alone.
    f.rotate->setMoveOrigins(true);
    // Entry 2 is also shown when moveOrigins is set with eachObject off, and showing it must not
    // record a step.
    EXPECT_EQ(f.panel->modeCombo()->currentIndex(), 2);
    EXPECT_EQ(f.document.stack()->count(), steps);
}

// Before a first item there is no effect to write to, so changing the boxes and the mode and
// leaving a box must neither open an edit nor record a step.
TEST(RotateParametersWidget, IgnoresItsControlsBeforeItsFirstItem)
{
    PanelDocument document;
    TimeLine::RotateParametersWidget panel(document.model.get(), nullptr);
    panel.axisBox(0)->setValue(5.0);
    panel.originBox(1)->setValue(5.0);
    panel.modeCombo()->setCurrentIndex(2);
    KXPanelTest::leave(panel.originBox(1));
    EXPECT_FALSE(panel.hasPendingEdit());
    EXPECT_EQ(document.stack()->count(), 0);
}

TEST(ScaleParametersWidget, OriginAndModeWithoutAnAxisRow)
{
    PanelDocument document;
    auto* scale = document.addItem<KX::ScaleEffect>(12 * s, 20 * s);
    // Set before the panel is opened, so the first fill has to show entry 2 for moveOrigins alone.
    scale->setMoveOrigins(true);
    HostedPanel<TimeLine::ScaleParametersWidget> panel(document, scale);
    ASSERT_TRUE(panel.panel);
    panel.save("panel-scale");
    EXPECT_EQ(panel->axisBox(0), nullptr);
    EXPECT_EQ(panel->modeCombo()->currentIndex(), 2);
    panel->modeCombo()->setCurrentIndex(1);
    EXPECT_TRUE(scale->eachObject());
    EXPECT_FALSE(scale->moveOrigins());
    ASSERT_EQ(document.stack()->count(), 1);
    EXPECT_EQ(document.stack()->text(0), QStringLiteral("Change Scale Mode"));
    panel->originBox(2)->setValue(-40.0);
    KXPanelTest::leave(panel->originBox(2));
    EXPECT_EQ(scale->origin().z, -40.0);
    ASSERT_EQ(document.stack()->count(), 2);
    EXPECT_EQ(document.stack()->text(1), QStringLiteral("Set Origin of Scale Effect"));
}

TEST(MoveParametersWidget, TypedDirectionIsStoredAtUnitLength)
{
    PanelDocument document;
    auto* move = document.addItem<KX::LinearMotionEffect>(12 * s, 20 * s);
    ASSERT_TRUE(move->setDirection(KX::Vector(0.0, 1.0, 0.0)));
    HostedPanel<TimeLine::MoveParametersWidget> panel(document, move);
    ASSERT_TRUE(panel.panel);
    panel.save("panel-move");
    QDoubleSpinBox* x = panel->directionBox(0);
    QDoubleSpinBox* y = panel->directionBox(1);
    // The y box is not left, so its change stays in the same open edit as the typing in x. One
    // step covers both, and undo brings back (0, 1, 0).
    y->setValue(0.0);
    // Typing 2 with y and z at 0.
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("2"));
    KXPanelTest::leave(x);
    EXPECT_DOUBLE_EQ(move->direction().x, 1.0);
    EXPECT_DOUBLE_EQ(move->direction().y, 0.0);
    EXPECT_DOUBLE_EQ(x->value(), 1.0);
    ASSERT_EQ(document.stack()->count(), 1);
    EXPECT_EQ(document.stack()->text(0), QStringLiteral("Set Direction"));
    document.stack()->undo();
    EXPECT_DOUBLE_EQ(move->direction().y, 1.0);
    EXPECT_DOUBLE_EQ(y->value(), 1.0);
}

// A typed value that normalises to the stored vector changes nothing: no step, and the show
// stays unmodified.
TEST(TransformPanels, ATypedValueThatChangesNothingIsNoStep)
{
    struct Case
    {
        const char* what;
        bool rotate;
        int box;
        const char* typed;
    };
    // (0, 0, 5) scales to the stored (0, 0, 1), and (3, 0, 0) to the (1, 0, 0) a new move effect
    // starts with.
    const Case cases[] = {
        {"rotate axis z along the z axis", true, 2, "5"},
        {"rotate axis z typed again", true, 2, "1"},
        {"move direction x along the x axis", false, 0, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelDocument document;
        auto* rotate = document.addItem<KX::RotateEffect>(12 * s, 20 * s);
        rotate->setAxis(KX::Vector(0.0, 0.0, 1.0));
        auto* move = document.addItem<KX::LinearMotionEffect>(24 * s, 30 * s);
        HostedPanel<TimeLine::RotateParametersWidget> rotatePanel(document, rotate);
        HostedPanel<TimeLine::MoveParametersWidget> movePanel(document, move);
        ASSERT_TRUE(rotatePanel.panel && movePanel.panel);
        QDoubleSpinBox* box = c.rotate ? rotatePanel->axisBox(c.box) : movePanel->directionBox(c.box);
        // The bytes of the whole show are compared, so a write to another item would be noticed
        // too.
        const std::string before = PanelDocument::bytes(*document.show);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        KXPanelTest::leave(box);
        EXPECT_EQ(document.stack()->count(), 0);
        EXPECT_FALSE(document.model->isModified(0));
        EXPECT_EQ(PanelDocument::bytes(*document.show), before);
        // The box goes back from the typed 5 or 3 to the stored 1, although nothing was recorded.
        EXPECT_DOUBLE_EQ(box->value(), 1.0);
    }
}

} // namespace
