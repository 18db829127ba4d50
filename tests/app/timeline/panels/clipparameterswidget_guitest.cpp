/*
 * Drives the clip panel through its combo boxes and slots, then checks the clip, the undo stack
 * and the rows the lists show. A choice that changes the clip has to arrive as one step whose undo
 * restores it, while filling the panel, picking the present value again or losing rows has to
 * record no setting. Tests compare the clip's serialized bytes before and after, so a stray write
 * to a field they do not name is noticed too. Where the clip needs a known starting state, it is
 * set on the clip directly, which leaves the undo stack alone.
 */
#include "app/timeline/panels/clipparameterswidget.h"

#include "tests/app/timeline/panels/support/panelfixtures.h"

#include "engine/model/timeline/trackgroup.h"

#include <QComboBox>
#include <QCoreApplication>

#include <functional>

using KXPanelTest::PanelDocument;
using TimeLine::ClipParametersWidget;

namespace {

// A panel already filled with the document's circle clip, which plays on Bus A. Each instance has
// its own document and so an empty undo stack, which lets tests count steps from zero.
struct ClipFixture
{
    ClipFixture()
    {
        clip = document.circle.clip;
        // Comes before setItem so that the first fill already finds the bus. Setting it through
        // the panel would leave a step on the stack and upset the counts.
        clip->setReferences({document.busA});
        panel.setItem(clip);
    }

