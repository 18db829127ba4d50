#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace KX {

class BlockFile;
class ShowFileItemModel;

// Base of every show object: a place in one owned tree, a name unique among siblings, links to
// other items that survive saving (stored by name, resolved after loading), change notification
// towards the observer and up the tree, deep copy, and storage as one container block.
//
// Only the user-interface thread changes a tree, under the observer's write lock; other threads
// read it under the observer's read lock. An item without observer takes no lock and notifies
// nobody (editors' clones, frames built for output).
class ShowFileItem
{
public:
    // Flag bit 0: a fixed structural item (the tree model lets it receive drops only).
    static constexpr uint32_t FixedItem = 1;

    ShowFileItem(int version, bool propagate);
    // Copies version, propagation, flags, name and the attached record, then clones the children.
    ShowFileItem(const ShowFileItem& other);
    ShowFileItem& operator=(const ShowFileItem&) = delete;
    virtual ~ShowFileItem();

    // The type factory: a new default object of the class registered for the id, or null.
    static ShowFileItem* create(uint32_t typeId);

    // --- Virtual operations ---------------------------------------------------------------
    virtual ShowFileItem& assignAll(const ShowFileItem& other);
    // The class's own fields, as the block's immediate data.
    virtual void writeData(BlockFile& file) const;
    virtual void readData(BlockFile& file);
    // Fix-ups after construction, reading and copying (standard children, legacy data).
    virtual void postLoad();
    // A deep copy owned by the caller: the factory's object for typeId(), then assign(*this).
    // Classes the factory does not make override it.
    virtual ShowFileItem* clone() const;
    // Copies the class's own fields from an item of the same class; others are ignored.
    virtual void copyData(const ShowFileItem& other);
    virtual void copyFrom(const ShowFileItem& other);
    // An item this one links to has changed.
    virtual void linkChanged(ShowFileItem* target);
    // The link to target was dropped because the target goes away: forget any own pointer to it.
    virtual void linkRemoved(ShowFileItem* target);
    virtual void changed();
    // Turn stored names into links (after loading or copying); the base walks the children.
    virtual void resolveLinks();
    // Refresh stored names from the links (before saving or copying); the base walks the children.
    virtual void unresolveLinks();
    virtual void setName(const std::string& text);
    virtual std::string name() const;
    virtual void write(BlockFile& file) const;
    // Expects the container inside the item's block (entered and id compared by the caller).
    virtual bool read(BlockFile& file);
    virtual bool acceptsChild(int typeId) const = 0;
    virtual int typeId() const = 0;
    // The first text field the class declares, for findChildByText; null when it has none.
    virtual const std::string* leadingText() const;

    // --- Plain state ------------------------------------------------------------------------
    int version() const { return m_version; }
    bool propagates() const { return m_propagate; }
    uint32_t flags() const { return m_flags; }
    void setFlags(uint32_t flags) { m_flags = flags; }
    bool isFixed() const { return (m_flags & FixedItem) != 0; }
    bool hasName() const { return !m_name.empty(); }
    // The stored name without a copy (empty when unnamed), for lookups on render threads.
    const std::string& storedName() const { return m_name; }
    // Set and cleared by the observer as the outermost holder of its write lock for this item.
    bool writeLocked() const { return m_writeLocked != 0; }
    void setWriteLocked(bool locked) { m_writeLocked = locked ? 1 : 0; }

    // An opaque record some items carry; the base owns, copies, writes and reads it as a unit.
    const std::optional<std::string>& attachedRecord() const { return m_record; }
    void setAttachedRecord(std::optional<std::string> record) { m_record = std::move(record); }

    // --- Batched changes --------------------------------------------------------------------
    // While loading, changed() only marks a pending change; endBatch() reports it once.
    bool isLoading() const { return m_loadDepth > 0; }
    bool changePending() const { return m_changePending; }
    void beginBatch();
    void endBatch();

    // --- Tree -------------------------------------------------------------------------------
    ShowFileItem* parent() const { return m_parent; }
    ShowFileItemModel* itemModel() const { return m_observer; }
    // Exact; while the parent holds its renumbering the stored number is checked and, when off,
    // the item is looked for near it.
    unsigned index() const
    {
        return m_parent && m_parent->m_renumberHold > 0 ? heldIndex() : m_index;
    }
    unsigned childCount() const { return static_cast<unsigned>(m_children.size()); }
    // Null when i is not below childCount().
    ShowFileItem* child(unsigned i) const;
    const std::vector<ShowFileItem*>& children() const { return m_children; }

