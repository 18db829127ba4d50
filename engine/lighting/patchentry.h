#pragma once

#include "engine/model/dmxpatchentry.h"
#include "engine/model/showfileitem.h"

#include <string>

namespace KX {
namespace Lighting {

// Places one fixture of the setup at a start address in a DMX universe (a child of the universe).
// Links the fixture while the tree is live; holds its name in files and while detached.
class PatchEntry : public ShowFileItem, public DmxPatchEntry
{
public:
    PatchEntry();

    // Links the fixture at the address with its channel count and reports the change.
    void setFixture(ShowFileItem* fixture, int address, int channelCount);
    ShowFileItem* fixture() const { return m_fixture; }
    // The linked fixture's path name, else the stored name.
    std::string fixtureName() const override;
    // 0-based, 0..511 when valid; files may hold anything and the renderer checks every slot.
    int32_t address() const override { return m_address; }
    int32_t channelCount() const override { return m_channelCount; }
    void setAddress(int32_t address) { m_address = address; }
    void setChannelCount(int32_t count) { m_channelCount = count; }

    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    void linkRemoved(ShowFileItem* target) override;
    void resolveLinks() override;
    void unresolveLinks() override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    void dropFixtureLink();

    ShowFileItem* m_fixture = nullptr;
    std::string m_name;
    int32_t m_address = 0;
    int32_t m_channelCount = 1;
};

}  // namespace Lighting
}  // namespace KX
