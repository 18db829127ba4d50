// ShowFileModel as an item model and as the tree's observer: indexes, flags, layer columns,
// the decoration cache and the nesting of the tree lock.

#include "tests/app/showtree/support/guienvironment.h"
#include "tests/app/showtree/support/showtreefixture.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/projectionbusses.h"

#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace KXShowTreeTest;

namespace {

KX::Layers* layersOf(KX::Sequence* animation)
{
    return animation->layers();
}

// The new layer is handed to the folder, which holds it from then on. It goes straight into the
// tree and not through the model, so no undo command is pushed and tests that expect zero commands
// still hold after this setup.
KX::Layer* addLayer(KX::Layers* layers, const char* name, int32_t id)
{
    auto* layer = new KX::Layer(id);
    layer->setName(name);
    layers->appendChild(layer);
    return layer;
}

// Sums over every stack, so a result of zero shows that an edit left no command anywhere,
// whichever stack it might have chosen.
int totalCommands(const ShowFileModel& model)
{
    int n = 0;
    for (int i = 0; i < ShowFileModel::StackCount; ++i)
        n += model.undoStack(i)->count();
    return n;
}

} // namespace

TEST(ShowFileModelIndexes, NothingBelowTheInvalidIndexButItsRowCount)
{
    ModelFixture f;
    // The invalid index stands for the root when the model looks up an item or counts rows, hence
    // the four sections, yet no child index can be made from it. Callers have to start from the
    // root's own valid index.
    EXPECT_FALSE(f.model->index(0, 0, QModelIndex()).isValid());
    EXPECT_EQ(f.model->rowCount(QModelIndex()), 4);
    EXPECT_EQ(f.model->itemFromIndex(QModelIndex()), f.root());
    // The two lookups differ just here: itemFromIndex falls back to the root, while the OrNull
    // form keeps "no item" apart from "the root".
    EXPECT_EQ(f.model->itemFromIndexOrNull(QModelIndex()), nullptr);
}

TEST(ShowFileModelIndexes, SectionsHangBelowTheRootIndexButHaveNoParent)
{
    ModelFixture f;
    const QModelIndex rootIndex = f.indexOf(f.root());
    ASSERT_TRUE(rootIndex.isValid());
    EXPECT_EQ(rootIndex.row(), 0);
    // The root has a real index at row 0 but nothing above it, so its parent is the invalid index.
    EXPECT_EQ(f.model->parent(rootIndex), QModelIndex());

    const QModelIndex shows = f.model->index(0, 0, rootIndex);
    ASSERT_TRUE(shows.isValid());
    EXPECT_EQ(f.model->itemFromIndex(shows), f.demo.shows());
    // Left so on purpose: views set the root's index as their root.
    EXPECT_EQ(f.model->parent(shows), QModelIndex());

    // One level further down, index() and parent() are inverses again. The parent compares equal
    // both to the index the child was made from and to one built afresh from the item.
    const QModelIndex demo = f.model->index(0, 0, shows);
    EXPECT_EQ(f.model->itemFromIndex(demo), f.demo.show.show);
    EXPECT_EQ(f.model->parent(demo), shows);
    EXPECT_EQ(f.model->parent(demo), f.indexOf(f.demo.shows()));
}

TEST(ShowFileModelIndexes, ColumnOfTheParentCountsNotTheChildsColumn)
{
    ModelFixture f;
    const QModelIndex shows = f.indexOf(f.demo.shows());
    // Same row as the Shows section but in column 1. As in Qt's own tree models, children hang
    // below column 0 only, so this index names the same item and still leads to no child index.
    const QModelIndex showsColumn1 = f.model->index(shows.row(), 1, f.indexOf(f.root()));
    EXPECT_FALSE(f.model->index(0, 2, showsColumn1).isValid());
    const QModelIndex column2 = f.model->index(0, 2, shows);
    ASSERT_TRUE(column2.isValid());
    EXPECT_EQ(column2.column(), 2);
    EXPECT_EQ(f.model->itemFromIndex(column2), f.demo.show.show);
    // Shows holds one show, so row 1 is already past the end.
    EXPECT_FALSE(f.model->index(1, 0, shows).isValid());
    EXPECT_FALSE(f.model->index(-1, 0, shows).isValid());
    // The row count ignores the parent's column. Getting 1 here, and not the root's 4, also proves
    // that showsColumn1 is a valid index, so the refusal above comes from its column and not from
    // an invalid parent.
    EXPECT_EQ(f.model->rowCount(showsColumn1), 1);
}

