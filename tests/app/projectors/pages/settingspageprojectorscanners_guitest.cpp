// The scanner page over a one-projector show.
#include "app/projectors/pages/settingspagehost.h"
#include "app/projectors/pages/settingspageprojectorscanners.h"
#include "app/widgets/multislider.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/projector/scannersettings.h"
#include "tests/support/fakelaserdevice.h"

#include "tests/app/projectors/pages/laserpagesfixture.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QToolButton>

// Drives a page of scanner controls against a live engine settings object and checks both
// directions: what a control writes into the settings, and what the settings make the controls
// show. The fixture borrows the settings from the projector the base fixture builds, and a test
// sets engine values first, then opens a page, which loads them. Edits go through the widgets' own
// setters, so the page's signal handling runs as it would for a user. The page has to go before
// the projector whose settings it points at.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    // LeakSanitizer calls this hook by name and drops leak reports whose stack passes through a
    // module matching the pattern, so fontconfig's allocations don't fail the run.
    return "leak:libfontconfig\n";
}

namespace {

using Page = Settings::SettingsPageProjectorScanners;

class ScannerPage : public KXLaserPagesTest::LaserPages
{
  protected:
    void SetUp() override
    {
        LaserPages::SetUp();
        scanners = projector->scannerSettings();
        ASSERT_NE(scanners, nullptr);
    }
    void TearDown() override
    {
        // The page holds a raw pointer into the projector's settings, so it is destroyed before
        // the base fixture tears down.
        page.reset();
        LaserPages::TearDown();
    }
    Page& open()
    {
        // The new page is built before the assignment destroys the previous one, so for a moment
        // two pages share the same settings.
        page = std::make_unique<Page>(nullptr, scanners);
        return *page;
    }
    // Puts a fake device with the given maximum into the registry and selects it by name. The name
    // contains the number, so a second call with another maximum finds the new device and not the
    // earlier one. A failed assertion here leaves this helper but not the calling test.
    void setDeviceMaximum(uint32_t pps)
    {
        KX::ProjectorInfoRecord info;
        info.maxPointsPerSecond = pps;
        const std::string name = "Device " + std::to_string(pps);
        registry.addLaserDevice(new KXTest::FakeLaserDevice(name, info));
        projector->setDeviceName(name, &registry);
        ASSERT_EQ(projector->deviceInfo().maxPointsPerSecond, pps);
    }

    KX::DeviceRegistry registry;

