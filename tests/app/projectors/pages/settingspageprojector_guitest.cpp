// The device page: the device's information, the projector's name and device label, and the
// description.
#include "app/projectors/pages/settingspagehost.h"
#include "app/projectors/pages/settingspageprojector.h"
#include "engine/output/devices/deviceregistry.h"

#include "tests/app/projectors/pages/laserpagesfixture.h"
#include "tests/app/projectors/pages/support/recordinglaserdevice.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

// Called by LeakSanitizer at run time through this exact C name, so its name and linkage are
// fixed.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

using KXPagesTest::RecordingLaserDevice;
using Page = Settings::SettingsPageProjector;

class DevicePage : public KXLaserPagesTest::LaserPages
{
  protected:
    void SetUp() override
    {
        LaserPages::SetUp();
        // The registry is a member of the fixture, so TearDown must unset it again before it dies.
        KX::DeviceRegistry::setInstance(&registry);
    }
    void TearDown() override
    {
        // The page was built on the projector and the prompt, so it goes before the base takes the
        // show down.
        page.reset();
        LaserPages::TearDown();
        KX::DeviceRegistry::setInstance(nullptr);
    }
    RecordingLaserDevice* bind(const std::string& name)
    {
        auto* d = new RecordingLaserDevice(name);
        // Major and minor sit in the top two bytes and the third number below them: 0x01020003
        // reads 1.2.3 and 0x01000004 reads 1.0.4 in the page's labels. Hardware 0x01020000 is
        // shown as 1.2.
        d->record.firmwareVersion = 0x01020003;
        d->record.bootloaderVersion = 0x01000004;
        d->record.hardwareVersion = 0x01020000;
        d->record.maxPointsPerSecond = 60000;
        d->record.colorChannels = 3;
        registry.addLaserDevice(d);
        // The name is set together with the registry, so the device is registered first for the
        // projector to find it.
        projector->setDeviceName(name, &registry);
        return d;
    }
    Page& open(Settings::FirmwareSource firmware = Settings::FirmwareSource())
    {
        // The new page is built before the assignment deletes the old one; a reference from an
        // earlier open() dangles afterwards.
        page = std::make_unique<Page>(nullptr, projector, &prompt, firmware);
        return *page;
    }

    KX::DeviceRegistry registry;
    std::unique_ptr<Page> page;
};

TEST_F(DevicePage, ShowsTheDeviceRecord)
{
    RecordingLaserDevice* device = bind("Scanner");
    projector->setName("Left");
    Page& p = open();
    EXPECT_EQ(p.labelName->text(), QStringLiteral("Name: Scanner"));
    EXPECT_EQ(p.labelProjector->text(), QStringLiteral("Left"));
    EXPECT_EQ(p.labelFirmwareVersion->text(), QStringLiteral("Firmware Version: 1.2.3"));
    EXPECT_EQ(p.labelBootloaderVersion->text(), QStringLiteral("Bootloader Version: 1.0.4"));
    EXPECT_EQ(p.labelHardwareVersion->text(), QStringLiteral("Hardware Version: 1.2"));
    EXPECT_EQ(p.labelSamplingRateMax->text(), QStringLiteral("Maximum Sampling Rate: 60000"));
    EXPECT_EQ(p.labelNumColorChannels->text(), QStringLiteral("Number of Color Channels: 3"));
    EXPECT_EQ(p.editLabel->text(), QStringLiteral("Left"));
    // A build without firmware server offers no update; a remote device has a web interface.
    EXPECT_TRUE(p.buttonUpdateFirmware->isHidden());
    EXPECT_FALSE(p.buttonWebInterface->isHidden());
    // Filling in the record must not open the device or read its label.
    EXPECT_TRUE(device->calls.empty());
}

TEST_F(DevicePage, AnUnknownDeviceHidesBothButtons)
{
    projector->setDeviceName("", nullptr);
    Page& p = open();
    EXPECT_EQ(p.labelName->text(), QStringLiteral("Name: "));
    EXPECT_TRUE(p.buttonUpdateFirmware->isHidden());
    EXPECT_TRUE(p.buttonWebInterface->isHidden());
    EXPECT_TRUE(Settings::SettingsPageHost::isBuilt(Settings::PageKind::Projector));
}

// Renaming stores the projector's name whatever follows. For a remote device the page then reads
// the stored label, asks if it differs from the new name, and writes on Yes; a nonzero write
// result brings a second box with an error. The open is matched by a close in each of the remote
// cases.
TEST_F(DevicePage, RenamingOffersTheDeviceLabel)
{
    struct Case
    {
        const char* what;
        bool local;
        std::string label;
        std::deque<QMessageBox::StandardButton> answers;
        int writeResult;
        std::vector<std::string> calls;
        int boxes;
    };
    const Case cases[] = {
        {"yes writes", false, "old", {QMessageBox::Yes}, 0, {"open", "readLabel", "writeLabel Right", "close"}, 1},
        {"no writes nothing", false, "old", {QMessageBox::No}, 0, {"open", "readLabel", "close"}, 1},
        {"a refused label is reported", false, "old", {QMessageBox::Yes}, 1,
         {"open", "readLabel", "writeLabel Right", "close"}, 2},
        {"the same label asks nothing", false, "Right", {}, 0, {"open", "readLabel", "close"}, 0},
        {"a local device keeps no label", true, "old", {}, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh name per case registers a new device with an empty call list, and the name turns
        // up in the question's text.
        RecordingLaserDevice* device = bind(std::string("D ") + c.what);
        device->local = c.local;
        device->label = c.label;
        device->writeResult = c.writeResult;
        // The case before left the name at Right, and typing the same name again would be no
        // change.
        projector->setName("Left");
        prompt.messages.clear();
        prompt.answers = c.answers;
        Page& p = open();
        // Finishing without a change touches nothing.
        emit p.editLabel->editingFinished();
        EXPECT_TRUE(device->calls.empty());
        // setText does not emit editingFinished, so the test emits it, as Enter or leaving the
        // field would.
        p.editLabel->setText(QStringLiteral("Right"));
        emit p.editLabel->editingFinished();
        EXPECT_EQ(projector->name(), "Right");
        EXPECT_EQ(device->calls, c.calls);
        ASSERT_EQ(int(prompt.messages.size()), c.boxes);
        if (c.boxes > 0) {
            EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Set device label?"));
            EXPECT_EQ(prompt.messages[0].text,
                      QString::fromStdString("Also set device label for device D " + std::string(c.what) + " to \"Right\"?"));
        }
        if (c.boxes > 1) {
            EXPECT_EQ(prompt.messages[1].text, QStringLiteral("Error: could not set device label."));
        }
    }
}

TEST_F(DevicePage, TheDescriptionIsWrittenOnChange)
{
    projector->setDescription("<p>old</p>");
    Page& p = open();
    // Filling the page writes nothing.
    EXPECT_EQ(projector->description(), "<p>old</p>");
    p.editDescription->setPlainText(QStringLiteral("Stage left, 3 m"));
    // Searches instead of comparing, since the stored description may wrap the typed text in
    // markup.
    EXPECT_NE(projector->description().find("Stage left, 3 m"), std::string::npos);
}

} // namespace
