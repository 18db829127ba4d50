// The animation editor window: its form, construction, settings and grid, the drawing view and
// the drops on its scene, on the offscreen platform over fakes of the controller's services.

#include "tests/app/animationeditor/support/editorfixture.h"
#include "tests/app/animationeditor/support/toolidprint.h"

#include "app/animationeditor/animationeditorframelist.h"
#include "app/animationeditor/editorwindowform.h"
#include "app/animationeditor/tools/toolfactory.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/animationeditor/view/pathobject.h"
#include "app/showtree/showfileitemmimedata.h"
#include "app/widgets/combomenudelegate.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"

#include <QDockWidget>
#include <QStatusBar>

#include <QActionGroup>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QUndoStack>
#include <QUrl>
#include <QWidgetAction>

#include <algorithm>
#include <cmath>

namespace {

using namespace KXAnimationEditorTest;
using AnimationEditor::AnimationEditorScene;
using AnimationEditor::AnimationEditorView;

// Runs two passes, so that events posted by handlers during the first, such as a repaint after a
// resize, are handled as well. Neither pass carries out a deleteLater made outside an event loop;
// a test that needs a window gone sends DeferredDelete events itself.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Flattens the actions of a menu or tool bar into one token each, in order, so that a whole bar is
// checked with one list comparison. The order of the checks matters: an unnamed submenu action
// gives its menu's name, and an embedded widget gives its class name before the plain "widget"
// fallback can catch it. Separators stay as "-", so leading or doubled ones are seen too.
QStringList entryNames(const QWidget* widget)
{
    QStringList names;
    for (QAction* action : widget->actions()) {
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->objectName().isEmpty() && action->menu())
            names << action->menu()->objectName();
        else if (auto* widgetAction = qobject_cast<QWidgetAction*>(action))
            names << (widgetAction->defaultWidget() ? widgetAction->defaultWidget()->metaObject()->className()
                                                    : QStringLiteral("widget"));
        else if (action->objectName().isEmpty())
            names << QStringLiteral("widget");
        else
            names << action->objectName();
    }
    return names;
}

// Empty parts are skipped, so an empty text gives an empty list and compares equal to a bar
// without entries.
QStringList split(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Sets the form up on a bare QMainWindow, without the editor's own constructor. What is checked
// here is the state before the editor adds its combo boxes, tool group and services' actions.
TEST(AnimationEditorFormTest, FormBuildsMenusActionsAndToolBars)
{
    QMainWindow window;
    Ui_EditorWindow form;
    form.setupUi(&window);
    EXPECT_EQ(window.objectName(), QStringLiteral("EditorWindow"));
    EXPECT_EQ(window.size(), QSize(1266, 959));

    int checkable = 0;
    for (QAction* action : form.actions) {
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        EXPECT_FALSE(action->isChecked()) << action->objectName().toStdString();
        checkable += action->isCheckable() ? 1 : 0;
    }
    // Only direct children are counted: separators and submenu actions belong to their menus. The
    // equality means that the window has no named or unnamed action of its own beyond the ones in
    // the array.
    EXPECT_EQ(window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly).size(),
              Ui_EditorWindow::ActionCount);
    EXPECT_EQ(checkable, 52);
    // Pins both ends of the array, so that an action added before the first or after the last
    // shows up here.
    EXPECT_EQ(form.actions[0], form.actionNew);
    EXPECT_EQ(form.actions[Ui_EditorWindow::ActionCount - 1], form.actionShowBlanking);

    struct MenuCase
    {
        QWidget* widget;
        const char* entries;
    };
    const MenuCase menus[] = {
        {form.menubar,
         "menuFile menuFrame menuLayer menuPalette menuGradients menuEdit menuDraw menuView menuLaser "
         "menuHelp"},
        {form.menuFrame,
         "actionGotoFirstFrame actionPreviousFrame - actionInsertFrame actionDuplicateFrame "
         "actionClearFrame actionDeleteFrame actionNameFrame - actionReverseFrames actionMorphFrames "
         "- - actionNextFrame actionGotoLastFrame"},
        {form.menuLaser, "- actionProjectorSettings"},
        {form.menuView, "actionZoomIn actionZoomOut menuZoom_to - actionShowGrid actionSnapToGrid - "
                        "actionToggleBitmap actionShowBlanking actionTraceBitmap actionRecolorFromBackground "
                        "actionRaster - actionShowPrevious menuView_2 - menuWindows menuDocks menuToolbars"},
        {form.toolBarView,
         "actionZoomToSelection actionZoomIn actionZoomOut - actionShowGrid actionSnapToGrid - "
         "actionShowBlanking actionToggleBitmap actionShowPrevious"},
        {form.toolBarWindows, ""},
        {form.menuDocks, ""},
    };
    // The bars compared with an empty text must be empty in the form; the window test below finds
    // the windows bar filled once the editor is constructed.
    for (const MenuCase& c : menus)
        EXPECT_EQ(entryNames(c.widget), split(c.entries)) << c.widget->objectName().toStdString();
    EXPECT_EQ(entryNames(form.menuEdit).last(), QStringLiteral("-"));
    EXPECT_EQ(form.menuFile->title(), QStringLiteral("&Animation"));
    // In a Qt title a single ampersand marks the mnemonic and a doubled one is drawn as a literal
    // "&", so this menu reads "Busses & Projectors".
    EXPECT_EQ(form.menuLaser->title(), QStringLiteral("&Busses && Projectors"));

    // "Del" is the object deletion's alone; single letters pick the drawing tools.
    EXPECT_EQ(form.actionDeleteObjects->shortcut(), QKeySequence(QStringLiteral("Del")));
    // If both delete actions held the same key, Qt would see an ambiguous shortcut and trigger
    // neither of them.
    EXPECT_TRUE(form.actionDeleteFrame->shortcut().isEmpty());
    EXPECT_EQ(form.actionSelectArea->shortcut(), QKeySequence(QStringLiteral("F")));
    EXPECT_EQ(form.actionDrawCurve->shortcut(), QKeySequence(QStringLiteral("K")));
    EXPECT_FALSE(form.actionViewRear->isCheckable());
    EXPECT_FALSE(form.actionTrapezSelection->isCheckable());
}

