// Which of the programmer's commands are enabled for the list with the focus, the selections,
// the clipboard and what the programmer holds; and that every enabled one, walked by the window
// sweep from each place the focus can be, changes or shows something.
#include "app/lighting/programmer/presetprogrammer.h"

#include "app/lighting/keys/digipush.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/model/typeids.h"
#include "tests/app/lighting/programmer/support/programmerfixture.h"
#include "tests/support/widgetsweep.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <string>

namespace {

namespace T = KX::TypeId;

// Holds two patched fixtures and an open programmer window. Two are the least that tell "one
// picked" from "every one picked", which the expected flags of Select All depend on.
class ProgrammerCommands : public KXProgrammerTest::ProgrammerFixture
{
  protected:
    // The clipboard belongs to the whole process, so content left by an earlier test could enable
    // Paste; it is cleared before the window opens. The wait for exposure comes last because a
    // window not yet on screen cannot be given the focus.
    void SetUp() override
    {
        ProgrammerFixture::SetUp();
        QApplication::clipboard()->clear();
        a = addFixture("A", {{"Dimmer"}, {"Shutter"}});
        b = addFixture("B", {{"Dimmer"}});
        openWindow();
        ASSERT_FALSE(window.isNull());
        QTest::qWaitForWindowExposed(window.data());
    }

    // Replaces the selection rather than adding to it, so an empty list leaves nothing picked.
    // Tests use that to drop the pick while programmed values stay.
    void select(std::vector<KX::ShowFileItem*> items)
    {
        QItemSelectionModel* selection = window->fixtureSelectionModel();
        selection->clearSelection();
        for (KX::ShowFileItem* item : items)
            selection->select(indexOf(item), QItemSelectionModel::Select);
    }

    // A widget reports hasFocus only while its window is active, and the platform may grant
    // activation later. So the window is activated first and the result is polled; false means the
    // wait ran out.
    bool focus(QWidget* widget)
    {
        window->activateWindow();
        widget->setFocus();
        return QTest::qWaitFor([widget] { return widget->hasFocus(); });
    }

    // "1" or "0" per command, in the order of `commands` below.
    std::string enabled()
    {
        // Actions and buttons share no base class with isEnabled, so each entry is tried as a
        // QAction first. Whatever is not an action is cast unchecked and must be a QWidget.
        std::string flags;
        for (QObject* command : commands()) {
            if (auto* action = qobject_cast<QAction*>(command))
                flags += action->isEnabled() ? '1' : '0';
            else
                flags += static_cast<QWidget*>(command)->isEnabled() ? '1' : '0';
        }
        return flags;
    }

    // The order fixes the position of each flag in the expected strings. Inserting or moving an
    // entry shifts the flags of every case below, and the column heading with them.
    std::vector<QObject*> commands()
    {
        return {window->actionCut,         window->actionCopy,          window->actionPaste,
                window->actionRemove,      window->actionInsert,        window->actionSelect_All,
                window->actionInvert_Selection, window->actionClear,    window->buttonGroupFixtures,
                window->pushButtonClear,   window->pushButtonNewPreset, window->pushButtonReset};
    }

