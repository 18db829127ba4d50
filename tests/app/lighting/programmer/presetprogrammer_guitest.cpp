// The preset programmer over a running controller: its form and menus, what the faders program,
// the live output, master and blackout, the faders built for a selection, the bold names of
// programmed items, the edit commands by focus and the lighting setup files.
#include "app/lighting/programmer/presetprogrammer.h"

#include "app/lighting/attributefaders/attributeslider.h"
#include "app/lighting/attributefaders/colorslider.h"
#include "app/lighting/attributefaders/pantiltslider.h"
#include "app/lighting/keys/digicheck.h"
#include "app/lighting/keys/digipush.h"
#include "app/lighting/programmer/cuelistdelegate.h"
#include "app/widgets/multislider.h"
#include "app/shell/windowkind.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/cue.h"
#include "engine/lighting/cuelist.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/fixturegroup.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/lighting/output/presetoutputsource.h"
#include "engine/lighting/patchentry.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"
#include "engine/output/playback/projectormanager.h"
#include "tests/app/lighting/programmer/support/programmerfixture.h"
#include "tests/app/shell/support/shellfixture.h"

#include <QLabel>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace T = KX::TypeId;

using KXProgrammerTest::AttributeSpec;

// Drives a real programmer window inside a running controller and holds the steps the tests share.
// A test usually fills the setup with addFixture() and addGroup(), opens the window with open(),
// and only then calls select(), because the selection model is reached through the window. The
// window pointer turns null once the window is deleted, which the closing tests rely on. Ticks of
// the output are called by hand, so a test decides when the bytes are computed.
class Programmer : public KXProgrammerTest::ProgrammerFixture
{
  protected:
    // The group refers to its members and does not take them over: a fixture stays a child of the
    // Fixtures section and can be in the selection both by itself and through the group.
    KX::Lighting::FixtureGroup* addGroup(const std::string& name, std::vector<KX::ShowFileItem*> members)
    {
        auto* group = new KX::Lighting::FixtureGroup;
        group->setName(name);
        for (KX::ShowFileItem* member : members)
            group->addMember(member);
        section(T::FixtureGroups)->appendChild(group);
        return group;
    }

    // Returns null when the shell has no programmer window to give, so callers assert on the
    // result. It can be called again after a close and then points to the new window. Waiting for
    // the exposure matters to the tests that look at focus, size or painting.
    PresetProgrammer* open()
    {
        controller->showWindow(WindowKind::Programmer);
        window = dynamic_cast<PresetProgrammer*>(controller->window(WindowKind::Programmer));
        if (window)
            QTest::qWaitForWindowExposed(window.data());
        return window.data();
    }

    // The old selection is cleared first, so select({}) leaves nothing selected. Fixtures and
    // groups can be mixed in one call because both lists use the same selection model.
    void select(std::vector<KX::ShowFileItem*> items)
    {
        QItemSelectionModel* selection = window->fixtureSelectionModel();
        selection->clearSelection();
        for (KX::ShowFileItem* item : items)
            selection->select(indexOf(item), QItemSelectionModel::Select);
    }

    // The attribute names of each fader, left to right.
    std::vector<std::string> faderNames()
    {
        std::vector<std::string> names;
        for (QWidget* fader : window->faderWidgets()) {
            // A combined fader has no single attribute name and gets a fixed label. RGB and CMY
            // faders both read "Colour", so two of them in a row are told apart by position alone.
            // A widget of another type leaves the text empty, which then fails the comparison with
            // the expected names.
            std::string text;
            if (auto* single = dynamic_cast<AttributeSlider*>(fader))
                text = single->attributeName();
            else if (dynamic_cast<PanTiltSlider*>(fader))
                text = "Pan+Tilt";
            else if (dynamic_cast<ColorSlider*>(fader))
                text = "Colour";
            names.push_back(text);
        }
        return names;
    }

    // The pictures are for looking at: no test compares them, and a failed save fails no test.
    // They go to a fixed folder under the temporary directory, where the next run overwrites them.
    void savePng(QWidget* widget, const char* name)
    {
        const QString dir = QDir::temp().filePath(QStringLiteral("vantorel-programmer-tests"));
        QDir().mkpath(dir);
        // Widgets added to a shown layout are shown from the event loop.
        QCoreApplication::processEvents();
        widget->grab().save(QDir(dir).filePath(QString::fromLatin1(name)));
    }
};

// --- The window --------------------------------------------------------------------------------

TEST_F(Programmer, OpensFromTheShellWithItsFormMenusAndTheLightingUndoPair)
{
    ASSERT_TRUE(controller->windowAction(WindowKind::Programmer)->isEnabled());
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("PresetProgrammer"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Preset Programmer"));
    EXPECT_EQ(window->size(), QSize(1184, 706));
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));

    QStringList menus;
    for (QAction* action : window->menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, QStringList({"&Lighting", "&Edit", "&Programmer", "&Fixtures", "F&og", "&Settings",
                                  "&View", "&Help"}));
    const QList<QAction*> edit = window->menuEdit->actions();
    // The undo pair is addressed from the end of the menu, so entries added above it do not
    // disturb the test. The size check keeps the two indexes below from going negative.
    ASSERT_GE(edit.size(), 2);
    EXPECT_EQ(edit[edit.size() - 2], controller->redoAction(2));
    EXPECT_EQ(edit[edit.size() - 1], controller->undoAction(2));
    EXPECT_FALSE(window->menuProgrammer->actions().contains(window->actionClear_Selected));
    EXPECT_FALSE(window->menuProgrammer->actions().contains(window->actionClear_Selection));
    EXPECT_TRUE(window->menuView->actions().contains(window->dockWidgetCueList->toggleViewAction()));

    EXPECT_EQ(window->listViewFixtures->rootIndex(), indexOf(section(T::Fixtures)));
    EXPECT_EQ(window->listViewGroups->rootIndex(), indexOf(section(T::FixtureGroups)));
    EXPECT_EQ(window->listViewPresets->rootIndex(), indexOf(section(T::Presets)));
    EXPECT_EQ(window->comboBoxCueList->rootModelIndex(), indexOf(section(T::CueLists)));
    // The shared model lets one selection span fixtures and groups. The presets list has a model
    // of its own, so selecting a preset leaves the fixture selection alone.
    EXPECT_EQ(window->listViewFixtures->selectionModel(), window->listViewGroups->selectionModel());
    EXPECT_NE(window->listViewPresets->selectionModel(), window->fixtureSelectionModel());
    EXPECT_EQ(window->comboBoxPath->itemText(0), QStringLiteral("Linear"));
    EXPECT_EQ(window->comboBoxPath->itemData(0).toInt(), 2);
    EXPECT_EQ(window->listViewCueList->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_DOUBLE_EQ(window->doubleSpinBoxMaster->value(), 100.0);
    // The slider counts 10000 steps to the percent: 100.0 is 1000000, and 80.0 is 800000 in the
    // master test below.
    EXPECT_EQ(window->sliderMaster->value(), 1000000);
    EXPECT_TRUE(window->panTiltPadShown());

    // Closing through the shell forgets the window and unchecks its action.
    window->close();
    // Delete on close only posts the deletion. No event loop is running here to carry it out, so
    // the test delivers it by hand; until then the window pointer stays set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(controller->windowAction(WindowKind::Programmer)->isChecked());
}

