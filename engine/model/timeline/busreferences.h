#pragma once

#include <string>
#include <vector>

namespace KX {

class BlockFile;
class ProjectionBus;
class ShowFileItem;

// The projection busses a clip is assigned to: links while the tree is live, kept sorted by
// identity (a set), and the stored names while unlinked. The owning item holds the links (it
// is the busses' dependent); every operation that changes them takes the owner.
class BusReferences
{
  public:
    const std::vector<ProjectionBus*>& busses() const { return m_busses; }
    const std::vector<std::string>& names() const { return m_names; }
    bool holdsLinks() const { return !m_busses.empty(); }
    bool isEmpty() const { return m_busses.empty() && m_names.empty(); }

    // By identity.
    bool contains(const ShowFileItem* bus) const;
    // True when one of the linked busses has the bus's name (byte-wise).
    bool containsName(const ShowFileItem* bus) const;

    // Clears the names and replaces every link by links to the given busses.
    void set(ShowFileItem& owner, const std::vector<ProjectionBus*>& busses);
    // Links each stored name found in `folder` (names without a match are dropped) and clears the
    // names; false when there were no names to resolve.
    bool resolve(ShowFileItem& owner, const ShowFileItem* folder);
    // The links become their path names and are dropped; nothing without links.
    void unresolve(ShowFileItem& owner);
    // The bus went away: forgets it; false when it was not one of ours.
    bool removed(const ShowFileItem* target);
    // Drops every link the owner still holds and the names.
    void clear(ShowFileItem& owner);
    // Links the other's busses again, or copies its names when it holds no links.
    void copyFrom(ShowFileItem& owner, const BusReferences& other);

    // int32 count, then the linked busses' path names when there are links, else the names.
    void write(BlockFile& file) const;
    // The same form; a count that is negative or larger than the data left reads no names.
    bool read(BlockFile& file);
    // The older form: one string, the only bus name ("" names none).
    void readSingle(BlockFile& file);

  private:
    void link(ShowFileItem& owner, ProjectionBus* bus);

    std::vector<ProjectionBus*> m_busses;
    std::vector<std::string> m_names;
};

} // namespace KX
