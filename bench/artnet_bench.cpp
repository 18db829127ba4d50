// The DMX output path and Art-Net parsing. One fixture-manager tick for 8 fully patched universes
// (256 fixtures of 16 channels, three sources each holding a value for every attribute of every
// fixture), each universe sent through an Art-Net output port, so the tick includes building its
// ArtDmx packets: aim under 1 ms, 2 % of the 50 ms period. Parsing: aim at least 10^6 packets per
// second, shown for a full ArtDmx, an ArtPoll and an ArtAddress, and for the node's whole receive
// path of an ArtDmx into an input port.
#include "engine/io/artnet/artnetnode.h"
#include "engine/io/artnet/artnetport.h"
#include "engine/io/artnet/codec/artnetpacketbuilder.h"
#include "engine/io/artnet/codec/artnetpacketparser.h"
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

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double TickAimMs = 1.0;
constexpr double ParseAimPerSecond = 1e6;

// Counts what would go on the wire.
class CountingSocket : public KX::DatagramSocket
{
  public:
    bool bind(const QHostAddress&, quint16, PortSharing) override { return true; }
    quint16 localPort() const override { return 6454; }
    // Nothing is ever pending and the ready handler is dropped, so no traffic arrives through this
    // socket. The receive benchmark hands its datagram straight to the node instead.
    bool hasPendingDatagrams() const override { return false; }
    Datagram receive() override { return {}; }
    void setReadyHandler(std::function<void()>) override {}
    // Reports success for every datagram, so the sender follows its normal path while only the
    // size is recorded.
    bool send(const QByteArray& data, const QHostAddress&, quint16) override
    {
        bytes += uint64_t(data.size());
        return true;
    }
    // Static because the node owns its sockets and the benchmarks cannot reach them. All sockets
    // share this plain, unsynchronised total, so sends have to stay on one thread.
    static uint64_t bytes;
};
uint64_t CountingSocket::bytes = 0;

// Builds an enabled node whose sockets are counting ones and whose only broadcast target is a
// loopback address. The settings and the node each have their own switch, and both are turned on.
// The node is given the registry as a bare pointer, so callers declare the registry first and it
// is destroyed last.
std::unique_ptr<KX::ArtNet::ArtNetNode> makeNode(KX::DeviceRegistry* registry)
{
    KX::ArtNet::ArtNetNode::Options options;
    options.makeSocket = [] { return std::unique_ptr<KX::DatagramSocket>(new CountingSocket); };
    options.broadcastTargets = [] { return std::vector<QHostAddress>{QHostAddress("127.0.0.2")}; };
    auto node = std::make_unique<KX::ArtNet::ArtNetNode>(registry, options);
    node->settings().setEnabled(true);
    node->setEnabled(true);
    return node;
}

// These names tie the preset values to the fixture attributes, so both sides must read them from
// here. The position sets the channel: index 2, "Pan Fine", is channel 3.
const char* const AttributeNames[16] = {"Dimmer", "Pan",   "Pan Fine", "Tilt",   "Tilt Fine", "Red",
                                        "Green",  "Blue",  "White",    "Amber",  "Zoom",      "Focus",
                                        "Gobo",   "Prism", "Strobe",   "Shutter"};

