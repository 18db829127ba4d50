// The timeline editor window on the offscreen platform, over fakes of the controller's services.

#include "tests/app/timeline/editor/support/editorfixture.h"
#include "tests/app/timeline/support/guienvironment.h"

#include "app/timeline/composition/recentfiles.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/items/trackinfo.h"
#include "app/timeline/panels/parameterswidget.h"
#include "app/timeline/stage/timelinescene.h"
#include "app/timeline/stage/animateview.h"
#include "app/timeline/catalogue/effectlistview.h"
#include "app/timeline/catalogue/effecttree.h"
#include "app/timeline/transport/clickablelabel.h"
#include "app/timeline/transport/transport.h"
#include "engine/model/projectionbus.h"
#include "engine/model/timeline/act.h"
#include "engine/output/playback/transportclock.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using namespace KXEditorTest;
using Answer = QMessageBox::StandardButton;
using TimeLine::EffectListView;
// One second in microseconds, the unit of clock positions, act end times, loop points and tick().
// The demo composition's length, for instance, is checked as 10 * s.
constexpr int64_t s = 1000000;

// The first pass can run handlers that post further events, and the second pass delivers those.
// Deferred deletes are not handled by processEvents() when no event loop is running, so tests that
// wait for the window to be destroyed also call sendPostedEvents() with QEvent::DeferredDelete.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// An empty result means either an empty file or one that could not be opened. Two failed reads
// would therefore compare equal, which is why the failed-save test first asserts that its
// reference copy holds something.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Turns a menu or tool bar into names that can be joined and compared as one string, so that order
// counts too. A separator becomes "|", an unnamed action with a submenu takes the submenu's object
// name, and an unnamed action without one leaves an empty entry that shows up as two commas in a
// row.
QStringList actionNames(const QList<QAction*>& actions)
{
    QStringList names;
    for (QAction* a : actions)
        names << (a->isSeparator() ? QStringLiteral("|") : a->objectName().isEmpty() && a->menu() ? a->menu()->objectName() : a->objectName());
    return names;
}

// Joins the gtest life cycle to the editor fixture, so a test starts with its own window and
// fakes. The window member turns null when the window is destroyed; tests rely on this to observe
// a close, and call makeWindow() when they need another window over the same services.
class TimeLineEditorTest : public ::testing::Test, public EditorFixture
{
  protected:
    // Looks the action up by object name at the time of the call, so the result is right after
    // makeWindow() has replaced the window. It is null for an unknown name, and callers that
    // dereference it directly depend on the name being there.
    QAction* action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    // Check marks of Play, Play Selection, Stop, Pause, Loop.
    std::string marks() const
    {
        // The order of the list fixes the digit positions. "10010" means that Play and Pause are
        // checked, while Play Selection, Stop and Loop are not.
        std::string m;
        for (const char* name : {"actionPlay", "actionPlaySelection", "actionStop", "actionPause", "actionLoop"})
            m += action(name)->isChecked() ? '1' : '0';
        return m;
    }
    // The text carries its mode as a prefix: "Pos" for the elapsed time, "Rem" for the time left.
    // A click on the label switches between the two.
    std::string position() const { return window->positionLabel()->text().toStdString(); }
    void tick(int64_t us)
    {
        // The fake time moves first and the timer's slot is then called by hand, so the update
        // works with the new time. No real time has to pass, and tick(500000) moves a running
        // clock by exactly half a second.
        services->time.advance(us);
        window->transport()->updateTimerTimeout();
        settle();
    }
};

// --- Actions, menus, tool bars -----------------------------------------------------------------

struct ActionCase
{
    const char* name;
    // The raw text including the mnemonic ampersand, so a moved mnemonic fails the test as well.
    const char* text;
    // In Qt's portable notation, and empty for an action without a shortcut.
    const char* shortcut;
    bool checkable;
    // Whether the action has an icon at all; which picture it is goes unchecked.
    bool icon;
    // The state in a freshly built window, with the services as the fixture sets them up.
    bool enabled;
};

// Rows are found by object name because texts repeat: "&Load Collection..." and "default" both
// occur once for animations and once for patterns.
const ActionCase actionCases[] = {
    {"actionShowNew", "&New", "Ctrl+N", false, true, true},
    {"actionShowOpen", "&Open...", "Ctrl+O", false, true, true},
    {"actionRecentlyOpened", "&Recently Opened", "", false, false, true},
    {"actionShowSave", "&Save", "Ctrl+S", false, true, true},
    {"actionSaveAs", "Save &As...", "", false, false, true},
    {"actionShowSettings", "Se&ttings...", "", false, false, true},
    {"actionExportVideo", "&Video...", "", false, false, true},
    {"actionExportRaw", "&ILDA / WAV...", "", false, false, false},
    {"actionClose", "&Close", "Ctrl+W", false, false, true},
    {"actionQuit", "&Quit", "Ctrl+Q", false, false, true},
    {"actionPlay", "&Play", "Return", true, true, true},
    {"actionPlaySelection", "Play S&election", "", true, true, true},
    {"actionLoop", "&Loop", "L", true, true, true},
    {"actionStop", "&Stop", "Esc", true, true, true},
    {"actionPause", "P&ause", "Space", true, true, true},
    {"actionLinktoTimecode", "L&ink to Timecode", "", true, true, true},
    {"actionTimeCodeSettings", "&Timecode Settings...", "", false, true, true},
    {"actionCut", "Cu&t", "Ctrl+X", false, true, true},
    {"actionCopy", "C&opy", "Ctrl+C", false, true, true},
    {"actionPaste", "&Paste", "Ctrl+V", false, true, true},
    {"actionSelectAll", "&Select All", "Ctrl+A", false, false, true},
    {"actionClearSelection", "&Clear Selection", "Ctrl+Shift+A", false, false, true},
    {"actionInvertSelection", "I&nvert Selection", "Ctrl+I", false, false, true},
    {"actionInsert", "&Insert", "Ins", false, true, true},
    {"actionDelete", "&Delete Selection", "Del", false, true, true},
    {"actionZoomIn", "Zoom &In", "Ctrl++", false, true, true},
    {"actionZoomOut", "Zoom &Out", "Ctrl+-", false, true, true},
    {"actionZoomInTracks", "Zoom In &Tracks", "", false, true, true},
    {"actionZoomOutTracks", "Zoom Out T&racks", "", false, true, true},
    {"actionShowGrid", "Show &Grid", "", true, true, true},
    {"actionSnapToGrid", "&Snap to Grid", "", true, true, true},
    {"actionShowSpectrum", "Show S&pectrogram", "", true, true, true},
    {"actionFullScreen", "&Full Screen", "", true, true, true},
    {"actionScreenShot", "S&creenshot", "", false, false, true},
    {"actionScreenShotSmall", "Screenshot s&mall", "", false, false, true},
    {"actionAddBusses", "&Add Busses...", "", false, true, true},
    {"actionProjectorSettings", "&Projector Setup...", "", false, true, true},
    {"actionAnimationAddNew", "&Add new Animation...", "", false, false, true},
    {"actionAnimationLoad", "Load Animation...", "", false, false, true},
    {"actionAnimationsLoadCollection", "&Load Collection...", "", false, false, true},
    {"actionAnimationsSaveCollectionAs", "&Save Collection As...", "", false, false, true},
    {"actionAnimationsSetToDefault", "default", "", false, false, true},
    {"actionAnimationsSetToVantorel", "Vantorel", "", false, false, false},
    {"actionAnimationsSaveAsDefault", "Save as &default", "", false, false, true},
    {"actionPatternLoad", "Load &Pattern...", "", false, false, true},
    {"actionPatternSaveCurrentAs", "Save &current Pattern as...", "", false, false, true},
    {"actionPatternsLoadCollection", "&Load Collection...", "", false, false, true},
    {"actionPatternsSaveCollectionAs", "&Save Collection &As...", "", false, false, true},
    {"actionPatternsSetToDefault", "default", "", false, false, true},
    {"actionPatternsSetToVantorel", "Vantorel", "", false, false, false},
    {"actionPatternsSaveAsDefault", "Save as &default", "", false, false, true},
    {"actionLoad_Media", "Import Media...", "", false, false, true},
    {"actionCueListAdd", "&Add new Cue List...", "", false, false, true},
    {"actionShowProgrammer", "&Programmer...", "", false, false, true},
    {"action_Patch", "&Fixture Patch...", "", false, true, true},
    {"actionApplicationSettings", "&Application...", "", false, true, true},
    {"actionHelp", "&Help...", "F1", false, true, true},
    {"actionAbout", "&About...", "", false, true, true},
    {"actionRecord", "Record", "", true, true, true},
    {"actionLoadAudio", "Load Audio", "", false, true, true},
    {"actionMonitorSleep", "Monitor Off", "", true, true, true},
};