TEST(ShowFileModelIndexes, LayersFolderHasFourColumnsAndEveryHeaderIsName)
{
    ModelFixture f;
    KX::Sequence* square = f.demo.show.clip->animation();
    // The column count depends on the parent item: the layers folder has columns 0 to 3, while the
    // animation that holds the folder has a single one.
    EXPECT_EQ(f.model->columnCount(f.indexOf(layersOf(square))), 4);
    EXPECT_EQ(f.model->columnCount(f.indexOf(square)), 1);
    for (int section = 0; section < 4; ++section) {
        EXPECT_EQ(f.model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString(), "Name");
        EXPECT_EQ(f.model->headerData(section, Qt::Vertical, Qt::DisplayRole).toString(), "Name");
    }
    EXPECT_FALSE(f.model->setHeaderData(0, Qt::Horizontal, "x"));
    EXPECT_FALSE(f.model->insertRows(0, 1, f.indexOf(f.demo.shows())));
    EXPECT_EQ(f.model->supportedDropActions(), Qt::CopyAction | Qt::MoveAction);
}

TEST(ShowFileModelFlags, FixedFoldersOnlyTakeDrops)
{
    ModelFixture f;
    // The comparison is exact, so it also demands that the selectable and enabled flags are absent
    // from a section.
    EXPECT_EQ(f.model->flags(f.indexOf(f.demo.shows())), Qt::ItemIsDropEnabled);
    EXPECT_EQ(f.model->flags(f.indexOf(f.demo.show.show)), Qt::ItemIsSelectable | Qt::ItemIsEditable |
                                                               Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled |
                                                               Qt::ItemIsEnabled);
}

TEST(ShowFileModelFlags, TheInvalidIndexHasTheRootsFlags)
{
    ModelFixture f;
    // Follows from the invalid index resolving to the root item, the same fallback that
    // itemFromIndex has.
    EXPECT_EQ(f.model->flags(QModelIndex()), f.model->flags(f.indexOf(f.root())));
    EXPECT_TRUE(f.model->flags(QModelIndex()).testFlag(Qt::ItemIsSelectable));
}

TEST(ShowFileModelTexts, AnUnnamedItemShowsItsRowSoItsTextFollowsInsertions)
{
    ModelFixture f;
    KX::Act* act = f.demo.show.act;
    ASSERT_FALSE(act->hasName());
    const QModelIndex index = f.indexOf(act);
    const QString before = f.model->data(index, Qt::DisplayRole).toString();
    EXPECT_EQ(before, QString("#%1").arg(act->index()));
    auto* busses = new KX::ProjectionBusses;
    busses->setName("More Busses");
    // Inserting at row 0 pushes the act one row down: an act that showed "#n" now has to show
    // "#n+1", although nothing about the act itself was changed.
    f.demo.show.show->insertChild(0, busses);
    // Taken after the insertion, so it already carries the new row.
    const QPersistentModelIndex moved(f.indexOf(act));
    EXPECT_EQ(f.model->data(moved, Qt::DisplayRole).toString(), QString("#%1").arg(act->index()));
    EXPECT_NE(f.model->data(moved, Qt::DisplayRole).toString(), before);
}

TEST(ShowFileModelEdits, RenameToTheSameNamePushesNothing)
{
    ModelFixture f;
    // "Demo" is the name the show already has. The edit counts as accepted and returns true, but
    // no command is pushed, so a true result does not mean that something changed.
    EXPECT_TRUE(f.model->setData(f.indexOf(f.demo.show.show), QString("Demo"), Qt::EditRole));
    EXPECT_EQ(totalCommands(*f.model), 0);
    // Names are written through the edit role alone; the display role is refused even with a new
    // name.
    EXPECT_FALSE(f.model->setData(f.indexOf(f.demo.show.show), QString("X"), Qt::DisplayRole));
}

TEST(ShowFileModelEdits, TheRootAndSectionsAreNotRenamed)
{
    ModelFixture f;
    EXPECT_FALSE(f.model->setData(f.indexOf(f.root()), QString("Root"), Qt::EditRole));
    EXPECT_FALSE(f.model->setData(QModelIndex(), QString("Root"), Qt::EditRole));
    EXPECT_EQ(f.model->undoStackIndexFor(f.demo.shows()), 0);
    EXPECT_EQ(totalCommands(*f.model), 0);
}

