// The road of one fader move to the wire: with "Live" on, moving the programmer's Dimmer fader
// reaches "ArtNET Output 1" in the next tick's ArtDmx; Flash sends full and then the old value;
// Blackout sends zeros. The fixture manager reads the controller's projector manager, where the
// programmer registered its output source, and writes to a real Art-Net node on 127.0.0.2 that
// sends to a receiver on 127.0.0.1. A second run captures the same datagrams on the loopback
// interface with tshark and decodes them as Art-Net there (needs root and tshark; skipped
// otherwise).
#include "tests/app/lighting/programmer/support/programmerfixture.h"

#include "app/lighting/attributefaders/attributeslider.h"
#include "app/widgets/multislider.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/lighting/patchentry.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"
#include "tests/support/artnetwire.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

#include <memory>
#include <vector>

namespace {

namespace T = KX::TypeId;

constexpr int DmxHeaderSize = 18;
// Spot 1 at address 1: Dimmer on channel 1, Red (following the dimmer) on channel 2.
constexpr int DimmerSlot = 0;
constexpr int RedSlot = 1;

// What the receiver saw of the first ArtDmx after each step.
struct Step
{
    const char* what;
    uint8_t dimmer;
    uint8_t red;
    bool allZero;
};

class ProgrammerArtNet : public KXProgrammerTest::ProgrammerFixture
{
  protected:
    void SetUp() override
    {
        ProgrammerFixture::SetUp();
        ASSERT_TRUE(wire.ready()) << wire.error;
        port = wire.port();

        KX::ShowFileItem* setup = controller->lightingSetup();
        static_assert(DimmerSlot == 0 && RedSlot == 1, "channels follow the attribute order");
        spot = addFixture("Spot 1", {{"Dimmer"}, {"Red", KX::Lighting::Attribute::DimmerScaled}});
        auto* universe = new KX::Lighting::Universe;
        universe->setName("Stage");
        universe->setOutputs({"ArtNET Output 1"});
        auto* entry = new KX::Lighting::PatchEntry;
        entry->setFixture(spot, 0, 2);
        universe->appendChild(entry);
        setup->firstChildOfType(T::VirtualUniverses)->appendChild(universe);

        openWindow();
        ASSERT_NE(window.data(), nullptr);
        manager.reset(new KX::FixtureManager(controller->projectorManager(), &registry));
        manager->setLightingSetup(setup);
    }

    void TearDown() override
    {
        if (manager)
            manager->setLightingSetup(nullptr);
        manager.reset();
        ProgrammerFixture::TearDown();
    }

    void drain() { wire.drain(); }
    QByteArray nextDmx() { return wire.nextDmx(); }

    AttributeSlider* fader(const char* attribute)
    {
        for (QWidget* w : window->faderWidgets())
            if (auto* slider = dynamic_cast<AttributeSlider*>(w))
                if (slider->attributeName() == attribute)
                    return slider;
        return nullptr;
    }