TEST_F(TimeLineEditorTest, EveryActionHasItsTextShortcutIconAndCheckState)
{
    // A wrong property is reported and the loop goes on, so one run lists the differences of many
    // rows, with the trace naming the action. An action that is not found ends the test, since the
    // lines after it dereference the pointer.
    for (const ActionCase& c : actionCases) {
        SCOPED_TRACE(c.name);
        QAction* a = action(c.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().toStdString(), c.text);
        // PortableText gives the same spelling on all platforms and in all languages, such as
        // "Ctrl+N", where the native form may use symbols or translated key names.
        EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText).toStdString(), c.shortcut);
        EXPECT_EQ(a->isCheckable(), c.checkable);
        EXPECT_EQ(!a->icon().isNull(), c.icon);
        EXPECT_EQ(a->isEnabled(), c.enabled);
        // After the first composition only Stop carries a check mark.
        EXPECT_EQ(a->isChecked(), std::string(c.name) == "actionStop");
    }
    EXPECT_EQ(action("actionLinktoTimecode")->toolTip().toStdString(), "Link Playback to received Timecode");
    EXPECT_EQ(action("actionAbout")->toolTip().toStdString(), "About Vantorel");
    // With WidgetShortcut the Del key reaches the action just when a widget holding that action
    // has the focus. A window-wide context would also take the key while the focus is somewhere
    // else in the window.
    EXPECT_EQ(action("actionDelete")->shortcutContext(), Qt::WidgetShortcut);
}

TEST_F(TimeLineEditorTest, TheBusStripsPlusIsAddBusses)
{
    const TimeLine::TimeLineEditorForm& f = form();
    ASSERT_TRUE(f.toolButton->isEnabled());
    // Drops what building the window logged, so that the list afterwards holds the effect of the
    // trigger alone.
    services->calls.clear();
    f.actionAddBusses->trigger();
    // A copy, because the log is cleared before the button is clicked and the two routes are then
    // compared.
    const std::vector<std::string> fromMenu = services->calls;
    // Without this check, two routes that both do nothing would compare as equal.
    ASSERT_EQ(fromMenu.size(), 1u);
    services->calls.clear();
    f.toolButton->click();
    EXPECT_EQ(services->calls, fromMenu);
    // It follows the menu entry when that is switched off.
    f.actionAddBusses->setEnabled(false);
    EXPECT_FALSE(f.toolButton->isEnabled());
    f.actionAddBusses->setEnabled(true);
    EXPECT_TRUE(f.toolButton->isEnabled());
}

TEST_F(TimeLineEditorTest, MenusAndToolBarsHoldTheirEntriesInOrder)
{
    QStringList titles;
    for (QAction* a : window->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles.join(QLatin1Char(',')).toStdString(),
              "&Composition,&Playback,&Edit,&View,&Busses && Projectors,&Animations,Pa&tterns,&Media,"
              "Cue Lists && &Fixtures,&Settings,&Help");
    const TimeLine::TimeLineEditorForm& f = form();
    EXPECT_EQ(actionNames(f.menuTransport->actions()).join(QLatin1Char(',')).toStdString(),
              "actionPlay,actionPlaySelection,actionLoop,actionStop,actionPause,|,actionLinktoTimecode,"
              "actionTimeCodeSettings");
    // The link stays a check entry of the menu; its tool button drops the settings down.
    EXPECT_EQ(f.actionLinktoTimecode->menu(), nullptr);
    // widgetForAction() returns the widget the tool bar made for the action, which is a
    // QToolButton for an ordinary action. The settings menu hangs on that button and not on the
    // action, because a menu on the action would turn its entry in the Playback menu into a
    // submenu.
    auto* linkButton = qobject_cast<QToolButton*>(f.toolBarPlayback->widgetForAction(f.actionLinktoTimecode));
    ASSERT_NE(linkButton, nullptr);
    ASSERT_NE(linkButton->menu(), nullptr);
    EXPECT_EQ(actionNames(linkButton->menu()->actions()).join(QLatin1Char(',')).toStdString(),
              "actionTimeCodeSettings");
    EXPECT_EQ(actionNames(f.toolBarPlayback->actions()).join(QLatin1Char(',')).toStdString(),
              "actionPlay,actionPlaySelection,actionRecord,actionLoop,actionPause,actionStop,|,"
              "actionLinktoTimecode,actionLoadAudio,|,actionPreview");
    EXPECT_EQ(actionNames(f.toolBarView->actions()).join(QLatin1Char(',')).toStdString(),
              "actionZoomIn,actionZoomOut,actionShowGrid,actionSnapToGrid,actionMonitorSleep,actionShowSpectrum");
    EXPECT_EQ(f.menuDocks->actions().size(), 4);
    EXPECT_EQ(f.menuToolbars->actions().size(), 4);
    // Compared by pointer: the entry has to be the controller's own action object, not a copy with
    // the same text.
    EXPECT_EQ(f.menuWindows->actions(), QList<QAction*>{&services->other});
    EXPECT_EQ(f.toolBarWindows->actions(), QList<QAction*>{&services->other});
    EXPECT_EQ(f.tabWidgetSources->currentIndex(), 2);
    // isHidden() reports an explicit hide. isVisible() would not do here, as it is false for any
    // child of a window that has not been shown.
    EXPECT_TRUE(f.tabWidget->isHidden());
    EXPECT_EQ(f.tabWidget->count(), 0);
}

TEST_F(TimeLineEditorTest, F9IsTheLaserEnableAloneAndF11TogglesPause)
{
    int f9Shortcuts = 0;
    QShortcut* f11 = nullptr;
    // The search covers the window's whole object tree, so a shortcut created on a nested widget
    // is found too.
    for (QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(Qt::Key_F9))
            ++f9Shortcuts;
        if (shortcut->key() == QKeySequence(Qt::Key_F11))
            f11 = shortcut;
    }
    // When two shortcuts in one window claim the same key, Qt treats the key as ambiguous and
    // triggers neither. The window must therefore hold no F9 of its own, neither as a QShortcut
    // here nor on one of its actions below.
    EXPECT_EQ(f9Shortcuts, 0);
    for (QAction* a : window->findChildren<QAction*>())
        EXPECT_NE(a->shortcut(), QKeySequence(Qt::Key_F9)) << a->objectName().toStdString();
    EXPECT_TRUE(form().toolBarPlayback->actions().contains(&services->laser));

    ASSERT_NE(f11, nullptr);
    // Emitting the signal directly tests what is connected to the key without sending a key event,
    // which would need an active window.
    emit f11->activated();
    settle();
    EXPECT_TRUE(window->clock()->held());
    // Pause can be switched on while nothing plays: Stop and Pause are then both checked, and the
    // next activation leaves Stop alone.
    EXPECT_EQ(marks(), "00110");
    emit f11->activated();
    settle();
    EXPECT_FALSE(window->clock()->held());
    EXPECT_EQ(marks(), "00100");
}

// --- Transport ---------------------------------------------------------------------------------

TEST_F(TimeLineEditorTest, APauseLeftOnWhenAnotherCompositionOpensEndsAndItsFirstPlayPlays)
{
    ASSERT_TRUE(demoWritten);
    window->loadFile(demoFile);
    action("actionPlay")->trigger();
    tick(500000);
    action("actionPause")->trigger();
    action("actionStop")->trigger();
    settle();
    // Stop does not release the hold. This is the state the test needs: stopped, at half a second,
    // with Pause still on.
    ASSERT_TRUE(window->clock()->held());

    // The same file will do, since the hold has to end whenever a composition is loaded, not just
    // when a different one is.
    window->loadFile(demoFile);
    settle();
    EXPECT_FALSE(window->clock()->held());
    EXPECT_EQ(marks(), "00100");
    action("actionPlay")->trigger();
    settle();
    EXPECT_EQ(marks(), "10000");
    // Half a second of playing has to read 0.500. A hold still in force would leave the label at
    // 0.000, and a position kept from the first run would show a later time.
    tick(500000);
    EXPECT_EQ(position(), "Pos   0:00:00.500");
}

TEST_F(TimeLineEditorTest, AfterStopANewOrOpenedCompositionStartsAtItsBeginning)
{
    ASSERT_TRUE(demoWritten);
    // Both ways of replacing the composition run through the same steps. The lambdas look up the
    // window when called and not when the table is built.
    const struct
    {
        const char* what;
        std::function<void()> replace;
    } cases[] = {
        {"New", [&] { action("actionShowNew")->trigger(); }},
        {"Open", [&] { window->loadFile(demoFile); }},
    };
    for (const auto& c : cases) {
        window->loadFile(demoFile);
        action("actionPlay")->trigger();
        tick(700000);
        action("actionStop")->trigger();
        settle();
        // The position must be away from zero first, or the checks below would pass without any
        // reset having taken place.
        ASSERT_EQ(position(), "Pos   0:00:00.700") << c.what;
        c.replace();
        settle();
        // Clock and label are checked separately. The update timer does not run while stopped, so
        // the label shows zero only if replacing the composition refreshes it.
        EXPECT_EQ(window->clock()->position(), 0) << c.what;
        EXPECT_EQ(position(), "Pos   0:00:00.000") << c.what;
    }
}

