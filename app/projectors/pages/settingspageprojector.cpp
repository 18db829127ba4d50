/*
 * Shows a projector's device data, edits its name and description, and updates the device's
 * firmware. updateInfo() fills the widgets from the projector, and the edit slots write changes
 * straight back. updateFirmware() downloads a manifest and then an image through download(),
 * checks both, asks the user, and only then stops the output and hands the image to the device.
 * download() waits in a local event loop and shares m_reply, m_timer and m_limit with its progress
 * and timeout slots. The page can be destroyed during such waits, so a QPointer is tested before
 * members are used again.
 */
#include "app/projectors/pages/settingspageprojector.h"

#include "app/projectors/pages/pageheading.h"
#include "app/showtree/storedrichtextdocument.h"
#include "app/showtree/storedtext.h"
#include "app/showtree/userprompt.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice.h"
#include "engine/output/projector/projector.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QSslConfiguration>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

namespace Settings {

namespace {

// Full range of the progress dialog, used for downloads and for the device's own progress: 10000
// is 100 percent.
constexpr int ProgressScale = 10000;
// A manifest is a few hundred bytes.
constexpr qint64 MaxManifestBytes = 64 * 1024;

QFrame* horizontalLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* plainLabel(const QString& text, QWidget* parent, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Looks the device up by name at each call instead of keeping a pointer. Null without a registry,
// without a projector or when no device has that name, so callers have to test it.
KX::LaserDevice* deviceOf(const KX::Projector* projector)
{
    KX::DeviceRegistry* registry = KX::DeviceRegistry::instance();
    return registry && projector ? registry->findLaserDevice(projector->deviceName()) : nullptr;
}

} // namespace

FirmwareProgressDialog::FirmwareProgressDialog(QWidget* parent) : QProgressDialog(parent)
{
    setWindowTitle(tr("Firmware update"));
}

// Escape ends in reject(), which would hide the dialog in the middle of an update. Doing nothing
// here, and ignoring the close event below, leaves it to the page to remove the dialog.
void FirmwareProgressDialog::reject() {}

void FirmwareProgressDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

SettingsPageProjector::SettingsPageProjector(QWidget* parent, KX::Projector* projector, UserPrompt* prompt,
                                             FirmwareSource firmware)
    : SettingsPage(parent, projector), m_prompt(prompt), m_firmware(std::move(firmware))
{
    // Creates the widgets that the connections and updateInfo() below use, so it has to come
    // first.
    setupUi();
    connect(editLabel, &QLineEdit::editingFinished, this, &SettingsPageProjector::updateName);
    connect(buttonUpdateFirmware, &QPushButton::clicked, this, &SettingsPageProjector::updateFirmware);
    connect(buttonWebInterface, &QPushButton::clicked, this, &SettingsPageProjector::openWebInterface);
    // Written on every change, so nothing waits for the page to go.
    connect(editDescription, &QTextEdit::textChanged, this, &SettingsPageProjector::updateDescription);
    updateInfo();
}

void SettingsPageProjector::setupUi()
{
    setObjectName(QStringLiteral("SettingsPageProjector"));
    resize(1006, 854);
    setWindowTitle(tr("Projector"));
    auto* layout = new QVBoxLayout(this);
    const PageHeading heading =
        makePageHeading(this, QStringLiteral(":/res/projector-off.svg"), tr("Projector"), "label", "labelProjector");
    labelProjector = heading.title;
    layout->addLayout(heading.layout);

    auto* device = new QHBoxLayout;
    labelName = plainLabel(QString(), this, "labelName");
    QFont bold = labelName->font();
    bold.setBold(true);
    labelName->setFont(bold);
    labelSamplingRateMax = plainLabel(QString(), this, "labelSamplingRateMax");
    labelConnection = plainLabel(QString(), this, "labelConnection");
    labelNumColorChannels = plainLabel(QString(), this, "labelNumColorChannels");
    for (QLabel* l : {labelName, labelSamplingRateMax, labelConnection, labelNumColorChannels})
        device->addWidget(l);
    layout->addLayout(device);
    auto* versions = new QHBoxLayout;
    labelNoText = plainLabel(QString(), this, "labelNoText");
    labelHardwareVersion = plainLabel(tr("Hardware Version:"), this, "labelHardwareVersion");
    labelFirmwareVersion = plainLabel(tr("Fimware Version:"), this, "labelFirmwareVersion");
    labelBootloaderVersion = plainLabel(tr("Bootloader Version:"), this, "labelBootloaderVersion");
    for (QLabel* l : {labelNoText, labelHardwareVersion, labelFirmwareVersion, labelBootloaderVersion})
        versions->addWidget(l);
    layout->addLayout(versions);
    layout->addWidget(horizontalLine(this, "lineHor1"));

    auto* grid = new QGridLayout;
    grid->addWidget(plainLabel(tr("Label"), this, "labelLabel"), 0, 0);
    auto* labelRow = new QHBoxLayout;
    editLabel = new QLineEdit(this);
    editLabel->setObjectName(QStringLiteral("editLabel"));
    editLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    editLabel->setMinimumWidth(250);
    labelRow->addWidget(editLabel);
    labelRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(labelRow, 0, 1);
    grid->addWidget(plainLabel(tr("Description"), this, "labelDescription"), 1, 0, Qt::AlignTop);
    editDescription = new QTextEdit(this);
    editDescription->setObjectName(QStringLiteral("editDescription"));
    // Has to be in place before updateInfo() fills the editor, since setting a document replaces
    // the text shown.
    editDescription->setDocument(new StoredRichTextDocument(editDescription));
    editDescription->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    editDescription->setFixedHeight(100);
    grid->addWidget(editDescription, 1, 1);
    layout->addLayout(grid);
    layout->addWidget(horizontalLine(this, "lineHor2"));

    buttonUpdateFirmware = new QPushButton(tr("Update Firmware..."), this);
    buttonUpdateFirmware->setObjectName(QStringLiteral("buttonUpdateFirmware"));
    buttonWebInterface = new QPushButton(tr("Open Web Inteface..."), this);
    buttonWebInterface->setObjectName(QStringLiteral("buttonWebInterface"));
    for (QPushButton* b : {buttonUpdateFirmware, buttonWebInterface}) {
        auto* row = new QHBoxLayout;
        row->addWidget(b);
        row->addStretch(1);
        layout->addLayout(row);
    }
    layout->addStretch(1);
}

KX::Projector* SettingsPageProjector::projector() const
{
    return static_cast<KX::Projector*>(settingsItem);
}

void SettingsPageProjector::updateInfo()
{
    KX::Projector* p = projector();
    const KX::ProjectorInfoRecord info = p->deviceInfo();
    using R = KX::ProjectorInfoRecord;
    labelName->setText(tr("Name: %1").arg(StoredText::shown(info.deviceName)));
    labelProjector->setText(QString::fromStdString(p->name()));
    labelSamplingRateMax->setText(tr("Maximum Sampling Rate: %1").arg(info.maxPointsPerSecond));
    labelNumColorChannels->setText(tr("Number of Color Channels: %1").arg(info.colorChannels));
    labelFirmwareVersion->setText(tr("Firmware Version: %1").arg(firmwareVersionText(info.firmwareVersion)));
    labelBootloaderVersion->setText(tr("Bootloader Version: %1").arg(firmwareVersionText(info.bootloaderVersion)));
    labelHardwareVersion->setText(tr("Hardware Version: %1.%2")
                                      .arg(R::versionMajor(info.hardwareVersion))
                                      .arg(R::versionMinor(info.hardwareVersion)));
    labelConnection->setText(tr("Connection: %1").arg(info.local ? tr("local") : tr("remote")));
    // setHtml() emits textChanged, and updateDescription() would write the editor's own rendering
    // of the HTML back into the projector. The flag keeps merely showing a description from
    // changing it.
    m_updating = true;
    editLabel->setText(QString::fromStdString(p->name()));
    editDescription->setHtml(QString::fromStdString(p->description()));
    m_updating = false;
    KX::LaserDevice* device = deviceOf(p);
    // Both buttons need a connected device. The firmware button also needs an enabled firmware
    // source, the web button a device that is not local.
    buttonUpdateFirmware->setVisible(device && m_firmware.enabled());
    buttonWebInterface->setVisible(device && !device->isLocal());
    // The device interface offers no address to open.
    buttonWebInterface->setEnabled(false);
}

void SettingsPageProjector::updateName()
{
    const std::string text = editLabel->text().toStdString();
    KX::Projector* p = projector();
    // editingFinished comes on Enter and again when the field loses focus. The second call finds
    // the name already stored and returns, so the user is not asked twice about the device label.
    if (text == p->name())
        return;
    p->setName(text);
    updateDeviceLabel(this, p, m_prompt);
}

// Offers to copy the projector's name to the label stored in a remote device. Does nothing for a
// missing or local device or one that does not open. Each successful open() is matched by the
// close() at the end, whatever the user answers.
void SettingsPageProjector::updateDeviceLabel(QWidget* parent, KX::Projector* projector, UserPrompt* prompt)
{
    const std::string name = projector->name();
    KX::LaserDevice* device = deviceOf(projector);
    if (!device || device->isLocal())
        return;
    if (device->open() <= 0)
        return;
    std::string label;
    device->readLabel(label);
    if (label != name && prompt) {
        const QString question = tr("Also set device label for device %1 to \"%2\"?")
                                     .arg(StoredText::shown(projector->deviceName()), QString::fromStdString(name));
        // The order of the conditions matters: writeLabel() runs only after a Yes, and a non-zero
        // result from it is a failure to report.
        if (prompt->question(parent, tr("Set device label?"), question, QMessageBox::Yes | QMessageBox::No,
                             QMessageBox::Yes) == QMessageBox::Yes &&
            device->writeLabel(name) != 0)
            prompt->critical(parent, tr("Error setting device label"), tr("Error: could not set device label."));
    }
    device->close();
}

void SettingsPageProjector::updateDescription()
{
    if (m_updating)
        return;
    projector()->setDescription(editDescription->toHtml().toStdString());
}

void SettingsPageProjector::openWebInterface()
{
    if (KX::LaserDevice* device = deviceOf(projector()))
        device->isLocal();
}

// Turns the device's result code into the message for the user. Zero is success and everything
// from -4 down counts as a failed upload, so -6 gives the same text as -4. Codes not handled by a
// branch, such as -1, end in the last line as an invalid update file.
QString SettingsPageProjector::firmwareResultText(int result, const QString& device)
{
    if (result == 0)
        return tr("Firmware update successsful for device %1.").arg(device);
    if (result <= -4)
        return tr("Uploading firmware image to device %1 failed.\nPlease check if microSD memory card is present and "
                  "writeable.")
            .arg(device);
    if (result == -3)
        return tr("Programming firmware image failed for device %1.\nDevice may be unuseable.").arg(device);
    if (result == -2)
        return tr("Verifying firmware image failed for device %1.").arg(device);
    return tr("Invalid firmware update file.\n Can't update firmware for %1.").arg(device);
}

void SettingsPageProjector::warn(const QString& text)
{
    if (m_prompt)
        m_prompt->critical(this, tr("Firmware Update"), text);
}

// Fetches one path from the firmware server and blocks the caller, though not the event loop,
// until it ends. Returns the body, or an empty array for every failure: network error, stall,
// wrong status, too many bytes or a closed page. An empty result therefore does not tell the
// caller that the page still exists; it must check that itself before using any member.
QByteArray SettingsPageProjector::download(const char* path, qint64 limit)
{
    // Only scheme, host and port matter in the configured address; its path and query are
    // replaced.
    QUrl url = m_firmware.server;
    url.setPath(QLatin1String(path));
    url.setQuery(QString());
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromUtf8(firmwareUserAgent(projector()->deviceInfo())));
    request.setRawHeader("X-Access", firmwareAccessValue(projector()->deviceName(), m_firmware.accessText));
    // A redirect may not leave the server's scheme, host and port.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // setCaCertificates() replaces the whole list, so the default certificates are added in again;
    // the extra ones only extend it.
    if (!m_firmware.extraCaCertificates.isEmpty())
        ssl.setCaCertificates(ssl.caCertificates() + m_firmware.extraCaCertificates);
    request.setSslConfiguration(ssl);

