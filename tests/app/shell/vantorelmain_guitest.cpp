/*
 * Runs the controller through whole sessions with fake editor windows and checks what a user or
 * the settings store would see. A test sets the window factories in environment.windows and any
 * stored settings first, because start() already builds the timeline editor and reads the flags.
 * The fakes then write creations and output calls into plain lists, which are compared with the
 * expected order. Sessions end with quit(), which stores the window flags, and stop(), which takes
 * the controller down. Closed windows are deleted through the event loop, so a test that checks
 * for their absence has to run the deferred deletions first.
 */
#include "tests/app/shell/support/shellfixture.h"

#include "app/shell/editorwindows.h"
#include "engine/output/playback/projectormanager.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <map>

namespace KXShellTest {
namespace {

// A window of the kind the editors will be: top level, with an edit menu the controller fills.
class FakeWindow : public QMainWindow, public EditorWindow
{
  public:
    // The window and its EditorWindow interface are one object, so deleting the widget ends the
    // interface too.
    QWidget* widget() override { return this; }
    QMenu* editMenu() const override { return edit; }
    void suspendOutput() override { record(QStringLiteral("suspend ")); }
    void resumeOutput() override { record(QStringLiteral("resume ")); }
    // Joins the verb and the object name, so "suspend " on the window named "mapping" is stored as
    // "suspend mapping". With no list set the call is dropped, which lets tests that do not look
    // at output share this class.
    void record(const QString& call)
    {
        if (outputCalls)
            outputCalls->push_back((call + objectName()).toStdString());
    }
    // Belongs to the menu bar and is null until makeFakeWindow() has filled it in.
    QMenu* edit = nullptr;
    // What the controller asked of the window's output, with the window's name.
    std::vector<std::string>* outputCalls = nullptr;
};

// The shell's stand-in timeline with its output calls recorded as the fake windows record theirs.
class RecordingTimeline : public TimeLineEditorStandIn
{
  public:
    // The list is held by reference, so it has to live as long as suspend or resume can still
    // reach this timeline.
    explicit RecordingTimeline(std::vector<std::string>& calls) : TimeLineEditorStandIn(nullptr), m_calls(calls) {}
    void suspendOutput() override { m_calls.push_back("suspend timeline editor"); }
    void resumeOutput() override { m_calls.push_back("resume timeline editor"); }

