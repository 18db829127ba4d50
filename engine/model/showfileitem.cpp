#include "engine/model/showfileitem.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/showfileitemmodel.h"
#include "engine/model/typefactory.h"
#include "engine/model/typeids.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace KX {

namespace {

constexpr const char* blanks = " \f\n\r\t\v";

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Names beginning with '#' stand for index references and are never stored.
bool isIndexReference(const std::string& name)
{
    return !name.empty() && name[0] == '#';
}

// What setName stores for an item with no siblings.
std::string detachedName(const std::string& text)
{
    std::string name = trimmed(text);
    if (isIndexReference(name))
        name.clear();
    return name;
}

// Old frames, frame objects and paths of block version 1 carry no name and no record flag.
bool isLegacyUnnamedForm(int typeId, int blockVersion)
{
    switch (typeId) {
    case TypeId::Frame:
    case TypeId::VectorObject:
    case TypeId::RawObject:
    case TypeId::RasterObject:
    case TypeId::Path:
        return blockVersion == 1;
    default:
        return false;
    }
}

// Where the last run of digits of a name starts (its size when it ends in none). A loop, not
// find_last_not_of: that searches the set of digits for every character.
size_t trailingDigitsStart(std::string_view name)
{
    size_t i = name.size();
    while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9')
        --i;
    return i;
}

// The number a run of decimal digits spells, false when it does not fit. The digits are known:
// from_chars checks each character again and costs several times this in a pass of thousands.
bool readCount(std::string_view digits, unsigned long long& count)
{
    constexpr unsigned long long limit = std::numeric_limits<unsigned long long>::max();
    unsigned long long value = 0;
    for (const char c : digits) {
        const unsigned digit = unsigned(c - '0');
        if (value > limit / 10 || (value == limit / 10 && digit > limit % 10))
            return false;
        value = value * 10 + digit;
    }
    count = value;
    return true;
}

// Asks for the name and links of the item a few places ahead in a list being walked: the items
// of a frame of output lie all over the heap, and waiting for each in turn is most of a walk
// over thousands of them.
// `Write` asks for the lines to be written.
template <int Write = 0, class Item> void prefetchItem(const std::vector<Item*>& list, size_t i)
{
    constexpr size_t ahead = 8;
    if (i + ahead < list.size()) {
        const char* item = reinterpret_cast<const char*>(list[i + ahead]);
        // The first 64 bytes of an item span two lines unless it starts on one.
        __builtin_prefetch(item, Write);
        __builtin_prefetch(item + 63, Write);
    }
}

// Counts of one base name known to be taken, from..to, for a caller whose taken names only grow.
struct TakenCounts
{
    unsigned long long from = 0;
    unsigned long long to = 0;
};

// The counting rule of unique names: "Laser2" counts on from 2, anything else gets " #n". The
// base ends in a character that is not a digit, so base and count read back from the name made.
struct CountingStart
{
    std::string base;
    unsigned long long count = 0;
};

// True when the name counts on from its own trailing digits, which start at `digits` and spell
// `count`; false when " #" is to be appended and counting starts from 0.
bool countsOn(std::string_view name, size_t& digits, unsigned long long& count)
{
    digits = trailingDigitsStart(name);
    count = 0;
    if (digits == 0 || digits >= name.size())
        return false;
    // A count too large to hold counts from 0.
    if (!readCount(name.substr(digits), count))
        count = 0;
    return true;
}

CountingStart countingStart(const std::string& name)
{
    CountingStart start;
    size_t digits = 0;
    if (countsOn(name, digits, start.count))
        start.base = name.substr(0, digits);
    else
        start.base = name + " #";
    return start;
}

// The first count after `start` that isTaken(count) refuses. `run`, when given, keeps the counts
// of the base found taken so far, so that many names of one base are counted in linear time
// instead of each counting up from its own start.
template <class IsCountTaken>
unsigned long long freeCount(unsigned long long start, const IsCountTaken& isTaken, TakenCounts* run)
{
    unsigned long long counter = start;
    // Every count from start + 1 to the end of a known run that reaches it is taken.
    const bool inRun = run && run->to > 0 && run->from <= start + 1 && start <= run->to;
    if (inRun)
        counter = run->to;
    for (;;) {
        ++counter;
        if (!isTaken(counter)) {
            if (run) {
                // The caller takes the count: the run now ends at it.
                if (!inRun)
                    run->from = start + 1;
                run->to = counter;
            }
            return counter;
        }
    }
}

void appendCount(std::string& text, unsigned long long count)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    text.append(digits, end);
}

// The first free name of the counting rule, by whole candidates.
template <class IsTaken> std::string countedName(const std::string& name, const IsTaken& isTaken)
{
    const CountingStart start = countingStart(name);
    // One buffer for all candidates: the first name of a crowded base may try thousands.
    std::string candidate;
    freeCount(
        start.count,
        [&](unsigned long long count) {
            candidate.assign(start.base);
            appendCount(candidate, count);
            return isTaken(candidate);
        },
        nullptr);
    return candidate;
}

// A set of names for many lookups at once (thousands of objects moved into a frame of output):
// open addressing over views of names that stay in place while it is used. It grows with the
// names put in rather than being sized for all names that might come: names of a drawing end
// in counts and seldom land here, and a table for all of them would be cleared for nothing.
// No empty name.
class NameTable
{
public:
    bool contains(std::string_view name) const
    {
        return m_held > 0 && !m_slots[slotOf(m_slots, name, hashOf(name))].name.empty();
    }
    void insert(std::string_view name)
    {
        if (2 * (m_held + 1) > m_slots.size())
            grow();
        const size_t hash = hashOf(name);
        Slot& slot = m_slots[slotOf(m_slots, name, hash)];
        if (slot.name.empty())
            ++m_held;
        slot = Slot{hash, name};
    }

private:
    struct Slot
    {
        size_t hash = 0;
        std::string_view name;  // empty: free
    };

