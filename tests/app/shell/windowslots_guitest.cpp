/*
 * Drives the controller's window actions, commands and help with the shell already running, and
 * checks which calls reach the windows. SetUp() installs factories that build a FakeEditor for
 * five window kinds, writes a small manual and then starts the shell. Each fake notes the
 * operations called on it, and the fixture keeps a pointer to every fake it has built. Settings
 * and environment values that take effect at startup need a stop() and start() around the change.
 * Windows close in two steps, so settle() has to run before a test can expect one to be gone.
 */
#include "tests/app/shell/support/shellfixture.h"

#include "app/shell/controllershellservices.h"
#include "app/shell/editorwindows.h"
#include "app/widgets/laserfonts/laserfontcombobox.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/projector/projector.h"
#include "tests/support/timelineeditorstandin.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include <vector>

namespace KXShellTest {

// An editor window with the operations the controller calls, recorded.
class FakeEditor : public QMainWindow, public AnimationEditorWindow, public ProgrammerWindow, public VideoSurfaceWindow
{
  public:
    // The edit menu carries the object name "menuEdit", by which the tests find it again.
    explicit FakeEditor(const QString& name)
    {
        setObjectName(name);
        m_edit = menuBar()->addMenu(QStringLiteral("Edit"));
        m_edit->setObjectName(QStringLiteral("menuEdit"));
    }
    // Operation names in call order, without their arguments. The list goes away with its window,
    // so calls made during a close are followed through the journal instead.
    QStringList calls;

    QWidget* widget() override { return this; }
    QMenu* editMenu() const override { return m_edit; }
    void fileNew() override { calls << QStringLiteral("fileNew"); }
    void openSequence(const QModelIndex&) override { calls << QStringLiteral("openSequence"); }
    void undoAbort() override { calls << QStringLiteral("undoAbort"); }
    void selectLastCueList() override { calls << QStringLiteral("selectLastCueList"); }
    void insertCueList() override { calls << QStringLiteral("insertCueList"); }
    void selectCueList(int) override { calls << QStringLiteral("selectCueList"); }
    void setCurrentCue(const QModelIndex&) override { calls << QStringLiteral("setCurrentCue"); }
    void callCue(const QModelIndex&) override { calls << QStringLiteral("callCue"); }
    void attachToShow() override { calls << QStringLiteral("attachToShow"); }
    void endGesture() override
    {
        calls << QStringLiteral("endGesture");
        // The journal is null except in the test that sets it, so elsewhere only the window's own
        // list is written.
        if (journal)
            *journal << objectName() + QStringLiteral(": endGesture");
    }
    // Gesture ends and closes of every window, in order; kept past the windows' deletion.
    static inline QStringList* journal = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Noted before the base class handles the event, and under the window's name, so closes of
        // different windows can be put in order.
        if (journal)
            *journal << objectName() + QStringLiteral(": close");
        QMainWindow::closeEvent(event);
    }

  public:
  private:
    QMenu* m_edit;
};