TEST_F(Programmer, ClosingKeepsGeometryAndTheNextWindowRestoresIt)
{
    ASSERT_NE(open(), nullptr);
    window->resize(1300, 800);
    // The size is read back instead of assumed to be 1300 by 800, since the window system may
    // grant another one.
    const QSize before = window->size();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(settings->contains(QStringLiteral("programmer/geometry")));
    EXPECT_TRUE(settings->contains(QStringLiteral("programmer/windowState")));
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->size(), before);
}

TEST_F(Programmer, ClosingFullScreenLeavesFullScreenFirstAndClosesLater)
{
    ASSERT_NE(open(), nullptr);
    window->showFullScreen();
    // The call leaves full screen at once but puts off the closing: the window must still exist
    // 600 ms later and be gone or hidden within a further three seconds. The null test comes first
    // in that condition because the window may be deleted while waiting.
    window->closeTrig();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(window->isVisible());
    QTest::qWait(600);
    EXPECT_FALSE(window.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull() || !window->isVisible(), 3000);
}

TEST_F(Programmer, PatchedRigShowsItsFadersAtTheFormSize)
{
    auto* universe = new KX::Lighting::Universe;
    universe->setName("Stage");
    universe->setOutputs({"ArtNET Output 1"});
    section(T::VirtualUniverses)->appendChild(universe);
    std::vector<KX::ShowFileItem*> heads;
    for (int i = 0; i < 4; ++i) {
        // The 1 beside the three colours marks them as following the dimmer, while the attributes
        // with 0 stand alone.
        KX::Lighting::Fixture* head = addFixture("Spot " + std::to_string(i + 1), {{"Pan", 0},
                                                                                   {"Tilt", 0},
                                                                                   {"Dimmer", 0},
                                                                                   {"Red", 1},
                                                                                   {"Green", 1},
                                                                                   {"Blue", 1},
                                                                                   {"Gobo", 0},
                                                                                   {"Zoom", 0}});
        auto* entry = new KX::Lighting::PatchEntry;
        // The heads start at 1, 9, 17 and 25, each eight channels wide, so they adjoin without
        // overlapping.
        entry->setFixture(head, 1 + 8 * i, 8);
        universe->appendChild(entry);
        heads.push_back(head);
    }
    KX::ShowFileItem* group = addGroup("Front", {heads[0], heads[1]});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->size(), QSize(1184, 706));
    select({heads[2], heads[3]});
    window->updatePreset("Dimmer", 0.8);
    window->updatePreset("Zoom", 0.3);
    // The group brings in the first two heads through its members. They have the same attributes
    // as the other two, so no fader is added.
    select({heads[2], heads[3], group});
    EXPECT_EQ(faderNames(), std::vector<std::string>({"Pan+Tilt", "Colour", "Dimmer", "Gobo", "Zoom"}));
    // Checked does not mean that everything is stored: only Dimmer and Zoom are programmed, and
    // only for the last two heads.
    EXPECT_EQ(window->checkBoxStoreAll->checkState(), Qt::Checked);
    savePng(window, "programmer-rig.png");
    // The rig as a file, for opening it in the program.
    prompt.names.push_back(
        QDir::temp().filePath(QStringLiteral("vantorel-programmer-tests/programmer-rig.kls")));
    EXPECT_TRUE(window->fileSaveAs());
}

// --- Programming and the live output ---------------------------------------------------------------

TEST_F(Programmer, FadersProgramFixturesAndGroupsOfTheSelectionOnly)
{
    KX::ShowFileItem* a = addFixture("A", {{"Dimmer", 0}});
    KX::ShowFileItem* b = addFixture("B", {{"Dimmer", 0}});
    KX::ShowFileItem* g = addGroup("G", {a, b});
    ASSERT_NE(open(), nullptr);

    // A value set with a group selected is kept as one entry of the group. The members get no
    // entries of their own, so A and B can still be programmed apart from it.
    select({g});
    window->updatePreset("Dimmer", 0.5);
    double v = 0;
    EXPECT_TRUE(window->programmed().groupValue(g, "Dimmer", v));
    EXPECT_DOUBLE_EQ(v, 0.5);
    EXPECT_FALSE(window->programmed().hasFixtureEntry("A"));
    EXPECT_FALSE(window->programmed().hasFixtureEntry("B"));

    select({a});
    window->updatePreset("Dimmer", 0.25);
    EXPECT_TRUE(window->programmed().fixtureValue(a, "Dimmer", v));
    EXPECT_DOUBLE_EQ(v, 0.25);
    EXPECT_FALSE(window->programmed().hasFixtureEntry("B"));

    // Clearing one attribute takes it from the selection only.
    window->clearPreset(std::string("Dimmer"));
    EXPECT_FALSE(window->programmed().hasFixtureEntry("A"));
    EXPECT_TRUE(window->programmed().hasGroupEntry("G"));

    // Without a name the call does not look at the selection: G's entry goes too, although only A
    // is selected.
    window->clearPreset();
    EXPECT_TRUE(window->programmed().isEmpty());
}

