#pragma once

#include "engine/model/showtreelock.h"
#include "engine/model/showfileitem.h"
#include "engine/model/showfileitemmodel.h"

#include <QAbstractItemModel>
#include <QCache>
#include <QIcon>
#include <QMetaType>
#include <QPixmap>
#include <QPointer>
#include <QVector>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class QImage;
class QItemSelectionModel;
class QMimeData;
class QUndoStack;
class ShowFileItemMimeData;
struct ShowFileLoad;
class UserPrompt;

namespace KX {
class ShowFile;
struct Vector;
class NamedValueList;
} // namespace KX

Q_DECLARE_METATYPE(KX::ShowFileItem*)

// The item model over the whole show tree and, at the same time, the tree's observer: every
// change of the tree, whatever made it, reaches the views as model signals, and the tree's read
// and write lock lives here. Edits go through the operations below as commands on four undo
// stacks, one per section of the document root.
//
// Main thread only, except the observer's lock operations, which render threads call too.
//
// The model offers nothing below the invalid index: views set an item's index (indexOfItem) as
// their root index, and the sections' parent is the invalid index. A view rooted at the root's
// index therefore gives the sections rows of no height (views measure a row through
// index(row, column, parent())); everything below them shows.
class ShowFileModel : public QAbstractItemModel, public KX::ShowFileItemModel
{
    Q_OBJECT

  public:
    // Stack indexes: one per section of the document root.
    enum UndoStackIndex { ShowsStack = 0, LiveSetStack = 1, LightingStack = 2, ProjectorsStack = 3 };
    static constexpr int StackCount = 4;
    // The most decorations kept at once; each costs 1.
    static constexpr int DecorationCacheCost = 10000;

    // The model becomes the observer of the root's whole tree. The root is not owned and must
    // outlive the model's use of it; the model never detaches it.
    ShowFileModel(KX::ShowFile* root, QObject* parent = nullptr);
    ~ShowFileModel() override;

    KX::ShowFile* root() const { return m_root; }
    // The root's first section of the type ("Projectors", "Lighting Setup", ...); none without a root.
    KX::ShowFileItem* rootSection(uint32_t typeId) const;

    // --- Item model -------------------------------------------------------------------------
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    // A new payload (owned by the caller) of the column-0 items of the indexes, in order.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // What a drop onto `parent` does: checks the drop, then hands it to ShowFileDropRules.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Pushes one removal of the parent's children row .. row + count - 1 (the root's for an
    // invalid parent); false, with nothing pushed, when the range is not within the children or
    // the parent has no stack.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // --- Item access ------------------------------------------------------------------------
    // The index's item, or the root for an invalid index.
    KX::ShowFileItem* itemFromIndex(const QModelIndex& index) const;
    KX::ShowFileItem* itemFromIndexOrNull(const QModelIndex& index) const;
    // Column 0; the item must not be null.
    QModelIndex indexOfItem(KX::ShowFileItem* item) const;

    // --- Edits and undo ---------------------------------------------------------------------
    // Null for an index outside 0..3.
    QUndoStack* undoStack(int index) const;
    // 0..3 by the section that holds the item; -1 for the root, a null item and items outside
    // the sections (no edit accepts those). With a root that is no show file, every other item
    // of its tree belongs to stack 0.
    int undoStackIndexFor(const KX::ShowFileItem* item) const;
    bool isModified(int index) const;
    std::vector<uint32_t> itemIndexPath(const KX::ShowFileItem* item) const;

    // Inserts a copy of `item` as the parent's child at `row` (appended when row is out of
    // range). The model takes `item` over (it stays a template in the command); it is deleted
    // when the edit is refused. False, nothing pushed, when the parent has no stack or the item
    // belongs to a tree.
    bool insertItem(KX::ShowFileItem* parent, int row, KX::ShowFileItem* item, const QString& text);
    // Removes the selected rows inside one macro on the stack; rows of another stack are
    // deselected and stay in the tree, and no macro opens when no row goes. The selection model
    // must be over this model.
    void removeSelected(int stackIndex, QItemSelectionModel* selectionModel);
    // aIsTreeItem: `a` is in the tree and `b` its edited copy (taken over, applied now).
    // Otherwise `b` is in the tree, already changed, and `a` a copy of its former state (taken
    // over). False, nothing pushed and the copy deleted, when the two differ in type or the tree
    // item has no stack.
    bool modifyItem(KX::ShowFileItem* a, KX::ShowFileItem* b, bool aIsTreeItem, const QString& text);

    // Edits under way that record their step only when they end (text being typed). Before an
    // undo, a redo or a save each owner's commit runs, so the edit becomes a step of its own
    // first and is neither lost nor recorded from inside the undo. An owner is forgotten when
    // it is destroyed or removed.
    void addPendingEdit(QObject* owner, std::function<void()> commit);
    void removePendingEdit(QObject* owner);
    void commitPendingEdits();
    // Undo and redo of stack `index` after the pending edits are committed.
    void undo(int index);
    void redo(int index);
    // Pairs by position inside one macro; copies of pairs that cannot be pushed (no partner, or
    // another stack than the first pair's) are deleted.
    bool modifyItems(const QString& text, const std::vector<KX::ShowFileItem*>& firsts,
                     const std::vector<KX::ShowFileItem*>& seconds, bool firstIsTreeItem);

    // --- Payloads ---------------------------------------------------------------------------
    static ShowFileItemMimeData* createMimeData(const std::vector<KX::ShowFileItem*>& items);
    static QByteArray serializeItems(const std::vector<KX::ShowFileItem*>& items);
    static QByteArray serializeItemTypes(const std::vector<KX::ShowFileItem*>& items);
    // New detached objects, owned by the caller; nothing for bytes that do not read whole.
    // `skippedBlocks` as ShowFileItemBytes::read gives it.
    static std::vector<KX::ShowFileItem*> readItemsFromBytes(const QByteArray& bytes,
                                                             uint64_t* skippedBlocks = nullptr);