namespace {

class WindowSlotsTest : public ShellFixture
{
  protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Each kind is returned through the interface its window has to offer. The patch and
        // mapping windows have no extra operations under test and simply borrow the video
        // interface.
        environment.windows.animationEditor = [this] { return make<AnimationEditorWindow>("animation editor"); };
        environment.windows.programmer = [this] { return make<ProgrammerWindow>("programmer"); };
        environment.windows.patchDialog = [this] { return make<VideoSurfaceWindow>("patch"); };
        environment.windows.mappingDialog = [this] { return make<VideoSurfaceWindow>("mapping"); };
        environment.windows.videoWindow = [this] { return make<VideoSurfaceWindow>("video"); };
        // A manual where the package puts it, in the test's own folder, named as the program
        // names it: from its own folder up.
        QDir().mkpath(folder.filePath(QStringLiteral("app")));
        // The path keeps its "app/.." step on purpose, and that resolves on disk only because the
        // app folder was created above. The help tests check that this step never reaches the
        // user.
        environment.manualFolder = folder.filePath(QStringLiteral("app/../Resources/manual"));
        QDir().mkpath(environment.manualFolder);
        QFile manual(environment.manualFolder + QStringLiteral("/manual.html"));
        // The file is written out at the latest when it goes out of scope at the end of SetUp(),
        // before any test body asks for help.
        if (manual.open(QIODevice::WriteOnly))
            manual.write("<html><body><h2 id=\"timeline\">Timeline</h2></body></html>");
        // Comes last, since the factories above have to be in place when the shell starts.
        start();
    }
    // The window behind the interface of its kind.
    template <typename Interface> EditorWindow* make(const char* name)
    {
        // The fixture does not own the window. The pointer stays in the list after the window is
        // deleted, so a test may follow it only while that window is open, while the size of the
        // list stays valid as a count of windows built. The cast goes through Interface so that
        // the result is the EditorWindow part of the interface asked for.
        auto* window = new FakeEditor(QString::fromLatin1(name));
        made.push_back(window);
        return static_cast<Interface*>(window);
    }
    TimeLineEditorStandIn* timeline() { return qobject_cast<TimeLineEditorStandIn*>(controller->timeLineEditor()); }
    // Deferred deletions of closed windows.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Every window built so far in build order, closed ones included, so back() is the newest.
    std::vector<FakeEditor*> made;
};

