/*
 * Checks the page that maps hues to a projector's lasers, together with its presets, its colour
 * and white editors, its test pattern and the pointer pad. Tests prepare the engine's lasers, work
 * the page through mouse events or scripted dialogs, and read back the engine objects or the
 * frames recorded in emissions. The fixture attaches its recorder after the page is built and so
 * asks for the first pattern again; the constructor's own emission is counted through the host's
 * factory and a local listener. The page has to be deleted before the show is torn down.
 */
#include "app/projectors/pages/colormappingpresets.h"
#include "app/projectors/pages/colormappingwidget.h"
#include "app/projectors/pages/settingspagehost.h"
#include "app/projectors/pages/settingspagelistener.h"
#include "app/projectors/pages/settingspageprojectorlasers.h"
#include "app/projectors/pages/testframeframe.h"
#include "app/projectors/pages/whitemappingwidget.h"
#include "engine/geometry/frames/path.h"
#include "tests/app/projectors/pages/laserpagesfixture.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QMouseEvent>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTabBar>
#include <QUndoStack>

#include <cmath>

extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

using KXLaserPagesTest::LaserPages;
using Settings::SettingsPageProjectorLasers;

class ColorMappingPage : public LaserPages
{
  protected:
    void TearDown() override
    {
        page.reset();
        LaserPages::TearDown();
    }
    void start()
    {
        page = std::make_unique<SettingsPageProjectorLasers>(nullptr, colors, model.get());
        record(page.get());
        // The constructor's own emission came before the recorder: send it again.
        page->updateTestFrame(0, 0);
        page->resize(1034, 601);
        page->show();
    }
    // The direction of the hue line in the last emitted frame, in degrees clockwise from up.
    double lastHue() const
    {
        // Relies on the pattern's layout, with the hue line first in the frame's second child, and
        // on a last emission that carries a frame.
        const KX::ShowFileItem* line = emissions.back().frame->child(1)->child(0);
        const KX::PathNode& n = static_cast<const KX::Path*>(line)->node(0);
        // The arguments are swapped against the usual order, which measures from the y axis: (1,
        // 0) gives 90, (0, -1) gives 180 and (-1, 0) gives -90, so results lie between -180 and
        // 180.
        return std::atan2(n.x, n.y) * 180.0 / M_PI;
    }
    void chooseInPresets(const QString& name)
    {
        // Set before the page opens its dialog, since the script answers in the user's place. It
        // stays in the prompt after this function returns, so the name is captured by value.
        prompt.dialogScript = [name](QDialog& dialog) {
            static_cast<QInputDialog&>(dialog).setTextValue(name);
            return int(QDialog::Accepted);
        };
        page->colorMappingPreset();
    }
    std::unique_ptr<SettingsPageProjectorLasers> page;
};

TEST_F(ColorMappingPage, OpeningShowsHueZeroOnTheProjectorAndThePad)
{
    int opened = 0;
    // A receiver connected before the constructor's emission is a host's factory: count there.
    Settings::SettingsPageHost::Factory factory =
        Settings::SettingsPageHost::pageRow(Settings::PageKind::ColorMapping).factory;
    ASSERT_NE(factory, nullptr);
    struct Listener : Settings::SettingsPageListener
    {
        int* count;
        // Counts frames and ignores clearings, which come with a null sequence.
        void testFrame(KX::Projector*, KX::Sequence* s, std::string, bool) override { *count += s ? 1 : 0; }
        void setSelectedItems(KX::ShowFileItem*) override {}
    } listener;
    listener.count = &opened;
    std::unique_ptr<Settings::SettingsPage> made(factory(nullptr, colors, listener, model.get()));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(opened, 1);
    made.reset();

    start();
    ASSERT_EQ(emissions.size(), 1u);
    EXPECT_EQ(emissions[0].projector, projector);
    EXPECT_EQ(emissions[0].objects, 4u);
    EXPECT_NEAR(lastHue(), 0.0, 1e-9);
    ASSERT_NE(page->frameTestFrame->frame(), nullptr);
    EXPECT_EQ(page->frameTestFrame->frame()->childCount(), 4u);
}

