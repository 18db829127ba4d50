// The real timeline editor built by the controller through the program's factory: what the
// controller adds to it, and a new window after the first was closed.

#include "tests/app/shell/support/shellfixture.h"

#include "app/timeline/catalogue/textcliplayout.h"
#include "app/timeline/editor/timelineeditor.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/stage/animateview.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

namespace {

using TimeLine::TimeLineEditor;

class EditorHandOverTest : public KXShellTest::ShellFixture
{
  protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        environment.windows.timeLineEditor = &TimeLine::createTimeLineEditor;
    }

    TimeLineEditor* editor() const { return qobject_cast<TimeLineEditor*>(controller->timeLineEditor()); }

    // What every editor the controller builds holds.
    void expectWired(TimeLineEditor* window) const
    {
        const TimeLine::TimeLineEditorForm& f = window->form();
        const QList<QAction*> edit = f.menuEdit->actions();
        ASSERT_GE(edit.size(), 2);
        EXPECT_EQ(edit[edit.size() - 2], controller->redoAction(0));
        EXPECT_EQ(edit.last(), controller->undoAction(0));
        EXPECT_TRUE(window->actions().contains(controller->killLasersAction()));
        // The controller's Art-Net dialog closes the settings menu.
        ASSERT_FALSE(f.menuSettings->actions().isEmpty());
        EXPECT_EQ(f.menuSettings->actions().last()->objectName(), QStringLiteral("actionArtNetSettings"));
        EXPECT_EQ(f.toolBarPlayback->actions().last(), controller->masterLaserEnableAction());
        EXPECT_FALSE(f.menuWindows->actions().contains(controller->windowAction(WindowKind::TimeLineEditor)));
        EXPECT_FALSE(f.toolBarWindows->actions().contains(controller->windowAction(WindowKind::TimeLineEditor)));
        EXPECT_EQ(window->itemsView()->model(), controller->model());
        ASSERT_NE(window->itemsView()->selectionModel(), nullptr);
        EXPECT_NE(window->shownShow(), nullptr);
    }
};

TEST_F(EditorHandOverTest, ASecondWindowAfterTheFirstClosedIsBuiltAnew)
{
    start();
    QPointer<TimeLineEditor> first = editor();
    ASSERT_FALSE(first.isNull());
    expectWired(first);
    EXPECT_TRUE(controller->windowAction(WindowKind::TimeLineEditor)->isChecked());

    EXPECT_TRUE(first->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(controller->timeLineEditor(), nullptr);
    EXPECT_FALSE(controller->windowAction(WindowKind::TimeLineEditor)->isChecked());

    controller->showWindow(WindowKind::TimeLineEditor);
    QPointer<TimeLineEditor> second = editor();
    ASSERT_FALSE(second.isNull());
    expectWired(second);
    EXPECT_TRUE(controller->windowAction(WindowKind::TimeLineEditor)->isChecked());

    // Showing it again keeps the same window.
    controller->showWindow(WindowKind::TimeLineEditor);
    EXPECT_EQ(editor(), second.data());
    stop();
    EXPECT_TRUE(second.isNull());
}

// The text clips find the controller's laser fonts through the open window's services; once the
// window is gone they find none rather than reach services that went with it.
TEST_F(EditorHandOverTest, TheTextClipsLaserFontsFollowTheOpenWindow)
{
    start();
    ASSERT_NE(editor(), nullptr);
    for (bool builtInOnly : {false, true}) {
        ASSERT_NE(TimeLine::laserFontLibrary(builtInOnly), nullptr) << builtInOnly;
        EXPECT_EQ(TimeLine::laserFontLibrary(builtInOnly), controller->laserFontLibrary(builtInOnly));
    }

    EXPECT_TRUE(editor()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(editor(), nullptr);
    EXPECT_EQ(TimeLine::laserFontLibrary(false), nullptr);

    controller->showWindow(WindowKind::TimeLineEditor);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(TimeLine::laserFontLibrary(false), controller->laserFontLibrary(false));
    stop();
    EXPECT_EQ(TimeLine::laserFontLibrary(false), nullptr);
}

TEST_F(EditorHandOverTest, QuitWhileTheStageIsFullScreenClosesTheEditor)
{
    start();
    QPointer<TimeLineEditor> window = editor();
    ASSERT_FALSE(window.isNull());
    window->show();
    window->form().actionFullScreen->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(window->form().animateView->parentWidget(), nullptr);
    controller->quit();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    // The stored layout is the docked one.
    EXPECT_TRUE(settings->contains(QStringLiteral("timelineeditor/windowState")));
}

} // namespace
