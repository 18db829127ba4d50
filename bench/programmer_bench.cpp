// One fader move of the preset programmer until it stands in the next DMX tick's buffers: the
// value written for 64 selected fixtures, the live output rebuilt (the recalled cue state with the
// programmer's values over it), then one fixture-manager tick that merges the sources, renders the
// two universes and builds their ArtDmx packets. Aim: under 1 ms.
#include "engine/io/artnet/artnetnode.h"
#include "engine/io/net/datagramsocket.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/lightingtypes.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/lighting/output/presetoutputsource.h"
#include "engine/lighting/patchentry.h"
#include "engine/lighting/preset.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/playback/projectormanager.h"

#include "bench/aimreporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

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

// 64 fixtures of 16 channels, 32 to a universe, each universe on its own Art-Net output; the
// output source carries the programmer's live preset.
struct Rig
{
    Rig()
    {
        KX::ArtNet::ArtNetNode::Options options;
        options.makeSocket = [] { return std::unique_ptr<KX::DatagramSocket>(new DiscardingSocket); };
        options.broadcastTargets = [] { return std::vector<QHostAddress>{QHostAddress("127.0.0.2")}; };
        node = std::make_unique<KX::ArtNet::ArtNetNode>(&registry, options);
        node->settings().setEnabled(true);
        node->setEnabled(true);

        setup.reset(KX::ShowFileItem::create(KX::TypeId::LightingSetup));
        KX::ShowFileItem* fixtureFolder = setup->firstChildOfType(KX::TypeId::Fixtures);
        KX::ShowFileItem* universes = setup->firstChildOfType(KX::TypeId::VirtualUniverses);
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
                selected.push_back(fixture);
                auto* entry = new KX::Lighting::PatchEntry;
                universe->appendChild(entry);
                entry->setFixture(fixture, f * AttributesPerFixture, AttributesPerFixture);
            }
        }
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

    const std::vector<uint8_t>& firstBuffer() const
    {
        return *manager->bufferForUniverse(setup->firstChildOfType(KX::TypeId::VirtualUniverses)->child(0));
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
        if (rig.firstBuffer()[0] != level) {
            state.SkipWithError("the fader value did not reach the DMX buffer");
            break;
        }
    }
}
BENCHMARK(BM_FaderMoveToDmxTick)->Unit(benchmark::kMicrosecond)->Repetitions(9);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    KX::registerLightingTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    AimReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter, "BM_FaderMoveToDmxTick", "fader move over 64 fixtures to the next DMX tick (engine path)",
            AimNs, 1e3, "us");
    benchmark::Shutdown();
    return 0;
}
