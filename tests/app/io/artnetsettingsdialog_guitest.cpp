/*
 * Runs the Art-Net settings dialog against a live node and checks both directions between them:
 * edits in the form reach the node at once and are announced, and changes from the network reach
 * the form. Most tests use recording sockets, so packets can be delivered by hand and the sent
 * ones counted. Accepting keeps what was applied, while rejecting puts back the earlier settings
 * only if the dialog was edited. The last test uses real sockets, because it needs a port that is
 * truly taken.
 */
#include "app/io/artnetsettingsdialog.h"

#include "tests/app/timeline/support/guienvironment.h"
#include "tests/io/artnet/support/artnettestpackets.h"
#include "tests/support/recordingdatagramnetwork.h"

#include "engine/io/artnet/artnetnode.h"
#include "engine/io/artnetsettings.h"
#include "engine/output/devices/deviceregistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QUdpSocket>

#include <functional>
#include <memory>

using KX::ArtNet::ArtNetNode;
using KX::ArtNet::ArtNetSettings;

namespace {

const QHostAddress Peer(QStringLiteral("127.0.0.9"));

// A node on recording sockets with a few settings of its own, and the dialog over it.
class ArtNetSettingsDialogTest : public ::testing::Test
{
  protected:
    // The node is configured and switched on before the dialog exists, and the record is cleared
    // in between, so pollReplies counts only what happens from the dialog's construction on. Ports
    // are counted from 0 in the settings but from 1 in the widget names: setInputUniverse(2, 11)
    // shows up in spinBoxInput3.
    ArtNetSettingsDialogTest()
    {
        ArtNetNode::Options options;
        options.makeSocket = network.maker();
        // Fixed address lists keep the result independent of the network interfaces of the machine
        // the test runs on.
        options.broadcastTargets = [] { return std::vector<QHostAddress>{QHostAddress(QStringLiteral("127.255.255.255"))}; };
        options.localAddresses = [] { return std::vector<QHostAddress>{}; };
        options.log = [](const std::string&) {};
        node = std::make_unique<ArtNetNode>(&registry, options);
        ArtNetSettings s;
        s.setEnabled(true);
        s.setShortName("Stage Left");
        s.setNet(3);
        s.setSubNet(7);
        s.setInputUniverse(2, 11);
        s.setOutputUniverse(1, 4);
        s.setOutputEnabled(3, true);
        node->setSettings(s);
        node->setEnabled(true);
        network.clearSent();
        dialog = std::make_unique<ArtNetSettingsDialog>(*node);
    }

