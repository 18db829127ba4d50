/*
 * Stores attribute values per fixture and per group in two lists sorted by name, with one entry
 * per name. Lookups bisect these lists, so every insertion goes to the position entryLowerBound
 * finds, and readEntries sorts and folds what a file delivers. On top of that sit the operations
 * playback needs: merge lays one preset over another, expandGroups turns group values into fixture
 * values, and crossfade blends two presets. The public setters and getters just pick the list and
 * forward to the shared static helpers.
 */
#include "engine/lighting/preset.h"

#include "engine/lighting/fixturegroup.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/namedlink.h"
#include "engine/model/typeids.h"

#include <algorithm>

namespace KX {
namespace Lighting {

namespace {

const char kDimmer[] = "Dimmer";

// Must order names exactly as the bisecting lookups do, or they would miss entries in a list
// sorted with it.
bool entryLess(const NamedValueList& a, const NamedValueList& b)
{
    return NamedValueList::nameLess(a.name(), b.name());
}

}  // namespace

Preset::Preset() : ShowFileItem(1, false) {}

// Returns the index of the first entry at or after `from` whose name is not less than the one
// sought, or the list size. The caller guarantees that entries before `from` sort below the name;
// otherwise the hint would hide a match.
size_t Preset::entryLowerBound(const Entries& list, const std::string& name, size_t from)
{
    if (from > list.size())
        from = list.size();
    // Merges walk two sorted lists with the same names mostly: the hint is then the answer.
    if (from < list.size() && !NamedValueList::nameLess(list[from].name(), name))
        return from;
    auto it = std::lower_bound(list.begin() + static_cast<std::ptrdiff_t>(from), list.end(), name,
                               [](const NamedValueList& e, const std::string& key) {
                                   return NamedValueList::nameLess(e.name(), key);
                               });
    return static_cast<size_t>(it - list.begin());
}

const NamedValueList* Preset::findEntry(const Entries& list, const std::string& name)
{
    const size_t i = entryLowerBound(list, name);
    return i < list.size() && list[i].name() == name ? &list[i] : nullptr;
}

NamedValueList* Preset::findEntry(Entries& list, const std::string& name)
{
    const size_t i = entryLowerBound(list, name);
    return i < list.size() && list[i].name() == name ? &list[i] : nullptr;
}

// Finds or creates the entry. The reference points into the list, so use it before anything else
// is inserted or erased there.
NamedValueList& Preset::entryFor(Entries& list, const std::string& name)
{
    const size_t i = entryLowerBound(list, name);
    if (i < list.size() && list[i].name() == name)
        return list[i];
    return *list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), NamedValueList(name));
}

void Preset::setValue(Entries& list, const std::string& name, const std::string& attribute, double value)
{
    entryFor(list, name).set(attribute, value);
}

// An entry that loses its last attribute is erased, so hasFixtureEntry and hasGroupEntry turn
// false. The result tells whether the entry existed, not whether it held the attribute.
bool Preset::removeValue(Entries& list, const std::string& name, const std::string& attribute)
{
    const size_t i = entryLowerBound(list, name);
    if (i >= list.size() || list[i].name() != name)
        return false;
    list[i].remove(attribute);
    if (list[i].isEmpty())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
}

// The returned flag separates a stored 0 from a missing value, since `v` is 0 when there is no
// entry.
bool Preset::value(const Entries& list, const std::string& name, const std::string& attribute, double& v)
{
    v = 0.0;
    const NamedValueList* e = findEntry(list, name);
    return e && e->find(attribute, v);
}

// Replaces the whole entry, so attributes missing from the new one disappear; merging would have
// kept them.
void Preset::storeEntry(Entries& list, const NamedValueList& entry)
{
    const size_t i = entryLowerBound(list, entry.name());
    if (i < list.size() && list[i].name() == entry.name())
        list[i] = entry;
    else
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), entry);
}

void Preset::clear()
{
    m_fixtures.clear();
    m_groups.clear();
}

void Preset::setFixtureValue(const std::string& fixture, const std::string& attribute, double value)
{
    setValue(m_fixtures, fixture, attribute, value);
}

void Preset::setGroupValue(const std::string& group, const std::string& attribute, double value)
{
    setValue(m_groups, group, attribute, value);
}

bool Preset::removeFixtureValue(const std::string& fixture, const std::string& attribute)
{
    return removeValue(m_fixtures, fixture, attribute);
}

bool Preset::removeGroupValue(const std::string& group, const std::string& attribute)
{
    return removeValue(m_groups, group, attribute);
}

bool Preset::fixtureValue(const std::string& fixture, const std::string& attribute, double& v) const
{
    return value(m_fixtures, fixture, attribute, v);
}