TEST_F(TimeLineEditorTest, PlaysStopsPausesAndLoopsTheOpenedCompositionOnTheFakeClock)
{
    ASSERT_TRUE(demoWritten);
    window->loadFile(demoFile);
    EXPECT_TRUE(loaderPrompt.messages.empty());
    ASSERT_EQ(showName(), "Demo");
    KX::TransportClock& clock = *window->clock();
    EXPECT_EQ(clock.length(), 10 * s);
    EXPECT_EQ(position(), "Pos   0:00:00.000");

    // The received timecode is shown as the service delivers it, independent of the clock's
    // position, which is still zero here.
    services->timeCode = "TCR 00:00:01:02";
    window->transport()->updateTcLabel();
    EXPECT_EQ(window->timeCodeLabel()->text().toStdString(), "TCR 00:00:01:02");

    action("actionPlay")->trigger();
    settle();
    EXPECT_EQ(marks(), "10000");
    EXPECT_TRUE(window->transport()->updateTimer().isActive());
    tick(1500000);
    EXPECT_EQ(position(), "Pos   0:00:01.500");
    EXPECT_EQ(window->itemsView()->playheadTime(), 1500000);

    // The remaining time is the length minus the position: 10 s - 1.5 s = 8.5 s. The second click
    // brings back the elapsed time.
    emit window->positionLabel()->clicked();
    EXPECT_EQ(position(), "Rem   0:00:08.500");
    emit window->positionLabel()->clicked();
    EXPECT_EQ(position(), "Pos   0:00:01.500");

    action("actionPause")->trigger();
    settle();
    EXPECT_EQ(marks(), "10010");
    // Two seconds go by while the clock is held. After the release, another 0.5 s leads from 1.5
    // to 2.0 and not to 4.0, so the time spent in pause is not caught up.
    tick(2 * s);
    EXPECT_EQ(position(), "Pos   0:00:01.500");
    action("actionPause")->trigger();
    settle();
    tick(500000);
    EXPECT_EQ(position(), "Pos   0:00:02.000");

    action("actionStop")->trigger();
    settle();
    EXPECT_EQ(marks(), "00100");
    EXPECT_FALSE(window->transport()->updateTimer().isActive());
    // Time that passes after Stop changes nothing, and the position stays where the playback
    // ended.
    tick(s);
    EXPECT_EQ(position(), "Pos   0:00:02.000");

    // Play Selection with Loop on wraps from the loop end back to its start.
    const int64_t from = 3 * s, to = 4 * s;
    // The loop points are set on the clock itself, which keeps this test independent of how the
    // items view edits them.
    clock.setLoopStart(&from);
    clock.setLoopEnd(&to);
    action("actionLoop")->trigger();
    action("actionPlaySelection")->trigger();
    settle();
    EXPECT_EQ(marks(), "01001");
    // Play Selection jumps to the loop start at once, before any time has passed, from the 2.0 s
    // where Stop had left the position.
    EXPECT_EQ(position(), "Pos   0:00:03.000");
    tick(700000);
    EXPECT_EQ(position(), "Pos   0:00:03.700");
    // 3.7 s + 0.4 s = 4.1 s lies past the loop end at 4.0 s. The position goes back to exactly 3.0
    // s, so the 0.1 s of overshoot is dropped and not added to the loop start.
    tick(400000);
    EXPECT_EQ(position(), "Pos   0:00:03.000");
    EXPECT_EQ(marks(), "01001");

    // Loop off: the clock stops at the loop end by itself and the label keeps the end.
    action("actionLoop")->trigger();
    // 3.0 s + 1.2 s = 4.2 s would pass the end. Without the loop the position is held at 4.0 s,
    // and the marks change to Stop with no action triggered.
    tick(1200000);
    settle();
    EXPECT_EQ(marks(), "00100");
    EXPECT_EQ(position(), "Pos   0:00:04.000");
}

// --- Composition files -------------------------------------------------------------------------

struct FileCase
{
    const char* name;
    bool modifiedBefore;
    // Queued for the prompts a row is expected to raise; an empty list goes with rows that should
    // raise none.
    std::vector<Answer> answers;
    // One name for the save dialog a row should open. A row that asks for a target but lists none
    // plays the user cancelling that dialog.
    std::vector<const char*> saveTargets; // file names in the temporary folder
    // Open gets its path from the file dialog, which is primed with the demo file, while Load
    // passes the path straight to loadFile(). Both have to ask about unsaved changes.
    enum Operation { New, Open, Load, Save, SaveAs } operation;
    // Expected afterwards.
    const char* show;
    // Whether the first box shown was the question about saving the edited composition.
    bool asked;
    // The controller's call log for the operation. "save asking" means that a target had to be
    // asked for because no file name was known, or because Save As was chosen.
    std::vector<std::string> saves;
    bool modifiedAfter;
};

// The show name tells which composition survived: "Edited" means the old one is still there. If
// the user answers Yes and then cancels the save dialog, the operation as a whole is dropped and
// the changes stay marked as unsaved.
const FileCase fileCases[] = {
    {"new, unmodified: no prompt", false, {}, {}, FileCase::New, "New Composition", false, {}, false},
    {"new, modified, Yes saves first", true, {Answer::Yes}, {"first.kxc"}, FileCase::New, "New Composition", true,
     {"save asking"}, false},
    {"new, modified, Yes but save cancelled", true, {Answer::Yes}, {}, FileCase::New, "Edited", true,
     {"save asking"}, true},
    {"new, modified, No", true, {Answer::No}, {}, FileCase::New, "New Composition", true, {}, false},
    {"new, modified, Cancel", true, {Answer::Cancel}, {}, FileCase::New, "Edited", true, {}, true},
    {"open, unmodified", false, {}, {}, FileCase::Open, "Demo", false, {}, false},
    {"open, modified, Cancel", true, {Answer::Cancel}, {}, FileCase::Open, "Edited", true, {}, true},
    {"load by path, modified, No", true, {Answer::No}, {}, FileCase::Load, "Demo", true, {}, false},
    {"first save asks", true, {}, {"mine.kxc"}, FileCase::Save, "Edited", false, {"save asking"}, false},
    {"save as asks", true, {}, {"other.kxc"}, FileCase::SaveAs, "Edited", false, {"save asking"}, false},
};

TEST_F(TimeLineEditorTest, NewOpenSaveAndThePromptAsATable)
{
    for (const FileCase& c : fileCases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a new composition without a file name, so the plain Save row has to
        // ask for a target.
        window->fileNew();
        services->calls.clear();
        services->userPrompt.shown.clear();
        // Commands left over from the row before must not count towards this row's modified state,
        // which is set below by modify() alone.
        model().undoStack(ShowFileModel::ShowsStack)->clear();
        // The name serves twice: the prompt must quote it, and finding it afterwards shows that
        // the composition was not replaced.
        show()->setName("Edited");
        if (c.modifiedBefore)
            modify();
        for (Answer a : c.answers)
            services->userPrompt.answers.push_back(a);
        for (const char* target : c.saveTargets)
            services->saveTargets.push_back(dir.filePath(QLatin1String(target)));
        // Set for all rows, although it matters just for the one that goes through the open
        // dialog.
        services->userPrompt.names = {demoFile};

        switch (c.operation) {
        case FileCase::New:
            window->fileNew();
            break;
        case FileCase::Open:
            window->fileOpen();
            break;
        case FileCase::Load:
            window->loadFile(demoFile);
            break;
        case FileCase::Save:
            EXPECT_TRUE(window->fileSave());
            break;
        case FileCase::SaveAs:
            EXPECT_TRUE(window->fileSaveAs());
            break;
        }
        EXPECT_EQ(showName(), c.show);
        // A box is logged as its title, " / " and its text. The emptiness test comes first because
        // front() on an empty list is not allowed.
        const bool asked = !services->userPrompt.shown.empty() &&
                           services->userPrompt.shown.front() ==
                               "Save Compositions / Do you want to save the changes to the Composition "
                               "\"Edited\" ?";
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(services->calls, c.saves);
        EXPECT_EQ(modified(), c.modifiedAfter);
        // Targets and answers a row did not use would otherwise be handed to the next row's
        // dialogs.
        services->saveTargets.clear();
        services->userPrompt.answers.clear();
    }
}

TEST_F(TimeLineEditorTest, LaterSavesWriteToTheFileWithoutAsking)
{
    const QString path = dir.filePath(QStringLiteral("kept.kxc"));
    // Used up by the first save, which has no file name yet. No second target is queued, so the
    // later save has to know its file by itself.
    services->saveTargets = {path};
    ASSERT_TRUE(window->fileSave());
    EXPECT_EQ(window->fileName(), path);
    modify();
    services->calls.clear();
    ASSERT_TRUE(window->fileSave());
    // The fake logs "save asking" for a save through the dialog and "save" with the file name for
    // a direct one, so this entry proves which route was taken.
    EXPECT_EQ(services->calls, std::vector<std::string>{"save kept.kxc"});
    EXPECT_FALSE(modified());
}

TEST_F(TimeLineEditorTest, AFailedSaveKeepsTheOldFileAndTheModifiedState)
{
    const QString path = dir.filePath(QStringLiteral("kept.kxc"));
    services->saveTargets = {path};
    ASSERT_TRUE(window->fileSave());
    const QByteArray before = fileBytes(path);
    ASSERT_FALSE(before.isEmpty());

    // The name differs from the one on disk, so a write that got through would show up in the byte
    // comparison.
    show()->setName("Changed Name");
    modify();
    // Set after the first save, because that save has to succeed to give the test a file to
    // protect.
    services->failWrites = true;
    EXPECT_FALSE(window->fileSave());
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_TRUE(modified());
    EXPECT_EQ(window->fileName(), path);
    // The filter matches any name that contains "kept.kxc", so a temporary such as "kept.kxc.tmp"
    // left behind by the failed write would raise the count to two.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral("kept.kxc")).size() == 1);
}

