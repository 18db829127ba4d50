#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>

namespace KXTest {

// Floods a UDP port on 127.0.0.1 as several unrelated programs would: `senders` threads, each
// with its own socket, send `perSender` copies of `datagram` as fast as they can. The caller's
// thread keeps running the event loop meanwhile, so the receiver reads while the flood goes on.
// Answers how many datagrams went out, or -1 when a socket could not be made.
long long floodLoopback(uint16_t port, const QByteArray& datagram, int senders, int perSender);

// Calls send every 50 ms, running the event loop between, until handled() holds (true) or
// timeoutMs have passed (false).
bool sendUntil(const std::function<void()>& send, const std::function<bool()>& handled, int timeoutMs = 10000);

} // namespace KXTest
