// The device page's firmware update against a local HTTPS server with a test CA and a test
// signing key.
#include "app/projectors/pages/firmwaresource.h"
#include "app/projectors/pages/settingspageprojector.h"
#include "engine/output/devices/deviceregistry.h"

#include "tests/app/projectors/pages/laserpagesfixture.h"
#include "tests/app/projectors/pages/support/recordinglaserdevice.h"
#include "tests/app/projectors/pages/support/testhttpsserver.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

// LeakSanitizer looks this function up by its plain C name and reads the suppressions from it, so
// leaks inside fontconfig don't fail the run. Nothing in the program calls it, hence the attribute
// that keeps it from being dropped.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

using KXPagesTest::HttpResponse;
using KXPagesTest::RecordingLaserDevice;
using Page = Settings::SettingsPageProjector;

// The texts contain the name given to the device in SetUp, so the two have to change together.
const QString DownloadFailed =
    QStringLiteral("Could not download firmware for device Scanner.\nPlease check your Internet connection.");
const QString NotVerified =
    QStringLiteral("The firmware image for device Scanner could not be verified and was not installed.");

// Each byte depends on its position: 3, 10, 17 and so on, wrapping at 256, so byte 37 is 262 - 256
// = 6. A lost or swapped piece therefore shows up in a comparison. A shorter image is always the
// beginning of a longer one.
QByteArray imageOf(int size)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char(i * 7 + 3);
    return image;
}

class FirmwareUpdate : public KXLaserPagesTest::LaserPages
{
  protected:
    // The base class comes first because it creates the application and the projector. The
    // registry must know the device before the projector is given its name.
    void SetUp() override
    {
        LaserPages::SetUp();
        // Made once the application exists, so its socket is watched.
        server = std::make_unique<KXPagesTest::TestHttpsServer>();
        ASSERT_TRUE(server->ready()) << server->error.toStdString();
        KX::DeviceRegistry::setInstance(&registry);
        device = new RecordingLaserDevice("Scanner");
        // Versions are packed with the major number in the top byte, the minor in the next and the
        // rest in the low 16 bits: 0x01020003 reads as 1.2.3 and 0x01000004 as 1.0.4.
        device->record.firmwareVersion = 0x01020003;
        device->record.hardwareVersion = 0x02000000;
        device->record.bootloaderVersion = 0x01000004;
        device->record.auxiliaryValue1 = 31;
        device->record.auxiliaryValue2 = 7;
        // What the device reports once an update has been tried: the same data with firmware
        // 1.3.0. A test can thus tell from the version whether the information was read again.
        device->afterUpdate = device->record;
        device->afterUpdate.firmwareVersion = 0x01030000;
        registry.addLaserDevice(device);
        projector->setDeviceName("Scanner", &registry);
        source.server = server->url();
        source.accessText = "0123456789012345678901234567890123456789";
        source.publicKeyPem = server->publicKeyPem();
        // The local server's certificate comes from a test CA that the system doesn't know;
        // without this entry the connection fails before a request is made.
        source.extraCaCertificates = server->caCertificates();
        // Kept to two seconds so that the stalled download ends quickly.
        source.stallTimeoutMs = 2000;
    }
    // The page goes first because it works on the projector, which the base class destroys. The
    // registry stays in place until the projector is gone.
    void TearDown() override
    {
        page.reset();
        server.reset();
        LaserPages::TearDown();
        KX::DeviceRegistry::setInstance(nullptr);
    }
    // The last field is how many body bytes are sent before the server stalls, with -1 for the
    // whole body. Both routes are replaced, so whatever an earlier case changed on them is undone.
    void serve(const QByteArray& image, const QByteArray& manifest)
    {
        server->routes[Settings::FirmwareSource::ImagePath] = HttpResponse{200, image, {}, -1};
        server->routes[Settings::FirmwareSource::ManifestPath] = HttpResponse{200, manifest, {}, -1};
    }
    // Runs the update; the user answers Yes to the version question.
    void update()
    {
        // A new page is made for each run, so changes a test made to source since the last one
        // take effect.
        page = std::make_unique<Page>(nullptr, projector, &prompt, source);
        ASSERT_FALSE(page->buttonUpdateFirmware->isHidden());
        prompt.answers = {QMessageBox::Yes};
        // The click returns when the update has ended, one way or the other. Callers can check the
        // results at once, and no progress dialog may be left by then.
        page->buttonUpdateFirmware->click();
        EXPECT_EQ(page->progressDialog(), nullptr);
    }
    QString lastText() const { return prompt.messages.empty() ? QString() : prompt.messages.back().text; }