TEST_F(TimeLineEditorTest, OpeningChecksTheFileAndItsType)
{
    // The path lies in the temporary folder, where no such file was created. The refusal therefore
    // comes from the check for existence, before any content is read.
    services->userPrompt.names = {dir.filePath(QStringLiteral("missing.kxc"))};
    window->fileOpen();
    // The box names the file and the reason after the first line.
    EXPECT_TRUE(services->userPrompt.shown.back().startsWith("Open Composition Error / File not found!\n"))
        << services->userPrompt.shown.back().toStdString();
    EXPECT_TRUE(services->userPrompt.shown.back().contains(dir.filePath(QStringLiteral("missing.kxc"))));

    // A file that holds something else than a show is not taken as the composition.
    const QString garbage = dir.filePath(QStringLiteral("garbage.kxc"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This file exists and can be read, so its refusal has to come from the content and carries a
    // different message from the one above.
    file.write("KXCO not a container");
    // Closing flushes the buffered text to disk before loadFile() reads it.
    file.close();
    window->loadFile(garbage);
    EXPECT_TRUE(services->userPrompt.shown.back().startsWith("Open Composition Error / Could not read file!\n"))
        << services->userPrompt.shown.back().toStdString();
    EXPECT_EQ(showName(), "New Composition");

    // Cancelled load options change nothing.
    services->loadOptions = {{false, false, false}};
    // The first of the three option flags is false, which stands for a cancelled options dialog.
    // The file itself is fine, so an unchanged name and an empty file name show that the load
    // stopped there.
    window->loadFile(demoFile);
    EXPECT_EQ(showName(), "New Composition");
    EXPECT_TRUE(window->fileName().isEmpty());
}

TEST_F(TimeLineEditorTest, RecentListHoldsTenEntriesNewestFirst)
{
    // No list stored: the demo composition.
    const QList<QAction*>& recent = window->recentFileActions();
    // The ten actions exist from the start and the unused ones are hidden. Updates fill the same
    // actions again, which is why the test can go on using this one reference.
    ASSERT_EQ(recent.size(), 10);
    EXPECT_TRUE(recent[0]->isVisible());
    EXPECT_EQ(recent[0]->text().toStdString(), "&1 Demo Show.kxc");
    EXPECT_FALSE(recent[1]->isVisible());

    QStringList stored;
    // Twelve entries, two more than the menu shows. The tenth action takes s10, while s11 and s12
    // find no place.
    for (int i = 1; i <= 12; ++i)
        stored << QStringLiteral("/shows/s%1.kxc").arg(i);
    services->settings().setValue(QStringLiteral("recentFileList"), stored);
    window->updateRecentFileActions();
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(recent[i]->isVisible());
    EXPECT_EQ(recent[9]->text().toStdString(), "&10 s10.kxc");
    // The visible text holds just the number and the file name; the full path needed for opening
    // travels in the action's data.
    EXPECT_EQ(recent[9]->data().toString().toStdString(), "/shows/s10.kxc");

    window->loadFile(demoFile);
    const QStringList after = services->settings().value(QStringLiteral("recentFileList")).toStringList();
    // The opened file goes to the front and the stored list is cut to ten: the demo, then s1 to
    // s9. That leaves s9 last and drops s10, which had been the tenth entry before.
    ASSERT_EQ(after.size(), 10);
    EXPECT_EQ(after.front(), demoFile);
    EXPECT_EQ(after.back().toStdString(), "/shows/s9.kxc");
    EXPECT_EQ(recent[0]->text().toStdString(), "&1 demo.kxc");

    // Opening it again from the menu keeps one entry for it, at the head.
    recent[0]->trigger();
    // The entry is moved and not inserted a second time, so the same path cannot fill up the list.
    EXPECT_EQ(services->settings().value(QStringLiteral("recentFileList")).toStringList().count(demoFile), 1);
    EXPECT_EQ(showName(), "Demo");
}

TEST_F(TimeLineEditorTest, ASentPatternIsNeverSavedOverThePreviousFile)
{
    window->loadFile(demoFile);
    ASSERT_EQ(window->fileName(), demoFile);
    // The reference bytes for the two comparisons below. Whatever happens to the sent pattern, the
    // file it displaced from the window must keep this content.
    const QByteArray before = fileBytes(demoFile);

    KX::ShowFileItem* shows = model().root()->firstChildOfType(KX::TypeId::Patterns);
    // The clone stays owned by this unique_ptr and is passed as a plain pointer, so patternSent()
    // must not take ownership of it.
    std::unique_ptr<KX::Show> pattern(static_cast<KX::Show*>(show()->clone()));
    pattern->setName("Sent Pattern");
    window->patternSent(pattern.get(), dir.path());
    ASSERT_EQ(showName(), "Sent Pattern");
    // The sent pattern takes the place of the open composition; with both in the tree the count
    // would be two.
    EXPECT_EQ(shows->childCount(), 1u);
    // The empty name is what protects the old file: Save has no path to write to and must ask for
    // one.
    EXPECT_TRUE(window->fileName().isEmpty());

    modify();
    services->calls.clear();
    EXPECT_FALSE(window->fileSave()); // asks, and the dialog is cancelled
    EXPECT_EQ(services->calls, std::vector<std::string>{"save asking"});
    EXPECT_EQ(fileBytes(demoFile), before);

    const QString elsewhere = dir.filePath(QStringLiteral("pattern.kxc"));
    services->saveTargets = {elsewhere};
    // With a target given, the save goes there and the window adopts that name, so later saves
    // write to the pattern's file and not to the demo.
    EXPECT_TRUE(window->fileSave());
    EXPECT_EQ(window->fileName(), elsewhere);
    EXPECT_EQ(fileBytes(demoFile), before);
}

// One load over two edited setups: the options chosen, the answers to the questions that follow,
// and the number of commands left on each stack.
struct SetupCase
{
    const char* name;
    // In the order accepted, projectors, lighting: the row that replaces lighting alone sets the
    // first and the third flag.
    LoadOptions options;
    std::vector<Answer> answers;
    // One if the setup was kept, since the test pushes one command on each stack, and zero if it
    // was replaced.
    size_t lightingCommands;
    size_t projectorCommands;
};

// The commands of a replaced setup name items that are gone: its stack is emptied.
const SetupCase setupCases[] = {
    {"no option keeps both stacks", {true, false, false}, {}, 1, 1},
    {"lighting replaced after Yes", {true, false, true}, {Answer::Yes, Answer::Yes}, 0, 1},
    {"both replaced after Yes", {true, true, true}, {Answer::Yes, Answer::Yes, Answer::Yes}, 0, 0},
};

TEST_F(TimeLineEditorTest, LoadOptionsThatReplaceEditedSetupsAskAndClearTheirStacks)
{
    for (const SetupCase& c : setupCases) {
        SCOPED_TRACE(c.name);
        window->fileNew();
        // A plain QUndoCommand does nothing when it is pushed but still counts as an edit of the
        // setup. Clearing first makes the count exactly one in each round, whatever the round
        // before has left; push() hands the command over to the stack.
        for (int stack : {int(ShowFileModel::LightingStack), int(ShowFileModel::ProjectorsStack)}) {
            model().undoStack(stack)->clear();
            model().undoStack(stack)->push(new QUndoCommand(QStringLiteral("setup edit")));
        }
        services->userPrompt.shown.clear();
        services->loadOptions = {c.options};
        services->userPrompt.answers = {c.answers.begin(), c.answers.end()};
        window->loadFile(demoFile);
        EXPECT_EQ(showName(), "Demo");
        EXPECT_EQ(size_t(model().undoStack(ShowFileModel::LightingStack)->count()), c.lightingCommands);
        EXPECT_EQ(size_t(model().undoStack(ShowFileModel::ProjectorsStack)->count()), c.projectorCommands);
        bool asked = false;
        // The whole log is searched because other boxes may have been shown before the question
        // about replacing a setup.
        for (const QString& line : services->userPrompt.shown)
            asked = asked || line.startsWith(QLatin1String("Show Load Options / "));
        // Replacing either setup is enough for the question to appear; keeping both raises none.
        EXPECT_EQ(asked, c.options.lighting || c.options.projectors);
    }
}

// --- Window ------------------------------------------------------------------------------------

TEST_F(TimeLineEditorTest, TitleRule)
{
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("\u24CBantorel Timeline Editor - New Composition"));
    window->setTitleName(QStringLiteral("Night"));
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("\u24CBantorel Timeline Editor - Night"));
    // setTitleName() compares with the name it was last given, not with the title on screen.
    // Setting "Night" again therefore does nothing and the foreign title stays.
    window->setWindowTitle(QStringLiteral("changed elsewhere"));
    window->setTitleName(QStringLiteral("Night"));
    EXPECT_EQ(window->windowTitle().toStdString(), "changed elsewhere");
    // A null name drops the separator together with the name.
    window->setTitleName(QString());
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("\u24CBantorel Timeline Editor"));
}