TEST_F(WindowSlotsTest, TheCommandLineOpensACompositionNamedAlone)
{
    struct Case
    {
        QString line;
        QString loaded;
        bool animationEditor;
    };
    // Extensions match in any letter case. A line with a space loads nothing, whether it holds two
    // names or one name with a space in it. The animation case has to stay last: its window
    // remains open, and a later case expecting none would fail.
    const Case cases[] = {{"show.kxc", "show.kxc", false},
                          {"Show.KxC", "Show.KxC", false},
                          {"my show.kxc", "", false},
                          {"a.kxc b.kxc", "", false},
                          {"", "", false},
                          {"intro.KXA", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // Clears the file loaded by the case before. Without this, "my show.kxc" would still find
        // "Show.KxC" instead of an empty name.
        timeline()->fileNew();
        controller->handleMessage(c.line);
        ASSERT_NE(timeline(), nullptr);
        EXPECT_EQ(timeline()->loadedFile(), c.loaded);
        EXPECT_EQ(controller->window(WindowKind::AnimationEditor) != nullptr, c.animationEditor);
    }
}

TEST_F(WindowSlotsTest, TheTimelineEditorIsWiredOnce)
{
    QMenu* edit = controller->timeLineEditor()->findChild<QMenu*>(QStringLiteral("menuEdit"));
    ASSERT_NE(edit, nullptr);
    const QList<QAction*> actions = edit->actions();
    ASSERT_EQ(actions.size(), 2);
    // Redo stands before undo in the menu, and both belong to stack 0, the one the timeline editor
    // works on.
    EXPECT_EQ(actions[0], controller->redoAction(0));
    EXPECT_EQ(actions[1], controller->undoAction(0));
    // Being among the window's own actions lets the kill shortcut work while this window has the
    // focus.
    EXPECT_TRUE(controller->timeLineEditor()->actions().contains(controller->killLasersAction()));
    EXPECT_EQ(timeline()->newCompositions(), 1);
    // The window is already open, so this must only show it and not fill its menu again.
    controller->showWindow(WindowKind::TimeLineEditor);
    EXPECT_EQ(edit->actions().size(), 2);
}

// An edit still being typed is recorded as its own step before the action undoes or redoes:
// the undo then takes that step back, never the one before it under the typed text.
TEST_F(WindowSlotsTest, UndoAndRedoActionsRecordAPendingEditFirst)
{
    // Stack 0 is the one in the timeline editor's menu, stack 2 the one in the programmer's.
    for (int stackIndex : {0, 2}) {
        SCOPED_TRACE(stackIndex);
        QUndoStack* stack = controller->model()->undoStack(stackIndex);
        auto* first = new QUndoCommand(QStringLiteral("First"));
        stack->push(first);
        // Serves only as the key under which the pending edit is registered and later removed.
        QObject owner;
        std::vector<QString> seen;
        controller->model()->addPendingEdit(&owner, [&] {
            // The commit runs before the stack moves.
            seen.push_back(stack->undoText());
            stack->push(new QUndoCommand(QStringLiteral("Typed")));
        });
        // With "First" pushed the index is 1. The commit pushes "Typed" and makes it 2, then the
        // undo steps back to 1, so "Typed" is taken back and "First" stays done.
        controller->undoAction(stackIndex)->trigger();
        // Exactly one entry shows that the commit ran once, and its text that the undo had not yet
        // moved the stack.
        EXPECT_EQ(seen, std::vector<QString>{QStringLiteral("First")});
        ASSERT_EQ(stack->count(), 2);
        EXPECT_EQ(stack->index(), 1);
        EXPECT_EQ(stack->text(1), QStringLiteral("Typed"));
        // Left registered, the edit would push another command before the redo, and a push
        // discards the undone "Typed" that the redo is meant to bring back.
        controller->model()->removePendingEdit(&owner);
        controller->redoAction(stackIndex)->trigger();
        EXPECT_EQ(stack->index(), 2);
        stack->clear();
    }
}

TEST_F(WindowSlotsTest, ActionsAndCloseButtonsAgree)
{
    // Checking the action is enough to open the window, and unchecking it further down closes it.
    controller->windowAction(WindowKind::Programmer)->setChecked(true);
    ASSERT_NE(controller->window(WindowKind::Programmer), nullptr);
    QMenu* edit = controller->window(WindowKind::Programmer)->findChild<QMenu*>(QStringLiteral("menuEdit"));
    ASSERT_EQ(edit->actions().size(), 2);
    // The programmer's menu works on stack 2, not on the timeline editor's stack 0.
    EXPECT_EQ(edit->actions()[0], controller->redoAction(2));
    controller->windowAction(WindowKind::Programmer)->setChecked(false);
    settle();
    EXPECT_EQ(controller->window(WindowKind::Programmer), nullptr);

    controller->showWindow(WindowKind::Programmer);
    EXPECT_TRUE(controller->windowAction(WindowKind::Programmer)->isChecked() || controller->window(WindowKind::Programmer));
    // Closes the window as its own close button would, without touching the action, which still
    // has to end up unchecked.
    controller->window(WindowKind::Programmer)->close();
    settle();
    EXPECT_EQ(controller->window(WindowKind::Programmer), nullptr);
    EXPECT_FALSE(controller->windowAction(WindowKind::Programmer)->isChecked());
}

TEST_F(WindowSlotsTest, AClosedVideoWindowIsMadeAnewAndAttachedOnEveryShow)
{
    controller->windowAction(WindowKind::VideoSurface)->setChecked(true);
    QWidget* first = controller->window(WindowKind::VideoSurface);
    ASSERT_NE(first, nullptr);
    // The new window got this one call and nothing else.
    EXPECT_EQ(made.back()->calls, QStringList{"attachToShow"});
    first->close();
    settle();
    EXPECT_EQ(controller->window(WindowKind::VideoSurface), nullptr);
    EXPECT_FALSE(controller->windowAction(WindowKind::VideoSurface)->isChecked());
    controller->windowAction(WindowKind::VideoSurface)->setChecked(true);
    ASSERT_NE(controller->window(WindowKind::VideoSurface), nullptr);
    // Two windows built in all: the second show made a new one and did not bring back the closed
    // one.
    EXPECT_EQ(made.size(), 2u);
}

TEST_F(WindowSlotsTest, AWindowThatIsNotBuiltLeavesItsActionUnchecked)
{
    // An empty factory stands for a window kind that cannot be built. The shell is started again
    // so that it runs with the changed environment.
    environment.windows.patchDialog = nullptr;
    stop();
    start();
    controller->windowAction(WindowKind::PatchDialog)->setChecked(true);
    EXPECT_EQ(controller->window(WindowKind::PatchDialog), nullptr);
    // The action was checked by hand just above, so the controller must have taken the check back
    // when no window came.
    EXPECT_FALSE(controller->windowAction(WindowKind::PatchDialog)->isChecked());
}

TEST_F(WindowSlotsTest, QuitStoresTheFlagsBeforeClosing)
{
    controller->showWindow(WindowKind::Programmer);
    controller->showWindow(WindowKind::MappingDialog);
    controller->quit();
    settle();
    // Read after all windows are closed: had the flags been stored during or after closing, the
    // three open windows would have left false here.
    EXPECT_TRUE(settings->value("showProgrammer").toBool());
    EXPECT_TRUE(settings->value("showMapping").toBool());
    EXPECT_TRUE(settings->value("showTimelineEditor").toBool());
    EXPECT_FALSE(settings->value("showPatch").toBool());
    EXPECT_FALSE(settings->value("showVideoSurface").toBool());
    EXPECT_FALSE(settings->value("showAnimationEditor").toBool());
    EXPECT_EQ(controller->window(WindowKind::Programmer), nullptr);
    EXPECT_EQ(controller->timeLineEditor(), nullptr);
}

// Every window asks about its unsaved changes while it closes: none may find another window's
// half-made gesture in the document.
TEST_F(WindowSlotsTest, QuitEndsTheGestureOfEveryOpenWindowBeforeAnyCloses)
{
    for (WindowKind kind : {WindowKind::AnimationEditor, WindowKind::Programmer, WindowKind::MappingDialog})
        controller->showWindow(kind);
    // The timeline editor is open too but is not a FakeEditor, so it is neither in this count nor
    // in the journal.
    ASSERT_EQ(made.size(), 3u);
    QStringList journal;
    FakeEditor::journal = &journal;
    controller->quit();
    settle();
    // Reset before the first check that can leave the test, because the pointer is static and the
    // list it points to is local.
    FakeEditor::journal = nullptr;
    ASSERT_EQ(journal.size(), 6) << journal.join(QLatin1String(", ")).toStdString();
    // Three windows give six entries: 0 to 2 must be gesture ends and 3 to 5 closes. Which window
    // comes first within each half is left open.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(journal[i].endsWith(QLatin1String(": endGesture"))) << journal[i].toStdString();
        EXPECT_TRUE(journal[i + 3].endsWith(QLatin1String(": close"))) << journal[i + 3].toStdString();
    }
}

