// The main window's status bar says when another program holds the Art-Net port and the node's
// input is off, and stops saying it once the node has the port. A real socket holds UDP port
// 6454; the controller's node broadcasts to the loopback address only.
#include "tests/app/shell/support/shellfixture.h"

#include "engine/io/artnet/artnetnode.h"

#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QUdpSocket>

namespace {

class ArtNetPortState : public KXShellTest::ShellFixture
{
  protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        environment.artNetBroadcastTargets = [] {
            return std::vector<QHostAddress>{QHostAddress(QStringLiteral("127.0.0.1"))};
        };
    }

    QLabel* stateLabel()
    {
        auto* window = qobject_cast<QMainWindow*>(controller->timeLineEditor());
        return window ? window->statusBar()->findChild<QLabel*>(QStringLiteral("labelArtNetPortState")) : nullptr;
    }

    void switchNode(bool on)
    {
        KX::ArtNet::ArtNetNode* node = controller->artNetNode();
        node->settings().setEnabled(on);
        node->setEnabled(on);
    }
};

TEST_F(ArtNetPortState, TheStatusBarTellsWhileAnotherProgramHoldsThePort)
{
    QUdpSocket blocker;
    if (!blocker.bind(QHostAddress(QStringLiteral("127.0.0.1")), 6454, QUdpSocket::DontShareAddress))
        GTEST_SKIP() << "UDP port 6454 is already taken by something else on this machine; the case cannot be set up";
    start();
    QLabel* state = stateLabel();
    ASSERT_NE(state, nullptr);
    controller->timeLineEditor()->show();
    EXPECT_FALSE(state->isVisible()) << "the node is off in a new lighting setup";

    switchNode(true);
    ASSERT_TRUE(controller->artNetNode()->portInUse());
    EXPECT_TRUE(state->isVisible());
    EXPECT_TRUE(state->text().contains(QStringLiteral("6454"))) << state->text().toStdString();
    EXPECT_TRUE(state->text().contains(QStringLiteral("input is off"))) << state->text().toStdString();
    EXPECT_TRUE(controller->timeLineEditor()->grab().save(
        QDir::current().filePath(QStringLiteral("shell_artnet_port_in_use.png"))));

    blocker.close();
    switchNode(false);
    switchNode(true);
    EXPECT_FALSE(controller->artNetNode()->portInUse());
    EXPECT_FALSE(state->isVisible());
    switchNode(false);
}

} // namespace