// Checks what the editor's constructor adds to the bare form, before any animation is opened.
// Later tests rely on the state found here, above all on the indices of the grid entries.
TEST(AnimationEditorWindowTest, ConstructionFillsToolBarsGroupsAndGrid)
{
    EditorFixture f;
    AnimationEditor::AnimationEditor& w = f.open();
    Ui_EditorWindow& ui = w.form();

    // Same bar as in the form test, with the grid combo box now placed between the show and the
    // snap action.
    EXPECT_EQ(
        entryNames(ui.toolBarView),
        split(
            "actionZoomToSelection actionZoomIn actionZoomOut - actionShowGrid QComboBox actionSnapToGrid - "
            "actionShowBlanking actionToggleBitmap actionShowPrevious"));
    EXPECT_EQ(entryNames(ui.toolBarPreview),
              split("actionLaserPreview actionPreview QComboBox QDoubleSpinBox"));
    // The bar's one entry is the action supplied by the services, the very same object and not a
    // copy.
    EXPECT_EQ(ui.toolBarWindows->actions(), QList<QAction*>{&f.services->other});

    // The grid entries, with their separators and the two custom ones.
    QComboBox* grid = w.gridCombo();
    EXPECT_NE(qobject_cast<ComboMenuDelegate*>(grid->view()->itemDelegate()), nullptr)
        << "the grid entries are drawn as menu items";
    // Indices 0 to 3 are the linear steps, 5 the custom linear one, 7 to 10 the radial steps and
    // 12 the custom radial one; 4, 6 and 11 are separators with empty text. Other tests and the
    // stored grid selection use these numbers, so inserting an entry shifts them all.
    ASSERT_EQ(grid->count(), 13);
    const char* const texts[] = {
        "Linear 1024", "Linear 2048", "Linear 4096", "Linear 8192", "", "Custom Linear 1024", "",
        "Radial 1024", "Radial 2048", "Radial 4096", "Radial 8192", "", "Custom Radial 1024"};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(grid->itemText(i), QString::fromLatin1(texts[i])) << i;
    // Entries 3 and 10 carry the same number, so the item data gives the step only; it cannot tell
    // a square grid from a polar one.
    EXPECT_EQ(grid->itemData(3).toInt(), 8192);
    EXPECT_EQ(grid->itemData(10).toInt(), 8192);
    // A first start shows entry 0 with lines, snapping off.
    EXPECT_EQ(grid->currentIndex(), 0);
    EXPECT_EQ(w.gridStep(), 1024);
    EXPECT_EQ(w.gridKind(), AnimationEditor::SquareGrid);
    EXPECT_TRUE(ui.actionShowGrid->isChecked());
    EXPECT_TRUE(ui.actionGridLines->isChecked());
    EXPECT_FALSE(ui.actionSnapToGrid->isChecked());
    EXPECT_TRUE(ui.actionPreviewLoop->isChecked());
    EXPECT_TRUE(ui.actionPreviewForward->isChecked());
    EXPECT_TRUE(ui.actionGradientLinear->isChecked());

    // Tool ids, the select tool current, the unbuilt tools disabled; the paste tool in no bar.
    EXPECT_EQ(AnimationEditor::toolIdOf(ui.actionDrawPolyLine), AnimationEditor::ToolId::Polyline);
    EXPECT_EQ(AnimationEditor::toolIdOf(ui.actionTrapezSelection), AnimationEditor::ToolId::Trapezoid);
    EXPECT_EQ(AnimationEditor::toolIdOf(w.pasteToolAction()), AnimationEditor::ToolId::PastePlacement);
    // The tool group holds one action for each tool of the table.
    const QActionGroup* tools = ui.actionSelect->actionGroup();
    ASSERT_NE(tools, nullptr);
    // The equal sizes together with the count of one for each row below make the match one to one:
    // no tool is missing, none is doubled and no foreign action sits in the group.
    ASSERT_EQ(size_t(tools->actions().size()), AnimationEditor::toolTable().size());
    for (const AnimationEditor::ToolRow& row : AnimationEditor::toolTable()) {
        // Counts over the whole group instead of stopping at the first hit, so that two actions
        // with the same tool id fail the test.
        int found = 0;
        for (const QAction* action : tools->actions())
            found += AnimationEditor::toolIdOf(action) == row.id ? 1 : 0;
        EXPECT_EQ(found, 1) << row.id;
    }
    ASSERT_NE(w.currentTool(), nullptr);
    EXPECT_TRUE(w.isSelectToolActive());
    EXPECT_TRUE(ui.actionDrawCircle->isEnabled());
    EXPECT_TRUE(ui.actionDrawText->isEnabled());
    // A tool that acts on selected objects waits for a selection.
    EXPECT_FALSE(ui.actionTrapezSelection->isEnabled());
    EXPECT_FALSE(ui.actionBooleanDivision->isEnabled());
    // With the select tool current the grab item must not hold the mouse, or presses would go to
    // it instead of to the objects below.
    EXPECT_NE(w.itemView()->scene()->mouseGrabberItem(), w.mouseGrabItem());
    EXPECT_EQ(ui.actionLaserPreview->menu()->actions().size(), 9);
    EXPECT_NE(qobject_cast<QWidgetAction*>(ui.actionToggleBitmap->menu()->actions().last()), nullptr);
    // Before any animation has been opened the label is empty; "No Frame" appears only in the
    // later test, where a shown animation is removed.
    EXPECT_EQ(w.frameLabel()->text(), QString());
}

// Counts the holders of each key among actions and QShortcut objects together. Two holders in one
// window would make the key ambiguous, and Qt would then run neither, so exactly one is required.
TEST(AnimationEditorWindowTest, HomeAndEndAreBoundOnce)
{
    EditorFixture f;
    AnimationEditor::AnimationEditor& w = f.open();
    for (const char* key : {"Home", "End"}) {
        const QKeySequence sequence(QString::fromLatin1(key));
        int bindings = 0;
        for (QAction* action : w.findChildren<QAction*>())
            bindings += action->shortcuts().contains(sequence) ? 1 : 0;
        for (QShortcut* shortcut : w.findChildren<QShortcut*>())
            bindings += shortcut->key() == sequence ? 1 : 0;
        EXPECT_EQ(bindings, 1) << key;
    }

    // The shortcuts move through the frames.
    KX::Sequence* animation = f.addAnimation(3, 1);
    w.openSequence(f.model->indexOfItem(animation));
    w.show();
    w.activateWindow();
    // Qt delivers shortcuts only to the active window, so the key clicks below have to wait until
    // activation has really happened.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_End);
    EXPECT_EQ(w.currentFrame(), animation->frames()->child(2));
    QTest::keyClick(&w, Qt::Key_Home);
    EXPECT_EQ(w.currentFrame(), animation->frames()->child(0));
    // The label counts from one, while child() counts from zero: child 0 is shown as "Frame 1 of
    // 3".
    EXPECT_EQ(w.frameLabel()->text(), QStringLiteral("Frame 1 of 3"));
}