TEST_F(TimeLineEditorTest, SettingsRestoreDefaultsAndSaveOnClose)
{
    // The defaults of a window that finds nothing stored: its size, 40 pixels for a track and the
    // projectors shown.
    EXPECT_EQ(window->size(), QSize(1485, 908));
    EXPECT_EQ(window->itemsView()->rowHeight(), 40);
    EXPECT_TRUE(window->scene()->showProjectors());

    // Cancelling the save prompt keeps the window and writes nothing.
    modify();
    services->userPrompt.answers = {Answer::Cancel};
    window->show();
    // close() returns false when the window refuses the close event, which is how the cancelled
    // prompt becomes visible here.
    EXPECT_FALSE(window->close());
    settle();
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(services->settings().contains(QStringLiteral("timelineeditor/trackHeight")));

    services->userPrompt.answers = {Answer::No};
    // The live mode is what gets stored as showProjectors. It is turned off, and the row height
    // changed to 80, so that the stored values differ from the defaults checked above.
    window->scene()->setLiveMode(false);
    window->itemsView()->setRowHeight(80);
    EXPECT_TRUE(window->close());
    // The closed window is deleted through a deferred delete, which has to be sent explicitly
    // because no event loop runs here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    QSettings& settings = services->settings();
    for (const char* key : {"timelineeditor/geometry", "timelineeditor/windowState"})
        EXPECT_FALSE(settings.value(QLatin1String(key)).toByteArray().isEmpty()) << key;
    EXPECT_EQ(settings.value(QStringLiteral("timelineeditor/trackHeight")).toInt(), 80);
    EXPECT_FALSE(settings.value(QStringLiteral("timelineeditor/showProjectors")).toBool());

    // The next window takes them, a stored track height clamped by the view.
    settings.setValue(QStringLiteral("timelineeditor/trackHeight"), 500);
    // The stored 500 was written after the close, so this window is the first to read it. The view
    // limits it to its maximum of 160.
    makeWindow();
    EXPECT_FALSE(window->scene()->showProjectors());
    EXPECT_EQ(window->itemsView()->rowHeight(), 160);
}

// A panel that records what the window asks of it.
class RecordingPanel : public TimeLine::ParametersWidget
{
  public:
    // The log belongs to the test and is just pointed to, so it has to outlive the panel, whose
    // destructor still writes to it. The title marks the panel's entries and also becomes its tab
    // text.
    RecordingPanel(std::vector<std::string>* log, const char* title) : m_log(log)
    {
        setWindowTitle(QLatin1String(title));
    }
    // The title can still be read here, because the QWidget part is destroyed after this body has
    // run.
    ~RecordingPanel() override { m_log->push_back("delete " + windowTitle().toStdString()); }
    void setItem(KX::ShowFileItem* item) override
    {
        m_item = item;
        m_log->push_back("setItem " + windowTitle().toStdString());
    }
    void refresh() override { m_log->push_back("refresh " + windowTitle().toStdString()); }
    void playheadChanged() override { m_log->push_back("playhead " + windowTitle().toStdString()); }

  private:
    std::vector<std::string>* m_log;
};

TEST_F(TimeLineEditorTest, ParameterPanelsFollowTheCurrentItem)
{
    window->loadFile(demoFile);
    std::vector<std::string> log;
    int built = 0;
    bool none = false;
    // The captures are references, so changing none later alters what the next call returns. built
    // counts the calls and thereby shows whether panels were made again or reused.
    window->setPanelFactory([&](KX::ShowFileItem*) {
        ++built;
        QList<TimeLine::ParametersWidget*> panels;
        if (!none) {
            // The panels are handed over to the window, which deletes them when the current item
            // changes; the "delete" entries further down record this.
            panels << new RecordingPanel(&log, "Clip") << new RecordingPanel(&log, "Time");
            log.push_back("built");
        }
        return panels;
    });
    KXTimelineTest::SmallComposition demo = KXTimelineTest::findSmallComposition(*data.demo.root);
    QItemSelectionModel* selection = window->itemsView()->selectionModel();

    // NoUpdate moves the current index and leaves the selection alone, so the panels are shown to
    // follow the current item and not the selected ones.
    selection->setCurrentIndex(model().indexOfItem(demo.clip), QItemSelectionModel::NoUpdate);
    // A panel gets its item before it hears of the playhead, so that playheadChanged() already has
    // an item to work with. One panel is set up completely before the next one starts.
    EXPECT_EQ(log, (std::vector<std::string>{"built", "setItem Clip", "playhead Clip", "setItem Time", "playhead Time"}));
    EXPECT_EQ(window->currentItem(), demo.clip);
    EXPECT_EQ(form().tabWidget->count(), 2);
    EXPECT_EQ(form().tabWidget->tabText(1).toStdString(), "Time");
    EXPECT_FALSE(form().tabWidget->isHidden());

    log.clear();
    // The item is the same but its values may have changed, so the existing panels are refreshed.
    // Building them again would raise built to 2 and log deletions.
    window->currentTrackItemChanged();
    EXPECT_EQ(log, (std::vector<std::string>{"refresh Clip", "playhead Clip", "refresh Time", "playhead Time"}));
    EXPECT_EQ(built, 1);

    // Another item: the old panels go, last first, before the new ones exist.
    log.clear();
    selection->setCurrentIndex(model().indexOfItem(demo.media), QItemSelectionModel::NoUpdate);
    // Just the first three entries matter here; the setItem and playhead calls of the new panels
    // follow them.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
              (std::vector<std::string>{"delete Time", "delete Clip", "built"}));

    // An item for which the factory returns no panels leaves nothing to show, and the whole tab
    // widget is hidden.
    none = true;
    selection->setCurrentIndex(model().indexOfItem(demo.pattern), QItemSelectionModel::NoUpdate);
    EXPECT_TRUE(form().tabWidget->isHidden());
    EXPECT_TRUE(window->parameterPanels().isEmpty());

    none = false;
    selection->setCurrentIndex(model().indexOfItem(demo.cues), QItemSelectionModel::NoUpdate);
    ASSERT_EQ(window->parameterPanels().size(), 2);
    // Clearing by hand also forgets the current item but leaves the empty tab widget in place,
    // unlike an item without panels, which hides it.
    window->clearParameterPanels();
    EXPECT_TRUE(window->parameterPanels().isEmpty());
    EXPECT_EQ(window->currentItem(), nullptr);
    EXPECT_FALSE(form().tabWidget->isHidden());

    // Play clears the current item, so the panels follow.
    selection->setCurrentIndex(model().indexOfItem(demo.clip), QItemSelectionModel::NoUpdate);
    window->transport()->transportPlay();
    EXPECT_TRUE(form().tabWidget->isHidden());
}

TEST_F(TimeLineEditorTest, SetShowPointsTheListsAndTheClockAtTheComposition)
{
    window->loadFile(demoFile);
    KX::Show* composition = show();
    ASSERT_NE(composition, nullptr);
    const TimeLine::TimeLineEditorForm& f = form();
    // The lists share one model and differ in their root index. After a load the roots have to
    // point into the new composition, as the old one's indexes are no longer of use.
    EXPECT_EQ(model().itemFromIndexOrNull(f.listViewAnimations->rootIndex()),
              composition->firstChildOfType(KX::TypeId::SequenceFolder));
    EXPECT_EQ(model().itemFromIndexOrNull(f.listViewMedia->rootIndex()),
              composition->firstChildOfType(KX::TypeId::MediaFolder));
    // The cue lists belong to the lighting setup, which hangs under the model's root beside the
    // patterns and is not part of a composition. Hence they are looked up there and not below the
    // show.
    KX::ShowFileItem* lighting = model().root()->firstChildOfType(KX::TypeId::LightingSetup);
    EXPECT_EQ(model().itemFromIndexOrNull(f.listViewPresets->rootIndex()),
              lighting->firstChildOfType(KX::TypeId::CueLists));
    auto* act = dynamic_cast<KX::Act*>(composition->firstChildOfType(KX::TypeId::Act));
    // The items view, the scene and the clock all have to follow the same act. If one of them kept
    // the old act, it would show or time a composition that is no longer open.
    EXPECT_EQ(TimeLine::viewRootItem(window->itemsView()), act);
    EXPECT_EQ(window->scene()->act(), act);
    EXPECT_EQ(window->clock()->length(), act->endTime);
    EXPECT_EQ(window->clock()->loopEnd(), act->loopEnd);

    // A new composition: 60 s, and the grid switches from its act.
    window->fileNew();
    ASSERT_NE(window->currentBus(), nullptr);
    EXPECT_EQ(window->currentBus()->name(), "Main");
    EXPECT_EQ(window->clock()->length(), 60 * s);
    EXPECT_FALSE(form().actionShowGrid->isChecked());
    form().actionShowGrid->trigger();
    EXPECT_TRUE(window->itemsView()->gridVisible());
}

