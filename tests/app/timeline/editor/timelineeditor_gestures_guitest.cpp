// A command of the timeline editor never meets a gesture of its items view: each command, run
// while a move, a scale or a floating paste is under way, leaves the document, the undo history
// and a saved file exactly as the same command does after the gesture was given up with Stop;
// the rest of the held button records nothing. Undoing everything gives back the document as
// it was, redoing gives the result again, and no track ever holds two items over each other.
//
// The demo composition: a 10 s act; track A holds a clip 0..2 s and a pattern clip 2..6 s,
// track B a media clip and a cue-list clip.

#include "tests/app/timeline/editor/support/editorfixture.h"
#include "tests/app/timeline/support/guienvironment.h"
#include "tests/support/showfiletestutil.h"

#include "app/timeline/items/timelinescroll.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackitem.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace KXEditorTest;
using TimeLine::TimeLineScroll;

namespace {

constexpr int64_t kSecond = 1000000;

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void mouse(TimeLineScroll& view, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWidget* vp = view.viewport();
    QMouseEvent event(type, QPointF(pos), QPointF(vp->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(vp, &event);
}

// Every track's items in time order, none over another: what undo and redo must never break.
bool tracksAreOrdered(const KX::ShowFileItem* item)
{
    if (const auto* track = dynamic_cast<const KX::Track*>(item)) {
        int64_t lastEnd = INT64_MIN;
        for (const KX::ShowFileItem* child : track->children()) {
            const auto* trackItem = dynamic_cast<const KX::TrackItem*>(child);
            if (!trackItem || trackItem->startTime() < lastEnd)
                return false;
            lastEnd = trackItem->endTime();
        }
        return true;
    }
    for (const KX::ShowFileItem* child : item->children())
        if (!tracksAreOrdered(child))
            return false;
    return true;
}

enum class Gesture { Move, Scale, FloatingPaste };

struct Outcome
{
    std::string bytes;
    std::vector<std::string> steps;
    std::vector<std::string> saved;
    // Whether a gesture ran right after the command (a paste starts one).
    bool gestureAfterCommand = false;
};

class TimeLineEditorGesturesTest : public ::testing::Test, public EditorFixture
{
  protected:
    void SetUp() override
    {
        window->loadFile(demoFile);
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        settle();
        ASSERT_NE(act(), nullptr);
        // A save stores the media paths as the file sees them: saved once, later saves change
        // nothing more.
        form().actionShowSave->trigger();
        settle();
        services->savedShows.clear();
        start = bytes();
    }

    TimeLineScroll& view() const { return *window->itemsView(); }
    KX::Act* act() const { return dynamic_cast<KX::Act*>(TimeLine::viewRootItem(window->itemsView())); }
    KX::Track* trackA() const { return view().trackAtRow(0); }
    KX::ShowFileItem* patternClip() const { return trackA()->child(1); }
    QUndoStack* stack() const { return model().undoStack(ShowFileModel::ShowsStack); }
    std::string bytes() const
    {
        show()->unresolveLinks();
        std::string b = KXTest::plainBlockBytes(*show());
        show()->resolveLinks();
        return b;
    }
    std::vector<std::string> steps() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < stack()->count(); ++i)
            texts.push_back(stack()->text(i).toStdString());
        return texts;
    }
    // The viewport point at time t in row 0, a few pixels below the row's top (clear of key lines).
    QPoint at(int64_t t) const
    {
        const QRect r = view().itemRect(static_cast<const KX::TrackItem*>(patternClip()));
        return QPoint(int(view().timeToPixel(t)) - view().horizontalScrollValue(),
                      r.top() + 4 - view().verticalScrollValue());
    }
    QPoint patternRightEdge() const
    {
        const QRect r = view().itemRect(static_cast<const KX::TrackItem*>(patternClip()));
        return QPoint(r.right() - 1 - view().horizontalScrollValue(), r.top() + 4 - view().verticalScrollValue());
    }

    // The pattern clip selected and current, the items view focused.
    void selectPattern()
    {
        QItemSelectionModel* selection = view().selectionModel();
        const QModelIndex index = model().indexOfItem(patternClip());
        selection->select(index, QItemSelectionModel::ClearAndSelect);
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        view().setFocus();
        settle();
    }

    // The gesture up to the point where the command comes: the button still held, or the paste
    // still following the pointer. Returns where the rest of it moves to.
    QPoint beginGesture(Gesture gesture)
    {
        selectPattern();
        switch (gesture) {
        case Gesture::Move: {
            const QPoint from = at(4 * kSecond);
            mouse(view(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
            mouse(view(), QEvent::MouseMove, at(6 * kSecond), Qt::NoButton, Qt::LeftButton);
            EXPECT_FALSE(view().dragRecords().empty());
            return at(6500000);
        }
        case Gesture::Scale: {
            const QPoint edge = patternRightEdge();
            mouse(view(), QEvent::MouseButtonPress, edge, Qt::LeftButton, Qt::LeftButton);
            mouse(view(), QEvent::MouseMove, edge + QPoint(at(2 * kSecond).x() - at(0).x(), 0), Qt::NoButton,
                  Qt::LeftButton);
            EXPECT_FALSE(view().dragRecords().empty());
            return edge + QPoint(at(3 * kSecond).x() - at(0).x(), 0);
        }
        case Gesture::FloatingPaste:
            form().actionCopy->trigger();
            QCursor::setPos(view().viewport()->mapToGlobal(at(7 * kSecond)));
            form().actionPaste->trigger();
            EXPECT_TRUE(view().floatingSelection());
            EXPECT_FALSE(view().dragRecords().empty());
            return at(7500000);
        }
        return QPoint();
    }

    void endGesture(QPoint to)
    {
        mouse(view(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(view(), QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        settle();
    }

    Outcome run(Gesture gesture, const std::function<void()>& command, bool stopFirst)
    {
        const QPoint rest = beginGesture(gesture);
        if (stopFirst)
            form().actionStop->trigger();
        command();
        settle();
        const bool underWay = view().gestureUnderWay();
        endGesture(rest);
        Outcome o{bytes(), steps(), services->savedShows, underWay};
        services->savedShows.clear();
        return o;
    }

    void undoAll()
    {
        while (stack()->canUndo())
            stack()->undo();
        settle();
    }

    std::string start;
};

} // namespace

TEST_F(TimeLineEditorGesturesTest, EveryCommandDuringEveryGestureActsAsAfterStop)
{
    const TimeLine::TimeLineEditorForm& f = form();
    struct Command
    {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Command> commands = {
        {"Delete", [&] { f.actionDelete->trigger(); }},
        {"Delete key", [&] { QTest::keyClick(&view(), Qt::Key_Delete); }},
        {"Cut", [&] { f.actionCut->trigger(); }},
        {"Copy", [&] { f.actionCopy->trigger(); }},
        {"Paste", [&] { f.actionPaste->trigger(); }},
        {"Insert", [&] { f.actionInsert->trigger(); }},
        {"Select All", [&] { f.actionSelectAll->trigger(); }},
        {"Invert Selection", [&] { f.actionInvertSelection->trigger(); }},
        {"Clear Selection", [&] { f.actionClearSelection->trigger(); }},
        {"Save", [&] { f.actionShowSave->trigger(); }},
    };
    const struct
    {
        const char* name;
        Gesture gesture;
    } gestures[] = {{"move", Gesture::Move}, {"scale", Gesture::Scale}, {"floating paste", Gesture::FloatingPaste}};

    for (const auto& g : gestures) {
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(g.name) + " / " + c.name);
            const Outcome expected = run(g.gesture, c.run, true);
            undoAll();
            ASSERT_TRUE(bytes() == start);
            const Outcome got = run(g.gesture, c.run, false);
            EXPECT_FALSE(view().floatingSelection());
            EXPECT_TRUE(view().dragRecords().empty());
            // Whole shows compared as bytes: only whether they differ is told.
            EXPECT_TRUE(got.bytes == expected.bytes);
            EXPECT_EQ(got.steps, expected.steps);
            EXPECT_EQ(got.gestureAfterCommand, expected.gestureAfterCommand);
            EXPECT_TRUE(got.saved == expected.saved);
            for (const std::string& saved : got.saved)
                EXPECT_TRUE(saved == start) << "a save wrote the gesture's state";
            EXPECT_TRUE(tracksAreOrdered(show()));
            // Back to the start and forward again, twice over.
            for (int round = 0; round < 2; ++round) {
                undoAll();
                EXPECT_TRUE(bytes() == start);
                EXPECT_TRUE(tracksAreOrdered(show()));
                while (stack()->canRedo())
                    stack()->redo();
                EXPECT_TRUE(bytes() == got.bytes);
                EXPECT_TRUE(tracksAreOrdered(show()));
            }
            undoAll();
            ASSERT_TRUE(bytes() == start);
            stack()->clear();
        }
    }
}

TEST_F(TimeLineEditorGesturesTest, DeleteDuringADragRemovesTheClipOnceWhateverIsUndone)
{
    const unsigned items = trackA()->childCount();
    const QPoint rest = beginGesture(Gesture::Move);
    QTest::keyClick(&view(), Qt::Key_Delete);
    settle();
    // The drag went back first; the removal took the clip from where it was.
    EXPECT_EQ(trackA()->childCount(), items - 1);
    endGesture(rest);
    EXPECT_EQ(trackA()->childCount(), items - 1);
    ASSERT_EQ(steps(), std::vector<std::string>{"Remove selected items"});
    const std::string removed = bytes();
    for (int round = 0; round < 4; ++round) {
        stack()->undo();
        settle();
        EXPECT_EQ(trackA()->childCount(), items);
        EXPECT_TRUE(bytes() == start);
        EXPECT_TRUE(tracksAreOrdered(show()));
        stack()->redo();
        settle();
        EXPECT_EQ(trackA()->childCount(), items - 1);
        EXPECT_TRUE(bytes() == removed);
    }
}

TEST_F(TimeLineEditorGesturesTest, AFloatingPasteDeletedIsGoneAndTheOriginalStays)
{
    const unsigned items = trackA()->childCount();
    const QPoint rest = beginGesture(Gesture::FloatingPaste);
    EXPECT_EQ(trackA()->childCount(), items + 1);
    QTest::keyClick(&view(), Qt::Key_Delete);
    settle();
    endGesture(rest);
    // The paste was given up; nothing was selected any more, so nothing else went.
    EXPECT_TRUE(bytes() == start);
    EXPECT_EQ(stack()->count(), 0);
}

TEST_F(TimeLineEditorGesturesTest, ARemovalMadeElsewhereEndsTheDragAndStands)
{
    const unsigned items = trackA()->childCount();
    const QPoint rest = beginGesture(Gesture::Move);
    // Another window removes the dragged clip where it is now, straight through the model.
    KX::ShowFileItem* live = view().dragRecords().front().item;
    ASSERT_NE(live, nullptr);
    ASSERT_EQ(live->parent(), trackA());
    model().removeRows(int(live->index()), 1, model().indexOfItem(trackA()));
    endGesture(rest);
    // The clip is not made again from the drag's copy, and the drag records nothing.
    EXPECT_TRUE(view().dragRecords().empty());
    EXPECT_EQ(trackA()->childCount(), items - 1);
    EXPECT_EQ(stack()->count(), 1);
    EXPECT_TRUE(tracksAreOrdered(show()));
    stack()->undo();
    EXPECT_EQ(trackA()->childCount(), items);
    EXPECT_TRUE(tracksAreOrdered(show()));
}

TEST_F(TimeLineEditorGesturesTest, ClosingTheWindowDuringADragLeavesTheDocumentAsItWas)
{
    beginGesture(Gesture::Move);
    EXPECT_FALSE(bytes() == start);
    KX::Show* shown = show();
    window->close();
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    shown->unresolveLinks();
    EXPECT_TRUE(KXTest::plainBlockBytes(*shown) == start);
    EXPECT_EQ(stack()->count(), 0);
}
