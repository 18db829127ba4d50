// The track header list: one header per row of the items view, and its track edits, each one
// undo step on the compositions' stack that undo and redo take back and forth byte for byte.

#include "tests/app/timeline/items/support/itemsfixture.h"
#include "tests/app/timeline/support/guienvironment.h"
#include "tests/support/memorycontainer.h"

#include "app/showtree/showfileitemmimedata.h"
#include "app/timeline/items/trackstandarditemmodel.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace KXItemsTest;

namespace {

std::vector<std::string> childNames(const KX::ShowFileItem& parent)
{
    std::vector<std::string> names;
    for (const KX::ShowFileItem* child : parent.children())
        names.push_back(child->typeId() == KX::TrackGroup::kTypeId ? "<group>" : child->name());
    return names;
}

std::vector<std::string> rowNames(const TimeLine::TimeLineScroll& view)
{
    std::vector<std::string> names;
    for (const KX::Track* track : view.rows())
        names.push_back(track->name());
    return names;
}

using Names = std::vector<std::string>;

} // namespace

TEST(TrackInfo, OneHeaderPerRowAtTheRowPitch)
{
    ItemsFixture f;
    f.headers->show();
    EXPECT_EQ(f.headers->model()->rowCount(), 4);
    EXPECT_EQ(f.headers->sizeHintForRow(0), 41);
    EXPECT_EQ(f.headers->viewport()->geometry().top(), 20); // no border: the caption band only
    EXPECT_EQ(f.headers->minimumWidth(), 100);
    const Qt::ItemFlags flags = f.headers->model()->index(0, 0).flags();
    EXPECT_TRUE(flags & Qt::ItemIsDragEnabled);
    EXPECT_TRUE(flags & Qt::ItemIsDropEnabled);
    f.view->setRowHeight(80);
    EXPECT_EQ(f.headers->sizeHintForRow(3), 81);
}

// Every header edit: its undo text, what it leaves, and that undo and redo restore the tree.
TEST(TrackInfo, EditsAreOneUndoStepEach)
{
    struct Case
    {
        const char* name;
        std::function<bool(TimeLine::TrackInfo&)> edit;
        QString undoText;
        Names mainAfter; // children of the act's group "Main"
        size_t rowsAfter;
    };
    const Case cases[] = {
        // Three new tracks right after the clicked B, before the nested group.
        {"insert 3 after B", [](TimeLine::TrackInfo& h) { return h.insertTracksAfter(1, 3); },
         QStringLiteral("Add Tracks..."), {"A", "B", "", "", "", "<group>", "D"}, 7},
        {"2 subtracks after A", [](TimeLine::TrackInfo& h) { return h.insertSubtracksAfter(0, 2); },
         QStringLiteral("Add subtracks"), {"A", "<group>", "B", "<group>", "D"}, 6},
        // C was the nested group's only track: the emptied group goes in the same step.
        {"remove C", [](TimeLine::TrackInfo& h) { return h.removeTrackAt(2); }, QStringLiteral("Remove track"),
         {"A", "B", "D"}, 3},
        {"remove A", [](TimeLine::TrackInfo& h) { return h.removeTrackAt(0); }, QStringLiteral("Remove track"),
         {"B", "<group>", "D"}, 3},
        // No current row: a new track at the end of the act's first group.
        {"insert without a current row", [](TimeLine::TrackInfo& h) { return h.insertTrack(); },
         QStringLiteral("Insert Track"), {"A", "B", "<group>", "D", ""}, 5},
        // With one: before the current row's track.
        {"insert at the current row",
         [](TimeLine::TrackInfo& h) {
             h.setCurrentIndex(h.model()->index(3, 0));
             return h.insertTrack();
         },
         QStringLiteral("Insert Track"), {"A", "B", "<group>", "", "D"}, 5},
        {"remove the selected row",
         [](TimeLine::TrackInfo& h) {
             h.selectionModel()->select(h.model()->index(1, 0), QItemSelectionModel::Select);
             h.removeSelectedTracks();
             return true;
         },
         QStringLiteral("Remove selected tracks"), {"A", "<group>", "D"}, 3},
        // Nothing selected: an empty step, the tree unchanged.
        {"remove with nothing selected",
         [](TimeLine::TrackInfo& h) {
             h.removeSelectedTracks();
             return true;
         },
         QStringLiteral("Remove selected tracks"), {"A", "B", "<group>", "D"}, 4},
    };
    for (const Case& c : cases) {
        ItemsFixture f;
        const std::string before = KXTest::writeToBuffer(*f.w.root);
        const int steps = f.stack()->count();
        ASSERT_TRUE(c.edit(*f.headers)) << c.name;
        EXPECT_EQ(f.stack()->count(), steps + 1) << c.name;
        EXPECT_EQ(f.stack()->text(steps), c.undoText) << c.name;
        EXPECT_EQ(childNames(*f.w.main), c.mainAfter) << c.name;
        EXPECT_EQ(f.view->rowCount(), int(c.rowsAfter)) << c.name;
        EXPECT_EQ(f.headers->model()->rowCount(), int(c.rowsAfter)) << c.name;
        const std::string after = KXTest::writeToBuffer(*f.w.root);

        f.stack()->undo();
        EXPECT_EQ(KXTest::writeToBuffer(*f.w.root), before) << c.name;
        EXPECT_EQ(rowNames(*f.view), (Names{"A", "B", "C", "D"})) << c.name;
        f.stack()->redo();
        EXPECT_EQ(KXTest::writeToBuffer(*f.w.root), after) << c.name;
        EXPECT_EQ(f.view->rowCount(), int(c.rowsAfter)) << c.name;
    }
}

