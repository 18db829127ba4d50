/*
 * Drives the cue list panel and the pattern clip panel through their widgets and checks what
 * reaches the clip and the undo stack. The tests build a PanelDocument, put a clip on a track and
 * fill the panel with setItem. Setting a widget's value from code stands for the user's edit, as
 * Qt emits the same change signals for it. Results are read from the clip, from the step texts on
 * stack 0 and from the clip's serialised bytes, which also show a write that no getter here would.
 */
#include "app/timeline/panels/cuelistparameterswidget.h"
#include "app/timeline/panels/patternclipparameterswidget.h"

#include "tests/app/timeline/panels/support/panelfixtures.h"

#include "engine/model/timeline/cuelistclip.h"
#include "engine/model/timeline/patternclip.h"
#include "engine/model/timeline/trackgroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>

using KXPanelTest::PanelDocument;
using KXPanelTest::s;

namespace {

QStringList rows(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The cue lists come from the document's lighting setup, also for a clip inside a pattern.
TEST(CueListParametersWidget, ListsTheLightingSetupsCueLists)
{
    PanelDocument document;
    ASSERT_NE(document.cuesA, nullptr);
    auto* act = new KX::Act;
    // PanelDocument::addItem puts items on the circle's track, so the chain of act, group and
    // track below Pattern A is built by hand.
    document.patternA->appendChild(act);
    auto* group = new KX::TrackGroup;
    act->appendChild(group);
    auto* track = new KX::Track;
    group->appendChild(track);
    auto* clip = KXTimelineTest::addItem<KX::CueListClip>(*track, 0, s);
    clip->setCueList(document.cuesB);
    // Declared before the panel, which is given its address: locals go in reverse order, so the
    // panel is destroyed while host and document still exist.
    KXPanelTest::FakePanelHost host;
    TimeLine::CueListParametersWidget panel(document.model.get(), &host);
    panel.setItem(clip);
    EXPECT_EQ(rows(panel.sourceCombo()), (QStringList{QStringLiteral("Cues A"), QStringLiteral("Cues B")}));
    EXPECT_EQ(panel.sourceCombo()->currentText(), QStringLiteral("Cues B"));
    EXPECT_TRUE(panel.sourceCombo()->isEnabled());

    panel.sourceCombo()->setCurrentIndex(0);
    // A count of exactly one also shows that filling the combo in setItem recorded no step.
    ASSERT_EQ(document.stack()->count(), 1);
    EXPECT_EQ(document.stack()->text(0), QStringLiteral("Set Cue List of Clip to Cues A"));
    EXPECT_EQ(clip->cueList(), document.cuesA);
    document.stack()->undo();
    EXPECT_EQ(clip->cueList(), document.cuesB);
}

TEST(PatternClipParametersWidget, SwitchingThePatternIsOneStep)
{
    PanelDocument document;
    auto* clip = document.addItem<KX::PatternClip>(20 * s, 30 * s);
    clip->setPattern(document.patternA);
    KXPanelTest::FakePanelHost host;
    TimeLine::PatternClipParametersWidget panel(document.model.get(), &host);
    panel.setItem(clip);
    EXPECT_EQ(panel.sourceCombo()->currentText(), QStringLiteral("Pattern A"));
    panel.sourceCombo()->setCurrentIndex(panel.sourceCombo()->findText(QStringLiteral("Pattern B")));
    ASSERT_EQ(document.stack()->count(), 1);
    EXPECT_EQ(document.stack()->text(0), QStringLiteral("Set Pattern of Pattern Clip to Pattern B"));
    document.stack()->undo();
    EXPECT_EQ(clip->pattern(), document.patternA);
}

// A pattern that goes or comes back moves the list's current row: the clip keeps its pattern.
TEST(PatternClipParametersWidget, PatternsComingAndGoingChooseNothing)
{
    PanelDocument document;
    auto* clip = document.addItem<KX::PatternClip>(20 * s, 30 * s);
    clip->setPattern(document.patternB);
    KXPanelTest::FakePanelHost host;
    TimeLine::PatternClipParametersWidget panel(document.model.get(), &host);
    panel.setItem(clip);
    const QModelIndex index = document.model->indexOfItem(document.patternA);
    ASSERT_TRUE(document.model->removeRows(index.row(), 1, index.parent()));
    // Lets updates the panel may have queued run now, so that it meets the list without Pattern A
    // before the undo brings it back.
    QCoreApplication::processEvents();
    document.stack()->undo();
    QCoreApplication::processEvents();
    EXPECT_EQ(document.stack()->count(), 1);
    // The index tells more than the count: a step written by the panel after the undo would
    // replace the undone removal, leaving the count at 1 but moving the index to 1.
    EXPECT_EQ(document.stack()->index(), 0);
    EXPECT_EQ(clip->pattern(), document.patternB);
    EXPECT_EQ(panel.sourceCombo()->currentText(), QStringLiteral("Pattern B"));

    panel.sourceCombo()->setCurrentIndex(panel.sourceCombo()->findText(QStringLiteral("Pattern A")));
    ASSERT_NE(clip->pattern(), nullptr);
    // Compared by name, which holds whether or not the undo brought back the very object that
    // patternA points to.
    EXPECT_EQ(clip->pattern()->name(), "Pattern A");
    EXPECT_EQ(document.stack()->index(), 1);
}

// Filling shows the values and writes none back; each change of the user's is one undo step.
TEST(PatternClipParametersWidget, PlayModeAndScaleChangesAreUndoSteps)
{
    struct Case
    {
        int32_t playMode;
        int row;
        double factor;
        bool scale;
    };
    // Play modes 2 and 3 sit in rows 1 and 2; 9 has no row, so the combo shows none (-1) and the
    // clip must still keep its 9.
    const Case cases[] = {
        {2, 1, 1.0, true},
        {3, 2, 0.004, false},  // below the spin box's grid: shown 0.01, kept
        {9, -1, 250.0, true},  // above it: shown 100, kept
    };
    for (const Case& c : cases) {
        PanelDocument document;
        auto* clip = document.addItem<KX::PatternClip>(20 * s, 30 * s);
        clip->setPlayMode(c.playMode);
        clip->setSpeed(c.factor);
        clip->setFitToClip(c.scale);
        const std::string before = PanelDocument::bytes(*clip);
        KXPanelTest::FakePanelHost host;
        TimeLine::PatternClipParametersWidget panel(document.model.get(), &host);
        panel.setItem(clip);
        panel.refresh();
        EXPECT_EQ(panel.playModeCombo()->currentIndex(), c.row);
        EXPECT_EQ(panel.scaleCheckBox()->isChecked(), c.scale);
        // Had the shown 0.01 been written over 0.004, or 100 over 250, the bytes would differ.
        EXPECT_EQ(PanelDocument::bytes(*clip), before) << c.factor;
    }
    PanelDocument document;
    auto* clip = document.addItem<KX::PatternClip>(20 * s, 30 * s);
    KXPanelTest::FakePanelHost host;
    TimeLine::PatternClipParametersWidget panel(document.model.get(), &host);
    panel.setItem(clip);
    const std::string original = PanelDocument::bytes(*clip);
    panel.playModeCombo()->setCurrentIndex(2);
    EXPECT_EQ(clip->playMode(), 3);
    // The spin box holds a value to its range before reporting it: 100.5 becomes 100.00 here, and
    // 0.001 becomes 0.01 below.
    panel.scaleSpinBox()->setValue(100.5);
    EXPECT_DOUBLE_EQ(clip->speed(), 100.0);
    panel.scaleSpinBox()->setValue(0.001);
    EXPECT_DOUBLE_EQ(clip->speed(), 0.01);
    panel.scaleCheckBox()->setChecked(!clip->fitToClip());
    const bool scaled = clip->fitToClip();
    // One step for the mode, two for the factor, which are not merged, and one for the check box.
    ASSERT_EQ(document.stack()->count(), 4);
    EXPECT_EQ(document.stack()->text(0), QStringLiteral("Set Play Mode of Clip to Reflect"));
    EXPECT_EQ(document.stack()->text(1), QStringLiteral("Set Scale Factor of Clip to 100.00"));
    EXPECT_EQ(document.stack()->text(2), QStringLiteral("Set Scale Factor of Clip to 0.01"));
    EXPECT_EQ(document.stack()->text(3), scaled ? QStringLiteral("Scale Clip") : QStringLiteral("Do not Scale Clip"));
    EXPECT_TRUE(document.model->isModified(0));
    while (document.stack()->canUndo())
        document.stack()->undo();
    EXPECT_EQ(PanelDocument::bytes(*clip), original);
    // Choosing the mode the clip has records nothing.
    panel.refresh();
    // The undos left the index at 0, so a step recorded here would move it to 1.
    panel.playModeCombo()->setCurrentIndex(panel.playModeCombo()->currentIndex());
    EXPECT_EQ(document.stack()->index(), 0);
}

} // namespace