// One setData call on a layer and what must hold afterwards: result is the call's return value,
// while visible, enabled and id are the layer's state after it. A refused call therefore lists the
// starting state, which is visible, enabled and id 1.
struct LayerCase
{
    const char* name;
    int column;
    int role;
    QVariant value;
    bool result;
    bool visible;
    bool enabled;
    int32_t id;
};

TEST(ShowFileModelLayers, FlagsAndIdsChangeInPlaceWithoutUndo)
{
    // Column 0 is visibility, column 1 enabling and column 2 the id. The flags take both the edit
    // and the check role, the id the edit role only: 5 is free, so that row fails because of its
    // role. An id must be unique among siblings, so 2 is refused because "Two" has it, while
    // writing back the layer's own 1 is accepted.
    const LayerCase cases[] = {
        {"visible by edit", 0, Qt::EditRole, false, true, false, true, 1},
        {"visible by check", 0, Qt::CheckStateRole, false, true, false, true, 1},
        {"enabled by edit", 1, Qt::EditRole, false, true, true, false, 1},
        {"enabled by check", 1, Qt::CheckStateRole, false, true, true, false, 1},
        {"no check in column 2", 2, Qt::CheckStateRole, 5u, false, true, true, 1},
        {"own id", 2, Qt::EditRole, 1u, true, true, true, 1},
        {"sibling's id", 2, Qt::EditRole, 2u, false, true, true, 1},
        {"free id", 2, Qt::EditRole, 7u, true, true, true, 7},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, so that a flag or id changed by one row cannot leak into
        // the next.
        ModelFixture f;
        KX::Layers* layers = layersOf(f.demo.show.clip->animation());
        KX::Layer* one = addLayer(layers, "One", 1);
        addLayer(layers, "Two", 2);
        const QModelIndex index = f.model->index(static_cast<int>(one->index()), c.column, f.indexOf(layers));
        EXPECT_EQ(f.model->setData(index, c.value, c.role), c.result);
        EXPECT_EQ(one->isVisible(), c.visible);
        EXPECT_EQ(one->isEnabled(), c.enabled);
        EXPECT_EQ(one->layerId(), c.id);
        // Holds for accepted edits too: flags and ids are written directly to the layer and cannot
        // be undone.
        EXPECT_EQ(totalCommands(*f.model), 0);
    }
}

TEST(ShowFileModelLayers, ColumnThreeRenamesThroughTheStack)
{
    ModelFixture f;
    KX::Layers* layers = layersOf(f.demo.show.clip->animation());
    KX::Layer* one = addLayer(layers, "One", 1);
    // Column 3 is the layer's name. Unlike columns 0 to 2, an edit here becomes a command on stack
    // 0, the one that undoStackIndexFor gives for the Shows section.
    const QModelIndex index = f.model->index(static_cast<int>(one->index()), 3, f.indexOf(layers));
    EXPECT_TRUE(f.model->setData(index, QString("Uno"), Qt::EditRole));
    EXPECT_EQ(one->name(), "Uno");
    ASSERT_EQ(f.model->undoStack(0)->count(), 1);
    EXPECT_EQ(f.model->undoStack(0)->text(0), "Change name from \"One\" to \"Uno\"");
}

TEST(ShowFileModelLayers, LayerWithoutParentTakesNoId)
{
    ModelFixture f;
    KX::Layers* layers = layersOf(f.demo.show.clip->animation());
    KX::Layer* one = addLayer(layers, "One", 1);
    const QModelIndex index = f.model->index(static_cast<int>(one->index()), 2, f.indexOf(layers));
    // Taking the child out passes ownership to the caller. The unique_ptr keeps the layer alive
    // while the old index still refers to it and frees it at the end of the test.
    std::unique_ptr<KX::ShowFileItem> taken(layers->takeChild(one));
    // The index still carries the item; the item now stands alone.
    EXPECT_FALSE(f.model->setData(index, 9u, Qt::EditRole));
    EXPECT_EQ(one->layerId(), 1);
}