TEST_F(ColorMappingPage, PadDirectionPicksTheHue)
{
    start();
    struct Case
    {
        QPointF pos;
        double hue;
    };
    // The pad's y axis points up, so (0, -0.5) is straight down at 180 degrees and (-0.5, 0) is
    // left at -90.
    const Case cases[] = {{{0.5, 0}, 90}, {{0, -0.5}, 180}, {{-0.5, 0}, -90}, {{0, 0.3}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hue);
        page->testFrameMove(c.pos);
        EXPECT_NEAR(lastHue(), c.hue, 1e-6);
    }
    // At the exact centre the previous pattern stays.
    const size_t before = emissions.size();
    // A small offset counts as the centre too: 0.005 is half a pixel on a pad 200 pixels wide.
    page->testFrameMove(QPointF(0.005, -0.005));
    EXPECT_EQ(emissions.size(), before);
}

TEST_F(ColorMappingPage, EveryDeletionClearsThePatternOnce)
{
    start();
    page.reset();
    EXPECT_EQ(clearings(), 1u);
    EXPECT_TRUE(emissions.back().cleared);
    EXPECT_EQ(emissions.back().projector, projector);
}

TEST_F(ColorMappingPage, TheHostDeletesEitherLaserPageWithOneClearing)
{
    struct Listener : Settings::SettingsPageListener
    {
        int cleared = 0;
        int shown = 0;
        void testFrame(KX::Projector*, KX::Sequence* s, std::string, bool) override { (s ? shown : cleared) += 1; }
        void setSelectedItems(KX::ShowFileItem*) override {}
    } listener;
    QWidget area;
    new QHBoxLayout(&area);
    // Declared after the listener and the area it is built with, so the host is destroyed before
    // them.
    Settings::SettingsPageHost host(&area, listener);
    host.watch(model.get());
    for (Settings::PageKind kind : {Settings::PageKind::ColorMapping, Settings::PageKind::Curves}) {
        SCOPED_TRACE(int(kind));
        listener.cleared = 0;
        ASSERT_TRUE(host.show(kind, Settings::SettingsPageHost::projectorChild(kind, projector)));
        EXPECT_EQ(host.currentItem(), colors);
        host.clear();
        EXPECT_EQ(listener.cleared, 1);
    }
}

TEST_F(ColorMappingPage, ColorMappingCurvePathCases)
{
    struct Case
    {
        const char* what;
        KX::CurvePointList curve;
        std::vector<QPointF> points; // angle, weight x 100
    };
    // The path has to span 0 to 360 degrees, so missing ends are added from the cyclic curve. With
    // a point at 360 but none at 0, the 0.8 at 360 is repeated at 0. With both ends present and
    // different, an extra point at 360 returns to the value at 0, drawing a step from 60 to 20. In
    // the wrapped case 0 lies midway between 0.4 and 1, hence 70.
    const Case cases[] = {
        {"empty", {}, {{0, 100}, {360, 100}}},
        {"one point", {{200, 0.25}}, {{0, 25}, {360, 25}}},
        {"starts at 0", {{0, 0.2}, {180, 1}}, {{0, 20}, {180, 100}, {360, 20}}},
        {"ends at 360", {{90, 0.4}, {360, 0.8}}, {{0, 80}, {90, 40}, {360, 80}}},
        {"first at 0 and last at 360", {{0, 0.2}, {360, 0.6}}, {{0, 20}, {360, 60}, {360, 20}}},
        // Across the wrap from 300 to 60 (120 degrees), 0 lies half way.
        {"wrapped", {{60, 1}, {300, 0.4}}, {{0, 70}, {60, 100}, {300, 40}, {360, 70}}},
    };
    KX::LaserSettings laser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        laser.setHueCurve(c.curve);
        const QPainterPath path = SettingsPageProjectorLasers::colorMappingCurvePath(laser, QTransform());
        ASSERT_EQ(size_t(path.elementCount()), c.points.size());
        for (int i = 0; i < path.elementCount(); ++i) {
            EXPECT_NEAR(path.elementAt(i).x, c.points[size_t(i)].x(), 1e-9);
            EXPECT_NEAR(path.elementAt(i).y, c.points[size_t(i)].y(), 1e-9);
        }
    }
}