TEST_F(TimeLineEditorTest, ViewCommandsAndDialogsReachTheirTargets)
{
    TimeLine::TimeLineScroll* view = window->itemsView();
    view->setRowHeight(100);
    form().actionZoomInTracks->trigger();
    // One zoom step doubles or halves the height within the view's limits: 100 would become 200
    // and is cut to 160. Zooming out then gives 80 and not the original 100.
    EXPECT_EQ(view->rowHeight(), 160);
    form().actionZoomOutTracks->trigger();
    EXPECT_EQ(view->rowHeight(), 80);

    // The settings dialog runs; the clock then takes the act's end, accepted or not.
    auto* act = dynamic_cast<KX::Act*>(TimeLine::viewRootItem(view));
    ASSERT_NE(act, nullptr);
    // Written straight into the act in place of an edit in the dialog, which the fake merely logs.
    // The clock still has the old length until the action has run.
    act->endTime = 42 * s;
    form().actionShowSettings->trigger();
    EXPECT_EQ(window->clock()->length(), 42 * s);
    form().actionTimeCodeSettings->trigger();
    form().actionApplicationSettings->trigger();
    form().actionHelp->trigger();
    form().actionAnimationAddNew->trigger();
    form().actionCueListAdd->trigger();
    form().actionProjectorSettings->trigger();
    // The log is compared as a whole, so a command that opened two things, or the wrong one, would
    // fail as well.
    EXPECT_EQ(services->calls,
              (std::vector<std::string>{"dialog TimeLine::ShowSettingsDialog", "dialog TimeLine::TimeCodeSettingsDialog",
                                        "dialog TimeLine::ApplicationSettingsDialog",
                                        "help timeline",
                                        "new animation", "new cue list", "mapping"}));

    // Monitor Off only toggles its mark; the small screenshot has the stage view's size.
    form().actionMonitorSleep->trigger();
    EXPECT_TRUE(form().actionMonitorSleep->isChecked());
}

TEST_F(TimeLineEditorTest, FullScreenTakesTheStageViewOutOfItsDockAndBack)
{
    window->show();
    const TimeLine::TimeLineEditorForm& f = form();
    f.actionFullScreen->trigger();
    // Detached, the stage view is a top-level window. Its dock stays behind empty and is disabled
    // for that time.
    EXPECT_EQ(f.animateView->parentWidget(), nullptr);
    EXPECT_FALSE(f.viewDock->isEnabled());
    // Shortcuts of the main window do not work in a separate top-level window, so the stage view
    // carries the play action itself.
    EXPECT_TRUE(f.animateView->actions().contains(f.actionPlay));
    window->exitFullScreenMode();
    EXPECT_FALSE(f.actionFullScreen->isChecked());
    EXPECT_EQ(f.animateView->parentWidget(), f.dockWidgetContents_2);
    EXPECT_TRUE(f.viewDock->isEnabled());
    // A second call while the stage view is docked changes nothing, so callers need not check the
    // state first.
    window->exitFullScreenMode();
    EXPECT_FALSE(f.actionFullScreen->isChecked());

    // Closing the window while the stage view is detached deletes it too.
    f.actionFullScreen->trigger();
    // Without a parent the stage view is no longer deleted along with the window's children, so
    // the window has to delete it itself. The QPointer turns null when that happens.
    QPointer<QWidget> detached = f.animateView;
    delete window.data();
    EXPECT_TRUE(detached.isNull());
}

TEST_F(TimeLineEditorTest, CloseFromFullScreenReturnsToNormalFirstAndClosesLater)
{
    window->showFullScreen();
    ASSERT_TRUE(window->isFullScreen());
    // Leaving full screen takes effect at once, while the close is delayed: the window is still
    // there after the events have been processed.
    window->closeTrig();
    EXPECT_FALSE(window->isFullScreen());
    settle();
    ASSERT_FALSE(window.isNull());
    // A bounded wait for the delayed close, which still passes the (unmodified) save prompt.
    EXPECT_TRUE(QTest::qWaitFor([this] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }, 10000));
}

TEST_F(TimeLineEditorTest, ListCommandsTakeOnlyTheirKindAndTheCatalogueExpandsOnClick)
{
    window->loadFile(demoFile);
    KXTimelineTest::SmallComposition demo = KXTimelineTest::findSmallComposition(*data.demo.root);
    KX::ShowFileItem* animation = demo.show->firstChildOfType(KX::TypeId::SequenceFolder)->child(0);
    // A clip and an invalid index are both ignored by animationEdit(), and an animation is ignored
    // by cueListEdit(). Five calls thus leave just two entries in the log.
    window->animationEdit(model().indexOfItem(demo.clip));
    window->animationEdit(QModelIndex());
    window->animationEdit(model().indexOfItem(animation));
    window->cueListEdit(model().indexOfItem(animation));
    // demo.cues is the item on the track; the command needs the cue list that it refers to.
    window->cueListEdit(model().indexOfItem(demo.cues->cueList()));
    EXPECT_EQ(services->calls, (std::vector<std::string>{"edit animation", "edit cue list"}));

    QTreeWidget* tree = form().treeWidgetEffects;
    ASSERT_GT(tree->topLevelItemCount(), 0);
    const QModelIndex group = tree->model()->index(0, 0);
    window->toggleExpand(group);
    EXPECT_TRUE(tree->isExpanded(group));
    window->toggleExpand(group);
    EXPECT_FALSE(tree->isExpanded(group));
}

TEST_F(TimeLineEditorTest, SelectAllAndInvertGoToTheFocusedView)
{
    window->loadFile(demoFile);
    window->show();
    // A widget reports the focus only inside the active window, so the window is activated and
    // waited for before the focus is set.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EffectListView* media = form().listViewMedia;
    media->setFocus();
    ASSERT_TRUE(media->hasFocus());
    form().actionSelectAll->trigger();
    EXPECT_EQ(media->selectionModel()->selectedIndexes().size(), 1); // "tone.wav"
    // Inverting a full selection leaves none; with one entry in the list, both states are easy to
    // tell apart.
    form().actionInvertSelection->trigger();
    EXPECT_TRUE(media->selectionModel()->selectedIndexes().isEmpty());

    // Stop with the focus in the list clears its selection.
    form().actionSelectAll->trigger();
    form().actionStop->trigger();
    EXPECT_TRUE(media->selectionModel()->selectedIndexes().isEmpty());

    // The items view takes its own Select All; the bus list takes none.
    window->itemsView()->setFocus();
    form().actionSelectAll->trigger();
    EXPECT_EQ(window->itemsView()->selectionModel()->selectedIndexes().size(), 4);
    form().listViewBusses->setFocus();
    // Had the command reached the items view, inverting its four selected items would have left
    // zero. The count of four shows that it went nowhere while the bus list had the focus.
    form().actionInvertSelection->trigger();
    EXPECT_EQ(window->itemsView()->selectionModel()->selectedIndexes().size(), 4);
}

// --- Hostile settings, closing from full screen, items deleted under the panels --------------

struct JunkSettingsCase
{
    const char* name;
    // A QVariant, because the stored value may be a number or a text; both kinds are in the table.
    QVariant trackHeight;
    // The height the window uses and, after its close, the height it stores again.
    int expectedHeight;
};

// Text that is no whole number gives the default of 40. A readable number is kept but limited to
// 20 to 160, so -5 becomes 20 and 100000 becomes 160, while the text "80" counts as 80.
const JunkSettingsCase junkSettingsCases[] = {
    {"text", QStringLiteral("abc"), 40},
    {"empty text", QString(), 40},
    {"number with junk", QStringLiteral("80px"), 40},
    {"negative", -5, 20},
    {"huge", 100000, 160},
    {"number as text", QStringLiteral("80"), 80},
};

TEST_F(TimeLineEditorTest, JunkStoredSettingsFallBackAndNeverBreakTheWindow)
{
    // Random bytes, and a real geometry and state cut short.
    std::mt19937 random(7);
    QByteArray noise(256, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    // Cut from what a live window really writes, so the data begins correctly and ends too early.
    // This takes a different path through the reader than random bytes do.
    const QByteArray cutGeometry = window->saveGeometry().left(12);
    const QByteArray cutState = window->saveState(0).left(12);
    const std::pair<QByteArray, QByteArray> layouts[] = {{noise, noise}, {cutGeometry, cutState}};

    // A whole geometry is still taken.
    window->resize(1000, 700);
    // Stored by hand and not through a close, so this part checks the restoring alone.
    services->settings().setValue(QStringLiteral("timelineeditor/geometry"), window->saveGeometry());
    delete window.data();
    makeWindow();
    EXPECT_EQ(window->size(), QSize(1000, 700));

    for (const JunkSettingsCase& c : junkSettingsCases) {
        for (const auto& layout : layouts) {
            SCOPED_TRACE(c.name);
            QSettings& settings = services->settings();
            settings.setValue(QStringLiteral("timelineeditor/trackHeight"), c.trackHeight);
            settings.setValue(QStringLiteral("timelineeditor/geometry"), layout.first);
            settings.setValue(QStringLiteral("timelineeditor/windowState"), layout.second);
            settings.setValue(QStringLiteral("timelineeditor/showProjectors"), QStringLiteral("maybe"));
            // The old window goes after the settings are written, and the new one reads them while
            // it is built.
            delete window.data();
            makeWindow();
            EXPECT_EQ(window->itemsView()->rowHeight(), c.expectedHeight);
            // Layout data that cannot be restored leaves the default size, the same as with
            // nothing stored.
            EXPECT_EQ(window->size(), QSize(1485, 908));
            // A bad window state must not leave the user without a dock, so none of the four may
            // end up hidden.
            for (QDockWidget* dock : {form().viewDock, form().animateDock, form().sourcesDock, form().dockWidgetEffects})
                EXPECT_FALSE(dock->isHidden()) << dock->objectName().toStdString();

            // What the next close stores is the value in use.
            EXPECT_TRUE(window->close());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_TRUE(window.isNull());
            // A bad value is replaced by the one in use: after "abc" the settings hold 40, so the
            // next start reads a proper number.
            EXPECT_EQ(settings.value(QStringLiteral("timelineeditor/trackHeight")).toInt(), c.expectedHeight);
            makeWindow();
        }
    }
}

TEST_F(TimeLineEditorTest, ClosingWhileTheStageIsFullScreenAsksAndStoresTheDockedLayout)
{
    window->show();
    // A pointer into the window's form, which must not be used once the window is gone. The checks
    // after makeWindow() therefore call form() again.
    const TimeLine::TimeLineEditorForm* f = &form();
    f->actionFullScreen->trigger();
    ASSERT_EQ(f->animateView->parentWidget(), nullptr);

    // Cancel keeps the window, the stage where it was, and stores nothing.
    modify();
    services->userPrompt.answers = {Answer::Cancel};
    f->actionClose->trigger();
    settle();
    ASSERT_FALSE(window.isNull());
    // One question for one close: the detached stage window must not raise a second prompt of its
    // own.
    EXPECT_EQ(size_t(services->userPrompt.shown.size()), 1u);
    EXPECT_TRUE(f->actionFullScreen->isChecked());
    EXPECT_EQ(f->animateView->parentWidget(), nullptr);
    EXPECT_FALSE(services->settings().contains(QStringLiteral("timelineeditor/windowState")));

    // A close that goes ahead stores the layout with the stage view in its dock.
    services->userPrompt.answers = {Answer::No};
    // The stage view is a window of its own at this point. The QPointer shows whether it is
    // deleted along with the editor and not left on screen.
    QPointer<QWidget> stage = f->animateView;
    f->actionClose->trigger();
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window.isNull());
    EXPECT_TRUE(stage.isNull());
    // The count runs through the whole test: one box from the cancelled close and one from this
    // close.
    EXPECT_EQ(size_t(services->userPrompt.shown.size()), 2u);

    makeWindow();
    window->show();
    settle();
    // Had the layout been stored with the stage view still detached, the next window could come up
    // with this dock hidden or disabled.
    EXPECT_FALSE(form().viewDock->isHidden());
    EXPECT_TRUE(form().viewDock->toggleViewAction()->isChecked());
    EXPECT_TRUE(form().viewDock->isEnabled());
}

