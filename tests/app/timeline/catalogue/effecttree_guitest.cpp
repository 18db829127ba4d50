/*
 * Exercises the effect tree on a filled catalogue: row sizes, the preview in a painted row, the
 * hover clock and the loss of a hovered row. The fixture registers the types, builds the
 * prototypes and fills the tree, whose rows refer back to those prototypes. Hovering is simulated
 * by calling effectEntered, effectTimerTimeout and effectLeft in that order, with no real mouse or
 * timer.
 */
#include "app/timeline/catalogue/effecttree.h"
#include "app/timeline/catalogue/timelineeffectlist.h"

#include "tests/app/timeline/stage/support/stagefixtures.h"

#include <QTreeWidgetItem>

#include <memory>

using TimeLine::TimeLineEffectList;

namespace {

class EffectTreeTest : public ::testing::Test
{
  protected:
    EffectTreeTest()
    {
        KXStageTest::registerStageTypes();
        catalogue.reset(TimeLineEffectList::build());
        TimeLineEffectList::fillTreeItem(tree.invisibleRootItem(), catalogue.get());
        tree.expandAll();
        tree.resize(260, 1200);
    }

    // The rows point into this catalogue, so it is declared first and outlives the tree.
    std::unique_ptr<KX::ShowFileItem> catalogue;
    EffectTree tree;
};

TEST_F(EffectTreeTest, RowsAreSizedByKindAndEffectsShowAPreview)
{
    QTreeWidgetItem* rotate = tree.topLevelItem(2);
    ASSERT_EQ(rotate->text(0), QStringLiteral("Rotate..."));
    QTreeWidgetItem* rotateZ = rotate->child(2);
    const QModelIndex rotateIndex = tree.model()->index(2, 0);
    const QModelIndex rotateZIndex = tree.model()->index(2, 0, rotateIndex);
    const QStyleOptionViewItem option;
    // Group rows are 25 high and effect rows 55, which leaves room for a 44 pixel preview.
    EXPECT_EQ(tree.itemDelegate()->sizeHint(option, rotateIndex), QSize(100, 25));
    EXPECT_EQ(tree.itemDelegate()->sizeHint(option, rotateZIndex), QSize(100, 55));

    tree.show();
    // Only what lies inside the viewport is grabbed, so the row has to be scrolled into view
    // first.
    tree.scrollToItem(rotateZ);
    const QImage image = tree.viewport()->grab().toImage();
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(image, QStringLiteral("effect-tree")));
    // The preview sits in the decoration at the row's left: some of the sample frame's colours.
    const QRect row = tree.visualItemRect(rotateZ);
    // Counts strongly coloured, bright pixels; white, grey and black text or background has too
    // little saturation to be counted.
    int coloured = 0;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x < row.left() + 60 && x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            coloured += c.saturation() > 100 && c.value() > 150;
        }
    EXPECT_GT(coloured, 20);
}

TEST_F(EffectTreeTest, HoverClockStartsAtZeroThenAtOneTick)
{
    const QModelIndex index = tree.model()->index(0, 0, tree.model()->index(0, 0));
    tree.effectEntered(index);
    EXPECT_EQ(tree.previewTime(), 0);
    EXPECT_EQ(QModelIndex(tree.hoveredIndex()), index);
    tree.effectTimerTimeout();
    EXPECT_EQ(tree.previewTime(), 25000);
    tree.effectLeft();
    EXPECT_EQ(tree.previewTime(), 0);
    EXPECT_FALSE(tree.hoveredIndex().isValid());
    tree.effectEntered(index);
    // Only the first hover of a tree begins at 0; a later one begins one tick in, at 25000,
    // although leaving had set the clock to 0.
    EXPECT_EQ(tree.previewTime(), 25000);
    tree.effectLeft();
}

// Rows leave the tree only after a move drop: the hovered one must not be used afterwards.
TEST_F(EffectTreeTest, ARemovedHoveredRowIsLetGo)
{
    QTreeWidgetItem* move = tree.topLevelItem(1);
    const QModelIndex vertical = tree.model()->index(1, 0, tree.model()->index(1, 0));
    tree.effectEntered(vertical);
    ASSERT_TRUE(tree.hoveredIndex().isValid());
    // takeChild hands the row over to the caller, so it is deleted here. The row is the hovered
    // one, Move vertically.
    delete move->takeChild(1);
    EXPECT_FALSE(tree.hoveredIndex().isValid());
    // A tick with no valid hovered row must still be harmless, and it moves the clock on from 0 to
    // 25000.
    tree.effectTimerTimeout();
    EXPECT_EQ(tree.previewTime(), 25000);
    tree.effectLeft();
}

} // namespace