bool Preset::groupValue(const std::string& group, const std::string& attribute, double& v) const
{
    return value(m_groups, group, attribute, v);
}

namespace {

// Maps null to an empty name, so the pointer overloads can forward without a check of their own.
std::string nameOf(const ShowFileItem* item)
{
    return item ? item->name() : std::string();
}

}  // namespace

void Preset::setFixtureValue(const ShowFileItem* fixture, const std::string& attribute, double v)
{
    setFixtureValue(nameOf(fixture), attribute, v);
}

void Preset::setGroupValue(const ShowFileItem* group, const std::string& attribute, double v)
{
    setGroupValue(nameOf(group), attribute, v);
}

bool Preset::removeFixtureValue(const ShowFileItem* fixture, const std::string& attribute)
{
    return removeFixtureValue(nameOf(fixture), attribute);
}

bool Preset::removeGroupValue(const ShowFileItem* group, const std::string& attribute)
{
    return removeGroupValue(nameOf(group), attribute);
}

bool Preset::fixtureValue(const ShowFileItem* fixture, const std::string& attribute, double& v) const
{
    return fixtureValue(nameOf(fixture), attribute, v);
}

bool Preset::groupValue(const ShowFileItem* group, const std::string& attribute, double& v) const
{
    return groupValue(nameOf(group), attribute, v);
}

bool Preset::hasFixtureEntry(const std::string& name) const
{
    return findEntry(m_fixtures, name) != nullptr;
}

bool Preset::hasGroupEntry(const std::string& name) const
{
    return findEntry(m_groups, name) != nullptr;
}

NamedValueList Preset::valuesForFixture(const std::string& fixture) const
{
    const NamedValueList* e = findEntry(m_fixtures, fixture);
    return e ? *e : NamedValueList();
}

// Points into the preset without copying and is null when there is no entry. Changing the preset
// can invalidate it; valuesForFixture gives a copy instead.
const NamedValueList* Preset::fixtureEntry(const std::string& fixture) const
{
    return findEntry(m_fixtures, fixture);
}

void Preset::setFixtureEntry(const NamedValueList& entry)
{
    storeEntry(m_fixtures, entry);
}

void Preset::setGroupEntry(const NamedValueList& entry)
{
    storeEntry(m_groups, entry);
}

void Preset::scaleAttribute(const std::string& attribute, double factor)
{
    for (NamedValueList& e : m_groups)
        e.scale(attribute, factor);
    for (NamedValueList& e : m_fixtures)
        e.scale(attribute, factor);
}

// Walks both sorted lists in step. Merging B and C into A and C: B is inserted at 1, the position
// moves to 2, and C is found there at once and merged.
void Preset::mergeEntries(Entries& into, const Entries& from)
{
    size_t pos = 0;
    for (const NamedValueList& incoming : from) {
        pos = entryLowerBound(into, incoming.name(), pos);
        if (pos < into.size() && into[pos].name() == incoming.name())
            into[pos].merge(incoming);
        else
            into.insert(into.begin() + static_cast<std::ptrdiff_t>(pos), incoming);
        // Names in `from` are sorted and unique, so the next one belongs after this entry.
        ++pos;
    }
}

void Preset::merge(const Preset& other)
{
    if (&other == this)
        return;
    mergeEntries(m_groups, other.m_groups);
    mergeEntries(m_fixtures, other.m_fixtures);
}

// Builds a preset with fixture entries only. Groups are applied in name order, so for a fixture in
// two groups the later group wins on a shared attribute.
std::unique_ptr<Preset> Preset::expandGroups(const Preset& source, const GroupLookup& groupMembers)
{
    std::unique_ptr<Preset> result(new Preset);
    std::vector<std::string> members;
    for (const NamedValueList& group : source.m_groups) {
        members.clear();
        // A group the lookup does not know contributes nothing; without a lookup at all, just the
        // fixture values remain.
        if (!groupMembers || !groupMembers(group.name(), members))
            continue;
        for (const std::string& member : members)
            entryFor(result->m_fixtures, member).merge(group);
    }
    // Comes last so that a fixture's own value beats its group's: Dimmer 0.5 from the group and
    // 0.8 from the fixture give 0.8.
    for (const NamedValueList& fixture : source.m_fixtures)
        entryFor(result->m_fixtures, fixture.name()).merge(fixture);
    return result;
}