// Triggers the form's actions and follows their effect into the show's model, the undo stack and
// the fake services. One fixture is used throughout, so each part starts from the state the one
// before left.
TEST(AnimationEditorWindowTest, CommandsReachTheFrameListAndTheController)
{
    EditorFixture f;
    KX::Sequence* animation = f.addAnimation(2, 1);
    AnimationEditor::AnimationEditor& w = f.open();
    Ui_EditorWindow& ui = w.form();
    EXPECT_FALSE(ui.actionInsertFrame->isEnabled()) << "no animation shown";
    // Opening the index of a frame shows that frame; the other tests open the index of the
    // animation itself and start at its first frame.
    w.openSequence(f.model->indexOfItem(animation->frames()->child(1)));
    EXPECT_EQ(w.currentFrame(), animation->frames()->child(1));
    EXPECT_EQ(w.frameLabel()->text(), QStringLiteral("Frame 2 of 2"));

    QUndoStack* stack = f.model->undoStack(0);
    ui.actionInsertFrame->trigger();
    ASSERT_EQ(animation->frames()->childCount(), 3u);
    EXPECT_EQ(stack->text(stack->count() - 1), QStringLiteral("Insert Frame"));
    // The inserted frame goes right behind the shown one and becomes the current frame: frame 2 of
    // 2 was shown, so the new one is child 2. It starts without objects.
    EXPECT_EQ(w.currentFrame(), animation->frames()->child(2));
    EXPECT_EQ(w.currentFrame()->childCount(), 0u);
    stack->undo();
    EXPECT_EQ(animation->frames()->childCount(), 2u);
    // Undo removes the very frame that is shown, so the window has to move on to one that is left
    // instead of keeping a pointer to the removed one.
    EXPECT_NE(w.currentFrame(), nullptr);

    // A new animation when the controller asks for one, in the collection, as one step; its
    // title is proposed from the animation shown.
    w.fileNew();
    ASSERT_EQ(f.collection->childCount(), 2u);
    // index() - 1 is the step last carried out. The undone insertion is no longer on the stack,
    // because pushing a new step drops the steps that could still be redone.
    EXPECT_EQ(stack->text(stack->index() - 1), QStringLiteral("Create new animation named \"Test #1\""));
    EXPECT_EQ(f.collection->child(1)->name(), "Test #1");
    // A frame's parent is the animation's list of frames and the parent of that is the animation,
    // hence two steps up.
    EXPECT_EQ(w.currentFrame()->parent()->parent(), f.collection->child(1));

    ui.actionHelp->trigger();
    ui.actionProjectorSettings->trigger();
    ui.actionQuit->trigger();
    // The whole record is compared, so the order counts, and none of the earlier commands in this
    // test may have called one of these services.
    EXPECT_EQ(f.services->calls, (std::vector<std::string>{"help animationeditor", "mapping", "quit"}));
}

// Writes a settings file, opens the editor on it, then closes the window and reads back what it
// stored. Each row uses its own fixture, so no setting leaks from one case into the next.
TEST(AnimationEditorWindowTest, SettingsRestoreTheGridAndAreWrittenOnClose)
{
    // The first three fields are what the file holds before the start; text, step and kind are
    // what the window must show after it, text being that of the entry at index selection.
    struct Case
    {
        int selection;
        int linear;
        int radial;
        const char* text;
        int step;
        int kind;
    };
    const Case cases[] = {
        {12, 1024, 3000, "Custom Radial 3000", 3000, AnimationEditor::PolarGrid},
        {5, 1500, 1024, "Custom Linear 1500", 1500, AnimationEditor::SquareGrid},
        {9, 1024, 1024, "Radial 4096", 4096, AnimationEditor::PolarGrid},
        // A separator names no step: the construction's square 2048 stays.
        {4, 1024, 1024, "", 2048, AnimationEditor::SquareGrid},
        // Steps beyond the range they are entered in come back at its nearest end.
        {5, 0, 1024, "Custom Linear 1", 1, AnimationEditor::SquareGrid},
        {12, 1024, 1000000, "Custom Radial 65536", 65536, AnimationEditor::PolarGrid},
    };
    for (const Case& c : cases) {
        EditorFixture f;
        {
            // The inner block destroys this object before the editor starts; a QSettings writes
            // its pending values to the file when destroyed, so the values are on disk by then.
            QSettings settings(f.settingsPath(), QSettings::IniFormat);
            settings.setValue("animationeditor/gridSelection", c.selection);
            settings.setValue("animationeditor/gridCustomLinear", c.linear);
            settings.setValue("animationeditor/gridCustomRadial", c.radial);
            settings.setValue("animationeditor/gridSnap", true);
            settings.setValue("animationeditor/gridDots", true);
            settings.setValue("animationeditor/previewFps", 12.5);
        }
        // The services are created anew after the file has been written, so that they start from
        // the prepared values. This has to come before open(), which needs the replaced services.
        f.services = std::make_unique<FakeServices>(f.model.get(), f.collection, f.settingsPath());
        AnimationEditor::AnimationEditor& w = f.open();
        EXPECT_EQ(w.gridCombo()->itemText(c.selection), QString::fromLatin1(c.text));
        EXPECT_EQ(w.gridStep(), c.step) << c.selection;
        EXPECT_EQ(w.gridKind(), c.kind) << c.selection;
        EXPECT_EQ(w.gridStyle(), AnimationEditor::GridDots);
        EXPECT_TRUE(w.form().actionSnapToGrid->isChecked());
        // Choosing a custom entry by hand opens a dialog for its step. Restoring the same entry at
        // start must take the stored step without asking.
        EXPECT_TRUE(f.services->userPrompt.dialogs.empty()) << "restoring asks nothing";
        // Closing writes the settings and schedules the deletion of the window. From the next line
        // on w refers to a destroyed object, so only f may be used.
        w.close();
        // No event loop runs inside a test, so the deferred deletion is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.window.isNull()) << "the window deletes itself when closed";
        f.services->settings().sync();
        // The index comes back unchanged in every row, also for the separator at 4, although that
        // one sets no grid.
        EXPECT_EQ(f.services->settings().value("animationeditor/gridSelection").toInt(), c.selection);
        // The step is stored as the window uses it: 3000 stays 3000, while 1000000 comes back as
        // 65536.
        EXPECT_EQ(f.services->settings().value("animationeditor/gridCustomRadial").toInt(),
                  std::min(c.radial, 65536));
        EXPECT_EQ(f.services->settings().value("animationeditor/previewFps").toDouble(), 12.5);
    }
}

