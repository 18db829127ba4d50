/*
 * Exercises the projector mapping window from the outside: its menus, device list, projector rows,
 * mapping table, settings pages, test frames, files and undo. The fixtures register a window
 * factory, start the shell and open the window through the shell's own action; helpers then build
 * a small setup of projectors and mappings by name. Tests act through actions, table cells, mouse
 * and key events or direct calls, and read the result back from the model, the widgets or the undo
 * stacks. Devices come from a shared registry, while file names and dialog answers are queued in
 * the fixture's prompt before the call that asks for them. Undo tests compare the serialized setup
 * before and after a step, so a difference in any saved field counts.
 */
#include "app/projectors/mapping/mappingdialog.h"

#include "app/projectors/mapping/mappingheadericons.h"
#include "app/projectors/mapping/projectorlistdelegate.h"
#include "app/projectors/mapping/projectorwidget.h"
#include "app/projectors/mapping/projectorlistview.h"
#include "app/projectors/pages/settingspagegeometry.h"
#include "app/projectors/pages/settingspagegeometryhandles.h"
#include "app/projectors/pages/settingspagehost.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/model/previewprojector.h"
#include "engine/output/projector/colorsettings.h"
#include "engine/output/projector/lasersettings.h"
#include "engine/output/projector/scannersettings.h"
#include "engine/geometry/frames/outputgeometrystore.h"
#include "engine/output/render/outputgeometry.h"
#include "app/projectors/pages/settingspageprojectorscanners.h"
#include "app/projectors/pages/settingspagegeometryform.h"
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include "engine/geometry/frames/sequence.h"
#include "engine/model/projectionregion.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/devices/laserdevice_virtual.h"
#include "engine/output/playback/frameplayer.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/attenuationarea.h"
#include "engine/output/projector/projector.h"
#include "app/widgets/addbussesdialog.h"
#include "app/projectors/mapping/regionsproxymodel.h"
#include "engine/model/projectionbusses.h"
#include "tests/app/shell/support/shellfixture.h"
#include "tests/support/showfiletestutil.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QAction>
#include <QBuffer>
#include <QGraphicsView>
#include <QMimeData>
#include <QMouseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QUndoStack>
#include <QUrl>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace T = KX::TypeId;
using State = Settings::TestFrames::State;

// Returns a folder relative to the current working directory, so the images land wherever the test
// program is started.
QString screenshotFolder()
{
    // Kept in the build tree, to be looked at.
    QDir dir(QDir::current());
    // mkpath also succeeds when the folder is already there, so each test that saves an image can
    // call this without checking first.
    dir.mkpath(QStringLiteral("projectors-screenshots"));
    return dir.filePath(QStringLiteral("projectors-screenshots"));
}

// An undo step that changes nothing. Pushing it calls its empty redo and raises the stack's count
// by one, which gives a test a non-empty stack without touching the setup.
class RecordingCommand : public QUndoCommand
{
  public:
    RecordingCommand() : QUndoCommand(QStringLiteral("Paste")) {}
    void undo() override {}
    void redo() override {}
};

// Fixture for tests that need the window but no composition. SetUp installs the window factory but
// starts nothing, so a test can register devices or change the environment before open() or
// start() brings up the controller.
class MappingWindow : public KXShellTest::ShellFixture
{
  protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The cast settles the lambda's return type: the shell works with EditorWindow pointers,
        // and open() casts back to the concrete dialog.
        environment.windows.mappingDialog = [] {
            return static_cast<EditorWindow*>(Settings::createMappingDialog());
        };
    }

    // Registers a virtual laser under the given name, using the registry that already exists or
    // making one on first use. The returned pointer lets a test change the device later, for
    // example to disconnect it; the device itself is handed to the registry and is not deleted
    // here.
    KX::VirtualLaserDevice* addDevice(const std::string& name, const std::string& label)
    {
        KX::DeviceRegistry* registry = KX::DeviceRegistry::instance();
        if (!registry)
            registry = &makeRegistry();
        KX::VirtualLaserDevice::Config config;
        config.label = label;
        // Nothing in these tests reads the samples back, so the device need not keep them.
        config.recordSamples = false;
        auto* device = new KX::VirtualLaserDevice(name, config);
        registry->addLaserDevice(device);
        return device;
    }

    // Opened the way the menus open it: through the shell's window action.
    Settings::MappingDialog* open()
    {
        // A test may have called start() itself to prepare the show before the window exists;
        // starting here happens only when there is no controller yet.
        if (!controller)
            start();
        QAction* action = controller->windowAction(WindowKind::MappingDialog);
        EXPECT_TRUE(action->isEnabled());
        // Triggering a checkable action flips its state. Unchecking it first makes sure the
        // trigger ends in the checked state, which is the one that asks for the window.
        action->setChecked(false);
        action->trigger();
        // Null when no window came up or when it is of another type, so callers assert on the
        // result before they use it.
        return dynamic_cast<Settings::MappingDialog*>(controller->window(WindowKind::MappingDialog));
    }

    // An empty setup, then projectors by name.
    std::vector<KX::Projector*> projectorsNamed(Settings::MappingDialog& window,
                                                const std::vector<std::string>& names)
    {
        // Starts from an empty setup, so child indexes match the order of the names. Both fileNew
        // and addProjector leave undo steps behind; tests that count steps clear the stack after
        // calling this. The pointers belong to the current setup and should not be used as its
        // contents after another fileNew or an open.
        window.fileNew();
        std::vector<KX::Projector*> made;
        for (const std::string& name : names) {
            window.addProjector();
            // addProjector returns nothing, so the new projector is taken as the last child. This
            // relies on new projectors being appended at the end.
            auto* projector = static_cast<KX::Projector*>(
                window.projectors()->child(window.projectors()->childCount() - 1));
            projector->setName(name);
            made.push_back(projector);
        }
        return made;
    }

    // Needs the controller, so call it after open() or start(). It holds the steps for edits to
    // the projector setup; edits to a composition's busses go to a separate stack.
    QUndoStack& projectorsStack() const
    {
        return *controller->model()->undoStack(ShowFileModel::ProjectorsStack);
    }
};

// Turns a menu or tool bar into a list of object names with "-" for a separator, so one comparison
// checks the entries, their order and their grouping.
QStringList actionNames(const QList<QAction*>& actions)
{
    QStringList names;
    for (QAction* action : actions)
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

// Walks the three clipboard actions from nothing selected and an empty clipboard, through a
// selected projector, to a filled clipboard. Copy follows the selection and Paste follows the
// clipboard, so the order of the steps matters.
TEST_F(MappingWindow, EditEntriesAreOnWhenTheyHaveSomethingToTake)
{
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    const Settings::MappingDialogForm& f = window->form();
    // The clipboard is shared by the whole program, so content left by an earlier test could
    // already enable Paste.
    QApplication::clipboard()->clear();
    f.projectorList->selectionModel()->clearSelection();
    EXPECT_FALSE(f.actionCut->isEnabled());
    EXPECT_FALSE(f.actionCopy->isEnabled());
    EXPECT_FALSE(f.actionPaste->isEnabled());
    // The list shows the children of its root index, not the top of the model, so row 0 has to be
    // looked up below that root. The built-in setup supplies the projector.
    const QModelIndex first = f.projectorList->model()->index(0, 0, f.projectorList->rootIndex());
    ASSERT_TRUE(first.isValid());
    f.projectorList->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
    EXPECT_TRUE(f.actionCopy->isEnabled());
    f.actionCopy->trigger();
    EXPECT_TRUE(f.actionPaste->isEnabled());
    // Removing a projector is Delete; Cut never has anything to do.
    EXPECT_FALSE(f.actionCut->isEnabled());
    // Leaves the clipboard empty again for whatever runs next in the same program.
    QApplication::clipboard()->clear();
}

// Checks the static face of the window: title, menus, tool bar, shortcuts and texts, then that
// closing it clears the shell's record of it.
TEST_F(MappingWindow, MenusAndToolBarFromTheShellsWindowAction)
{
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Projectors"));
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));

    struct MenuCase
    {
        const char* name;
        const char* title;
        QStringList actions;
    };
    const MenuCase menus[] = {
        {"menuMapping",
         "&Projectors",
         {"actionNew", "actionLoad", "actionSaveAs", "-", "actionClose", "-", "actionQuit"}},
        {"menuEdit",
         "&Edit",
         {"actionUndo", "actionRedo", "-", "actionCut", "actionCopy", "actionPaste", "-", "actionInsert",
          "actionDelete"}},
        {"menuProjectors", "P&rojector", {"actionAddProjector"}},
        {"menuBusses", "&Busses", {"actionAddBusses"}},
        {"menu_Help", "&Help", {"actionHelp", "-", "actionAbout"}},
    };
    const QList<QAction*> bar = window->menuBar()->actions();
    // The loop below indexes both the menu bar and the table of expected menus, so a wrong count
    // has to stop the test here.
    ASSERT_EQ(bar.size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(menus[i].name);
        QMenu* menu = bar[i]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QString::fromLatin1(menus[i].name));
        EXPECT_EQ(menu->title(), QString::fromLatin1(menus[i].title));
        EXPECT_EQ(actionNames(menu->actions()), menus[i].actions);
    }

    // The shell's master enable first, then the window's own.
    const QList<QAction*> tools = window->form().toolBar->actions();
    // Five entries: the shell's action, three of the window's own and a closing separator. The
    // first is compared by identity because it must be the very action the shell owns, not one
    // that looks alike.
    ASSERT_EQ(tools.size(), 5);
    EXPECT_EQ(tools[0], controller->masterLaserEnableAction());
    EXPECT_EQ(actionNames(tools.mid(1)),
              (QStringList{"actionTestFrames", "actionAddProjector", "actionAddBusses", "-"}));

    struct ShortcutCase
    {
        QAction* action;
        const char* keys;
    };
    const Settings::MappingDialogForm& ui = window->form();
    const ShortcutCase shortcuts[] = {
        {ui.actionNew, "Ctrl+N"},   {ui.actionLoad, "Ctrl+O"}, {ui.actionSaveAs, "Ctrl+S"},
        {ui.actionClose, "Ctrl+W"}, {ui.actionQuit, "Ctrl+Q"}, {ui.actionInsert, "Ins"},
        {ui.actionDelete, "Del"},   {ui.actionCut, "Ctrl+X"},  {ui.actionCopy, "Ctrl+C"},
        {ui.actionPaste, "Ctrl+V"}, {ui.actionHelp, "F1"},
    };
    // Both sides are compared as key sequences, so "Ins" and "Del" are parsed to keys first and
    // the spelling does not matter.
    for (const ShortcutCase& s : shortcuts)
        EXPECT_EQ(s.action->shortcut(), QKeySequence(QString::fromLatin1(s.keys))) << s.keys;
    // The setup's file entries: no Save beside Save As..., which takes Ctrl+S.
    struct TextCase
    {
        QAction* action;
        const char* text;
    };
    const TextCase texts[] = {{ui.actionNew, "&New"},     {ui.actionLoad, "&Open..."}, {ui.actionSaveAs, "&Save As..."},
                              {ui.actionClose, "&Close"}, {ui.actionQuit, "&Quit"}};
    // The ampersand marks the menu's access key and is part of the text; the tool tip checked
    // below comes without it.
    for (const TextCase& t : texts)
        EXPECT_EQ(t.action->text().toStdString(), t.text);
    EXPECT_EQ(ui.actionSaveAs->toolTip().toStdString(), "Save As...");
    // Insert and Delete work wherever the focus is.
    EXPECT_TRUE(window->actions().contains(ui.actionInsert));
    EXPECT_TRUE(window->actions().contains(ui.actionDelete));

    // The window deletes itself on close, but through a posted event. Sending the deferred
    // deletions by hand destroys it now, after which the controller must hold no window and its
    // action must be unchecked.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(controller->window(WindowKind::MappingDialog), nullptr);
    EXPECT_FALSE(controller->windowAction(WindowKind::MappingDialog)->isChecked());
}

// Green or red: the lamp of the device icon.
QString lampOf(const QStandardItem* item)
{
    // Samples one pixel at column 10, row 16 of the icon drawn at 32 by 32. If the icon's layout
    // changes so that the lamp no longer covers that point, this helper has to change with it.
    const QImage image = item->icon().pixmap(32, 32).toImage();
    const QColor lamp = image.pixelColor(10, 16);
    // One channel must be strong and the other weak. A colour of red 0 and green 200 reads as
    // "green", while red 200 and green 200 passes neither test and gives "none".
    if (lamp.green() > 150 && lamp.red() < 100)
        return QStringLiteral("green");
    if (lamp.red() > 150 && lamp.green() < 100)
        return QStringLiteral("red");
    return QStringLiteral("none");
}

