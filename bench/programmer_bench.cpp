// One fader move of the preset programmer until it stands in the next DMX tick's buffers: the
// value written for 64 selected fixtures, the live output rebuilt (the recalled cue state with the
// programmer's values over it), then one fixture-manager tick that merges the sources, renders the
// two universes and builds their ArtDmx packets. Aim: under 1 ms. Measured twice: on the engine
// objects alone, and through the programmer window of a running controller (offscreen), whose
// updatePreset is what a fader calls.
#include "app/lighting/programmer/presetprogrammer.h"
#include "app/shell/programstartup.h"
#include "app/shell/shellenvironment.h"
#include "app/shell/vantorelmain.h"
#include "app/shell/windowkind.h"
#include "app/showtree/showfilemodel.h"
#include "engine/io/artnet/artnetnode.h"
#include "engine/io/audio/devices/fake/audiobackend_fake.h"
#include "engine/io/midi/loopback/midibackend_loopback.h"
#include "engine/io/net/datagramsocket.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/lighting/output/presetoutputsource.h"
#include "engine/lighting/patchentry.h"
#include "engine/lighting/preset.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/playback/projectormanager.h"

#include "bench/aimreporter.h"
#include "tests/support/recordingprompt.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

// Fontconfig keeps a cache for the life of the process; the leak checker need not report it.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

constexpr double AimNs = 1e6;
constexpr int Fixtures = 64;
constexpr int AttributesPerFixture = 16;

const char* const AttributeNames[AttributesPerFixture] = {
    "Dimmer", "Pan", "Tilt", "Red", "Green", "Blue", "White", "Amber",
    "Zoom", "Focus", "Gobo", "Gobo Rotation", "Prism", "Strobe", "Shutter", "Iris"};

// Takes the datagrams the node would send.
class DiscardingSocket : public KX::DatagramSocket
{
  public:
    bool bind(const QHostAddress&, quint16, PortSharing) override { return true; }
    quint16 localPort() const override { return 6454; }
    bool hasPendingDatagrams() const override { return false; }
    Datagram receive() override { return {}; }
    void setReadyHandler(std::function<void()>) override {}
    bool send(const QByteArray& data, const QHostAddress&, quint16) override
    {
        benchmark::DoNotOptimize(data.constData());
        return true;
    }
};

// 64 fixtures of 16 channels, 32 to a universe, each universe on its own Art-Net output.
std::vector<KX::ShowFileItem*> buildRig(KX::ShowFileItem& setup)
{
    std::vector<KX::ShowFileItem*> fixtures;
    KX::ShowFileItem* fixtureFolder = setup.firstChildOfType(KX::TypeId::Fixtures);
    KX::ShowFileItem* universes = setup.firstChildOfType(KX::TypeId::VirtualUniverses);
    for (int u = 0; u < Fixtures / 32; ++u) {
        auto* universe = new KX::Lighting::Universe;
        universes->appendChild(universe);
        universe->setOutputs({"ArtNET Output " + std::to_string(u + 1)});
        for (int f = 0; f < 32; ++f) {
            auto* fixture = new KX::Lighting::Fixture;
            fixture->setName("Spot " + std::to_string(u * 32 + f + 1));
            for (int a = 0; a < AttributesPerFixture; ++a) {
                auto* attribute = new KX::Lighting::Attribute;
                attribute->setName(AttributeNames[a]);
                attribute->setChannels(a + 1);
                if (a > 2 && a < 8)
                    attribute->setDimmerMode(KX::Lighting::Attribute::DimmerScaled);
                fixture->appendChild(attribute);
            }
            fixtureFolder->appendChild(fixture);
            fixtures.push_back(fixture);
            auto* entry = new KX::Lighting::PatchEntry;
            universe->appendChild(entry);
            entry->setFixture(fixture, f * AttributesPerFixture, AttributesPerFixture);
        }
    }
    return fixtures;
}

// An Art-Net node whose datagrams go nowhere, its ports in the registry.
std::unique_ptr<KX::ArtNet::ArtNetNode> makeNode(KX::DeviceRegistry& registry)
{
    KX::ArtNet::ArtNetNode::Options options;
    options.makeSocket = [] { return std::unique_ptr<KX::DatagramSocket>(new DiscardingSocket); };
    options.broadcastTargets = [] { return std::vector<QHostAddress>{QHostAddress("127.0.0.2")}; };
    auto node = std::make_unique<KX::ArtNet::ArtNetNode>(&registry, options);
    node->settings().setEnabled(true);
    node->setEnabled(true);
    return node;
}

const std::vector<uint8_t>* firstBuffer(const KX::FixtureManager& manager, const KX::ShowFileItem& setup)
{
    return manager.bufferForUniverse(setup.firstChildOfType(KX::TypeId::VirtualUniverses)->child(0));
}

// The engine objects alone; the output source carries the programmer's live preset.
struct Rig
{
    Rig()
    {
        node = makeNode(registry);
        setup.reset(KX::ShowFileItem::create(KX::TypeId::LightingSetup));
        selected = buildRig(*setup);
        projectors = std::make_unique<KX::ProjectorManager>(nullptr, &registry);
        source.setPreset(&outputPreset);
        projectors->addSource(&source);
        manager = std::make_unique<KX::FixtureManager>(projectors.get(), &registry);
        // A cue called before: every attribute of every fixture holds a value; the programmer has
        // programmed all attributes but the one the fader moves.
        for (const KX::ShowFileItem* fixture : selected)
            for (int a = 0; a < AttributesPerFixture; ++a) {
                recalledPreset.setFixtureValue(fixture->name(), AttributeNames[a], 0.25 + a * 0.01);
                if (a != 0)
                    programmerPreset.setFixtureValue(fixture->name(), AttributeNames[a], 0.5 + a * 0.01);
            }
        manager->setLightingSetup(setup.get());
    }
    ~Rig()
    {
        manager->setLightingSetup(nullptr);
        projectors->removeSource(&source);
    }