// Builds 8 universes of 32 fixtures with 16 attributes, 4096 attributes in all, and lets three
// sources each supply a value for every one. Only the ticks are timed by the clock below, not this
// setup.
void BM_FixtureManagerTick(benchmark::State& state)
{
    KX::DeviceRegistry registry;
    const auto node = makeNode(&registry);
    std::unique_ptr<KX::ShowFileItem> setup(KX::ShowFileItem::create(KX::TypeId::LightingSetup));
    KX::ShowFileItem* fixtures = setup->firstChildOfType(KX::TypeId::Fixtures);
    KX::ShowFileItem* universes = setup->firstChildOfType(KX::TypeId::VirtualUniverses);
    std::vector<std::string> names;
    for (int u = 0; u < 8; ++u) {
        auto* universe = new KX::Lighting::Universe;
        universes->appendChild(universe);
        // Eight universes share four outputs: u = 0 and u = 4 both name "ArtNET Output 1".
        universe->setOutputs({"ArtNET Output " + std::to_string(u % 4 + 1)});
        for (int f = 0; f < 32; ++f) {
            auto* fixture = new KX::Lighting::Fixture;
            // Numbers run on across universes, from "Fixture 1" to "Fixture 256". They must stay
            // unique because the presets address fixtures by name.
            names.push_back("Fixture " + std::to_string(u * 32 + f + 1));
            fixture->setName(names.back());
            for (int a = 0; a < 16; ++a) {
                auto* attribute = new KX::Lighting::Attribute;
                attribute->setName(AttributeNames[a]);
                // Attribute channels count from 1, while the patch start further down counts from
                // 0.
                attribute->setChannels(a + 1);
                if (a == 0)
                    attribute->setDimmerMode(KX::Lighting::Attribute::DimmerIndependent);
                fixture->appendChild(attribute);
            }
            fixtures->appendChild(fixture);
            auto* entry = new KX::Lighting::PatchEntry;
            universe->appendChild(entry);
            // Fixtures sit back to back. The last one, f = 31, starts at 496 and covers slots 496
            // to 511, which fills the universe's 512 exactly.
            entry->setFixture(fixture, f * 16, 16);
        }
    }
    KX::ProjectorManager projectors(nullptr, &registry);
    KX::Lighting::Preset presets[3];
    KX::PresetOutputSource sources[3];
    for (int s = 0; s < 3; ++s) {
        // Each source gets its own level, so the three never agree on an attribute. Source 0 gives
        // "Dimmer" 0.25 and source 2 gives "Shutter" 0.75 + 0.15 = 0.90, so all values stay below
        // 1.
        for (const std::string& name : names)
            for (int a = 0; a < 16; ++a)
                presets[s].setFixtureValue(name, AttributeNames[a], (s + 1) * 0.25 + a * 0.01);
        // The source is given the preset's address, so the presets are declared first and outlive
        // the sources.
        sources[s].setPreset(&presets[s]);
        projectors.addSource(&sources[s]);
    }
    KX::FixtureManager manager(&projectors, &registry);
    manager.setLightingSetup(setup.get());

    // Google Benchmark may call this function several times while it settles on an iteration
    // count. The total is static, so each call has to start it from zero.
    CountingSocket::bytes = 0;
    const auto start = std::chrono::steady_clock::now();
    // Calls the timer's handler directly, so ticks run back to back with no wait for the period.
    for (auto _ : state)
        manager.outputTimerTimeout();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
        double(state.iterations());
    state.counters["ms_per_tick"] = ms;
    state.counters["aim_ms"] = TickAimMs;
    state.counters["aim_over_time"] = TickAimMs / ms; // above 1: within the aim
    state.counters["bytes_per_tick"] = double(CountingSocket::bytes) / double(state.iterations() + 1);
    manager.setLightingSetup(nullptr);
    // The sources are declared after the projector manager and so are destroyed before it.
    // Removing them here keeps it from holding pointers to dead objects.
    for (auto& source : sources)
        projectors.removeSource(&source);
}
BENCHMARK(BM_FixtureManagerTick)->Unit(benchmark::kMicrosecond);

std::vector<uint8_t> fullDmx()
{
    std::vector<uint8_t> channels(512);
    // The cast wraps at 256, so the 512 channels hold 0 to 255 twice.
    for (size_t i = 0; i < channels.size(); ++i)
        channels[i] = uint8_t(i);
    std::vector<uint8_t> packet;
    KX::ArtNet::ArtNetPacketBuilder::dmx(1, 0, 0, 0, 0, channels.data(), channels.size(), packet);
    return packet;
}