TEST_F(Programmer, LiveOffKeepsTheOutputEmptyAndLiveOnSendsTheProgrammer)
{
    KX::ShowFileItem* a = addFixture("A", {{"Dimmer", 0}, {"Pan", 0}});
    ASSERT_NE(open(), nullptr);
    select({a});
    window->updatePreset("Pan", 0.75);
    EXPECT_FALSE(window->programmed().isEmpty());
    EXPECT_TRUE(window->output().isEmpty());
    // The source hands out a preset that the caller owns. With Live off this is an empty preset
    // and not a null pointer.
    std::unique_ptr<KX::Lighting::Preset> offered = window->outputSourceForTest()->currentPreset();
    ASSERT_NE(offered, nullptr);
    EXPECT_TRUE(offered->isEmpty());

    window->buttonLive->setChecked(true);
    // The button and the menu action mirror each other. This checks the way from button to action,
    // and the end of the test checks the way back.
    EXPECT_TRUE(window->actionLive->isChecked());
    double v = 0;
    EXPECT_TRUE(window->output().fixtureValue(a, "Pan", v));
    EXPECT_DOUBLE_EQ(v, 0.75);
    window->updatePreset("Pan", 0.5);
    // The preset has to be fetched again, as the one from before is a separate object that the
    // caller owns.
    offered = window->outputSourceForTest()->currentPreset();
    EXPECT_TRUE(offered->fixtureValue(a, "Pan", v));
    EXPECT_DOUBLE_EQ(v, 0.5);

    // The source is the projector manager's while the window lives.
    EXPECT_TRUE(controller->projectorManager()->mergedPreset()->fixtureValue(a, "Pan", v));
    window->actionLive->setChecked(false);
    EXPECT_FALSE(window->buttonLive->isChecked());
    EXPECT_TRUE(window->output().isEmpty());
}

TEST_F(Programmer, LiveSendsTheRecalledStateUnderTheProgrammer)
{
    KX::ShowFileItem* a = addFixture("A", {{"Dimmer", 0}, {"Pan", 0}});
    KX::ShowFileItem* b = addFixture("B", {{"Dimmer", 0}});
    auto* list = new KX::Lighting::CueList;
    list->setName("Show");
    // The first cue sets the dimmers, A to 0.4 and B to 0.6, and the second sets only A's pan.
    // Calling the second must therefore carry B's 0.6 over from the first.
    for (int c = 0; c < 2; ++c) {
        auto* cue = new KX::Lighting::Cue;
        list->appendChild(cue);
        if (c == 0) {
            cue->ownPreset()->setFixtureValue(a, "Dimmer", 0.4);
            cue->ownPreset()->setFixtureValue(b, "Dimmer", 0.6);
        } else {
            cue->ownPreset()->setFixtureValue(a, "Pan", 0.2);
        }
    }
    section(T::CueLists)->appendChild(list);
    ASSERT_NE(open(), nullptr);
    window->buttonLive->setChecked(true);
    window->selectCueList(0);
    window->callCue(indexOf(list->child(1)));
    // The programmer lies above the recalled state, so its 1.0 covers the 0.4 that A's dimmer has
    // from the first cue.
    select({a});
    window->updatePreset("Dimmer", 1.0);
    double v = 0;
    // A's dimmer is the programmer's, B's comes from the cue before, A's pan from the called cue.
    EXPECT_TRUE(window->output().fixtureValue(a, "Dimmer", v));
    EXPECT_DOUBLE_EQ(v, 1.0);
    EXPECT_TRUE(window->output().fixtureValue(b, "Dimmer", v));
    EXPECT_DOUBLE_EQ(v, 0.6);
    EXPECT_TRUE(window->output().fixtureValue(a, "Pan", v));
    EXPECT_DOUBLE_EQ(v, 0.2);
    // Recalled values go to the output but do not count as programmed, so a recall alone gives B
    // no entry.
    EXPECT_FALSE(window->programmed().hasFixtureEntry("B"));

    // Clear forgets both layers.
    window->clearPreset();
    EXPECT_TRUE(window->output().isEmpty());
}

TEST_F(Programmer, ClosingTheWindowUnregistersItsOutputSource)
{
    KX::ShowFileItem* a = addFixture("A", {{"Dimmer", 0}});
    ASSERT_NE(open(), nullptr);
    select({a});
    window->buttonLive->setChecked(true);
    window->updatePreset("Dimmer", 1.0);
    EXPECT_TRUE(controller->projectorManager()->mergedPreset()->hasFixtureEntry("A"));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window.isNull());
    EXPECT_TRUE(controller->projectorManager()->mergedPreset()->isEmpty());
    // One more tick without the window: a source left registered would now be asked for its preset
    // after the window's end.
    controller->fixtureManager()->outputTimerTimeout();
}

// --- Master and blackout -------------------------------------------------------------------------------

TEST_F(Programmer, BlackoutRemembersTheMasterAndAMasterChangeUnchecksIt)
{
    ASSERT_NE(open(), nullptr);
    KX::ProjectorManager* projectors = controller->projectorManager();
    window->doubleSpinBoxMaster->setValue(80.0);
    EXPECT_EQ(window->sliderMaster->value(), 800000);
    EXPECT_DOUBLE_EQ(projectors->masterLevel(), 0.8);

    // Blackout takes the master to 0 in the spin box, the slider and the projector manager alike,
    // and keeps the 80 to put back when it ends.
    window->pushButtonBlackout->setChecked(true);
    EXPECT_TRUE(window->pushButtonBlackout->isChecked());
    EXPECT_DOUBLE_EQ(window->doubleSpinBoxMaster->value(), 0.0);
    EXPECT_EQ(window->sliderMaster->value(), 0);
    EXPECT_DOUBLE_EQ(projectors->masterLevel(), 0.0);

    window->pushButtonBlackout->setChecked(false);
    EXPECT_DOUBLE_EQ(window->doubleSpinBoxMaster->value(), 80.0);
    EXPECT_EQ(window->sliderMaster->value(), 800000);
    EXPECT_DOUBLE_EQ(projectors->masterLevel(), 0.8);

    window->pushButtonBlackout->setChecked(true);
    // Moving the master during a blackout ends it with the new level. The 50 stands, and the
    // remembered 80 does not come back over it.
    window->sliderMaster->setValue(500000);
    EXPECT_FALSE(window->pushButtonBlackout->isChecked());
    EXPECT_DOUBLE_EQ(window->doubleSpinBoxMaster->value(), 50.0);
    EXPECT_DOUBLE_EQ(projectors->masterLevel(), 0.5);
}