    // The programmer's updatePreset and the refresh of its live output, as the window does them.
    void moveFader(double value)
    {
        for (const KX::ShowFileItem* fixture : selected)
            programmerPreset.setFixtureValue(fixture, "Dimmer", value);
        outputPreset.assignAll(recalledPreset);
        outputPreset.merge(programmerPreset);
    }

    KX::DeviceRegistry registry;
    std::unique_ptr<KX::ArtNet::ArtNetNode> node;
    std::unique_ptr<KX::ShowFileItem> setup;
    std::vector<KX::ShowFileItem*> selected;
    std::unique_ptr<KX::ProjectorManager> projectors;
    KX::Lighting::Preset programmerPreset, recalledPreset, outputPreset;
    KX::PresetOutputSource source;
    std::unique_ptr<KX::FixtureManager> manager;
};

void BM_FaderMoveToDmxTick(benchmark::State& state)
{
    Rig rig;
    int step = 0;
    for (auto _ : state) {
        const int level = step++ % 255 + 1;
        rig.moveFader(level / 255.0);
        rig.manager->outputTimerTimeout();
        // The first fixture's dimmer channel holds the new value.
        if ((*firstBuffer(*rig.manager, *rig.setup))[0] != level) {
            state.SkipWithError("the fader value did not reach the DMX buffer");
            break;
        }
    }
}
BENCHMARK(BM_FaderMoveToDmxTick)->Unit(benchmark::kMicrosecond)->Repetitions(9);

// The controller as the program builds it (no devices), its programmer window on the rig with
// every fixture selected and "Live" on; a fixture manager of the bench's own reads the
// controller's sources and writes to the bench's node.
void BM_ProgrammerFaderMoveToDmxTick(benchmark::State& state)
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    KXTest::RecordingPrompt prompt;
    KX::DeviceRegistry::setInstance(new KX::DeviceRegistry);
    ShellEnvironment environment;
    environment.settings = &settings;
    environment.prompt = &prompt;
    environment.dataFolder = folder.filePath(QStringLiteral("data"));
    environment.systemBus = QString();
    environment.windows.programmer = &createPresetProgrammer;
    environment.audioBackend = [] { return std::unique_ptr<KX::AudioBackend>(new KX::FakeAudioBackend); };
    environment.midiBackend = [] { return std::unique_ptr<KX::MidiBackend>(new KX::LoopbackMidiBackend); };
    {
        VantorelMain controller(std::move(environment));
        KX::DeviceRegistry registry;
        const auto node = makeNode(registry);
        KX::ShowFileItem* setup = controller.lightingSetup();
        const std::vector<KX::ShowFileItem*> fixtures = buildRig(*setup);
        controller.showWindow(WindowKind::Programmer);
        auto* programmer = dynamic_cast<PresetProgrammer*>(controller.window(WindowKind::Programmer));
        if (!programmer) {
            state.SkipWithError("the programmer window did not open");
            return;
        }
        QItemSelection all;
        for (KX::ShowFileItem* fixture : fixtures)
            all.select(controller.model()->indexOfItem(fixture), controller.model()->indexOfItem(fixture));
        programmer->fixtureSelectionModel()->select(all, QItemSelectionModel::ClearAndSelect);
        programmer->findChild<QAbstractButton*>(QStringLiteral("buttonLive"))->setChecked(true);
        for (int a = 1; a < AttributesPerFixture; ++a)
            programmer->updatePreset(AttributeNames[a], 0.5 + a * 0.01);
        KX::FixtureManager manager(controller.projectorManager(), &registry);
        manager.setLightingSetup(setup);
        int step = 0;
        for (auto _ : state) {
            const int level = step++ % 255 + 1;
            programmer->updatePreset("Dimmer", level / 255.0);
            manager.outputTimerTimeout();
            if ((*firstBuffer(manager, *setup))[0] != level) {
                state.SkipWithError("the fader value did not reach the DMX buffer");
                break;
            }
        }
        manager.setLightingSetup(nullptr);
        delete programmer;
    }
    VantorelMain::clearInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_ProgrammerFaderMoveToDmxTick)->Unit(benchmark::kMicrosecond)->Repetitions(9);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // Kept until the process ends: deleting it leaks what the offscreen platform made.
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    ProgramStartup::registerResources();
    ProgramStartup::registerShowTypes();
    ShowFileModel::createTypeIcons();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    AimReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter, "BM_FaderMoveToDmxTick", "fader move over 64 fixtures to the next DMX tick (engine path)",
            AimNs, 1e3, "us");
    summary(reporter, "BM_ProgrammerFaderMoveToDmxTick",
            "fader move over 64 fixtures to the next DMX tick (through PresetProgrammer)", AimNs, 1e3, "us");
    benchmark::Shutdown();
    ShowFileModel::freeTypeIcons();
    return 0;
}