// A window's command entry ends its own gesture and asks the shell for the others': each other
// open window once, the asking one not again.
TEST_F(WindowSlotsTest, AWindowEndsTheGesturesOfEveryOtherOpenWindow)
{
    for (WindowKind kind : {WindowKind::AnimationEditor, WindowKind::Programmer, WindowKind::VideoSurface})
        controller->showWindow(kind);
    ASSERT_EQ(made.size(), 3u);
    // Speaks for the programmer, so that window is the one to be left out.
    ControllerShellServices services(*controller, WindowKind::Programmer);
    services.endOtherGestures();
    for (const FakeEditor* window : made) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Counts this one call instead of comparing the whole list, since opening a window may
        // record others, such as "attachToShow" on the video window.
        EXPECT_EQ(window->calls.count(QStringLiteral("endGesture")),
                  window->objectName() == "programmer" ? 0 : 1);
    }
}

TEST_F(WindowSlotsTest, EditAnimationWithoutItemStartsANewOne)
{
    // Without an item the editor is opened and told to begin a new animation, which is the single
    // call expected below.
    controller->editAnimation(nullptr);
    ASSERT_NE(controller->window(WindowKind::AnimationEditor), nullptr);
    EXPECT_TRUE(controller->windowAction(WindowKind::AnimationEditor)->isChecked() || controller->window(WindowKind::AnimationEditor)->isVisible());
    EXPECT_EQ(made.back()->calls, QStringList{"fileNew"});
    // Emitted by hand to stand for an undo in the model; the open animation editor must hear of it
    // as undoAbort.
    emit controller->model()->undoExecuted();
    EXPECT_EQ(made.back()->calls, (QStringList{"fileNew", "undoAbort"}));
}