// Registers devices out of order, binds a projector to a name no device has, and checks text,
// stored name and lamp of each row. The second half then changes the connection and the binding
// and expects the same five rows with new states.
TEST_F(MappingWindow, DeviceListSortedWithUnconnectedDevicesOfProjectors)
{
    addDevice("B", "");
    addDevice("A", "");
    KX::VirtualLaserDevice* labelled = addDevice("E", "Stage Left");
    // No projector of the built-in setup names a device of its own.
    start();
    // The built-in projectors are removed before the window opens, so the device list starts
    // without rows or assignments that come from them.
    controller->projectorsSection()->clearChildren();
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    std::vector<KX::Projector*> made = projectorsNamed(*window, {"Stage"});
    made[0]->setDeviceName("C");
    // The name was written straight to the projector, so the list is refreshed explicitly instead
    // of waiting for the window to do it.
    window->updateDevicesList();

    struct Row
    {
        QString text;
        QString name;
        QString lamp;
    };
    auto rows = [&] {
        std::vector<Row> list;
        QStandardItemModel* model = window->devices();
        for (int r = 0; r < model->rowCount(); ++r) {
            const QStandardItem* item = model->item(r);
            // Row 0 is the "Not Connected" entry and stands for no device, so its lamp is not
            // looked at and is reported as an empty string.
            list.push_back(
                {item->text(), item->data(Qt::UserRole).toString(), r == 0 ? QString() : lampOf(item)});
        }
        return list;
    };
    auto expectRows = [&](const std::vector<Row>& expected) {
        const std::vector<Row> got = rows();
        // Stops the lambda before the loop indexes past the shorter list. An assert inside a
        // lambda leaves only the lambda; the test goes on but is marked as failed.
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].text, expected[i].text);
            EXPECT_EQ(got[i].name, expected[i].name);
            EXPECT_EQ(got[i].lamp, expected[i].lamp);
        }
    };
    // Devices were added as B, A, E and come out sorted. "C" has no device behind it and appears,
    // red, because a projector names it. A label goes in parentheses after the name, an assignment
    // in square brackets.
    expectRows({{"Not Connected", "", ""},
                {"A", "A", "green"},
                {"B", "B", "green"},
                {"C [Assigned to Stage]", "C", "red"},
                {"E (Stage Left)", "E", "green"}});

    // A device that goes away keeps its row, red; a projector taking another device leaves
    // the old row unassigned.
    labelled->setConnected(false);
    // With the projector moved from C to A, the suffix moves too. The C row stays although no
    // projector names it any more and no device has that name.
    made[0]->setDeviceName("A");
    window->updateDevicesList();
    expectRows({{"Not Connected", "", ""},
                {"A [Assigned to Stage]", "A", "green"},
                {"B", "B", "green"},
                {"C", "C", "red"},
                {"E (Stage Left)", "E", "red"}});
}

// What the user's pick in a chooser's list does: the row becomes current and is activated.
void choose(QComboBox* chooser, int row)
{
    // Changing the current index in code does not emit activated, the signal Qt reserves for a
    // user's choice. It is emitted by hand so that the chooser sees both halves of a pick.
    chooser->setCurrentIndex(row);
    emit chooser->activated(row);
}

// Follows two choosers that share one device list through picking, taking a device over, double
// binding, unbinding and closing. Rows are 0 for "Not Connected", 1 for A and 2 for B throughout.
TEST_F(MappingWindow, EveryProjectorRowChoosesItsDeviceFromTheList)
{
    addDevice("A", "");
    addDevice("B", "");
    start();
    controller->projectorsSection()->clearChildren();
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    std::vector<KX::Projector*> made = projectorsNamed(*window, {"Left", "Right"});
    made[0]->setDeviceName("A");
    window->updateDevicesList();
    QCoreApplication::processEvents();

    // Finds a projector's header through the list's index widget, and gives null when the row has
    // none or has another widget. It is looked up by projector, so it also works for rows added
    // later.
    auto header = [&](KX::Projector* projector) {
        return qobject_cast<Settings::MappingHeaderWidget*>(
            window->form().projectorList->indexWidget(controller->model()->indexOfItem(projector)));
    };
    ASSERT_NE(header(made[0]), nullptr);
    ASSERT_NE(header(made[1]), nullptr);
    Settings::DeviceComboBox* left = header(made[0])->deviceChooser();
    Settings::DeviceComboBox* right = header(made[1])->deviceChooser();
    // The choosers use the window's one device model, so a row number means the same device in
    // each and a refresh reaches them together.
    EXPECT_EQ(left->model(), window->devices());
    EXPECT_EQ(left->currentText(), QStringLiteral("A [Assigned to Left]"));
    EXPECT_EQ(right->currentIndex(), 0);

    // The wheel over a chooser never changes the device.
    QWheelEvent wheel(QPointF(5, 5), right->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // A delta of -120 is one notch downwards, which would move an ordinary combo box from row 0 to
    // row 1.
    QCoreApplication::sendEvent(right, &wheel);
    EXPECT_EQ(right->currentIndex(), 0);

    // Taking a device another projector holds unbinds it there; both rows show it.
    // The list changing under a chooser is no choice; picking a row is.
    right->setCurrentIndex(1);
    // Row 1 is current in the chooser, yet the projector is still unbound because no activated
    // signal came. The next line picks the same row as a user would, and that binds it.
    EXPECT_EQ(made[1]->deviceName(), "");
    choose(right, 1);
    EXPECT_EQ(made[1]->deviceName(), "A");
    EXPECT_EQ(made[0]->deviceName(), "");
    QCoreApplication::processEvents();
    EXPECT_EQ(left->currentIndex(), 0);
    EXPECT_EQ(right->currentText(), QStringLiteral("A [Assigned to Right]"));
    // Closed, a chooser leaves out the suffix naming its own projector, never another's (a file
    // may bind two projectors to one device).
    EXPECT_EQ(right->shownText(), QStringLiteral("A"));
    // Writing the name directly goes around the chooser's rule of one projector per device, so
    // Left and Right now both name A. This is the state a loaded file can bring.
    made[0]->setDeviceName("A");
    window->updateDevicesList();
    QCoreApplication::processEvents();
    // The closed chooser of Right still has to name Left here, since that tells the user the
    // device is shared. Once Left lets go of A, the plain name is enough again.
    EXPECT_EQ(right->shownText(), QStringLiteral("A [Assigned to Left]"));
    made[0]->setDeviceName("");
    window->updateDevicesList();
    QCoreApplication::processEvents();
    EXPECT_EQ(right->shownText(), QStringLiteral("A"));

    // A projector added later gets its row with a chooser too.
    window->addProjector();
    QCoreApplication::processEvents();
    // Child 2 is the third projector, after Left and Right.
    auto* added = static_cast<KX::Projector*>(window->projectors()->child(2));
    ASSERT_NE(header(added), nullptr);
    EXPECT_EQ(header(added)->projector(), added);

    choose(right, 0);
    // Row 0 stands for no device, and picking it stores an empty name.
    EXPECT_EQ(made[1]->deviceName(), "");

    // Closing the window, its choosers and their list go; the bindings stay.
    choose(left, 2);
    // Row 2 is B. Asserted before the window closes, so that the comparison after the close shows
    // the binding was kept and not that it was never made.
    ASSERT_EQ(made[0]->deviceName(), "B");
    // A QPointer turns null when its widget is destroyed, so the deletion can be checked without
    // touching a dangling pointer.
    QPointer<QWidget> alive(window);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(alive.isNull());
    // The projector lives in the setup document, not in the window, so it can still be read after
    // the window is gone.
    EXPECT_EQ(made[0]->deviceName(), "B");
}

// Adds four projectors to an empty setup and checks that they get four different lasers and four
// different places in the preview.
TEST_F(MappingWindow, EachNewProjectorPlaysOnAVirtualLaserOfItsOwnBesideTheOthers)
{
    // One device with the base name exists beforehand. The first projector takes it, so the
    // numbering of further devices starts at 2.
    addDevice("Virtual Laser", "");
    start();
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    window->fileNew();
    std::vector<std::string> devices;
    std::vector<std::pair<double, double>> places;
    for (int i = 0; i < 4; ++i) {
        window->addProjector();
        QCoreApplication::processEvents();
        auto* p = static_cast<KX::Projector*>(window->projectors()->child(window->projectors()->childCount() - 1));
        devices.push_back(p->deviceName());
        // Its row shows the laser it was given, not "Not Connected".
        auto* header = qobject_cast<Settings::MappingHeaderWidget*>(
            window->form().projectorList->indexWidget(controller->model()->indexOfItem(p)));
        ASSERT_NE(header, nullptr);
        // Compares the device name stored in the chooser's current row, not its text, since the
        // text also carries the assignment suffix.
        EXPECT_EQ(header->deviceChooser()->currentData(Settings::MappingDialog::DeviceNameRole).toByteArray(),
                  QByteArray::fromStdString(p->deviceName()));
        auto* preview = dynamic_cast<KX::PreviewProjector*>(p->previews()->child(0));
        ASSERT_NE(preview, nullptr);
        places.emplace_back(preview->position.x, preview->position.y);
        // The beam points ahead from where it stands.
        EXPECT_EQ(preview->target.x - preview->position.x, 0.0);
    }
    // The order matters: the free "Virtual Laser" goes to the first projector and the others get
    // the suffixes 2, 3 and 4 in turn.
    EXPECT_EQ(devices, (std::vector<std::string>{"Virtual Laser", "Virtual Laser 2", "Virtual Laser 3",
                                                 "Virtual Laser 4"}));
    // Compares each pair once: four places give six comparisons. Two projectors on one spot would
    // hide each other in the preview.
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = i + 1; j < places.size(); ++j)
            EXPECT_NE(places[i], places[j]) << i << " and " << j << " stand on one spot";
    // The name alone is not enough; the device created for the fourth projector must also be in
    // the registry.
    EXPECT_TRUE(KX::DeviceRegistry::instance()->findLaserDevice("Virtual Laser 4"));
}

// Qt shows a tool tip as rich text when it looks like markup. The row's text keeps the name and
// label as they are, while the tool tip must hold them escaped, so that a device's name is
// displayed and not interpreted.
TEST_F(MappingWindow, DeviceTextsNeverReachToolTipsAsRichText)
{
    addDevice("<b>Laser</b>", "<img src=x>");
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    // Row 0 is "Not Connected", so the single device is in row 1.
    const QStandardItem* item = window->devices()->item(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("<b>Laser</b> (<img src=x>)"));
    EXPECT_EQ(item->toolTip(), QStringLiteral("&lt;b&gt;Laser&lt;/b&gt; (&lt;img src=x&gt;)"));
}

// Device names are byte strings and need not be valid UTF-8. Decoding the three names here would
// turn each odd byte into the same replacement character, so rows have to be told apart, refreshed
// and bound by their bytes.
TEST_F(MappingWindow, DeviceNamesThatAreNoUtf8KeepOneRowEachAndBindTheirBytes)
{
    // Two names that decode alike (both bytes are invalid), and a projector naming a third.
    const std::string first = "Laser \xff";
    const std::string second = "Laser \xfe";
    // 0xc3 opens a two-byte sequence in UTF-8; with nothing after it, it is as invalid as the
    // other two bytes.
    const std::string missing = "Laser \xc3";
    addDevice(first, "");
    addDevice(second, "");
    start();
    controller->projectorsSection()->clearChildren();
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    std::vector<KX::Projector*> made = projectorsNamed(*window, {"Left", "Right"});
    made[0]->setDeviceName(missing);
    // The chooser refreshes every 500 ms while open: the rows stay as they are.
    for (int refresh = 0; refresh < 4; ++refresh)
        window->updateDevicesList();
    QStandardItemModel* model = window->devices();
    // "Not Connected" plus the three names. Matching rows by decoded text would merge some of them
    // or add new ones with each refresh, and the count would differ from four.
    ASSERT_EQ(model->rowCount(), 4);
    struct Row
    {
        std::string bytes;
        QString text;
    };
    // Sorted by the byte that differs: 0xc3, then 0xfe, then 0xff. The texts show those bytes as
    // escapes, which keeps the rows distinguishable for the user as well.
    const Row rows[] = {
        {missing, QStringLiteral("Laser \\xc3 [Assigned to Left]")},
        {second, QStringLiteral("Laser \\xfe")},
        {first, QStringLiteral("Laser \\xff")},
    };
    // Starts at row 1 to pass over "Not Connected", hence the offset of one into the expected
    // rows.
    for (int r = 1; r < 4; ++r) {
        SCOPED_TRACE(r);
        const QStandardItem* item = model->item(r);
        EXPECT_EQ(item->data(Settings::MappingDialog::DeviceNameRole).toByteArray().toStdString(), rows[r - 1].bytes);
        EXPECT_EQ(item->text(), rows[r - 1].text);
    }
    QCoreApplication::processEvents();
    auto* header = qobject_cast<Settings::MappingHeaderWidget*>(
        window->form().projectorList->indexWidget(controller->model()->indexOfItem(made[1])));
    ASSERT_NE(header, nullptr);
    // Picking a row binds exactly its bytes, and the chooser shows that row again after a refresh.
    choose(header->deviceChooser(), 3);
    // Row 3 carries the name ending in 0xff, the one registered first. A round trip through
    // decoded text would have stored different bytes here.
    EXPECT_EQ(made[1]->deviceName(), first);
    window->updateDevicesList();
    // The header is given the same projector again after the refresh, and its chooser has to find
    // row 3 once more from the stored bytes.
    header->setProjector(made[1]);
    EXPECT_EQ(header->deviceChooser()->currentIndex(), 3);
    EXPECT_EQ(model->rowCount(), 4);
    // The rows as they look: the odd bytes escaped.
    window->resize(966, 776);
    window->show();
    QCoreApplication::processEvents();
    const QImage image = window->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(screenshotFolder() + QStringLiteral("/mappingdialog-escaped-device-names.png")));
}