TEST_F(Programmer, BlackoutSendsZerosForTheIntensityOfEveryPatchedFixture)
{
    KX::Lighting::Fixture* fixture = addFixture("Par", {{"Dimmer", 0}, {"Red", 1}, {"Pan", 0}});
    // A fixture without a dimmer: its light is in its colours.
    KX::Lighting::Fixture* rgb = addFixture("RGB", {{"Red", 0}, {"Green", 0}});
    auto* universe = new KX::Lighting::Universe;
    universe->setName("Stage");
    auto* entry = new KX::Lighting::PatchEntry;
    // From start 10 the Par's Dimmer, Red and Pan are at bytes 10, 11 and 12. The RGB fixture
    // below has its two colours at 20 and 21.
    entry->setFixture(fixture, 10, 3);
    universe->appendChild(entry);
    auto* rgbEntry = new KX::Lighting::PatchEntry;
    rgbEntry->setFixture(rgb, 20, 2);
    universe->appendChild(rgbEntry);
    section(T::VirtualUniverses)->appendChild(universe);
    ASSERT_NE(open(), nullptr);
    KX::FixtureManager* manager = controller->fixtureManager();
    ASSERT_NE(manager, nullptr);

    select({fixture, rgb});
    window->buttonLive->setChecked(true);
    window->updatePreset("Dimmer", 1.0);
    window->updatePreset("Red", 1.0);
    window->updatePreset("Green", 0.5);
    window->updatePreset("Pan", 0.5);
    // The bytes are computed on a tick, so each change below is followed by one before the buffer
    // is read. At full master 1.0 gives 255, and 0.5 * 255 = 127.5 gives 127.
    manager->outputTimerTimeout();
    const std::vector<uint8_t>* bytes = manager->bufferForUniverse(universe);
    ASSERT_NE(bytes, nullptr);
    // The buffer spans a whole DMX universe of 512 channels, whatever is patched. Asserting this
    // first also keeps the indexes below in range.
    ASSERT_EQ(bytes->size(), 512u);
    EXPECT_EQ((*bytes)[10], 255);
    EXPECT_EQ((*bytes)[11], 255);
    EXPECT_EQ((*bytes)[12], 127);
    EXPECT_EQ((*bytes)[20], 255);
    EXPECT_EQ((*bytes)[21], 127);

    window->pushButtonBlackout->setChecked(true);
    manager->outputTimerTimeout();
    bytes = manager->bufferForUniverse(universe);
    EXPECT_EQ((*bytes)[10], 0);
    EXPECT_EQ((*bytes)[11], 0);
    // Position is not light: the head stays where it points.
    EXPECT_EQ((*bytes)[12], 127);
    EXPECT_EQ((*bytes)[20], 0);
    EXPECT_EQ((*bytes)[21], 0);

    window->pushButtonBlackout->setChecked(false);
    manager->outputTimerTimeout();
    bytes = manager->bufferForUniverse(universe);
    EXPECT_EQ((*bytes)[10], 255);
    EXPECT_EQ((*bytes)[11], 255);
    EXPECT_EQ((*bytes)[20], 255);
    EXPECT_EQ((*bytes)[21], 127);
}

// The blackout is the output stage's: it holds with Live off and with the window closed, a new
// window shows it, and ending it there puts back the master it found.
TEST_F(Programmer, BlackoutHoldsWithLiveOffAndTheWindowClosedAndEndsWhereItWas)
{
    // No dimmer: the light is in the colours, which the output keeps when nobody drives them.
    KX::Lighting::Fixture* rgb = addFixture("RGB", {{"Red", 0}, {"Green", 0}});
    auto* universe = new KX::Lighting::Universe;
    universe->setName("Stage");
    auto* entry = new KX::Lighting::PatchEntry;
    entry->setFixture(rgb, 0, 2);
    universe->appendChild(entry);
    section(T::VirtualUniverses)->appendChild(universe);
    KX::FixtureManager* manager = controller->fixtureManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(open(), nullptr);
    // Each call runs a tick before it reads, so the result shows the state just set. Without a
    // buffer it returns an empty vector, which equals none of the expected pairs.
    const auto bytes = [&] {
        manager->outputTimerTimeout();
        const std::vector<uint8_t>* b = manager->bufferForUniverse(universe);
        return b ? std::vector<int>{(*b)[0], (*b)[1]} : std::vector<int>{};
    };
    window->doubleSpinBoxMaster->setValue(80.0);
    select({rgb});
    window->buttonLive->setChecked(true);
    window->updatePreset("Red", 1.0);
    window->updatePreset("Green", 0.5);
    // Red is 1.0 * 0.8 * 255 = 204 and Green is 0.5 * 0.8 * 255 = 102.
    const std::vector<int> lit{204, 102}; // at 80 %
    ASSERT_EQ(bytes(), lit);

    // The steps depend on their order, as each starts from the state the one before left: the
    // blackout is switched on after Live went off, and the window is closed while the blackout
    // holds.
    struct Step
    {
        const char* what;
        std::function<void()> act;
        std::vector<int> expected;
    } steps[] = {
        {"Live off: the output keeps the colours", [&] { window->buttonLive->setChecked(false); }, lit},
        {"blackout on", [&] { window->pushButtonBlackout->setChecked(true); }, {0, 0}},
        {"window closed",
         [&] {
             window->close();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         },
         {0, 0}},
        {"window opened again", [&] { open(); }, {0, 0}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(bytes(), step.expected);
        // Zeros are expected in just the steps that run in blackout, so the first byte also gives
        // the expected flag: 204 means no blackout, 0 means blackout.
        EXPECT_EQ(manager->isBlackout(), step.expected[0] == 0);
    }
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->pushButtonBlackout->isChecked());
    EXPECT_DOUBLE_EQ(window->doubleSpinBoxMaster->value(), 0.0);
    EXPECT_EQ(window->sliderMaster->value(), 0);

    window->pushButtonBlackout->setChecked(false);
    EXPECT_FALSE(manager->isBlackout());
    // This window was opened during the blackout and never had its master set to 80. The level
    // must therefore outlive the window in which it was set.
    EXPECT_DOUBLE_EQ(window->doubleSpinBoxMaster->value(), 80.0);
    EXPECT_DOUBLE_EQ(controller->projectorManager()->masterLevel(), 0.8);
    EXPECT_EQ(bytes(), lit);
}