// The effect catalogue asks for the built-in fonts, the font lists for all of them: neither
// request takes the other's library away, so a font list never loses the font it shows.
TEST_F(WindowSlotsTest, EachLaserFontLibraryIsLoadedOnceAndFontListsKeepTheWholeOne)
{
    // Exists before the built-in library is requested, so it would notice if that request replaced
    // the library it shows.
    LaserFontComboBox early;
    KX::ShowFileItem* all = controller->laserFontLibrary(false);
    EXPECT_EQ(early.fontLibrary(), all);
    KX::ShowFileItem* builtIn = controller->laserFontLibrary(true);
    EXPECT_NE(builtIn, all);
    // The same pointer on a second request shows that the library is kept and not loaded again.
    EXPECT_EQ(controller->laserFontLibrary(true), builtIn);
    EXPECT_EQ(controller->laserFontLibrary(false), all);
    EXPECT_EQ(early.fontLibrary(), all);
    // Both libraries carry the same name, so they can be told apart only by pointer and not by
    // looking up the name.
    EXPECT_EQ(builtIn->name(), all->name());
}

TEST_F(WindowSlotsTest, KillLasersSwitchesTheMasterOff)
{
    ASSERT_TRUE(controller->masterLaserEnableAction()->isChecked());
    controller->killLasersAction()->trigger();
    EXPECT_FALSE(controller->masterLaserEnableAction()->isChecked());
    EXPECT_FALSE(controller->projectorManager()->outputEnabled());
    // Killing with the master already off must leave it off: it is a switch to one state, not a
    // toggle.
    controller->killLasers();
    EXPECT_FALSE(controller->masterLaserEnableAction()->isChecked());
    // The master action alone brings the output back after a kill.
    controller->masterLaserEnableAction()->setChecked(true);
    EXPECT_TRUE(controller->projectorManager()->outputEnabled());
}

TEST_F(WindowSlotsTest, WindowActionsComeInTheirOrder)
{
    const QList<QAction*> expected = {controller->windowAction(WindowKind::TimeLineEditor), controller->windowAction(WindowKind::AnimationEditor),
                                      controller->windowAction(WindowKind::MappingDialog),        controller->windowAction(WindowKind::Programmer),
                                      controller->windowAction(WindowKind::PatchDialog),          controller->windowAction(WindowKind::VideoSurface)};
    // With null nothing is left out, so all six actions come back.
    EXPECT_EQ(controller->windowActions(nullptr), expected);
    QList<QAction*> without = expected;
    // Index 3 is the programmer's action, the one passed as the exception below.
    without.removeAt(3);
    EXPECT_EQ(controller->windowActions(controller->windowAction(WindowKind::Programmer)), without);
}

