#pragma once

// What every shell test program shares: one application object (offscreen, settings in test
// mode, the show classes registered), and a fixture that gives each test its own settings
// store, data folder, device registry and scripted prompt, and builds the controller on them.

#include "app/shell/programstartup.h"
#include "app/shell/vantorelmain.h"
#include "app/showtree/showfilemodel.h"
#include "engine/io/audio/devices/fake/audiobackend_fake.h"
#include "engine/io/audio/devices/audiodevices.h"
#include "engine/io/midi/loopback/midibackend_loopback.h"
#include "engine/io/midi/mididevices.h"
#include "engine/output/devices/deviceregistry.h"
#include "tests/support/recordingprompt.h"
#include "tests/support/timelineeditorstandin.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Fontconfig keeps a cache for the life of the process; the leak checker need not report it.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace KXShellTest {

class ShellEnvironmentSetUp : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ProgramStartup::registerShowTypes();
        // Kept until the process ends: deleting it leaks what the offscreen platform made.
        static QApplication* application =
            QCoreApplication::instance() ? nullptr : new QApplication(m_argc, m_argv);
        (void)application;
        ProgramStartup::registerResources();
        ShowFileModel::createTypeIcons();
    }
    void TearDown() override { ShowFileModel::freeTypeIcons(); }

  private:
    static inline int m_argc = 1;
    static inline char m_name[6] = "shell";
    static inline char* m_argv[2] = {m_name, nullptr};
};

inline ::testing::Environment* const shellEnvironment =
    ::testing::AddGlobalTestEnvironment(new ShellEnvironmentSetUp);

class ShellFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        settings.reset(new QSettings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
        environment.settings = settings.get();
        environment.prompt = &prompt;
        environment.dataFolder = folder.filePath(QStringLiteral("data"));
        environment.openGlAvailable = [] { return true; };
        // The timeline editor lies above the shell; a main window with its form objects stands in.
        environment.windows.timeLineEditor = [] { return TimeLineEditorStandIn::create(); };
        // No test talks to the machine's login manager; the sleep tests start one of their own.
        environment.systemBus = QString();
        // No test depends on the machine's sound devices.
        environment.midiBackend = [] { return std::unique_ptr<KX::MidiBackend>(new KX::LoopbackMidiBackend); };
        environment.audioBackend = [this]() -> std::unique_ptr<KX::AudioBackend> {
            auto backend = std::make_unique<KX::FakeAudioBackend>();
            for (const KX::FakeAudioBackend::Device& device : audioDevices)
                backend->addDevice(device);
            return backend;
        };
        environment.lifecycle = [this](const char* step) { steps.push_back(step); };
    }

    void TearDown() override
    {
        controller.reset();
        VantorelMain::clearInstance();
        ASSERT_EQ(KX::AudioDevices::instance(), nullptr);
        ASSERT_EQ(KX::MidiDevices::instance(), nullptr);
        // The controller deletes the registry; one it never saw goes here.
        if (KX::DeviceRegistry* registry = KX::DeviceRegistry::instance()) {
            KX::DeviceRegistry::setInstance(nullptr);
            delete registry;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new process registry holding whatever the test adds, as main makes it.
    KX::DeviceRegistry& makeRegistry()
    {
        auto* registry = new KX::DeviceRegistry;
        KX::DeviceRegistry::setInstance(registry);
        return *registry;
    }

    void start()
    {
        if (!KX::DeviceRegistry::instance())
            makeRegistry();
        controller.reset(new VantorelMain(environment));
    }

    void stop()
    {
        controller.reset();
        VantorelMain::clearInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir folder;
    std::unique_ptr<QSettings> settings;
    KXTest::RecordingPrompt prompt;
    ShellEnvironment environment;
    std::vector<std::string> steps;
    std::vector<KX::FakeAudioBackend::Device> audioDevices;
    std::unique_ptr<VantorelMain> controller;
};

} // namespace KXShellTest
