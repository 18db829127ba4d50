/*
 * Drives a ColorSlider, which edits three attributes as one colour, and checks recorded calls,
 * widget states and the cross-hair on its colour wheel. A value change in one channel programs all
 * three, the changed one first, whereas a store key acts on its own channel only. A wheel click
 * runs the other way, from a point to three spin boxes, each of which then programs as if typed
 * into. The host keeps which tab was shown, and successive faders share that through it.
 */
#include "app/lighting/attributefaders/colorslider.h"
#include "app/lighting/keys/digicheck.h"
#include "app/lighting/keys/digipush.h"
#include "app/widgets/crosshairwidget.h"
#include "app/widgets/multislider.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

#include "tests/app/lighting/attributefaders/faderfixture.h"
#include "tests/support/widgetapplication.h"

using namespace KXTest;
using Calls = std::vector<RecordingFaderHost::Call>;
using Names = std::array<const char*, 3>;

namespace {

// Channel names in the order they are bound. The order matters because the first name alone
// chooses between additive and subtractive mixing.
const Names kRgb = {"Red", "Green", "Blue"};
const Names kCmy = {"Cyan", "Magenta", "Yellow"};

struct Fader
{
    // The remembered tab has to be in the host before the fader is constructed, because the fader
    // opens on it.
    explicit Fader(bool padShown = false) : host(padShown), fader(&host.host) { fader.resize(351, 426); }
    // Takes one list per channel with one entry per fixture; the lists may differ in length. Each
    // channel also gets a single named range from 0.4 to 0.6 with its middle at 0.5.
    void bind(const Names& names, const std::array<std::vector<double>, 3>& values,
              const std::array<Qt::CheckState, 3>& states = {Qt::Unchecked, Qt::Unchecked, Qt::Unchecked})
    {
        for (int c = 0; c < 3; ++c)
            attributes[size_t(c)] = attribute(names[size_t(c)], {range("Half", 0.4, 0.5, 0.6)});
        fader.setAttributes(*attributes[0], *attributes[1], *attributes[2], states[0], states[1], states[2], values[0],
                            values[1], values[2]);
    }
    template <class T>
    T* child(const QString& name)
    {
        T* w = fader.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Widget names count channels from 1 to 3, while the arrays here and the fader's storeKey()
    // count from 0.
    QDoubleSpinBox* spin(int n) { return child<QDoubleSpinBox>(QStringLiteral("doubleSpinBoxValueColor%1").arg(n)); }
    MultiSlider* slider(int n) { return child<MultiSlider>(QStringLiteral("sliderValueColor%1").arg(n)); }
    QComboBox* names(int n) { return child<QComboBox>(QStringLiteral("comboBoxNamedValueColor%1").arg(n)); }
    DigiCheck* store(int n) { return child<DigiCheck>(QStringLiteral("checkBoxStoreColor%1").arg(n)); }
    DigiPush* flash(int n) { return child<DigiPush>(QStringLiteral("buttonFlashColor%1").arg(n)); }
    QLabel* label(int n) { return child<QLabel>(QStringLiteral("labelNameColor%1").arg(n)); }
    CrossHairWidget* pad() { return child<CrossHairWidget>(QStringLiteral("crossHair")); }
    QTabWidget* tabs() { return child<QTabWidget>(QStringLiteral("tabWidget")); }
    Calls& calls() { return host.host.calls; }

    // The wrapper sets the flag in its constructor, and so before the fader member below is built.
    // Its place ahead of the fader also lets the host outlive it.
    struct Host
    {
        explicit Host(bool padShown) { host.colorPad = padShown; }
        RecordingFaderHost host;
    } host;
    ColorSlider fader;
    // Empty until bind() runs; each further bind() replaces all three.
    std::array<std::unique_ptr<KX::Lighting::Attribute>, 3> attributes;
};

// Goes straight to the widget, so a point outside its area is delivered as given.
void mouse(QWidget* w, QEvent::Type type, QPointF at)
{
    // Qt reports the buttons still down after the event, so a release carries none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

}  // namespace

TEST(ColorSlider, BindingPlacesTheColourOnTheWheel)
{
    struct Case
    {
        const char* what;
        Names names;
        std::array<double, 3> values;
        // The expected cross-hair. The wheel's centre is (0.5, 0.5) and its radius 32767.5.
        double x, y;
        bool subtractive;
    };
    // Hue is the angle clockwise from the top and saturation the distance from the centre;
    // brightness has no place on the wheel. Red has angle 0, so y is -32767.5 + 0.5 = -32767. Full
    // cyan ink is RGB (0, 1, 1) at 180 degrees, so y is 32767.5 + 0.5 = 32768.
    const Case cases[] = {
        {"red at the top", kRgb, {1.0, 0.0, 0.0}, 0.5, -32767.0, false},
        {"value does not show", kRgb, {0.5, 0.0, 0.0}, 0.5, -32767.0, false},
        {"black at the centre", kRgb, {0.0, 0.0, 0.0}, 0.5, 0.5, false},
        {"grey at the centre", kRgb, {0.5, 0.5, 0.5}, 0.5, 0.5, false},
        {"green a third round", kRgb, {0.0, 1.0, 0.0}, std::sin(120.0 * M_PI / 180.0) * 32767.5 + 0.5,
         -std::cos(120.0 * M_PI / 180.0) * 32767.5 + 0.5, false},
        {"full cyan is RGB cyan, at the bottom", kCmy, {1.0, 0.0, 0.0}, 0.5, 32768.0, true},
        {"no ink is white, at the centre", kCmy, {0.0, 0.0, 0.0}, 0.5, 0.5, true},
        {"channel 1 alone decides", {"Cyan", "Green", "Blue"}, {1.0, 0.0, 0.0}, 0.5, 32768.0, true},
        {"not cyan first: additive", {"Red", "Magenta", "Yellow"}, {1.0, 0.0, 0.0}, 0.5, -32767.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fader f;
        f.bind(c.names, {{{c.values[0]}, {c.values[1]}, {c.values[2]}}});
        EXPECT_EQ(f.fader.isSubtractive(), c.subtractive);
        // The tolerance absorbs trigonometric rounding: the sine of 180 degrees is not exactly
        // zero in floating point.
        EXPECT_NEAR(f.pad()->position.x, c.x, 1e-6);
        EXPECT_NEAR(f.pad()->position.y, c.y, 1e-6);
        // The main cross-hair is opaque black in each case, whatever colour it points at.
        EXPECT_EQ(f.pad()->position.colour, 0xff000000u);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_DOUBLE_EQ(f.spin(n)->value(), c.values[size_t(n - 1)] * 100.0);
            EXPECT_EQ(f.label(n)->text(), QString::fromLatin1(c.names[size_t(n - 1)]));
            EXPECT_EQ(f.fader.storeKey(n - 1), f.store(n));
        }
        EXPECT_TRUE(f.pad()->colorWheel);
        // Placing the colour must not program it, even though three spin boxes were set.
        EXPECT_TRUE(f.calls().empty());
    }
}

TEST(ColorSlider, EachFixtureGetsGhostHandlesAndAGhostCrossHair)
{
    Fader f;
    // Read the lists by column: fixture one is red, two is green, three is grey. The fourth value
    // exists in channel 3 only and completes no colour.
    f.bind(kRgb, {{{1.0, 0.0, 0.2}, {0.0, 1.0, 0.2}, {0.0, 0.0, 0.2, 0.9}}},
           {Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked});
    EXPECT_EQ(f.slider(1)->value(), 1000000);
    EXPECT_EQ(f.slider(1)->marks, (std::vector<int>{1000000, 0, 200000}));
    // A channel's fader keeps each of its own values, so the unpaired 900000 still gets a handle.
    EXPECT_EQ(f.slider(3)->marks, (std::vector<int>{0, 0, 200000, 900000}));
    // Three points, the length of the shortest list. The test stops here on a mismatch because the
    // checks below index into the marks.
    ASSERT_EQ(f.pad()->marks.size(), 3);
    // The first under the main cross-hair; grey at the centre.
    EXPECT_NEAR(f.pad()->marks[0].x, f.pad()->position.x, 1e-6);
    EXPECT_NEAR(f.pad()->marks[0].y, f.pad()->position.y, 1e-6);
    EXPECT_NEAR(f.pad()->marks[2].x, 0.5, 1e-6);
    EXPECT_EQ(f.store(1)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(f.store(2)->checkState(), Qt::Checked);
    EXPECT_EQ(f.names(2)->count(), 1);
    EXPECT_FALSE(f.child<QLabel>(QStringLiteral("labelImageColor2"))->pixmap()->isNull());

    // Any change clears every ghost.
    f.spin(2)->setValue(40.0);
    EXPECT_TRUE(f.pad()->marks.isEmpty());
    // Includes the two channels that were not touched: they are programmed along with channel 2,
    // so their fixtures share one value too and their keys light fully.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(f.slider(n)->marks.empty()) << n;
        EXPECT_EQ(f.store(n)->checkState(), Qt::Checked) << n;
    }
    EXPECT_TRUE(f.calls().size() == 3u);
}

TEST(ColorSlider, OneChannelChangedProgramsAllThreeTheChangedFirst)
{
    struct Case
    {
        const char* what;
        void (*act)(Fader&);
        Calls calls;
    };
    // After the changed channel the other two follow in channel order, with the values they
    // already show. The fader case includes rounding: 777777 is 77.7777 percent, the spin box
    // keeps 77.78, and 0.7778 is programmed.
    const Case cases[] = {
        {"channel 2 spin box", [](Fader& f) { f.spin(2)->setValue(40.0); },
         {update("Green", 0.4), update("Red", 0.1), update("Blue", 0.1)}},
        {"channel 3 fader", [](Fader& f) { f.slider(3)->setValue(777777); },
         {update("Blue", 0.7778), update("Red", 0.1), update("Green", 0.2)}},
        // Binding shows the first entry: away and back to pick it.
        {"channel 1 named value", [](Fader& f) { f.names(1)->setCurrentIndex(-1), f.names(1)->setCurrentIndex(0); },
         {update("Red", 0.5), update("Green", 0.2), update("Blue", 0.1)}},
        {"channel 3 flash", [](Fader& f) { QTest::mousePress(f.flash(3), Qt::LeftButton); },
         {update("Blue", 1.0), update("Red", 0.1), update("Green", 0.2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fader f;
        // One value per channel, with channel 2 set apart from the others so that a swapped pair
        // would show.
        f.bind(kRgb, {{{0.1}, {0.2}, {0.1}}});
        c.act(f);
        EXPECT_EQ(f.calls(), c.calls);
    }
}

TEST(ColorSlider, FlashReleaseProgramsTheOldValue)
{
    Fader f;
    f.bind(kCmy, {{{0.3}, {0.0}, {0.6}}});
    QTest::mousePress(f.flash(1), Qt::LeftButton);
    QTest::mouseRelease(f.flash(1), Qt::LeftButton);
    // Press and release are each a complete change of all three channels. Magenta and Yellow are
    // sent twice with unchanged values, while Cyan goes to full and back to 0.3.
    EXPECT_EQ(f.calls(), (Calls{update("Cyan", 1.0), update("Magenta", 0.0), update("Yellow", 0.6),
                                update("Cyan", 0.3), update("Magenta", 0.0), update("Yellow", 0.6)}));
}

TEST(ColorSlider, StoreKeysProgramOrClearOnlyTheirChannel)
{
    Fader f;
    f.bind(kRgb, {{{0.1}, {0.2}, {0.3}}}, {Qt::Checked, Qt::Checked, Qt::Checked});
    // Unlike a value change, this must leave Red and Blue alone, so exactly one call is expected.
    f.store(2)->setChecked(false);
    EXPECT_EQ(f.calls(), (Calls{clear("Green")}));
    f.calls().clear();
    // Clearing left the spin box as it was, so storing again sends the shown 0.2.
    f.store(2)->setChecked(true);
    EXPECT_EQ(f.calls(), (Calls{update("Green", 0.2)}));
}

TEST(ColorSlider, APadClickSetsAFullyBrightColour)
{
    struct Case
    {
        Names names;
        // A pixel on a pad of 200 by 200, followed by the percentages expected in the three spin
        // boxes.
        QPointF at;
        std::array<double, 3> percent;
    };
    // The top of the wheel is red: 100, 0, 0 in RGB, but no cyan and full magenta and yellow in
    // inks. A point beyond the rim keeps its direction and takes full saturation, so 90 degrees
    // gives half red with full green.
    const Case cases[] = {
        {kRgb, QPointF(100, 0), {100.0, 0.0, 0.0}},
        {kCmy, QPointF(100, 0), {0.0, 100.0, 100.0}},
        // Outside the wheel, to the right: the rim at 90 degrees, between yellow and green.
        {kRgb, QPointF(400, 100), {50.0, 100.0, 0.0}},
    };
    for (const Case& c : cases) {
        Fader f(true);
        // The start of 20 percent matches no expected percentage, so all three boxes really change
        // and each one programs.
        f.bind(c.names, {{{0.2}, {0.2}, {0.2}}});
        // The wheel must be on the current tab, which the fader took from the host's flag.
        ASSERT_EQ(f.tabs()->currentIndex(), 1);
        // A fixed size makes the step from pixel to wheel point predictable.
        f.pad()->resize(200, 200);
        mouse(f.pad(), QEvent::MouseButtonPress, c.at);
        // Rounding to two decimals can be off by 0.005, so the tolerance sits just above that.
        for (int n = 1; n <= 3; ++n)
            EXPECT_NEAR(f.spin(n)->value(), c.percent[size_t(n - 1)], 0.006) << n;
        // Each spin box programmed all three channels.
        EXPECT_EQ(f.calls().size(), 9u);
        // The cross-hair ends on the point of the rounded percentages.
        Fader check;
        // A second fader bound to the rounded percentages supplies the expected point, so the
        // wheel formula need not be repeated here.
        check.bind(c.names, {{{f.spin(1)->value() / 100}, {f.spin(2)->value() / 100}, {f.spin(3)->value() / 100}}});
        EXPECT_NEAR(f.pad()->position.x, check.pad()->position.x, 1e-6);
        EXPECT_NEAR(f.pad()->position.y, check.pad()->position.y, 1e-6);
    }
}

TEST(ColorSlider, AnEmptyListBindsOnlyTheNames)
{
    Fader f;
    // One empty channel is enough to leave all three without values, although the other two have
    // one each. Mixing mode and labels are still taken from the names.
    f.bind(kCmy, {{{0.5}, {}, {0.5}}}, {Qt::Checked, Qt::Checked, Qt::Checked});
    EXPECT_TRUE(f.fader.isSubtractive());
    EXPECT_EQ(f.label(2)->text(), QStringLiteral("Magenta"));
    EXPECT_DOUBLE_EQ(f.spin(1)->value(), 0.0);
    EXPECT_EQ(f.store(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.names(1)->count(), 0);
    // This is the position before any colour is placed, not the wheel's centre, which would be
    // 0.5.
    EXPECT_DOUBLE_EQ(f.pad()->position.x, 0.0);
    // The names are bound, so a key can still program: it sends the 0.0 shown for Yellow.
    f.store(3)->setChecked(true);
    EXPECT_EQ(f.calls(), (Calls{update("Yellow", 0.0)}));

    Fader unbound;
    // The labels carry the RGB names before any attribute is bound.
    EXPECT_EQ(unbound.label(1)->text(), QStringLiteral("Red"));
}

TEST(ColorSlider, TheTabLastShownIsRememberedByTheHost)
{
    Fader f;
    EXPECT_EQ(f.tabs()->currentIndex(), 0);
    f.tabs()->setCurrentIndex(1);
    // Tab 0 holds the faders and tab 1 the wheel; a switch reaches the host at once, not only when
    // the fader closes.
    EXPECT_TRUE(f.host.host.colorPad);
    ColorSlider rebuilt(&f.host.host);
    EXPECT_EQ(rebuilt.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->currentIndex(), 1);
}

TEST(ColorSlider, TheRememberedTabOutlivesTheFaderThatShowedIt)
{
    // Runs in both directions, so a result that is simply always true or always false cannot pass.
    for (int tab : {1, 0}) {
        RecordingFaderHost host;
        // Starts as the opposite of the tab to be chosen, so the host's final value has to come
        // from the switch.
        host.colorPad = tab == 0;
        auto* fader = new ColorSlider(&host);
        // Shown first, so the fader is destroyed while visible, as in use. Its teardown must not
        // report another tab.
        fader->show();
        fader->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
        // Deleted by hand because the host has to be checked after the fader is gone and before
        // the next is built.
        delete fader;
        EXPECT_EQ(host.colorPad, tab == 1);
        ColorSlider rebuilt(&host);
        EXPECT_EQ(rebuilt.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->currentIndex(), tab);
    }
}

TEST(ColorSlider, Screenshots)
{
    ProgramStyleSheet look;
    struct Shot
    {
        const char* file;
        Names names;
        bool pad;
    };
    const Shot shots[] = {{"color-fader-rgb-sliders", kRgb, false},
                          {"color-fader-rgb-pad", kRgb, true},
                          {"color-fader-cmy-pad", kCmy, true}};
    for (const Shot& s : shots) {
        Fader f(s.pad);
        // Two fixtures with different colours put ghost handles and ghost cross-hairs in the
        // picture, and the three key states all appear.
        f.bind(s.names, {{{1.0, 0.2}, {0.5, 0.2}, {0.0, 0.9}}}, {Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked});
        f.fader.show();
        // Lets pending layout and paint events finish before the grab.
        QApplication::processEvents();
        const QImage image = f.fader.grab().toImage();
        saveScreenshot(image, s.file);
    }
}