// Choosing entry 5 opens an input dialog before the grid changes. One case accepts a new step, the
// other cancels, and both check the entry's text, the grid in use and the value stored on close.
TEST(AnimationEditorWindowTest, ChoosingACustomEntryAsksForItsStep)
{
    struct Case
    {
        bool accept;
        int value;
        const char* text;
        int step;
    };
    const Case cases[] = {
        {true, 1500, "Custom Linear 1500", 1500},
        {false, 1500, "Custom Linear 1024", 1024},
    };
    for (const Case& c : cases) {
        EditorFixture f;
        QString title;
        // Plays the user's part: it notes the title, enters the value and returns the dialog's
        // result code. The value is entered in the cancelled case too, which proves that a
        // rejected input is dropped.
        f.services->userPrompt.dialogScript = [&](QDialog& dialog) {
            auto* input = qobject_cast<QInputDialog*>(&dialog);
            title = dialog.windowTitle();
            if (input)
                input->setIntValue(c.value);
            return int(c.accept ? QDialog::Accepted : QDialog::Rejected);
        };
        AnimationEditor::AnimationEditor& w = f.open();
        w.gridCombo()->setCurrentIndex(5);
        EXPECT_EQ(title, QStringLiteral("Enter Grid Value"));
        EXPECT_EQ(w.gridCombo()->itemText(5), QString::fromLatin1(c.text));
        // A cancelled dialog leaves the grid as it was (entry 0).
        EXPECT_EQ(w.gridStep(), c.accept ? c.step : 1024);
        w.close();
        settle();
        f.services->settings().sync();
        // An accepted 1500 is stored, while after a cancelled dialog the file holds the untouched
        // 1024.
        EXPECT_EQ(f.services->settings().value("animationeditor/gridCustomLinear").toInt(), c.step);
    }
}

// Marks every grid text of the window with its source text, so that a test sees which text
// named an entry.
class SourceMarkingTranslator : public QTranslator
{
  public:
    // Returning a null string tells Qt that this translator has no entry, so the text falls
    // through to its source. "Linear" and "Radial" are matched as whole words only; a prefix match
    // would mark the plain entries such as "Linear 1024" as well.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QString text = QString::fromLatin1(source);
        if (qstrcmp(context, "AnimationEditor::AnimationEditor") != 0 ||
            !(text.startsWith(QLatin1String("Custom")) || text == QLatin1String("Linear") ||
              text == QLatin1String("Radial")))
            return QString();
        return QLatin1Char('<') + text + QLatin1Char('>');
    }
    // No translation file is loaded, so the base class would call this translator empty, and
    // installTranslator returns false for an empty one.
    bool isEmpty() const override { return false; }
};

// A restored custom entry is named by its own text, one entered by the user by the text that
// puts the kind in.
TEST(AnimationEditorWindowTest, CustomEntriesAreNamedByTheirOwnTexts)
{
    // The brackets show how many texts made the name. "<Custom Linear 1500>" is one marked text;
    // in "<Custom <Linear> 1700>" the kind was translated by itself and then put into the outer
    // text.
    struct Case
    {
        int entry;
        bool entered;
        const char* text;
    };
    const Case cases[] = {
        {5, false, "<Custom Linear 1500>"},
        {12, false, "<Custom Radial 1500>"},
        {5, true, "<Custom <Linear> 1700>"},
        {12, true, "<Custom <Radial> 1700>"},
    };
    SourceMarkingTranslator translator;
    // Installed before any window is opened, because the entries are named while the window is
    // constructed.
    QCoreApplication::installTranslator(&translator);
    for (const Case& c : cases) {
        EditorFixture f;
        {
            QSettings settings(f.settingsPath(), QSettings::IniFormat);
            settings.setValue("animationeditor/gridCustomLinear", 1500);
            settings.setValue("animationeditor/gridCustomRadial", 1500);
        }
        f.services = std::make_unique<FakeServices>(f.model.get(), f.collection, f.settingsPath());
        // Only the cases with entered set reach this script; they replace the restored 1500 with
        // 1700.
        f.services->userPrompt.dialogScript = [](QDialog& dialog) {
            if (auto* input = qobject_cast<QInputDialog*>(&dialog))
                input->setIntValue(1700);
            return int(QDialog::Accepted);
        };
        AnimationEditor::AnimationEditor& w = f.open();
        if (c.entered)
            w.gridCombo()->setCurrentIndex(c.entry);
        EXPECT_EQ(w.gridCombo()->itemText(c.entry), QString::fromLatin1(c.text)) << c.entry << c.entered;
    }
    // Translators belong to the whole application, so this one is taken out again before later
    // tests compare untranslated texts.
    QCoreApplication::removeTranslator(&translator);
}

