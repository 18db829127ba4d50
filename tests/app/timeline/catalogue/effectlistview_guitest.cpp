/*
 * Drives the catalogue's list view with synthetic double clicks and with direct calls to its hover
 * slots. A double click on a row must emit editItem with that row's index, and one on empty space
 * insertItem with -1. The hover part checks that entering, ticking and leaving keep the hovered
 * row and the preview clock in step.
 */
#include "app/timeline/catalogue/effectlistview.h"

#include "tests/app/timeline/support/guienvironment.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

using TimeLine::EffectListView;

namespace {

struct ClickCase
{
    const char* name;
    bool onItem;
    int editCount;
    int insertCount;
};

TEST(EffectListView, DoubleClickEditsTheItemOrAsksForANewOne)
{
    const ClickCase cases[] = {
        {"on the second row", true, 1, 0},
        {"below the rows", false, 0, 1},
    };
    for (const ClickCase& c : cases) {
        QStandardItemModel model;
        for (const char* text : {"one", "two", "three"})
            model.appendRow(new QStandardItem(QString::fromLatin1(text)));
        EffectListView view;
        view.setModel(&model);
        view.resize(200, 300);
        view.show();
        QSignalSpy edits(&view, &EffectListView::editItem);
        QSignalSpy inserts(&view, &EffectListView::insertItem);
        // Three rows of text end well above y = 280 in a view 300 high, so that point hits no row.
        const QPoint at = c.onItem ? view.visualRect(model.index(1, 0)).center() : QPoint(100, 280);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_EQ(edits.count(), c.editCount) << c.name;
        ASSERT_EQ(inserts.count(), c.insertCount) << c.name;
        // The counts asserted above guarantee that the spy read here holds an emission.
        if (c.onItem)
            EXPECT_EQ(edits.at(0).at(0).value<QModelIndex>(), model.index(1, 0)) << c.name;
        else
            EXPECT_EQ(inserts.at(0).at(0).toInt(), -1) << c.name;
    }
}

TEST(EffectListView, HoverClockRunsForTheEnteredRowAndStopsWhenLeft)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("one")));
    EffectListView view;
    view.setModel(&model);
    view.effectEntered(model.index(0, 0));
    EXPECT_EQ(view.hoveredRow(), 0);
    // The tick is measured against this reading, so the test doesn't depend on the value the clock
    // starts from.
    const int64_t first = view.previewTime();
    view.effectTimerTimeout();
    EXPECT_EQ(view.previewTime(), first + 25000);
    view.effectLeft();
    EXPECT_EQ(view.hoveredRow(), -1);
    EXPECT_EQ(view.previewTime(), 0);
}

} // namespace