    // The child must be detached; one that still has a parent is taken from it first. An item
    // cannot become a child of itself or of its own subtree (refused).
    void appendChild(ShowFileItem* child);
    ShowFileItem* appendNewChild(uint32_t typeId);
    void insertChild(unsigned index, ShowFileItem* child);
    ShowFileItem* insertNewChild(unsigned index, uint32_t typeId);
    void appendChildren(const std::vector<ShowFileItem*>& list);
    void appendChildCopies(const ShowFileItem& other);
    void copyChildrenFrom(const ShowFileItem& other);
    // The caller owns the taken child; null when it is not a child of this item.
    ShowFileItem* takeChild(ShowFileItem* child);
    ShowFileItem* takeChildAt(unsigned index);
    // Every child at once, in order, owned by the caller: one removal and at most one change,
    // however many there are.
    std::vector<ShowFileItem*> takeChildren();
    // Every child of `source` moved to the end of this item, in order, exactly as
    // appendChildren(source.takeChildren()) moves them (names counted up alike), in one removal
    // and one insertion. Between items without observer each moved item is read once and a
    // renamed one written once more: output frames take thousands from each region in every pass.
    // Children that hold this item stay where they are.
    void appendChildrenOf(ShowFileItem& source);
    void deleteChild(ShowFileItem* child);
    void deleteChildAt(unsigned index);
    void deleteChildren(unsigned first, unsigned count);
    void clearChildren();
    // Between these, taking and inserting children leaves the indices of the following siblings
    // to one renumbering at the release: many changes of one long list cost one pass, not one each.
    // Nestable; index() stays right meanwhile, but slower for siblings that moved.
    void holdRenumbering();
    void releaseRenumbering();

    ShowFileItem* findChild(const std::string& text) const;
    ShowFileItem* siblingByName(const std::string& text) const;
    ShowFileItem* findSibling(const std::string& text);
    ShowFileItem* findChildByText(const std::string& text) const;
    // The first child of that type id, wherever it stands; null when there is none.
    ShowFileItem* firstChildOfType(uint32_t typeId) const;
    // First element stands for the root; each following one selects a child by index.
    ShowFileItem* itemAtPath(const std::vector<unsigned>& path) const;
    // The child indices from the root down to this item, the root standing as 0.
    std::vector<unsigned> pathFromRoot() const;
    ShowFileItem* root() const;
    int levelsBelow(const ShowFileItem* ancestor) const;
    bool isAncestorOf(const ShowFileItem* item) const;
    unsigned nameInsertIndex(const ShowFileItem* item) const;
    // The name, or "#" and the index when unnamed: the form references are stored in.
    std::string pathName() const;
    std::string indexName() const;
    void takeNameFrom(const ShowFileItem& other);
    void setItemModel(ShowFileItemModel* model);

    // The name `name` would get as a child of parent: counts up a trailing number, else adds
    // " #1", " #2" ... Candidates found as `item` itself count as free.
    static std::string uniqueChildName(const ShowFileItem* parent, const ShowFileItem* item,
                                       const std::string& name);

    // --- Links and dependents ---------------------------------------------------------------
    const std::vector<ShowFileItem*>& links() const { return m_links; }
    // Ordered by identity, one entry per link; finding or dropping one costs log n, so tearing
    // down the many items that link to one target stays fast.
    using DependentSet = std::multiset<ShowFileItem*, std::less<>>;
    const DependentSet& dependents() const { return m_dependents; }
    bool hasDependent(const ShowFileItem* item) const;
    ShowFileItem* addLink(ShowFileItem* target);
    void removeLink(ShowFileItem* target);
    void forgetLink(ShowFileItem* target);
    void addDependent(ShowFileItem* item);
    void removeDependent(ShowFileItem* item);
    void notifyDependents();
    void dropLinks();
    void dropDependents();