// Writes two projectors to a file, empties the window and reads the file back. Each file dialog is
// answered by the next name in prompt.names; with none queued, the dialog counts as cancelled.
TEST_F(MappingWindow, SetupFileNewSaveAsOpen)
{
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    std::vector<KX::Projector*> made = projectorsNamed(*window, {"Left", "Right"});
    const QString path = folder.filePath(QStringLiteral("two.kxpm"));
    prompt.names.push_back(path);
    ASSERT_TRUE(window->fileSaveAs());
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(window->currentFileName(), path);

    window->fileNew();
    EXPECT_EQ(window->projectors()->childCount(), 0u);
    EXPECT_TRUE(window->currentFileName().isEmpty());
    EXPECT_EQ(window->projectors()->name(), "Projectors");
    // With no file name a save asks for one; cancelled, nothing is written.
    const size_t dialogs = prompt.dialogs.size();
    EXPECT_FALSE(window->fileSave());
    ASSERT_EQ(prompt.dialogs.size(), dialogs + 1);
    EXPECT_EQ(prompt.dialogs.back().kind, QStringLiteral("save"));

    prompt.names.push_back(path);
    window->fileOpen();
    KX::Projectors* document = window->projectors();
    // Stops here if the count is wrong, because the loop below reads both children by index.
    ASSERT_EQ(document->childCount(), 2u);
    EXPECT_EQ(document->name(), "Projectors");
    const char* names[] = {"Left", "Right"};
    for (unsigned i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i]);
        auto* projector = static_cast<KX::Projector*>(document->child(i));
        EXPECT_EQ(projector->name(), names[i]);
        ASSERT_NE(projector->mappings(), nullptr);
        // The projectors were saved with the mapping that test frames use by default and with one
        // preview, and both must come back from the file.
        EXPECT_NE(projector->mappings()->findChild(Settings::TestFrames::DefaultTarget), nullptr);
        ASSERT_NE(projector->previews(), nullptr);
        EXPECT_EQ(projector->previews()->childCount(), 1u);
        // The opened projectors get their rows' headers.
        auto* header = qobject_cast<Settings::MappingHeaderWidget*>(
            window->form().projectorList->indexWidget(controller->model()->indexOfItem(projector)));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->projector(), projector);
    }
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, which makes two different strings for one file.
    EXPECT_EQ(QFileInfo(window->currentFileName()).canonicalFilePath(), QFileInfo(path).canonicalFilePath());

    // A cancelled open changes nothing.
    window->fileOpen();
    // No name was queued for the second open, so it ends as cancelled and the two projectors stay.
    EXPECT_EQ(window->projectors()->childCount(), 2u);
}

// Runs one action after another on the same stack and checks what each does to its length: a
// failed save keeps it, a successful save empties it, and an edit adds one step on top of what is
// there.
TEST_F(MappingWindow, ProjectorsUndoStackEmptiedBySuccessfulSaveAndGrownByEdits)
{
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    projectorsNamed(*window, {"Left"});
    enum Effect { Kept, Emptied, OneStep };
    struct Case
    {
        const char* what;
        std::function<void()> act;
        Effect effect;
    };
    const QString path = folder.filePath(QStringLiteral("setup.kxpm"));
    const Case cases[] = {
        {"a cancelled Save As", [&] { EXPECT_FALSE(window->fileSaveAs()); }, Kept},
        {"a Save As that cannot write",
         [&] {
             // The folders in this path do not exist, so the dialog returns a name but the file
             // cannot be created.
             prompt.names.push_back(folder.filePath(QStringLiteral("missing/folder/setup.kxpm")));
             EXPECT_FALSE(window->fileSaveAs());
         },
         Kept},
        {"a Save As",
         [&] {
             prompt.names.push_back(path);
             EXPECT_TRUE(window->fileSaveAs());
         },
         Emptied},
        // Edits are undo steps on the stack: the earlier steps stay.
        {"Add Projector", [&] { window->addProjector(); }, OneStep},
        {"Insert with no cell selected", [&] { window->insertSelection(); }, OneStep},
        {"New", [&] { window->fileNew(); }, OneStep},
        {"Open",
         [&] {
             // Opens the file that the successful save above wrote, so this case has to come after
             // that one.
             prompt.names.push_back(path);
             window->fileOpen();
         },
         OneStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts a step on the stack before each case. Without it the stack could be empty, and
        // keeping it would look the same as emptying it.
        projectorsStack().push(new RecordingCommand);
        const int before = projectorsStack().count();
        c.act();
        // With two steps before the action, the expected count is 2 for Kept, 0 for Emptied and 3
        // for OneStep.
        EXPECT_EQ(projectorsStack().count(), c.effect == Emptied ? 0 : c.effect == Kept ? before : before + 1);
    }
}

// Closes the window with test frames switched off and opens it again, so the second window must
// take its state from the settings the first one wrote.
TEST_F(MappingWindow, TestFramesOnByDefaultAndRestoredFromSettings)
{
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->form().actionTestFrames->isChecked());
    EXPECT_EQ(window->testFrames().state(), State::Armed);
    window->form().actionTestFrames->setChecked(false);
    window->close();
    // Finishes the deletion of the first window before the next open, which therefore has to build
    // a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(settings->value(QStringLiteral("mapping/testframes")).toBool());
    EXPECT_FALSE(settings->value(QStringLiteral("mapping/geometry")).toByteArray().isEmpty());
    EXPECT_FALSE(settings->value(QStringLiteral("mapping/windowState")).toByteArray().isEmpty());

    window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->form().actionTestFrames->isChecked());
    EXPECT_EQ(window->testFrames().state(), State::Off);
    std::vector<KX::Projector*> made = projectorsNamed(*window, {"Left"});
    window->showProjectorTestFrame(made[0]);
    // With test frames off, asking for a projector's frame makes no player at all.
    EXPECT_EQ(window->testFrames().player(), nullptr);
}

// The pattern moves between projectors by pointing one player at another projector. Deleting the
// projector on show must release that player, or it would go on referring to a projector that has
// left the setup.
TEST_F(MappingWindow, OnePlayerForTwoProjectorsAndNoneLeftForADeletedOne)
{
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    std::vector<KX::Projector*> made = projectorsNamed(*window, {"Left", "Right"});
    window->showProjectorTestFrame(made[0]);
    EXPECT_EQ(window->testFrames().state(), State::Showing);
    KX::FramePlayer* player = window->testFrames().player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->projector(), made[0]);

    window->showProjectorTestFrame(made[1]);
    // The same player object as before, now on the second projector; a new player for each
    // projector would fail here.
    EXPECT_EQ(window->testFrames().player(), player);
    EXPECT_EQ(player->projector(), made[1]);
    // The test button selects its projector's row alone.
    const QModelIndexList selected = window->form().projectorList->selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(controller->model()->itemFromIndex(selected.first()), made[1]);

    // Deleting the projector that shows the pattern takes the pattern off first.
    window->removeSelection();
    // The last call to show a frame left Right's row as the only selected one, so that is the
    // projector removed. Test frames stay switched on: the state goes back to Armed, not to Off.
    EXPECT_EQ(window->projectors()->childCount(), 1u);
    EXPECT_EQ(window->testFrames().state(), State::Armed);
    EXPECT_EQ(window->testFrames().player(), nullptr);
    // Checks the output side too: the manager must have no source left that still plays.
    EXPECT_FALSE(controller->projectorManager()->hasSources());
}

// A table model as the mapping table's: rows are projectors, column 0 the attenuation, then
// one column per bus; a cell's item is its user-role data.
std::unique_ptr<QStandardItemModel> regionsTable(const std::vector<KX::Projector*>& projectors,
                                                 const QStringList& busses)
{
    // Column 0 is the attenuation, so bus number c sits in column c + 1. Two projectors and the
    // busses "Main" and "Sat. 1L" give a table of 2 rows by 3 columns.
    auto model = std::make_unique<QStandardItemModel>(int(projectors.size()), busses.size() + 1);
    model->setHorizontalHeaderItem(0, new QStandardItem(QStringLiteral("Attenuation")));
    for (int c = 0; c < busses.size(); ++c)
        model->setHorizontalHeaderItem(c + 1, new QStandardItem(busses[c]));
    for (size_t r = 0; r < projectors.size(); ++r) {
        auto* attenuation = new QStandardItem;
        // The pointer is stored as a ShowFileItem because a variant gives back only the exact
        // pointer type it was filled with, and cells are read as that base type.
        attenuation->setData(
            QVariant::fromValue<KX::ShowFileItem*>(projectors[r]->firstChildOfType(T::Attenuation)),
            Qt::UserRole);
        model->setItem(int(r), 0, attenuation);
        for (int c = 0; c < busses.size(); ++c) {
            auto* cell = new QStandardItem;
            // A projector without a mapping for the bus leaves the cell without data, which is how
            // the window recognizes an empty cell.
            if (KX::ShowFileItem* mapping = projectors[r]->mappings()->findChild(busses[c].toStdString()))
                cell->setData(QVariant::fromValue(mapping), Qt::UserRole);
            model->setItem(int(r), c + 1, cell);
        }
    }
    // The table is a snapshot: it does not follow mappings added later. The caller owns it and
    // must detach it from the window before it is destroyed.
    return model;
}

// Adds a mapping directly to the model. The table finds mappings by bus name, so the region's name
// decides the column in which it appears.
KX::ProjectionRegion* addMapping(KX::Projector* projector, const std::string& bus)
{
    auto* region = new KX::ProjectionRegion;
    region->setName(bus);
    projector->mappings()->appendChild(region);
    return region;
}

// Moves the current cell through the kinds of cell the table has and checks state, projector and
// target name after each move, then two ways the pattern is taken off from outside the table.
TEST_F(MappingWindow, PickingACellPlaysItsGridOrTakesThePatternOff)
{
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    std::vector<KX::Projector*> made = projectorsNamed(*window, {"Left", "Right"});
    addMapping(made[0], "Main");
    addMapping(made[1], "Main");
    std::unique_ptr<QStandardItemModel> table = regionsTable(made, {"Main", "Sat. 1L"});
    window->setRegionsModel(table.get());
    QTableView* view = window->form().regionTable;

    struct Step
    {
        const char* what;
        int row, column;
        State state;
        KX::Projector* projector;
        std::string target;
    };
    // The attenuation cell has to come last: it switches test frames off altogether, whereas an
    // empty bus cell only takes the pattern off and leaves them armed for the next mapping.
    const Step steps[] = {
        {"a mapping", 0, 1, State::Showing, made[0], "Main"},
        {"the same bus on another projector", 1, 1, State::Showing, made[1], "Main"},
        {"an empty bus cell", 1, 2, State::Armed, nullptr, ""},
        {"a mapping again", 0, 1, State::Showing, made[0], "Main"},
        {"an attenuation cell", 0, 0, State::Off, nullptr, ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Setting the current index in the view is what a click or an arrow key leads to, and it
        // is the change the window reacts to.
        view->setCurrentIndex(table->index(s.row, s.column));
        EXPECT_EQ(window->testFrames().state(), s.state);
        EXPECT_EQ(window->testFrames().projector(), s.projector);
        if (s.state == State::Showing) {
            KX::FramePlayer* player = window->testFrames().player();
            EXPECT_EQ(player->targetNames(), std::vector<std::string>{s.target});
            // The geometry grid: twelve objects in frame 0.
            const KX::ShowFileItem* frame = window->testFrames().sequence()->frames()->child(0);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->childCount(), 12u);
        }
    }
    EXPECT_FALSE(window->form().actionTestFrames->isChecked());

    // Leaving the window takes the pattern of the current mapping off.
    window->form().actionTestFrames->setChecked(true);
    view->setCurrentIndex(table->index(1, 1));
    ASSERT_EQ(window->testFrames().state(), State::Showing);
    // The event is sent directly, so the result does not depend on the window system moving the
    // focus.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(window, &deactivate);
    EXPECT_EQ(window->testFrames().state(), State::Armed);
    // The current cell is cleared along with the pattern. That is also why setting cell (1, 1)
    // again below counts as a change and brings the pattern back.
    EXPECT_FALSE(view->currentIndex().isValid());

    // Before the system sleeps the shell asks the window to stop its output.
    view->setCurrentIndex(table->index(1, 1));
    ASSERT_EQ(window->testFrames().state(), State::Showing);
    // Called through EditorWindow, the interface by which the shell holds its windows.
    static_cast<EditorWindow*>(window)->suspendOutput();
    EXPECT_NE(window->testFrames().state(), State::Showing);
    // The table is local and goes at the end of the test, while the window lives on until the
    // fixture is taken down, so it must let go of the model first.
    window->setRegionsModel(nullptr);
}