    // --- Files ------------------------------------------------------------------------------
    // Loads the file through ShowFileLoader and tells the user, through the prompt, what the
    // loader has to say: a refused file, and parts of the file that were left out (a save of the
    // object would lose them). With `quiet` only the losses are told. A new detached object owned by the caller, or null.
    KX::ShowFileItem* loadFile(const QString& path, bool quiet);
    // The loader's rules (ShowFileLoader), for callers that hold the model.
    static bool acceptsFileSuffix(const QString& suffix, uint32_t typeId);
    static QString fileSuffix(const QString& fileName);
    static QString fileBaseName(const QString& fileName);

    // Boxes and dialogs go through this; the model's own dialog prompt unless one is set (not
    // owned; null restores the model's own).
    UserPrompt* prompt() const;
    void setPrompt(UserPrompt* prompt);

    // The roles of dataChanged() after a rename: only the item's texts changed.
    static const QVector<int>& renameRoles();

    // --- Texts (read side of data()) --------------------------------------------------------
    static QString typeName(const KX::ShowFileItem* item);
    static QString typeNameForId(uint32_t typeId);
    // The item's tool tip. Document texts in it (names, comments, paths) that would turn it into
    // rich text, or that need escaping inside rich text, are escaped and the text is given as
    // rich text; otherwise it is plain text as built.
    static QString itemDescription(const KX::ShowFileItem* item);
    static QString presetDetails(const std::vector<KX::NamedValueList>& fixtureEntries,
                                 const std::vector<KX::NamedValueList>& groupEntries);
    // "Start: %1 End: %2" for a track item (or a stand-in of one); empty for other items.
    static QString timeRangeText(const KX::ShowFileItem* trackItem);

    // --- Icons and thumbnails ---------------------------------------------------------------
    QVariant itemIcon(KX::ShowFileItem* item) const;
    static void createTypeIcons();
    static void freeTypeIcons();
    static QIcon effectTypeIcon(uint32_t typeId);
    // The resource path of a type's fixed icon; empty when the type has none.
    static QString typeIconPath(uint32_t typeId);
    static std::vector<uint32_t> typeIconIds();
    // A 480 x 480 picture of a frame, or of an animation's first frame (a null image for an
    // animation without frames); null for every other type.
    static std::unique_ptr<QImage> itemThumbnail(const KX::ShowFileItem* item);
    // The computed pictures, for a laser of that display colour and a motion in that direction.
    static QPixmap laserIcon(const QColor& colour);
    static QPixmap linearMotionIcon(const KX::Vector& direction);

    // --- Parameter names --------------------------------------------------------------------
    static void createParameterNames();
    static void freeParameterNames();
    static QString parameterDisplayName(const QString& name);

    // --- Observer (engine side) -------------------------------------------------------------
    void itemChanged(KX::ShowFileItem* item) override;
    // A rename changes the text only: the decoration stays cached, and the change is told with
    // renameRoles().
    void itemRenamed(KX::ShowFileItem* item) override;
    void beginInsert(KX::ShowFileItem* parent, int first, int last) override;
    void endInsert(KX::ShowFileItem* parent) override;
    // Drops the decorations of the removed children's whole subtrees.
    void beginRemove(KX::ShowFileItem* parent, int first, int last) override;
    void endRemove(KX::ShowFileItem* parent) override;
    // Any thread; see ShowTreeLock.
    void lockForWrite(KX::ShowFileItem* item) override;
    void unlock(KX::ShowFileItem* item) override;
    void lockForRead(KX::ShowFileItem* item) override;
    void unlockRead(KX::ShowFileItem* item) override;
    void runAfterWrite(std::function<void()> job) override;
    // The calling thread's nesting of write locks.
    int writeDepth() const { return m_treeLock.writeDepth(); }

    bool hasCachedDecoration(const KX::ShowFileItem* item) const;

    // A flag that reads true while the item stays in this model's tree and false for good once a
    // removal takes it out, whatever item later gets its address: commands hold items of other
    // sections by it, where no index path stays valid.
    std::shared_ptr<const bool> presenceToken(const KX::ShowFileItem* item);

  signals:
    // Before an undo, or a redo other than a command's first run, changes the tree.
    void undoExecuted();

  private:
    bool isLayerRow(const KX::ShowFileItem* item) const;
    QVariant layerData(KX::ShowFileItem* item, int column, int role) const;
    bool setLayerData(KX::ShowFileItem* item, int column, const QVariant& value);
    bool renameItem(KX::ShowFileItem* item, const QString& name);
    QVariant computedIcon(KX::ShowFileItem* item) const;
    void dropDecorations(KX::ShowFileItem* item);
    void reportLoad(const ShowFileLoad& load, bool quiet);
    void clearPresence(KX::ShowFileItem* item);

    // Undo stacks; owned.
    QUndoStack* m_undoStacks[StackCount] = {};
    KX::ShowFile* m_root;
    // Computed decorations by item; dropped when the item changes or leaves the tree.
    mutable QCache<const KX::ShowFileItem*, QVariant> m_decorations;
    KX::ShowTreeLock m_treeLock;
    std::unordered_map<const KX::ShowFileItem*, std::weak_ptr<bool>> m_presence;
    std::unique_ptr<UserPrompt> m_ownPrompt;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_pendingEdits;
    UserPrompt* m_prompt = nullptr;
};