    static size_t hashOf(std::string_view name) { return std::hash<std::string_view>()(name); }
    // The slot holding the name, or the free slot where it would go.
    static size_t slotOf(const std::vector<Slot>& slots, std::string_view name, size_t hash)
    {
        const size_t mask = slots.size() - 1;
        size_t i = hash & mask;
        while (!slots[i].name.empty() && (slots[i].hash != hash || slots[i].name != name))
            i = (i + 1) & mask;
        return i;
    }
    void grow()
    {
        std::vector<Slot> slots(std::max<size_t>(16, 2 * m_slots.size()));
        for (const Slot& slot : m_slots) {
            if (!slot.name.empty())
                slots[slotOf(slots, slot.name, slot.hash)] = slot;
        }
        m_slots.swap(slots);
    }

    std::vector<Slot> m_slots;  // a power of two in size, at most half full
    size_t m_held = 0;
};

// The taken names of one insertion, kept as the counting rule reads them: a name that ends in a
// count written as counts are written ("Line #12", no leading zero) as its base and that number,
// every other name whole. The candidates of a base then cost a bit test instead of a comparison
// with a name somewhere in the heap. Holds views of names that stay in place while it is used.
class TakenNames
{
    struct Counts;

public:
    // Where a name stands in the table, for a count taken after it without reading it again.
    struct Place
    {
        Counts* counts = nullptr;  // the counts of its base, when it splits and the base has some
        size_t baseSize = 0;
        unsigned long long count = 0;
        bool taken = false;
    };

    Place place(std::string_view name) const
    {
        Place at;
        std::string_view base;
        if (!split(name, base, at.count)) {
            at.taken = m_whole.contains(name);
            return at;
        }
        at.counts = find(base);
        at.baseSize = base.size();
        at.taken = at.counts && at.counts->has(at.count);
        return at;
    }
    void insert(std::string_view name)
    {
        std::string_view base;
        unsigned long long count = 0;
        if (!split(name, base, count)) {
            m_whole.insert(name);
            return;
        }
        Counts* counts = find(base);
        if (!counts) {
            counts = &m_counted[base];
            m_lastBase = base;
            m_last = counts;
        }
        counts->add(count);
    }
    // The counting rule's first free name for `name`, taken at once and written over it. The
    // base stays in place; only the count after it is rewritten, and candidates are counts of
    // the base, tested without being written out. `at` is where place() found the name, so a
    // name that splits into a known base and a count is not read again.
    void takeCounted(std::string& name, const Place& at)
    {
        // A name that splits reads as the counting rule reads it: the same base and start.
        if (at.counts) {
            writeCount(name, at.baseSize, takeFrom(*at.counts, at.count));
            return;
        }
        size_t baseSize = 0;
        unsigned long long start = 0;
        if (!countsOn(name, baseSize, start)) {
            name += " #";
            baseSize = name.size();
        }
        const std::string_view base(name.data(), baseSize);
        Counts* counts = find(base);
        if (!counts) {
            // Keyed by a view: the key string lives in the table's own list of bases.
            m_bases.emplace_back(base);
            counts = &m_counted[m_bases.back()];
            m_lastBase = m_bases.back();
            m_last = counts;
        }
        writeCount(name, baseSize, takeFrom(*counts, start));
    }

private:
    // The counts of one base: a bit per count up to a few words per count held, so that the
    // usual runs from 1 cost bits, the rest a set.
    struct Counts
    {
        std::vector<uint64_t> bits;
        std::unordered_set<unsigned long long> far;  // all beyond the bits
        size_t held = 0;
        TakenCounts run;

        bool has(unsigned long long count) const
        {
            const unsigned long long word = count / 64;
            if (word < bits.size())
                return ((bits[word] >> (count % 64)) & 1u) != 0;
            return !far.empty() && far.count(count) != 0;
        }
        void add(unsigned long long count)
        {
            ++held;
            const unsigned long long word = count / 64;
            if (word >= bits.size()) {
                if (word >= 2 * held + 8) {
                    far.insert(count);
                    return;
                }
                bits.resize(std::max<size_t>(size_t(word) + 1, 2 * bits.size()), 0);
                for (auto it = far.begin(); it != far.end();) {
                    if (*it / 64 < bits.size()) {
                        bits[size_t(*it / 64)] |= uint64_t(1) << (*it % 64);
                        it = far.erase(it);
                    } else {
                        ++it;
                    }
                }
            }
            bits[size_t(word)] |= uint64_t(1) << (count % 64);
        }
    };

    static unsigned long long takeFrom(Counts& counts, unsigned long long start)
    {
        const unsigned long long count =
            freeCount(start, [&counts](unsigned long long c) { return counts.has(c); }, &counts.run);
        counts.add(count);
        return count;
    }
    // Replaces what follows the base by the count; a count of as many digits as the old one is
    // written over it in place.
    static void writeCount(std::string& name, size_t baseSize, unsigned long long count)
    {
        char text[24];
        const size_t size = size_t(std::to_chars(text, text + sizeof text, count).ptr - text);
        if (name.size() == baseSize + size)
            std::copy(text, text + size, name.begin() + std::ptrdiff_t(baseSize));
        else
            name.replace(baseSize, std::string::npos, text, size);
    }