    KX::Lighting::Fixture* a = nullptr;
    KX::Lighting::Fixture* b = nullptr;
};

//                                             Cut Copy Paste Remove Insert SelectAll Invert
//                                             ClearAll Group Clear NewPreset Reset
TEST_F(ProgrammerCommands, EnabledOnlyWhereTheyWouldChangeSomething)
{
    // One row of the table. The state and the focus target are functions because both are worked
    // out inside the loop, after the previous row has been wiped.
    struct Case
    {
        const char* what;
        std::function<void()> arrange;
        std::function<QWidget*()> focused;
        const char* expected;
    };
    auto fixtures = [this] { return static_cast<QWidget*>(window->listViewFixtures); };
    auto presets = [this] { return static_cast<QWidget*>(window->listViewPresets); };
    auto faders = [this] { return static_cast<QWidget*>(window->scrollAreaAttributes); };
    auto button = [this] { return static_cast<QWidget*>(window->buttonFixtureNew); };
    // Read the strings by position: "110111101001" for one fixture picked means Cut, Copy, Remove,
    // Insert, Select All, Invert, Group and Reset are on, while Paste, Clear All, Clear and New
    // Preset are off. With both picked only the sixth flag drops to 0, as nothing is left to
    // select.
    const Case cases[] = {
        {"nothing picked, in the fixtures", [] {}, fixtures, "000011100000"},
        {"one fixture picked", [this] { select({a}); }, fixtures, "110111101001"},
        {"every fixture picked", [this] { select({a, b}); }, fixtures, "110110101001"},
        {"programmed, nothing picked, in the empty presets", [this] {
             // The value is programmed while A is picked, and then the pick is dropped. Group goes
             // off, but Clear, New Preset and Reset stay on because of the held value.
             select({a});
             window->updatePreset("Dimmer", 0.5);
             select({});
         }, presets, "000010010111"},
        {"picked and programmed, in the faders", [this] {
             select({a});
             window->updatePreset("Dimmer", 0.5);
         }, faders, "000101011111"},
        {"picked, the focus on a button", [this] { select({a}); }, button, "000000001001"},
        {"a copied fixture, in the fixtures", [this] {
             // Differs from the first case only in the clipboard, so the one flag that changes is
             // the third, Paste.
             select({a});
             window->editCopy(window->listViewFixtures);
             select({});
         }, fixtures, "001011100000"},
        {"only the fixture manager holds output", [this] {
             // Writes to the output preset directly, past the programmer, and runs the timer
             // handler by hand instead of waiting for a tick. Reset must come on while Clear stays
             // off, since the programmer itself holds nothing.
             controller->fixtureManager()->outputPreset().setFixtureValue(a, "Dimmer", 0.4);
             controller->fixtureManager()->outputTimerTimeout();
         }, fixtures, "000011100001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Programmer, fixture manager and clipboard are each emptied, as every one of them can
        // enable a command and would leak into the next row. The focus is set after the
        // arrangement, so that selecting or copying cannot move it away before the flags are read.
        window->reset();
        controller->fixtureManager()->clear();
        QApplication::clipboard()->clear();
        c.arrange();
        ASSERT_TRUE(focus(c.focused()));
        EXPECT_EQ(enabled(), c.expected);
    }
}

TEST_F(ProgrammerCommands, ClearAndResetSayWhatWentWhereTheStatusBarHasRoom)
{
    // Dropping the pick before the click shows that Clear works on the programmed values and needs
    // no selection.
    select({a});
    window->updatePreset("Dimmer", 0.5);
    select({});
    ASSERT_TRUE(window->pushButtonClear->isEnabled());
    window->pushButtonClear->click();
    EXPECT_TRUE(window->programmed().isEmpty());
    EXPECT_FALSE(window->statusBar()->currentMessage().isEmpty());
    EXPECT_FALSE(window->pushButtonClear->isEnabled());

    // A fresh pick enables Reset, and the emptied status bar ensures that the text read below
    // comes from this click.
    select({a});
    window->statusBar()->clearMessage();
    window->pushButtonReset->click();
    const QString said = window->statusBar()->currentMessage();
    EXPECT_FALSE(said.isEmpty());
    // A mere pick is enough to enable Reset, so this holds only if the reset drops the selection
    // too.
    EXPECT_FALSE(window->pushButtonReset->isEnabled());
    // The output state keeps its place on the right and leaves the rest to the message.
    auto* state = window->findChild<QLabel*>(QStringLiteral("labelOutputState"));
    ASSERT_NE(state, nullptr);
    // Lets pending layout work finish before widths are measured. With a bar 800 pixels wide and a
    // label of 200, the message may take up to 600.
    QCoreApplication::processEvents();
    const int room = window->statusBar()->width() - state->width();
    EXPECT_GE(room, window->statusBar()->fontMetrics().horizontalAdvance(said)) << said.toStdString();
}

// The sweep from every place the focus can be, with nothing picked and with a fixture picked and
// programmed: what it sees includes what the programmer and the fixture manager hold.
TEST_F(ProgrammerCommands, EveryEnabledCommandDoesSomethingFromEveryFocus)
{
    ShowFileModel* model = controller->model();
    // Declared before the object that carries the connections, so it is destroyed after them and
    // no handler can write to a dead counter.
    int changes = 0;
    // The counters go with the test body: the shell still renames items while it shuts down.
    QObject counting;
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &counting, [&changes] { ++changes; });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, &counting, [&changes] { ++changes; });
    QObject::connect(model, &QAbstractItemModel::dataChanged, &counting, [&changes] { ++changes; });
    QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, &counting, [&changes] { ++changes; });
    // Folds everything a command could affect into one string, so an effect shows as a difference.
    // The slashes keep neighbouring counts apart: 1 and 12 would otherwise read the same as 11 and
    // 2. The undo index is taken besides the count because undo and redo move only the index.
    auto observe = [&] {
        KX::FixtureManager* manager = controller->fixtureManager();
        std::string f = std::to_string(changes) + '/' + std::to_string(prompt.shown.size()) + '/' +
                        std::to_string(prompt.ranDialogs.size()) + '/' + std::to_string(prompt.urls.size()) + '/' +
                        std::to_string(prompt.messages.size()) + '/' + std::to_string(stack()->index()) + '/' +
                        std::to_string(stack()->count()) + '/' +
                        std::to_string(window->programmed().fixtureEntries().size()) + '/' +
                        std::to_string(window->recalled().fixtureEntries().size()) + '/' +
                        std::to_string(manager->highlightedFixtures().size());
        return f + (controller->fixtureManager()->outputPreset().isEmpty() ? "e" : "h");
    };
    struct Place
    {
        const char* what;
        std::function<QWidget*()> widget;
    };
    const Place places[] = {
        {"fixtures", [this] { return static_cast<QWidget*>(window->listViewFixtures); }},
        {"groups", [this] { return static_cast<QWidget*>(window->listViewGroups); }},
        {"presets", [this] { return static_cast<QWidget*>(window->listViewPresets); }},
        {"cues", [this] { return static_cast<QWidget*>(window->listViewCueList); }},
        {"faders", [this] { return static_cast<QWidget*>(window->scrollAreaAttributes); }},
    };
    // Two states times five places give ten walks, each starting from the restored setup.
    for (bool picked : {false, true}) {
        for (const Place& place : places) {
            SCOPED_TRACE(std::string(place.what) + (picked ? ", picked" : ", nothing picked"));
            // What the previous walk cut or removed comes back.
            while (stack()->canUndo())
                stack()->undo();
            window->reset();
            // The cues place is walked with a cue list present. One is made only when none is
            // left, as the undo above may or may not have taken away an earlier one.
            if (window->comboBoxCueList->count() == 0)
                window->insertCueList();
            // Looked up by name in each round, so the walk does not depend on a pointer taken
            // before earlier commands cut or removed fixtures.
            KX::ShowFileItem* first = section(T::Fixtures)->findChild("A");
            ASSERT_NE(first, nullptr);
            if (picked) {
                select({first});
                window->updatePreset("Dimmer", 0.5);
            }
            KXTest::WidgetSweep sweep(window);
            sweep.observe = observe;
            // New empties the setup the walk works on; the patch window and the Art-Net settings
            // are the shell's, walked with the program's windows.
            sweep.skip = QStringList{QStringLiteral("actionQuit"), QStringLiteral("actionClose"),
                                     QStringLiteral("actionLightingNew"), QStringLiteral("actionPatch"),
                                     QStringLiteral("actionArtNetSettings")};
            QPointer<PresetProgrammer> w = window;
            // Each command starts from the place walked, as a user's key would.
            sweep.prepare = [w, &place] {
                // A walked command may close or hide the window. The guarded pointer turns null
                // once the window is destroyed, and a hidden window has to be shown again before
                // it can take the focus.
                if (!w)
                    return;
                if (!w->isVisible())
                    w->show();
                w->activateWindow();
                QWidget* target = place.widget();
                target->setFocus();
                // Waits at most half a second and ignores the outcome, so a slow focus change does
                // not end the walk. That the place can take the focus at all is asserted once
                // before the sweep.
                QTest::qWaitFor([target] { return target->hasFocus(); }, 500);
            };
            ASSERT_TRUE(focus(place.widget()));
            const QStringList silent = sweep.silentCommands();
            // Without a minimum, a sweep that walked nothing would report no silent command and
            // pass.
            EXPECT_GE(sweep.walked(), 10);
            EXPECT_TRUE(silent.isEmpty()) << silent.join(QLatin1Char(',')).toStdString();
            // The next round uses the window straight away, so the test stops here if a command
            // destroyed it.
            ASSERT_FALSE(window.isNull());
        }
    }
}

} // namespace