// Follows a point through snapping, then clamping, then the status line. The square grid of step
// 2048 is used first, the polar one of step 8192 at the end.
TEST(AnimationEditorWindowTest, EnteredPointsAreSnappedClampedAndShown)
{
    EditorFixture f;
    AnimationEditor::AnimationEditor& w = f.open();
    w.form().actionSnapToGrid->setChecked(true);
    w.gridCombo()->setCurrentIndex(1);
    // Snapping goes to the nearest multiple of 2048, and an exact half goes to the even multiple:
    // 1024 is half a step and gives 0, 3072 is one and a half and gives 4096. Clamping comes last:
    // 90000 snaps to 90112 and is then cut to 32767, which is no multiple of the step.
    struct Case
    {
        double x, y;
        double ex, ey;
        const char* label;
    };
    const Case cases[] = {
        {1023, -1025, 0, -2048, "0.0 / -2048.0 / 0.0"},
        {1024, 3072, 0, 4096, "0.0 / 4096.0 / 0.0"},
        {90000, -90000, 32767, -32768, "32767.0 / -32768.0 / 0.0"},
    };
    QLabel* coordinates = nullptr;
    // The label has no accessor, so it is found by its initial text. The search must therefore
    // come before the first point is constrained, since that changes the text.
    for (QLabel* label : w.statusBar()->findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("0.0 / 0.0 / 0.0"))
            coordinates = label;
    }
    ASSERT_NE(coordinates, nullptr);
    for (const Case& c : cases) {
        const AnimationEditor::Node n = w.constrainPoint(c.x, c.y);
        EXPECT_EQ(n.x, c.ex);
        EXPECT_EQ(n.y, c.ey);
        EXPECT_EQ(n.colour, 0xFFFFFFFFu);
        // The text changes as a side effect of constrainPoint, and it shows the constrained point,
        // not the one passed in.
        EXPECT_EQ(coordinates->text(), QString::fromLatin1(c.label));
    }
    w.gridCombo()->setCurrentIndex(10);
    // The point lies at 45 degrees and 7071 from the centre. The nearest ring of step 8192 is the
    // first, and at the same angle it gives 8192 / sqrt(2) = 5792.6 for both coordinates.
    const AnimationEditor::Node polar = w.snapToGrid(5000, 5000);
    EXPECT_NEAR(polar.x, 5792.6, 0.1);
    EXPECT_NEAR(polar.y, 5792.6, 0.1);
}

TEST(AnimationEditorWindowTest, StatusLineAndPreviousFrameGhost)
{
    EditorFixture f;
    KX::Sequence* animation = f.addAnimation(2, 0);
    auto* second = static_cast<KX::Frame*>(animation->frames()->child(1));
    second->appendChild(rectangleObject(-1000, -1000, 1000, 1000, 0xffff0000u));
    second->appendChild(rectangleObject(-3000, -3000, 3000, 3000, 0xffff0000u));
    AnimationEditor::AnimationEditor& w = f.open();
    w.form().actionShowPrevious->setChecked(true);
    w.openSequence(f.model->indexOfItem(animation));
    QLabel* count = nullptr;
    // The object count is told apart by its width of 100; the frame label is excluded by name, so
    // that it cannot be taken for the count.
    for (QLabel* label : w.statusBar()->findChildren<QLabel*>()) {
        if (label->width() == 100 && label != w.frameLabel())
            count = label;
    }
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), QStringLiteral("No Objects"));
    EXPECT_EQ(w.previousFrameOverlay(), nullptr) << "the first frame has no ghost";

    w.form().frameList->gotoNextFrame();
    EXPECT_EQ(w.currentFrame(), second);
    EXPECT_EQ(count->text(), QStringLiteral("2 Objects"));
    ASSERT_NE(w.previousFrameOverlay(), nullptr);
    EXPECT_EQ(w.previousFrameOverlay()->data(0).toInt(), 33);
    // The negative z value keeps the ghost behind items at the default height of 0.
    EXPECT_EQ(w.previousFrameOverlay()->zValue(), -100);
    // The shown frame's two rectangles are the only path objects; the ghost is kept apart and does
    // not count here.
    EXPECT_EQ(w.itemView()->pathObjects().size(), 2u);
    w.form().actionShowPrevious->setChecked(false);
    EXPECT_EQ(w.previousFrameOverlay(), nullptr);
}

// Edits and undo steps reach the status line; an undone new animation leaves nothing shown
// instead of overlays of objects that left the show.
TEST(AnimationEditorWindowTest, StatusLineFollowsUndoAndARemovedAnimationLeavesNoFrame)
{
    EditorFixture f;
    AnimationEditor::AnimationEditor& w = f.open();
    w.fileNew();
    KX::Frame* frame = w.currentFrame();
    ASSERT_NE(frame, nullptr);
    QLabel* count = nullptr;
    for (QLabel* label : w.statusBar()->findChildren<QLabel*>()) {
        if (label->width() == 100 && label != w.frameLabel())
            count = label;
    }
    ASSERT_NE(count, nullptr);
    QUndoStack* stack = f.model->undoStack(0);
    // The insertion goes through the model and not through the window, so the window hears of it
    // only by the model's signals.
    ASSERT_TRUE(f.model->insertItem(frame, 0, rectangleObject(-1000, -1000, 1000, 1000, 0xffff0000u),
                                    QStringLiteral("Draw Rectangle")));
    EXPECT_EQ(count->text(), QStringLiteral("1 Object"));
    EXPECT_EQ(w.itemView()->pathObjects().size(), 1u);
    stack->undo();
    EXPECT_EQ(count->text(), QStringLiteral("No Objects"));
    stack->redo();
    EXPECT_EQ(count->text(), QStringLiteral("1 Object"));

    stack->undo();
    stack->undo(); // the new animation itself
    // The first undo above takes back the rectangle, the second the animation. The pointer in
    // frame must not be used from here on, as its animation has left the show.
    EXPECT_EQ(w.currentFrame(), nullptr);
    EXPECT_TRUE(w.itemView()->pathObjects().empty());
    EXPECT_FALSE(w.form().editorView->isDrawingAreaActive());
    EXPECT_EQ(count->text(), QStringLiteral("No Objects"));
    EXPECT_EQ(w.frameLabel()->text(), QStringLiteral("No Frame"));
    // The frame list must let go of its root too, or it would keep showing the frames of an
    // animation that is no longer in the model.
    EXPECT_FALSE(w.form().frameList->rootIndex().isValid());
}

// The ghost is always the frame right before the shown one, also when frames before it are
// deleted or a deletion is undone.
TEST(AnimationEditorWindowTest, GhostFollowsFramesRemovedBeforeTheShownOne)
{
    EditorFixture f;
    KX::Sequence* animation = f.addAnimation(3, 1);
    AnimationEditor::AnimationEditor& w = f.open();
    w.form().actionShowPrevious->setChecked(true);
    w.openSequence(f.model->indexOfItem(animation->frames()->child(2)));
    KX::ShowFileItem* first = animation->frames()->child(0);
    KX::ShowFileItem* second = animation->frames()->child(1);
    ASSERT_NE(w.previousFrameOverlay(), nullptr);
    EXPECT_EQ(w.previousFrameOverlay()->item(), second);

    // A selection of the test's own, so the deletion does not depend on what is selected in the
    // window.
    QItemSelectionModel selection(f.model.get());
    selection.select(f.model->indexOfItem(second), QItemSelectionModel::Select);
    f.model->removeSelected(0, &selection);
    ASSERT_EQ(animation->frames()->childCount(), 2u);
    ASSERT_NE(w.previousFrameOverlay(), nullptr);
    EXPECT_EQ(w.previousFrameOverlay()->item(), first);
    f.model->undoStack(0)->undo();
    ASSERT_NE(w.previousFrameOverlay(), nullptr);
    // The frame is looked up again instead of compared with second, so the check does not rely on
    // undo bringing back the same object.
    EXPECT_EQ(w.previousFrameOverlay()->item(), animation->frames()->child(1));
}