    // Base and count of a name whose last run of digits is written without leading zeros and
    // fits; false for every other name. Two names split alike only when they are equal.
    static bool split(std::string_view name, std::string_view& base, unsigned long long& count)
    {
        const size_t start = trailingDigitsStart(name);
        if (start == 0 || start == name.size())
            return false;
        const std::string_view digits = name.substr(start);
        if (digits.size() > 1 && digits.front() == '0')
            return false;
        if (!readCount(digits, count))
            return false;
        base = name.substr(0, start);
        return true;
    }
    Counts* find(std::string_view base) const
    {
        // Runs of one base are the rule: the last one found is asked first.
        if (m_last && m_lastBase == base)
            return m_last;
        const auto it = m_counted.find(base);
        if (it == m_counted.end())
            return nullptr;
        // The key's view, not the asker's: a candidate's buffer changes.
        m_lastBase = it->first;
        m_last = const_cast<Counts*>(&it->second);
        return m_last;
    }

    NameTable m_whole;
    std::unordered_map<std::string_view, Counts> m_counted;
    // Bases that no taken name holds; a deque keeps them in place.
    std::deque<std::string> m_bases;
    mutable std::string_view m_lastBase;
    mutable Counts* m_last = nullptr;
};

}  // namespace

// --- Locking -------------------------------------------------------------------------------

ShowFileItem::WriteLocker::WriteLocker(ShowFileItem* item) : m_item(item), m_model(item ? item->m_observer : nullptr)
{
    if (m_model)
        m_model->lockForWrite(m_item);
}

ShowFileItem::WriteLocker::~WriteLocker()
{
    if (m_model)
        m_model->unlock(m_item);
}

void ShowFileItem::lockWrite()
{
    if (m_observer)
        m_observer->lockForWrite(this);
}

void ShowFileItem::unlockWrite()
{
    if (m_observer)
        m_observer->unlock(this);
}

// --- Construction --------------------------------------------------------------------------

ShowFileItem::ShowFileItem(int version, bool propagate) : m_propagate(propagate), m_version(version) {}

ShowFileItem::ShowFileItem(const ShowFileItem& other)
    : m_propagate(other.m_propagate), m_version(other.m_version), m_flags(other.m_flags), m_record(other.m_record)
{
    // Detached, so no sibling and no listener: the lock and the look-ups of setName are skipped
    // (output frames copy items by the thousand).
    if (!other.m_name.empty())
        m_name = detachedName(other.m_name);
    if (!other.m_children.empty())
        appendChildCopies(other);
}

ShowFileItem::~ShowFileItem()
{
    dropLinks();
    dropDependents();
    if (m_parent)
        m_parent->takeChild(this);
    // Only a root still has an observer here. Its children's removal is announced, but no change
    // of the root: its class part is gone, and an observer asking it anything would reach the
    // abstract base.
    if (!m_children.empty()) {
        WriteLocker lock(this);
        removeChildren(0, childCount());
    }
}

ShowFileItem* ShowFileItem::create(uint32_t typeId)
{
    return TypeFactory::instance().create(typeId);
}

// --- Virtual defaults ----------------------------------------------------------------------

ShowFileItem& ShowFileItem::assignAll(const ShowFileItem& other)
{
    assign(other);
    return *this;
}

void ShowFileItem::writeData(BlockFile&) const {}

void ShowFileItem::readData(BlockFile&) {}

void ShowFileItem::postLoad() {}

void ShowFileItem::dropChildAt(unsigned index)
{
    deleteChildAt(index);
    // Saturates: a count that large says damage all the same.
    if (m_droppedOnLoad < UINT16_MAX)
        ++m_droppedOnLoad;
}

ShowFileItem* ShowFileItem::clone() const
{
    ShowFileItem* copy = create(static_cast<uint32_t>(typeId()));
    if (copy)
        copy->assign(*this);
    return copy;
}

void ShowFileItem::copyData(const ShowFileItem&) {}

void ShowFileItem::copyFrom(const ShowFileItem& other)
{
    copyData(other);
}

void ShowFileItem::linkChanged(ShowFileItem*)
{
    changed();
}

void ShowFileItem::linkRemoved(ShowFileItem*) {}

const std::string* ShowFileItem::leadingText() const
{
    return nullptr;
}

void ShowFileItem::changed()
{
    if (isLoading()) {
        m_changePending = true;
        return;
    }
    if (!m_observer || m_notifying)
        return;
    m_notifying = true;
    m_observer->itemChanged(this);
    if (m_parent && m_propagate)
        m_parent->changed();
    {
        WriteLocker lock(this);
        const std::vector<ShowFileItem*> dependents(m_dependents.begin(), m_dependents.end());
        for (ShowFileItem* dependent : dependents) {
            if (hasDependent(dependent))
                dependent->linkChanged(this);
        }
    }
    m_notifying = false;
}

void ShowFileItem::resolveLinks()
{
    WriteLocker lock(this);
    for (ShowFileItem* child : m_children)
        child->resolveLinks();
}

void ShowFileItem::unresolveLinks()
{
    WriteLocker lock(this);
    for (ShowFileItem* child : m_children)
        child->unresolveLinks();
}

// --- Names ---------------------------------------------------------------------------------

void ShowFileItem::setName(const std::string& text)
{
    const std::string name = trimmed(text);
    WriteLocker lock(this);
    if (m_name == name)
        return;
    std::string newName;
    if (!name.empty()) {
        if (isIndexReference(name)) {
            m_name.clear();
            return;
        }
        // A clash that counts up to the name the item already has is still a rename: notified.
        ShowFileItem* sibling = findSibling(name);
        newName = (sibling && sibling != this) ? uniqueChildName(m_parent, this, name) : name;
    }
    m_name = newName;
    if (m_observer) {
        m_observer->itemRenamed(this);
        if (m_parent && m_propagate)
            m_parent->changed();
    }
}