TEST_F(Programmer, TheStatusBarAlwaysSaysWhetherTheFadersAreLiveOrBlind)
{
    ASSERT_NE(open(), nullptr);
    auto* state = window->findChild<QLabel*>(QStringLiteral("labelOutputState"));
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(window->buttonLive->isChecked());
    // Only the first word is compared, so the rest of the message can change freely.
    EXPECT_TRUE(state->text().startsWith(QStringLiteral("BLIND"))) << state->text().toStdString();
    window->buttonLive->setChecked(true);
    EXPECT_TRUE(state->text().startsWith(QStringLiteral("LIVE"))) << state->text().toStdString();
    window->buttonLive->setChecked(false);
    EXPECT_TRUE(state->text().startsWith(QStringLiteral("BLIND")));
}

TEST_F(Programmer, ResetEmptiesProgrammerOutputAndSelections)
{
    KX::ShowFileItem* a = addFixture("A", {{"Dimmer", 0}});
    ASSERT_NE(open(), nullptr);
    select({a});
    window->updatePreset("Dimmer", 1.0);
    // This value goes straight into the manager's output preset and not through the programmer, to
    // show that reset() empties that preset as well.
    controller->fixtureManager()->outputPreset().setFixtureValue(a, "Dimmer", 0.4);
    window->reset();
    EXPECT_TRUE(window->programmed().isEmpty());
    EXPECT_TRUE(controller->fixtureManager()->outputPreset().isEmpty());
    EXPECT_FALSE(window->fixtureSelectionModel()->hasSelection());
    EXPECT_TRUE(window->faderWidgets().empty());
}

// --- Faders for the selection ------------------------------------------------------------------------

TEST_F(Programmer, FadersStandPanTiltThenRgbThenCmyThenSortedNames)
{
    struct Case
    {
        const char* what;
        std::vector<std::vector<AttributeSpec>> fixtures;
        std::vector<std::string> faders;
    };
    // Pan and Tilt share a fader even when they come from different fixtures. A colour fader needs
    // its full triple, so Cyan and Magenta without Yellow stay single. The other names sort by
    // character code, capitals first, which puts "gobo" after "Zoom". Colours marked 1 bring up a
    // Dimmer fader although their fixture has no such attribute.
    const Case cases[] = {
        {"a full moving head",
         {{{"gobo", 0},
           {"Zoom", 0},
           {"Yellow", 0},
           {"Tilt", 0},
           {"Blue", 0},
           {"Cyan", 0},
           {"Dimmer", 0},
           {"Green", 0},
           {"Magenta", 0},
           {"Red", 0},
           {"Pan", 0},
           {"Focus", 0}}},
         {"Pan+Tilt", "Colour", "Colour", "Dimmer", "Focus", "Zoom", "gobo"}},
        {"pan on one fixture and tilt on the other",
         {{{"Pan", 0}}, {{"Tilt", 0}, {"Iris", 0}}},
         {"Pan+Tilt", "Iris"}},
        {"cyan and magenta only", {{{"Magenta", 0}, {"Cyan", 0}}}, {"Cyan", "Magenta"}},
        {"colours following a dimmer they lack",
         {{{"Red", 1}, {"Green", 1}, {"Blue", 1}}},
         {"Colour", "Dimmer"}},
        {"the same name twice", {{{"Strobe", 0}}, {{"Strobe", 0}}}, {"Strobe"}},
    };
    ASSERT_NE(open(), nullptr);
    int n = 0;
    for (const Case& c : cases) {
        std::vector<KX::ShowFileItem*> selected;
        // The counter runs on through the cases because earlier fixtures stay in the setup. The
        // names F0 to F6 are thus unique, and select() drops the previous case's fixtures from the
        // selection.
        for (const auto& attributes : c.fixtures)
            selected.push_back(addFixture("F" + std::to_string(n++), attributes));
        select(selected);
        EXPECT_EQ(faderNames(), c.faders) << c.what;
    }
    savePng(window, "programmer-faders.png");
}

TEST_F(Programmer, NothingSelectedShowsNoFaderAndDisablesStore)
{
    KX::ShowFileItem* a = addFixture("A", {{"Dimmer", 0}});
    ASSERT_NE(open(), nullptr);
    select({a});
    EXPECT_EQ(window->faderWidgets().size(), 1u);
    EXPECT_TRUE(window->checkBoxStoreAll->isEnabled());
    select({});
    EXPECT_TRUE(window->faderWidgets().empty());
    // With no fader there is nothing to store, so the box is both disabled and unchecked.
    EXPECT_FALSE(window->checkBoxStoreAll->isEnabled());
    EXPECT_EQ(window->checkBoxStoreAll->checkState(), Qt::Unchecked);
}

TEST_F(Programmer, SelectingAGroupShowsItsMembersAttributes)
{
    KX::ShowFileItem* a = addFixture("A", {{"Dimmer", 0}});
    KX::ShowFileItem* b = addFixture("B", {{"Zoom", 0}});
    KX::ShowFileItem* g = addGroup("G", {a, b});
    ASSERT_NE(open(), nullptr);
    select({g});
    EXPECT_EQ(faderNames(), std::vector<std::string>({"Dimmer", "Zoom"}));
}

TEST_F(Programmer, LocateHighlightsTheSelectedFixtures)
{
    KX::ShowFileItem* a = addFixture("A", {{"Dimmer", 0}});
    KX::ShowFileItem* b = addFixture("B", {{"Dimmer", 0}});
    KX::ShowFileItem* g = addGroup("G", {b});
    ASSERT_NE(open(), nullptr);
    // The group counts through its member B. The group is selected first, yet the result names A
    // before B, so the list does not follow the order of selection.
    select({g, a});
    EXPECT_TRUE(controller->fixtureManager()->highlightedFixtures().empty());
    window->buttonHIghlight->setChecked(true);
    EXPECT_EQ(controller->fixtureManager()->highlightedFixtures(), std::vector<std::string>({"A", "B"}));
    // The button stays down here: the highlight follows the selection and ends when that becomes
    // empty.
    select({});
    EXPECT_TRUE(controller->fixtureManager()->highlightedFixtures().empty());
}