TEST(AnimationEditorSceneTest, PressesSetTheDepthPointInFrameCoordinates)
{
    EditorFixture f;
    KX::Sequence* animation = f.addAnimation(1, 0);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(animation));
    AnimationEditorScene* scene = w.itemView()->scene();
    // Sends press and release straight to the scene with exact scene coordinates; going through
    // the view would round them to whole pixels. The release ends each press, so that no drag is
    // left open for the next one.
    auto press = [&](Qt::MouseButton button, const QPointF& at) {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
        event.setScenePos(at);
        event.setButton(button);
        event.setButtons(button);
        QCoreApplication::sendEvent(scene, &event);
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setScenePos(at);
        release.setButton(button);
        QCoreApplication::sendEvent(scene, &release);
    };
    press(Qt::LeftButton, QPointF(-512, 1024));
    EXPECT_EQ(scene->pressPoint().x, -512);
    EXPECT_EQ(scene->pressPoint().y, 1024);
    // The right view takes the depth from the press's x; a point drawn there at (x', y') with
    // depth d is the frame point (d, y', -x').
    w.form().actionViewRight->trigger();
    EXPECT_EQ(w.drawingDepth(), -512);
    press(Qt::LeftButton, QPointF(3000, 2000));
    // Worked through: the depth is -512 and the press is at (3000, 2000), so the frame point is
    // (-512, 2000, -3000).
    EXPECT_EQ(scene->pressPoint().x, -512);
    EXPECT_EQ(scene->pressPoint().y, 2000);
    EXPECT_EQ(scene->pressPoint().z, -3000);
    // A right press leaves the point as it was.
    press(Qt::RightButton, QPointF(9000, 9000));
    EXPECT_EQ(scene->pressPoint().y, 2000);
    w.form().actionViewTop->trigger();
    // The top view takes its depth from y. It is 2000 from the second left press, not 1024 from
    // the first and not 9000 from the right press.
    EXPECT_EQ(w.drawingDepth(), 2000);
}

// --- The drawing view -------------------------------------------------------------------------

struct RenderedView
{
    EditorFixture f;
    AnimationEditor::AnimationEditor* w = nullptr;
    AnimationEditorView* view = nullptr;

    RenderedView()
    {
        KX::Sequence* animation = f.addAnimation(1, 0);
        w = &f.open();
        view = w->form().editorView;
        w->openSequence(f.model->indexOfItem(animation));
        w->show();
        // The view gets its final size only once the window is shown and laid out. Fitting before
        // that would use the wrong size, and the second settle() lets the fitted view repaint.
        settle();
        view->zoomToDrawingArea();
        settle();
    }

    QImage grab() const { return view->viewport()->grab().toImage(); }
    // Gives viewport pixels, the same coordinates that grab() has at a device pixel ratio of 1.
    // The result is rounded to whole pixels, so tests for thin lines also look at the neighbours.
    QPoint at(double x, double y) const { return view->mapFromScene(QPointF(x, y)); }
};

// Takes the strongest channel, so that a pure red or blue pixel counts as bright as a white one.
int brightness(QRgb c)
{
    return std::max({qRed(c), qGreen(c), qBlue(c)});
}

TEST(AnimationEditorViewTest, GridAxisFrameAndLabelsArePainted)
{
    RenderedView r;
    r.w->gridCombo()->setCurrentIndex(3);
    settle();
    const QImage image = r.grab();
    image.save(screenshotPath(QStringLiteral("grid-8192")));

    // Lines at -32768, -24576 ... 24576; 32768 lies outside; the axis is brighter.
    const int y = r.at(0, 4000).y();
    // The row at y = 4000 runs between the horizontal lines at 0 and 8192, so only vertical lines
    // cross it. The loop begins one step inside, because the white frame lies on the line at
    // -32768.
    for (int v = -24576; v < 32768; v += 8192) {
        const int x = r.at(v, 0).x();
        // An antialiased line may fall between two pixels: its light is summed over three.
        int light = 0;
        for (int dx = -1; dx <= 1; ++dx)
            light += brightness(image.pixel(x + dx, y));
        // The two ranges do not overlap, 85 to 135 for the axis and 35 to 70 for the others, so
        // passing both bounds also proves that the axis is the brighter line.
        EXPECT_GE(light, v == 0 ? 85 : 35) << v;
        EXPECT_LE(light, v == 0 ? 135 : 70) << v;
    }
    // Halfway between the lines at 0 and 8192 the picture must be dark. A grid drawn with half the
    // step would fail here.
    const int between = r.at(4096, 0).x();
    EXPECT_LT(brightness(image.pixel(between, y)), 20);
    // The white frame of the drawing area.
    const QPoint corner = r.at(32768, 0);
    // Looks two pixels to either side of the right edge and keeps the brightest, as rounding may
    // put the frame line beside the computed pixel.
    int frame = 0;
    for (int dx = -2; dx <= 2; ++dx)
        frame = std::max(frame, brightness(image.pixel(corner.x() + dx, corner.y())));
    EXPECT_GE(frame, 200);

    // The labels differ with the view direction: left of the area "X-" in front, "Z+" seen from the right.
    auto labelBox = [&](const QImage& picture) {
        const QPoint a = r.at(-32768 - 3000, 1000), b = r.at(-32768, -1000);
        return picture.copy(QRect(a, b).normalized());
    };
    const QImage front = labelBox(image);
    int lit = 0;
    for (int yy = 0; yy < front.height(); ++yy)
        for (int xx = 0; xx < front.width(); ++xx)
            lit += brightness(front.pixel(xx, yy)) > 150 ? 1 : 0;
    EXPECT_GT(lit, 3) << "a label left of the area";
    r.w->form().actionViewRight->trigger();
    settle();
    const QImage right = r.grab();
    right.save(screenshotPath(QStringLiteral("grid-right-view")));
    // Compares the pixels of two equally placed strips, so it proves only that the label changed,
    // not what it says.
    EXPECT_NE(labelBox(right), front);
}