std::string ShowFileItem::name() const
{
    return m_name;
}

std::string ShowFileItem::uniqueChildName(const ShowFileItem* parent, const ShowFileItem* item,
                                          const std::string& name)
{
    // Candidates are compared by name only: a '#' candidate read from a hostile file would
    // otherwise select a child by index and never come out free.
    ShowFileItem* lockable = const_cast<ShowFileItem*>(parent);
    WriteLocker lock(lockable);
    if (!parent)
        return countedName(name, [](const std::string&) { return false; });
    // One pass over the siblings; each candidate is then a lookup, so inserting many children of
    // one name stays quadratic at worst instead of cubic. The first sibling of a name decides.
    std::unordered_map<std::string, const ShowFileItem*> firstNamed;
    firstNamed.reserve(parent->m_children.size());
    for (const ShowFileItem* child : parent->m_children)
        firstNamed.emplace(child->m_name, child);
    return countedName(name, [&](const std::string& candidate) {
        const auto it = firstNamed.find(candidate);
        return it != firstNamed.end() && it->second != item;
    });
}

void ShowFileItem::makeChildNameUnique(ShowFileItem* child)
{
    WriteLocker lock(this);
    if (child->hasName() && childNamed(child->m_name))
        child->m_name = uniqueChildName(this, nullptr, child->m_name);
}

void ShowFileItem::makeNamesUnique(const std::vector<ShowFileItem*>& list)
{
    makeNamesUnique(list, [](ShowFileItem*, size_t) {});
}

template <class Visit> void ShowFileItem::makeNamesUnique(const std::vector<ShowFileItem*>& list, const Visit& visit)
{
    // The list is not made unique within itself, so against no children nothing changes.
    if (m_children.empty()) {
        for (size_t i = 0; i < list.size(); ++i) {
            prefetchItem<1>(list, i);
            visit(list[i], i);
        }
        return;
    }
    TakenNames taken;
    for (size_t i = 0; i < m_children.size(); ++i) {
        prefetchItem(m_children, i);
        if (m_children[i]->hasName())
            taken.insert(m_children[i]->m_name);
    }
    // Only names the children have are counted up; the names the list keeps are taken too, so
    // that no item is counted up onto one of them ("A" onto "A" beside "A #1" becomes "A #2").
    // The list is read once: the names it keeps are noted as views for the table.
    std::vector<ShowFileItem*> renamed;
    std::vector<TakenNames::Place> places;
    std::vector<std::string_view> kept;
    for (size_t i = 0; i < list.size(); ++i) {
        prefetchItem<1>(list, i);
        ShowFileItem* item = list[i];
        visit(item, i);
        if (!item->hasName())
            continue;
        const TakenNames::Place at = taken.place(item->m_name);
        if (at.taken) {
            renamed.push_back(item);
            places.push_back(at);
        } else {
            kept.push_back(item->m_name);
        }
    }
    if (renamed.empty())
        return;
    // Kept names only add counts to bases and whole names to their table: the places found stay
    // right.
    for (std::string_view name : kept)
        taken.insert(name);
    // Names are only added here, so counts once found taken stay taken. Each item is renamed at
    // most once, and only before its name is in the table, so the views of the table stay valid.
    for (size_t i = 0; i < renamed.size(); ++i) {
        prefetchItem<1>(renamed, i);
        taken.takeCounted(renamed[i]->m_name, places[i]);
    }
}

std::string ShowFileItem::pathName() const
{
    return hasName() ? m_name : indexName();
}

std::string ShowFileItem::indexName() const
{
    return "#" + std::to_string(index());
}

void ShowFileItem::takeNameFrom(const ShowFileItem& other)
{
    setName(other.name());
}

// --- Batches -------------------------------------------------------------------------------

void ShowFileItem::beginBatch()
{
    ++m_loadDepth;
}

void ShowFileItem::endBatch()
{
    if (m_loadDepth == 0)
        return;
    if (--m_loadDepth == 0 && m_changePending) {
        m_changePending = false;
        changed();
    }
}

// --- Tree ----------------------------------------------------------------------------------

ShowFileItem* ShowFileItem::child(unsigned i) const
{
    return i < m_children.size() ? m_children[i] : nullptr;
}

bool ShowFileItem::isAncestorOf(const ShowFileItem* item) const
{
    for (const ShowFileItem* p = item ? item->m_parent : nullptr; p; p = p->m_parent) {
        if (p == this)
            return true;
    }
    return false;
}

bool ShowFileItem::canAdopt(const ShowFileItem* child) const
{
    return child && child != this && !child->isAncestorOf(this);
}

void ShowFileItem::renumberFrom(unsigned first)
{
    if (m_renumberHold > 0) {
        m_staleFrom = std::min<size_t>(m_staleFrom, first);
        return;
    }
    for (size_t i = first; i < m_children.size(); ++i)
        m_children[i]->m_index = static_cast<unsigned>(i);
}

void ShowFileItem::holdRenumbering()
{
    // Readers on other threads look at the hold and the indices: both change under the lock.
    WriteLocker lock(this);
    ++m_renumberHold;
}

void ShowFileItem::releaseRenumbering()
{
    WriteLocker lock(this);
    if (m_renumberHold == 0 || --m_renumberHold > 0)
        return;
    const size_t first = m_staleFrom;
    m_staleFrom = SIZE_MAX;
    if (first < m_children.size())
        renumberFrom(static_cast<unsigned>(first));
}

