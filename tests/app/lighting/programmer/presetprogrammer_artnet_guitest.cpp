// A fader move in the programmer goes out on the wire: with "Live" on, the fixture manager's next
// tick sends it through a real Art-Net node on 127.0.0.1 to a receiver on 127.0.0.2, and Blackout
// sends zeros for the intensity.
#include "app/lighting/attributefaders/attributeslider.h"
#include "app/lighting/faders/digipush.h"
#include "app/lighting/programmer/presetprogrammer.h"
#include "app/projectors/widgets/multislider.h"
#include "app/shell/windowkind.h"
#include "engine/io/artnet/artnetnode.h"
#include "engine/io/artnetsettings.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/lighting/patchentry.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"
#include "tests/app/shell/support/shellfixture.h"
#include "tests/io/artnet/support/artnettestpackets.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QPointer>
#include <QUdpSocket>

#include <memory>

namespace {

namespace T = KX::TypeId;

// Two loopback addresses let the node and the receiver bind the same UDP port number at once, and
// keep the traffic on this machine.
const QHostAddress NodeAddress(QStringLiteral("127.0.0.1"));
const QHostAddress PeerAddress(QStringLiteral("127.0.0.2"));
constexpr uint16_t OpDmx = 0x5000;
// An ArtDmx header is 8 bytes of ID and 10 more from opcode to length. The levels follow it, so a
// 20-byte datagram holds two of them.
constexpr int DmxHeaderSize = 18;

// Sets an output chain of its own beside the shell's controller: a registry, a node and a fixture
// manager, with a plain socket as receiver. SetUp starts the controller and the node. The test
// adds the window and the manager once the rig exists, and dmxOfNextTick() then drives one tick
// and reads what arrived.
class ProgrammerArtNet : public KXShellTest::ShellFixture
{
  protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        environment.windows.programmer = &createPresetProgrammer;
        start();
        // Port 0 lets the system pick a free port for the probe, and the receiver then tries the
        // same number on its own address. If that fails, another port is drawn. The probe closes
        // at the end of each pass, which frees the port for the node.
        for (int attempt = 0; attempt < 20 && port == 0; ++attempt) {
            QUdpSocket probe;
            if (!probe.bind(NodeAddress, 0))
                continue;
            const quint16 candidate = probe.localPort();
            if (peer.bind(PeerAddress, candidate))
                port = candidate;
        }
        ASSERT_NE(port, 0) << "no free UDP port on 127.0.0.1 and 127.0.0.2";
        KX::ArtNet::ArtNetNode::Options options;
        options.bindAddress = NodeAddress;
        options.port = port;
        options.broadcastTargets = [] { return std::vector<QHostAddress>{PeerAddress}; };
        node.reset(new KX::ArtNet::ArtNetNode(&registry, options));
        KX::ArtNet::ArtNetSettings s;
        s.setEnabled(true);
        node->setSettings(s);
        node->setEnabled(true);
        // Stops here if the port was taken between the probe's release and the node's bind.
        ASSERT_EQ(node->boundPort(), port);
    }

    void TearDown() override
    {
        // This also runs when SetUp stopped early, so the manager may be null. The window goes
        // while its controller is still there, and the manager goes before the base class takes
        // down the controller whose projector manager it was given.
        delete window.data();
        if (manager)
            manager->setLightingSetup(nullptr);
        manager.reset();
        node.reset();
        ShellFixture::TearDown();
    }