// --- Presets -----------------------------------------------------------------------------------

TEST_F(ColorMappingPage, TwelvePresetsOfSevenCurves)
{
    const std::vector<Settings::ColorMappingPreset> presets = Settings::colorMappingPresets();
    const char* names[] = {"Default",   "RGB",        "RGBI",      "RG(Y)",          "RB(M)",      "GB(C)",
                           "Red Only",  "Green Only", "Blue Only", "Intensity Only", "User1 Only", "User2 Only"};
    ASSERT_EQ(presets.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(presets[i].name, QString::fromLatin1(names[i]));
        EXPECT_EQ(presets[i].hueCurves.size(), 7u);
    }
}

TEST_F(ColorMappingPage, PresetsOnThreeAndOnEightLasers)
{
    struct Case
    {
        unsigned lasers;
        unsigned changed;
    };
    // A preset holds seven curves, taken by laser index: three lasers use the first three, and of
    // eight the last one keeps its curve.
    for (const Case c : {Case{3, 3}, Case{8, 7}}) {
        SCOPED_TRACE(c.lasers);
        // The page of the round before goes first, so the laser count does not change under it.
        page.reset();
        setLaserCount(c.lasers);
        const KX::CurvePointList untouched = {{45, 0.5}};
        for (unsigned i = 0; i < c.lasers; ++i)
            laser(i)->setHueCurve(untouched);
        start();
        chooseInPresets(QStringLiteral("RGBI"));
        const std::vector<Settings::ColorMappingPreset> presets = Settings::colorMappingPresets();
        for (unsigned i = 0; i < c.lasers; ++i) {
            SCOPED_TRACE(i);
            KX::CurvePointList expected = i < c.changed ? presets[2].hueCurves[i] : untouched;
            KX::sortCurve(expected);
            EXPECT_EQ(laser(i)->hueCurve(), expected);
        }
        // Nothing is undoable.
        EXPECT_EQ(model->undoStack(ShowFileModel::ProjectorsStack)->count(), 0);
    }
}

TEST_F(ColorMappingPage, RedOnlyLightsTheFirstLaserAloneAndIsIdempotent)
{
    setLaserCount(3);
    start();
    chooseInPresets(QStringLiteral("Red Only"));
    const std::vector<KX::CurvePointList> once = {laser(0)->hueCurve(), laser(1)->hueCurve(), laser(2)->hueCurve()};
    for (double hue : {0.0, 90.0, 200.0, 359.0}) {
        EXPECT_EQ(laser(0)->hueCurveValue(hue), 1.0);
        EXPECT_EQ(laser(1)->hueCurveValue(hue), 0.0);
        EXPECT_EQ(laser(2)->hueCurveValue(hue), 0.0);
    }
    // Choosing it again must replace the curves and not add to them.
    chooseInPresets(QStringLiteral("Red Only"));
    EXPECT_EQ(laser(0)->hueCurve(), once[0]);
    EXPECT_EQ(laser(1)->hueCurve(), once[1]);
    EXPECT_EQ(laser(2)->hueCurve(), once[2]);
    ASSERT_FALSE(prompt.ranDialogs.empty());
    EXPECT_EQ(prompt.ranDialogs.back(), QStringLiteral("Select Color Mapping"));
}