  private:
    std::vector<std::string>& m_calls;
};

// Builds a window without a parent and hands it to the caller as its EditorWindow part. The object
// name is set here because record() builds its entries from it. Either list may be null: created
// notes that the factory ran, outputCalls is kept for the window's later suspend and resume calls.
EditorWindow* makeFakeWindow(const QString& name, std::vector<QString>* created,
                             std::vector<std::string>* outputCalls = nullptr)
{
    auto* window = new FakeWindow;
    window->setObjectName(name);
    window->outputCalls = outputCalls;
    window->edit = window->menuBar()->addMenu(QStringLiteral("Edit"));
    window->edit->setObjectName(QStringLiteral("menuEdit"));
    if (created)
        created->push_back(name);
    return window;
}

// Adds fake editor windows, and a log of their creation, to the shell fixture. The fakes are
// opt-in: a test that does not call useFakeWindows() runs with the factories the fixture already
// has.
class ControllerTest : public ShellFixture
{
  protected:
    // Must run before start(), which already calls the timeline factory. The factories keep a
    // pointer to the fixture and append to its list, so they work for every session of the same
    // test.
    void useFakeWindows()
    {
        environment.windows.animationEditor = [this] { return makeFakeWindow("animation editor", &created); };
        environment.windows.programmer = [this] { return makeFakeWindow("programmer", &created); };
        environment.windows.patchDialog = [this] { return makeFakeWindow("patch", &created); };
        environment.windows.mappingDialog = [this] { return makeFakeWindow("mapping", &created); };
        environment.windows.videoWindow = [this] { return makeFakeWindow("video", &created); };
        environment.windows.timeLineEditor = [this] {
            created.push_back("timeline editor");
            return TimeLineEditorStandIn::create();
        };
    }
    // Creation order over the whole test. It is not emptied between sessions, so a test with two
    // starts clears it in between.
    std::vector<QString> created;
};

TEST_F(ControllerTest, SingletonsAreMadeAndDeletedInOrder)
{
    start();
    EXPECT_EQ(VantorelMain::instance(), controller.get());
    stop();
    // A plus marks a creation and a minus a deletion. The deletions are not the creations
    // reversed: the OSC node goes before the timeline editor, and both go before the fixture and
    // projector managers. The model and the show root outlast everything that is listed before
    // them.
    const std::vector<std::string> expected = {
        "+show root",         "+midi devices",   "+audio devices",     "+model",
        "+projector manager", "+fixture manager", "+actions",          "+timecode controller",
        "+art-net node",      "+help process",    "+osc node",         "+timeline editor",
        "-osc node",          "-timeline editor", "-fixture manager",  "-projector manager",
        "-art-net node",      "-timecode controller", "-midi devices", "-audio devices",
        "-device registry",   "-model",           "-show root"};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(KX::DeviceRegistry::instance(), nullptr);
}

TEST_F(ControllerTest, OptionalMembersAreDeletedInTheirPlace)
{
    useFakeWindows();
    start();
    // The font library and the five windows below exist only once asked for, so each has to be
    // requested here to get a deletion step.
    controller->laserFontLibrary(true);
    controller->showWindow(WindowKind::AnimationEditor);
    controller->showWindow(WindowKind::MappingDialog);
    controller->showWindow(WindowKind::Programmer);
    controller->showWindow(WindowKind::PatchDialog);
    controller->toggleWindow(WindowKind::VideoSurface, true);
    // Drops the creation steps, so that the comparison below covers the shutdown alone.
    steps.clear();
    stop();
    const std::vector<std::string> expected = {
        "-osc node",          "-laser font library", "-animation editor",  "-timeline editor",
        "-mapping dialog",    "-programmer",         "-patch dialog",      "-video window",
        "-fixture manager",   "-projector manager",  "-art-net node",      "-timecode controller",
        "-midi devices",      "-audio devices",      "-device registry",   "-model",
        "-show root"};
    EXPECT_EQ(steps, expected);
}

TEST_F(ControllerTest, AnEmptyStoreGetsTheDefaultsWrittenBack)
{
    start();
    EXPECT_TRUE(controller->masterLaserEnableAction()->isChecked());
    EXPECT_TRUE(controller->projectorManager()->outputEnabled());
    EXPECT_EQ(controller->audioOutDevice(), QStringLiteral("default"));
    EXPECT_TRUE(controller->timeLineEditor() != nullptr);
    EXPECT_TRUE(controller->windowAction(WindowKind::TimeLineEditor)->isChecked());
    // quit() comes before stop() because it is the step that stores which windows are open.
    controller->quit();
    stop();
    settings->sync();
    // With nothing stored, the lasers are enabled and each device is "default". The timeline flag
    // is true because that window opens at every start; the other five windows were never opened,
    // so their flags are written as false.
    const std::map<QString, QVariant> expected = {
        {"animationeditor/enableLasers", true}, {"audio/audioInDevice", "default"},
        {"audio/audioOutDevice", "default"},    {"midi/midiInDevice", "default"},
        {"midi/midiOutDevice", "default"},      {"showProgrammer", false},
        {"showMapping", false},                 {"showVideoSurface", false},
        {"showTimelineEditor", true},           {"showPatch", false},
        {"showAnimationEditor", false}};
    for (const auto& entry : expected) {
        ASSERT_TRUE(settings->contains(entry.first)) << entry.first.toStdString();
        // Compared as text, because a settings store may return a saved bool as the string "true"
        // and the two variants would then differ in type.
        EXPECT_EQ(settings->value(entry.first).toString(), entry.second.toString()) << entry.first.toStdString();
    }
}

TEST_F(ControllerTest, EverySettingOfTheTableIsReadAndWrittenBack)
{
    useFakeWindows();
    // The lasers, the devices and the window flags all differ from what an empty store gives, so a
    // setting that is not read shows up as its default. The last two entries, "updateCheck" and
    // "language", are checked only for coming through the session unchanged.
    const std::map<QString, QVariant> stored = {
        {"animationeditor/enableLasers", false}, {"audio/audioInDevice", "Line In"},
        {"audio/audioOutDevice", "Speakers"},    {"midi/midiInDevice", "MTC In"},
        {"midi/midiOutDevice", "MTC Out"},       {"showProgrammer", true},
        {"showMapping", true},                   {"showVideoSurface", true},
        {"showTimelineEditor", false},           {"showPatch", true},
        {"showAnimationEditor", true},           {"updateCheck", false},
        {"language", "de"}};
    for (const auto& entry : stored)
        settings->setValue(entry.first, entry.second);
    start();
    EXPECT_FALSE(controller->masterLaserEnableAction()->isChecked());
    EXPECT_FALSE(controller->projectorManager()->outputEnabled());
    EXPECT_EQ(controller->audioInDevice(), QStringLiteral("Line In"));
    EXPECT_EQ(controller->audioOutDevice(), QStringLiteral("Speakers"));
    EXPECT_EQ(controller->midiInDevice(), QStringLiteral("MTC In"));
    EXPECT_EQ(controller->midiOutDevice(), QStringLiteral("MTC Out"));
    EXPECT_TRUE(controller->window(WindowKind::Programmer) && controller->window(WindowKind::MappingDialog) && controller->window(WindowKind::VideoSurface) &&
                controller->window(WindowKind::PatchDialog) && controller->window(WindowKind::AnimationEditor));
    // A false "showTimelineEditor" leaves the first window open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The deferred deletions have just run, so a timeline editor closed because of its false flag
    // would be gone by now.
    ASSERT_NE(controller->timeLineEditor(), nullptr);
    EXPECT_TRUE(controller->windowAction(WindowKind::TimeLineEditor)->isChecked());
    controller->quit();
    stop();
    settings->sync();
    for (const auto& entry : stored) {
        // The timeline editor is open after every start, so its flag comes back true.
        const QString want = entry.first == "showTimelineEditor" ? QStringLiteral("true") : entry.second.toString();
        EXPECT_EQ(settings->value(entry.first).toString(), want) << entry.first.toStdString();
    }
}

TEST_F(ControllerTest, WindowsOpenInTheOrderOfTheirFlags)
{
    useFakeWindows();
    // The patch flag is stored first, yet the programmer must open first: the order comes from the
    // controller and not from the store. The timeline editor opens without any flag.
    settings->setValue("showPatch", true);
    settings->setValue("showProgrammer", true);
    start();
    const std::vector<QString> expected = {"timeline editor", "programmer", "patch"};
    EXPECT_EQ(created, expected);
}

TEST_F(ControllerTest, EveryFlaggedWindowOpensInTheStartOrder)
{
    useFakeWindows();
    // The keys are set in a different order from the one expected below. The timeline flag is set
    // as well, and must not open that window a second time.
    for (const char* key : {"showTimelineEditor", "showAnimationEditor", "showProgrammer", "showPatch",
                            "showMapping", "showVideoSurface"})
        settings->setValue(QString::fromLatin1(key), true);
    start();
    // The timeline editor is open before the flags are read.
    const std::vector<QString> expected = {"timeline editor", "programmer", "mapping", "video", "patch",
                                           "animation editor"};
    EXPECT_EQ(created, expected);
}

// Raises of top-level windows, by object name, in the order the toolkit reports them.
class RaiseRecorder : public QObject
{
  public:
    // A filter on the application object sees the events of all widgets, so windows made later
    // need no setup of their own.
    RaiseRecorder() { qApp->installEventFilter(this); }
    ~RaiseRecorder() override { qApp->removeEventFilter(this); }
    QStringList raised;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Child widgets get this event too, so only those that are windows are noted.
        if (event->type() == QEvent::ZOrderChange)
            if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isWindow())
                raised << widget->objectName();
        // False passes the event on to its receiver, so recording does not change what the windows
        // do.
        return false;
    }
};

