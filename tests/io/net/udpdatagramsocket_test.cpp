#include "engine/io/net/udpdatagramsocket.h"

#include "tests/support/scopedcoreapplication.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <QUdpSocket>

#include <string>
#include <vector>

using KX::DatagramSocket;
using KX::UdpDatagramSocket;
using KXTest::ScopedCoreApplication;

namespace {

// Waits, without turning the event loop, until the kernel holds a datagram for the socket.
bool waitForPending(const DatagramSocket& socket)
{
    QElapsedTimer timer;
    timer.start();
    while (!socket.hasPendingDatagrams() && timer.elapsed() < 5000)
        QThread::msleep(1);
    return socket.hasPendingDatagrams();
}

TEST(UdpDatagramSocket, KeepsTellingAfterAQueuedReadEmptiedItUnderANotification)
{
    // A node reads what one turn left on a queued call. When that call empties the socket after
    // the notifier has fired, the notification finds nothing to read; the toolkit's socket then
    // waits for a read before it tells again, and without one it stays silent for good.
    ScopedCoreApplication application;
    UdpDatagramSocket socket;
    ASSERT_TRUE(socket.bind(QHostAddress::LocalHost, 0, DatagramSocket::PortSharing::Exclusive));
    std::vector<std::string> received;
    const auto readAll = [&] {
        while (socket.hasPendingDatagrams())
            received.push_back(socket.receive().data.toStdString());
    };
    socket.setReadyHandler(readAll);
    QUdpSocket sender;
    ASSERT_EQ(sender.writeDatagram("first", QHostAddress::LocalHost, socket.localPort()), 5);
    ASSERT_TRUE(waitForPending(socket));
    QMetaObject::invokeMethod(&sender, readAll, Qt::QueuedConnection);
    ASSERT_TRUE(ScopedCoreApplication::processUntil([&] { return !received.empty(); }));
    // Lets the notification of the first datagram come, if it has not yet.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(sender.writeDatagram("second", QHostAddress::LocalHost, socket.localPort()), 6);
    EXPECT_TRUE(ScopedCoreApplication::processUntil([&] { return received.size() == 2; }, 5000))
        << "the socket no longer tells of datagrams";
    EXPECT_EQ(received, (std::vector<std::string>{"first", "second"}));
}

} // namespace