TEST(TrackInfo, SubtracksAreNamedAndShownInPlace)
{
    ItemsFixture f;
    ASSERT_TRUE(f.headers->insertSubtracksAfter(0, 2));
    const KX::ShowFileItem* group = f.w.main->child(1);
    ASSERT_EQ(group->childCount(), 2u);
    EXPECT_EQ(group->child(0)->name(), "Subtrack");
    EXPECT_EQ(f.view->trackAtRow(1), group->child(0));
    EXPECT_EQ(f.view->trackAtRow(2), group->child(1));
    EXPECT_EQ(f.view->trackAtRow(3)->name(), "B");
}

TEST(TrackInfo, PruningRemovesOnlyGroupsThatWereEmpty)
{
    ItemsFixture f;
    // Main: A, B, Nested (C), D, Outer (Inner ()).
    auto* outer = new KX::TrackGroup;
    outer->appendChild(new KX::TrackGroup);
    f.w.main->appendChild(outer);
    ASSERT_TRUE(f.headers->removeTrackAt(0));
    EXPECT_EQ(f.stack()->text(f.stack()->count() - 1), QStringLiteral("Remove track"));
    // The innermost empty group went; Outer, emptied by this pass, stays until the next.
    ASSERT_EQ(f.w.main->childCount(), 4u);
    EXPECT_EQ(f.w.main->child(3), outer);
    EXPECT_EQ(outer->childCount(), 0u);
    TimeLine::TrackInfo::removeEmptyTrackGroups(f.model.get(), f.w.main);
    EXPECT_EQ(childNames(*f.w.main), (Names{"B", "<group>", "D"}));
}

TEST(TrackInfo, InsertWithoutAGroupDoesNothing)
{
    ItemsFixture f;
    ASSERT_TRUE(f.model->removeRows(int(f.w.main->index()), 1, f.indexOf(f.w.act)));
    EXPECT_EQ(f.view->rowCount(), 0);
    const int steps = f.stack()->count();
    EXPECT_FALSE(f.headers->insertTrack());
    EXPECT_FALSE(f.headers->insertTracksAfter(0, 1));
    EXPECT_FALSE(f.headers->removeTrackAt(0));
    EXPECT_EQ(f.stack()->count(), steps);
}

