/*
 * Sends UDP traffic at a receiver that lives on the calling thread. The flood uses worker threads
 * while the caller pumps the event loop; the repeated send does everything on the caller's thread,
 * alternating between sending and pumping.
 */
#include "tests/support/udpburst.h"

#include "tests/support/scopedcoreapplication.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

namespace KXTest {

long long floodLoopback(uint16_t port, const QByteArray& datagram, int senders, int perSender)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    std::vector<int> sockets;
    for (int i = 0; i < senders; ++i) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            // Sockets opened so far are closed before giving up; no thread has started yet.
            for (int s : sockets)
                ::close(s);
            return -1;
        }
        sockets.push_back(fd);
    }
    std::atomic<long long> sent{0};
    std::atomic<int> running{senders};
    std::vector<std::thread> threads;
    for (int fd : sockets) {
        // fd is copied because the loop variable changes; the rest is captured by reference, which
        // holds because every thread is joined before the function returns.
        threads.emplace_back([&, fd] {
            for (int n = 0; n < perSender; ++n)
                if (::sendto(fd, datagram.constData(), size_t(datagram.size()), 0,
                             reinterpret_cast<const sockaddr*>(&to), sizeof to) == datagram.size())
                    ++sent;
            --running;
        });
    }
    // The wait only keeps events flowing. If it times out, the joins below still wait for the
    // senders to finish.
    ScopedCoreApplication::processUntil([&] { return running == 0; }, 120000);
    for (std::thread& t : threads)
        t.join();
    for (int fd : sockets)
        ::close(fd);
    return sent;
}

bool sendUntil(const std::function<void()>& send, const std::function<bool()>& handled, int timeoutMs)
{
    // The default 10000 ms allows at most 200 sends; a timeout of zero sends nothing and only asks
    // handled().
    for (int waited = 0; waited < timeoutMs; waited += 50) {
        send();
        if (ScopedCoreApplication::processUntil(handled, 50))
            return true;
    }
    return handled();
}

} // namespace KXTest
