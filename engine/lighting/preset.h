#pragma once

#include "engine/model/namedvaluelist.h"
#include "engine/model/showfileitem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KX {

class BlockFile;

namespace Lighting {

// A lighting state: values 0..1 per attribute name, for single fixtures and for fixture groups.
// Both lists are sorted by entry name with at most one entry per name (NamedValueList order).
// Presets travel as copies: whoever receives a newly created preset owns it. A preset is also a
// show object (stored presets, a cue's "Cue Preset", the setup's "Persistent Params").
class Preset : public ShowFileItem
{
public:
    using Entries = std::vector<NamedValueList>;
    // Members of the group of that name; false when there is no such group.
    using GroupLookup = std::function<bool(const std::string& group, std::vector<std::string>& members)>;

    Preset();

    void clear();
    bool isEmpty() const { return m_fixtures.empty() && m_groups.empty(); }

    // Values, by fixture or group name.
    void setFixtureValue(const std::string& fixture, const std::string& attribute, double value);
    void setGroupValue(const std::string& group, const std::string& attribute, double value);
    // Drops the pair, and the entry once it has none left; true when the entry existed.
    bool removeFixtureValue(const std::string& fixture, const std::string& attribute);
    bool removeGroupValue(const std::string& group, const std::string& attribute);
    // `value` becomes 0, then the stored value when there is one.
    bool fixtureValue(const std::string& fixture, const std::string& attribute, double& value) const;
    bool groupValue(const std::string& group, const std::string& attribute, double& value) const;
    // The same for an item, which stands for its name.
    void setFixtureValue(const ShowFileItem* fixture, const std::string& attribute, double value);
    void setGroupValue(const ShowFileItem* group, const std::string& attribute, double value);
    bool removeFixtureValue(const ShowFileItem* fixture, const std::string& attribute);
    bool removeGroupValue(const ShowFileItem* group, const std::string& attribute);
    bool fixtureValue(const ShowFileItem* fixture, const std::string& attribute, double& value) const;
    bool groupValue(const ShowFileItem* group, const std::string& attribute, double& value) const;
    bool hasFixtureEntry(const std::string& name) const;
    bool hasGroupEntry(const std::string& name) const;
    // A copy of the fixture's entry; an empty one (no name, no pairs) when there is none.
    NamedValueList valuesForFixture(const std::string& fixture) const;
    // The fixture's entry without a copy, or null.
    const NamedValueList* fixtureEntry(const std::string& fixture) const;
    // Replaces the fixture entry of the same name or inserts it at its sorted place.
    void setFixtureEntry(const NamedValueList& entry);
    void setGroupEntry(const NamedValueList& entry);
    const Entries& fixtureEntries() const { return m_fixtures; }
    const Entries& groupEntries() const { return m_groups; }

    // Multiplies that attribute in every group entry, then every fixture entry that has it.
    void scaleAttribute(const std::string& attribute, double factor);

    // Every value of `other` is set here, other's winning on conflicts; values only here remain.
    void merge(const Preset& other);
    // Fixture entries only: each group's values spread onto its members (in group name order,
    // so later groups win), then the source's fixture values on top.
    static std::unique_ptr<Preset> expandGroups(const Preset& source, const GroupLookup& groupMembers);
    // Groups looked up in the setup's "Fixture Groups" folder by name or "#index"; none without
    // a folder.
    static std::unique_ptr<Preset> expandGroups(const Preset& source, const ShowFileItem* groups);
    // From `from` towards `to`: entries whose "Dimmer" rises (or stays) follow fadeIn, falling
    // ones fadeOut. Entries and pairs that only `to` holds appear once both factors are 1.
    static std::unique_ptr<Preset> crossfade(const Preset& from, const Preset& to, double fadeIn, double fadeOut);

    // Copies both lists.
    void copyValues(const Preset& other);

    // Block body: fixture entries, then group entries, each an int32 count and the entries.
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    // Entries are sorted and duplicates merged after reading. False (and an empty preset) when a
    // count is negative or larger than the data left.
    bool readValues(BlockFile& file);
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    bool sameValues(const Preset& other) const
    {
        return m_fixtures == other.m_fixtures && m_groups == other.m_groups;
    }

private:
    static size_t entryLowerBound(const Entries& list, const std::string& name, size_t from = 0);
    static NamedValueList* findEntry(Entries& list, const std::string& name);
    static const NamedValueList* findEntry(const Entries& list, const std::string& name);
    static NamedValueList& entryFor(Entries& list, const std::string& name);
    static void setValue(Entries& list, const std::string& name, const std::string& attribute, double value);
    static bool removeValue(Entries& list, const std::string& name, const std::string& attribute);
    static bool value(const Entries& list, const std::string& name, const std::string& attribute, double& v);
    static void storeEntry(Entries& list, const NamedValueList& entry);
    static void mergeEntries(Entries& into, const Entries& from);
    static void crossfadeEntries(Entries& result, const Entries& to, double fadeIn, double fadeOut);
    static bool readEntries(BlockFile& file, Entries& list);

    Entries m_fixtures;
    Entries m_groups;
};

}  // namespace Lighting
}  // namespace KX