unsigned ShowFileItem::heldIndex() const
{
    // Each change while held moves a sibling by one place, so it stands within that many places
    // of its number.
    const std::vector<ShowFileItem*>& list = m_parent->m_children;
    const size_t n = list.size();
    const size_t at = m_index;
    if (at < n && list[at] == this)
        return m_index;
    const size_t reach = std::max(at, n);
    for (size_t d = 1; d <= reach; ++d) {
        if (d <= at && at - d < n && list[at - d] == this)
            return static_cast<unsigned>(at - d);
        if (at + d < n && list[at + d] == this)
            return static_cast<unsigned>(at + d);
    }
    return m_index;
}

void ShowFileItem::detachedFromParent()
{
    m_parent = nullptr;
    m_index = 0;
    setItemModel(nullptr);
}

void ShowFileItem::insertChildrenAt(unsigned index, std::vector<ShowFileItem*> list)
{
    if (list.empty())
        return;
    index = std::min(index, childCount());
    const size_t count = list.size();
    WriteLocker lock(this);
    beginInsertChildren(static_cast<int>(index), static_cast<int>(index + count - 1));
    // An item without children takes the list itself: copies of objects and frames of output
    // are built by the thousand, and this saves an allocation for each.
    if (m_children.empty())
        m_children = std::move(list);
    else
        m_children.insert(m_children.begin() + index, list.begin(), list.end());
    for (size_t i = index; i < index + count; ++i) {
        ShowFileItem* child = m_children[i];
        child->m_parent = this;
        child->m_index = static_cast<unsigned>(i);
        // Left marked by appendChildren when nobody was to be told of the insertion.
        child->m_listed = 0;
        child->setItemModel(m_observer);
    }
    renumberFrom(static_cast<unsigned>(index + count));
    childrenChanged();
    endInsertChildren();
}

void ShowFileItem::appendChild(ShowFileItem* child)
{
    insertChild(childCount(), child);
}

ShowFileItem* ShowFileItem::appendNewChild(uint32_t typeId)
{
    ShowFileItem* child = create(typeId);
    if (child)
        appendChild(child);
    return child;
}

void ShowFileItem::insertChild(unsigned index, ShowFileItem* child)
{
    if (!canAdopt(child))
        return;
    if (child->m_parent)
        child->m_parent->takeChild(child);
    WriteLocker lock(this);
    makeChildNameUnique(child);
    insertChildrenAt(index, {child});
    changed();
}

ShowFileItem* ShowFileItem::insertNewChild(unsigned index, uint32_t typeId)
{
    ShowFileItem* child = create(typeId);
    if (child)
        insertChild(index, child);
    return child;
}

void ShowFileItem::appendChildren(const std::vector<ShowFileItem*>& list)
{
    std::vector<ShowFileItem*> items;
    items.reserve(list.size());
    // An item listed twice is taken once, at its first place. Each one taken is marked while the
    // list is read: a touch of items the insertion touches anyway, where a table of addresses was
    // cleared and filled for the thousands of objects of every output pass.
    bool anyParent = false;
    for (ShowFileItem* item : list) {
        if (canAdopt(item) && !item->m_listed) {
            item->m_listed = 1;
            anyParent = anyParent || item->m_parent;
            items.push_back(item);
        }
    }
    // Cleared before anything is told of the insertion, so a listener may append them again.
    // Items that are nobody's children, going where nobody listens (copies made for a frame of
    // output), are cleared by the insertion itself: one walk less over thousands.
    if (anyParent || m_observer || items.size() == 1) {
        for (ShowFileItem* item : items)
            item->m_listed = 0;
    }
    if (items.empty())
        return;
    if (items.size() == 1) {
        appendChild(items.front());
        return;
    }
    if (anyParent) {
        for (ShowFileItem* item : items) {
            if (item->m_parent)
                item->m_parent->takeChild(item);
        }
    }
    WriteLocker lock(this);
    makeNamesUnique(items);
    insertChildrenAt(childCount(), std::move(items));
    changed();
}

void ShowFileItem::appendChildCopies(const ShowFileItem& other)
{
    // Clone everything first: other may be this item or lie above it.
    std::vector<ShowFileItem*> copies;
    copies.reserve(other.m_children.size());
    for (const ShowFileItem* child : other.m_children) {
        if (ShowFileItem* copy = child->clone())
            copies.push_back(copy);
    }
    if (copies.empty())
        return;
    WriteLocker lock(this);
    if (!m_children.empty()) {
        // Each copy is made unique against the children the item had, as makeChildNameUnique
        // does for one child; copies are not checked against each other.
        std::set<std::string> taken;
        for (const ShowFileItem* child : m_children) {
            if (child->hasName())
                taken.insert(child->m_name);
        }
        for (ShowFileItem* copy : copies) {
            if (copy->hasName() && taken.count(copy->m_name))
                copy->m_name = countedName(copy->m_name, [&](const std::string& c) { return taken.count(c) != 0; });
        }
    }
    insertChildrenAt(childCount(), std::move(copies));
}

void ShowFileItem::copyChildrenFrom(const ShowFileItem& other)
{
    WriteLocker lock(this);
    appendChildCopies(other);
    changed();
}

ShowFileItem* ShowFileItem::takeChild(ShowFileItem* child)
{
    if (!child || child->m_parent != this)
        return nullptr;
    WriteLocker lock(this);
    unsigned i = child->index();
    if (i >= m_children.size() || m_children[i] != child)
        i = static_cast<unsigned>(std::find(m_children.begin(), m_children.end(), child) - m_children.begin());
    beginRemoveChildren(static_cast<int>(i), static_cast<int>(i));
    m_children.erase(m_children.begin() + i);
    renumberFrom(i);
    childrenChanged();
    child->detachedFromParent();
    endRemoveChildren();
    if (child->m_propagate)
        changed();
    return child;
}