    // The observer's write lock for an item, held for the scope; nothing without observer. Whoever
    // changes state that render threads read (fields without a setter included) holds it.
    class WriteLocker
    {
    public:
        explicit WriteLocker(ShowFileItem* item);
        ~WriteLocker();
        WriteLocker(const WriteLocker&) = delete;
        WriteLocker& operator=(const WriteLocker&) = delete;

    private:
        ShowFileItem* m_item;
        ShowFileItemModel* m_model;
    };

    // --- Files ------------------------------------------------------------------------------
    // 0, or -1 when the plain file holds no block or one of another type. `skippedBlocks`, when
    // given, receives the number of blocks inside that made no object (0 on -1): they are not
    // kept, so a save of the item loses them, and a caller can warn first.
    int loadFromFile(const std::string& path, uint64_t* skippedBlocks = nullptr);
    // 0, or negative when the file could not be written (the old file then stays).
    int saveToFile(const std::string& path) const;
    static void dump(std::ostream& out, const ShowFileItem& item);

protected:
    // Changes the class version a subclass carries (a stand-in class keeps the version it read).
    void setVersion(int version) { m_version = version; }
    void assign(const ShowFileItem& other);
    // Sets the name text without trimming, uniqueness or notification.
    void setNameText(const std::string& text) { m_name = text; }
    void makeChildNameUnique(ShowFileItem* child);
    // For fix-ups (postLoad): deletes a child the class does not take. While the item is read,
    // the block the child came from is counted as skipped, so that the load tells the loss.
    void dropChildAt(unsigned index);
    void makeNamesUnique(const std::vector<ShowFileItem*>& list);
    // The same, calling visit(item, i) for each listed item as its name is read.
    template <class Visit> void makeNamesUnique(const std::vector<ShowFileItem*>& list, const Visit& visit);

    // Called after every change of the list of children (insertion, removal, reorder), under the
    // same lock as the change; for classes that keep an index of their children.
    virtual void childrenChanged() {}

    // For subclasses that change their children themselves.
    void beginInsertChildren(int first, int last);
    void endInsertChildren();
    void beginRemoveChildren(int first, int last);
    void endRemoveChildren();

    // The observer's write lock for this item; nothing without observer.
    void lockWrite();
    void unlockWrite();

private:
    // Takes over the name (exactly), record, class data and children of a detached item of the
    // same class, which is left empty; one removal, one insertion, one change.
    void takeContentFrom(ShowFileItem& source);
    // Inserts without name checks (reading, assign); announces one range.
    void insertChildrenAt(unsigned index, std::vector<ShowFileItem*> list);
    // Removes and deletes a run of children (first must be below childCount()) with one
    // announcement; true when one of them propagated. Reports no change itself.
    bool removeChildren(unsigned first, unsigned count);
    bool canAdopt(const ShowFileItem* child) const;
    // The first child with exactly this name (never an index reference).
    ShowFileItem* childNamed(const std::string& text) const;
    void renumberFrom(unsigned first);
    unsigned heldIndex() const;
    void detachedFromParent();

    // What an insertion or removal reads and writes of each item (flags, index, name, parent,
    // observer) comes first, within the object's first 64 bytes, so that moving thousands of
    // objects touches as few cache lines of each as can be.
    uint8_t m_writeLocked = 0;
    // Set only while appendChildren reads its list, to take a repeated item once.
    uint8_t m_listed = 0;
    bool m_propagate;
    unsigned m_index = 0;
    std::string m_name;  // empty: unnamed
    ShowFileItem* m_parent = nullptr;
    ShowFileItemModel* m_observer = nullptr;
    int m_version;
    uint32_t m_flags = 0;
    std::optional<std::string> m_record;

    int m_loadDepth = 0;
    bool m_changePending = false;
    // Guards changed() against link cycles (A links B links A) that would recurse forever.
    bool m_notifying = false;
    // Children dropped by postLoad during the read under way, for the reader to count.
    uint16_t m_droppedOnLoad = 0;

    int m_renumberHold = 0;
    // While held: children from here on may carry stale indices.
    size_t m_staleFrom = SIZE_MAX;
    std::vector<ShowFileItem*> m_children;
    DependentSet m_dependents;
    std::vector<ShowFileItem*> m_links;
};

// Whether the item exists and is of the given type.
inline bool isOfType(const ShowFileItem* item, uint32_t type)
{
    return item && uint32_t(item->typeId()) == type;
}

}  // namespace KX