TEST(AnimationEditorViewTest, BackgroundImageOnlyInFrontAndBackViews)
{
    RenderedView r;
    // Without the grid no line can cross the tested pixel and change its colour.
    r.w->form().actionShowGrid->setChecked(false);
    QImage red(64, 64, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    r.w->dropBackgroundImage(red);
    struct Case
    {
        QAction* view;
        bool shown;
    };
    Ui_EditorWindow& ui = r.w->form();
    const Case cases[] = {{ui.actionViewFront, true},
                          {ui.actionViewTop, false},
                          {ui.actionViewRight, false},
                          {ui.actionViewRear, true},
                          {ui.actionViewBottom, false}};
    for (const Case& c : cases) {
        c.view->trigger();
        settle();
        // The image is one solid red, so any pixel it covers will do.
        const QRgb centre = r.grab().pixel(r.at(1000, 1000));
        EXPECT_EQ(qRed(centre) > 200, c.shown) << c.view->objectName().toStdString();
    }
    // The loop ends in the bottom view, which does not paint the image, yet the colour can still
    // be read: it comes from the image itself and not from what is on the screen.
    EXPECT_EQ(r.view->backgroundColorAt(QPointF(0, 0)), 0xffff0000u);
}

TEST(AnimationEditorViewTest, ZoomStopsAtScaleOne)
{
    RenderedView r;
    QAction* zoomIn = r.w->form().actionZoomIn;
    QAction* zoomOut = r.w->form().actionZoomOut;
    EXPECT_FALSE(zoomOut->isEnabled()) << "fitted to the area, nothing further out";
    // The bound of 200 ends the loop even if the action never becomes disabled; the check after it
    // then fails instead of the test hanging.
    for (int i = 0; i < 200 && zoomIn->isEnabled(); ++i)
        zoomIn->trigger();
    EXPECT_FALSE(zoomIn->isEnabled());
    EXPECT_DOUBLE_EQ(r.view->transform().m11(), 1.0);
    // At the limit one scene unit is one pixel. The vertical scale is negative because y grows
    // upwards in the scene and downwards on the screen.
    EXPECT_DOUBLE_EQ(r.view->transform().m22(), -1.0);
    zoomOut->trigger();
    EXPECT_TRUE(zoomIn->isEnabled());
    EXPECT_TRUE(zoomOut->isEnabled());
    r.w->form().actionZoomToDrawingArea->trigger();
    EXPECT_FALSE(zoomOut->isEnabled());
}

// --- Drops ---------------------------------------------------------------------------------------

struct DropCase
{
    const char* name;
    Qt::DropAction dropAction;
    bool dropped;
};

// Builds one drag event and sends it directly to the scene, with no real drag and no view
// involved. The event only points to the data, which must live until the call returns. It starts
// unaccepted, so nothing is taken as accepted before the scene has handled it.
void sendDrag(QGraphicsScene* scene, QEvent::Type type, const QMimeData* data, const QPointF& at,
              Qt::DropAction action = Qt::CopyAction)
{
    QGraphicsSceneDragDropEvent event(type);
    event.setScenePos(at);
    event.setMimeData(data);
    event.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
    event.setProposedAction(action);
    event.setDropAction(action);
    event.setAccepted(false);
    QCoreApplication::sendEvent(scene, &event);
}

TEST(AnimationEditorSceneTest, InternalDragPreviewsThenDropsAsOneStep)
{
    const DropCase cases[] = {
        {"copy", Qt::CopyAction, true},
        // An ignored drop ends the drag as a leave would: nothing stays in the frame.
        {"ignore", Qt::IgnoreAction, false},
    };
    for (const DropCase& c : cases) {
        EditorFixture f;
        KX::Sequence* animation = f.addAnimation(1, 1);
        AnimationEditor::AnimationEditor& w = f.open();
        w.openSequence(f.model->indexOfItem(animation));
        KX::Frame* frame = w.currentFrame();
        ASSERT_NE(frame, nullptr);
        AnimationEditorScene* scene = w.itemView()->scene();

        // The test keeps ownership of the dragged object, and the mime data is made from a plain
        // pointer to it.
        std::unique_ptr<KX::ShowFileItem> dragged(rectangleObject(1000, 1000, 3000, 5000, 0xff0000ffu));
        std::unique_ptr<QMimeData> data(ShowFileModel::createMimeData({dragged.get()}));
        QUndoStack* stack = f.model->undoStack(0);
        const int steps = stack->count();

        sendDrag(scene, QEvent::GraphicsSceneDragEnter, data.get(), QPointF(-5000, 4000));
        ASSERT_EQ(frame->childCount(), 2u) << c.name;
        auto* preview = static_cast<KX::VectorObject*>(frame->child(1));
        EXPECT_EQ(preview->layer(), animation->layers()->child(0));
        KX::Vector centre = preview->boundingBox().center();
        // The object is moved so that its centre lies under the cursor. Its own centre is (2000,
        // 3000), so entering at (-5000, 4000) shifts it by (-7000, 1000).
        EXPECT_DOUBLE_EQ(centre.x, -5000);
        EXPECT_DOUBLE_EQ(centre.y, 4000);
        sendDrag(scene, QEvent::GraphicsSceneDragMove, data.get(), QPointF(2000, -6000));
        centre = preview->boundingBox().center();
        EXPECT_DOUBLE_EQ(centre.x, 2000);
        EXPECT_DOUBLE_EQ(centre.y, -6000);
        EXPECT_EQ(stack->count(), steps) << "the preview is no undo step";

        sendDrag(scene, QEvent::GraphicsSceneDrop, data.get(), QPointF(2000, -6000), c.dropAction);
        // Both ways of ending the drag must clear this list, or the next drag would start with
        // stale previews.
        EXPECT_TRUE(scene->dragItems().empty());
        if (!c.dropped) {
            EXPECT_EQ(frame->childCount(), 1u) << c.name;
            EXPECT_EQ(stack->count(), steps);
            continue;
        }
        ASSERT_EQ(frame->childCount(), 2u) << "no duplicate of the preview";
        ASSERT_EQ(stack->count(), steps + 1);
        EXPECT_EQ(stack->text(stack->count() - 1), QStringLiteral("Drop Items into Frame"));
        // The object is fetched from the frame again, because the preview pointer need not be the
        // object that was dropped for good.
        centre = static_cast<KX::VectorObject*>(frame->child(1))->boundingBox().center();
        EXPECT_DOUBLE_EQ(centre.x, 2000);
        EXPECT_DOUBLE_EQ(centre.y, -6000);
        EXPECT_TRUE(w.itemView()->selectionModel()->isSelected(f.model->indexOfItem(frame->child(1))));
        // A single undo takes the whole drop back and a single redo restores it, without bringing
        // the preview back.
        stack->undo();
        EXPECT_EQ(frame->childCount(), 1u);
        stack->redo();
        EXPECT_EQ(frame->childCount(), 2u);
    }
}

TEST(AnimationEditorSceneTest, DragLeaveAndFramePayloads)
{
    EditorFixture f;
    KX::Sequence* animation = f.addAnimation(1, 0);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(animation));
    KX::Frame* frame = w.currentFrame();
    AnimationEditorScene* scene = w.itemView()->scene();

    // A whole frame carries its objects; parts outside the area are cut off on the drop.
    KX::Frame dragged;
    dragged.appendChild(rectangleObject(-1000, -1000, 1000, 1000, 0xffffffffu));
    dragged.appendChild(rectangleObject(20000, -1000, 22000, 1000, 0xffffffffu));
    std::unique_ptr<QMimeData> data(ShowFileModel::createMimeData({&dragged}));
    // The frame's two objects arrive one by one in the shown frame; the dragged frame itself is
    // not nested in it.
    sendDrag(scene, QEvent::GraphicsSceneDragEnter, data.get(), QPointF(0, 0));
    EXPECT_EQ(frame->childCount(), 2u);
    sendDrag(scene, QEvent::GraphicsSceneDragLeave, data.get(), QPointF(0, 0));
    EXPECT_EQ(frame->childCount(), 0u);

    // The leave has cleared the first preview, so this drag starts anew and its drop has to end
    // with two objects, not four.
    sendDrag(scene, QEvent::GraphicsSceneDragEnter, data.get(), QPointF(20000, 0));
    sendDrag(scene, QEvent::GraphicsSceneDrop, data.get(), QPointF(20000, 0));
    ASSERT_EQ(frame->childCount(), 2u);
    const KX::BoundingBox kept = static_cast<KX::VectorObject*>(frame->child(1))->boundingBox();
    EXPECT_LE(kept.max.x, 32768.0 + 1e-6) << "cut to the drawing area";

    // A locked layer takes no preview.
    static_cast<KX::Layer*>(animation->layers()->child(0))->setEnabled(false);
    // The count stays at the two objects dropped before, so the locked layer stops the preview
    // already on entering and not just at the drop.
    sendDrag(scene, QEvent::GraphicsSceneDragEnter, data.get(), QPointF(0, 0));
    EXPECT_EQ(frame->childCount(), 2u);
}