    // The declaration order matters: the panel's initializer uses the document's model and the
    // host's address, so both must exist first, and the panel is destroyed before either of them.
    PanelDocument document;
    KXPanelTest::FakePanelHost host;
    KX::Clip* clip = nullptr;
    ClipParametersWidget panel{document.model.get(), &host};
};

// Two of the values have no row in their list. Those lists have to show row -1, and that -1 must
// not find its way back into the clip as a choice.
TEST(ClipParametersWidget, FillingShowsTheClipAndWritesNothing)
{
    PanelDocument document;
    KX::Clip* clip = document.circle.clip;
    // The frames run from 0 to 23, so start 3 is row 3 while end 40 matches no row.
    clip->setSequence(document.animation24, 3, 40); // the end lies past the frames
    clip->setMorphType(KX::Clip::MorphStartToEnd);
    clip->setMorphTransition(99);                    // no waveform has it
    clip->setReferences({document.busB});
    // Taken after the setup and before the panel exists, so the comparison covers construction,
    // setItem and the second fill by refresh.
    const std::string before = PanelDocument::bytes(*clip);
    KXPanelTest::FakePanelHost host;
    ClipParametersWidget panel(document.model.get(), &host);
    panel.setItem(clip);
    panel.refresh();
    EXPECT_EQ(panel.sequenceCombo()->currentText(), QStringLiteral("Twenty-four"));
    EXPECT_EQ(panel.startFrameCombo()->currentIndex(), 3);
    EXPECT_EQ(panel.endFrameCombo()->currentIndex(), -1);
    EXPECT_EQ(panel.morphCombo()->currentText(), QStringLiteral("Start to End"));
    EXPECT_EQ(panel.morphTransitionCombo()->currentIndex(), -1);
    EXPECT_EQ(panel.projectorCombo()->currentText(), QStringLiteral("Bus B"));
    EXPECT_EQ(PanelDocument::bytes(*clip), before);
    EXPECT_EQ(document.stack()->count(), 0);
}

// Choosing an animation plays all its frames, in one step.
TEST(ClipParametersWidget, ChoosingAnAnimationSelectsAllItsFrames)
{
    struct Case
    {
        const char* name;
        int endFrame;
        int startRow;
        int endRow;
    };
    // An animation without frames ends at frame 0, and its lists show no frame.
    const Case cases[] = {{"Twenty-four", 23, 0, 23}, {"Empty", 0, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so the expected step is at index 0 and the clip starts on
        // Circle.
        ClipFixture f;
        const std::string before = PanelDocument::bytes(*f.clip);
        const int row = f.panel.sequenceCombo()->findText(QLatin1String(c.name));
        ASSERT_GE(row, 0);
        f.panel.sequenceCombo()->setCurrentIndex(row);
        ASSERT_EQ(f.document.stack()->count(), 1);
        EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Set Animation of Clip to %1").arg(QLatin1String(c.name)));
        EXPECT_EQ(f.clip->animation()->name(), c.name);
        EXPECT_EQ(f.clip->startFrame(), 0);
        EXPECT_EQ(f.clip->endFrame(), c.endFrame);
        EXPECT_EQ(f.panel.startFrameCombo()->currentIndex(), c.startRow);
        EXPECT_EQ(f.panel.endFrameCombo()->currentIndex(), c.endRow);
        // The animation and both frame numbers came in the same step, so a single undo has to
        // bring all of them back.
        f.document.stack()->undo();
        EXPECT_EQ(PanelDocument::bytes(*f.clip), before);
        EXPECT_EQ(f.clip->animation()->name(), "Circle");
    }
}

// The slots are called directly because a combo box emits no index change when it is set to the
// row it already shows.
TEST(ClipParametersWidget, ChoosingWhatTheClipHasRecordsNothing)
{
    ClipFixture f;
    // The list's signal for the row the clip already has, as a popup pick of it sends it.
    f.panel.sequenceChanged(f.panel.sequenceCombo()->findText(QStringLiteral("Circle")));
    f.panel.projectorChanged(f.panel.projectorCombo()->findText(QStringLiteral("Bus A")));
    // The zeros here count as no change only because the fixture's clip stands at row 0 of these
    // three lists.
    f.panel.morphTypeChanged(0);
    f.panel.startFrameChanged(0);
    f.panel.endFrameChanged(0);
    EXPECT_EQ(f.document.stack()->count(), 0);
    // Choosing no animation is a step of its own.
    f.panel.sequenceCombo()->setCurrentIndex(-1);
    ASSERT_EQ(f.document.stack()->count(), 1);
    // Without an animation there is no name to quote, so the step's text has a question mark in
    // its place.
    EXPECT_EQ(f.document.stack()->text(0), QStringLiteral("Set Animation of Clip to ?"));
    EXPECT_EQ(f.clip->animation(), nullptr);
}

// Each case makes one choice in a control and reads the result from the clip itself, not from the
// list.
TEST(ClipParametersWidget, EveryOtherChoiceIsOneStep)
{
    struct Case
    {
        const char* what;
        std::function<void(ClipParametersWidget&)> choose;
        const char* text;
        std::function<bool(const KX::Clip&)> stored;
    };
    // Rows are not the stored values: morph row 1 stores 2, morph row 2 stores 1, and transition
    // row 15 stores 1. A panel that stored the row number would fail here.
    const Case cases[] = {
        {"each frame", [](ClipParametersWidget& p) { p.morphCombo()->setCurrentIndex(1); },
         "Set Morph Type of Clip to Each Frame", [](const KX::Clip& c) { return c.morphType() == 2; }},
        {"start to end", [](ClipParametersWidget& p) { p.morphCombo()->setCurrentIndex(2); },
         "Set Morph Type of Clip to Start to End", [](const KX::Clip& c) { return c.morphType() == 1; }},
        {"transition", [](ClipParametersWidget& p) { p.morphTransitionCombo()->setCurrentIndex(15); },
         "Set Morph Transition of Clip to Sin InOut", [](const KX::Clip& c) { return c.morphTransition() == 1; }},
        {"bus", [](ClipParametersWidget& p) { p.projectorCombo()->setCurrentIndex(p.projectorCombo()->findText(QStringLiteral("Bus B"))); },
         "Set Bus of Clip to Bus B", [](const KX::Clip& c) { return c.busses().size() == 1 && c.busses()[0]->name() == "Bus B"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClipFixture f;
        const std::string before = PanelDocument::bytes(*f.clip);
        c.choose(f.panel);
        ASSERT_EQ(f.document.stack()->count(), 1);
        EXPECT_EQ(f.document.stack()->text(0), QLatin1String(c.text));
        EXPECT_TRUE(c.stored(*f.clip));
        f.document.stack()->undo();
        EXPECT_EQ(PanelDocument::bytes(*f.clip), before);
    }
}

TEST(ClipParametersWidget, FrameChoicesAreSteps)
{
    ClipFixture f;
    // Gives the frame lists rows 0 to 23 and the clip the range 0 to 23, so that 4 and 9 below are
    // real changes. This is the step at index 0.
    f.panel.sequenceCombo()->setCurrentIndex(f.panel.sequenceCombo()->findText(QStringLiteral("Twenty-four")));
    f.panel.startFrameCombo()->setCurrentIndex(4);
    f.panel.endFrameCombo()->setCurrentIndex(9);
    // The start and end picks follow each other directly but stay separate steps, so each can be
    // undone alone.
    ASSERT_EQ(f.document.stack()->count(), 3);
    EXPECT_EQ(f.document.stack()->text(1), QStringLiteral("Set Start Frame of Clip to 4"));
    EXPECT_EQ(f.document.stack()->text(2), QStringLiteral("Set End Frame of Clip to 9"));
    EXPECT_EQ(f.clip->startFrame(), 4);
    EXPECT_EQ(f.clip->endFrame(), 9);
}

// The clip sits in a show nested inside the document. The outer document does have animations and
// busses, so disabled lists also prove that the panel looks in the clip's own show.
TEST(ClipParametersWidget, EmptyFoldersDisableTheirLists)
{
    PanelDocument document;
    auto* bare = new KX::Show;
    document.circle.root->firstChildOfType(KX::TypeId::Patterns)->appendChild(bare);
    // Emptied explicitly, so that the bus list has nothing to offer whatever a new show starts
    // with.
    bare->firstChildOfType(KX::TypeId::ProjectionBusses)->clearChildren();
    auto* act = new KX::Act;
    bare->appendChild(act);
    auto* group = new KX::TrackGroup;
    act->appendChild(group);
    auto* track = new KX::Track;
    group->appendChild(track);
    auto* clip = KXTimelineTest::addItem<KX::Clip>(*track, 0, KXPanelTest::s);
    KXPanelTest::FakePanelHost host;
    ClipParametersWidget panel(document.model.get(), &host);
    panel.setItem(clip);
    EXPECT_FALSE(panel.sequenceCombo()->isEnabled());
    EXPECT_FALSE(panel.projectorCombo()->isEnabled());
}

// Rows that come or go move the lists' current rows by themselves: that is no choice, and the
// clip keeps what it plays. The lists answer the user again afterwards.
TEST(ClipParametersWidget, RowsComingAndGoingChooseNothing)
{
    ClipFixture f;
    f.clip->setSequence(f.document.animation24, 4, 20);
    f.clip->setReferences({f.document.busB});
    f.panel.refresh();
    // Removes through the model, so the lists get its row signals, then runs the event loop so
    // that queued updates are done before the checks. A failed ASSERT leaves only this lambda, not
    // the test.
    auto removeRow = [&f](KX::ShowFileItem* item) {
        const QModelIndex index = f.document.model->indexOfItem(item);
        ASSERT_TRUE(f.document.model->removeRows(index.row(), 1, index.parent()));
        QCoreApplication::processEvents();
    };
    // Removals land on the undo stack as well, so the plain count says nothing about choices. The
    // panel's own steps are told apart by their "Set " prefix, and count() includes undone steps,
    // so an undo cannot hide one.
    auto setSteps = [&f] {
        int steps = 0;
        for (int i = 0; i < f.document.stack()->count(); ++i)
            steps += f.document.stack()->text(i).startsWith(QLatin1String("Set ")) ? 1 : 0;
        return steps;
    };

    // A frame before the first one played: the clip keeps its frame numbers.
    removeRow(f.document.animation24->frames()->child(1));
    // Left alone, the start list's current row would slide from 4 to 3 with the removed row.
    // Neither that slide nor the one from 20 to 19 may reach the clip.
    EXPECT_EQ(f.clip->startFrame(), 4);
    EXPECT_EQ(f.clip->endFrame(), 20);
    EXPECT_EQ(f.panel.startFrameCombo()->currentIndex(), 4);
    // The bus before the clip's, and the clip's animation itself.
    removeRow(f.document.busA);
    EXPECT_EQ(f.panel.projectorCombo()->currentText(), QStringLiteral("Bus B"));
    removeRow(f.document.animation24);
    // A combo box that loses its current row moves to another by itself. The clip must not take up
    // the Empty animation that way.
    EXPECT_NE(f.clip->animation(), f.document.empty);
    // Undo brings the animation back to the clip, and still nothing is chosen.
    f.document.stack()->undo();
    QCoreApplication::processEvents();
    ASSERT_NE(f.clip->animation(), nullptr);
    EXPECT_EQ(f.clip->animation()->name(), "Twenty-four");
    EXPECT_EQ(f.panel.sequenceCombo()->currentText(), QStringLiteral("Twenty-four"));
    EXPECT_EQ(setSteps(), 0);

    // A real pick after all the removals has to count as exactly one choice, which shows that the
    // panel is listening again.
    f.panel.sequenceCombo()->setCurrentIndex(f.panel.sequenceCombo()->findText(QStringLiteral("Empty")));
    EXPECT_EQ(f.clip->animation(), f.document.empty);
    EXPECT_EQ(setSteps(), 1);
}

// Until its first item the panel ignores its controls.
TEST(ClipParametersWidget, NothingReachesTheClipBeforeTheFirstItem)
{
    PanelDocument document;
    KXPanelTest::FakePanelHost host;
    ClipParametersWidget panel(document.model.get(), &host);
    // The same row gives a step on a filled panel. Here setItem was never called, so there is no
    // clip to write to.
    panel.morphCombo()->setCurrentIndex(2);
    EXPECT_EQ(document.stack()->count(), 0);
}

} // namespace