// Changes one mapping, reports it to the window as edited and expects the other selected mapping
// to take the values. Names are left alone, since the name ties a mapping to its bus.
TEST_F(MappingWindow, AnEditedMappingIsCopiedIntoTheOtherSelectedMappings)
{
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    std::vector<KX::Projector*> made = projectorsNamed(*window, {"Left", "Right"});
    KX::ProjectionRegion* edited = addMapping(made[0], "Main");
    KX::ProjectionRegion* other = addMapping(made[1], "Main");
    KX::ProjectionRegion* unselected = addMapping(made[1], "Sat. 1L");
    std::unique_ptr<QStandardItemModel> table = regionsTable(made, {"Main", "Sat. 1L"});
    window->setRegionsModel(table.get());
    QItemSelectionModel* selection = window->form().regionTable->selectionModel();
    // Selects the rectangle of columns 0 and 1 in both rows. It holds both "Main" mappings and the
    // two attenuation cells, but not "Sat. 1L" in column 2.
    selection->select(QItemSelection(table->index(0, 0), table->index(1, 1)),
                      QItemSelectionModel::ClearAndSelect);

    edited->setPathIntensity(0.25);
    edited->setGroupIndex(3, 4);
    window->setSelectedItems(edited);
    EXPECT_EQ(other->name(), "Main");
    EXPECT_EQ(other->pathIntensity(), 0.25);
    EXPECT_EQ(other->groupIndexX(), 3);
    // Still at the default of 1.0: it belongs to the same projector as the mapping that was
    // changed, but its cell is not selected.
    EXPECT_EQ(unselected->pathIntensity(), 1.0);
    EXPECT_EQ(edited->name(), "Main");
    window->setRegionsModel(nullptr);
}