TEST(AnimationEditorSceneTest, DroppedFilesAreLocalOnly)
{
    RenderedView r;
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(QColor(0, 0, 255));
    const QString path = r.f.folder.filePath(QStringLiteral("background.png"));
    ASSERT_TRUE(picture.save(path));
    struct Case
    {
        QUrl url;
        bool loaded;
    };
    // The refused cases come first: once the last one has loaded its image, hasImage() would be
    // true for whatever followed.
    const Case cases[] = {
        {QUrl(QStringLiteral("http://127.0.0.1:9/background.png")), false},
        {QUrl::fromLocalFile(r.f.folder.filePath(QStringLiteral("missing.png"))), false},
        {QUrl::fromLocalFile(path), true},
    };
    AnimationEditorScene* scene = r.w->itemView()->scene();
    for (const Case& c : cases) {
        QMimeData data;
        data.setUrls({c.url});
        sendDrag(scene, QEvent::GraphicsSceneDragEnter, &data, QPointF(0, 0));
        sendDrag(scene, QEvent::GraphicsSceneDrop, &data, QPointF(0, 0));
        EXPECT_EQ(r.view->hasImage(), c.loaded) << c.url.toString().toStdString();
    }
    // Opaque blue is the colour of the saved picture, so the file's content has really arrived in
    // the view.
    EXPECT_EQ(r.view->backgroundColorAt(QPointF(0, 0)), 0xff0000ffu);
}

// Loads a real ILDA file where one is installed, opens it like any other animation and judges the
// result by the lit pixels. Elsewhere the test is skipped and not failed.
TEST(AnimationEditorWindowTest, ImportedIldaFrameIsShown)
{
    const QString path = QStringLiteral("/usr/share/laserboy/ild/in.ild");
    if (!QFile::exists(path))
        GTEST_SKIP() << "laserboy-indep is not installed";
    EditorFixture f;
    KX::ShowFileItem* loaded = f.model->loadFile(path, true);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(uint32_t(loaded->typeId()), KX::TypeId::Sequence);
    // The loaded animation has to be part of the show before it can be opened, because
    // openSequence() takes a model index.
    f.collection->appendChild(loaded);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(loaded));
    w.show();
    settle();
    w.form().editorView->zoomToDrawingArea();
    settle();
    ASSERT_NE(w.currentFrame(), nullptr);
    EXPECT_GT(w.itemView()->pathObjects().size(), 0u);
    const QImage window = w.grab().toImage();
    window.save(screenshotPath(QStringLiteral("ilda-frame")));
    // Something besides the grid and the frame is lit inside the area: the frame's strokes.
    const QImage view = w.form().editorView->viewport()->grab().toImage();
    // Grey and white pixels have equal channels and do not count; a pixel such as (200, 100, 100)
    // does, as its red and green differ by 100. Every second pixel in both directions is read, so
    // 50 hits stand for about 200 coloured pixels.
    int coloured = 0;
    for (int y = 0; y < view.height(); y += 2)
        for (int x = 0; x < view.width(); x += 2) {
            const QRgb c = view.pixel(x, y);
            coloured += (std::abs(qRed(c) - qGreen(c)) > 60 || std::abs(qGreen(c) - qBlue(c)) > 60) ? 1 : 0;
        }
    EXPECT_GT(coloured, 50);
}

} // namespace