ShowFileItem* ShowFileItem::takeChildAt(unsigned index)
{
    return takeChild(child(index));
}

std::vector<ShowFileItem*> ShowFileItem::takeChildren()
{
    std::vector<ShowFileItem*> taken;
    if (m_children.empty())
        return taken;
    WriteLocker lock(this);
    beginRemoveChildren(0, static_cast<int>(m_children.size() - 1));
    taken.swap(m_children);
    renumberFrom(0);
    childrenChanged();
    bool propagated = false;
    for (ShowFileItem* child : taken) {
        child->detachedFromParent();
        propagated = propagated || child->m_propagate;
    }
    endRemoveChildren();
    if (propagated)
        changed();
    return taken;
}

void ShowFileItem::appendChildrenOf(ShowFileItem& source)
{
    if (&source == this || source.m_children.empty())
        return;
    if (source.isAncestorOf(this)) {
        // One of them holds this item: the others move, each taken by appendChildren.
        std::vector<ShowFileItem*> movable;
        for (ShowFileItem* child : source.m_children) {
            if (canAdopt(child))
                movable.push_back(child);
        }
        appendChildren(movable);
        return;
    }
    // Told to an observer, the removal and the insertion come one after the other as ever.
    if (m_observer || source.m_observer || m_renumberHold > 0 || source.m_renumberHold > 0) {
        appendChildren(source.takeChildren());
        return;
    }
    // Nobody listens to either item (only loading batches see changed()): the items change
    // parent as the names are read, in one walk.
    std::vector<ShowFileItem*> moved;
    moved.swap(source.m_children);
    source.childrenChanged();
    const size_t first = m_children.size();
    bool propagated = false;
    makeNamesUnique(moved, [&](ShowFileItem* item, size_t i) {
        item->m_parent = this;
        item->m_index = static_cast<unsigned>(first + i);
        item->setItemModel(nullptr);
        propagated = propagated || item->m_propagate;
    });
    if (propagated)
        source.changed();
    if (m_children.empty())
        m_children = std::move(moved);
    else
        m_children.insert(m_children.end(), moved.begin(), moved.end());
    childrenChanged();
    changed();
}

void ShowFileItem::deleteChild(ShowFileItem* child)
{
    delete takeChild(child);
}

void ShowFileItem::deleteChildAt(unsigned index)
{
    deleteChildren(index, 1);
}

void ShowFileItem::deleteChildren(unsigned first, unsigned count)
{
    if (first >= m_children.size() || count == 0)
        return;
    WriteLocker lock(this);
    if (removeChildren(first, count))
        changed();
}

bool ShowFileItem::removeChildren(unsigned first, unsigned count)
{
    count = std::min<unsigned>(count, childCount() - first);
    WriteLocker lock(this);
    beginRemoveChildren(static_cast<int>(first), static_cast<int>(first + count - 1));
    std::vector<ShowFileItem*> gone;
    if (first == 0 && count == m_children.size()) {
        // All of them (as every destruction does): the list itself, without a copy.
        gone.swap(m_children);
    } else {
        gone.assign(m_children.begin() + first, m_children.begin() + first + count);
        m_children.erase(m_children.begin() + first, m_children.begin() + first + count);
    }
    renumberFrom(first);
    childrenChanged();
    bool propagated = false;
    for (ShowFileItem* child : gone) {
        child->detachedFromParent();
        propagated = propagated || child->m_propagate;
    }
    endRemoveChildren();
    // Deleted only now: their destructors tell dependents, which must not happen mid-removal.
    for (ShowFileItem* child : gone)
        delete child;
    return propagated;
}

void ShowFileItem::clearChildren()
{
    if (!m_children.empty())
        deleteChildren(0, childCount());
}

ShowFileItem* ShowFileItem::childNamed(const std::string& text) const
{
    for (ShowFileItem* child : m_children) {
        if (child->m_name == text && !text.empty())
            return child;
    }
    return nullptr;
}

ShowFileItem* ShowFileItem::findChild(const std::string& text) const
{
    if (text.empty())
        return nullptr;
    if (text[0] == '#') {
        // The decimal index after '#'; text that is no number stands for 0.
        unsigned long long index = 0;
        for (size_t i = 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            index = index * 10 + static_cast<unsigned>(text[i] - '0');
            if (index >= m_children.size())
                return nullptr;
        }
        return index < m_children.size() ? m_children[index] : nullptr;
    }
    return childNamed(text);
}

ShowFileItem* ShowFileItem::siblingByName(const std::string& text) const
{
    return m_parent ? m_parent->childNamed(text) : nullptr;
}

ShowFileItem* ShowFileItem::findSibling(const std::string& text)
{
    WriteLocker lock(this);
    WriteLocker parentLock(m_parent);
    return siblingByName(text);
}

ShowFileItem* ShowFileItem::findChildByText(const std::string& text) const
{
    for (ShowFileItem* child : m_children) {
        const std::string* leading = child->leadingText();
        if (leading && *leading == text)
            return child;
    }
    return nullptr;
}

ShowFileItem* ShowFileItem::firstChildOfType(uint32_t typeId) const
{
    for (ShowFileItem* child : m_children) {
        if (static_cast<uint32_t>(child->typeId()) == typeId)
            return child;
    }
    return nullptr;
}

