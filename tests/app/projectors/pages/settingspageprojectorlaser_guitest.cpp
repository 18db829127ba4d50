/*
 * Tests the page that edits a projector's lasers: a tab per laser, the controls for delay,
 * wavelength, voltage and white, and the power curve editor. Tests prepare the engine's laser
 * objects, open the page, work its widgets and read the engine objects back. The page also sends
 * test patterns, which the fixture records in emissions; that tells an edit, which sends one, from
 * mere loading, which sends none, and shows the clearing when the page is deleted. A second
 * fixture builds on the first and adds pixel positions and mouse events for the curve editor.
 */
#include "app/projectors/pages/intensitymappingwidget.h"
#include "app/projectors/pages/settingspageprojectorlaser.h"
#include "engine/geometry/kernel/colorchannelinfo.h"
#include "tests/app/projectors/pages/laserpagesfixture.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>

#include <cmath>

extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

using KXLaserPagesTest::LaserPages;
using Settings::SettingsPageProjectorLaser;

class LaserPage : public LaserPages
{
  protected:
    std::unique_ptr<SettingsPageProjectorLaser> open()
    {
        auto page = std::make_unique<SettingsPageProjectorLaser>(nullptr, colors, model.get());
        // Recording starts after construction, so a pattern sent by the constructor itself would
        // not be seen in emissions.
        record(page.get());
        page->resize(1151, 787);
        page->show();
        return page;
    }
};

TEST_F(LaserPage, LoadingAndSwitchingLasersWriteNothing)
{
    setLaserCount(2);
    // Values the controls cannot show exactly, and a second laser with a smaller rated power
    // whose box maximum clamps the first laser's values.
    laser(0)->setWavelength(532.7);
    laser(0)->setMaximum(4.567);
    laser(0)->setColorDelay(12.4);
    laser(0)->setWhiteLevel(0.12345);
    KX::ColorChannelInfo small;
    small.shortName = "Small";
    small.wavelength = 450;
    small.fullScaleVoltage = 2.0;
    colors->appendChild(new KX::LaserSettings(small));
    // Attached after the values are set and before the page exists, so it counts what loading and
    // switching write.
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    std::unique_ptr<SettingsPageProjectorLaser> page = open();
    // Shows the 2 V laser and then the first again, whose 4.567 V lies above the other's range.
    // Both switches change the boxes from code, and such a change must not be stored as an edit.
    page->lasersTab->setCurrentIndex(2);
    page->lasersTab->setCurrentIndex(0);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(laser(0)->wavelength(), 532.7);
    EXPECT_EQ(laser(0)->maximumVoltage(), 4.567);
    EXPECT_EQ(laser(0)->colorDelay(), 12.4);
    EXPECT_EQ(laser(0)->whiteLevel(), 0.12345);
    // Nothing was sent: the shift pattern follows edits only.
    EXPECT_TRUE(page->isEnabled());
    EXPECT_TRUE(emissions.empty());
}

// Every opaque pixel of the icon in one colour: the laser symbol tinted.
QColor iconTint(const QIcon& icon)
{
    const QImage image = icon.pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32);
    QColor tint;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Skips the transparent ground and the blended edge pixels, whose colours are not the
            // pure tint.
            if (c.alpha() < 255)
                continue;
            // Two different opaque colours give an invalid colour, as does an icon without an
            // opaque pixel, so the caller checks isValid first.
            if (tint.isValid() && c.rgb() != tint.rgb())
                return QColor();
            tint = c;
        }
    return tint;
}

TEST_F(LaserPage, TabIconsShowEachLaserInItsColourAndFollowIt)
{
    setLaserCount(2);
    laser(0)->setWavelength(532);
    laser(1)->setWavelength(450);
    std::unique_ptr<SettingsPageProjectorLaser> page = open();
    for (unsigned i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QColor tint = iconTint(page->lasersTab->tabIcon(int(i)));
        ASSERT_TRUE(tint.isValid());
        EXPECT_EQ(tint.rgb(), QColor::fromRgba(laser(i)->displayColor()).rgb());
    }
    EXPECT_NE(iconTint(page->lasersTab->tabIcon(0)).rgb(), iconTint(page->lasersTab->tabIcon(1)).rgb());
    // A wavelength typed on the page recolours its tab.
    page->waveLengthSpinBox->setValue(640);
    EXPECT_EQ(iconTint(page->lasersTab->tabIcon(0)).rgb(), QColor::fromRgba(laser(0)->displayColor()).rgb());
}