    KX::ScannerSettings* scanners = nullptr;
    std::unique_ptr<Page> page;
};

TEST_F(ScannerPage, AmplitudeLimitsTheOffset)
{
    struct Case
    {
        double amplitude;
        bool enabled;
        double limit;
        int sliderLimit;
    };
    // The offset may use half of what the amplitude leaves of 20, sign ignored: -10 gives (20 -
    // 10) / 2 = 5. The slider counts 100000 steps per unit, hence 500000. At full amplitude the
    // limit is 0, yet the disabled slider keeps a range of -1 to 1.
    const Case cases[] = {{20.0, false, 0.0, 1}, {10.0, true, 5.0, 500000}, {-10.0, true, 5.0, 500000}, {0.0, true, 10.0, 1000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amplitude);
        // The settings outlive each page, so the offset is put back before the next case.
        scanners->setOffsetX(0);
        Page& p = open();
        p.doubleSpinBoxAmplitudeX->setValue(c.amplitude);
        EXPECT_EQ(scanners->amplitudeX(), c.amplitude);
        EXPECT_EQ(p.doubleSpinBoxOffsetX->isEnabled(), c.enabled);
        EXPECT_EQ(p.sliderOffsetX->isEnabled(), c.enabled);
        EXPECT_EQ(p.doubleSpinBoxOffsetX->maximum(), c.limit);
        EXPECT_EQ(p.sliderOffsetX->maximum(), c.sliderLimit);
        EXPECT_EQ(p.sliderOffsetX->minimum(), -c.sliderLimit);
    }
}

TEST_F(ScannerPage, RaisingTheAmplitudeClampsTheOffset)
{
    scanners->setAmplitudeX(10.0);
    scanners->setOffsetX(5.0);
    Page& p = open();
    // At 16 the limit falls to (20 - 16) / 2 = 2, so the stored 5 must be pulled down in the
    // engine as well as in the spin box.
    p.doubleSpinBoxAmplitudeX->setValue(16.0);
    EXPECT_EQ(scanners->offsetX(), 2.0);
    EXPECT_EQ(p.doubleSpinBoxOffsetX->value(), 2.0);
    p.doubleSpinBoxAmplitudeX->setValue(20.0);
    EXPECT_EQ(scanners->offsetX(), 0.0);
}

TEST_F(ScannerPage, SliderStepsBelowTheSpinResolutionWriteNothing)
{
    scanners->setAmplitudeX(0.0);
    Page& p = open();
    // The amplitude slider has 50000 steps per unit, so 1000 is 0.02. 1020 would be 0.0204, which
    // rounds to the same three decimals and must leave the engine alone; 1050 is exactly 0.021.
    p.sliderAmplitudeX->setValue(1000);
    ASSERT_EQ(p.doubleSpinBoxAmplitudeX->value(), 0.02);
    ASSERT_EQ(scanners->amplitudeX(), 0.02);
    p.sliderAmplitudeX->setValue(1020);
    EXPECT_EQ(p.doubleSpinBoxAmplitudeX->text(), QStringLiteral("0.020 V"));
    EXPECT_EQ(scanners->amplitudeX(), 0.02);
    p.sliderAmplitudeX->setValue(1050);
    EXPECT_EQ(p.doubleSpinBoxAmplitudeX->text(), QStringLiteral("0.021 V"));
    EXPECT_EQ(scanners->amplitudeX(), 0.021);
    // The slider stays where it was put and isn't snapped to a position worked out from the
    // rounded value.
    EXPECT_EQ(p.sliderAmplitudeX->value(), 1050);
}

TEST_F(ScannerPage, SpeedRangeFollowsTheDevice)
{
    struct Case
    {
        uint32_t deviceMaximum;
        int bound;
    };
    // The upper bound is the device's maximum, capped at 100000: 60000 passes through, 200000 is
    // cut.
    const Case cases[] = {{60000, 60000}, {200000, 100000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deviceMaximum);
        setDeviceMaximum(c.deviceMaximum);
        Page& p = open();
        EXPECT_EQ(p.spinBoxOutputSpeed->minimum(), 2000);
        EXPECT_EQ(p.spinBoxOutputSpeed->maximum(), c.bound);
        EXPECT_EQ(p.sliderOutputSpeed->maximum(), c.bound);
    }
    Page& p = open();
    p.sliderOutputSpeed->setValue(45000);
    EXPECT_EQ(scanners->pointsPerSecond(), 45000);
    EXPECT_EQ(p.spinBoxOutputSpeed->value(), 45000);
}

TEST_F(ScannerPage, LoadingWritesNothingBack)
{
    // Values the controls cannot show stay in the engine until the user edits them.
    setDeviceMaximum(60000);
    // 1000 lies below the control's minimum of 2000, and an offset of 3 lies outside the limit of
    // 0 that an amplitude of 20 gives. Both are values that loading could clamp and write back by
    // mistake.
    scanners->setPointsPerSecond(1000);
    scanners->setAmplitudeX(-12.0);
    scanners->setAmplitudeY(20.0);
    scanners->setOffsetY(3.0);
    Page& p = open();
    EXPECT_EQ(p.spinBoxOutputSpeed->value(), 2000);
    EXPECT_EQ(p.doubleSpinBoxAmplitudeX->value(), -12.0);
    EXPECT_EQ(scanners->pointsPerSecond(), 1000);
    EXPECT_EQ(scanners->amplitudeX(), -12.0);
    EXPECT_EQ(scanners->offsetY(), 3.0);
    // A negative amplitude is written as it is, not as 0.
    p.toolButtonInvertX->toggle();
    EXPECT_TRUE(scanners->invertX());
    EXPECT_EQ(scanners->amplitudeX(), -12.0);
}

TEST_F(ScannerPage, FlagsAreWritten)
{
    Page& p = open();
    p.toolButtonSwapXY->toggle();
    p.checkBoxReturnToCenter->toggle();
    p.toolButtonInvertY->toggle();
    EXPECT_TRUE(scanners->swapXY());
    EXPECT_TRUE(scanners->returnToCenter());
    EXPECT_TRUE(scanners->invertY());
    EXPECT_FALSE(scanners->invertX());
    // The interpolation controls reach nothing.
    const int before = scanners->pointsPerSecond();
    p.doubleSpinBox_2->setValue(50);
    p.sliderOutputSpeed_2->setValue(20000);
    EXPECT_EQ(scanners->pointsPerSecond(), before);
    EXPECT_TRUE(Settings::SettingsPageHost::isBuilt(Settings::PageKind::Scanning));
}

} // namespace