// How far above the shown clip the removal happens: the clip itself, the track that holds it, or
// the composition that holds the act. In the last two cases the clip disappears along with its
// ancestor.
enum class Removed { Item, Track, Composition };

class PanelItemRemovedTest : public TimeLineEditorTest, public ::testing::WithParamInterface<Removed>
{
};

TEST_P(PanelItemRemovedTest, ThePanelsLetGoOfAnItemRemovedFromTheTree)
{
    window->loadFile(demoFile);
    KXTimelineTest::SmallComposition demo = KXTimelineTest::findSmallComposition(*data.demo.root);
    ASSERT_NE(demo.clip, nullptr);
    QItemSelectionModel* selection = window->itemsView()->selectionModel();
    selection->setCurrentIndex(model().indexOfItem(demo.clip), QItemSelectionModel::NoUpdate);
    // The clip's own panel and its time panel at least.
    ASSERT_GE(window->parameterPanels().size(), 2);

    // After the removal and the clearing of the stacks this pointer is just compared as an address
    // and no longer dereferenced.
    KX::ShowFileItem* gone = demo.clip;
    if (GetParam() == Removed::Track)
        gone = demo.clip->parent();
    else if (GetParam() == Removed::Composition)
        gone = demo.act->parent();
    // Taken while the item is still in the tree, as the row and the parent index are needed for
    // removeRows().
    const QModelIndex index = model().indexOfItem(gone);
    ASSERT_TRUE(model().removeRows(index.row(), 1, index.parent()));
    // The undo step held the removed item; clearing it frees the item for good.
    for (int stack = 0; stack < ShowFileModel::StackCount; ++stack)
        if (QUndoStack* undo = model().undoStack(stack))
            undo->clear();

    // The panels show nothing, or an item that is still in the tree (the selection model moves
    // the current index to a sibling of a removed row).
    KX::ShowFileItem* current = window->currentItem();
    // Together with the check below this leaves two valid outcomes: no current item and no panels,
    // or a current item the model can still find.
    EXPECT_NE(current, gone);
    if (current)
        EXPECT_TRUE(model().indexOfItem(current).isValid());
    else
        EXPECT_TRUE(window->parameterPanels().isEmpty());
    // Nothing below may reach the freed item (ASan).
    window->playheadChanged(0);
    window->currentTrackItemChanged();
    // The playhead and item updates above and this clock update are the calls that would reach a
    // panel or a view still holding the removed item.
    tick(s);
    window->repaintScene();
    settle();
}

INSTANTIATE_TEST_SUITE_P(Removals, PanelItemRemovedTest,
                         ::testing::Values(Removed::Item, Removed::Track, Removed::Composition));

} // namespace

namespace {

// What a command can be seen to do from outside: calls to the controller, boxes, dialogs and
// pages shown, undo stacks, model changes, check marks, shown windows and docks, the clock, the
// items view's scale and row height, and the clipboard.
struct Observables
{
    TimeLineEditorTest& t;
    // Raised by the lambdas the test connects to the model's signals. It catches commands that
    // change the tree without any box or dialog.
    int modelChanges = 0;

    // Packs the state into one string that is compared before and after a command. Much of it is
    // counts, which grow even when a command repeats an earlier call; the content of a call or a
    // box is not part of it.
    std::string fingerprint() const
    {
        const auto& p = t.services->userPrompt;
        std::string f = std::to_string(t.services->calls.size()) + "/" + std::to_string(p.shown.size()) + "/" +
                        std::to_string(p.ranDialogs.size()) + "/" + std::to_string(p.urls.size()) + "/" +
                        std::to_string(modelChanges) + "/";
        // The index is recorded beside the count because an undo moves the index while the count
        // stays the same.
        for (int stack : {0, 1, 2})
            if (QUndoStack* u = t.model().undoStack(stack))
                f += std::to_string(u->count()) + ":" + std::to_string(u->index()) + ",";
        for (QAction* a : t.window->findChildren<QAction*>())
            f += a->isChecked() ? '1' : '0';
        f += "/";
        // Top-level windows are marked F for full screen, v for visible and - for hidden, so that
        // a newly opened window, or the stage view going full screen, changes the string.
        for (QWidget* w : QApplication::topLevelWidgets())
            f += w->isVisible() ? (w->isFullScreen() ? 'F' : 'v') : '-';
        for (QDockWidget* d : t.window->findChildren<QDockWidget*>())
            f += d->isVisible() ? 'd' : '-';
        for (QToolBar* b : t.window->findChildren<QToolBar*>())
            f += b->isVisible() ? 'b' : '-';
        // pixelToTime(1000) stands for the horizontal scale: zooming changes which time belongs to
        // the same pixel. The clipboard image's cache key shows that a screenshot has put a new
        // picture there.
        f += "/" + std::to_string(t.window->clock()->position()) + (t.window->clock()->held() ? "h" : "") + "/" +
             std::to_string(t.window->itemsView()->pixelToTime(1000)) + "/" +
             std::to_string(t.window->itemsView()->rowHeight()) + "/" +
             std::to_string(QApplication::clipboard()->image().cacheKey()) + "/" +
             t.window->windowTitle().toStdString();
        return f;
    }
};

} // namespace

TEST_F(TimeLineEditorTest, EveryEnabledActionOpensOrChangesSomething)
{
    window->show();
    window->loadFile(demoFile);
    settle();
    Observables seen{*this};
    // These two signals have the same signature and fit in one list; dataChanged has another and
    // is connected on its own. With the window as context, the connections end when it is
    // destroyed.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        QObject::connect(&model(), signal, window.data(), [&seen] { ++seen.modelChanges; });
    QObject::connect(&model(), &QAbstractItemModel::dataChanged, window.data(), [&seen] { ++seen.modelChanges; });

    // Commands whose effect this walk cannot see, and why. Close and Quit go last, on their own.
    const QStringList unseen = {
        // Selection and edit commands act on the view with the keyboard focus; the walk focuses
        // none (the edit commands' routing has its own tests).
        QStringLiteral("actionSelectAll"), QStringLiteral("actionClearSelection"),
        QStringLiteral("actionInvertSelection"), QStringLiteral("actionCut"), QStringLiteral("actionCopy"),
        QStringLiteral("actionPaste"), QStringLiteral("actionInsert"), QStringLiteral("actionDelete"),
        // Deletes the selected animations; none is selected here.
        QStringLiteral("actionAnimationDelete"),
        // Write the user's default collection files, which the walk does not read (their own test
        // does).
        QStringLiteral("actionAnimationsSaveAsDefault"), QStringLiteral("actionPatternsSaveAsDefault"),
        // Saves the current pattern; none is current here.
        QStringLiteral("actionPatternSaveCurrentAs"),
    };
    const QStringList last = {QStringLiteral("actionClose"), QStringLiteral("actionQuit")};
    // Two targets, as both Save and Save As may ask for one during the walk.
    services->saveTargets = {dir.filePath(QStringLiteral("walk1.kxc")), dir.filePath(QStringLiteral("walk2.kxc"))};
    QStringList silent;
    int walked = 0;
    // findChildren() returns a list made before the first trigger, so actions that are created
    // during the walk are not visited.
    for (QAction* a : window->findChildren<QAction*>()) {
        const QString name = a->objectName();
        if (a->isSeparator() || !a->isEnabled() || unseen.contains(name) || last.contains(name))
            continue;
        // An entry that only opens its submenu.
        if (a->menu() && !a->isCheckable())
            continue;
        // Assigned anew for each action, so that one action's unused answers do not pile up for
        // the next. No lets commands that replace a modified composition go ahead without saving.
        services->userPrompt.answers = {Answer::No};
        const std::string before = seen.fingerprint();
        a->trigger();
        settle();
        ++walked;
        if (seen.fingerprint() == before)
            silent << (name.isEmpty() ? a->text() : name);
        // Full screen is left again, so the walk goes on over the docked window.
        window->exitFullScreenMode();
        settle();
    }
    // Guards against a walk that skips nearly everything, in which case the list of silent actions
    // would be empty for the wrong reason.
    EXPECT_GT(walked, 30);
    EXPECT_TRUE(silent.isEmpty()) << silent.join(QLatin1Char(',')).toStdString();

    for (const QString& name : last) {
        SCOPED_TRACE(name.toStdString());
        // Close may have destroyed the window, and Quit needs one to be triggered from.
        if (window.isNull())
            makeWindow();
        QAction* a = action(name.toLatin1().constData());
        ASSERT_NE(a, nullptr);
        const size_t calls = services->calls.size();
        window->show();
        a->trigger();
        settle();
        // Closing may show in three ways: the window is gone, it is hidden, or the controller was
        // called. The null check has to come first because the second test dereferences the
        // window.
        EXPECT_TRUE(window.isNull() || !window->isVisible() || services->calls.size() > calls);
    }
}