    std::unique_ptr<KXPagesTest::TestHttpsServer> server;
    KX::DeviceRegistry registry;
    RecordingLaserDevice* device = nullptr;
    Settings::FirmwareSource source;
    std::unique_ptr<Page> page;
};

// The complete path: the manifest is fetched, then the image, the user agrees, and the device is
// opened, programmed and closed.
TEST_F(FirmwareUpdate, SendsTheDeviceHeadersAndProgramsAVerifiedImage)
{
    const QByteArray image = imageOf(10000);
    serve(image, server->signedManifest(image, QStringLiteral("1.3.0")));
    update();
    ASSERT_EQ(server->requests.size(), 2u);
    for (const KXPagesTest::HttpRequest& r : server->requests) {
        EXPECT_EQ(r.method, "GET");
        // Built from the record in SetUp: firmware 1.2.3, the first auxiliary value 31 in
        // hexadecimal as 1f, the second as 7, hardware 2.0, the firmware again and bootloader
        // 1.0.4.
        EXPECT_EQ(r.headers.value("user-agent"), "Scanner/1.2.3 (1f; 7; 2.0; 1.2.3; 1.0.4)");
        // The header carries the hexadecimal SHA-256 of the device name followed by the access
        // text, so the text itself is not sent in it.
        EXPECT_EQ(r.headers.value("x-access"),
                  QCryptographicHash::hash("Scanner" + source.accessText, QCryptographicHash::Sha256).toHex());
    }
    // The image is the second request, so the manifest has been asked for before it.
    EXPECT_EQ(server->requests[1].path, "/firmware/firmware.php");
    EXPECT_EQ(device->calls, (std::vector<std::string>{"open", "updateFirmware", "close"}));
    // Compares the bytes that reached the device with the served ones, so a cut or reordered
    // transfer would fail even if the update reported success.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(device->programmed.data()), int(device->programmed.size())),
              image);
    ASSERT_GE(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[0].kind, QStringLiteral("question"));
    EXPECT_TRUE(prompt.messages[0].text.contains(QStringLiteral("1.3.0")));
    EXPECT_EQ(prompt.messages.back().kind, QStringLiteral("information"));
    EXPECT_EQ(lastText(), QStringLiteral("Firmware update successsful for device Scanner."));
    // The new version is shown, and output runs again.
    EXPECT_EQ(projector->deviceInfo().firmwareVersion, 0x01030000u);
    EXPECT_EQ(page->labelFirmwareVersion->text(), QStringLiteral("Firmware Version: 1.3.0"));
    // Output has to be on again after the update, or the projector would stay dark until someone
    // enabled it.
    EXPECT_TRUE(projector->outputEnabled());
}

// Each case spoils one thing and expects that the device isn't even opened. Trouble with the
// transfer gives one text and a failed check of signature or content gives another.
TEST_F(FirmwareUpdate, RefusesBeforeTheDeviceIsTouched)
{
    const QByteArray image = imageOf(10000);
    const QByteArray short_ = imageOf(9999);
    struct Case
    {
        const char* what;
        QByteArray imageBody;
        QByteArray manifest;
        qint64 sendBytes; // of the image, then stall
        int status;
        QString text;
    };
    // The 9999-byte image is correctly signed, so its size alone gets it refused. In the fifth
    // case the served image has 10001 bytes and the manifest states 10001 too, so the length
    // agrees and the content has to give the difference away.
    const Case cases[] = {
        {"9999 bytes are no image", short_, server->signedManifest(short_, "1.3.0"), -1, 200, DownloadFailed},
        {"a stalled download is abandoned", image, server->signedManifest(image, "1.3.0"), 5000, 200, DownloadFailed},
        {"a status other than 200", image, server->signedManifest(image, "1.3.0"), -1, 203, DownloadFailed},
        {"a manifest signed by another key", image, server->signedManifest(image, "1.3.0", -1, true), -1, 200,
         NotVerified},
        {"an image that is not the signed one", imageOf(10001), server->signedManifest(image, "1.3.0", 10001), -1, 200,
         NotVerified},
        {"a manifest that is no manifest", image, "{\"manifest\": \"e30=\"}", -1, 200, NotVerified},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recordings of the prompt, device and server outlive a case and would otherwise count
        // towards the next.
        prompt.messages.clear();
        device->calls.clear();
        server->requests.clear();
        serve(c.imageBody, c.manifest);
        // Has to follow serve, which writes the whole route anew and would discard these two
        // values.
        server->routes[Settings::FirmwareSource::ImagePath].sendBytes = c.sendBytes;
        server->routes[Settings::FirmwareSource::ImagePath].status = c.status;
        update();
        // The refusal comes after the server was asked, not from a failed connection.
        EXPECT_GE(server->requests.size(), 1u);
        EXPECT_TRUE(device->calls.empty());
        EXPECT_EQ(lastText(), c.text);
        // Still the version from SetUp: the device information was neither changed nor read again.
        EXPECT_EQ(projector->deviceInfo().firmwareVersion, 0x01020003u);
    }
}