TEST(ShowFileModelObserver, ChangesAndInsertionsBecomeModelSignals)
{
    ModelFixture f;
    // The spies have to be connected before the first change, since they record only what is
    // emitted from then on.
    QSignalSpy changed(f.model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(f.model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(f.model.get(), &QAbstractItemModel::rowsRemoved);

    f.demo.show.clip->setStartTime(100);
    // Only a lower bound is asked for, but the first signal has to name the clip itself.
    ASSERT_GE(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).toModelIndex(), f.indexOf(f.demo.show.clip));

    KX::ShowFileItem* folder = f.demo.show.show->firstChildOfType(T::SequenceFolder);
    auto* animation = new KX::Sequence;
    // Appended to the tree directly, so the signal can only come from the model watching the tree.
    folder->appendChild(animation);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.first().at(0).toModelIndex(), f.indexOf(folder));
    EXPECT_EQ(inserted.first().at(1).toInt(), static_cast<int>(animation->index()));

    // The animation must not be used after this call, so only the signal is counted.
    folder->deleteChild(animation);
    EXPECT_EQ(removed.count(), 1);
}

TEST(ShowFileModelObserver, RenameRefreshesTextButKeepsTheDecoration)
{
    // The icons are shared by all models, so they are created before the fixture and freed after
    // the inner block has destroyed it.
    ShowFileModel::createTypeIcons();
    {
        ModelFixture f;
        KX::Sequence* square = f.demo.show.clip->animation();
        KX::ShowFileItem* frame = square->frames()->child(0);
        // Called for its side effect: asking for the decoration fills the cache.
        f.model->data(f.indexOf(frame), Qt::DecorationRole);
        ASSERT_TRUE(f.model->hasCachedDecoration(frame));
        QSignalSpy changed(f.model.get(), &QAbstractItemModel::dataChanged);
        // A new name changes the row's text but not its picture, so views are told to repaint
        // while the cached entry stays.
        frame->setName("Renamed");
        EXPECT_GE(changed.count(), 1);
        EXPECT_TRUE(f.model->hasCachedDecoration(frame));
    }
    ShowFileModel::freeTypeIcons();
}

TEST(ShowFileModelObserver, ChangeAndRemovalDropCachedDecorations)
{
    ShowFileModel::createTypeIcons();
    {
        ModelFixture f;
        KX::Sequence* square = f.demo.show.clip->animation();
        auto* frame = static_cast<KX::Frame*>(square->frames()->child(0));
        const QVariant before = f.model->data(f.indexOf(frame), Qt::DecorationRole);
        EXPECT_TRUE(f.model->hasCachedDecoration(frame));
        // The animation shares its first frame's entry.
        f.model->data(f.indexOf(square), Qt::DecorationRole);
        EXPECT_FALSE(f.model->hasCachedDecoration(square));

        // Drawing into the frame changes its picture, so the entry has to go; the next decoration
        // request builds it anew.
        KXTimelineTest::addLine(*frame, {{-20000, -20000}, {20000, 20000}}, 0xff0000ffu);
        EXPECT_FALSE(f.model->hasCachedDecoration(frame));
        f.model->data(f.indexOf(frame), Qt::DecorationRole);
        EXPECT_TRUE(f.model->hasCachedDecoration(frame));

        // Removing the animation drops the entries of its whole subtree.
        square->parent()->deleteChild(square);
        // The frame went with its animation. Its pointer serves here as a lookup key and must no
        // longer be read through.
        EXPECT_FALSE(f.model->hasCachedDecoration(frame));
    }
    ShowFileModel::freeTypeIcons();
}

TEST(ShowFileModelLock, NestedWriteLocksTakeTheLockOnce)
{
    ModelFixture f;
    KX::ShowFileItemModel* observer = f.model.get();
    KX::ShowFileItem* outer = f.demo.shows();
    KX::ShowFileItem* inner = f.demo.show.show;
    EXPECT_EQ(f.model->writeDepth(), 0);
    // The depth runs 0, 1, 2, 1, 0 through this test. Only the item of the outermost call is
    // marked as locked, so the inner one stays unmarked although it lies within the locked
    // subtree.
    observer->lockForWrite(outer);
    EXPECT_TRUE(outer->writeLocked());
    observer->lockForWrite(inner);
    EXPECT_EQ(f.model->writeDepth(), 2);
    EXPECT_FALSE(inner->writeLocked());
    // The writer's own reads do not wait for its write lock.
    observer->lockForRead(inner);
    observer->unlockRead(inner);
    // Unlocks come in the reverse order of the locks. This one only lowers the depth; the tree
    // stays locked until the outer item is released.
    observer->unlock(inner);
    EXPECT_EQ(f.model->writeDepth(), 1);
    EXPECT_TRUE(outer->writeLocked());
    observer->unlock(outer);
    EXPECT_EQ(f.model->writeDepth(), 0);
    EXPECT_FALSE(outer->writeLocked());
}