TEST(TrackInfo, HeadersCarryTheirTracksAndTakeDrops)
{
    ItemsFixture f;
    TimeLine::TrackStandardItemModel* headers = f.headers->headerModel();
    EXPECT_EQ(headers->mimeTypes(), (QStringList{"text/uri-list", "text/plain", "application/x-color",
                                                 "application/kxlib-internal"}));
    std::unique_ptr<QMimeData> data(headers->mimeData({headers->index(0, 0)}));
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("application/kxlib-internal")));

    // Dropped between B and C (before row 2): a copy of A at C's place in the nested group.
    ASSERT_TRUE(headers->dropMimeData(data.get(), Qt::CopyAction, 2, 0, QModelIndex()));
    EXPECT_EQ(rowNames(*f.view), (Names{"A", "B", "A", "C", "D"}));
    // Below the last header: after D (named apart from its sibling A).
    ASSERT_TRUE(headers->dropMimeData(data.get(), Qt::CopyAction, -1, 0, QModelIndex()));
    EXPECT_EQ(rowNames(*f.view), (Names{"A", "B", "A", "C", "D", "A #1"}));
    // A move out of the list leaves the headers alone: only the view's rows decide them.
    EXPECT_FALSE(headers->removeRows(0, 1));
    EXPECT_EQ(headers->rowCount(), 6);
}

// Dropped with the mouse between B and C: the drop indicator says which of the two tracks,
// which live in different groups, the copy goes beside.
TEST(TrackInfo, DropsBetweenHeadersFollowTheIndicator)
{
    ItemsFixture f;
    f.headers->resize(200, 400);
    f.headers->show();
    TimeLine::TrackStandardItemModel* headers = f.headers->headerModel();
    std::unique_ptr<QMimeData> data(headers->mimeData({headers->index(0, 0)}));
    ASSERT_TRUE(data);
    // Enter, move and drop as the drag manager delivers them (move and drop go to the entered view).
    const auto dropAt = [&](const QPoint& pos) {
        QDragEnterEvent enter(pos, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.headers->viewport(), &enter);
        QDragMoveEvent move(pos, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.headers->viewport(), &move);
        QDropEvent drop(pos, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(Qt::CopyAction);
        QApplication::sendEvent(f.headers->viewport(), &drop);
    };
    // Low on B's header: after B, in B's group.
    QApplication::processEvents();
    const QRect b = f.headers->visualRect(headers->index(1, 0));
    dropAt(QPoint(b.center().x(), b.bottom() - 1));
    EXPECT_EQ(childNames(*f.w.main), (Names{"A", "B", "A #1", "<group>", "D"}));
    EXPECT_EQ(childNames(*f.w.nested), (Names{"C"}));
    // High on C's header (now row 3): before C, in the nested group.
    const QRect c = f.headers->visualRect(headers->index(3, 0));
    dropAt(QPoint(c.center().x(), c.top() + 1));
    EXPECT_EQ(childNames(*f.w.nested), (Names{"A", "C"}));
}

TEST(TrackInfo, DeeplyNestedHeadersKeepTheirNameInView)
{
    ItemsFixture f;
    // A track 40 groups below the act's own group.
    auto* top = new KX::TrackGroup;
    KX::TrackGroup* g = top;
    for (int i = 1; i < 40; ++i) {
        auto* next = new KX::TrackGroup;
        g->appendChild(next);
        g = next;
    }
    addTrack(*g, "Deep");
    ASSERT_TRUE(f.model->insertItem(f.w.main, int(f.w.main->childCount()), top, QStringLiteral("Insert")));
    ASSERT_EQ(f.view->trackAtRow(4)->name(), "Deep");
    f.headers->resize(100, 300);
    f.headers->show();
    const QRect header = f.headers->visualRect(f.headers->model()->index(4, 0));
    const QImage image = f.headers->viewport()->grab().toImage();
    // Some of the name's pixels lie inside the header, off its background.
    const QColor background = image.pixelColor(1, header.top() + 1);
    int drawn = 0;
    for (int y = header.top(); y < header.bottom(); ++y)
        for (int x = 0; x < std::min(image.width(), header.right() + 1); ++x)
            drawn += image.pixelColor(x, y) != background;
    EXPECT_GT(drawn, 10);
}
