#pragma once

#include "engine/output/devices/dmxdevice.h"

#include <mutex>
#include <vector>

namespace KX {

// A DMX port of the virtual laser device: 512 channels kept in memory, written and read back.
class VirtualDmxPort : public DmxDevice
{
public:
    VirtualDmxPort(std::string name, int direction);

    int open() override;
    int close() override;
    bool isOpen() override;
    int direction() override;
    int channelCount() override;
    uint8_t readChannel(int index) override;
    void readChannels(int first, int count, uint8_t* destination) override;
    void writeChannel(int index, uint8_t value) override;
    void writeChannels(int first, int count, const uint8_t* source) override;
    void send() override;
    std::string displayName() override;
    uint8_t isAvailable() override;

    // Universes sent so far.
    int sends() const;

    static constexpr int Channels = 512;
    // The availability answer of virtual ports: neither true nor false, so that only a listing
    // that asks for it finds them.
    static constexpr uint8_t VirtualAvailability = 3;

private:
    mutable std::mutex m_mutex;
    int m_direction;
    int m_users = 0;
    int m_sends = 0;
    std::vector<uint8_t> m_channels;
};

}  // namespace KX