TEST_F(Programmer, StoreStateCountsWhatTheProgrammerHolds)
{
    KX::Lighting::Fixture* a = addFixture("A", {{"Dimmer", 0}, {"Zoom", 0}});
    KX::Lighting::Fixture* b = addFixture("B", {{"Dimmer", 0}});
    // A default of 0.3 keeps B's value apart from the 0.6 that the output holds for A. Child 0 is
    // B's only attribute, its Dimmer.
    static_cast<KX::Lighting::Attribute*>(b->child(0))->setDefaultValue(0.3);
    KX::ShowFileItem* g = addGroup("G", {a});
    ASSERT_NE(open(), nullptr);
    controller->fixtureManager()->outputPreset().setFixtureValue(a, "Dimmer", 0.6);

    // The values below come in the order A, B, G.
    select({a, b, g});
    struct Case
    {
        const char* attribute;
        std::vector<double> values;
        Qt::CheckState state;
    };
    // The vector is emptied before each further call, so no result can hold values left from the
    // call before.
    std::vector<double> values;
    // Nobody has it and nobody stored it.
    EXPECT_EQ(window->storeState("Iris", values), Qt::Unchecked);
    EXPECT_EQ(values, std::vector<double>({0.0}));
    values.clear();
    // From the output for A, the default for B, nothing for the group.
    EXPECT_EQ(window->storeState("Dimmer", values), Qt::Unchecked);
    EXPECT_EQ(values, std::vector<double>({0.6, 0.3}));

    window->updatePreset("Dimmer", 0.9);
    values.clear();
    EXPECT_EQ(window->storeState("Dimmer", values), Qt::Checked);
    EXPECT_EQ(values, std::vector<double>({0.9, 0.9, 0.9}));
    EXPECT_EQ(window->checkBoxStoreAll->checkState(), Qt::Unchecked) << "the box follows at the next rebuild";

    select({a, b});
    // Selecting again rebuilds the faders and with them the box. It reads checked although A's
    // Zoom is not stored.
    EXPECT_EQ(window->checkBoxStoreAll->checkState(), Qt::Checked);
    // Only A and B are selected, so G keeps its 0.9. Once G joins the selection, one of three
    // items has the attribute stored, which makes the state partial, and A and B show 0.6 and 0.3
    // again.
    window->clearPreset(std::string("Dimmer"));
    window->fixtureSelectionModel()->select(indexOf(g), QItemSelectionModel::Select);
    values.clear();
    EXPECT_EQ(window->storeState("Dimmer", values), Qt::PartiallyChecked);
    EXPECT_EQ(values, std::vector<double>({0.6, 0.3, 0.9}));
}

TEST_F(Programmer, StoreBoxProgramsEveryFaderAndNeverStaysPartial)
{
    KX::ShowFileItem* a = addFixture("A", {{"Dimmer", 0}, {"Zoom", 0}});
    ASSERT_NE(open(), nullptr);
    select({a});
    ASSERT_EQ(window->checkBoxStoreAll->checkState(), Qt::Unchecked);
    QSignalSpy spy(window.data(), &PresetProgrammer::storeAll);
    // A tri-state box would go to partial on a click from unchecked.
    window->checkBoxStoreAll->click();
    EXPECT_EQ(window->checkBoxStoreAll->checkState(), Qt::Checked);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    ASSERT_EQ(window->faderWidgets().size(), 2u);
    for (QWidget* fader : window->faderWidgets()) {
        // The cast relies on the fixture: Dimmer and Zoom both get single-attribute faders.
        // Checking each key shows that a click on the box reaches the faders and not just the box
        // itself.
        DigiCheck* key = static_cast<AttributeSlider*>(fader)->storeKey();
        ASSERT_NE(key, nullptr);
        EXPECT_TRUE(key->isChecked());
    }
    window->checkBoxStoreAll->click();
    EXPECT_EQ(window->checkBoxStoreAll->checkState(), Qt::Unchecked);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy.at(1).at(0).toBool());
}

// --- Bold names ------------------------------------------------------------------------------------------

TEST_F(Programmer, ProgrammedItemsAreBoldUntilCleared)
{
    KX::ShowFileItem* a = addFixture("A", {{"Dimmer", 0}});
    KX::ShowFileItem* g = addGroup("G", {a});
    ASSERT_NE(open(), nullptr);
    const QModelIndex fixture = indexOf(a);
    const QModelIndex group = indexOf(g);

    select({g});
    window->updatePreset("Dimmer", 1.0);
    EXPECT_TRUE(window->isGroupProgrammed(group));
    // A member of a programmed group is not programmed itself.
    EXPECT_FALSE(window->isFixtureProgrammed(fixture));

    select({a});
    window->updatePreset("Dimmer", 1.0);
    EXPECT_TRUE(window->isFixtureProgrammed(fixture));
    // This clears A alone, as A is the selection. The group's entry remains, and it must not keep
    // its member A bold.
    window->clearPreset(std::string("Dimmer"));
    EXPECT_FALSE(window->isFixtureProgrammed(fixture));
    // An invalid index is allowed in both queries and simply counts as not programmed.
    EXPECT_FALSE(window->isFixtureProgrammed(QModelIndex()));
    EXPECT_FALSE(window->isGroupProgrammed(QModelIndex()));

    // The delegate paints the weight the programmer reports.
    window->listViewFixtures->setFocus();
    window->updatePreset("Dimmer", 1.0);
    QStyleOptionViewItem option;
    option.initFrom(window->listViewFixtures);
    option.rect = QRect(0, 0, 120, 40);
    QImage bold(120, 40, QImage::Format_ARGB32), normal(120, 40, QImage::Format_ARGB32);
    // Both pictures come from the same delegate, option and index, so the programmer's state is
    // the only difference. The bold one has to be painted first, because the value is cleared just
    // before the second.
    for (QImage* image : {&bold, &normal}) {
        if (image == &normal)
            window->clearPreset(std::string("Dimmer"));
        image->fill(Qt::white);
        QPainter painter(image);
        window->listViewFixtures->itemDelegate()->paint(&painter, option, fixture);
    }
    // Counts the pixels darker than mid grey. Bold strokes cover more of them, so comparing two
    // counts works without knowing the font or the exact picture.
    auto ink = [](const QImage& image) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    EXPECT_GT(ink(bold), ink(normal));
}

