#pragma once

#include "engine/model/showfileitem.h"

#include <string>
#include <vector>

namespace KX {
namespace Lighting {

class Preset;

// One DMX universe of the lighting patch: its patch entries (children) place fixtures by name at
// 0-based addresses; `outputs` names the DMX ports it is sent to.
class Universe : public ShowFileItem
{
public:
    static constexpr uint32_t NoAddress = 0xFFFFFFFF;
    // No more patch entries than the universe has channels; a universe stored with more is
    // refused on read (the DMX output renders every entry every tick).
    static constexpr size_t MaxPatchEntries = 512;

    Universe();

    const std::vector<std::string>& outputs() const { return m_outputs; }
    // Both change the list under the tree's write lock (the DMX output reads it under the read
    // lock) and report a change.
    void setOutputs(const std::vector<std::string>& outputs);
    bool hasOutput(const std::string& name) const;
    void removeOutput(const std::string& name);

    // The first address at or after `from` where `count` channels fit inside the 512 without
    // touching a patch entry; NoAddress when none, for a count of 0 or one above 512.
    uint32_t findFreeAddress(uint32_t from, uint32_t count) const;
    // Lets every patched fixture found by name in `fixtures` write its channels into dmx.
    // `highlighted` is sorted. Slots outside the universe are never written.
    void renderDmx(const ShowFileItem* fixtures, const Preset& preset, const std::vector<std::string>& highlighted,
                   uint8_t dmx[512], double master) const;

    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    bool read(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    std::vector<std::string> m_outputs;
};

}  // namespace Lighting
}  // namespace KX