TEST_F(ColorMappingPage, CancellingChangesNothing)
{
    setLaserCount(3);
    start();
    const KX::CurvePointList before = laser(0)->hueCurve();
    // Enters a valid preset and then cancels, so the dialog's result alone must keep it from being
    // applied.
    prompt.dialogScript = [](QDialog& dialog) {
        static_cast<QInputDialog&>(dialog).setTextValue(QStringLiteral("Red Only"));
        return int(QDialog::Rejected);
    };
    page->colorMappingPreset();
    EXPECT_EQ(laser(0)->hueCurve(), before);
}

// --- Editors -----------------------------------------------------------------------------------

void sendMouse(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
{
    // Button and held buttons are passed apart because a hover and a drag are both moves with no
    // button of their own and differ just in what is held.
    QMouseEvent event(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

QPoint huePixel(const QWidget* w, double angle, double weight)
{
    // Angle 0 to 360 spans the width and weight 1 is the top edge: 90 degrees at 0.5 lies a
    // quarter across and half way down.
    const QRect r = w->contentsRect();
    return QPoint(int(std::lround(r.left() + r.width() * angle / 360.0)),
                  int(std::lround(r.top() + r.height() - r.height() * weight)));
}

TEST_F(ColorMappingPage, ColorEditorAppendsMovesAndRemovesNodes)
{
    setLaserCount(2);
    laser(0)->setHueCurve({{90, 1.0}});
    start();
    ColorMappingWidget* editor = page->colorMappingWidget;
    ASSERT_GT(editor->contentsRect().width(), 100);
    // A press on empty space appends a node at the end of the press-time list.
    sendMouse(editor, QEvent::MouseButtonPress, huePixel(editor, 30, 0.5), Qt::LeftButton, Qt::LeftButton);
    // Node 1 comes after the existing one although its angle, 30, is smaller than 90: during the
    // gesture the order is that of insertion.
    EXPECT_EQ(editor->selectedNode(), 1);
    sendMouse(editor, QEvent::MouseMove, huePixel(editor, 270, 0.25), Qt::NoButton, Qt::LeftButton);
    sendMouse(editor, QEvent::MouseButtonRelease, huePixel(editor, 270, 0.25), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(laser(0)->hueCurve().size(), 2u);
    EXPECT_NEAR(laser(0)->hueCurve()[1].first, 270, 1.0);
    EXPECT_NEAR(laser(0)->hueCurve()[1].second, 0.25, 0.01);
    // Right clicks remove any node, the last one too.
    sendMouse(editor, QEvent::MouseButtonPress, huePixel(editor, 90, 1.0), Qt::RightButton, Qt::RightButton);
    sendMouse(editor, QEvent::MouseButtonRelease, huePixel(editor, 90, 1.0), Qt::RightButton, Qt::NoButton);
    ASSERT_EQ(laser(0)->hueCurve().size(), 1u);
    // Computed from the stored values, as the drag rounded the node to a pixel and 270 and 0.25
    // are approximate.
    const QPoint last = huePixel(editor, laser(0)->hueCurve()[0].first, laser(0)->hueCurve()[0].second);
    sendMouse(editor, QEvent::MouseButtonPress, last, Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(laser(0)->hueCurve().empty());
    // The second laser was never touched.
    EXPECT_EQ(laser(1)->hueCurve().size(), 1u);
}

TEST_F(ColorMappingPage, HoveringTheColorEditorFollowsThePointerHue)
{
    start();
    ColorMappingWidget* editor = page->colorMappingWidget;
    const size_t before = emissions.size();
    // No button is held, so this is a hover; Qt discards such moves for a widget without mouse
    // tracking, which makes tracking part of the test.
    sendMouse(editor, QEvent::MouseMove, huePixel(editor, 180, 0.5), Qt::NoButton, Qt::NoButton);
    sendMouse(editor, QEvent::MouseMove, huePixel(editor, 90, 0.5), Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(emissions.size(), before + 2);
    EXPECT_NEAR(lastHue(), 90, 1.0);
}

TEST_F(ColorMappingPage, WhiteEditorLevels)
{
    setLaserCount(2);
    start();
    page->lasersTab->setCurrentIndex(1);
    WhiteMappingWidget* editor = page->whiteMappingWidget;
    const QRect r = editor->contentsRect();
    struct Case
    {
        int y;
        double level;
    };
    // Presses 20 pixels above and below the editor: positions outside are clamped to level 1.0 at
    // the top and 0.0 at the bottom.
    for (const Case c : {Case{r.top() - 20, 1.0}, Case{r.bottom() + 20, 0.0}}) {
        SCOPED_TRACE(c.level);
        sendMouse(editor, QEvent::MouseButtonPress, QPoint(r.center().x(), c.y), Qt::LeftButton, Qt::LeftButton);
        sendMouse(editor, QEvent::MouseButtonRelease, QPoint(r.center().x(), c.y), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(laser(1)->whiteLevel(), c.level);
    }
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    // Taken as an edit, a press at the top would raise the level to 1.0; the right button must
    // leave it at the 0.0 of the last case.
    sendMouse(editor, QEvent::MouseButtonPress, QPoint(r.center().x(), r.top()), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(laser(1)->whiteLevel(), 0.0);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(laser(0)->whiteLevel(), 1.0);
}

TEST_F(ColorMappingPage, RemovedLasersLeaveTabsWithoutALaser)
{
    setLaserCount(3);
    start();
    // Removed from the engine with the page open: the page keeps its three tabs, and the third
    // then has no laser behind it.
    colors->deleteChildAt(2);
    page->lasersTab->setCurrentIndex(2);
    EXPECT_EQ(page->lasersTab->count(), 3);
    EXPECT_EQ(page->currentLaser(), nullptr);
    // The editors have nothing to edit.
    sendMouse(page->colorMappingWidget, QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(laser(0)->hueCurve().size(), 1u);
}

// --- Pad ---------------------------------------------------------------------------------------

TEST(TestFrameFrame, PointerPositionsInTheUnitSquare)
{
    static int argc = 1;
    static char name[] = "pad";
    static char* argv[] = {name, nullptr};
    // A plain TEST has no fixture to make the application, and widgets need one, so it is made
    // here if none exists yet.
    static QApplication* app = QCoreApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)app;
    TestFrameFrame pad;
    pad.resize(200, 100);
    QSignalSpy moves(&pad, &TestFrameFrame::move);
    struct Case
    {
        QPointF at;
        QPointF expected;
    };
    // On 200 by 100 pixels x is 2 * 101 / 200 - 1 = 0.01 and y is 1 - 2 * 75 / 100 = -0.5. The
    // 150.5 gives 0.51, as for pixel 151, and not 0.505.
    const Case cases[] = {{{0, 0}, {-1, 1}}, {{101, 50}, {0.01, 0}}, {{150.5, 75}, {0.51, -0.5}}};
    for (const Case& c : cases) {
        QMouseEvent move(QEvent::MouseMove, c.at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&pad, &move);
        ASSERT_FALSE(moves.isEmpty());
        // Taking the signal out empties the spy, so an old move cannot pass for the next case, and
        // the check after the resize starts from nothing.
        const QPointF got = moves.takeLast().at(0).toPointF();
        EXPECT_NEAR(got.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(got.y(), c.expected.y(), 1e-9);
    }
    // A width of 0 leaves nothing to divide by when x is scaled, so no position may be sent.
    pad.resize(0, 100);
    QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&pad, &move);
    EXPECT_TRUE(moves.isEmpty());
    // Never given a frame, the pad paints nothing (and does not fail to).
    EXPECT_EQ(pad.frame(), nullptr);
    pad.resize(200, 100);
    // grab() renders the widget without showing it, so painting runs here with no frame set.
    EXPECT_FALSE(pad.grab().isNull());
}

} // namespace