// The close request first leaves full screen and closes the window later, so right after the call
// the window must be back to normal but still alive.
TEST_F(MappingWindow, CloseFromFullScreenLeavesItFirstAndKeepsTheSettings)
{
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    QPointer<QWidget> alive(window);
    window->showFullScreen();
    ASSERT_TRUE(window->isFullScreen());
    window->closeTrig();
    EXPECT_FALSE(window->isFullScreen());
    ASSERT_FALSE(alive.isNull());
    // Closed once the delay has passed; polled within a bound.
    for (int i = 0; i < 100 && !alive.isNull(); ++i) {
        // At most 100 rounds of 50 ms, about five seconds. The loop condition looks at the pointer
        // before each wait, so it ends as soon as the window is gone.
        QTest::qWait(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(alive.isNull());
    // Leaving through full screen must still write the settings that an ordinary close writes.
    EXPECT_TRUE(settings->contains(QStringLiteral("mapping/geometry")));
    EXPECT_TRUE(settings->contains(QStringLiteral("mapping/testframes")));
}

TEST_F(MappingWindow, HelpOpensTheManualAtTheWindowsChapter)
{
    // The path is joined by literal concatenation, so KX_SOURCE_DIR has to be a string literal. It
    // points the test at the manual in the source tree.
    environment.manualFolder = QStringLiteral(KX_SOURCE_DIR "/resources/manual");
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    window->form().actionHelp->trigger();
    // The prompt records the address instead of opening it, which lets the test read it back.
    ASSERT_FALSE(prompt.urls.empty());
    const QUrl url = prompt.urls.back();
    EXPECT_EQ(url.fragment(), QStringLiteral("projectors"));
    QFile manual(url.toLocalFile());
    // The address could look right and still lead nowhere, so the file is opened and searched for
    // the anchor that the fragment names.
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    EXPECT_TRUE(manual.readAll().contains("id=\"projectors\""));
}

TEST_F(MappingWindow, ScreenshotWithTwoProjectors)
{
    addDevice("Stage Left", "");
    addDevice("Stage Right", "");
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    std::vector<KX::Projector*> made = projectorsNamed(*window, {"Stage Left", "Stage Right"});
    made[0]->setDeviceName("Stage Left");
    made[1]->setDeviceName("Stage Right");
    window->updateDevicesList();
    window->resize(966, 776);
    QCoreApplication::processEvents();
    const QImage image = window->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // grab() returns device pixels, so this equality holds at a device pixel ratio of 1.
    EXPECT_EQ(image.size(), QSize(966, 776));
    EXPECT_TRUE(image.save(screenshotFolder() + QStringLiteral("/mappingdialog-two-projectors.png")));
}

// A timeline editor that shows one composition, so that the window has busses to list.
class CompositionTimeline : public QMainWindow, public TimeLineEditorWindow
{
  public:
    // Takes a reference to the fixture's pointer, not its value. The window can be created while
    // that pointer is still null and reports whichever composition is set later.
    explicit CompositionTimeline(KX::ShowFileItem*& show) : m_show(show) { setAttribute(Qt::WA_DeleteOnClose); }
    QWidget* widget() override { return this; }
    void suspendOutput() override {}
    void resumeOutput() override {}
    void setModel(QAbstractItemModel*) override {}
    void setSelectionModel(QItemSelectionModel*) override {}
    void fileNew() override {}
    void loadFile(QString) override {}
    void restoreSelectedTrackItems() override {}
    // Read afresh on each call through the reference, so setting the fixture's pointer to null
    // makes the window report no composition.
    KX::ShowFileItem* currentShow() const override { return m_show; }
    void exitFullScreenMode() override {}

  private:
    // The variable referred to belongs to the fixture and must outlive this window.
    KX::ShowFileItem*& m_show;
};

// Fixture with a composition whose bus list starts empty, so each test decides which bus columns
// the table has. SetUp starts the controller itself, because the composition is created inside the
// controller's show.
class MappingWithComposition : public MappingWindow
{
  protected:
    void SetUp() override
    {
        MappingWindow::SetUp();
        // Installed before start(), so the shell already has the factory whenever it makes its
        // timeline editor.
        environment.windows.timeLineEditor = [this] { return new CompositionTimeline(show); };
        start();
        show = controller->showRoot().firstChildOfType(T::Patterns)->appendNewChild(T::Show);
        // A new composition may come with a bus list of its own; it is used if present and created
        // otherwise.
        busses = show->firstChildOfType(T::ProjectionBusses);
        if (!busses)
            busses = show->appendNewChild(T::ProjectionBusses);
        // takeChildAt detaches the bus and hands it over, so it has to be deleted here. Taking
        // index 0 until none is left avoids skipping entries as the rest move up.
        while (busses->childCount() > 0)
            delete busses->takeChildAt(0);
    }
    void TearDown() override
    {
        // Cleared before the base fixture takes the shell down, so that a timeline window still
        // asking for its composition gets null and not a pointer into a show that is being
        // destroyed.
        show = nullptr;
        MappingWindow::TearDown();
    }
    void addBus(const std::string& name)
    {
        // The bus gets its name before it is appended, so it already has it when it enters the
        // list.
        KX::ShowFileItem* bus = KX::ShowFileItem::create(T::ProjectionBus);
        bus->setName(name);
        busses->appendChild(bus);
    }
    // The column titles in order, which shows at once which busses the table lists and where.
    QStringList columns(Settings::MappingDialog& window) const
    {
        QStringList names;
        const QAbstractItemModel* table = window.form().regionTable->model();
        for (int c = 0; c < table->columnCount(); ++c)
            names << table->headerData(c, Qt::Horizontal).toString();
        return names;
    }
    // Changes to the composition's busses are recorded here, apart from the projector setup's
    // steps, even when they are made in the mapping window.
    QUndoStack& showsStack() const { return *controller->model()->undoStack(ShowFileModel::ShowsStack); }

    KX::ShowFileItem* show = nullptr;
    KX::ShowFileItem* busses = nullptr;
};

// A double click on a column title removes a bus the composition has, or imports one that only a
// mapping names. Each step starts from the busses the step before it left, so the column numbers
// depend on the order.
TEST_F(MappingWithComposition, HeaderDoubleClickRemovesOrImportsABusUndoably)
{
    addBus("Main");
    addBus("Sat. 1L");
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    std::vector<KX::Projector*> made = projectorsNamed(*window, {"Left"});
    addMapping(made[0], "Array 1");
    // The mapping was added straight to the model, so the table is told to work out its columns
    // again.
    window->regions()->updateColumns();
    // Attenuation first, then the composition's busses, then names that only mappings use. "Test
    // Frames" comes from the mapping a new projector is created with.
    ASSERT_EQ(columns(*window), (QStringList{"Attenuation", "Main", "Sat. 1L", "Test Frames", "Array 1"}));
    QHeaderView* header = window->form().regionTable->horizontalHeader();

    struct Step
    {
        const char* what;
        int column;
        QMessageBox::StandardButton answer;
        const char* title;
        QStringList busses;
        const char* undoText;
    };
    // After "Main" is removed the columns are Attenuation, "Sat. 1L", "Test Frames" and "Array 1",
    // numbered 0 to 3, which is why the import clicks column 3 and not 4.
    const Step steps[] = {
        {"the attenuation column", 0, QMessageBox::Yes, nullptr, {"Main", "Sat. 1L"}, nullptr},
        {"No keeps the bus", 1, QMessageBox::No, "Remove Bus?", {"Main", "Sat. 1L"}, nullptr},
        // Its column goes with it: "Array 1" moves to column 3.
        {"a bus of the composition", 1, QMessageBox::Yes, "Remove Bus?", {"Sat. 1L"}, "Remove Bus"},
        {"a bus only a mapping names", 3, QMessageBox::Yes, "Import Bus?", {"Sat. 1L", "Array 1"}, "Import Bus"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const size_t shownBefore = prompt.messages.size();
        const int stepsBefore = showsStack().count();
        // Queued before the click because the question is asked and answered during it.
        prompt.answers.push_back(s.answer);
        emit header->sectionDoubleClicked(s.column);
        // The attenuation column asks nothing and leaves its answer in the queue; left there, that
        // Yes would answer the next step's question, which expects No.
        prompt.answers.clear();
        if (s.title) {
            ASSERT_EQ(prompt.messages.size(), shownBefore + 1);
            EXPECT_EQ(prompt.messages.back().title, QString::fromLatin1(s.title));
        } else {
            EXPECT_EQ(prompt.messages.size(), shownBefore);
        }
        QStringList names;
        for (const KX::ShowFileItem* bus : busses->children())
            names << QString::fromStdString(bus->name());
        // Compares names in order, so an imported bus must be appended at the end and a refused
        // removal must leave the list as it was.
        EXPECT_EQ(names, s.busses);
        if (s.undoText) {
            ASSERT_EQ(showsStack().count(), stepsBefore + 1);
            EXPECT_EQ(showsStack().text(showsStack().count() - 1), QString::fromLatin1(s.undoText));
        } else {
            EXPECT_EQ(showsStack().count(), stepsBefore);
        }
    }
    // The attenuation step shows no message, so message 0 is the question answered with No and
    // message 1 the one answered with Yes.
    EXPECT_EQ(prompt.messages[1].text, QStringLiteral("Remove bus \"Main\" from your current composition?\n"));
    // Undoing both: "Main" back at its old place, "Array 1" gone again.
    showsStack().undo();
    showsStack().undo();
    // Steps come back in reverse: the first undo takes out the imported "Array 1", the second puts
    // "Main" back at index 0. The columns then match those at the start.
    ASSERT_EQ(busses->childCount(), 2u);
    EXPECT_EQ(busses->child(0)->name(), "Main");
    EXPECT_EQ(columns(*window), (QStringList{"Attenuation", "Main", "Sat. 1L", "Test Frames", "Array 1"}));
}

// Covers the ways the window adds things: busses through the dialog, then the commands of the
// table's context menu on full, empty and attenuation cells.
TEST_F(MappingWithComposition, AddBussesFromTheWindowAndTheTableMenuCommands)
{
    addBus("Main");
    addBus("Sat. 1L+R");
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->form().actionAddBusses->isEnabled());
    // Runs in place of the user when a dialog opens. For the bus dialog it picks an entry and
    // accepts; any other dialog is left untouched and returns the result it has.
    prompt.dialogScript = [](QDialog& dialog) {
        if (auto* add = qobject_cast<AddBussesDialog*>(&dialog)) {
            // The exact match keeps entries that merely contain "All" out of the result. The entry
            // has to exist, since first() is taken without a check.
            add->list()->findItems(QStringLiteral("All"), Qt::MatchExactly).first()->setSelected(true);
            add->accept();
        }
        return dialog.result();
    };
    window->form().actionAddBusses->trigger();
    // Removed again so that a dialog opened later in the test is not answered by this script.
    prompt.dialogScript = nullptr;
    ASSERT_EQ(busses->childCount(), 3u);
    EXPECT_EQ(busses->child(2)->name(), "All");

    std::vector<KX::Projector*> made = projectorsNamed(*window, {"Left", "Right"});
    KX::ProjectionRegion* main = addMapping(made[0], "Main");
    KX::ProjectionRegion* sat = addMapping(made[0], "Sat. 1L+R");
    KX::ProjectionRegion* other = addMapping(made[1], "Sat. 1L+R");
    QAbstractItemModel* table = window->form().regionTable->model();
    using Command = Settings::MappingDialog::CellCommand;
    // The columns are now Attenuation, "Main", "Sat. 1L+R" and "All". Cell (1, 1) is Right's
    // missing "Main" and offers creation alone, as does the attenuation cell (0, 0); Left's
    // existing mapping at (0, 1) has five commands.
    EXPECT_EQ(window->cellCommands(table->index(1, 1)), std::vector<Command>{Command::CreateMapping});
    EXPECT_EQ(window->cellCommands(table->index(0, 0)), std::vector<Command>{Command::CreateMapping});
    EXPECT_EQ(window->cellCommands(table->index(0, 1)).size(), 5u);

    window->runCellCommand(table->index(0, 1), Command::FlipX);
    window->runCellCommand(table->index(0, 1), Command::SwapXY);
    // The two commands touch separate flags, so the vertical inversion stays off. Flipping X a
    // second time below brings its flag back to false, which shows that the command toggles and
    // does not just set.
    EXPECT_TRUE(main->geometry().invertX);
    EXPECT_FALSE(main->geometry().invertY);
    EXPECT_TRUE(main->geometry().swapXY);
    window->runCellCommand(table->index(0, 1), Command::FlipX);
    EXPECT_FALSE(main->geometry().invertX);

    // Copy to all other: the projector's other bus mappings take the settings, keep their names;
    // "Test Frames" (no bus) and the other projector are left alone.
    main->setPathIntensity(0.5);
    // The source now differs from the default in intensity and in swapped axes, so the checks
    // below can tell copied settings from untouched ones.
    window->runCellCommand(table->index(0, 1), Command::CopyToAllOther);
    EXPECT_EQ(sat->name(), "Sat. 1L+R");
    EXPECT_EQ(sat->pathIntensity(), 0.5);
    EXPECT_TRUE(sat->geometry().swapXY);
    EXPECT_EQ(static_cast<KX::ProjectionRegion*>(made[0]->mappings()->findChild("Test Frames"))->pathIntensity(),
              1.0);
    EXPECT_EQ(other->pathIntensity(), 1.0);

    // Create Mapping on a selection of an empty cell and the attenuation.
    QItemSelectionModel* selection = window->form().regionTable->selectionModel();
    // The command is run on one cell, but the selection holds two of different kinds. The
    // attenuation cell must not keep the mapping from being created in the empty one.
    selection->select(table->index(1, 1), QItemSelectionModel::ClearAndSelect);
    selection->select(table->index(1, 0), QItemSelectionModel::Select);
    window->runCellCommand(table->index(1, 1), Command::CreateMapping);
    EXPECT_NE(made[1]->mappings()->findChild("Main"), nullptr);
}

TEST_F(MappingWithComposition, ScreenshotOfFourProjectorsAndThreeBusses)
{
    addBus("Main");
    addBus("Sat. 1L");
    addBus("Sat. 1R");
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    std::vector<KX::Projector*> made = projectorsNamed(*window, {"Stage Left", "Stage Right", "Back", "Floor"});
    // One row per projector with the busses it maps; null fills the place where a projector has
    // just one mapping.
    const char* mapped[][2] = {{"Main", "Sat. 1L"}, {"Main", "Sat. 1R"}, {"Main", nullptr}, {"Sat. 1L", "Sat. 1R"}};
    for (size_t i = 0; i < made.size(); ++i) {
        for (const char* bus : mapped[i]) {
            if (bus)
                addMapping(made[i], bus)->setPathIntensity(i == 2 ? 0.4 : 1.0);
        }
    }
    KX::RegionGeometry turned;
    turned.rotation = 0.3;
    turned.sizeX = 0.7;
    // One mapping is turned and narrowed, so the picture shows a cell whose geometry differs from
    // the plain ones.
    static_cast<KX::ProjectionRegion*>(made[1]->mappings()->findChild("Main"))->setGeometry(turned);
    auto* zone = static_cast<KX::AttenuationArea*>(made[0]->attenuation()->appendNewChild(T::AttenuationArea));
    zone->setKind(KX::AttenuationArea::EllipseSolid);
    // The ellipse fills the quarter of the field with negative x and negative y, from -32768 to 0
    // on both axes.
    zone->setShape(KX::BoundingBox::fromCorners({-32768, -32768, 0}, {0, 0, 0}));
    zone->setAmount(0.2);
    window->resize(1200, 776);
    window->show();
    QCoreApplication::processEvents();
    const QImage image = window->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // Five columns: the attenuation, the three busses and the "Test Frames" mapping that new
    // projectors have.
    EXPECT_EQ(window->form().regionTable->model()->columnCount(), 5);
    EXPECT_EQ(window->form().regionTable->model()->rowCount(), 4);
    EXPECT_TRUE(image.save(screenshotFolder() + QStringLiteral("/mappingdialog-four-projectors-three-busses.png")));
}

// Works the row header's two direct controls: the laser button, which toggles the projector's
// output, and the name editor that opens in place.
TEST_F(MappingWindow, HeaderSwitchesOutputAndRenamesInPlace)
{
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    std::vector<KX::Projector*> made = projectorsNamed(*window, {"Left"});
    QCoreApplication::processEvents();
    auto* header = qobject_cast<Settings::MappingHeaderWidget*>(
        window->form().projectorList->indexWidget(controller->model()->indexOfItem(made[0])));
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(made[0]->outputEnabled());
    EXPECT_TRUE(header->laserButton()->isChecked());
    header->laserButton()->click();
    EXPECT_FALSE(made[0]->outputEnabled());
    header->laserButton()->click();
    EXPECT_TRUE(made[0]->outputEnabled());

    struct Case
    {
        const char* typed;
        const char* name;
    };
    // The cases run in order on one projector. Spaces around the typed name are trimmed, an empty
    // entry keeps the name "Stage" from the case before, and typing the same name changes nothing.
    const Case cases[] = {{"  Stage  ", "Stage"}, {"", "Stage"}, {"Stage", "Stage"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        header->editName();
        ASSERT_NE(header->nameEditor(), nullptr);
        header->nameEditor()->setText(QString::fromLatin1(c.typed));
        header->closeLabelEditor();
        // The header gives up its editor as soon as it is closed; deletions still waiting in the
        // event queue are carried out at the end of the test.
        EXPECT_EQ(header->nameEditor(), nullptr);
        EXPECT_EQ(made[0]->name(), c.name);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

namespace {

// The rows and columns of the icon that hold a colour close to the one asked for.
struct Where
{
    // Inclusive pixel bounds; -1 means that no pixel matched. Checks on an upper limit alone would
    // accept -1, so tests pair them with a lower limit or check for a match first.
    int top = -1, bottom = -1, left = -1, right = -1;
};
// Scans the whole image for pixels near a colour and returns their bounding box, which tells where
// a line or edge was drawn without comparing pixel by pixel.
Where whereIs(const QImage& image, const QColor& colour)
{
    Where w;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // Allows 60 per channel for smoothed edges. Against pure green (0, 255, 0), a pixel of
            // (50, 200, 60) differs by 50, 55 and 60 and counts, while (0, 190, 0) is off by 65
            // and does not. Mostly transparent pixels are skipped, as their colour hardly shows.
            if (p.alpha() < 100 || std::abs(p.red() - colour.red()) > 60 || std::abs(p.green() - colour.green()) > 60 ||
                std::abs(p.blue() - colour.blue()) > 60)
                continue;
            // The negative start value makes the first match set the bound. Rows are visited from
            // the top, so later matches can only move the bottom.
            if (w.top < 0 || y < w.top)
                w.top = y;
            w.bottom = std::max(w.bottom, y);
            if (w.left < 0 || x < w.left)
                w.left = x;
            w.right = std::max(w.right, x);
        }
    }
    return w;
}

QImage topStrip(const QImage& icon)
{
    // The upper 24 pixel rows, where the rate is written. Copying works in raw pixels, so the
    // icon's device pixel ratio plays no part.
    return icon.copy(0, 0, icon.width(), 24);
}

} // namespace

// Reads the drawn icons by looking for coloured lines in them: the scan field's edges, the rate,
// the characteristic curves and the hue curve, each after the setting behind it has been changed.
TEST_F(MappingWindow, HeaderIconsFollowTheScannerAndLaserSettings)
{
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    KX::Projector* projector = projectorsNamed(*window, {"Left"})[0];
    KX::ScannerSettings* scanner = projector->scannerSettings();
    ASSERT_NE(scanner, nullptr);

    // The scan field: the top edge green, the right one red, as the signals place them.
    struct Case
    {
        const char* what;
        double amplitude;
        bool invertY, swap;
        bool greenAtTop, greenAtRight;
    };
    // The unchanged field has its green edge on top, inverting Y moves it to the bottom, and
    // swapping the axes puts it on the right.
    const Case cases[] = {
        {"full field", 20.0, false, false, true, false},
        {"mirrored", 20.0, true, false, false, false},
        {"swapped", 20.0, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scanner->setAmplitudeX(c.amplitude);
        scanner->setAmplitudeY(c.amplitude);
        scanner->setInvertY(c.invertY);
        scanner->setSwapXY(c.swap);
        const QImage icon = Settings::scanningIcon(scanner);
        // 64 pixels at a ratio of 2, so the icon takes up 32 by 32 on screen.
        ASSERT_EQ(icon.size(), QSize(64, 64));
        EXPECT_EQ(icon.devicePixelRatio(), 2.0);
        const Where green = whereIs(icon, Qt::green);
        // Green has to be found at all before its position means anything.
        ASSERT_GE(green.top, 0);
        if (c.greenAtRight) {
            // The leftmost green pixel is already in the last four columns, so the green edge is a
            // vertical line at the right border.
            EXPECT_GE(green.left, 60);
        } else {
            // At most four rows high, so it is a horizontal line; the next two checks tell whether
            // it lies in the first four rows or the last four.
            EXPECT_EQ(green.bottom - green.top <= 3, true);
            EXPECT_EQ(green.top <= 3, c.greenAtTop);
            EXPECT_EQ(green.bottom >= 60, !c.greenAtTop);
        }
    }
    // Back to the plain orientation, in which the red edge is the right one.
    scanner->setInvertY(false);
    scanner->setSwapXY(false);
    // A field of half the amplitude sits in the middle half.
    scanner->setAmplitudeX(10.0);
    scanner->setAmplitudeY(10.0);
    const Where half = whereIs(Settings::scanningIcon(scanner), Qt::red);
    // At an amplitude of 20 the field fills 64 pixels, so at 10 it is 32 wide around the centre
    // and runs from 16 to 48. The right edge is then near column 48 and starts near row 16.
    EXPECT_NEAR(half.left, 48, 2);
    EXPECT_NEAR(half.top, 16, 2);

    // The rate in whole thousands: 30999 reads as 30k, 999 as 0k.
    const auto rateStrip = [&](uint32_t rate) {
        // Only the rate changes between these icons, so two strips are equal exactly when the same
        // text was drawn.
        scanner->setPointsPerSecond(rate);
        return topStrip(Settings::scanningIcon(scanner));
    };
    const QImage thirty = rateStrip(30000);
    EXPECT_EQ(rateStrip(30999), thirty);
    const QImage none = rateStrip(999);
    EXPECT_EQ(rateStrip(1), none);
    // Makes the two equalities above meaningful: the strip does change with the rate.
    EXPECT_NE(none, thirty);

    // The curves: one laser's diagonal characteristic curve in its own colour through the middle.
    KX::ColorSettings* lasers = projector->colorSettings();
    ASSERT_NE(lasers, nullptr);
    // The extra lasers are removed from the end, which leaves laser 0 in place, so that no other
    // laser's curve crosses the one measured.
    while (lasers->childCount() > 1)
        delete lasers->takeChildAt(lasers->childCount() - 1);
    ASSERT_NE(lasers->laser(0), nullptr);
    const QColor colour = QColor::fromRgba(lasers->laser(0)->displayColor());
    const QImage curves = Settings::curvesIcon(lasers);
    ASSERT_EQ(curves.size(), QSize(64, 32));
    // A diagonal from corner to corner has a bounding box that covers nearly the whole icon of 64
    // by 32. One pixel of slack at each side allows for smoothing.
    const Where line = whereIs(curves, colour);
    EXPECT_LE(line.left, 1);
    EXPECT_GE(line.right, 62);
    EXPECT_GE(line.bottom, 30);
    EXPECT_LE(line.top, 1);
    // A flat hue curve: a line across the hue strip at its weight.
    lasers->laser(0)->setHueCurve({{0.0, 1.0}});
    // A single point makes the curve flat whatever its hue. Weight 1 puts the line in the top
    // rows, and weight 0 below puts it in the last three rows, 29 to 31. The check on the right
    // side also proves that the line was found.
    const Where full = whereIs(Settings::colorMappingIcon(lasers), colour);
    EXPECT_LE(full.bottom, 2);
    EXPECT_GE(full.right, 62);
    lasers->laser(0)->setHueCurve({{90.0, 0.0}});
    const Where dark = whereIs(Settings::colorMappingIcon(lasers), colour);
    EXPECT_GE(dark.top, 29);
    EXPECT_LE(dark.left, 1);

    // The header's buttons carry them.
    QCoreApplication::processEvents();
    auto* header = qobject_cast<Settings::MappingHeaderWidget*>(
        window->form().projectorList->indexWidget(controller->model()->indexOfItem(projector)));
    ASSERT_NE(header, nullptr);
    // The settings were changed directly in the model, so the header is given its projector again
    // before its buttons are read.
    header->setProjector(projector);
    EXPECT_FALSE(header->scanningButton()->icon().isNull());
    EXPECT_EQ(header->curvesButton()->size(), QSize(64, 32));
    EXPECT_EQ(header->curvesButton()->iconSize(), QSize(48, 32));
}

// A PNG that says it is width x height: its header alone, the pixels never written.
std::string pngHeaderOf(uint32_t width, uint32_t height)
{
    // The CRC-32 that PNG requires, computed bit by bit: start with all bits set, shift right, and
    // invert the result at the end. It covers a chunk's type and data but not its length.
    auto crc = [](const std::string& bytes) {
        uint32_t c = 0xffffffffu;
        // Read as unsigned so that bytes from 0x80 upwards do not spread their sign into the upper
        // 24 bits.
        for (unsigned char b : bytes) {
            c ^= b;
            // Subtracting the lowest bit from zero gives a mask of all ones or all zeros, so the
            // polynomial is mixed in only when a set bit is shifted out.
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return c ^ 0xffffffffu;
    };
    // PNG stores numbers with the highest byte first: 30000 is 0x7530 and becomes the bytes 00 00
    // 75 30.
    auto be32 = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    // The chunk's data is 13 bytes: four for each side, then bit depth 8, colour type 6 for RGBA
    // and three zeros. The explicit length of 5 is needed because a plain string would end at the
    // first zero byte.
    const std::string ihdr = std::string("IHDR") + be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    // Signature, header chunk and an empty end chunk. The length field counts the data alone, so
    // it is 13 although the checksummed text is 17 bytes long with its type.
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + ihdr + be32(crc(ihdr)) + be32(0) + "IEND" +
           be32(crc("IEND"));
}

// Gives the projector stored pictures whose headers claim too large a size and expects the
// built-in picture each time, then one at the largest side that must still be shown.
TEST_F(MappingWindow, AStoredPictureIsSizeCheckedBeforeItIsDecoded)
{
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    std::vector<KX::Projector*> made = projectorsNamed(*window, {"Left"});
    QCoreApplication::processEvents();
    auto* header = qobject_cast<Settings::MappingHeaderWidget*>(
        window->form().projectorList->indexWidget(controller->model()->indexOfItem(made[0])));
    ASSERT_NE(header, nullptr);
    Settings::ProjectorWidget* picture = header->picture();
    picture->updateImages(1.0f);
    // Taken before any stored picture is set, as the image that a refusal has to fall back to.
    const QImage builtIn = picture->offPicture();
    auto* preview = static_cast<KX::PreviewProjector*>(made[0]->previews()->firstChildOfType(T::PreviewProjector));
    ASSERT_NE(preview, nullptr);
    // A picture beyond the side every picture of the program keeps to is refused from its
    // header; one of the largest allowed side is decoded straight at the picture's size.
    struct Case
    {
        uint32_t width, height;
    };
    // A square far too large in both directions, one a single pixel over the limit of 4096 in
    // width, and one too large in height alone. Decoded at four bytes a pixel, the first would
    // need 3.6 GB.
    const Case cases[] = {{30000, 30000}, {4097, 16}, {16, 100000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        preview->icon = pngHeaderOf(c.width, c.height);
        picture->updateImages(1.0f);
        EXPECT_EQ(picture->offPicture(), builtIn);
    }
    // Exactly at the limit in width, and only 8 rows high so that the test itself stays small.
    QImage wide(4096, 8, QImage::Format_ARGB32);
    wide.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    wide.save(&buffer, "PNG");
    preview->icon = png.toStdString();
    picture->updateImages(1.0f);
    EXPECT_EQ(picture->offPicture().size(), QSize(64, 64));
    // The stored picture is 8 rows high but is stretched to the full square. If its proportions
    // were kept, it would be less than a pixel high and row 10 would not be blue.
    EXPECT_EQ(picture->offPicture().pixelColor(10, 10), QColor(Qt::blue));
}

// Covers the picture in a projector's row: built-in and stored images, the press that plays a test
// frame, and the live output drawn over it. The window is shown because presses and rendering need
// laid-out widgets.
TEST_F(MappingWindow, ProjectorPictureTestPressAndLiveFrame)
{
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    std::vector<KX::Projector*> made = projectorsNamed(*window, {"Left", "Right"});
    window->show();
    QCoreApplication::processEvents();
    auto* header = qobject_cast<Settings::MappingHeaderWidget*>(
        window->form().projectorList->indexWidget(controller->model()->indexOfItem(made[1])));
    ASSERT_NE(header, nullptr);
    Settings::ProjectorWidget* picture = header->picture();
    ASSERT_NE(picture, nullptr);
    // The last page button fits beside the picture in the list's width.
    QToolButton* last = header->mappingButton();
    // The button sits inside nested widgets, so its position is mapped to the header before it is
    // compared with the header's area.
    EXPECT_TRUE(header->rect().contains(QRect(last->mapTo(header, QPoint()), last->size())));
    // A rectangle's right() is its last column, x + width - 1, hence the -1 on the parent's width.
    EXPECT_LE(last->geometry().right(), last->parentWidget()->width() - 1);
    EXPECT_EQ(picture->projector(), made[1]);

    // Built-in pictures without a stage picture or with bytes that are no picture.
    picture->updateImages(1.0f);
    EXPECT_EQ(picture->offPicture().size(), QSize(64, 64));
    // The built-in pictures differ between output on and off, which a stored stage picture does
    // not, as checked further down.
    EXPECT_NE(picture->onPicture(), picture->offPicture());
    const QImage builtIn = picture->offPicture();
    auto* preview = static_cast<KX::PreviewProjector*>(made[1]->previews()->firstChildOfType(T::PreviewProjector));
    ASSERT_NE(preview, nullptr);
    // Bytes that cannot be decoded must lead back to the built-in picture. The scale of 2 then
    // gives 128 pixels marked with a ratio of 2, so its size on screen stays 64.
    preview->icon = "not a picture";
    picture->updateImages(2.0f);
    EXPECT_EQ(picture->offPicture().size(), QSize(128, 128));
    EXPECT_EQ(picture->offPicture().devicePixelRatio(), 2.0);
    // The stage picture, stretched to the square, for both states.
    QImage red(10, 20, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    preview->icon = png.toStdString();
    picture->updateImages(1.0f);
    EXPECT_EQ(picture->offPicture().size(), QSize(64, 64));
    // The source is 10 by 20. Kept in proportion it would cover 32 of 64 columns, so red in the
    // corner at column 63 shows that it is stretched.
    EXPECT_EQ(picture->offPicture().pixelColor(63, 0), QColor(Qt::red));
    EXPECT_EQ(picture->onPicture(), picture->offPicture());
    preview->icon.clear();
    picture->updateImages(1.0f);
    EXPECT_EQ(picture->offPicture(), builtIn);

    // A press beside the test area goes on to the list, which selects the row; one inside plays
    // the projector's test frame until the release.
    const QPoint outside = Settings::ProjectorWidget::testArea().topLeft() - QPoint(1, 0);
    // One pixel to the left of the test area, to check that the border is exact.
    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, outside);
    EXPECT_FALSE(picture->isPressed());
    EXPECT_NE(window->testFrames().state(), State::Showing);
    QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, outside);
    // For a QRect this is the last pixel inside, so the press tests the area's far corner and
    // still has to count.
    const QPoint corner = Settings::ProjectorWidget::testArea().bottomRight();
    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, corner);
    EXPECT_TRUE(picture->isPressed());
    EXPECT_EQ(window->testFrames().state(), State::Showing);
    EXPECT_EQ(window->testFrames().projector(), made[1]);

    // While the projector outputs, its picture shows the live frame over the lit picture.
    std::unique_ptr<KX::Frame> live;
    // Output starts on its own time, so the frame is polled for at most 200 rounds of 10 ms, about
    // two seconds.
    for (int i = 0; i < 200 && !live; ++i) {
        QTest::qWait(10);
        live = window->outputFrame(made[1]);
    }
    ASSERT_NE(live, nullptr);
    // The other projector outputs nothing, so it has no frame to show.
    EXPECT_EQ(window->outputFrame(made[0]), nullptr);
    const auto onBlack = [picture] {
        QImage image(picture->size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        // Drawing the children without the window background leaves the black fill visible
        // wherever the widget itself paints nothing.
        picture->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    const QImage on = onBlack();
    EXPECT_TRUE(on.save(screenshotFolder() + QStringLiteral("/projectorwidget-live.png")));

    QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, corner);
    EXPECT_FALSE(picture->isPressed());
    EXPECT_NE(window->testFrames().state(), State::Showing);
    // The last frame can remain for a moment after the release. Waiting until it is gone keeps it
    // out of the second image.
    for (int i = 0; i < 200 && window->outputFrame(made[1]); ++i)
        QTest::qWait(10);
    const QImage off = onBlack();
    EXPECT_TRUE(off.save(screenshotFolder() + QStringLiteral("/projectorwidget-off.png")));
    EXPECT_NE(on, off);
    // Outside the picture only the live frame draws.
    const auto litOutsidePicture = [](const QImage& image) {
        // Counts lit pixels in columns 3 and 96, one on either side of the picture. Without output
        // both columns must be fully black, so anything lit there comes from the live frame.
        int lit = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x : {3, 96})
                lit += image.pixelColor(x, y) != QColor(Qt::black);
        return lit;
    };
    EXPECT_EQ(litOutsidePicture(off), 0);
    EXPECT_GT(litOutsidePicture(on), 0);
}

// --- Undo of the window's edits ------------------------------------------------------------

namespace {

// The setup document, field by field.
std::string setupBytes(Settings::MappingDialog& window)
{
    // Links are taken back to their unresolved form for the writing and resolved again at once,
    // because the window goes on using this document. Two equal strings mean that the setup has
    // the same stored content.
    window.projectors()->unresolveLinks();
    std::string bytes = KXTest::plainBlockBytes(*window.projectors());
    window.projectors()->resolveLinks();
    return bytes;
}

} // namespace

// Runs each edit on a freshly built setup and expects one step, whose undo restores the earlier
// bytes and whose redo restores the later ones. The columns are Attenuation, "Main", "Sat" and
// "Test Frames"; Right has no "Sat", so (1, 2) is the empty cell.
TEST_F(MappingWithComposition, EveryEditOfTheWindowIsOneUndoStepThatUndoAndRedoWalk)
{
    addBus("Main");
    addBus("Sat");
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    // Keys reach the window's shortcuts only while it is active.
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const Settings::MappingDialogForm& f = window->form();
    QAbstractItemModel* table = f.regionTable->model();
    QItemSelectionModel* cells = f.regionTable->selectionModel();
    QItemSelectionModel* rows = f.projectorList->selectionModel();
    using Command = Settings::MappingDialog::CellCommand;
    // Replaces the selection with the given row and column pairs. It leaves the current cell
    // alone, so no page or test frame is brought up by it.
    const auto pickCells = [&](std::vector<std::pair<int, int>> picked) {
        cells->clearSelection();
        for (const auto& p : picked)
            cells->select(table->index(p.first, p.second), QItemSelectionModel::Select);
    };
    const auto pickRow = [&](int row) {
        const QModelIndex index = f.projectorList->model()->index(row, 0, f.projectorList->rootIndex());
        rows->select(index, QItemSelectionModel::ClearAndSelect);
        // Moves the current row without touching the selection that was just made.
        rows->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    };
    const auto doubleClick = [&](int row, int column) {
        // visualRect is in the viewport's coordinates, which is why the clicks go to the viewport
        // and not to the table.
        const QPoint at = f.regionTable->visualRect(table->index(row, column)).center();
        // The first click of a double click selects the cell.
        QTest::mouseClick(f.regionTable->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(f.regionTable->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    const auto dropCell = [&](int fromRow, int fromColumn, int toRow, int toColumn) {
        // mimeData hands its result to the caller, so it is held here until the drop is done.
        std::unique_ptr<QMimeData> data(table->mimeData({table->index(fromRow, fromColumn)}));
        ASSERT_NE(data, nullptr);
        // A row and column of -1 with a valid parent is Qt's way to say that the drop was on that
        // cell and not between cells.
        EXPECT_TRUE(table->dropMimeData(data.get(), Qt::CopyAction, -1, -1, table->index(toRow, toColumn)));
    };
    struct Case
    {
        const char* what;
        std::function<void()> edit;
    };
    const Case cases[] = {
        {"Delete of two mappings and an attenuation", [&] {
             // Three items of two kinds and from two projectors, which still have to go in one
             // step.
             pickCells({{0, 1}, {1, 1}, {0, 0}});
             f.actionDelete->trigger();
         }},
        {"Delete of a projector row", [&] {
             pickRow(1);
             f.actionDelete->trigger();
         }},
        {"Delete pressed in the geometry preview", [&] {
             // The mapping clicked in the table, its page shown, then Delete in the preview.
             QTest::mouseClick(f.regionTable->viewport(), Qt::LeftButton, Qt::NoModifier,
                               f.regionTable->visualRect(table->index(0, 1)).center());
             auto* page = dynamic_cast<Settings::SettingsPageGeometry*>(window->pages()->currentPage());
             ASSERT_NE(page, nullptr);
             page->form().preview->setFocus();
             // The key goes to the preview and not to the table, so this checks that Delete also
             // works with the focus on a page.
             QTest::keyClick(page->form().preview, Qt::Key_Delete);
         }},
        {"double click on a mapping (reset)", [&] { doubleClick(0, 1); }},
        {"double click on an empty bus cell (create)", [&] { doubleClick(1, 2); }},
        {"Insert with nothing selected", [&] {
             cells->clearSelection();
             f.actionInsert->trigger();
         }},
        {"Add Projector", [&] { f.actionAddProjector->trigger(); }},
        {"Flip X", [&] { window->runCellCommand(table->index(0, 1), Command::FlipX); }},
        {"Flip Y", [&] { window->runCellCommand(table->index(0, 1), Command::FlipY); }},
        {"Swap XY", [&] { window->runCellCommand(table->index(0, 1), Command::SwapXY); }},
        {"Copy to all other", [&] { window->runCellCommand(table->index(0, 1), Command::CopyToAllOther); }},
        {"Paste of a copied projector", [&] {
             // Copy comes between picking and pasting but changes no setup, so the whole case must
             // still count as a single step.
             pickRow(0);
             f.actionCopy->trigger();
             f.actionPaste->trigger();
         }},
        {"New", [&] { f.actionNew->trigger(); }},
        {"a mapping dropped onto an empty cell", [&] { dropCell(0, 1, 1, 2); }},
        {"a mapping dropped onto a mapping", [&] { dropCell(0, 1, 1, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<KX::Projector*> made = projectorsNamed(*window, {"Left", "Right"});
        // An intensity other than the default of 1 makes sure that resetting this mapping or
        // copying it elsewhere really changes the bytes.
        addMapping(made[0], "Main")->setPathIntensity(0.5);
        addMapping(made[0], "Sat");
        addMapping(made[1], "Main");
        // Building the setup left steps of its own; without them the count below belongs to the
        // edit alone.
        projectorsStack().clear();
        QCoreApplication::processEvents();
        const std::string before = setupBytes(*window);
        c.edit();
        QCoreApplication::processEvents();
        const std::string after = setupBytes(*window);
        // An edit that did nothing would pass the undo checks, so a change is required first.
        EXPECT_FALSE(after == before);
        EXPECT_EQ(projectorsStack().count(), 1);
        // The second round undoes what the redo rebuilt, and so fails if redo restores the bytes
        // but leaves the step unable to run again.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(f.actionUndo->isEnabled());
            f.actionUndo->trigger();
            QCoreApplication::processEvents();
            EXPECT_TRUE(setupBytes(*window) == before);
            // Undo is off again because the single step was the whole stack; this also catches an
            // undo that pushes something itself.
            EXPECT_FALSE(f.actionUndo->isEnabled());
            ASSERT_TRUE(f.actionRedo->isEnabled());
            f.actionRedo->trigger();
            QCoreApplication::processEvents();
            EXPECT_TRUE(setupBytes(*window) == after);
        }
    }
}

// Checks the keys both as shortcuts on the actions and by pressing them, so an action that has the
// right key but is not reached from the window would be noticed.
TEST_F(MappingWindow, UndoAndRedoAreOnTheKeysOfTheOtherEditors)
{
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const Settings::MappingDialogForm& f = window->form();
    EXPECT_EQ(f.actionUndo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(f.actionRedo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    f.menuEdit->grab().save(QDir(screenshotFolder()).filePath(QStringLiteral("mapping-edit-menu.png")));
    projectorsNamed(*window, {"Left"});
    // With the stack empty, the first Ctrl+Z can only take back the projector added below.
    projectorsStack().clear();
    const unsigned count = window->projectors()->childCount();
    f.actionAddProjector->trigger();
    ASSERT_EQ(window->projectors()->childCount(), count + 1);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->projectors()->childCount(), count);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->projectors()->childCount(), count + 1);
}

// Corner drags write to the setup while the mouse moves and are recorded on release. A command
// that comes in between must first put the corners back, so its own step starts from the state
// before the drag and undoing it does not bring back half a drag.
TEST_F(MappingWithComposition, ACornerDragIsOneStepAndACommandEndsItFirst)
{
    addBus("Main");
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    window->resize(966, 776);
    window->show();
    const Settings::MappingDialogForm& f = window->form();
    QAbstractItemModel* table = f.regionTable->model();
    struct Case
    {
        const char* what;
        QAction* command; // null: the drag runs to its release
        int stepsAfter;   // of the commands' own, besides the drag
    };
    // Undo in mid-drag only takes the drag back and leaves the stack empty; Add Projector and
    // Delete each leave the one step that is their own.
    const Case cases[] = {
        {"a whole drag", nullptr, 0},
        {"Undo during the drag", f.actionUndo, 0},
        {"Add Projector during the drag", f.actionAddProjector, 1},
        {"Delete during the drag", f.actionDelete, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<KX::Projector*> made = projectorsNamed(*window, {"Left"});
        addMapping(made[0], "Main");
        projectorsStack().clear();
        f.regionTable->setCurrentIndex(table->index(0, 1));
        // The current cell brings up the geometry page, while Delete works on the selection, so
        // both are set to the same mapping.
        f.regionTable->selectionModel()->select(table->index(0, 1), QItemSelectionModel::ClearAndSelect);
        auto* page = dynamic_cast<Settings::SettingsPageGeometry*>(window->pages()->currentPage());
        ASSERT_NE(page, nullptr);
        QCoreApplication::processEvents();
        const std::string before = setupBytes(*window);
        QGraphicsView* preview = page->form().preview;
        // The handle's centre is converted from scene to view coordinates, so the press hits it at
        // whatever scale the preview has.
        const QPoint from = preview->mapFromScene(page->dot(3)->scenePos() + page->dot(3)->rect().center());
        const QPoint to = from + QPoint(40, 30);
        QTest::mousePress(preview->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        // A move with no button of its own but with the left one marked as held, which is what a
        // drag looks like to the view.
        QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(20, 15)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(preview->viewport(), &move);
        ASSERT_TRUE(page->cornerDragRunning());
        // The setup has already changed although no step has been recorded yet.
        EXPECT_FALSE(setupBytes(*window) == before);
        if (c.command) {
            c.command->trigger();
            QCoreApplication::processEvents();
            // The drag itself must not appear on the stack, so the count is the command's own
            // steps and nothing more.
            EXPECT_EQ(projectorsStack().count(), c.stepsAfter);
            if (c.stepsAfter > 0) {
                // The command's own step, and below it the setup as it was before the drag.
                projectorsStack().undo();
                QCoreApplication::processEvents();
            }
            // For Undo this holds at once; for the other two commands it holds after their step
            // has been undone, which shows that the step was built on the state before the drag.
            EXPECT_TRUE(setupBytes(*window) == before);
            if (c.stepsAfter > 0)
                projectorsStack().redo();
        }
        // Taken after the command, to show that the rest of the mouse movement adds nothing.
        const int steps = projectorsStack().count();
        // The rest of the held button moves nothing, or ends the drag as one step.
        page = dynamic_cast<Settings::SettingsPageGeometry*>(window->pages()->currentPage());
        // The command may have replaced or removed the page, so the pointer from before is not
        // used again; the current page is asked for, and there may be none of this kind.
        if (page) {
            QMouseEvent moveOn(QEvent::MouseMove, QPointF(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(page->form().preview->viewport(), &moveOn);
            QTest::mouseRelease(page->form().preview->viewport(), Qt::LeftButton, Qt::NoModifier, to);
        }
        QCoreApplication::processEvents();
        if (!c.command) {
            ASSERT_EQ(projectorsStack().count(), 1);
            // The name separates the drag's step from any other single step.
            EXPECT_EQ(projectorsStack().text(0), QStringLiteral("Move Corners"));
            EXPECT_FALSE(setupBytes(*window) == before);
            f.actionUndo->trigger();
            EXPECT_TRUE(setupBytes(*window) == before);
        } else {
            EXPECT_EQ(projectorsStack().count(), steps);
        }
    }
}

// The counterpart to a command during a drag: when the page is replaced while the button is held,
// the movement so far is kept and becomes a step of its own, so it can still be undone.
TEST_F(MappingWithComposition, ACornerDragCutShortByThePageGoingIsRecordedAsFarAsItWent)
{
    addBus("Main");
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    window->resize(966, 776);
    window->show();
    const Settings::MappingDialogForm& f = window->form();
    QAbstractItemModel* table = f.regionTable->model();
    std::vector<KX::Projector*> made = projectorsNamed(*window, {"Left"});
    addMapping(made[0], "Main");
    projectorsStack().clear();
    f.regionTable->setCurrentIndex(table->index(0, 1));
    auto* page = dynamic_cast<Settings::SettingsPageGeometry*>(window->pages()->currentPage());
    ASSERT_NE(page, nullptr);
    QCoreApplication::processEvents();
    const std::string before = setupBytes(*window);
    QGraphicsView* preview = page->form().preview;
    const QPoint from = preview->mapFromScene(page->dot(3)->scenePos() + page->dot(3)->rect().center());
    QTest::mousePress(preview->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(20, 15)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(preview->viewport(), &move);
    ASSERT_TRUE(page->cornerDragRunning());
    // Another pick replaces the page while the button is held.
    f.regionTable->setCurrentIndex(table->index(0, 0));
    QCoreApplication::processEvents();
    // The state to which the later undo must return, with the corners as far as they were dragged.
    const std::string dragged = setupBytes(*window);
    EXPECT_FALSE(dragged == before);
    ASSERT_EQ(projectorsStack().count(), 1);
    EXPECT_EQ(projectorsStack().text(0), QStringLiteral("Move Corners"));
    // A later command finds no drag to put back.
    f.actionAddProjector->trigger();
    // One step for the drag and one for the new projector. Undoing the second leads back to the
    // dragged corners and not to those before the drag.
    EXPECT_EQ(projectorsStack().count(), 2);
    projectorsStack().undo();
    EXPECT_TRUE(setupBytes(*window) == dragged);
    projectorsStack().undo();
    EXPECT_TRUE(setupBytes(*window) == before);
}

namespace {

// What a page shows of its mapping, against what the mapping stores.
void expectPageShowsStored(const Settings::SettingsPageGeometry& page)
{
    // Reads from the region the page is bound to, so a page left on a region with old values shows
    // up as a mismatch in the fields below.
    const KX::ProjectionRegion& region = *page.region();
    const Settings::SettingsPageGeometryForm& f = page.form();
    KX::OutputGeometry g;
    // The stored geometry is converted to the form whose size, rotation and offset values the
    // page's fields display. The tolerances leave room for the rounding in the fields.
    KX::assignOutputGeometry(g, region.geometry());
    // Stored as a fraction and shown in percent: 0.23 appears as 23.
    EXPECT_NEAR(f.doubleSpinBoxIntensityPath->value(), region.pathIntensity() * 100, 0.051);
    // Group indexes are stored from 0 and shown from 1, so a stored 6 reads as 7.
    EXPECT_EQ(f.spinBoxIndexX->value(), region.groupIndexX() + 1);
    EXPECT_EQ(f.spinBoxIndexY->value(), region.groupIndexY() + 1);
    EXPECT_NEAR(f.sizex_spinbox->value(), g.sizeX(), 0.006);
    EXPECT_NEAR(f.rotate_spinbox->value(), g.rotation(), 0.006);
    EXPECT_NEAR(f.offsetx_spinbox->value(), g.offsetX(), 0.006);
    EXPECT_EQ(f.checkBoxFlipX->isChecked(), g.invertX());
    EXPECT_EQ(f.checkBoxFlipY->isChecked(), g.invertY());
    EXPECT_EQ(f.checkBoxSwapXY->isChecked(), g.swapXY());
    // The handles and the Corners fields at the corners the stored geometry gives.
    KX::OutputPoint images[4];
    g.transformCorners(images);
    // The geometry numbers its corners differently from the handles: handles 0 to 3 stand at
    // corners 3, 1, 0 and 2.
    const KX::OutputPoint expected[4] = {images[3], images[1], images[0], images[2]};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(page.dot(i)->pos().x(), expected[i].x, 1.0) << i;
        EXPECT_NEAR(page.dot(i)->pos().y(), expected[i].y, 1.0) << i;
    }
    // These two fields belong to the same corner as handle 3.
    EXPECT_NEAR(f.ulx_spinbox->value(), expected[3].x, 1.0);
    EXPECT_NEAR(f.uly_spinbox->value(), expected[3].y, 1.0);
}

} // namespace

// Each of the window's steps, then a page edit of a value the step leaves alone: Undo takes back
// the step and keeps the edit, Redo brings back both, compared by the setup's bytes; the page
// that is up shows the stored state after each.
TEST_F(MappingWithComposition, PageEditsSurviveEveryUndoAndRedoOfTheWindowsSteps)
{
    addBus("Main");
    addBus("Sat");
    Settings::MappingDialog* window = open();
    ASSERT_NE(window, nullptr);
    window->resize(966, 776);
    window->show();
    const Settings::MappingDialogForm& f = window->form();
    QAbstractItemModel* table = f.regionTable->model();
    using Command = Settings::MappingDialog::CellCommand;
    // Each round saves the starting setup here, and the "Open" step reads it back.
    const QString saved = folder.filePath(QStringLiteral("pair.kxpm"));
    const auto pickCells = [&](std::vector<std::pair<int, int>> picked) {
        f.regionTable->selectionModel()->clearSelection();
        for (const auto& p : picked)
            f.regionTable->selectionModel()->select(table->index(p.first, p.second), QItemSelectionModel::Select);
    };
    const auto pickRow = [&](int row) {
        const QModelIndex index = f.projectorList->model()->index(row, 0, f.projectorList->rootIndex());
        f.projectorList->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        f.projectorList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    };
    const auto geometryPage = [&]() {
        return dynamic_cast<Settings::SettingsPageGeometry*>(window->pages()->currentPage());
    };
    // The page of a cell, as a click shows it.
    const auto showCell = [&](int row, int column) {
        // Keeps the page that is up only if it belongs to this cell and to the mapping the cell
        // holds now. After an undo or an open, the cell can hold another object than the page was
        // made for.
        Settings::SettingsPageGeometry* page = geometryPage();
        const QModelIndex cell = table->index(row, column);
        if (page && f.regionTable->currentIndex() == cell &&
            page->region() == cell.data(Qt::UserRole).value<KX::ShowFileItem*>())
            return page;
        // Cleared first because setting the cell that is already current would signal no change
        // and would leave the old page up.
        f.regionTable->setCurrentIndex(QModelIndex());
        f.regionTable->setCurrentIndex(cell);
        QCoreApplication::processEvents();
        return geometryPage();
    };
    const auto dragCorner = [&] {
        // A full drag including the release, so it leaves exactly one step on the stack.
        Settings::SettingsPageGeometry* page = showCell(0, 1);
        ASSERT_NE(page, nullptr);
        QGraphicsView* preview = page->form().preview;
        const QPoint from = preview->mapFromScene(page->dot(3)->scenePos() + page->dot(3)->rect().center());
        QTest::mousePress(preview->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(30, 20)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(preview->viewport(), &move);
        QTest::mouseRelease(preview->viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(30, 20));
    };
    const auto dropCell = [&](int fromRow, int fromColumn, int toRow, int toColumn) {
        std::unique_ptr<QMimeData> data(table->mimeData({table->index(fromRow, fromColumn)}));
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(table->dropMimeData(data.get(), Qt::CopyAction, -1, -1, table->index(toRow, toColumn)));
    };
    struct Step
    {
        const char* what;
        std::function<void()> run;
        // Where the page edits go after the step: a projector row and a mapping cell (column
        // 0: the projector has no mapping there to edit).
        int row, cellRow, cellColumn;
        // The edited projector or mapping came with the step: its undo takes it away, edit and all.
        bool newProjector, newMapping;
    };
    // The edits go to a place that the step itself does not overwrite. After "Reset" of Left's
    // "Main" they go to Right, and after a drop onto (1, 1) they go to the source at (0, 1). A
    // copied projector is pasted into row 1, so its edits go there.
    const Step steps[] = {
        {"Move Corners", dragCorner, 0, 0, 1, false, false},
        {"Flip X", [&] { window->runCellCommand(table->index(0, 1), Command::FlipX); }, 0, 0, 1, false, false},
        {"Flip Y", [&] { window->runCellCommand(table->index(0, 1), Command::FlipY); }, 0, 0, 1, false, false},
        {"Swap XY", [&] { window->runCellCommand(table->index(0, 1), Command::SwapXY); }, 0, 0, 1, false, false},
        {"Copy to all other", [&] { window->runCellCommand(table->index(0, 1), Command::CopyToAllOther); }, 0, 0, 1,
         false, false},
        {"Reset", [&] {
             pickCells({{0, 1}});
             f.actionInsert->trigger();
         }, 1, 1, 1, false, false},
        {"Create Mapping", [&] {
             pickCells({{1, 2}});
             f.actionInsert->trigger();
         }, 0, 1, 2, false, true},
        {"Delete of a mapping", [&] {
             pickCells({{0, 2}});
             f.actionDelete->trigger();
         }, 0, 0, 1, false, false},
        {"Delete of a projector", [&] {
             pickRow(1);
             f.actionDelete->trigger();
         }, 0, 0, 1, false, false},
        {"Add Projector", [&] { f.actionAddProjector->trigger(); }, 2, 0, 0, true, true},
        {"Paste", [&] {
             pickRow(0);
             f.actionCopy->trigger();
             f.actionPaste->trigger();
         }, 1, 1, 1, true, true},
        {"Open", [&] {
             prompt.names.push_back(saved);
             f.actionLoad->trigger();
         }, 0, 0, 1, true, true},
        {"Drop onto a mapping", [&] { dropCell(0, 1, 1, 1); }, 0, 0, 1, false, false},
        {"Drop onto an empty cell", [&] { dropCell(0, 1, 1, 2); }, 0, 1, 2, false, true},
    };
    struct Edit
    {
        const char* what;
        bool onMapping;
        // Through the page; and the same value written straight into a copy of the setup.
        std::function<void(int row, int cellRow, int cellColumn)> onPage;
        // Writes to the clone, which has no window; this gives the expected bytes without going
        // through the code under test.
        std::function<void(KX::ShowFileItem& setup, int row, int cellRow, int cellColumn)> direct;
    };
    // The clone does not stand behind the table, so the mapping is found by row and by the bus
    // name in the column's title.
    const auto mappingIn = [&](KX::ShowFileItem& setup, int row, int column) {
        auto* projector = static_cast<KX::Projector*>(setup.child(unsigned(row)));
        const std::string bus = table->headerData(column, Qt::Horizontal).toString().toStdString();
        return static_cast<KX::ProjectionRegion*>(projector->mappings()->findChild(bus));
    };
    const Edit edits[] = {
        {"scanner amplitude X", false,
         [&](int row, int, int) {
             // The scanner page belongs to a projector and not to a cell, so it is opened through
             // the window's own call.
             window->showScanning(static_cast<KX::Projector*>(window->projectors()->child(unsigned(row))));
             auto* page = dynamic_cast<Settings::SettingsPageProjectorScanners*>(window->pages()->currentPage());
             ASSERT_NE(page, nullptr);
             page->doubleSpinBoxAmplitudeX->setValue(12.5);
         },
         [&](KX::ShowFileItem& setup, int row, int, int) {
             static_cast<KX::Projector*>(setup.child(unsigned(row)))->scannerSettings()->setAmplitudeX(12.5);
         }},
        {"path intensity", true,
         [&](int, int cellRow, int cellColumn) {
             Settings::SettingsPageGeometry* page = showCell(cellRow, cellColumn);
             ASSERT_NE(page, nullptr);
             // 23 percent on the page has to store the same value as 0.23 written directly, since
             // the bytes are compared exactly.
             page->form().doubleSpinBoxIntensityPath->setValue(23.0);
         },
         [&](KX::ShowFileItem& setup, int, int cellRow, int cellColumn) {
             mappingIn(setup, cellRow, cellColumn)->setPathIntensity(0.23);
         }},
        {"group index Y", true,
         [&](int, int cellRow, int cellColumn) {
             Settings::SettingsPageGeometry* page = showCell(cellRow, cellColumn);
             ASSERT_NE(page, nullptr);
             // The page counts from 1, so 7 here matches the 6 written into the clone.
             page->form().spinBoxIndexY->setValue(7);
         },
         [&](KX::ShowFileItem& setup, int, int cellRow, int cellColumn) {
             KX::ProjectionRegion* region = mappingIn(setup, cellRow, cellColumn);
             region->setGroupIndex(region->groupIndexX(), 6);
         }},
    };
    // Fourteen steps with three edits each, less the two mapping edits that have no target after
    // "Add Projector", make 40 combinations.
    for (const Step& s : steps) {
        for (const Edit& e : edits) {
            // A projector that was just added has no mapping for either bus, so there is no cell
            // to edit.
            if (e.onMapping && s.cellColumn == 0)
                continue;
            SCOPED_TRACE(std::string(s.what) + " then " + e.what);
            std::vector<KX::Projector*> made = projectorsNamed(*window, {"Left", "Right"});
            addMapping(made[0], "Main")->setPathIntensity(0.5);
            addMapping(made[0], "Sat");
            addMapping(made[1], "Main");
            prompt.names.push_back(saved);
            // Writes the file for the "Open" step in every round, so that the other steps also
            // start from a saved setup.
            ASSERT_TRUE(window->fileSaveAs());
            // The mappings' pages were looked at before the step; the edited one is up.
            ASSERT_NE(showCell(0, 1), nullptr);
            // Both pages are visited before the step, so that a page which kept old values from an
            // earlier visit would show them after the undo.
            ASSERT_NE(showCell(1, 1), nullptr);
            // A mapping that the step has yet to create has no page to show at this point.
            if (e.onMapping && !s.newMapping)
                ASSERT_NE(showCell(s.cellRow, s.cellColumn), nullptr);
            QCoreApplication::processEvents();
            projectorsStack().clear();
            const std::string start = setupBytes(*window);
            // Cloned before the step. With the later edit added where it applies, this is the
            // setup that undo has to produce.
            std::unique_ptr<KX::ShowFileItem> expectedUndone(window->projectors()->clone());
            s.run();
            QCoreApplication::processEvents();
            ASSERT_EQ(projectorsStack().count(), 1);
            e.onPage(s.row, s.cellRow, s.cellColumn);
            QCoreApplication::processEvents();
            const std::string edited = setupBytes(*window);
            // Page edits leave no step of their own. The window's step therefore has to undo and
            // redo around them instead of restoring a stored copy of the whole setup, which would
            // lose them.
            EXPECT_EQ(projectorsStack().count(), 1);
            // An edit to something the step left in place must survive the undo, so it is added to
            // the expectation. An edit to something the step brought in goes away with it.
            if (!(e.onMapping ? s.newMapping : s.newProjector))
                e.direct(*expectedUndone, s.row, s.cellRow, s.cellColumn);
            // Matches the form in which setupBytes writes the document. The clone is not used
            // again afterwards, so its links are not resolved.
            expectedUndone->unresolveLinks();
            const std::string undone = KXTest::plainBlockBytes(*expectedUndone);
            for (int round = 0; round < 2; ++round) {
                f.actionUndo->trigger();
                QCoreApplication::processEvents();
                EXPECT_TRUE(setupBytes(*window) == undone) << "undo " << round;
                // The step or the scanner edit may have left another kind of page or none, so the
                // comparison is made only when a geometry page is up.
                if (Settings::SettingsPageGeometry* page = geometryPage()) {
                    SCOPED_TRACE("page after undo");
                    expectPageShowsStored(*page);
                }
                f.actionRedo->trigger();
                QCoreApplication::processEvents();
                // Redo must bring back the step together with the edit, including an edit to a
                // projector or mapping that the undo had just taken away.
                EXPECT_TRUE(setupBytes(*window) == edited) << "redo " << round;
                if (Settings::SettingsPageGeometry* page = geometryPage()) {
                    SCOPED_TRACE("page after redo");
                    expectPageShowsStored(*page);
                }
            }
            (void)start;
        }
    }
}