TEST_F(Programmer, ItemsHaveRoomForTheirBoldNames)
{
    KX::ShowFileItem* a = addFixture("Moving Head Wash 12", {{"Dimmer", 0}});
    KX::ShowFileItem* g = addGroup("Front Truss Group", {a});
    ASSERT_NE(open(), nullptr);
    for (QListView* list : {window->listViewFixtures, window->listViewGroups}) {
        const QModelIndex index = indexOf(list == window->listViewFixtures ? a : g);
        QStyleOptionViewItem option;
        option.initFrom(list);
        // initFrom() does not fill in the icon size, so it is copied from the list. Both hints
        // then allow for the same icon.
        option.decorationSize = list->iconSize();
        QStyleOptionViewItem bold(option);
        bold.font.setWeight(75);
        // A programmed name is painted bold; it must fit unelided in the item's size.
        const QSize boldHint = QStyledItemDelegate().sizeHint(bold, index);
        const QSize hint = list->itemDelegate()->sizeHint(option, index);
        EXPECT_GE(hint.width(), boldHint.width()) << list->objectName().toStdString();
    }
}

// Needs no window or controller, since rowText() is called on the class itself.
TEST(CueListRows, AreNumberedFromOne)
{
    struct Case
    {
        int row;
        const char* text;
        const char* shown;
    };
    // A text of "#" and the item's own row, such as "#2" in row 2, is left out and only the number
    // 3 remains. Any other text follows the number, and a "#" inside it, as in "a#b", has no
    // special meaning.
    const Case cases[] = {{2, "#2", "3"}, {1, "Intro", "2 Intro"}, {0, "#0", "1"}, {4, "a#b", "5 a#b"}};
    for (const Case& c : cases)
        EXPECT_EQ(CueListDelegate::rowText(c.row, QString::fromLatin1(c.text)), QString::fromLatin1(c.shown));
}

// --- Edit commands by focus -----------------------------------------------------------------------------

TEST_F(Programmer, SelectAllInTheFaderAreaStoresEveryFader)
{
    KX::ShowFileItem* a = addFixture("A", {{"Dimmer", 0}});
    // B stays unselected, so that Select All in the list has something to add: the count goes from
    // one to two.
    addFixture("B", {{"Dimmer", 0}});
    ASSERT_NE(open(), nullptr);
    select({a});
    QSignalSpy spy(window.data(), &PresetProgrammer::storeAll);
    // The focused widget decides what the edit commands act on, and a widget can only have the
    // focus in an active window. The focus may arrive late, hence the wait before each command.
    window->activateWindow();
    window->scrollAreaAttributes->setFocus();
    QTRY_VERIFY(window->scrollAreaAttributes->hasFocus());
    window->editSelectAll();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_EQ(window->fixtureSelectionModel()->selectedIndexes().size(), 1);

    window->listViewFixtures->setFocus();
    QTRY_VERIFY(window->listViewFixtures->hasFocus());
    window->editSelectAll();
    EXPECT_EQ(window->fixtureSelectionModel()->selectedIndexes().size(), 2);
    // Everything is selected at this point, so inverting leaves nothing.
    window->editInvertSelection();
    EXPECT_FALSE(window->fixtureSelectionModel()->hasSelection());
}

TEST_F(Programmer, RemoveInTheFixturesListAlsoRemovesSelectedGroups)
{
    KX::ShowFileItem* a = addFixture("A", {{"Dimmer", 0}});
    addFixture("B", {{"Dimmer", 0}});
    KX::ShowFileItem* g = addGroup("G", {a});
    ASSERT_NE(open(), nullptr);
    select({a, g});
    window->activateWindow();
    window->listViewFixtures->setFocus();
    QTRY_VERIFY(window->listViewFixtures->hasFocus());
    const int before = stack()->count();
    window->editRemove();
    EXPECT_EQ(section(T::Fixtures)->childCount(), 1u);
    EXPECT_EQ(section(T::FixtureGroups)->childCount(), 0u);
    // Fixtures and groups lie in different sections, yet removing both is a single step, so the
    // one undo() below brings both back.
    EXPECT_EQ(stack()->count(), before + 1);
    stack()->undo();
    EXPECT_EQ(section(T::Fixtures)->childCount(), 2u);
    EXPECT_EQ(section(T::FixtureGroups)->childCount(), 1u);
}

TEST_F(Programmer, CutIsOneStepAndPasteWithoutCurrentItemGoesToRowZero)
{
    addFixture("A", {{"Dimmer", 0}});
    KX::ShowFileItem* b = addFixture("B", {{"Dimmer", 0}});
    ASSERT_NE(open(), nullptr);
    select({b});
    const int before = stack()->count();
    window->editCut(window->listViewFixtures);
    EXPECT_EQ(stack()->count(), before + 1);
    EXPECT_EQ(stack()->text(stack()->count() - 1), QStringLiteral("Cut Items"));
    ASSERT_EQ(section(T::Fixtures)->childCount(), 1u);

    // Without a current index the paste goes to row 0, so B lands in front of A although it was
    // cut from behind it.
    window->listViewFixtures->setCurrentIndex(QModelIndex());
    window->editPaste(window->listViewFixtures);
    ASSERT_EQ(section(T::Fixtures)->childCount(), 2u);
    EXPECT_EQ(section(T::Fixtures)->child(0)->name(), "B");
    // Cut with nothing selected is no step and keeps Redo.
    stack()->undo();
    ASSERT_TRUE(stack()->canRedo());
    // QUndoStack discards the undone steps when a new one is pushed. A cut of nothing must
    // therefore push no step at all, or Redo would be lost. The count includes undone steps, so it
    // can be compared directly.
    window->fixtureSelectionModel()->clearSelection();
    const int withRedo = stack()->count();
    window->editCut(window->listViewFixtures);
    EXPECT_EQ(stack()->count(), withRedo);
    EXPECT_TRUE(stack()->canRedo());
    stack()->redo();
    ASSERT_EQ(section(T::Fixtures)->childCount(), 2u);
    // With nothing focused the commands do nothing.
    window->listViewFixtures->clearFocus();
    window->setFocus();
    const int after = stack()->count();
    window->editRemove();
    window->editPaste();
    EXPECT_EQ(stack()->count(), after);
}