// Works on the second of three lasers, with values its controls cannot show exactly, so that an
// edit writing back the other boxes too would change 532.7 or 4.567.
TEST_F(LaserPage, AnEditStoresItsOwnFieldAloneAndSendsTheShiftFrame)
{
    setLaserCount(3);
    laser(1)->setWavelength(532.7);
    laser(1)->setMaximum(4.567);
    std::unique_ptr<SettingsPageProjectorLaser> page = open();
    page->lasersTab->setCurrentIndex(1);
    const double whiteBefore = laser(1)->whiteLevel();
    page->doubleSpinBoxColorDelay->setValue(50);
    EXPECT_EQ(laser(1)->colorDelay(), 50.0);
    EXPECT_EQ(laser(1)->wavelength(), 532.7);
    EXPECT_EQ(laser(1)->maximumVoltage(), 4.567);
    EXPECT_EQ(laser(1)->whiteLevel(), whiteBefore);
    EXPECT_EQ(page->colorDelaySlider->value(), 50);
    ASSERT_FALSE(emissions.empty());
    const KXLaserPagesTest::Emission& last = emissions.back();
    EXPECT_EQ(last.projector, projector);
    EXPECT_FALSE(last.cleared);
    // With three lasers the pattern has 2 + 3 x 3 = 11 paths.
    EXPECT_EQ(last.paths, 2u + 3u * 3u);

    // The engine clamps; the box shows what it accepted.
    page->waveLengthSpinBox->setValue(640);
    EXPECT_EQ(laser(1)->wavelength(), 640.0);
    EXPECT_EQ(page->waveLengthSlider->value(), 640);
    EXPECT_EQ(laser(1)->maximumVoltage(), 4.567);
    page->doubleSpinBoxIntensityForWhite->setValue(100);
    // The box holds percent and the engine a fraction, so 100 is stored as 1.0.
    EXPECT_EQ(laser(1)->whiteLevel(), 1.0);
    page->checkBoxMinimumWhenBlank->setChecked(true);
    EXPECT_TRUE(laser(1)->minimumWhenBlank());
    page->doubleSpinBoxMinimumVoltage->setValue(1.0);
    EXPECT_NEAR(laser(1)->minimumVoltage(), 1.0, 1e-9);
    EXPECT_EQ(laser(1)->maximumVoltage(), 4.567);
    page->doubleSpinBoxColorDelayMaster->setValue(-250);
    // The master delay is kept on the shared colour settings, not on the laser of the current tab.
    EXPECT_EQ(colors->colorDelay(), -250.0);
    // The other lasers were not touched.
    EXPECT_EQ(laser(0)->colorDelay(), 0.0);
    EXPECT_FALSE(laser(0)->minimumWhenBlank());
}

TEST_F(LaserPage, MasterDelaySliderMovesTheBoxByWholeMicroseconds)
{
    std::unique_ptr<SettingsPageProjectorLaser> page = open();
    const double before = colors->colorDelay();
    // Under half a microsecond: the box and the engine stay.
    page->colorDelaySliderMaster->setValue(page->colorDelaySliderMaster->value() + 300);
    EXPECT_EQ(colors->colorDelay(), before);
    // The slider counts thousandths of a microsecond and the box whole ones: the 300 above is 0.3
    // and rounds away, while 1700 is 1.7 and rounds to 2, after which the slider itself is moved
    // on to 2000 past the start.
    page->colorDelaySliderMaster->setValue(int(before * 1000) + 1700);
    EXPECT_EQ(colors->colorDelay(), before + 2);
    EXPECT_EQ(page->colorDelaySliderMaster->value(), int((before + 2) * 1000));
}

TEST_F(LaserPage, ResetRestoresWhiteAndALinearCurve)
{
    std::unique_ptr<SettingsPageProjectorLaser> page = open();
    laser(0)->setWhiteLevel(0.3);
    laser(0)->setPowerCurve({{0.0, 1.0}, {0.5, 2.0}, {1.0, 3.0}});
    page->pushButtonReset->click();
    EXPECT_EQ(laser(0)->whiteLevel(), 1.0);
    const KX::CurvePointList expected = {{0.0, 0.0}, {1.0, laser(0)->fullScaleVoltage()}};
    EXPECT_EQ(laser(0)->powerCurve(), expected);
}

