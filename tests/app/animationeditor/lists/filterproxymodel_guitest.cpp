// The editor's proxy over the show tree: the tree passes unchanged, changes only from under its root.

#include "tests/support/widgetapplication.h"

#include "app/animationeditor/lists/filterproxymodel.h"
#include "app/showtree/showfilemodel.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"

#include <memory>

namespace {

// A show file with two sibling shows, so that one can be a proxy's root while the other stands
// outside it. The source model is built last, over the finished tree, so a test's own appends are
// the first changes it has to report.
struct ShowTree
{
    ShowTree()
    {
        KX::ShowFileItem* shows = root->firstChildOfType(KX::TypeId::Patterns);
        show = shows->appendNewChild(KX::TypeId::Show);
        other = shows->appendNewChild(KX::TypeId::Show);
        model = std::make_unique<ShowFileModel>(root.get());
    }
    ~ShowTree()
    {
        // Members are destroyed in reverse order of declaration, which would take the model before
        // the tree. The explicit resets turn that round, so the tree is gone while the model over
        // it still exists.
        root.reset();
        model.reset();
    }
    std::unique_ptr<KX::ShowFile> root = std::make_unique<KX::ShowFile>();
    std::unique_ptr<ShowFileModel> model;
    KX::ShowFileItem* show = nullptr;
    KX::ShowFileItem* other = nullptr;
};

TEST(FilterProxyModel, PassesTheTreeUnchangedBelowAGivenIndex)
{
    ShowTree t;
    FilterProxyModel proxy(nullptr, t.root.get(), t.model.get());
    // The invalid index stands for no item and has no rows, even though the proxy has a root;
    // walking the tree has to start from an index got through indexForItem.
    EXPECT_EQ(proxy.rowCount(QModelIndex()), 0);
    EXPECT_EQ(proxy.itemFromIndex(QModelIndex()), nullptr);
    const QModelIndex show = proxy.indexForItem(t.show);
    EXPECT_EQ(proxy.itemFromIndex(show), t.show);
    EXPECT_EQ(proxy.rowCount(show), int(t.show->childCount()));
    // The checks below take child 0, so a show without children has to stop the test here.
    ASSERT_GT(t.show->childCount(), 0u);
    const QModelIndex child = proxy.index(0, 0, show);
    EXPECT_EQ(proxy.itemFromIndex(child), t.show->child(0));
    EXPECT_EQ(proxy.parent(child), show);
    EXPECT_EQ(proxy.data(child), t.model->data(t.model->indexOfItem(t.show->child(0))));
}

TEST(FilterProxyModel, ForwardsInsertionsOnlyFromUnderItsRoot)
{
    ShowTree t;
    FilterProxyModel proxy(nullptr, t.show, t.model.get());
    int inserted = 0, aboutToInsert = 0;
    QObject::connect(&proxy, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    QObject::connect(&proxy, &QAbstractItemModel::rowsAboutToBeInserted, [&] { ++aboutToInsert; });
    // The append goes to the tree itself, not through a model, so a signal counted here has come
    // by way of the source model.
    t.other->appendNewChild(KX::TypeId::SequenceFolder);
    EXPECT_EQ(inserted, 0);
    EXPECT_EQ(aboutToInsert, 0);
    t.show->appendNewChild(KX::TypeId::SequenceFolder);
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(aboutToInsert, 1);
}

} // namespace
