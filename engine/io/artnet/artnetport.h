#pragma once

#include "engine/output/devices/dmxdevice.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace KX {
namespace ArtNet {

class ArtNetNode;

// One DMX universe of the Art-Net node, reached by everyone else through the device registry: a
// sending port that a writer fills and sends, or a receiving port the node fills from the
// network. Open and close only count users. Writes never change the buffer's length and put
// nothing on the network by themselves; only send does.
//
// Main thread only, but for the listener list, which the recursive mutex guards together with the
// notification of listeners.
class ArtNetPort : public DmxDevice
{
  public:
    static constexpr int Output = 1;
    static constexpr int Input = 2;

    ArtNetPort(ArtNetNode* node, std::string name, int kind);
    ~ArtNetPort() override;

    int open() override;
    int close() override;
    bool isOpen() override;
    int direction() override;
    int channelCount() override;
    void addListener(DmxDeviceListener* listener) override;
    void removeListener(DmxDeviceListener* listener) override;
    uint8_t readChannel(int index) override;
    void readChannels(int first, int count, uint8_t* destination) override;
    void writeChannel(int index, uint8_t value) override;
    void writeChannels(int first, int count, const uint8_t* source) override;
    // Sending ports: marks the port active and has the node send an ArtDmx of the whole buffer.
    void send() override;
    std::string displayName() override;
    // 1 (true): the patch window lists Art-Net ports.
    uint8_t isAvailable() override;

    // Receiving ports: the buffer becomes exactly these bytes, then the listeners are told.
    void receive(const uint8_t* data, size_t length);

    bool isActive() const { return m_active; }
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    const std::vector<uint8_t>& channels() const { return m_channels; }
    // The sequence the next ArtDmx carries; taking it advances the counter (255 -> 1).
    uint8_t sequence() const { return m_sequence; }
    uint8_t takeSequence();

  private:
    int m_openCount = 0;
    bool m_active = false;
    int m_kind;
    int m_index = 0;
    std::vector<uint8_t> m_channels;
    ArtNetNode* m_node;
    uint8_t m_sequence = 1;
    std::recursive_mutex m_mutex;
    std::vector<DmxDeviceListener*> m_listeners;
};

} // namespace ArtNet
} // namespace KX