ShowFileItem* ShowFileItem::itemAtPath(const std::vector<unsigned>& path) const
{
    if (path.empty())
        return nullptr;
    ShowFileItem* item = root();
    for (size_t i = 1; i < path.size(); ++i) {
        item = item->child(path[i]);
        if (!item)
            return nullptr;
    }
    return item;
}

std::vector<unsigned> ShowFileItem::pathFromRoot() const
{
    std::vector<unsigned> path;
    for (const ShowFileItem* item = this; item->m_parent; item = item->m_parent)
        path.push_back(item->index());
    path.push_back(0);
    std::reverse(path.begin(), path.end());
    return path;
}

ShowFileItem* ShowFileItem::root() const
{
    const ShowFileItem* item = this;
    while (item->m_parent)
        item = item->m_parent;
    return const_cast<ShowFileItem*>(item);
}

int ShowFileItem::levelsBelow(const ShowFileItem* ancestor) const
{
    int levels = 1;
    for (const ShowFileItem* p = m_parent; p; p = p->m_parent, ++levels) {
        if (p == ancestor)
            return levels;
    }
    return 0;
}

unsigned ShowFileItem::nameInsertIndex(const ShowFileItem* item) const
{
    const std::string name = item ? item->name() : std::string();
    unsigned i = 0;
    while (i < m_children.size() && m_children[i]->m_name.compare(name) < 0)
        ++i;
    return i;
}

void ShowFileItem::setItemModel(ShowFileItemModel* model)
{
    // A subtree shares its root's observer, so one that has it already is left alone: attaching
    // and detaching the many small items of frames built for output then costs nothing here.
    if (m_observer == model)
        return;
    // Iterative: a subtree may be deep.
    std::vector<ShowFileItem*> pending{this};
    while (!pending.empty()) {
        ShowFileItem* item = pending.back();
        pending.pop_back();
        item->m_observer = model;
        for (ShowFileItem* child : item->m_children) {
            if (child->m_observer != model)
                pending.push_back(child);
        }
    }
}

// The insert and remove notifications come while this item holds the write lock, so every slot
// on the observer's row signals runs under it, with render threads waiting: such a slot must
// never prompt (a modal event loop keeps the lock for as long as the user takes), wait or join.
void ShowFileItem::beginInsertChildren(int first, int last)
{
    if (m_observer)
        m_observer->beginInsert(this, first, last);
}

void ShowFileItem::endInsertChildren()
{
    if (m_observer)
        m_observer->endInsert(this);
}

void ShowFileItem::beginRemoveChildren(int first, int last)
{
    if (m_observer)
        m_observer->beginRemove(this, first, last);
}

void ShowFileItem::endRemoveChildren()
{
    if (m_observer)
        m_observer->endRemove(this);
}

// --- Links and dependents ------------------------------------------------------------------

bool ShowFileItem::hasDependent(const ShowFileItem* item) const
{
    return m_dependents.find(item) != m_dependents.end();
}

ShowFileItem* ShowFileItem::addLink(ShowFileItem* target)
{
    if (!target)
        return nullptr;
    WriteLocker lock(this);
    m_links.push_back(target);
    target->addDependent(this);
    changed();
    return target;
}

void ShowFileItem::removeLink(ShowFileItem* target)
{
    WriteLocker lock(this);
    const auto it = std::find(m_links.begin(), m_links.end(), target);
    if (it == m_links.end())
        return;
    m_links.erase(it);
    target->removeDependent(this);
    linkRemoved(target);
    changed();
}

void ShowFileItem::forgetLink(ShowFileItem* target)
{
    WriteLocker lock(this);
    const auto it = std::find(m_links.begin(), m_links.end(), target);
    if (it == m_links.end())
        return;
    m_links.erase(it);
    linkRemoved(target);
    changed();
}

void ShowFileItem::addDependent(ShowFileItem* item)
{
    if (!item)
        return;
    WriteLocker lock(this);
    m_dependents.insert(item);
}

void ShowFileItem::removeDependent(ShowFileItem* item)
{
    WriteLocker lock(this);
    const auto at = m_dependents.find(item);
    if (at != m_dependents.end())
        m_dependents.erase(at);
}

void ShowFileItem::notifyDependents()
{
    WriteLocker lock(this);
    const std::vector<ShowFileItem*> dependents(m_dependents.begin(), m_dependents.end());
    for (ShowFileItem* dependent : dependents) {
        if (hasDependent(dependent))
            dependent->linkChanged(this);
    }
}

void ShowFileItem::dropLinks()
{
    const std::vector<ShowFileItem*> links = std::move(m_links);
    m_links.clear();
    for (ShowFileItem* target : links)
        target->removeDependent(this);
}

void ShowFileItem::dropDependents()
{
    const DependentSet dependents = std::move(m_dependents);
    m_dependents.clear();
    for (ShowFileItem* dependent : dependents) {
        WriteLocker lock(dependent);
        const auto it = std::find(dependent->m_links.begin(), dependent->m_links.end(), this);
        if (it != dependent->m_links.end())
            dependent->m_links.erase(it);
        dependent->linkRemoved(this);
        dependent->changed();
    }
}

// --- Copying -------------------------------------------------------------------------------

