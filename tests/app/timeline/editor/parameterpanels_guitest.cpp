/*
 * Drives the editor window's parameter panels through the real item model and undo stack, and
 * checks what the panels show afterwards. Making an item current in the items view is what brings
 * up its panels; an edit in a panel's control becomes a step on the undo stack, and the changed
 * item is then read back by the panels. The first test follows values along that path through undo
 * and redo, the second measures the geometry of the settings dock. Both start from the demo clip,
 * and layout has to settle before sizes are read.
 */
#include "tests/app/timeline/editor/support/editorfixture.h"
#include "tests/app/timeline/support/guienvironment.h"

#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/panels/clipparameterswidget.h"
#include "app/timeline/panels/parameterswidget.h"
#include "app/timeline/panels/trackitemtimewidget.h"
#include "app/timeline/panels/parametereditorwidget.h"
#include "app/timeline/panels/rotateparameterswidget.h"
#include "engine/effects/kinds/rotateeffect.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/track.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace {

using namespace KXEditorTest;

class ParameterPanelsTest : public ::testing::Test, public EditorFixture
{
  protected:
    // The demo clip made current, with the window's own panels.
    KX::Clip* selectDemoClip()
    {
        // The file is loaded first, because the clip looked up next must belong to the tree the
        // window's model now shows.
        window->loadFile(demoFile);
        KXTimelineTest::SmallComposition demo = KXTimelineTest::findSmallComposition(*data.demo.root);
        // NoUpdate moves the current item without touching the selection; the current item alone
        // decides which panels appear.
        window->itemsView()->selectionModel()->setCurrentIndex(model().indexOfItem(demo.clip),
                                                              QItemSelectionModel::NoUpdate);
        return demo.clip;
    }

    // Returns the first panel of the wanted type among those now in the window, or null when the
    // current item has none. The pointer is good only as long as the tabs are not built again.
    template <class Panel> Panel* panel() const
    {
        for (TimeLine::ParametersWidget* p : window->parameterPanels())
            if (auto* found = qobject_cast<Panel*>(p))
                return found;
        return nullptr;
    }

    QUndoStack* stack() const { return model().undoStack(ShowFileModel::ShowsStack); }
};

// What one panel writes, and what undo and redo restore, every panel of the item shows at once,
// without the tabs being built again.
TEST_F(ParameterPanelsTest, EveryPanelFollowsEveryChangeOfTheItem)
{
    KX::Clip* clip = selectDemoClip();
    ASSERT_NE(clip, nullptr);
    auto* clipPanel = panel<TimeLine::ClipParametersWidget>();
    auto* timePanel = panel<TimeLine::TrackItemTimeWidget>();
    ASSERT_NE(clipPanel, nullptr);
    ASSERT_NE(timePanel, nullptr);
    EXPECT_EQ(form().tabWidget->tabText(0), QStringLiteral("Clip"));
    EXPECT_EQ(form().tabWidget->tabText(form().tabWidget->count() - 1), QStringLiteral("Time"));
    // The list holds pointers, so comparing it at the end shows whether the same panel objects are
    // still there or were replaced by new ones.
    const QList<TimeLine::ParametersWidget*> built = window->parameterPanels();
    const int stepsBefore = stack()->count();
    const int64_t end = clip->endTime();

    // The time panel shortens the clip by a second: one step.
    const QTime shorter = timePanel->durationEdit()->time().addSecs(-1);
    timePanel->durationEdit()->setTime(shorter);
    ASSERT_EQ(stack()->count(), stepsBefore + 1);
    EXPECT_EQ(stack()->text(stack()->count() - 1), QStringLiteral("Change Duration"));
    // Model times count microseconds, so one second less on the duration edit takes 1000000 off
    // the end.
    EXPECT_EQ(clip->endTime(), end - 1000000);
    stack()->undo();
    EXPECT_EQ(clip->endTime(), end);
    // The duration was edited, but the end edit is read: the undo has to reach the panel's other
    // controls as well.
    EXPECT_EQ(TimeLine::TrackItemTimeWidget::microseconds(timePanel->endEdit()->time()), end);
    stack()->redo();
    EXPECT_EQ(TimeLine::TrackItemTimeWidget::microseconds(timePanel->endEdit()->time()), end - 1000000);

    // The clip panel's change comes back to it through the window; undo shows the old choice.
    clipPanel->morphCombo()->setCurrentIndex(1);
    EXPECT_EQ(clip->morphType(), KX::Clip::MorphFrameToFrame);
    EXPECT_EQ(stack()->text(stack()->count() - 1), QStringLiteral("Set Morph Type of Clip to Each Frame"));
    stack()->undo();
    EXPECT_EQ(clipPanel->morphCombo()->currentIndex(), 0);
    EXPECT_EQ(window->parameterPanels(), built);
    // Undo moves the stack's position but keeps the undone step. The duration change, undone and
    // redone, counts one and the undone morph change another, hence two more than before.
    EXPECT_EQ(stack()->count(), stepsBefore + 2);
}