// Deleting the page must blank the projector's pattern whether or not an edit sent one, and must
// not do so twice.
TEST_F(LaserPage, EveryDeletionClearsThePatternOnce)
{
    for (bool touched : {false, true}) {
        SCOPED_TRACE(touched);
        emissions.clear();
        std::unique_ptr<SettingsPageProjectorLaser> page = open();
        if (touched)
            page->doubleSpinBoxColorDelay->setValue(20);
        page.reset();
        EXPECT_EQ(clearings(), 1u);
        ASSERT_FALSE(emissions.empty());
        EXPECT_TRUE(emissions.back().cleared);
        EXPECT_EQ(emissions.back().projector, projector);
    }
}

TEST_F(LaserPage, WithoutLasersThePageIsDisabled)
{
    setLaserCount(0);
    std::unique_ptr<SettingsPageProjectorLaser> page = open();
    EXPECT_FALSE(page->isEnabled());
    EXPECT_EQ(page->currentLaser(), nullptr);
    EXPECT_EQ(page->lasersTab->count(), 0);
}

TEST_F(LaserPage, IntensityCurvePathCases)
{
    struct Case
    {
        const char* what;
        KX::CurvePointList curve;
        std::vector<QPointF> points; // percent of level, percent of rated power
    };
    // Rated power 5.2: 1.04 V is 20 %, 4.16 V 80 %.
    const Case cases[] = {
        {"one point", {{0.4, 2.6}}, {{0, 50}, {100, 50}}},
        {"inner points extended flat", {{0.2, 1.04}, {0.8, 4.16}}, {{0, 20}, {20, 20}, {80, 80}, {100, 80}}},
        {"ends present", {{0.0, 0.0}, {1.0, 5.2}}, {{0, 0}, {100, 100}}},
    };
    KX::LaserSettings laser;
    // The table's percentages rest on this rating: 2.6 V of 5.2 V is the 50 of the first case.
    ASSERT_EQ(laser.fullScaleVoltage(), 5.2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        laser.setPowerCurve(c.curve);
        const QPainterPath path = SettingsPageProjectorLaser::intensityCurvePath(laser, QTransform());
        ASSERT_EQ(size_t(path.elementCount()), c.points.size());
        for (int i = 0; i < path.elementCount(); ++i) {
            EXPECT_NEAR(path.elementAt(i).x, c.points[size_t(i)].x(), 1e-9);
            EXPECT_NEAR(path.elementAt(i).y, c.points[size_t(i)].y(), 1e-9);
        }
    }
    laser.setPowerCurve({});
    const QPainterPath flat = SettingsPageProjectorLaser::intensityCurvePath(laser, QTransform().translate(5, 7));
    // An empty curve is drawn as a flat line at zero from 0 to 100; moved by (5, 7) it ends at
    // (105, 7).
    ASSERT_EQ(flat.elementCount(), 2);
    EXPECT_EQ(QPointF(flat.elementAt(0)), QPointF(5, 7));
    EXPECT_EQ(QPointF(flat.elementAt(1)), QPointF(105, 7));
}

// --- Intensity editor ------------------------------------------------------------------------

class IntensityEditor : public LaserPage
{
  protected:
    // The pixel of a curve point in the editor.
    QPoint pixelOf(double level, double volts) const
    {
        // Level runs from left to right and voltage from the bottom up, against the laser's rated
        // voltage: level 0.5 at half the rating lands in the middle of the contents.
        const QRect r = editor->contentsRect();
        // QRect::bottom() is one less than top plus height, so the base line is computed.
        const double base = r.top() + r.height();
        return QPoint(int(std::lround(r.left() + r.width() * level)),
                      int(std::lround(base - r.height() * volts / laser(0)->fullScaleVoltage())));
    }
    void mouse(QEvent::Type type, const QPoint& at, Qt::MouseButton button)
    {
        // Follows Qt's convention: a release no longer lists its button as held, and a move names
        // no button of its own but lists the held one.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, editor->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &event);
    }
    // The page goes before the show that holds its object, as in the window.
    void TearDown() override
    {
        page.reset();
        LaserPage::TearDown();
    }
    void start()
    {
        page = open();
        editor = page->intensityMappingWidget;
        // Over more than 100 pixels, rounding to a pixel shifts a level by less than 0.01, the
        // tolerance used below.
        ASSERT_GT(editor->contentsRect().width(), 100);
    }
    std::unique_ptr<SettingsPageProjectorLaser> page;
    IntensityMappingWidget* editor = nullptr;
};