// The windows open at the last quit come back at the next start behind the main window, which
// keeps the focus; one asked for afterwards comes to the front.
TEST_F(ControllerTest, WindowsOfTheLastSessionComeBackBehindTheMainWindow)
{
    useFakeWindows();
    // Replaces the factory from useFakeWindows() because the recorder tells windows apart by
    // object name, and that one sets no name on the timeline.
    environment.windows.timeLineEditor = [this] {
        created.push_back("timeline editor");
        TimeLineEditorStandIn* timeline = TimeLineEditorStandIn::create();
        timeline->widget()->setObjectName(QStringLiteral("timeline editor"));
        return timeline;
    };
    start();
    controller->windowAction(WindowKind::Programmer)->setChecked(true);
    controller->windowAction(WindowKind::AnimationEditor)->setChecked(true);
    controller->quit();
    stop();
    created.clear();

    // Installed only now, so the raises of the first session are not counted.
    RaiseRecorder recorder;
    start();
    QCoreApplication::processEvents();
    const std::vector<QString> expected = {"timeline editor", "programmer", "animation editor"};
    ASSERT_EQ(created, expected);
    for (WindowKind kind : {WindowKind::Programmer, WindowKind::AnimationEditor}) {
        ASSERT_NE(controller->window(kind), nullptr);
        EXPECT_TRUE(controller->window(kind)->isVisible());
        EXPECT_TRUE(controller->windowAction(kind)->isChecked());
    }
    ASSERT_FALSE(recorder.raised.isEmpty());
    // If the timeline's raises are as many as all raises, no restored window was raised. The list
    // was checked for being non-empty first, since zero would equal zero.
    EXPECT_EQ(recorder.raised.count(QStringLiteral("timeline editor")), recorder.raised.size())
        << recorder.raised.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(QApplication::activeWindow(), controller->timeLineEditor());

    // The animation editor is already open here, so this call has to raise and activate the
    // existing window.
    controller->showWindow(WindowKind::AnimationEditor);
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.raised.last().toStdString(), "animation editor");
    EXPECT_EQ(QApplication::activeWindow(), controller->window(WindowKind::AnimationEditor));
}

