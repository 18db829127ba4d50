/*
 * Tests the gradient effect's panel by operating its widgets and then reading both the effect and
 * the undo stack. Changes of coordinates, fill type, spread, mode and targets are each expected to
 * give one named step, while filling the panel gives none. Fetching takes two stages: the first
 * combo chooses an animation and lists its gradients, the second copies one of them into the
 * effect. After a fetch the second combo goes back to no entry, so the same gradient can be taken
 * again.
 */
#include "app/timeline/panels/gradientparameterswidget.h"

#include "tests/app/timeline/panels/support/effectpanelfixtures.h"

#include "engine/effects/kinds/gradienteffect.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/frames/gradientcollection.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>

using KXPanelTest::HostedPanel;
using KXPanelTest::PanelDocument;
using KXPanelTest::s;

namespace {

// Members are initialised in the order they are declared, and this one matters: the effect is
// added to the document, and the panel is then opened on that effect.
struct GradientFixture
{
    PanelDocument document;
    KX::GradientEffect* gradient = document.addItem<KX::GradientEffect>(12 * s, 20 * s);
    HostedPanel<TimeLine::GradientParametersWidget> panel{document, gradient};

    // A gradient of two stops in the gradients of the 24-frame animation; null on failure.
    KX::Gradient* addAnimationGradient(const char* name, uint32_t from, uint32_t to)
    {
        // Reuses the animation's gradient collection when there is one and creates it otherwise,
        // so a second call adds to the same list.
        KX::ShowFileItem* collection = document.animation24->firstChildOfType(KX::TypeId::GradientCollection);
        if (!collection)
            collection = document.animation24->appendNewChild(KX::TypeId::GradientCollection);
        if (!collection)
            return nullptr;
        auto* added = new KX::Gradient;
        added->setName(name);
        // A result other than 0 means the stops were refused. The gradient is not part of the tree
        // yet at this point, so it has to be deleted here; after appendChild() it must not be.
        if (added->setStops({KX::ColorStop{0.0, from}, KX::ColorStop{1.0, to}}) != 0) {
            delete added;
            return nullptr;
        }
        collection->appendChild(added);
        return added;
    }
};

TEST(GradientParametersWidget, ANewEffectShowsItsPlacementAndFill)
{
    GradientFixture f;
    ASSERT_TRUE(f.panel.panel);
    f.panel.save("panel-gradient");
    // The first three numbers are the origin's x, y and z and the last three the end's, hence the
    // offset of 3 in the loop. A new effect runs from (0, 0, 0) to (32768, 32768, 0).
    const double expected[6] = {0, 0, 0, 32768, 32768, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(f.panel->originBox(i)->value(), expected[i]);
        EXPECT_DOUBLE_EQ(f.panel->endBox(i)->value(), expected[3 + i]);
    }
    EXPECT_EQ(f.panel->typeCombo()->currentText(), QStringLiteral("linear"));
    EXPECT_EQ(f.panel->spreadCombo()->currentText(), QStringLiteral("reflect"));
    EXPECT_EQ(f.panel->modeCombo()->currentIndex(), 0);
    EXPECT_TRUE(f.panel->pathBox()->isChecked());
    EXPECT_TRUE(f.panel->accentsBox()->isChecked());
    EXPECT_EQ(f.document.stack()->count(), 0);
}

TEST(GradientParametersWidget, OneCoordinateStepIsOneStepOverAllSix)
{
    GradientFixture f;
    const std::string before = PanelDocument::bytes(*f.gradient);
    // One click up adds 1 to the end's y, from 32768 to 32769. The step is named after the
    // coordinates as a whole and not after the one box that changed.
    f.panel->endBox(1)->stepUp();
    EXPECT_EQ(f.gradient->end().y, 32769.0);
    ASSERT_EQ(f.document.stack()->count(), 1);
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Change Gradient Coordinates"));
    f.document.stack()->undo();
    EXPECT_EQ(PanelDocument::bytes(*f.gradient), before);
    // The panel is not refreshed by the test, so the box going back to 32768 shows that the panel
    // follows the undo by itself.
    EXPECT_DOUBLE_EQ(f.panel->endBox(1)->value(), 32768.0);
}

// Type and spread are both parts of the fill and share one step name. Every case therefore checks
// that its own value is stored and that the other one keeps the value it had.
TEST(GradientParametersWidget, TypeAndSpreadStoreTheirValues)
{
    struct Case
    {
        bool type;
        const char* entry;
        int32_t stored;
    };
    // No case picks the entry already shown, because setting a combo to its current index emits no
    // signal and records no step. The new effect starts at linear and reflect, so all four are
    // real changes.
    const Case cases[] = {{true, "conic", 2}, {true, "radial", 3}, {false, "repeat", 2}, {false, "pad", 1}};
    GradientFixture f;
    int steps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const int32_t otherBefore = c.type ? f.gradient->fill().spread() : f.gradient->fill().mode();
        QComboBox* combo = c.type ? f.panel->typeCombo() : f.panel->spreadCombo();
        combo->setCurrentIndex(combo->findText(QLatin1String(c.entry)));
        EXPECT_EQ(c.type ? f.gradient->fill().mode() : f.gradient->fill().spread(), c.stored);
        EXPECT_EQ(c.type ? f.gradient->fill().spread() : f.gradient->fill().mode(), otherBefore);
        ASSERT_EQ(f.document.stack()->count(), ++steps);
        EXPECT_EQ(f.document.stack()->text(steps - 1), QStringLiteral("Change Gradient Fill Type"));
    }
}

