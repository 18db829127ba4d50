#pragma once

#include "engine/model/showfileitem.h"

#include <string>
#include <vector>

namespace KX {
namespace Lighting {

// A named set of fixtures of the setup that presets and the programmer address as one. While the
// tree is live it links its members; in files and while detached it holds their names. At most
// one of the two lists is in use.
class FixtureGroup : public ShowFileItem
{
public:
    FixtureGroup();

    // Path names of the linked members, else the stored names; in membership order.
    std::vector<std::string> memberNames() const;
    const std::vector<ShowFileItem*>& members() const { return m_members; }
    // Links the fixture unless it is a member already. Does not report a change: callers work
    // on a clone that they hand to the model.
    void addMember(ShowFileItem* fixture);
    void removeMember(ShowFileItem* fixture);

    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    void linkRemoved(ShowFileItem* target) override;
    void resolveLinks() override;
    void unresolveLinks() override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    std::vector<ShowFileItem*> m_members;  // linked, while resolved
    std::vector<std::string> m_names;      // stored, while unresolved
};

}  // namespace Lighting
}  // namespace KX
