#pragma once

// Two Art-Net nodes on loopback: a receiving node on 127.0.0.1 whose first input port is
// registered in a given device registry, and a sending node on 127.0.0.2 whose first output port
// sends that universe to it. Both on one free UDP port; for tests of whatever watches a port.

#include <cstdint>
#include <memory>
#include <string>

namespace KX {
class DeviceRegistry;
class DmxDevice;
} // namespace KX

namespace KXTest {

class ArtNetLoopback
{
  public:
    explicit ArtNetLoopback(KX::DeviceRegistry& registry);
    ~ArtNetLoopback();

    // False when no port was free or a node could not bind; `error` says why.
    bool ready() const { return m_ready; }
    std::string error;

    // The receiving port, as registered.
    KX::DmxDevice* input() const;
    // Sets a channel of the sending port and sends the whole universe once.
    void send(int channel, uint8_t value);

  private:
    struct Nodes;
    std::unique_ptr<Nodes> m_nodes;
    bool m_ready = false;
};

} // namespace KXTest