    // Drives the window as a user would and records the first ArtDmx after each step.
    void runScenario(std::vector<Step>& seen)
    {
        const auto record = [&](const char* what) {
            QByteArray dmx = nextDmx();
            ASSERT_GE(dmx.size(), 2) << "no ArtDmx after: " << what;
            // A tick already under way when the step was taken may still send the state before
            // it: the step must show in the tick after that at the latest.
            if (!seen.empty() && uint8_t(dmx[DimmerSlot]) == seen.back().dimmer &&
                uint8_t(dmx[RedSlot]) == seen.back().red) {
                dmx = nextDmx();
                ASSERT_GE(dmx.size(), 2) << "no second ArtDmx after: " << what;
            }
            seen.push_back({what, uint8_t(dmx[DimmerSlot]), uint8_t(dmx[RedSlot]),
                            dmx.count('\0') == dmx.size()});
        };
        window->fixtureSelectionModel()->select(controller->model()->indexOfItem(spot),
                                                QItemSelectionModel::ClearAndSelect);
        AttributeSlider* dimmer = fader("Dimmer");
        AttributeSlider* red = fader("Red");
        ASSERT_NE(dimmer, nullptr);
        ASSERT_NE(red, nullptr);
        auto* live = window->findChild<QAbstractButton*>("buttonLive");
        auto* blackout = window->findChild<QAbstractButton*>("pushButtonBlackout");
        ASSERT_NE(live, nullptr);
        ASSERT_NE(blackout, nullptr);
        live->setChecked(true);
        red->findChild<MultiSlider*>()->setValue(1000000);

        drain();
        dimmer->findChild<MultiSlider*>()->setValue(500000);
        EXPECT_DOUBLE_EQ(value("Dimmer"), 0.5);
        record("fader at 50 %");

        auto* flash = dimmer->findChild<QAbstractButton*>("buttonFlash");
        ASSERT_NE(flash, nullptr);
        drain();
        QTest::mousePress(flash, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(value("Dimmer"), 1.0);
        record("flash pressed");
        drain();
        QTest::mouseRelease(flash, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(value("Dimmer"), 0.5);
        record("flash released");

        drain();
        blackout->setChecked(true);
        record("blackout on");
        drain();
        blackout->setChecked(false);
        record("blackout off");
    }

    double value(const char* attribute)
    {
        double v = -1;
        return window->programmed().fixtureValue(spot, attribute, v) ? v : -1;
    }

    static void expectRoad(const std::vector<Step>& seen)
    {
        // 0.5 of 255 truncates to 127; Red follows the dimmer.
        const Step expected[] = {{"fader at 50 %", 127, 127, false},
                                 {"flash pressed", 255, 255, false},
                                 {"flash released", 127, 127, false},
                                 {"blackout on", 0, 0, true},
                                 {"blackout off", 127, 127, false}};
        ASSERT_EQ(seen.size(), std::size(expected));
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(int(seen[i].dimmer), int(expected[i].dimmer)) << expected[i].what;
            EXPECT_EQ(int(seen[i].red), int(expected[i].red)) << expected[i].what;
            EXPECT_EQ(seen[i].allZero, expected[i].allZero) << expected[i].what;
        }
    }

    KX::DeviceRegistry registry;
    KXTest::ArtNetWire wire{registry};
    quint16 port = 0;
    std::unique_ptr<KX::FixtureManager> manager;
    KX::ShowFileItem* spot = nullptr;
};

TEST_F(ProgrammerArtNet, FaderFlashAndBlackoutReachTheNextTickOnTheWire)
{
    std::vector<Step> seen;
    runScenario(seen);
    expectRoad(seen);
}

TEST_F(ProgrammerArtNet, TsharkDecodesTheSameValuesFromTheLoopbackCapture)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "capturing on the loopback interface needs root; tshark check not run";
    const QString tshark = QStandardPaths::findExecutable(QStringLiteral("tshark"));
    if (tshark.isEmpty())
        GTEST_SKIP() << "tshark not found (Debian package tshark); capture not decoded";
    const QString portText = QString::number(port);

    // Decoded live, one line per ArtDmx: "Capturing on" can come before the filter sees the first
    // datagram, so the scenario starts only once a datagram of the unlit rig was decoded.
    QProcess capture;
    capture.start(tshark, {"-i", "lo", "-n", "-l", "-f", "udp dst port " + portText + " and src host 127.0.0.2",
                           "-d", "udp.port==" + portText + ",artnet", "-Y",
                           "artnet.header.opcode == 0x5000 && artnet.output.length == 512", "-T", "fields", "-e",
                           "udp.payload"});
    QByteArray decoded;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000 && capture.state() != QProcess::NotRunning && !decoded.contains('\n')) {
        QTest::qWait(20);
        decoded += capture.readAllStandardOutput();
    }
    if (capture.state() != QProcess::Running) {
        const QByteArray said = capture.readAllStandardError();
        GTEST_SKIP() << "tshark cannot capture on lo here: " << said.toStdString();
    }
    ASSERT_TRUE(decoded.contains('\n')) << "tshark decoded no ArtDmx of the unlit rig: "
                                        << capture.readAllStandardError().toStdString();

    std::vector<Step> seen;
    runScenario(seen);
    // The datagrams still on their way are decoded before the capture stops.
    QTest::qWait(300);
    capture.terminate();
    if (!capture.waitForFinished(10000)) {
        capture.kill();
        capture.waitForFinished(2000);
    }
    decoded += capture.readAllStandardOutput();
    expectRoad(seen);

    // The dimmer byte of each decoded ArtDmx, repeats folded: the same road as the receiver saw.
    std::vector<int> road;
    for (const QByteArray& line : decoded.split('\n')) {
        const QByteArray payload = QByteArray::fromHex(line.trimmed());
        if (payload.size() < DmxHeaderSize + 2)
            continue;
        const int dimmer = uint8_t(payload[DmxHeaderSize + DimmerSlot]);
        if (road.empty() || road.back() != dimmer)
            road.push_back(dimmer);
    }
    // Ticks before the first move send the unlit rig.
    if (!road.empty() && road.front() == 0)
        road.erase(road.begin());
    EXPECT_EQ(road, (std::vector<int>{127, 255, 127, 0, 127}));
}

} // namespace
