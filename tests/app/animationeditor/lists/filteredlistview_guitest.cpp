// The docks' list view reacts only to changes of the rows under its own root.

#include "tests/support/widgetapplication.h"

#include "app/animationeditor/lists/filteredlistview.h"

#include <QStandardItemModel>

namespace {

using AnimationEditor::FilteredListView;

// Two top-level items, "palette" and "frame", with two children each.
struct TwoBranches
{
    TwoBranches()
    {
        for (const char* name : {"palette", "frame"}) {
            auto* branch = new QStandardItem(QString::fromLatin1(name));
            branch->appendRow(new QStandardItem(QStringLiteral("a")));
            branch->appendRow(new QStandardItem(QStringLiteral("b")));
            model.appendRow(branch);
        }
        view.setModel(&model);
    }
    QModelIndex palette() const { return model.index(0, 0); }
    QModelIndex frame() const { return model.index(1, 0); }

    QStandardItemModel model;
    FilteredListView view;
};

TEST(FilteredListView, OnlyRowsDirectlyUnderTheRootConcernIt)
{
    TwoBranches t;
    // Without a root nothing concerns it.
    EXPECT_FALSE(t.view.concernsRows(QModelIndex()));
    EXPECT_FALSE(t.view.concernsRows(t.palette()));
    t.view.setRootIndex(t.palette());
    EXPECT_TRUE(t.view.concernsRows(t.palette()));
    EXPECT_FALSE(t.view.concernsRows(t.frame()));
    EXPECT_FALSE(t.view.concernsRows(QModelIndex()));
    EXPECT_FALSE(t.view.concernsRows(t.model.index(0, 0, t.palette())));
}

TEST(FilteredListView, InsertionsElsewhereLeaveItsRowsAsTheyAre)
{
    TwoBranches t;
    t.view.setRootIndex(t.palette());
    t.view.resize(200, 200);
    t.view.show();
    QApplication::processEvents();
    const QRect before = t.view.visualRect(t.model.index(1, 0, t.palette()));
    // Drawing into the frame: rows under another parent.
    t.model.item(1)->insertRow(0, new QStandardItem(QStringLiteral("drawn")));
    t.model.item(1)->removeRow(0);
    QApplication::processEvents();
    EXPECT_EQ(t.view.visualRect(t.model.index(1, 0, t.palette())), before);
    // Its own rows still show up.
    t.model.item(0)->insertRow(0, new QStandardItem(QStringLiteral("new")));
    QApplication::processEvents();
    EXPECT_TRUE(t.view.visualRect(t.model.index(0, 0, t.palette())).isValid());
    EXPECT_EQ(t.view.visualRect(t.model.index(2, 0, t.palette())), before.translated(0, before.height()));
}

} // namespace