void ShowFileItem::assign(const ShowFileItem& other)
{
    if (&other == this)
        return;
    if (isAncestorOf(&other) || other.isAncestorOf(this)) {
        // Reconciling children against an item inside the same branch would edit what is read.
        std::unique_ptr<ShowFileItem> copy(other.clone());
        if (copy)
            assign(*copy);
        return;
    }
    WriteLocker lock(this);
    dropLinks();
    ++m_loadDepth;
    copyData(other);
    setName(other.name());
    m_record = other.m_record;

    const unsigned common = std::min(childCount(), other.childCount());
    for (unsigned i = 0; i < common; ++i) {
        ShowFileItem* own = m_children[i];
        const ShowFileItem* source = other.m_children[i];
        if (own->typeId() == source->typeId()) {
            own->assign(*source);
            if (own->hasName())
                own->m_name = source->m_name;
            own->m_index = i;
        } else if (ShowFileItem* copy = source->clone()) {
            deleteChildren(i, 1);
            insertChildrenAt(i, {copy});
        }
    }
    if (childCount() > other.childCount()) {
        deleteChildren(other.childCount(), childCount() - other.childCount());
    } else if (childCount() < other.childCount()) {
        std::vector<ShowFileItem*> copies;
        for (unsigned i = childCount(); i < other.childCount(); ++i) {
            if (ShowFileItem* copy = other.m_children[i]->clone())
                copies.push_back(copy);
        }
        insertChildrenAt(childCount(), std::move(copies));
    }
    postLoad();
    if (--m_loadDepth == 0)
        m_changePending = false;
    changed();
}

void ShowFileItem::takeContentFrom(ShowFileItem& source)
{
    WriteLocker lock(this);
    dropLinks();
    ++m_loadDepth;
    clearChildren();
    copyData(source);
    m_name = source.m_name;
    m_record = source.m_record;
    // Links to the source from inside its subtree are let go like links to any item that goes
    // away; their stored names resolve them again.
    source.dropDependents();
    std::vector<ShowFileItem*> children = std::move(source.m_children);
    source.m_children.clear();
    source.childrenChanged();
    for (ShowFileItem* child : children)
        child->m_parent = nullptr;
    insertChildrenAt(0, std::move(children));
    if (--m_loadDepth == 0)
        m_changePending = false;
    changed();
}

// --- Blocks --------------------------------------------------------------------------------

void ShowFileItem::write(BlockFile& file) const
{
    const int blockVersion = m_version & 0xFF;
    file.beginBlock(typeId(), blockVersion);
    if (!isLegacyUnnamedForm(typeId(), blockVersion)) {
        file.writeString(m_name);
        file.writeBool(m_record.has_value());
        if (m_record)
            file.writeString(*m_record);
    }
    writeData(file);
    for (const ShowFileItem* child : m_children)
        child->write(file);
    file.endBlock();
}

bool ShowFileItem::read(BlockFile& file)
{
    WriteLocker lock(this);
    dropLinks();
    ++m_loadDepth;
    clearChildren();
    m_name.clear();

    const int blockVersion = file.blockVersion();
    if (isLegacyUnnamedForm(typeId(), blockVersion)) {
        m_record.reset();
    } else {
        m_name = file.readString();
        if (file.readBool())
            m_record = file.readString();
        else
            m_record.reset();
    }
    readData(file);

    // Animations up to version 2 held their frames directly: they go into a new Frames folder.
    ShowFileItem* frames = nullptr;
    if (typeId() == TypeId::Sequence && blockVersion >= 0 && blockVersion <= 2) {
        frames = create(TypeId::Frames);
        if (frames) {
            frames->setName("Frames");
            appendChild(frames);
        }
    }
    // The container bounds the nesting depth, and with it this recursion.
    std::vector<ShowFileItem*> kept;
    for (int id = file.nextBlock(); id >= 0; id = file.nextBlock()) {
        ShowFileItem* child = create(static_cast<uint32_t>(id));
        if (!child) {
            // Skipped with everything inside; counted so that a save cannot lose it unnoticed.
            file.countSkippedBlock();
        } else if (!child->read(file)) {
            delete child;
            file.countSkippedBlock();
        } else if (frames) {
            frames->appendChild(child);
        } else {
            kept.push_back(child);
        }
        file.leaveBlock();
    }
    appendChildren(kept);

    m_droppedOnLoad = 0;
    postLoad();
    if (m_droppedOnLoad > 0) {
        file.countDroppedBlocks(m_droppedOnLoad);
        m_droppedOnLoad = 0;
    }
    if (--m_loadDepth == 0)
        m_changePending = false;
    changed();
    return true;
}

// --- Files ---------------------------------------------------------------------------------

int ShowFileItem::loadFromFile(const std::string& path, uint64_t* skippedBlocks)
{
    if (skippedBlocks)
        *skippedBlocks = 0;
    BlockFile file;
    file.openPlain(path);
    const int id = file.nextBlock();
    if (id < 0 || id != typeId())
        return -1;
    // Read into a fresh object first, so that a damaged file leaves this item as it was; then
    // take its content over as read (not copied: names stay exact, postLoad has run once).
    std::unique_ptr<ShowFileItem> fresh(create(static_cast<uint32_t>(typeId())));
    if (!fresh) {
        read(file);
        file.leaveBlock();
        if (file.failed())
            return -1;
        if (skippedBlocks)
            *skippedBlocks = file.skippedBlocks();
        return 0;
    }
    fresh->read(file);
    file.leaveBlock();
    if (file.failed())
        return -1;
    takeContentFrom(*fresh);
    if (skippedBlocks)
        *skippedBlocks = file.skippedBlocks();
    return 0;
}

int ShowFileItem::saveToFile(const std::string& path) const
{
    BlockFile file;
    if (file.createPlain(path) != 0)
        return -2;
    write(file);
    return file.close();
}

void ShowFileItem::dump(std::ostream& out, const ShowFileItem& item)
{
    out << "Item:\n";
    out << "Children:" << item.childCount();
    for (const ShowFileItem* child : item.m_children)
        out << static_cast<const void*>(child);
    out << "\nItem end\n";
}

}  // namespace KX