TEST_F(WindowSlotsTest, HelpAndAboutGoThroughThePrompt)
{
    settings->setValue("language", "de");
    controller->goHelp(QStringLiteral("timeline"));
    // SetUp() writes a single manual.html, and the stored language "de" still leads to that page.
    ASSERT_EQ(prompt.urls.size(), 1u);
    EXPECT_TRUE(prompt.urls[0].isLocalFile());
    EXPECT_TRUE(prompt.urls[0].toLocalFile().endsWith(QStringLiteral("Resources/manual/manual.html")))
        << prompt.urls[0].toLocalFile().toStdString();
    controller->aboutVantorelClick();
    ASSERT_EQ(prompt.ranDialogs.size(), 1u);
    EXPECT_EQ(prompt.ranDialogs[0], QStringLiteral("About Vantorel"));
    // A stored language that is no code never becomes part of the path.
    settings->setValue("language", "../../../etc/x");
    controller->goHelp(QString());
    ASSERT_EQ(prompt.urls.size(), 2u);
    EXPECT_FALSE(prompt.urls[1].toLocalFile().contains(QStringLiteral("etc")));
    // Without a running help process nothing is sent and nothing fails.
    controller->sendHelpCommand(QStringLiteral("page timeline"));
}

TEST_F(WindowSlotsTest, HelpOpensTheChapterAndAMissingManualGivesOneBox)
{
    // The chapter becomes the page's anchor; anything but a plain name is left out.
    struct Case
    {
        QString chapter;
        QString fragment;
    };
    // A name with a space, a slash or a hash is dropped as a whole, not cut short: "x#y" gives no
    // anchor, not "x". The page itself opens in each case.
    const Case cases[] = {{"timeline", "timeline"}, {"", ""}, {"a b", ""}, {"../x", ""}, {"x#y", ""}};
    for (const Case& c : cases) {
        prompt.urls.clear();
        controller->goHelp(c.chapter);
        ASSERT_EQ(prompt.urls.size(), 1u) << c.chapter.toStdString();
        EXPECT_EQ(prompt.urls[0].fragment(), c.fragment) << c.chapter.toStdString();
    }
    EXPECT_TRUE(prompt.messages.empty());

    // Without the manual: one critical box naming the file and the reason, and nothing opened.
    const QString page = QDir::cleanPath(environment.manualFolder + QStringLiteral("/manual.html"));
    // The cleaned path has the "app/.." step folded away, so this is also the form in which the
    // box has to name the file.
    ASSERT_TRUE(QFile::remove(page));
    prompt.urls.clear();
    controller->goHelp(QStringLiteral("timeline"));
    EXPECT_TRUE(prompt.urls.empty());
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].kind, QStringLiteral("critical"));
    EXPECT_TRUE(prompt.messages[0].text.contains(QDir::toNativeSeparators(page))) << prompt.messages[0].text.toStdString();
    EXPECT_TRUE(prompt.messages[0].text.contains(QStringLiteral("No such file"))) << prompt.messages[0].text.toStdString();
}