    // The data of the next ArtDmx the receiver gets after a tick, waiting at most two seconds.
    QByteArray dmxOfNextTick()
    {
        // Packets of an earlier tick would pass for the new result, so the queue is emptied before
        // the tick.
        while (peer.hasPendingDatagrams())
            peer.receiveDatagram();
        manager->outputTimerTimeout();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2000) {
            while (peer.hasPendingDatagrams()) {
                const QByteArray d = peer.receiveDatagram().data();
                // Other opcodes are passed over. Asking for at least one level means that an empty
                // result always stands for a timeout.
                if (KXTest::opCodeOf(d) == OpDmx && d.size() > DmxHeaderSize)
                    return d.mid(DmxHeaderSize);
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return QByteArray();
    }

    // Declared before the node and the manager, which are given its address, so it is destroyed
    // after them.
    KX::DeviceRegistry registry;
    QUdpSocket peer;
    quint16 port = 0;
    std::unique_ptr<KX::ArtNet::ArtNetNode> node;
    std::unique_ptr<KX::FixtureManager> manager;
    QPointer<PresetProgrammer> window;
};

TEST_F(ProgrammerArtNet, AFaderMoveGoesOutOnTheNextTickAndBlackoutSendsZeros)
{
    KX::ShowFileItem* setup = controller->lightingSetup();
    auto* fixture = new KX::Lighting::Fixture;
    fixture->setName("Par");
    const char* names[] = {"Dimmer", "Zoom"};
    for (int c = 0; c < 2; ++c) {
        auto* attribute = new KX::Lighting::Attribute;
        attribute->setName(names[c]);
        attribute->setChannels(c + 1);
        fixture->appendChild(attribute);
    }
    setup->firstChildOfType(T::Fixtures)->appendChild(fixture);
    auto* universe = new KX::Lighting::Universe;
    universe->setName("Stage");
    universe->setOutputs({"ArtNET Output 1"});
    auto* entry = new KX::Lighting::PatchEntry;
    // Start 0 and two channels put the Dimmer in the first data byte, the one read below.
    entry->setFixture(fixture, 0, 2);
    universe->appendChild(entry);
    setup->firstChildOfType(T::VirtualUniverses)->appendChild(universe);

    controller->showWindow(WindowKind::Programmer);
    window = dynamic_cast<PresetProgrammer*>(controller->window(WindowKind::Programmer));
    ASSERT_NE(window.data(), nullptr);
    // The node's registry, fed by the programmer's source through the controller's projectors.
    manager.reset(new KX::FixtureManager(controller->projectorManager(), &registry));
    manager->setLightingSetup(setup);

    window->fixtureSelectionModel()->select(controller->model()->indexOfItem(fixture), QItemSelectionModel::Select);
    ASSERT_EQ(window->faderWidgets().size(), 2u);
    auto* dimmer = dynamic_cast<AttributeSlider*>(window->faderWidgets()[0]);
    ASSERT_NE(dimmer, nullptr);
    ASSERT_EQ(dimmer->attributeName(), "Dimmer");
    auto* slider = dimmer->findChild<MultiSlider*>(QStringLiteral("sliderValue"));
    ASSERT_NE(slider, nullptr);

    QByteArray sent = dmxOfNextTick();
    ASSERT_GE(sent.size(), 2) << "no ArtDmx reached the receiver";
    EXPECT_EQ(uint8_t(sent[0]), 0);

    // Live off: the move is programmed but nothing goes out.
    slider->setValue(1000000);
    sent = dmxOfNextTick();
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(uint8_t(sent[0]), 0);

    // The value programmed while blind goes out without a new fader move: 1000000 is full, hence
    // 255.
    window->buttonLive->setChecked(true);
    sent = dmxOfNextTick();
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(uint8_t(sent[0]), 255);

    // Half of the slider's 1000000 is 0.5, and 0.5 * 255 = 127.5 goes out as 127.
    slider->setValue(500000);
    sent = dmxOfNextTick();
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(uint8_t(sent[0]), 127);

    window->pushButtonBlackout->setChecked(true);
    sent = dmxOfNextTick();
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(uint8_t(sent[0]), 0);
    // The programmed 0.5 outlasts the blackout, so 127 returns without touching the fader.
    window->pushButtonBlackout->setChecked(false);
    sent = dmxOfNextTick();
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(uint8_t(sent[0]), 127);
}

} // namespace