// Only the windows that drive the lasers are asked before sleep, in one order, and after wake in
// the same order; a closed window is not asked.
TEST_F(ControllerTest, SleepAsksTheOutputWindowsInTheirOrder)
{
    std::vector<std::string> calls;
    // Passes no creation list, since only the output calls count here. Each window gets the same
    // list, which is what makes the order between windows visible.
    const auto fake = [&calls](const char* name) {
        return makeFakeWindow(QString::fromLatin1(name), nullptr, &calls);
    };
    environment.windows.animationEditor = [fake] { return fake("animation editor"); };
    environment.windows.programmer = [fake] { return fake("programmer"); };
    environment.windows.patchDialog = [fake] { return fake("patch"); };
    environment.windows.mappingDialog = [fake] { return fake("mapping"); };
    environment.windows.videoWindow = [fake] { return fake("video"); };
    environment.windows.timeLineEditor = [&calls] { return new RecordingTimeline(calls); };
    start();
    // Opened in an order unlike the expected one, so the suspend order cannot simply follow the
    // opening order. The programmer, patch and video fakes would record a call as well, so their
    // absence below shows they were not asked.
    for (WindowKind kind : {WindowKind::VideoSurface, WindowKind::PatchDialog, WindowKind::AnimationEditor,
                            WindowKind::Programmer, WindowKind::MappingDialog})
        controller->showWindow(kind);

    struct Case
    {
        const char* name;
        bool mappingClosed; // before the sleep
        std::vector<std::string> expected;
    };
    // Both cases run in one session and the second closes a window for good, so "all open" has to
    // come first.
    const Case cases[] = {
        {"all open", false,
         {"suspend timeline editor", "suspend mapping", "suspend animation editor", "resume timeline editor",
          "resume mapping", "resume animation editor"}},
        {"mapping closed", true,
         {"suspend timeline editor", "suspend animation editor", "resume timeline editor",
          "resume animation editor"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.mappingClosed) {
            // Closing leaves the deletion to the event loop; the window must be really gone before
            // the sleep, or the case would still test an open one.
            controller->toggleWindow(WindowKind::MappingDialog, false);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_EQ(controller->window(WindowKind::MappingDialog), nullptr);
        }
        calls.clear();
        controller->suspend();
        controller->resume();
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(ControllerTest, FirstWindowScreenshot)
{
    const QString styleSheet = ProgramStartup::programStyleSheet();
    ASSERT_FALSE(styleSheet.isEmpty());
    // Set for the whole application before start(), so the first window is already built with the
    // theme.
    qApp->setStyleSheet(styleSheet);
    start();
    QWidget* window = controller->timeLineEditor();
    ASSERT_NE(window, nullptr);
    window->resize(800, 500);
    QCoreApplication::processEvents();
    const QImage image = window->grab().toImage();
    // Taken off before the checks that follow the grab, so a failure there does not leave the
    // theme on for later tests.
    qApp->setStyleSheet(QString());
    const QString path = QDir::current().filePath(QStringLiteral("shell_first_window.png"));
    ASSERT_TRUE(image.save(path));
    // The dark theme: the central area is near #111111, not the platform's light grey.
    const QColor centre = image.pixelColor(image.width() / 2, image.height() * 3 / 4);
    // The window is 800 by 500, so at a pixel ratio of 1 the sampled point is (400, 375). #111111
    // has a lightness of 17, well below the limit of 60, while a light grey such as #f0f0f0 has
    // 240.
    EXPECT_LT(centre.lightness(), 60) << centre.name().toStdString();
    // The window actions sit in its window menu, without its own.
    QMenu* windows = window->findChild<QMenu*>(QStringLiteral("menuWindows"));
    ASSERT_NE(windows, nullptr);
    // There are six window kinds, and the timeline editor's own action is left out of its menu,
    // which leaves five.
    EXPECT_EQ(windows->actions().size(), 5);
    EXPECT_FALSE(windows->actions().contains(controller->windowAction(WindowKind::TimeLineEditor)));
}

} // namespace
} // namespace KXShellTest