// The settings dock of a fresh window (no stored layout) shows every panel of a rotate effect
// whole, the third axis column and the curve editor included, without being widened; so does
// the dock narrowed by the user once a panel wider than it is shown.
TEST_F(ParameterPanelsTest, TheSettingsDockShowsEachPanelWhole)
{
    window->show();
    // Laying out one widget can post layout requests for others, so a single pass may leave sizes
    // half done; four passes let the changes travel through the nested dock, scroll area and tabs.
    const auto settle = [] {
        for (int pass = 0; pass < 4; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    };
    settle();
    // Taken before an item is selected, as the width that showing the effect's panels must not
    // change.
    const int freshWidth = form().animateDock->width();
    KX::Clip* clip = selectDemoClip();
    ASSERT_NE(clip, nullptr);
    auto* rotate = new KX::RotateEffect;
    // The effect begins where the clip ends and lasts four seconds, so the two do not overlap on
    // the track.
    rotate->setStartTime(clip->endTime());
    rotate->setEndTime(clip->endTime() + 4000000);
    auto* track = dynamic_cast<KX::Track*>(clip->parent());
    ASSERT_NE(track, nullptr);
    // The child count as position appends the effect behind the track's last item.
    ASSERT_TRUE(model().insertItem(track, int(track->childCount()), rotate, QStringLiteral("Add Effect")));

    const auto select = [&](KX::ShowFileItem* item) {
        window->itemsView()->selectionModel()->setCurrentIndex(model().indexOfItem(item),
                                                              QItemSelectionModel::NoUpdate);
        settle();
    };
    QScrollArea* scroll = form().scrollArea;
    QTabWidget* tabs = form().tabWidget;
    const auto checkEveryPanel = [&](const char* when) {
        SCOPED_TRACE(when);
        // A failed ASSERT leaves only this lambda; the test itself carries on after the call.
        ASSERT_EQ(tabs->count(), 3);
        EXPECT_NE(qobject_cast<TimeLine::RotateParametersWidget*>(tabs->widget(0)), nullptr);
        EXPECT_NE(qobject_cast<TimeLine::ParameterEditorWidget*>(tabs->widget(1)), nullptr);
        for (int i = 0; i < tabs->count(); ++i) {
            // Each tab is made current and settled before it is measured, since a page in the
            // background need not have its final size.
            tabs->setCurrentIndex(i);
            settle();
            QWidget* panel = tabs->widget(i);
            SCOPED_TRACE(panel->metaObject()->className());
            EXPECT_GE(panel->width(), panel->minimumSizeHint().width());
            EXPECT_GE(panel->width(), panel->sizeHint().width());
            // A maximum of zero means there is nothing to scroll to sideways, so the panel fits
            // the view.
            EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
            const QRect inView(panel->mapTo(scroll->viewport(), QPoint(0, 0)), panel->size());
            // QRect's right edge is left + width - 1 on both sides: a panel 300 wide at x 0 ends
            // at 299 and just fits a viewport of 300.
            EXPECT_LE(inView.right(), scroll->viewport()->rect().right());
        }
        tabs->setCurrentIndex(0);
        settle();
        // The curve editor's source tabs, each whole.
        auto* sources = static_cast<TimeLine::ParameterEditorWidget*>(tabs->widget(1))->sourceTabs();
        // The tabs run from left to right, so when the last one ends inside the widget the ones
        // before it do too. Its rectangle is in tab bar coordinates and is mapped before it is
        // compared.
        const QRect lastTab = sources->tabBar()->tabRect(sources->count() - 1);
        EXPECT_LE(sources->tabBar()->mapTo(sources, lastTab.topRight()).x(), sources->width());
        auto* axisZ = tabs->widget(0)->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBoxAxisZ"));
        ASSERT_NE(axisZ, nullptr);
        const QRect z(axisZ->mapTo(scroll->viewport(), QPoint(0, 0)), axisZ->size());
        // Unlike the checks on the right edge above, this one asks for the whole spin box, so it
        // must not be cut at the bottom either.
        EXPECT_TRUE(scroll->viewport()->rect().contains(z)) << z.x() << "+" << z.width() << " in "
                                                           << scroll->viewport()->width();
    };

    select(rotate);
    checkEveryPanel("fresh window");
    EXPECT_EQ(form().animateDock->width(), freshWidth);
    // Saving a pixmap does not create missing folders, so the folder is made first.
    QDir(QDir::current()).mkpath(QStringLiteral("window-screenshots"));
    EXPECT_TRUE(window->grab().save(QStringLiteral("window-screenshots/settings-dock-rotate.png"), "PNG"));
    tabs->setCurrentIndex(1);
    settle();
    EXPECT_TRUE(window->grab().save(QStringLiteral("window-screenshots/settings-dock-curve.png"), "PNG"));

    // The user narrows the dock with nothing selected; the next item shows its panels whole.
    select(clip);
    // The 120 pixels are a request that Qt fits to the dock's size limits. The clip is current at
    // this point, so selecting the effect afterwards is a real change of item that brings its
    // wider panels into the narrow dock.
    window->resizeDocks({form().animateDock}, {120}, Qt::Horizontal);
    settle();
    select(rotate);
    checkEveryPanel("after the dock was narrowed");
}

} // namespace
