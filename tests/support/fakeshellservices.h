#pragma once

// The shell services of the window tests: the show tree model given, a settings store in a file
// the test names, a scripted prompt, the steady clock and the commands recorded as text. The
// documents are refused unless a fixture overrides the three document calls. Header only, so
// tests that link no shell never pull it in.

#include "tests/support/recordingprompt.h"

#include "app/shell/shellservices.h"
#include "engine/model/showfileitem.h"

#include <QAction>
#include <QSettings>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace KXTest {

class FakeShellServices : public ShellServices
{
  public:
    FakeShellServices(ShowFileModel* model, const QString& settingsPath,
                      KX::ShowFileItem* animationCollection = nullptr)
        : m_model(model), m_collection(animationCollection), m_settings(settingsPath, QSettings::IniFormat)
    {
        laser.setObjectName(QStringLiteral("actionPreview"));
        laser.setCheckable(true);
    }

    ShowFileModel* model() override { return m_model; }
    KX::ProjectorManager* projectorManager() override { return nullptr; }
    KX::FixtureManager* fixtureManager() override { return nullptr; }
    KX::TimeCodeController* timeCodeController() override { return nullptr; }
    std::string timeCodeStatusText() override { return timeCode; }
    KX::OSC::OscNode* oscNode() override { return nullptr; }
    KX::TimeSource* timeSource() override { return nullptr; }
    void watchProjectorsRunning(QObject*, std::function<void(bool)>) override {}
    QSettings& settings() override { return m_settings; }
    UserPrompt& prompt() override { return userPrompt; }
    QString applicationFolder() override { return QStringLiteral("/opt/vantorel/bin"); }
    QString dataFolder() override { return QString(); }
    KX::ShowFileItem* currentShow() override { return nullptr; }
    KX::TransportClock* timelineClock() override { return nullptr; }
    KX::ShowFileItem* currentAnimationCollection() override { return m_collection; }
    KX::Projectors* projectorsSection() override { return nullptr; }
    KX::ShowFileItem* lightingSetup() override { return nullptr; }
    KX::ShowFileItem* laserFontLibrary(bool) override { return nullptr; }
    QList<QAction*> windowActions() override { return {&other}; }
    QAction* laserEnableAction() override { return &laser; }

    bool saveItemToFile(KX::ShowFileItem*, uint32_t, QString&, bool, QWidget*) override { return false; }
    KX::ShowFileItem* openItemFile(uint32_t, QString&, QWidget*) override { return nullptr; }
    std::vector<KX::ShowFileItem*> openItemFiles(uint32_t, QString&, QWidget*) override { return {}; }
    std::unique_ptr<KX::ShowFileItem> loadSetupFile(const QString&, int, bool&) override { return nullptr; }
    bool mayReplaceSetupFile(const QString&) override { return false; }
    bool writeItem(const KX::ShowFileItem&, const QString&, const std::string&) override { return false; }

    void endOtherGestures() override
    {
        ++otherGestureEnds;
        if (onEndOtherGestures)
            onEndOtherGestures();
    }
    void quit() override { calls.push_back("quit"); }
    void about() override { calls.push_back("about"); }
    void goHelp(const QString& chapter) override { calls.push_back("help " + chapter.toStdString()); }
    void artNetSettings() override { calls.push_back("art-net settings"); }
    void updateDevices() override { calls.push_back("update devices"); }
    bool opens(Window window) override { return missingWindows.count(window) == 0; }
    void showWindow(Window window) override
    {
        static const char* const names[] = {"animation editor", "programmer", "patch", "mapping"};
        calls.push_back(names[int(window)]);
    }
    void editAnimation(KX::ShowFileItem* item) override
    {
        calls.push_back(item ? "edit animation" : "new animation");
    }
    void editCueList(KX::ShowFileItem* item) override
    {
        calls.push_back(item ? "edit cue list" : "new cue list");
    }

    KXTest::RecordingPrompt userPrompt;
    // The timecode status line shown.
    std::string timeCode;
    // How often the window asked the other windows to end their gestures, and what stands in
    // for those windows.
    int otherGestureEnds = 0;
    std::function<void()> onEndOtherGestures;
    // The commands called, in order.
    std::vector<std::string> calls;
    // The controller's windows this fake has not got.
    std::set<Window> missingWindows;
    // "Master Laser Enable" and the one other window's toggle.
    QAction laser;
    QAction other;

  private:
    ShowFileModel* m_model;
    KX::ShowFileItem* m_collection;
    QSettings m_settings;
};

} // namespace KXTest
