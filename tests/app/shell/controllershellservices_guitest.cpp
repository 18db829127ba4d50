/*
 * Checks the services a window gets from the running shell controller: which windows they can
 * open, which window toggles they list, and how long they live. The fixture gives the controller
 * small fake windows, told apart by object name, and then starts it. The lifetime test uses
 * widgets that write a setting from their destructor, so services that go too early would be used
 * after their end.
 */
#include "tests/app/shell/support/shellfixture.h"

#include "app/shell/controllershellservices.h"
#include "app/shell/editorwindows.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include <memory>

namespace KXShellTest {
namespace {

class FakeWindow : public QMainWindow, public EditorWindow
{
  public:
    QWidget* widget() override { return this; }
};

// Makes a new window without a parent and gives up ownership to the caller. The name is what later
// shows which factory was used.
EditorWindow* makeFakeWindow(const QString& name)
{
    auto* window = new FakeWindow;
    window->setObjectName(name);
    window->menuBar()->addMenu(QStringLiteral("Edit"))->setObjectName(QStringLiteral("menuEdit"));
    return window;
}

// A window that still writes its settings through the services while it is being destroyed.
// Saves under `key` through the services when it goes, as windows and their panels do.
class SavingWidget : public QWidget
{
  public:
    // The services are held by reference, so they must outlive this widget, including its
    // destructor.
    SavingWidget(ShellServices& services, QString key, QWidget* parent = nullptr)
        : QWidget(parent), m_services(services), m_key(std::move(key))
    {
    }
    // Runs before the QWidget base destructor deletes the children, so a parent writes its key
    // first and its children write theirs afterwards.
    ~SavingWidget() override { m_services.settings().setValue(m_key, true); }

  private:
    ShellServices& m_services;
    QString m_key;
};

class ControllerServices : public ShellFixture
{
  protected:
    // The factories are set before start(), because the entry of a window that has no factory is
    // disabled.
    void SetUp() override
    {
        ShellFixture::SetUp();
        environment.windows.animationEditor = [] { return makeFakeWindow("animation editor"); };
        environment.windows.programmer = [] { return makeFakeWindow("programmer"); };
        environment.windows.patchDialog = [] { return makeFakeWindow("patch"); };
        environment.windows.mappingDialog = [] { return makeFakeWindow("mapping"); };
        environment.windows.videoWindow = [] { return makeFakeWindow("video"); };
        start();
    }
};

using W = ShellServices::Window;

TEST_F(ControllerServices, EachWindowOfTheServicesIsTheControllersWindowOfThatKind)
{
    struct Case
    {
        W window;
        WindowKind kind;
        const char* name;
    };
    const Case cases[] = {
        {W::AnimationEditor, WindowKind::AnimationEditor, "animation editor"},
        {W::Programmer, WindowKind::Programmer, "programmer"},
        {W::PatchDialog, WindowKind::PatchDialog, "patch"},
        {W::MappingDialog, WindowKind::MappingDialog, "mapping"},
    };
    ControllerShellServices services(*controller, WindowKind::TimeLineEditor);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* action = controller->windowAction(c.kind);
        ASSERT_NE(action, nullptr);
        // The entry is switched off and on by hand, so opens() has to follow its present state and
        // cannot answer from a value taken earlier.
        action->setEnabled(false);
        EXPECT_FALSE(services.opens(c.window));
        action->setEnabled(true);
        EXPECT_TRUE(services.opens(c.window));
        services.showWindow(c.window);
        QWidget* shown = controller->window(c.kind);
        ASSERT_NE(shown, nullptr);
        // The object name comes from the factory, so a service window mapped to the wrong kind
        // would show up here as another window's name.
        EXPECT_EQ(shown->objectName().toStdString(), c.name);
    }
}

TEST_F(ControllerServices, TheWindowTogglesLeaveOutOnlyTheWindowsOwn)
{
    const WindowKind kinds[] = {WindowKind::TimeLineEditor, WindowKind::AnimationEditor,
                                WindowKind::Programmer,     WindowKind::PatchDialog,
                                WindowKind::MappingDialog,  WindowKind::VideoSurface};
    const QList<QAction*> all = controller->windowActions(nullptr);
    for (WindowKind own : kinds) {
        SCOPED_TRACE(int(own));
        ControllerShellServices services(*controller, own);
        QList<QAction*> expected = all;
        expected.removeAll(controller->windowAction(own));
        EXPECT_EQ(services.windowActions(), expected);
        // Proves that the window's own toggle was in the full list exactly once. If it were
        // missing, removeAll() would drop nothing and the comparison above would pass without any
        // toggle being left out.
        EXPECT_EQ(expected.size(), all.size() - 1);
    }
}

TEST_F(ControllerServices, KeptServicesOutliveTheWindowsDestructor)
{
    std::unique_ptr<ShellServices> services =
        ControllerShellServices::ofRunningController(WindowKind::VideoSurface);
    ASSERT_NE(services, nullptr);
    // Taken before the pointer is moved away. The move hands over ownership and leaves the object
    // where it is, so the reference stays good.
    ShellServices& kept = *services;
    auto* window = new SavingWidget(kept, QStringLiteral("savingWindow/closed"));
    new SavingWidget(kept, QStringLiteral("savingWindow/panelClosed"), window);
    // From here the services belong to the window's lifetime and must last until its children are
    // gone. Qt deletes children in the order they were added, so services owned by an ordinary
    // child would end before a child added later.
    ControllerShellServices::keepWith(window, std::move(services));
    // A child made after the hand-over (a dialog opened later) goes after the window's own.
    new SavingWidget(kept, QStringLiteral("savingWindow/dialogClosed"), window);
    // Sets off the three writes: the window's own, then those of the two children.
    delete window;
    // Read from the fixture's settings, which also shows that the services write to the same
    // store.
    EXPECT_TRUE(settings->value(QStringLiteral("savingWindow/closed")).toBool());
    EXPECT_TRUE(settings->value(QStringLiteral("savingWindow/panelClosed")).toBool());
    EXPECT_TRUE(settings->value(QStringLiteral("savingWindow/dialogClosed")).toBool());
    stop();
    // With the controller stopped there is nothing to serve, so the caller gets null and has to
    // check for it.
    EXPECT_EQ(ControllerShellServices::ofRunningController(WindowKind::VideoSurface), nullptr);
}

} // namespace
} // namespace KXShellTest
