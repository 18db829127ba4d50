// Every enabled command of the shell does something a user can see; a window that is not built
// has its entry disabled.

#include "tests/app/shell/support/shellfixture.h"

#include "tests/support/timelineeditorstandin.h"
#include "app/shell/windowkind.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <QUndoStack>
#include <QWidget>

namespace KXShellTest {
namespace {

class ActionWalkTest : public ShellFixture
{
  protected:
    // Boxes, dialogs and pages shown, undo stacks, check marks and shown windows.
    std::string fingerprint() const
    {
        std::string f = std::to_string(prompt.shown.size()) + "/" + std::to_string(prompt.ranDialogs.size()) + "/" +
                        std::to_string(prompt.urls.size()) + "/" + std::to_string(prompt.messages.size()) + "/";
        for (int stack : {0, 1, 2})
            if (QUndoStack* u = controller->model()->undoStack(stack))
                f += std::to_string(u->index()) + ",";
        for (QAction* a : controller->findChildren<QAction*>())
            f += a->isChecked() ? '1' : '0';
        f += "/";
        for (QWidget* w : QApplication::topLevelWidgets()) {
            f += w->isVisible() ? 'v' : '-';
            for (QToolBar* bar : w->findChildren<QToolBar*>())
                f += bar->isVisible() ? 'b' : '-';
        }
        return f;
    }
};

TEST_F(ActionWalkTest, TheEntriesOfWindowsThatAreNotBuiltAreDisabled)
{
    start();
    for (WindowKind kind : {WindowKind::AnimationEditor, WindowKind::Programmer, WindowKind::PatchDialog,
                            WindowKind::MappingDialog, WindowKind::VideoSurface}) {
        SCOPED_TRACE(int(kind));
        QAction* action = controller->windowAction(kind);
        EXPECT_FALSE(action->isEnabled());
        // Shown anyway (a command that asks for it), it opens nothing and stays unchecked.
        controller->showWindow(kind);
        EXPECT_EQ(controller->window(kind), nullptr);
        EXPECT_FALSE(action->isChecked());
    }
    EXPECT_TRUE(controller->windowAction(WindowKind::TimeLineEditor)->isEnabled());
}

TEST_F(ActionWalkTest, AFactoryThatMakesNoWindowDisablesItsEntry)
{
    environment.windows.programmer = [] { return static_cast<EditorWindow*>(nullptr); };
    start();
    QAction* action = controller->windowAction(WindowKind::Programmer);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_FALSE(action->isChecked());
    EXPECT_FALSE(action->isEnabled());
}

TEST_F(ActionWalkTest, EveryEnabledActionOfTheShellOpensOrChangesSomething)
{
    // No manual beside the test program: Help answers with a box, which is what is seen.
    environment.manualFolder = folder.filePath(QStringLiteral("no manual"));
    start();
    auto* timeline = qobject_cast<TimeLineEditorStandIn*>(controller->timeLineEditor());
    ASSERT_NE(timeline, nullptr);
    timeline->show();
    QAction* timelineAction = controller->windowAction(WindowKind::TimeLineEditor);
    QAction* stop = timeline->findChild<QAction*>(QStringLiteral("actionStop"));
    // The commands the stand-in editor wires to the controller, then the controller's own; the
    // timeline editor's toggle and Quit close the window the others live in, so they go last.
    // Left out: the stand-in's Stop, a placeholder of the real editor's transport (walked in
    // the editor's own test).
    QList<QPointer<QAction>> actions;
    QAction* quit = nullptr;
    for (QAction* a : timeline->findChildren<QAction*>()) {
        if (a->text() == QStringLiteral("&Quit"))
            quit = a;
        else if (a != stop && !controller->findChildren<QAction*>().contains(a))
            actions << a;
    }
    for (QAction* a : controller->findChildren<QAction*>())
        if (a != timelineAction)
            actions << a;
    ASSERT_NE(quit, nullptr);
    QStringList silent;
    int walked = 0;
    for (const QPointer<QAction>& a : actions) {
        if (!a || a->isSeparator() || a->menu() || !a->isEnabled())
            continue;
        // The kill switch is tried with the lasers on, or it has nothing to switch off.
        if (a == controller->killLasersAction())
            controller->masterLaserEnableAction()->setChecked(true);
        const std::string before = fingerprint();
        a->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++walked;
        if (fingerprint() == before)
            silent << (a->objectName().isEmpty() ? a->text() : a->objectName());
    }
    EXPECT_GE(walked, 5);
    EXPECT_TRUE(silent.isEmpty()) << silent.join(QLatin1Char(',')).toStdString();

    QPointer<QWidget> window = timeline;
    quit->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_FALSE(timelineAction->isChecked());
    timelineAction->trigger();
    ASSERT_NE(controller->timeLineEditor(), nullptr);
    EXPECT_TRUE(controller->timeLineEditor()->isVisible());
}

} // namespace
} // namespace KXShellTest