TEST_F(IntensityEditor, PressOnEmptySpaceInsertsBeforeTheLastNode)
{
    laser(0)->setPowerCurve({{0.0, 0.0}, {0.3, 1.0}, {0.5, 2.0}, {0.7, 3.0}, {1.0, 5.2}});
    start();
    const size_t sent = emissions.size();
    mouse(QEvent::MouseButtonPress, pixelOf(0.1, 2.6), Qt::LeftButton);
    // Index 4 of the press-time order, whatever its level; the stored curve is sorted.
    EXPECT_EQ(editor->selectedNode(), 4);
    const KX::CurvePointList& curve = laser(0)->powerCurve();
    ASSERT_EQ(curve.size(), 6u);
    // The clicked level 0.1 sorts between 0.0 and 0.3, so the new point is at index 1 here while
    // the editor calls it node 4.
    EXPECT_NEAR(curve[1].first, 0.1, 0.01);
    EXPECT_NEAR(curve[1].second, 2.6, 0.05);
    EXPECT_GT(emissions.size(), sent);
    mouse(QEvent::MouseButtonRelease, pixelOf(0.1, 2.6), Qt::LeftButton);
}

TEST_F(IntensityEditor, OnAnEmptyCurveTheFirstNodeIsPinnedToTheEnd)
{
    laser(0)->setPowerCurve({});
    start();
    mouse(QEvent::MouseButtonPress, pixelOf(0.4, 2.6), Qt::LeftButton);
    ASSERT_EQ(laser(0)->powerCurve().size(), 1u);
    EXPECT_NEAR(laser(0)->powerCurve()[0].first, 0.4, 0.01);
    mouse(QEvent::MouseButtonRelease, pixelOf(0.4, 2.6), Qt::LeftButton);
    ASSERT_EQ(laser(0)->powerCurve().size(), 1u);
    // The press stored the clicked level of about 0.4; by the end of the release it is exactly
    // 1.0, as the sole node is treated as the curve's end.
    EXPECT_EQ(laser(0)->powerCurve()[0].first, 1.0);
}

TEST_F(IntensityEditor, RightClickRemovesMiddleNodesOnly)
{
    laser(0)->setPowerCurve({{0.0, 0.0}, {0.5, 2.6}, {1.0, 5.2}});
    start();
    struct Case
    {
        const char* what;
        double level, volts;
        size_t nodesAfter;
    };
    // The cases share one curve, so the two end nodes, which must survive, are tried before the
    // middle one shortens it to 2.
    const Case cases[] = {
        {"first", 0.0, 0.0, 3},
        {"last", 1.0, 5.2, 3},
        {"middle", 0.5, 2.6, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mouse(QEvent::MouseButtonPress, pixelOf(c.level, c.volts), Qt::RightButton);
        mouse(QEvent::MouseButtonRelease, pixelOf(c.level, c.volts), Qt::RightButton);
        EXPECT_EQ(laser(0)->powerCurve().size(), c.nodesAfter);
    }
}

TEST_F(IntensityEditor, DraggingANodeKeepsTheEndsLevelsAndFillsTheFocusBoxes)
{
    laser(0)->setPowerCurve({{0.0, 0.0}, {0.5, 2.6}, {1.0, 5.2}});
    start();
    mouse(QEvent::MouseButtonPress, pixelOf(0.0, 0.0), Qt::LeftButton);
    // Moves right and up, but only the voltage may follow: the first node keeps level 0.
    mouse(QEvent::MouseMove, pixelOf(0.3, 1.3), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, pixelOf(0.3, 1.3), Qt::LeftButton);
    ASSERT_EQ(laser(0)->powerCurve().size(), 3u);
    EXPECT_EQ(laser(0)->powerCurve()[0].first, 0.0);
    EXPECT_NEAR(laser(0)->powerCurve()[0].second, 1.3, 0.05);
    EXPECT_NEAR(page->doubleSpinBoxVoltage->value(), 1.3, 0.05);
    EXPECT_EQ(page->doubleSpinBoxIntensity->value(), 0.0);
    // Typing into the focus boxes moves that node.
    page->doubleSpinBoxVoltage->setValue(2.0);
    // The node stays selected after the release. No pixel is involved here, so the tolerance is
    // far tighter.
    EXPECT_NEAR(laser(0)->powerCurve()[0].second, 2.0, 1e-9);
}

} // namespace