    // Uses EXPECT_NE because the fatal ASSERT macros only work in functions that return void. The
    // name is added to the failure message, since the pointer alone would not tell which widget is
    // missing.
    template <class T> T* widget(const char* name)
    {
        T* w = dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Counts the ArtPollReply packets sent since the last clearSent. Art-Net puts the opcode after
    // the eight-byte packet ID, low byte first, so 0x2100 appears as 0x00 at index 8 and 0x21 at
    // index 9. Shorter packets are ruled out before those bytes are read.
    int pollReplies() const
    {
        int n = 0;
        for (const auto& s : network.sent())
            n += s.data.size() > 9 && uint8_t(s.data[8]) == 0x00 && uint8_t(s.data[9]) == 0x21;
        return n;
    }

    // Members are destroyed in reverse order: the dialog goes before the node it refers to, and
    // the node before the registry and the network it was built on. Keep this order when adding
    // members.
    KXTest::RecordingDatagramNetwork network;
    KX::DeviceRegistry registry;
    std::unique_ptr<ArtNetNode> node;
    std::unique_ptr<ArtNetSettingsDialog> dialog;
};

TEST_F(ArtNetSettingsDialogTest, ShowsTheNodesSettingsInItsFields)
{
    EXPECT_EQ(dialog->size(), QSize(388, 378));
    EXPECT_EQ(dialog->findChildren<QSpinBox*>().size(), 10); // net, sub-net, 4 inputs, 4 outputs
    EXPECT_EQ(dialog->findChildren<QCheckBox*>().size(), 4);
    EXPECT_TRUE(widget<QGroupBox>("groupBoxNode")->isChecked());
    EXPECT_EQ(widget<QLineEdit>("lineEditNameShort")->text(), QStringLiteral("Stage Left"));
    // Art-Net's name fields are 18 and 64 bytes with a closing null, which leaves 17 and 63
    // characters to type.
    EXPECT_EQ(widget<QLineEdit>("lineEditNameShort")->maxLength(), 17);
    EXPECT_EQ(widget<QLineEdit>("lineEditNameLong")->maxLength(), 63);
    EXPECT_EQ(widget<QSpinBox>("spinBoxNet")->value(), 3);
    // An Art-Net net number has seven bits, so it runs from 0 to 127.
    EXPECT_EQ(widget<QSpinBox>("spinBoxNet")->maximum(), 127);
    EXPECT_EQ(widget<QSpinBox>("spinBoxSubNet")->value(), 7);
    EXPECT_EQ(widget<QSpinBox>("spinBoxInput3")->value(), 11);
    EXPECT_EQ(widget<QSpinBox>("spinBoxOutput2")->value(), 4);
    EXPECT_TRUE(widget<QCheckBox>("checkBoxEnable4")->isChecked());
    // Filling the form wrote nothing back and announced nothing.
    EXPECT_EQ(pollReplies(), 0);
    dialog->show();
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(dialog->grab().toImage(), QStringLiteral("artnetsettingsdialog")));
}

TEST_F(ArtNetSettingsDialogTest, EveryEditIsAppliedAtOnceAndAnnounced)
{
    // setValue emits the change signal just as typing would, so the node already has the new value
    // when the next line reads it.
    widget<QSpinBox>("spinBoxOutput1")->setValue(9);
    EXPECT_EQ(node->settings().outputUniverse(0), 9);
    EXPECT_EQ(node->settings().shortName(), "Stage Left");
    // Exactly one reply: the edit is announced, but not once per field of the form.
    EXPECT_EQ(pollReplies(), 1);

    widget<QCheckBox>("checkBoxEnable1")->setChecked(true);
    EXPECT_TRUE(node->settings().isOutputEnabled(0));

    // A name is taken when its field is left, not on every key.
    QLineEdit* name = widget<QLineEdit>("lineEditNameShort");
    // setText does not emit editingFinished, which stands here for a name still being typed. The
    // test emits the signal itself to play leaving the field.
    name->setText(QStringLiteral("Stage Right"));
    EXPECT_EQ(node->settings().shortName(), "Stage Left");
    emit name->editingFinished();
    EXPECT_EQ(node->settings().shortName(), "Stage Right");

    // Unchecking the node closes its socket; checking it again opens it and announces it.
    widget<QGroupBox>("groupBoxNode")->setChecked(false);
    EXPECT_FALSE(node->hasSocket());
    // Clears the replies to the earlier edits, so that the count below can only come from
    // switching the node on again.
    network.clearSent();
    widget<QGroupBox>("groupBoxNode")->setChecked(true);
    EXPECT_TRUE(node->hasSocket());
    EXPECT_GE(pollReplies(), 1);

    // OK keeps what was applied.
    dialog->accept();
    EXPECT_EQ(node->settings().outputUniverse(0), 9);
    EXPECT_EQ(node->settings().shortName(), "Stage Right");
    EXPECT_TRUE(node->settings().isEnabled());
    EXPECT_TRUE(node->hasSocket());
}

// Every kind of edit, then Cancel: the node is as it was before the dialog opened, the Node
// switch included, and says so on the network.
TEST(ArtNetSettingsDialogCancel, PutsBackTheNodeAsItWasBeforeTheDialog)
{
    // One run of edits followed by Cancel. enabledBefore is both the node's starting state and the
    // state expected afterwards.
    struct Case
    {
        const char* name;
        bool enabledBefore;
        std::function<void(ArtNetSettingsDialog&)> edit;
    };
    const auto box = [](ArtNetSettingsDialog& d, const char* name) {
        return d.findChild<QGroupBox*>(QLatin1String(name));
    };
    const auto spin = [](ArtNetSettingsDialog& d, const char* name) {
        return d.findChild<QSpinBox*>(QLatin1String(name));
    };
    const Case cases[] = {
        {"node switched off", true, [&](ArtNetSettingsDialog& d) { box(d, "groupBoxNode")->setChecked(false); }},
        {"node switched on", false, [&](ArtNetSettingsDialog& d) { box(d, "groupBoxNode")->setChecked(true); }},
        {"off and on again", true,
         [&](ArtNetSettingsDialog& d) {
             // The box ends up as it began although the node was closed and reopened in between,
             // so comparing only the first and last state of the switch would see no edit.
             box(d, "groupBoxNode")->setChecked(false);
             box(d, "groupBoxNode")->setChecked(true);
         }},
        {"universes and net", true,
         [&](ArtNetSettingsDialog& d) {
             // Each value differs from the one set in before, so a field that is not put back
             // shows: net 3 becomes 100, input 5 becomes 15, output 9 becomes 2, and the fourth
             // output goes from on to off.
             spin(d, "spinBoxNet")->setValue(100);
             spin(d, "spinBoxInput1")->setValue(15);
             spin(d, "spinBoxOutput4")->setValue(2);
             d.findChild<QCheckBox*>(QStringLiteral("checkBoxEnable4"))->setChecked(false);
         }},
        {"names, then the node off", true,
         [&](ArtNetSettingsDialog& d) {
             QLineEdit* name = d.findChild<QLineEdit*>(QStringLiteral("lineEditNameLong"));
             name->setText(QStringLiteral("Somewhere else"));
             emit name->editingFinished();
             box(d, "groupBoxNode")->setChecked(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Network, registry and node are new for each case, so nothing left by one edit can hide a
        // failure in the next.
        KXTest::RecordingDatagramNetwork network;
        KX::DeviceRegistry registry;
        ArtNetNode::Options options;
        options.makeSocket = network.maker();
        options.broadcastTargets = [] { return std::vector<QHostAddress>{QHostAddress(QStringLiteral("127.255.255.255"))}; };
        options.localAddresses = [] { return std::vector<QHostAddress>{}; };
        options.log = [](const std::string&) {};
        ArtNetNode node(&registry, options);
        ArtNetSettings before;
        before.setEnabled(c.enabledBefore);
        before.setShortName("Stage Left");
        before.setLongName("Vantorel stage left");
        before.setNet(3);
        before.setInputUniverse(0, 5);
        before.setOutputUniverse(3, 9);
        before.setOutputEnabled(3, true);
        node.setSettings(before);
        node.setEnabled(c.enabledBefore);
        {
            // The record is cleared between the edit and reject, so only what Cancel sends is left
            // in it. The dialog is destroyed at the end of this block, so the checks below also
            // cover its destruction.
            ArtNetSettingsDialog dialog(node);
            c.edit(dialog);
            network.clearSent();
            dialog.reject();
        }
        EXPECT_EQ(node.settings().isEnabled(), c.enabledBefore);
        EXPECT_EQ(node.hasSocket(), c.enabledBefore);
        EXPECT_EQ(node.settings().shortName(), "Stage Left");
        EXPECT_EQ(node.settings().longName(), "Vantorel stage left");
        EXPECT_EQ(node.settings().net(), 3);
        EXPECT_EQ(node.settings().inputUniverse(0), 5);
        EXPECT_EQ(node.settings().outputUniverse(3), 9);
        EXPECT_TRUE(node.settings().isOutputEnabled(3));
        // A node that is on again announces the settings it is back to.
        bool announced = false;
        for (const auto& sent : network.sent())
            announced = announced || (sent.data.size() > 9 && uint8_t(sent.data[8]) == 0x00 && uint8_t(sent.data[9]) == 0x21);
        // Checks both ways: a node that was on must announce itself after Cancel, and one that was
        // off must stay silent, even if the edit had switched it on.
        EXPECT_EQ(announced, c.enabledBefore);
    }
}

// Cancel on an untouched dialog keeps what the network changed while it was open.
TEST_F(ArtNetSettingsDialogTest, CancelWithoutEditsKeepsAnArtAddressFromTheNetwork)
{
    node->setAcceptRemoteConfiguration(true);
    KXTest::AddressFields f;
    // The top bit of an ArtAddress switch byte marks the value as one to apply and the rest is the
    // value, so 0x85 sets net 5.
    f.netSwitch = 0x85;
    f.shortName = "Desk";
    ASSERT_TRUE(network.deliver(KXTest::artAddress(f), Peer));
    // Nothing was edited in the form, so Cancel has nothing to undo. Restoring the settings from
    // the dialog's opening regardless would bring back net 3 and "Stage Left" and lose the change
    // from the network.
    dialog->reject();
    EXPECT_EQ(node->settings().net(), 5);
    EXPECT_EQ(node->settings().shortName(), "Desk");
    EXPECT_TRUE(node->hasSocket());
}

TEST_F(ArtNetSettingsDialogTest, FollowsAnArtAddressFromTheNetwork)
{
    node->setAcceptRemoteConfiguration(true);
    KXTest::AddressFields f;
    f.netSwitch = 0x85;
    f.shortName = "Desk";
    // 0x8C is the apply bit plus 12, and it is expected in the third input's field. In 0x92 below,
    // the apply bit leaves 0x12, whose low four bits give sub-net 2.
    f.swOut[2] = 0x8C;
    f.subSwitch = 0x92;
    network.clearSent();
    ASSERT_TRUE(network.deliver(KXTest::artAddress(f), Peer));
    EXPECT_EQ(widget<QSpinBox>("spinBoxNet")->value(), 5);
    EXPECT_EQ(widget<QSpinBox>("spinBoxSubNet")->value(), 2);
    EXPECT_EQ(widget<QLineEdit>("lineEditNameShort")->text(), QStringLiteral("Desk"));
    EXPECT_EQ(widget<QSpinBox>("spinBoxInput3")->value(), 12);
    // Showing the new values did not write the half-shown form back into the node.
    EXPECT_EQ(node->settings().inputUniverse(2), 12);
    EXPECT_EQ(node->settings().outputUniverse(1), 4);
    EXPECT_EQ(node->settings().net(), 5);
}

} // namespace

// Another program holds UDP port 6454 before the node is switched on in the dialog: the dialog
// says that the port is taken and input is off, and stops saying it once the node has the port.
// Real sockets; the node broadcasts to the loopback address only.
TEST(ArtNetSettingsDialogPort, TellsWhenAnotherProgramHoldsTheArtNetPort)
{
    // DontShareAddress claims the port exclusively, so the node's own bind to it fails for as long
    // as this socket is open.
    QUdpSocket blocker;
    if (!blocker.bind(QHostAddress(QHostAddress::AnyIPv4), 6454, QUdpSocket::DontShareAddress))
        GTEST_SKIP() << "UDP port 6454 is already taken by something else on this machine; the case cannot be set up";
    KX::DeviceRegistry registry;
    // makeSocket is left at its default here, unlike in the other tests, so the node opens real
    // sockets.
    ArtNetNode::Options options;
    options.broadcastTargets = [] { return std::vector<QHostAddress>{QHostAddress(QStringLiteral("127.0.0.1"))}; };
    options.log = [](const std::string&) {};
    ArtNetNode node(&registry, options);
    ArtNetSettingsDialog dialog(node);
    // A child widget's isVisible is false while its window is hidden, so without show the
    // visibility checks below would say nothing about the label.
    dialog.show();
    auto* state = dialog.findChild<QLabel*>(QStringLiteral("labelPortState"));
    auto* nodeBox = dialog.findChild<QGroupBox*>(QStringLiteral("groupBoxNode"));
    ASSERT_NE(state, nullptr);
    ASSERT_NE(nodeBox, nullptr);
    EXPECT_FALSE(state->isVisible()) << "a node that is off has no port to tell about";

    nodeBox->setChecked(true);
    // Stops the test here if the port was not found taken, since the label checks that follow all
    // depend on it.
    ASSERT_TRUE(node.portInUse());
    EXPECT_TRUE(state->isVisible());
    EXPECT_TRUE(state->text().contains(QStringLiteral("6454"))) << state->text().toStdString();
    EXPECT_TRUE(state->text().contains(QStringLiteral("input is off"))) << state->text().toStdString();
    // The text must also name the port the node is actually bound to, next to the one it could not
    // have.
    EXPECT_TRUE(state->text().contains(QString::number(node.boundPort()))) << state->text().toStdString();
    EXPECT_TRUE(ArtNetSettingsDialog::portStateText(node, true).contains(QStringLiteral("6454")));
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(dialog.grab().toImage(), QStringLiteral("artnetsettingsdialog_portinuse")));

    // Freeing the port is followed by switching the node off and on, which makes it bind anew. The
    // label must be hidden in both states: while the node is off, and once it holds the port.
    blocker.close();
    nodeBox->setChecked(false);
    EXPECT_FALSE(state->isVisible());
    nodeBox->setChecked(true);
    EXPECT_FALSE(node.portInUse());
    EXPECT_FALSE(state->isVisible());
    EXPECT_TRUE(ArtNetSettingsDialog::portStateText(node, true).isEmpty());
    nodeBox->setChecked(false);
}