std::unique_ptr<Preset> Preset::expandGroups(const Preset& source, const ShowFileItem* groups)
{
    return expandGroups(source, [groups](const std::string& name, std::vector<std::string>& members) {
        const auto* group = NamedLink::find<const FixtureGroup>(groups, name);
        if (!group)
            return false;
        // Members are read from the group on each call, so a changed membership shows in the next
        // expansion.
        members = group->memberNames();
        return true;
    });
}

// Blends entries present in both lists. One found only in `result` keeps its values, and one found
// only in `to` is skipped.
void Preset::crossfadeEntries(Entries& result, const Entries& to, double fadeIn, double fadeOut)
{
    size_t pos = 0;
    for (const NamedValueList& t : to) {
        pos = entryLowerBound(result, t.name(), pos);
        if (pos >= result.size() || result[pos].name() != t.name())
            continue;
        NamedValueList& r = result[pos];
        double f = 0.0;
        double g = 1.0;
        r.find(kDimmer, f);
        t.find(kDimmer, g);
        // The dimmer's direction picks the factor for the entry's whole blend: from 0.2 to 0.8
        // uses fadeIn, from 0.8 to 0.2 uses fadeOut, and equal levels use fadeIn.
        r.blendTowards(t, g >= f ? fadeIn : fadeOut);
        ++pos;
    }
}

std::unique_ptr<Preset> Preset::crossfade(const Preset& from, const Preset& to, double fadeIn, double fadeOut)
{
    std::unique_ptr<Preset> result(new Preset);
    // The finished fade is a plain copy of `to`. This is also the point where entries found only
    // in `to` appear and those found only in `from` vanish.
    if (fadeIn == 1.0 && fadeOut == 1.0) {
        result->copyValues(to);
        return result;
    }
    result->copyValues(from);
    if (fadeIn == 0.0 && fadeOut == 0.0)
        return result;
    crossfadeEntries(result->m_groups, to.m_groups, fadeIn, fadeOut);
    crossfadeEntries(result->m_fixtures, to.m_fixtures, fadeIn, fadeOut);
    return result;
}

// Copies the two value lists and nothing of the item itself, such as its name.
void Preset::copyValues(const Preset& other)
{
    if (&other == this)
        return;
    m_fixtures = other.m_fixtures;
    m_groups = other.m_groups;
}

void Preset::writeData(BlockFile& file) const
{
    // Fixtures go first, then groups, each list preceded by its count; readValues depends on this
    // order.
    for (const Entries* list : {&m_fixtures, &m_groups}) {
        file.writeInt32(static_cast<int32_t>(list->size()));
        for (const NamedValueList& e : *list)
            e.write(file);
    }
}

// Leaves the list sorted and free of repeats on success. On failure it may be partly filled, and
// readValues does the clean-up.
bool Preset::readEntries(BlockFile& file, Entries& list)
{
    list.clear();
    const int32_t count = file.readInt32();
    // An entry takes at least 12 bytes: version, empty name, pair count.
    if (file.failed() || count < 0 || static_cast<uint64_t>(count) * 12u > file.immediateLeft())
        return false;
    // The count was checked first, so a damaged file cannot force a huge allocation: a count of 3
    // needs at least 36 bytes left. The 64-bit product there cannot overflow.
    list.resize(static_cast<size_t>(count));
    for (NamedValueList& e : list)
        if (!e.read(file))
            return false;
    // Files written by other programs may hold unsorted or repeated entries: sort them and fold
    // repeats into one, the later values winning, so that every lookup can bisect.
    std::stable_sort(list.begin(), list.end(), entryLess);
    Entries unique;
    unique.reserve(list.size());
    for (NamedValueList& e : list) {
        // Sorting has put equal names side by side, so comparing with the last kept entry is
        // enough. The stable sort keeps their file order, which decides whose value is the later
        // one.
        if (!unique.empty() && unique.back().name() == e.name())
            unique.back().merge(e);
        else
            unique.push_back(std::move(e));
    }
    list.swap(unique);
    return true;
}

void Preset::readData(BlockFile& file)
{
    // The result is not passed on; after a failed read the preset is empty.
    readValues(file);
}

void Preset::copyData(const ShowFileItem& other)
{
    // An item of another type leaves the values unchanged.
    if (const auto* o = dynamic_cast<const Preset*>(&other))
        copyValues(*o);
}

bool Preset::acceptsChild(int) const
{
    return false;
}

int Preset::typeId() const
{
    return TypeId::Preset;
}

bool Preset::readValues(BlockFile& file)
{
    // All or nothing: if the groups fail, the fixtures already read are cleared too, so no
    // half-read preset remains.
    if (readEntries(file, m_fixtures) && readEntries(file, m_groups))
        return true;
    clear();
    return false;
}

}  // namespace Lighting
}  // namespace KX