// Makes a zero-filled datagram with the Art-Net header. The eight copied bytes include the
// string's terminating zero, and the operation code follows low byte first: 0x2000 becomes 0x00,
// 0x20. The size must be at least 10 to hold both.
std::vector<uint8_t> packetOf(uint16_t opCode, size_t size)
{
    std::vector<uint8_t> p(size, 0);
    std::memcpy(p.data(), "Art-Net", 8);
    p[8] = uint8_t(opCode & 0xFF);
    p[9] = uint8_t(opCode >> 8);
    return p;
}

// Times repeated parsing of one datagram into one reused packet. The parser's result is not looked
// at, so the datagram has to be well formed, or the rate would be that of a rejection.
// DoNotOptimize keeps the compiler from dropping results that nothing else reads.
void parse(benchmark::State& state, const std::vector<uint8_t>& datagram)
{
    KX::ArtNet::ArtNetPacket packet;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        KX::ArtNet::ArtNetPacketParser::parse(datagram.data(), datagram.size(), packet);
        benchmark::DoNotOptimize(packet.dmx.dataSize);
        benchmark::DoNotOptimize(packet.kind);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double rate = double(state.iterations()) / seconds;
    state.counters["packets_per_s"] = rate;
    state.counters["rate_over_aim"] = rate / ParseAimPerSecond; // above 1: within the aim
}

void BM_ParseArtDmx512(benchmark::State& state)
{
    parse(state, fullDmx());
}
BENCHMARK(BM_ParseArtDmx512);

void BM_ParseArtPoll(benchmark::State& state)
{
    parse(state, packetOf(0x2000, 14));
}
BENCHMARK(BM_ParseArtPoll);

void BM_ParseArtAddress(benchmark::State& state)
{
    std::vector<uint8_t> p = packetOf(0x6000, 107);
    // Both texts are copied without a terminator; the zero fill from packetOf ends them.
    std::memcpy(&p[14], "Desk", 4);
    std::memcpy(&p[32], "A lighting desk", 15);
    parse(state, p);
}
BENCHMARK(BM_ParseArtAddress);

// The node's receive path: the parser, the addressing checks and the copy into the input port.
void BM_NodeReceivesArtDmx512(benchmark::State& state)
{
    KX::DeviceRegistry registry;
    const auto node = makeNode(&registry);
    const std::vector<uint8_t> packet = fullDmx();
    // Makes a deep copy of the packet once, before the clock starts, so the copy is not part of
    // the rate.
    const QByteArray datagram(reinterpret_cast<const char*>(packet.data()), int(packet.size()));
    const QHostAddress sender("127.0.0.2");
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        node->parsePacket(datagram, sender);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double rate = double(state.iterations()) / seconds;
    state.counters["packets_per_s"] = rate;
    state.counters["rate_over_aim"] = rate / ParseAimPerSecond;
    // Reads a channel back after the timing, so the data delivered to the port counts as used.
    benchmark::DoNotOptimize(node->input(0)->readChannel(5));
}
BENCHMARK(BM_NodeReceivesArtDmx512);

// Building alone, for reference: one full ArtDmx.
void BM_BuildArtDmx512(benchmark::State& state)
{
    // The output vector lives outside the loop, so its storage can be reused from one packet to
    // the next.
    std::vector<uint8_t> channels(512, 0x80), out;
    for (auto _ : state) {
        KX::ArtNet::ArtNetPacketBuilder::dmx(7, 1, 0, 0, 4, channels.data(), channels.size(), out);
        benchmark::DoNotOptimize(out.data());
    }
    // The library divides this counter by its own measured time, CPU time by default, whereas the
    // parsing rates above come from a wall clock.
    state.counters["packets_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildArtDmx512);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // The tick benchmark creates its lighting setup from a type id, so the types have to be
    // registered before any benchmark runs.
    KX::registerLightingTypes();
    // Initialize removes the flags it knows from argc and argv. Whatever is left counts as
    // unrecognised and ends the program with 1 before anything is measured.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