TEST_F(TimeLineEditorTest, CommandsOfAWindowTheControllerHasNotGotAreDisabled)
{
    using W = ShellServices::Window;
    // One window of the controller, with the names of the actions and buttons that need it.
    struct Case
    {
        W window;
        std::vector<const char*> actions;
        std::vector<const char*> buttons;
    };
    const Case cases[] = {
        {W::AnimationEditor, {"actionAnimationAddNew", "actionAnimationNewInList"}, {"buttonAnimationNew"}},
        {W::Programmer, {"actionCueListAdd", "actionShowProgrammer"}, {"buttonCueListNew"}},
        {W::PatchDialog, {"action_Patch"}, {}},
        {W::MappingDialog, {"actionProjectorSettings"}, {}},
    };
    for (const Case& c : cases) {
        // The run with the window present shows that the commands are otherwise enabled, so the
        // disabled state in the second run comes from the missing window alone.
        for (bool missing : {false, true}) {
            services->missingWindows.clear();
            if (missing)
                services->missingWindows.insert(c.window);
            // The window is built again after the set has changed, so that it meets the controller
            // in that state from the start.
            delete window.data();
            makeWindow();
            for (const char* name : c.actions) {
                ASSERT_NE(action(name), nullptr) << name;
                EXPECT_EQ(action(name)->isEnabled(), !missing) << name;
            }
            for (const char* name : c.buttons) {
                // Searched as a plain QWidget, since enabled or not is all that matters and the
                // exact button class need not be known.
                auto* button = window->findChild<QWidget*>(QLatin1String(name));
                ASSERT_NE(button, nullptr) << name;
                EXPECT_EQ(button->isEnabled(), !missing) << name;
            }
        }
    }
}

TEST_F(TimeLineEditorTest, LeavingFullScreenRestoresTheLayoutTheWayItCameIn)
{
    window->resize(1280, 800);
    window->show();
    settle();
    const TimeLine::TimeLineEditorForm& f = form();
    // Copied before the first switch. The three rounds compare with the same rectangles, so a
    // shift that adds up from round to round is found too.
    const QRect viewDock = f.viewDock->geometry();
    const QRect sourcesDock = f.sourcesDock->geometry();
    const QRect tracks = window->itemsView()->geometry();
    // The pictures are saved to the current directory for looking at; no check depends on them.
    window->grab().save(QDir::current().filePath(QStringLiteral("timelineeditor_fullscreen_before.png")));

    enum class Way { Menu, StageEntry, StageClose };
    for (Way way : {Way::Menu, Way::StageEntry, Way::StageClose}) {
        SCOPED_TRACE(int(way));
        f.actionFullScreen->trigger();
        settle();
        ASSERT_EQ(f.animateView->parentWidget(), nullptr);
        ASSERT_TRUE(f.animateView->isFullScreen());
        // The stage window offers the way back in its own menu.
        EXPECT_TRUE(f.animateView->actions().contains(f.actionFullScreen));
        // With this policy Qt builds the context menu from the widget's own actions, which is why
        // the full-screen action has to be among them.
        EXPECT_EQ(f.animateView->contextMenuPolicy(), Qt::ActionsContextMenu);
        if (way == Way::Menu)
            window->grab().save(QDir::current().filePath(QStringLiteral("timelineeditor_fullscreen_during.png")));
        switch (way) {
        case Way::Menu:
            f.actionFullScreen->trigger();
            break;
        case Way::StageEntry:
            // The action is taken from the stage view's own list. If it were not there, nothing
            // would be triggered and the checks after the switch would fail.
            for (QAction* a : f.animateView->actions())
                if (a == f.actionFullScreen)
                    a->trigger();
            break;
        // The stage view turns the close down and goes back into its dock. Accepting it would hide
        // the view and leave the dock empty.
        case Way::StageClose:
            // The window manager's close button.
            EXPECT_FALSE(f.animateView->close());
            break;
        }
        settle();
        EXPECT_FALSE(f.actionFullScreen->isChecked());
        EXPECT_EQ(f.animateView->parentWidget(), f.dockWidgetContents_2);
        EXPECT_FALSE(f.viewDock->isHidden());
        EXPECT_EQ(f.viewDock->geometry(), viewDock);
        EXPECT_EQ(f.sourcesDock->geometry(), sourcesDock);
        EXPECT_EQ(window->itemsView()->geometry(), tracks);
        // Back in the dock, the view must drop the menu made from its actions and have its usual
        // context menu handling again.
        EXPECT_EQ(f.animateView->contextMenuPolicy(), Qt::DefaultContextMenu);
    }
    window->grab().save(QDir::current().filePath(QStringLiteral("timelineeditor_fullscreen_after.png")));
    // Docked, the stage view's close is its own again.
    EXPECT_FALSE(f.actionFullScreen->isChecked());
}

TEST_F(TimeLineEditorTest, ADropTheListsAndTrackHeadersWouldNotTakeIsRefused)
{
    window->show();
    window->loadFile(demoFile);
    settle();
    struct Case
    {
        const char* name;
        QList<QUrl> urls;
        QString text;
        // Applies to the animations list alone; the track headers are expected to refuse all four
        // cases.
        bool animations; // taken by the animations list
    };
    const Case cases[] = {
        {"a text file", {QUrl::fromLocalFile(dir.filePath(QStringLiteral("notes.txt")))}, QString(), false},
        {"plain text", {}, QStringLiteral("hello"), false},
        {"a remote URL", {QUrl(QStringLiteral("https://example.org/a.ild"))}, QString(), false},
        {"an ILDA file", {QUrl::fromLocalFile(dir.filePath(QStringLiteral("beam.ild")))}, QString(), true},
    };
    // Plays the drag sequence a platform would send to a viewport and reports whether the drop
    // would be taken at its last position. No drop is sent, so nothing is imported.
    auto accepted = [](QWidget* viewport, QMimeData& mime) {
        // The middle of the viewport, five pixels above its lower edge. The height check further
        // down makes sure this point lies inside the list.
        const QPoint at(viewport->width() / 2, viewport->height() - 5);
        // As a file manager offers a file: a copy.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        enter.setDropAction(Qt::CopyAction);
        // Undecided until the view says, as the platform sends them.
        enter.ignore();
        QCoreApplication::sendEvent(viewport, &enter);
        // A refused enter ends the drag for that widget, so no move follows and no leave is
        // needed.
        if (!enter.isAccepted())
            return false;
        // The view may still refuse at a given position after it has accepted the enter, so the
        // answer to the move is the one that counts.
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        move.setDropAction(Qt::CopyAction);
        move.ignore();
        QCoreApplication::sendEvent(viewport, &move);
        // Ends the drag, so that the view does not carry its drag state over into the next case.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(viewport, &leave);
        return move.isAccepted();
    };
    // The animations page in front, as a user sees the list.
    form().tabWidgetSources->setCurrentWidget(form().listViewAnimations->parentWidget());
    settle();
    ASSERT_GT(form().listViewAnimations->viewport()->height(), 10);
    auto* trackHeaders = window->findChild<TimeLine::TrackInfo*>();
    ASSERT_NE(trackHeaders, nullptr);
    // With no rows the headers could refuse a drop simply for lack of a track. Having rows makes
    // the refusal a matter of the data.
    ASSERT_GT(trackHeaders->model()->rowCount(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData mime;
        // Just the formats a case really has are set, because setting an empty list or text could
        // still make the data report that format.
        if (!c.urls.isEmpty())
            mime.setUrls(c.urls);
        if (!c.text.isEmpty())
            mime.setText(c.text);
        EXPECT_EQ(accepted(form().listViewAnimations->viewport(), mime), c.animations);
        // A track holds clips, not files.
        EXPECT_FALSE(accepted(trackHeaders->viewport(), mime));
    }
}
