#pragma once

#include <cstdint>

namespace KX {
namespace Lighting {

// The 512 slots of one DMX universe as fixture writers see them: a fixture at a 0-based address
// writes its channel c (counted from 1) to slot address + c - 1. Slots outside 0..511 are
// skipped whatever the patch says, so hostile patch data cannot write past the buffer.
class DmxSlots
{
public:
    static constexpr int64_t SlotCount = 512;

    explicit DmxSlots(uint8_t* dmx) : m_dmx(dmx) {}

    void set(int64_t address, int64_t channel, uint8_t value)
    {
        const int64_t slot = slotOf(address, channel);
        if (slot >= 0)
            m_dmx[slot] = value;
    }
    // 0 for a slot outside the universe.
    uint8_t get(int64_t address, int64_t channel) const
    {
        const int64_t slot = slotOf(address, channel);
        return slot >= 0 ? m_dmx[slot] : 0;
    }
    uint8_t* data() const { return m_dmx; }

private:
    // -1 outside the universe; the limits keep the sum far from overflow.
    static int64_t slotOf(int64_t address, int64_t channel)
    {
        if (address < -SlotCount || address > SlotCount || channel < -SlotCount || channel > 2 * SlotCount)
            return -1;
        const int64_t slot = address + channel - 1;
        return slot >= 0 && slot < SlotCount ? slot : -1;
    }

    uint8_t* m_dmx;
};

}  // namespace Lighting
}  // namespace KX