TEST_F(FirmwareUpdate, NoRedirectAwayAndNoPlainHttp)
{
    const QByteArray image = imageOf(10000);
    serve(image, server->signedManifest(image, "1.3.0"));
    // Points to another loopback address on the same port, so the host is what differs from the
    // configured server.
    server->routes[Settings::FirmwareSource::ManifestPath] =
        HttpResponse{302, {}, "https://127.0.0.2:" + QByteArray::number(server->serverPort()) + "/firmware/manifest.php", -1};
    update();
    EXPECT_EQ(lastText(), DownloadFailed);
    // The one request is for the manifest. The redirect isn't followed, and the image isn't asked
    // for either.
    EXPECT_EQ(server->requests.size(), 1u);
    EXPECT_TRUE(device->calls.empty());

    // A server whose certificate the program does not trust is not asked.
    prompt.messages.clear();
    server->requests.clear();
    // Puts the ordinary manifest back in place of the redirect, so the missing CA is the sole
    // cause of the next failure.
    serve(image, server->signedManifest(image, "1.3.0"));
    source.extraCaCertificates.clear();
    update();
    // The TLS handshake fails before any HTTP is spoken, so the server records no request.
    EXPECT_TRUE(server->requests.empty());
    EXPECT_EQ(lastText(), DownloadFailed);

    prompt.messages.clear();
    server->requests.clear();
    // The plain address is turned down before anything is sent, with a text of its own instead of
    // the download message.
    source.server = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server->serverPort()));
    update();
    EXPECT_TRUE(server->requests.empty());
    EXPECT_TRUE(device->calls.empty());
    EXPECT_EQ(lastText(),
              QStringLiteral("Firmware updates need a secure (https) server address; device Scanner was not updated."));
}

TEST_F(FirmwareUpdate, DeclinedOrFailedUpdates)
{
    // Larger than the 10000 bytes used elsewhere.
    const QByteArray image = imageOf(12000);
    serve(image, server->signedManifest(image, "1.3.0"));
    // Answering No leaves the device alone.
    page = std::make_unique<Page>(nullptr, projector, &prompt, source);
    prompt.answers = {QMessageBox::No};
    page->buttonUpdateFirmware->click();
    EXPECT_TRUE(device->calls.empty());

    // A failed programming still takes the device's information again.
    device->firmwareResult = -3;
    prompt.messages.clear();
    update();
    // The device is closed although programming failed.
    EXPECT_EQ(device->calls, (std::vector<std::string>{"open", "updateFirmware", "close"}));
    EXPECT_EQ(lastText(), QStringLiteral("Programming firmware image failed for device Scanner.\nDevice may be unuseable."));
    // The fake device reports its later version whatever the result was, so seeing 1.3.0 proves
    // that the information was read after the failure.
    EXPECT_EQ(projector->deviceInfo().firmwareVersion, 0x01030000u);
}

