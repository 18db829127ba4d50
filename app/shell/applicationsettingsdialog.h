#pragma once

#include "engine/io/osc/codec/oscargument.h"

#include <QDialog>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTextBrowser;
class UserPrompt;

namespace KX {
namespace OSC {
class OscNode;
}
} // namespace KX

namespace TimeLine {

class TimelineOsc;

// The program-wide preferences: interface language, the update check, the audio devices, the OSC
// receiver with the timeline remote, and two network values. The audio choices take effect at
// once (Cancel puts back the ones the dialog opened with); everything else on OK; a changed
// language at the next start.
class ApplicationSettingsDialog : public QDialog
{
    Q_OBJECT

  public:
    // What the dialog shows and changes; the controller's by default.
    struct Context
    {
        QSettings* settings = nullptr; // null: the application's store
        KX::OSC::OscNode* oscNode = nullptr;
        // The timeline editor's remote; null while there is no timeline editor.
        TimelineOsc* timelineRemote = nullptr;
        std::vector<std::string> outputDevices;
        std::vector<std::string> inputDevices;
        QString audioOutDevice;
        QString audioInDevice;
        std::function<void(const QString&)> setAudioOutDevice;
        std::function<void(const QString&)> setAudioInDevice;
    };

    // The context of the running controller (an empty one without it).
    static Context controllerContext();

    // The prompt shows the restart note; it is not owned and outlives the dialog.
    explicit ApplicationSettingsDialog(UserPrompt& prompt, QWidget* parent = nullptr);
    ApplicationSettingsDialog(UserPrompt& prompt, Context context, QWidget* parent = nullptr);

    // The codes the program can start in: "" for the system's language, "en" for the program's
    // own texts, then every language the program ships a translation for.
    static QStringList availableLanguages();

  public slots:
    void accept() override;
    void reject() override;
    void audioInDeviceChanged(int index);
    void audioOutDeviceChanged(int index);
    void oscReceived(QString path, std::vector<KX::OSC::OscArgument> arguments);

  private:
    void buildForm();
    void fill();
    void fillDevices(QComboBox* box, const std::vector<std::string>& names, const QString& choice);
    QSettings& settings();

    UserPrompt& m_prompt;
    Context m_context;
    // The audio choices were changed while the dialog was open.
    bool m_audioOutChanged = false;
    bool m_audioInChanged = false;
    std::unique_ptr<QSettings> m_ownSettings;
    QComboBox* m_language = nullptr;
    QCheckBox* m_updateCheck = nullptr;
    QComboBox* m_audioOut = nullptr;
    QComboBox* m_audioIn = nullptr;
    QCheckBox* m_oscEnable = nullptr;
    QSpinBox* m_oscPort = nullptr;
    QCheckBox* m_timelineRemote = nullptr;
    QComboBox* m_oscInterface = nullptr;
    QLineEdit* m_oscSenders = nullptr;
    QTextBrowser* m_oscMessages = nullptr;
    QComboBox* m_ipMode = nullptr;
    QSpinBox* m_mtu = nullptr;
};

} // namespace TimeLine