// The combo's index stands for two flags of the effect: 2 sets both, 1 sets eachObject alone.
// Going from 2 to 1 checks that colorEachObject is cleared again, and the undo must bring the
// combo back to 2 without a refresh from the test.
TEST(GradientParametersWidget, ModeDrivesTheObjectFlags)
{
    GradientFixture f;
    f.panel->modeCombo()->setCurrentIndex(2);
    EXPECT_TRUE(f.gradient->eachObject());
    EXPECT_TRUE(f.gradient->colorEachObject());
    f.panel->modeCombo()->setCurrentIndex(1);
    EXPECT_TRUE(f.gradient->eachObject());
    EXPECT_FALSE(f.gradient->colorEachObject());
    ASSERT_EQ(f.document.stack()->count(), 2);
    EXPECT_EQ(f.document.stack()->text(1), QStringLiteral("Change Gradient Mode"));
    f.document.stack()->undo();
    EXPECT_EQ(f.panel->modeCombo()->currentIndex(), 2);
}

TEST(GradientParametersWidget, FetchingAGradientCopiesItsColours)
{
    GradientFixture f;
    // The two ends have different colours, so the check of the colour at 0.0 also shows that the
    // order of the stops survives the copy.
    KX::Gradient* warm = f.addAnimationGradient("Warm", 0xFFFFFF00u, 0xFF0000FFu);
    ASSERT_NE(warm, nullptr);
    const int32_t spread = f.gradient->fill().spread();

    QComboBox* animations = f.panel->sequenceCombo();
    // The animation's index among its siblings is used as its row in the combo, so the list has to
    // keep the document's order.
    const int row = static_cast<int>(f.document.animation24->index());
    animations->setCurrentIndex(row);
    // Choosing the animation lists its gradients and fetches nothing.
    EXPECT_EQ(f.document.stack()->count(), 0);
    ASSERT_EQ(f.panel->gradientCombo()->count(), 1);
    EXPECT_EQ(f.panel->gradientCombo()->currentIndex(), 0);
    // The list's one entry, chosen again.
    f.panel->gradientSelected(0);
    ASSERT_EQ(f.document.stack()->count(), 1);
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Change Gradient of Gradient Effect to Warm"));
    EXPECT_EQ(f.gradient->fill().gradient().colorAt(0.0), 0xFFFFFF00u);
    // Fetching replaces the colours and leaves the effect's own spread alone.
    EXPECT_EQ(f.gradient->fill().spread(), spread);
    EXPECT_EQ(f.panel->gradientCombo()->currentIndex(), -1);
    // Later changes of the animation's gradient stay there.
    warm->setStops({KX::ColorStop{0.0, 0xFF00FF00u}, KX::ColorStop{1.0, 0xFF00FF00u}});
    // The animation's gradient is green now, yet the effect still gives yellow at 0.0: it holds a
    // copy and no link to its source.
    EXPECT_EQ(f.gradient->fill().gradient().colorAt(0.0), 0xFFFFFF00u);
}

// Covers the same fetch as the test before, this time through the real popup list. Choosing the
// entry a combo already shows emits activated() but no index change, so a panel listening for
// index changes alone would miss it.
TEST(GradientParametersWidget, TheGradientShownAfterChoosingAnAnimationCanBeFetchedFromTheList)
{
    GradientFixture f;
    KX::Gradient* only = f.addAnimationGradient("Only", 0xFF00FF00u, 0xFFFF00FFu);
    ASSERT_NE(only, nullptr);
    f.panel->sequenceCombo()->setCurrentIndex(static_cast<int>(f.document.animation24->index()));
    QComboBox* gradients = f.panel->gradientCombo();
    ASSERT_EQ(gradients->currentIndex(), 0);

    // The user opens the list and takes the entry it shows: no index changes.
    gradients->showPopup();
    QAbstractItemView* list = gradients->view();
    // The row is marked in the popup's view and then confirmed with Return, which is how the combo
    // learns of a choice made by keyboard.
    list->setCurrentIndex(gradients->model()->index(0, 0, gradients->rootModelIndex()));
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(f.document.stack()->count(), 1);
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Change Gradient of Gradient Effect to Only"));
    EXPECT_EQ(f.gradient->fill().gradient().colorAt(0.0), 0xFF00FF00u);
    EXPECT_EQ(gradients->currentIndex(), -1);

    // From no entry, taking one fetches it once: the animation's gradient as it is now.
    only->setStops({KX::ColorStop{0.0, 0xFF0000FFu}, KX::ColorStop{1.0, 0xFF0000FFu}});
    gradients->showPopup();
    list->setCurrentIndex(gradients->model()->index(0, 0, gradients->rootModelIndex()));
    QTest::keyClick(list, Qt::Key_Return);
    // Here the index does change, from -1 to 0, so both kinds of signal fire. The count going from
    // 1 to 2 shows that they lead to one fetch and not two.
    EXPECT_EQ(f.document.stack()->count(), 2);
    EXPECT_EQ(f.gradient->fill().gradient().colorAt(0.0), 0xFF0000FFu);
}

TEST(GradientParametersWidget, ApplyToIsOneStepEachAndFillingRecordsNothing)
{
    GradientFixture f;
    f.panel->accentsBox()->setChecked(false);
    EXPECT_FALSE(f.gradient->applyToAccents());
    f.panel->pathBox()->setChecked(false);
    EXPECT_FALSE(f.gradient->applyToPaths());
    ASSERT_EQ(f.document.stack()->count(), 2);
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Toggle Apply to Accents"));
    EXPECT_EQ(f.document.stack()->text(1), QStringLiteral("Toggle Apply to Paths"));
    // Setting the item again refills both boxes from the effect. Their programmatic changes must
    // not be taken for clicks, so the count stays at 2.
    f.panel->setItem(f.gradient);
    EXPECT_EQ(f.document.stack()->count(), 2);
}

} // namespace

