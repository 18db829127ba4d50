/*
 * Drives a PanTiltSlider, which edits two attributes as one position, and checks the recorded
 * calls together with its spin boxes, faders and position pad. Changing either axis programs both,
 * the changed one first, while a store key acts on its own axis only. Each fixture's pair of
 * values is also a point on the pad: pan runs to the right and tilt upwards. Which tab was last
 * shown is kept in the host, so it passes from one fader to the next.
 */
#include "app/lighting/attributefaders/pantiltslider.h"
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

#include "tests/app/lighting/attributefaders/faderfixture.h"
#include "tests/support/widgetapplication.h"

using namespace KXTest;
using Calls = std::vector<RecordingFaderHost::Call>;

namespace {

struct Fader
{
    // The pad flag goes into the host before the fader is built, since the fader chooses its
    // opening tab from it.
    explicit Fader(bool padShown = false) : host(padShown), fader(&host.host)
    {
        fader.resize(351, 520);
        pan = attribute("Pan", {range("Front", 0.4, 0.5, 0.6)});
        tilt = attribute("Tilt", {range("Floor", 0.0, 0.1, 0.2), range("Up", 0.7, 0.75, 1.0)});
    }
    // One entry per fixture in each list. The lengths may differ, and the tests use that.
    void bind(Qt::CheckState panState, Qt::CheckState tiltState, const std::vector<double>& pans,
              const std::vector<double>& tilts)
    {
        fader.setAttributes(*pan, *tilt, panState, tiltState, pans, tilts);
    }
    template <class T>
    T* child(const QString& name)
    {
        T* w = fader.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // The axis is the exact ending of the object name, "Pan" or "Tilt" with its capital.
    QDoubleSpinBox* spin(const char* axis) { return child<QDoubleSpinBox>(QStringLiteral("doubleSpinBoxValue") + axis); }
    MultiSlider* slider(const char* axis) { return child<MultiSlider>(QStringLiteral("sliderValue") + axis); }
    QComboBox* names(const char* axis) { return child<QComboBox>(QStringLiteral("comboBoxNamedValue") + axis); }
    DigiCheck* store(const char* axis) { return child<DigiCheck>(QStringLiteral("checkBoxStore") + axis); }
    DigiPush* flash(const char* axis) { return child<DigiPush>(QStringLiteral("buttonFlash") + axis); }
    CrossHairWidget* pad() { return child<CrossHairWidget>(QStringLiteral("crossHair")); }
    QTabWidget* tabs() { return child<QTabWidget>(QStringLiteral("tabWidget")); }

    // The host goes first so that it outlives the fader.
    struct Host
    {
        explicit Host(bool padShown) { host.panTiltPad = padShown; }
        RecordingFaderHost host;
    } host;
    PanTiltSlider fader;
    std::unique_ptr<KX::Lighting::Attribute> pan, tilt;
    Calls& calls() { return host.host.calls; }
};

// Sent directly: QTest takes the null point for the widget's centre.
void mouse(QWidget* w, QEvent::Type type, QPointF at)
{
    // A release reports no button as held; a press or a move reports the left one, which makes a
    // move a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Pad points come from decimal products such as 25 * 655.35, so they are compared with a small
// tolerance.
void expectPad(const KX::Vector& v, double x, double y)
{
    EXPECT_NEAR(v.x, x, 1e-6);
    EXPECT_NEAR(v.y, y, 1e-6);
}

}  // namespace

TEST(PanTiltSlider, BindingPlacesSpinBoxesFadersAndPadWithoutProgramming)
{
    Fader f;
    f.bind(Qt::Checked, Qt::Unchecked, {0.25}, {0.75});
    EXPECT_DOUBLE_EQ(f.spin("Pan")->value(), 25.0);
    EXPECT_DOUBLE_EQ(f.spin("Tilt")->value(), 75.0);
    // Pan 25 percent gives 25 * 655.35 - 32768 = -16384.25. Tilt is mirrored because y grows
    // downwards: 32768 - 75 * 655.35 = -16383.25, in the upper half.
    expectPad(f.pad()->position, -16384.25, -16383.25);
    ASSERT_EQ(f.pad()->marks.size(), 1);
    // A single fixture has its ghost too, exactly under the main cross-hair.
    expectPad(f.pad()->marks[0], -16384.25, -16383.25);
    EXPECT_EQ(f.slider("Pan")->value(), 250000);
    EXPECT_EQ(f.slider("Tilt")->value(), 750000);
    EXPECT_EQ(f.store("Pan")->checkState(), Qt::Checked);
    EXPECT_EQ(f.store("Tilt")->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.names("Tilt")->count(), 2);
    // After binding, the first entry shows even where the value lies outside its range: pan is
    // 0.25 and Front runs from 0.4 to 0.6.
    EXPECT_EQ(f.names("Pan")->currentIndex(), 0);
    EXPECT_FALSE(f.child<QLabel>(QStringLiteral("labelImagePan"))->pixmap()->isNull());
    EXPECT_EQ(f.child<QLabel>(QStringLiteral("labelNameTilt"))->text(), QStringLiteral("Tilt"));
    // Setting the widgets while binding must not reach the programmer, or selecting a fixture
    // would change it.
    EXPECT_TRUE(f.calls().empty());
    EXPECT_EQ(f.fader.storeKeyPan(), f.store("Pan"));
    EXPECT_EQ(f.fader.storeKeyTilt(), f.store("Tilt"));
}

TEST(PanTiltSlider, GhostPointsFollowTheShorterListAndFadersKeepAllTheirMarks)
{
    Fader f;
    // The third pan value has no tilt to pair with, so it gives no point on the pad.
    f.bind(Qt::Unchecked, Qt::Unchecked, {0.0, 1.0, 0.3}, {0.5, 0.5});
    ASSERT_EQ(f.pad()->marks.size(), 2);
    // The ends of the scale: pan 0.0 is -32768 and pan 1.0 is 32767, so half tilt falls on 0.5
    // rather than 0.
    expectPad(f.pad()->marks[0], -32768.0, 0.5);
    expectPad(f.pad()->marks[1], 32767.0, 0.5);
    EXPECT_EQ(f.slider("Pan")->marks, (std::vector<int>{0, 1000000, 300000}));
    EXPECT_EQ(f.slider("Tilt")->marks, (std::vector<int>{500000, 500000}));
}

TEST(PanTiltSlider, EitherListEmptyLeavesTheFaderUnbound)
{
    Fader f;
    // Pan has a value here, but without one for tilt neither axis is filled and the checked states
    // are not taken over.
    f.bind(Qt::Checked, Qt::Checked, {0.3}, {});
    EXPECT_DOUBLE_EQ(f.spin("Pan")->value(), 0.0);
    EXPECT_EQ(f.names("Pan")->count(), 0);
    EXPECT_EQ(f.store("Pan")->checkState(), Qt::Unchecked);
    // The pad's untouched position. Bound values of zero would place it at (-32768, 32768)
    // instead.
    expectPad(f.pad()->position, 0.0, 0.0);
    f.spin("Tilt")->setValue(40.0);
    // Names are bound all the same, so a touch programs both axes, with pan at the 0.0 it shows.
    EXPECT_EQ(f.calls(), (Calls{update("Tilt", 0.4), update("Pan", 0.0)}));
}

TEST(PanTiltSlider, OneAxisChangedProgramsBothTheChangedFirst)
{
    struct Case
    {
        const char* what;
        void (*act)(Fader&);
        Calls calls;
    };
    // The untouched axis is sent with its shown value. The tilt fader at 333333 is 33.3333
    // percent, which the spin box rounds to 33.33, so 0.3333 is programmed. Choosing entry 1 of
    // tilt takes the middle of Up, 0.75.
    const Case cases[] = {
        {"pan spin box", [](Fader& f) { f.spin("Pan")->setValue(60.0); }, {update("Pan", 0.6), update("Tilt", 0.2)}},
        {"tilt fader", [](Fader& f) { f.slider("Tilt")->setValue(333333); },
         {update("Tilt", 0.3333), update("Pan", 0.1)}},
        {"tilt named value", [](Fader& f) { f.names("Tilt")->setCurrentIndex(1); },
         {update("Tilt", 0.75), update("Pan", 0.1)}},
        {"pan flash press", [](Fader& f) { QTest::mousePress(f.flash("Pan"), Qt::LeftButton); },
         {update("Pan", 1.0), update("Tilt", 0.2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fader f;
        // Two fixtures, so there are ghosts to remove, and both keys start unlit so that lighting
        // them can be seen.
        f.bind(Qt::Unchecked, Qt::Unchecked, {0.1, 0.9}, {0.2, 0.8});
        c.act(f);
        // Exactly two calls: setting pad, faders and spin boxes from one another must not program
        // again.
        EXPECT_EQ(f.calls(), c.calls);
        EXPECT_EQ(f.store("Pan")->checkState(), Qt::Checked);
        EXPECT_EQ(f.store("Tilt")->checkState(), Qt::Checked);
        EXPECT_TRUE(f.pad()->marks.isEmpty());
        EXPECT_TRUE(f.slider("Pan")->marks.empty());
        EXPECT_TRUE(f.slider("Tilt")->marks.empty());
        // The pad follows the rounded spin boxes, not the raw fader. For 33.33 percent tilt, y is
        // 32768 - 21842.8155 = 10925.1845.
        expectPad(f.pad()->position, f.spin("Pan")->value() * 655.35 - 32768.0,
                  32768.0 - f.spin("Tilt")->value() * 655.35);
    }
}

TEST(PanTiltSlider, FlashReleaseProgramsTheOldValue)
{
    Fader f;
    f.bind(Qt::Unchecked, Qt::Unchecked, {0.4}, {0.2});
    QTest::mousePress(f.flash("Tilt"), Qt::LeftButton);
    QTest::mouseRelease(f.flash("Tilt"), Qt::LeftButton);
    // Release is a change like any other, so pan is sent along both times although only tilt was
    // flashed.
    EXPECT_EQ(f.calls(), (Calls{update("Tilt", 1.0), update("Pan", 0.4), update("Tilt", 0.2), update("Pan", 0.4)}));
}

TEST(PanTiltSlider, StoreKeysProgramOrClearOnlyTheirAxis)
{
    Fader f;
    f.bind(Qt::Checked, Qt::Checked, {0.1, 0.9}, {0.2, 0.8});
    // Clearing one axis must not touch the other, whose key stays lit.
    f.store("Pan")->setChecked(false);
    EXPECT_EQ(f.calls(), (Calls{clear("Pan")}));
    EXPECT_EQ(f.store("Tilt")->checkState(), Qt::Checked);

    Fader g;
    g.bind(Qt::Unchecked, Qt::Unchecked, {0.1, 0.9}, {0.2, 0.8});
    // Storing sends only tilt, with the first fixture's 0.2, in contrast to a value change, which
    // would send both axes.
    g.store("Tilt")->setChecked(true);
    EXPECT_EQ(g.calls(), (Calls{update("Tilt", 0.2)}));
    // A ghost point needs both values, so all points go once tilt is shared by the selection. Pan
    // still differs between fixtures and keeps its key state and two marks.
    EXPECT_TRUE(g.pad()->marks.isEmpty());
    EXPECT_EQ(g.store("Pan")->checkState(), Qt::Unchecked);
    EXPECT_EQ(g.slider("Pan")->marks.size(), 2u);
}

TEST(PanTiltSlider, PadClicksSetPanAcrossAndTiltUpwards)
{
    struct Case
    {
        QPoint pixel;
        // Expected percentages. The top left pixel means no pan and full tilt.
        double pan, tilt;
    };
    // A 200 x 200 pad: the last pixel is one step short of the far edge.
    const Case cases[] = {{QPoint(0, 0), 0.0, 100.0}, {QPoint(199, 199), 99.5, 0.5}, {QPoint(100, 100), 50.0, 50.0}};
    for (const Case& c : cases) {
        Fader f(true);
        // Neither start value equals an expected one in the table, so both spin boxes change and
        // each sends two calls.
        f.bind(Qt::Unchecked, Qt::Unchecked, {0.1}, {0.2});
        f.fader.show();
        ASSERT_EQ(f.tabs()->currentIndex(), 1);
        // With 200 pixels each way, one pixel is half a percent.
        f.pad()->resize(200, 200);
        mouse(f.pad(), QEvent::MouseButtonPress, c.pixel);
        EXPECT_NEAR(f.spin("Pan")->value(), c.pan, 1e-9);
        EXPECT_NEAR(f.spin("Tilt")->value(), c.tilt, 1e-9);
        // Pan (new) with tilt (old) first, then tilt (new) with pan (new).
        ASSERT_EQ(f.calls().size(), 4u);
        EXPECT_EQ(f.calls()[0], update("Pan", c.pan / 100.0));
        EXPECT_EQ(f.calls()[1], update("Tilt", 0.2));
        EXPECT_EQ(f.calls()[2], update("Tilt", c.tilt / 100.0));
        EXPECT_EQ(f.calls()[3], update("Pan", c.pan / 100.0));
        // The cross-hair ends on the point given by both spin boxes, not on one that mixes a new
        // and an old axis.
        expectPad(f.pad()->position, c.pan * 655.35 - 32768.0, 32768.0 - c.tilt * 655.35);
        mouse(f.pad(), QEvent::MouseButtonRelease, c.pixel);
    }
    // Dragged beyond the bottom right corner: the spin boxes clamp.
    Fader f(true);
    f.bind(Qt::Unchecked, Qt::Unchecked, {0.1}, {0.2});
    f.pad()->resize(200, 200);
    mouse(f.pad(), QEvent::MouseButtonPress, QPointF(150, 150));
    // On this pad, x = 260 would be 130 percent pan and y = 290 would be -45 percent tilt; the
    // spin boxes stop at 100 and 0.
    mouse(f.pad(), QEvent::MouseMove, QPointF(260, 290));
    EXPECT_DOUBLE_EQ(f.spin("Pan")->value(), 100.0);
    EXPECT_DOUBLE_EQ(f.spin("Tilt")->value(), 0.0);
}

TEST(PanTiltSlider, TheTabLastShownIsRememberedByTheHost)
{
    // The host starts with the flag false, so the fader opens on tab 0, the faders.
    Fader f;
    EXPECT_EQ(f.tabs()->currentIndex(), 0);
    f.tabs()->setCurrentIndex(1);
    EXPECT_TRUE(f.host.host.panTiltPad);
    // The next fader built for the next selection opens on the pad.
    PanTiltSlider rebuilt(&f.host.host);
    EXPECT_EQ(rebuilt.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->currentIndex(), 1);
    // Two faders share the host here. Switching back in the second one proves that the flag is
    // written in both directions.
    rebuilt.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(0);
    EXPECT_FALSE(f.host.host.panTiltPad);
}

TEST(PanTiltSlider, TheRememberedTabOutlivesTheFaderThatShowedIt)
{
    // The programmer deletes its faders before it builds the next ones.
    for (int tab : {1, 0}) {
        RecordingFaderHost host;
        // Begins opposite to the wanted tab, so the switch has to change it.
        host.panTiltPad = tab == 0;
        auto* fader = new PanTiltSlider(&host);
        // The fader is deleted while visible, and hiding its tabs on the way out must not
        // overwrite the remembered one.
        fader->show();
        fader->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(tab);
        delete fader;
        // Checked before a new fader exists, so the value can only come from the deleted one.
        EXPECT_EQ(host.panTiltPad, tab == 1);
        PanTiltSlider rebuilt(&host);
        EXPECT_EQ(rebuilt.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->currentIndex(), tab);
    }
}

TEST(PanTiltSlider, Screenshots)
{
    // Must outlive the faders in the loop, so each is built and grabbed with the program's style.
    ProgramStyleSheet look;
    for (bool pad : {false, true}) {
        Fader f(pad);
        // Two fixtures, so ghosts appear in both pictures: as handles on the faders and as a
        // second point on the pad.
        f.bind(Qt::PartiallyChecked, Qt::Checked, {0.25, 0.6}, {0.75, 0.4});
        f.fader.show();
        QApplication::processEvents();
        const QImage image = f.fader.grab().toImage();
        // The style sheet must not force the fader wider than the fixture sets it.
        EXPECT_EQ(image.width(), 351);
        saveScreenshot(image, pad ? "pantilt-fader-pad" : "pantilt-fader-sliders");
    }
}
