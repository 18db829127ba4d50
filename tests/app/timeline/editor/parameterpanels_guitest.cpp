#include "tests/app/timeline/editor/support/editorfixture.h"
#include "tests/app/timeline/support/guienvironment.h"

#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/panels/clipparameterswidget.h"
#include "app/timeline/panels/parameterswidget.h"
#include "app/timeline/panels/trackitemtimewidget.h"
#include "engine/model/timeline/clip.h"

#include <QComboBox>
#include <QCoreApplication>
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
        window->loadFile(demoFile);
        KXTimelineTest::SmallComposition demo = KXTimelineTest::findSmallComposition(*data.demo.root);
        window->itemsView()->selectionModel()->setCurrentIndex(model().indexOfItem(demo.clip),
                                                              QItemSelectionModel::NoUpdate);
        return demo.clip;
    }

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
    const QList<TimeLine::ParametersWidget*> built = window->parameterPanels();
    const int stepsBefore = stack()->count();
    const int64_t end = clip->endTime();

    // The time panel shortens the clip by a second: one step.
    const QTime shorter = timePanel->durationEdit()->time().addSecs(-1);
    timePanel->durationEdit()->setTime(shorter);
    ASSERT_EQ(stack()->count(), stepsBefore + 1);
    EXPECT_EQ(stack()->text(stack()->count() - 1), QStringLiteral("Change Duration"));
    EXPECT_EQ(clip->endTime(), end - 1000000);
    stack()->undo();
    EXPECT_EQ(clip->endTime(), end);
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
    EXPECT_EQ(stack()->count(), stepsBefore + 2);
}

} // namespace