// The download waits inside updateFirmware while events go on being processed, so the page can be
// destroyed in the middle of its own method. The method must then return without using the page
// again.
TEST_F(FirmwareUpdate, ClosingThePageDuringTheDownloadEndsTheUpdate)
{
    const QByteArray image = imageOf(10000);
    serve(image, server->signedManifest(image, "1.3.0"));
    // Half of the image arrives and then nothing, so the download is sure to be pending when the
    // timer fires after 300 ms, well before the stall limit of 2000 ms.
    server->routes[Settings::FirmwareSource::ImagePath].sendBytes = 5000;
    page = std::make_unique<Page>(nullptr, projector, &prompt, source);
    QPointer<Page> watched(page.get());
    // The window replaces the page while the image is still coming.
    QTimer::singleShot(300, [this] { page.reset(); });
    // Called directly instead of through the button; the timer deletes the page before this call
    // returns.
    watched->updateFirmware();
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(device->calls.empty());
    // Neither an error nor the version question has appeared, so the question comes after the
    // image has been received.
    EXPECT_TRUE(prompt.messages.empty());
}

// Each case reports the last value of the first phase and the first value of the second. The label
// changes at 5000 for a local device and at 3000 for one that gets the image uploaded.
TEST_F(FirmwareUpdate, ProgressLabelsFollowThePhases)
{
    struct Case
    {
        bool local;
        std::vector<int> steps;
        QStringList labels;
    };
    const Case cases[] = {
        {true, {4999, 5000}, {"Verifying firmware image...", "Programming firmware..."}},
        {false, {2999, 3000}, {"Uploading firmware image...", "Programming firmware..."}},
    };
    const QByteArray image = imageOf(10000);
    serve(image, server->signedManifest(image, "1.3.0"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local);
        device->local = c.local;
        device->progressSteps = c.steps;
        QStringList seen;
        // Runs after each reported step while the dialog is still open; by the time update()
        // returns there is no dialog left to look at.
        device->afterProgress = [this, &seen](int progress) {
            ASSERT_NE(page->progressDialog(), nullptr);
            EXPECT_EQ(page->progressDialog()->value(), progress);
            seen << page->progressDialog()->labelText();
        };
        update();
        EXPECT_EQ(seen, c.labels);
    }
}

// Here the page disappears later than in the download test, when the device is already being
// programmed and the work can't simply be dropped.
TEST_F(FirmwareUpdate, ClosingThePageWhileTheDeviceProgramsIsSafe)
{
    const QByteArray image = imageOf(10000);
    serve(image, server->signedManifest(image, "1.3.0"));
    device->local = false;
    device->progressSteps = {1000, 2000, 3000};
    prompt.answers = {QMessageBox::Yes};
    // The upload processes events: the user may close the page before the device is done.
    QPointer<Page> watched(new Page(nullptr, projector, &prompt, source));
    device->afterProgress = [&watched](int progress) {
        // Deletes the page at the first of three steps, so two more reports arrive without it. The
        // page is held by a QPointer and not by the fixture, so nothing else deletes it a second
        // time.
        if (progress == 1000 && watched)
            delete watched.data();
    };
    watched->buttonUpdateFirmware->click();
    EXPECT_TRUE(watched.isNull());
    // The device is closed although the page that started the update no longer exists.
    EXPECT_EQ(device->calls, (std::vector<std::string>{"open", "updateFirmware", "close"}));
}

TEST_F(FirmwareUpdate, ResultTexts)
{
    struct Case
    {
        int result;
        const char* text;
    };
    // Several codes share a text: 1 and -1 both mean an invalid file, and -4 and -5 both a failed
    // upload. Zero is the one success.
    const Case cases[] = {
        {0, "Firmware update successsful for device D."},
        {1, "Invalid firmware update file.\n Can't update firmware for D."},
        {-1, "Invalid firmware update file.\n Can't update firmware for D."},
        {-2, "Verifying firmware image failed for device D."},
        {-3, "Programming firmware image failed for device D.\nDevice may be unuseable."},
        {-4, "Uploading firmware image to device D failed.\nPlease check if microSD memory card is present and writeable."},
        {-5, "Uploading firmware image to device D failed.\nPlease check if microSD memory card is present and writeable."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Page::firmwareResultText(c.result, QStringLiteral("D")), QString::fromLatin1(c.text)) << c.result;
    // A build without server, access text or key offers no update.
    EXPECT_FALSE(Settings::FirmwareSource::fromBuild().enabled());
}

} // namespace