TEST_F(WindowSlotsTest, HelpWithoutABrowserNamesTheManualsFile)
{
    // The desktop has nothing that opens a web page: Help still answers, with the page's path.
    prompt.desktopOpensUrls = false;
    controller->goHelp(QStringLiteral("timeline"));
    // The page was found and handed to the desktop, so the URL is recorded even though opening it
    // fails; the box comes in addition.
    ASSERT_EQ(prompt.urls.size(), 1u);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Help"));
    EXPECT_TRUE(prompt.messages[0].text.contains(prompt.urls[0].toLocalFile())) << prompt.messages[0].text.toStdString();
    // The path a user can type: no "up" steps in it.
    EXPECT_TRUE(prompt.messages[0].text.contains(
        QDir::toNativeSeparators(folder.filePath(QStringLiteral("Resources/manual/manual.html")))))
        << prompt.messages[0].text.toStdString();

    // Where the desktop opens it, nothing more is said.
    prompt.desktopOpensUrls = true;
    prompt.messages.clear();
    controller->goHelp(QString());
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(WindowSlotsTest, ProjectorSetupEditsReachTheManagerThroughTheModel)
{
    // Projectors and regions added and taken away by undoable edits, with the manager serving
    // the section: nothing may be left pointing at a removed projector.
    KX::ShowFileItem* section = controller->projectorsSection();
    ShowFileModel* model = controller->model();
    // An index of -1 puts the projector at the end. The section already holds one, so the new one
    // is child 1 of two.
    ASSERT_TRUE(model->insertItem(section, -1, KX::ShowFileItem::create(KX::TypeId::Projector), "Add Projector"));
    ASSERT_EQ(section->childCount(), 2u);
    auto* added = static_cast<KX::Projector*>(section->child(1));
    ASSERT_NE(added->mappings(), nullptr);
    ASSERT_TRUE(model->insertItem(added->mappings(), -1, KX::ShowFileItem::create(KX::TypeId::ProjectionRegion),
                                  "Add Region"));
    QUndoStack* stack = model->undoStack(ShowFileModel::ProjectorsStack);
    // The undos run newest first: the region goes, then the projector that holds it, which brings
    // the section from two children back to one. The two redos put them back in the opposite
    // order.
    stack->undo();
    stack->undo();
    EXPECT_EQ(section->childCount(), 1u);
    stack->redo();
    stack->redo();
    EXPECT_EQ(section->childCount(), 2u);
    // The edits must not leave any projector threads in the manager.
    EXPECT_EQ(controller->projectorManager()->threadCount(), 0u);
}

TEST_F(WindowSlotsTest, TheAnimationCollectionFallsBackToTheFirstShow)
{
    // No show is current yet, which is what makes the collection below come from the first show in
    // the list.
    EXPECT_EQ(controller->currentShow(), nullptr);
    KX::ShowFileItem* shows = controller->showRoot().firstChildOfType(KX::TypeId::Patterns);
    ASSERT_NE(shows, nullptr);
    KX::ShowFileItem* show = shows->appendNewChild(KX::TypeId::Show);
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(controller->currentAnimationCollection(), show->firstChildOfType(KX::TypeId::SequenceFolder));
}

TEST_F(WindowSlotsTest, AStoredAudioDeviceThatIsGoneMayFallBackToTheDefault)
{
    struct Case
    {
        QString stored;
        QMessageBox::StandardButton answer;
        // Number of boxes expected at startup. The answer is used up only when a box appears, so
        // it has no effect in the cases with 0.
        size_t warnings;
        QString kept;
    };
    // Yes replaces the missing device with "default", while No keeps its name although it is not
    // there. A device that is present, or "default" itself, raises no question.
    const Case cases[] = {{"Gone [Fake]", QMessageBox::Yes, 1, "default"},
                          {"Gone [Fake]", QMessageBox::No, 1, "Gone [Fake]"},
                          {"Here [Fake]", QMessageBox::Yes, 0, "Here [Fake]"},
                          {"default", QMessageBox::Yes, 0, "default"}};
    KX::FakeAudioBackend::Device here;
    // The stored form adds the backend in brackets, so this device is found as "Here [Fake]".
    here.name = "Here";
    audioDevices = {here};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        stop();
        // Written while the shell is stopped: stop() stores the device in use, so an earlier write
        // would be lost, and start() is what reads the value.
        settings->setValue("audio/audioOutDevice", c.stored);
        prompt.messages.clear();
        prompt.answers = {c.answer};
        start();
        EXPECT_EQ(prompt.messages.size(), c.warnings);
        if (c.warnings) {
            EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Audio Device Error"));
            EXPECT_EQ(prompt.messages[0].text,
                      QStringLiteral("Audio device \"%1\" not found.\n Change to default?").arg(c.stored));
        }
        EXPECT_EQ(controller->audioOutDevice(), c.kept);
        // Stopping writes the device back, so the check below sees what the next session would
        // load.
        stop();
        EXPECT_EQ(settings->value("audio/audioOutDevice").toString(), c.kept);
        // Leaves a running shell for the stop() at the top of the next round.
        start();
    }
}

} // namespace
} // namespace KXShellTest

#include "windowslots_guitest.moc"