    QNetworkAccessManager manager;
    // Set before the event loop runs, because downloadProgress() compares against it.
    m_limit = limit;
    m_reply = manager.get(request);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    QEventLoop loop;
    connect(m_reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Its stall timer goes with the page, so the page's end ends the wait.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &SettingsPageProjector::downloadProgress);
    connect(m_timer, &QTimer::timeout, this, &SettingsPageProjector::downloadTimeout);
    m_timer->start(m_firmware.stallTimeoutMs);
    // The page may be closed while the download runs; the manager still owns the reply then.
    const QPointer<SettingsPageProjector> alive(this);
    // A reply that has already finished would not emit finished again, and the loop would have
    // nothing to end it.
    if (!m_reply->isFinished())
        loop.exec();
    // The timer was a child of the page and went with it, and the members are gone too. Leaving at
    // once lets the local manager delete the reply.
    if (!alive)
        return QByteArray();
    m_timer->stop();
    delete m_timer;
    m_timer = nullptr;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    const QByteArray body = reply->readAll();
    // Every condition has to hold. Scheme and host are read from the reply, so they describe the
    // address reached after redirects. The size is tested again because the data may have grown
    // past the limit without a progress signal in between.
    const bool ok = reply->error() == QNetworkReply::NoError &&
                    reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 &&
                    reply->url().scheme() == QLatin1String("https") && reply->url().host() == url.host() &&
                    body.size() <= limit;
    delete reply;
    return ok ? body : QByteArray();
}

// Moves the progress bar, enforces the size limit and restarts the stall timer. The timer thus
// limits the gap between two signals and not the whole download: with a limit of 10 seconds, a
// transfer of a minute passes if data keeps arriving.
void SettingsPageProjector::downloadProgress(qint64 received, qint64 total)
{
    // The total is not positive when the server gives no length, and the bar then stays where it
    // is. With 1500000 of 6000000 bytes received the value is 2500, a quarter of the range.
    if (m_progress && total > 0)
        m_progress->setValue(int(received * ProgressScale / total));
    // Aborting makes the reply finish with an error, so the loop in download() ends and the body
    // is dropped.
    if (m_reply && received > m_limit)
        m_reply->abort();
    if (m_timer)
        m_timer->start(m_firmware.stallTimeoutMs);
}

// No data came for the whole stall time. abort() emits finished, which ends the wait in
// download(), and the error makes it return an empty array.
void SettingsPageProjector::downloadTimeout()
{
    if (m_reply)
        m_reply->abort();
    if (m_timer)
        m_timer->stop();
}

// Progress for a local device, in the dialog's range of 0 to 10000. The first half is verifying
// and the second programming: 4999 still shows the verifying text, 5000 the programming one.
void SettingsPageProjector::verifyProgressCallback(void* context, int progress)
{
    // The context guards the page: events processed during the upload may close it.
    SettingsPageProjector* page = *static_cast<QPointer<SettingsPageProjector>*>(context);
    if (!page || !page->m_progress)
        return;
    page->m_progress->setValue(progress);
    page->m_progress->setLabelText(progress <= 4999 ? tr("Verifying firmware image...") : tr("Programming firmware..."));
}

void SettingsPageProjector::uploadProgressCallback(void* context, int progress)
{
    // The context guards the page: events processed during the upload may close it.
    SettingsPageProjector* page = *static_cast<QPointer<SettingsPageProjector>*>(context);
    if (!page || !page->m_progress)
        return;
    page->m_progress->setValue(progress);
    // For a remote device the upload takes the values up to 2999. Events are processed here so
    // that the dialog is repainted while the device call holds the main thread.
    if (progress <= 2999) {
        page->m_progress->setLabelText(tr("Uploading firmware image..."));
        QCoreApplication::processEvents();
    } else {
        page->m_progress->setLabelText(tr("Programming firmware..."));
    }
}

// Runs the whole update from download to result message. Every step that processes events is
// followed by a test of the page pointer, and each early exit that still has a page removes the
// progress dialog before it shows a message, so that the modal dialog does not stay behind.
void SettingsPageProjector::updateFirmware()
{
    // The nested event loops can deliver another call while an update runs. An existing progress
    // dialog marks that update and makes the second call return.
    if (!m_firmware.enabled() || m_progress)
        return;
    KX::Projector* p = projector();
    const QString deviceName = StoredText::shown(p->deviceName());
    KX::LaserDevice* device = deviceOf(p);
    if (!device) {
        warn(tr("Device %1 is not connected.").arg(deviceName));
        return;
    }
    if (!m_firmware.secure()) {
        warn(tr("Firmware updates need a secure (https) server address; device %1 was not updated.").arg(deviceName));
        return;
    }
    const QString downloadFailed =
        tr("Could not download firmware for device %1.\nPlease check your Internet connection.").arg(deviceName);
    const QString notVerified =
        tr("The firmware image for device %1 could not be verified and was not installed.").arg(deviceName);

    m_progress = new FirmwareProgressDialog(this);
    m_progress->setLabelText(tr("Downloading firmware image..."));
    m_progress->setCancelButton(nullptr);
    m_progress->setRange(0, ProgressScale);
    m_progress->setWindowFlag(Qt::WindowStaysOnTopHint);
    m_progress->setWindowModality(Qt::ApplicationModal);
    // The bar reaches its maximum at the end of the first download. With auto close and auto reset
    // it would then reset and hide, but the same dialog serves the second download and the
    // installation.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->show();
    auto endProgress = [this] {
        delete m_progress;
        m_progress = nullptr;
    };

    // Everything is fetched and checked before the device is touched.
    const QPointer<SettingsPageProjector> alive(this);
    const QByteArray manifestBody = download(FirmwareSource::ManifestPath, MaxManifestBytes);
    if (!alive)
        return;
    // Empty stands for any failed download, a wrong status as well as a stall.
    if (manifestBody.isEmpty()) {
        endProgress();
        warn(downloadFailed);
        return;
    }
    FirmwareManifest manifest;
    if (!verifyFirmwareManifest(manifestBody, m_firmware.publicKeyPem, manifest)) {
        endProgress();
        warn(notVerified);
        return;
    }
    // The manifest has passed its check, so its size can lower the limit: with a maximum of
    // 8000000 bytes and a manifest size of 2000000, the download is aborted beyond 2000000.
    const QByteArray image = download(FirmwareSource::ImagePath, std::min(m_firmware.maxImageBytes, manifest.size));
    if (!alive)
        return;
    // Also catches the empty array of a failed download, so this reports a download problem and
    // not a failed check.
    if (image.size() < FirmwareSource::MinImageBytes) {
        endProgress();
        warn(downloadFailed);
        return;
    }
    if (!imageMatchesManifest(image, manifest)) {
        endProgress();
        warn(notVerified);
        return;
    }
    // The dialog stays on top of other windows and could cover the question, so it is hidden, not
    // deleted, and shown again after a Yes.
    m_progress->hide();
    const QString confirm = tr("Install firmware version %1 on device %2?\nOutput of projector %3 stops for the update.")
                                .arg(manifest.version, deviceName, QString::fromStdString(p->name()));
    // No is the default button, and without a prompt nothing is installed, because nobody could
    // agree.
    if (!m_prompt || m_prompt->question(this, tr("Firmware Update"), confirm, QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::No) != QMessageBox::Yes) {
        if (alive)
            endProgress();
        return;
    }
    if (!alive)
        return;
    m_progress->show();
    // Remembered so that a projector whose output was already off is not switched on after the
    // update.
    const bool wasEnabled = p->outputEnabled();
    p->setOutputEnabled(false);
    if (device->open() < 1) {
        endProgress();
        p->setOutputEnabled(wasEnabled);
        warn(tr("Device %1 could not be opened.").arg(deviceName));
        return;
    }
    const std::vector<uint8_t> bytes(image.begin(), image.end());
    // The callbacks receive the address of this pointer, not the page. When the page is destroyed
    // it reads as null, and they return without touching the dialog.
    QPointer<SettingsPageProjector> progressContext(this);
    const int result = device->updateFirmware(bytes, device->isLocal() ? &verifyProgressCallback : &uploadProgressCallback,
                                              &progressContext);
    if (!alive) {
        // The page, and maybe its projector, went while events were processed.
        device->close();
        return;
    }
    // The dialog goes before the result is shown, since it is modal and on top.
    endProgress();
    device->close();
    p->setOutputEnabled(wasEnabled);
    if (result == 0) {
        if (m_prompt)
            m_prompt->information(this, tr("Firmware Update"), firmwareResultText(result, deviceName));
    } else {
        warn(firmwareResultText(result, deviceName));
    }
    // Whatever the outcome, the device now reports what it runs.
    p->copyDeviceInfo(device->info());
    // Needs the copied device data from the line above, because it reads the versions from the
    // projector and not from the device.
    updateInfo();
}

} // namespace Settings
