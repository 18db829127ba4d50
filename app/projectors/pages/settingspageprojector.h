#pragma once

#include "app/projectors/pages/firmwaresource.h"
#include "app/projectors/pages/settingspage.h"

#include <QProgressDialog>

class QLabel;
class QLineEdit;
class QNetworkReply;
class QPushButton;
class QTextEdit;
class QTimer;
class UserPrompt;

namespace KX {
class DeviceRegistry;
class Projector;
} // namespace KX

namespace Settings {

// The progress window of a firmware update; neither its close control nor Escape ends it.
class FirmwareProgressDialog : public QProgressDialog
{
    Q_OBJECT

  public:
    explicit FirmwareProgressDialog(QWidget* parent);

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
};

// The "Projector" page: the bound device's name, rate, connection, channels and versions as
// the projector last copied them, the projector's name (also the device's label on request),
// its description and the device's firmware update. Edits go straight into the projector (no
// undo). Main thread only.
class SettingsPageProjector : public SettingsPage
{
    Q_OBJECT

  public:
    // `prompt` shows every box (may be null: none is shown, questions answer No).
    SettingsPageProjector(QWidget* parent, KX::Projector* projector, UserPrompt* prompt,
                          FirmwareSource firmware = FirmwareSource::fromBuild());

    KX::Projector* projector() const;

    // Offers to copy the projector's name into its device as the label; called after a rename.
    static void updateDeviceLabel(QWidget* parent, KX::Projector* projector, UserPrompt* prompt);
    // The outcome box text of a device's firmware programming result.
    static QString firmwareResultText(int result, const QString& device);

    void updateInfo();
    void reload() override { updateInfo(); }

    QLabel* labelProjector = nullptr;
    QLabel* labelName = nullptr;
    QLabel* labelSamplingRateMax = nullptr;
    QLabel* labelConnection = nullptr;
    QLabel* labelNumColorChannels = nullptr;
    QLabel* labelNoText = nullptr;
    QLabel* labelHardwareVersion = nullptr;
    QLabel* labelFirmwareVersion = nullptr;
    QLabel* labelBootloaderVersion = nullptr;
    QLineEdit* editLabel = nullptr;
    QTextEdit* editDescription = nullptr;
    QPushButton* buttonUpdateFirmware = nullptr;
    QPushButton* buttonWebInterface = nullptr;
    FirmwareProgressDialog* progressDialog() const { return m_progress; }

  public slots:
    void updateName();
    void updateDescription();
    void updateFirmware();
    void downloadProgress(qint64 received, qint64 total);
    void downloadTimeout();
    void openWebInterface();

  private:
    void setupUi();
    // The body of a GET of that path with the device headers; empty on any failure (network,
    // certificate, redirect away, status other than 200, stall, more than `limit` bytes).
    QByteArray download(const char* path, qint64 limit);
    void warn(const QString& text);

    static void verifyProgressCallback(void* context, int progress);
    static void uploadProgressCallback(void* context, int progress);

    UserPrompt* m_prompt;
    FirmwareSource m_firmware;
    bool m_updating = false;
    FirmwareProgressDialog* m_progress = nullptr;
    QTimer* m_timer = nullptr;
    QNetworkReply* m_reply = nullptr;
    qint64 m_limit = 0;
};

} // namespace Settings