TEST_F(Programmer, PasteInTheFixturesListIgnoresTheCurrentGroup)
{
    KX::ShowFileItem* a = addFixture("A", {{"Dimmer", 0}});
    addFixture("B", {{"Dimmer", 0}});
    KX::ShowFileItem* g = addGroup("G", {a});
    ASSERT_NE(open(), nullptr);
    select({a});
    window->editCopy(window->listViewFixtures);
    // The last click went to the group: the shared current index is in the groups list.
    window->fixtureSelectionModel()->setCurrentIndex(indexOf(g), QItemSelectionModel::NoUpdate);
    window->editPaste(window->listViewFixtures);
    ASSERT_EQ(section(T::Fixtures)->childCount(), 3u);
    // No current fixture: the copy goes to the top.
    EXPECT_EQ(section(T::Fixtures)->child(1)->name(), "A");
    EXPECT_EQ(section(T::Fixtures)->child(2)->name(), "B");
}

// --- Lighting setup files -------------------------------------------------------------------------------

TEST_F(Programmer, NewEmptiesTheSetupAndItsUndoStackAndSaveThenAsks)
{
    addFixture("A", {{"Dimmer", 0}});
    ASSERT_NE(open(), nullptr);
    // The removal is there to leave a step on the undo stack, which New then has to clear. B is
    // added afterwards so that the setup is not already empty.
    window->listViewFixtures->selectionModel()->select(indexOf(section(T::Fixtures)->child(0)),
                                                       QItemSelectionModel::Select);
    window->editRemove(window->listViewFixtures);
    ASSERT_GT(stack()->count(), 0);
    addFixture("B", {{"Dimmer", 0}});
    window->fileNew();
    EXPECT_EQ(section(T::Fixtures)->childCount(), 0u);
    EXPECT_EQ(stack()->count(), 0);
    EXPECT_TRUE(window->currentFileName().isEmpty());
    // The list must show the Fixtures section that is in the setup after New.
    EXPECT_EQ(window->listViewFixtures->rootIndex(), indexOf(section(T::Fixtures)));

    // No file yet: saving asks for one; cancelled, nothing is written.
    prompt.names.push_back(QString());
    EXPECT_FALSE(window->fileSave());
    ASSERT_EQ(prompt.dialogs.size(), 1u);
    EXPECT_EQ(prompt.dialogs[0].kind, QStringLiteral("save"));
}

TEST_F(Programmer, SavingAfterOpenWritesToTheOpenedFileAndClearsTheStack)
{
    addFixture("Kept", {{"Dimmer", 0}});
    ASSERT_NE(open(), nullptr);
    const QString path = folder.filePath(QStringLiteral("rig.kls"));
    // The prompt answers file dialogs from this queue, so the path has to be added before the
    // command that asks for it. An empty string stands for a cancelled dialog.
    prompt.names.push_back(path);
    ASSERT_TRUE(window->fileSaveAs());
    ASSERT_TRUE(QFile::exists(path));

    window->fileNew();
    ASSERT_EQ(section(T::Fixtures)->childCount(), 0u);
    // A different fixture and an undo step of its own make the later checks meaningful: after
    // opening, "Scratch" must be replaced by "Kept", and its step must be gone.
    addFixture("Scratch", {{"Dimmer", 0}});
    window->listViewFixtures->selectionModel()->select(indexOf(section(T::Fixtures)->child(0)),
                                                       QItemSelectionModel::Select);
    window->editRemove(window->listViewFixtures);
    ASSERT_GT(stack()->count(), 0);

    prompt.names.push_back(path);
    window->fileOpen();
    ASSERT_EQ(section(T::Fixtures)->childCount(), 1u);
    EXPECT_EQ(section(T::Fixtures)->child(0)->name(), "Kept");
    EXPECT_EQ(stack()->count(), 0) << "the steps addressed the setup that was replaced";
    EXPECT_EQ(window->currentFileName(), path);

    // The count is taken before saving, since the prompt has already recorded the dialogs of the
    // earlier commands.
    const size_t dialogs = prompt.dialogs.size();
    addFixture("More", {{"Dimmer", 0}});
    EXPECT_TRUE(window->fileSave());
    EXPECT_EQ(prompt.dialogs.size(), dialogs) << "no dialog for a file already named";

    // A cancelled open leaves the setup as it was.
    prompt.names.push_back(QString());
    window->fileOpen();
    // The two are "Kept" from the file and "More" added since; a setup read again would hold just
    // one.
    EXPECT_EQ(section(T::Fixtures)->childCount(), 2u);
}

TEST_F(Programmer, TheCurrentCueListFollowsASetupReplacedByNewAndOpen)
{
    for (const char* name : {"Show", "Encore"}) {
        auto* list = new KX::Lighting::CueList;
        list->setName(name);
        list->appendChild(new KX::Lighting::Cue);
        section(T::CueLists)->appendChild(list);
    }
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(window->cueList(), nullptr);
    EXPECT_EQ(window->cueList()->name(), "Show");
    const QString path = folder.filePath(QStringLiteral("lists.kls"));
    prompt.names.push_back(path);
    ASSERT_TRUE(window->fileSaveAs());
    // Encore is made current so that the check after opening means something: the window has to go
    // back to the first list and not stay on the second.
    window->selectCueList(1);
    ASSERT_EQ(window->cueList(), section(T::CueLists)->child(1));

    window->fileNew();
    EXPECT_EQ(window->cueList(), nullptr);
    EXPECT_FALSE(window->listViewCueList->rootIndex().isValid());
    // Without a cue list the cue commands have nothing to act on.
    const int steps = stack()->count();
    // With no cue list this must neither crash nor leave an undo step.
    window->addCueStep();
    prompt.messages.clear();
    window->storeCue();
    EXPECT_EQ(stack()->count(), steps);
    // ... and Store says what it needs rather than doing nothing.
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Store Cue"));
    prompt.messages.clear();
    window->storePreset();
    EXPECT_EQ(stack()->count(), steps);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Store Preset"));

    prompt.names.push_back(path);
    window->fileOpen();
    ASSERT_EQ(section(T::CueLists)->childCount(), 2u);
    ASSERT_NE(window->cueList(), nullptr);
    // Opening the file replaces the setup's items, so the list is looked up in its section again
    // and not compared with a pointer from before.
    EXPECT_EQ(window->cueList(), section(T::CueLists)->child(0));
    EXPECT_EQ(window->listViewCueList->rootIndex(), indexOf(section(T::CueLists)->child(0)));
    window->addCueStep();
    // One cue came from the file and one was just added, which shows that the command acts on the
    // newly loaded list.
    EXPECT_EQ(section(T::CueLists)->child(0)->childCount(), 2u);
}

} // namespace
