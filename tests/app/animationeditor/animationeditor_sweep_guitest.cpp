// Every menu entry and button of the animation editor, and every button of the dialogs it opens,
// either is disabled or does something a user can see: it changes the document, opens a dialog or
// file dialog, says something in the status bar or a box, or changes what the window shows. Run in
// English and German; the enable rules of the selection and frame commands as a table; and a
// screenshot per language with a check that no button or label shows its text cut.

#include "tests/app/animationeditor/support/editorfixture.h"
#include "tests/support/elidedtexts.h"

#include "app/animationeditor/animationeditorframelist.h"
#include "app/animationeditor/animationeditorlayers.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/animationeditor/view/tool.h"
#include "app/shell/programstartup.h"
#include "engine/geometry/frames/colorpalette.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/frames/paletteformats.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "tests/app/animationeditor/support/toolidprint.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QButtonGroup>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QWidgetAction>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace KXAnimationEditorTest;
using AnimationEditor::ToolId;

// Node positions, colours and path flags of every vector object of the frame.
std::string frameSignature(const KX::Frame* frame)
{
    std::ostringstream out;
    if (!frame)
        return "none";
    for (const KX::LaserObject* object : frame->objects()) {
        out << object->typeId() << ':';
        if (uint32_t(object->typeId()) != KX::TypeId::VectorObject)
            continue;
        for (const KX::Path* path : static_cast<const KX::VectorObject*>(object)->paths()) {
            out << (path->isClosed() ? 'c' : 'o');
            for (size_t i = 0; i < path->nodeCount(); ++i) {
                const KX::PathNode& n = path->node(i);
                out << n.x << ',' << n.y << ',' << n.z << ',' << n.colourIn << ',' << n.colourOut << ','
                    << n.accentColour << ',' << n.accentIntensity << ',' << n.flags << ';';
            }
        }
        out << '|';
    }
    return out.str();
}

// What a dialog shows in its value widgets, the widget `except` left out.
std::string dialogValues(QDialog& dialog, const QWidget* except)
{
    std::ostringstream out;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w == except)
            continue;
        if (auto* spin = qobject_cast<QSpinBox*>(w))
            out << spin->value() << ' ';
        else if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
            out << d->value() << ' ';
        else if (auto* slider = qobject_cast<QAbstractSlider*>(w))
            out << slider->value() << ' ';
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            out << combo->currentIndex() << ' ';
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            out << button->isChecked() << ' ';
        else if (auto* line = qobject_cast<QLineEdit*>(w))
            out << line->text().toStdString() << ' ';
        else if (auto* text = qobject_cast<QTextEdit*>(w))
            out << text->document()->defaultFont().toString().toStdString() << ' '
                << int(text->alignment()) << ' ' << text->toHtml().toStdString() << ' ';
    }
    out << dialog.result() << dialog.isVisible();
    return out.str();
}

// Texts in the four languages; "en" installs none.
struct Translation
{
    ProgramTranslators translators;
    explicit Translation(const QString& language)
    {
        ProgramStartup::registerResources();
        if (language != QLatin1String("en"))
            translators = ProgramStartup::installTranslators(language);
    }
};

struct SweepEditor
{
    Translation language;
    EditorFixture f;
    KX::Sequence* animation = nullptr;
    AnimationEditor::AnimationEditor* w = nullptr;
    // Dialog buttons that did nothing, as "dialog title: button text".
    std::vector<std::string> deadDialogButtons;
    std::set<std::string> sweptDialogs;
    QStringList modalsClosed;
    QTimer modalCloser;

    explicit SweepEditor(const QString& code) : language(code)
    {
        animation = f.addAnimation(2, 2);
        // The outer object stands off the centre and the drawing plane, with accents and a
        // gradient, so that centring, flattening and removing accents and gradients change it.
        auto* offCentre = static_cast<KX::VectorObject*>(firstFrame()->child(1));
        offCentre->transform(KX::Matrix4::translation(KX::Vector(8000, 8000, 300)));
        for (KX::Path* path : offCentre->paths()) {
            KX::PathNodeList nodes = path->nodes();
            for (KX::PathNode& n : nodes) {
                n.accentColour = 0xffff0000u;
                n.accentIntensity = 1.0f;
            }
            path->setNodeList(nodes);
            KX::GradientFill fill;
            fill.setLine(KX::Vector(-2000, 0, 0), KX::Vector(2000, 0, 0), {{0.0, 0xffff0000u}, {1.0, 0xff0000ffu}},
                         KX::GradientFill::Linear, KX::GradientFill::Pad);
            path->applyGradientFill(fill);
        }
        auto* layer = static_cast<KX::Layer*>(animation->layers()->child(0));
        for (unsigned i = 0; i < animation->frames()->childCount(); ++i)
            for (KX::LaserObject* object : static_cast<KX::Frame*>(animation->frames()->child(i))->objects())
                object->setLayer(layer);
        w = &f.open();
        w->show();
        w->openSequence(f.model->indexOfItem(animation));
        // The built-in palette and gradients, as a new animation has them; the undo history
        // starts after them.
        w->form().actionPaletteSetToVantorel->trigger();
        w->form().actionGradientsSetToVantorel->trigger();
        for (int s = 0; s < 4; ++s) {
            if (QUndoStack* stack = f.model->undoStack(s))
                stack->clear();
        }
        f.services->userPrompt.dialogScript = [this](QDialog& dialog) { return sweepDialog(dialog); };
        // A box or input dialog a command opens itself (not through the prompt) is closed again.
        modalCloser.setInterval(20);
        QObject::connect(&modalCloser, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modalsClosed << modal->windowTitle();
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    sweepDialog(*dialog);
                modal->close();
            }
            if (QWidget* popup = QApplication::activePopupWidget()) {
                modalsClosed << popup->objectName();
                popup->close();
            }
        });
        modalCloser.start();
    }

    KX::Frame* firstFrame() const { return static_cast<KX::Frame*>(animation->frames()->child(0)); }

    // Each button of a dialog the editor runs, clicked once: something else in the dialog or in
    // the frame must follow. The dialog is then cancelled.
    int sweepDialog(QDialog& dialog)
    {
        const std::string title = dialog.windowTitle().toStdString();
        // The toolkit's print dialog is not the program's.
        if (dialog.inherits("QAbstractPrintDialog") || !sweptDialogs.insert(title).second)
            return QDialog::Rejected;
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (qobject_cast<QDialogButtonBox*>(button->parentWidget()) || !button->isEnabled() ||
                qobject_cast<QTabBar*>(button->parentWidget()))
                continue;
            // The chosen one of exclusive choices is chosen already.
            const bool exclusive = button->autoExclusive() || (button->group() && button->group()->exclusive());
            if (button->isCheckable() && button->isChecked() && exclusive)
                continue;
            const std::string before = dialogValues(dialog, button) + frameSignature(w->currentFrame());
            button->click();
            QCoreApplication::processEvents();
            if (dialogValues(dialog, button) + frameSignature(w->currentFrame()) == before)
                deadDialogButtons.push_back(title + ": " + button->text().toStdString() + " (" +
                                            button->objectName().toStdString() + ")");
        }
        QDialogButtonBox* box = dialog.findChild<QDialogButtonBox*>();
        if (box && box->button(QDialogButtonBox::Cancel))
            box->button(QDialogButtonBox::Cancel)->click();
        return QDialog::Rejected;
    }

    // Back to the first frame with both objects selected and the select tool current.
    void prepare(QAction* action)
    {
        for (int s = 0; s < 4; ++s) {
            if (QUndoStack* stack = f.model->undoStack(s))
                stack->setIndex(0);
        }
        Ui_EditorWindow& ui = w->form();
        const bool toolAction = action->actionGroup() && action->actionGroup()->actions().contains(ui.actionSelect);
        QAction* other = action == ui.actionSelect ? ui.actionDrawCircle : ui.actionSelect;
        if (toolAction || !w->isSelectToolActive())
            other->trigger();
        if (w->shownAnimation() != animation)
            w->openSequence(f.model->indexOfItem(animation));
        // Hiding and locking a layer are no undo steps.
        for (unsigned i = 0; i < animation->layers()->childCount(); ++i) {
            auto* layer = static_cast<KX::Layer*>(animation->layers()->child(i));
            layer->setVisible(true);
            layer->setEnabled(true);
        }
        w->layers().layerChanged();
        ui.frameList->setCurrentIndex(w->listIndexOf(ui.frameList, firstFrame()));
        // The edit commands act on the drawing, which has the keyboard focus; the view starts
        // zoomed out far.
        ui.editorView->setFocus();
        ui.editorView->setTransform(QTransform::fromScale(0.001, 0.001));
        QCoreApplication::processEvents();
        // Selecting all is tried on a partial selection, the rest on everything selected.
        w->objectSelection()->clearSelection();
        const QItemSelection all = w->selection().allObjectsSelection();
        if (action == ui.actionSelectAll && !all.isEmpty())
            w->objectSelection()->select(all.first().topLeft(), QItemSelectionModel::Select);
        else
            w->objectSelection()->select(all, QItemSelectionModel::Select);
        // A choice of an exclusive group is tried from another choice.
        if (QActionGroup* group = action->actionGroup(); group && group->isExclusive() && action->isChecked()) {
            for (QAction* other : group->actions()) {
                if (other != action && other->isEnabled()) {
                    other->trigger();
                    break;
                }
            }
        }
        QApplication::clipboard()->clear();
        f.services->userPrompt.names.clear();
    }

    // Everything an action may change that a user sees.
    std::string seen() const
    {
        std::ostringstream out;
        const KXTest::RecordingPrompt& p = f.services->userPrompt;
        for (int s = 0; s < 4; ++s) {
            if (QUndoStack* stack = f.model->undoStack(s))
                out << stack->index() << '/' << stack->count() << ' ';
        }
        out << p.shown.size() << ' ' << p.ranDialogs.size() << ' ' << p.urls.size() << ' '
            << f.services->calls.size() << ' ' << f.services->saves.size() << ' ' << modalsClosed.size() << '\n';
        Ui_EditorWindow& ui = w->form();
        for (QLabel* label : ui.statusbar->findChildren<QLabel*>())
            out << label->text().toStdString() << '|';
        out << '\n'
            << (w->currentTool() ? int(w->currentTool()->type()) : -1) << ' ' << w->viewDirection() << ' ';
        const QTransform t = ui.editorView->transform();
        out << t.m11() << ' ' << t.m22() << ' ' << t.dx() << ' ' << ui.editorView->horizontalScrollBar()->value()
            << ' ' << ui.editorView->verticalScrollBar()->value() << '\n';
        for (QAction* a : w->findChildren<QAction*>())
            out << a->isChecked();
        for (QWidget* bar : w->findChildren<QWidget*>()) {
            if (qobject_cast<QDockWidget*>(bar) || qobject_cast<QToolBar*>(bar))
                out << bar->isVisible();
        }
        out << ' ' << ui.frameList->currentIndex().row() << ' '
            << (w->objectSelection() ? w->objectSelection()->selectedIndexes().size() : 0) << ' '
            << (ui.colorList->selectionModel() ? ui.colorList->selectionModel()->selectedIndexes().size() : 0)
            << ' ' << frameSignature(w->currentFrame()) << ' ' << w->windowTitle().toStdString() << ' '
            << (QApplication::clipboard()->mimeData() ? QApplication::clipboard()->mimeData()->formats().size() : 0);
        return out.str();
    }

    // The window's own entries of its menu bar and tool bars (the controller's window and laser
    // actions and the widgets placed in menus are not the window's commands).
    std::vector<QAction*> entries() const
    {
        std::vector<QAction*> list;
        std::set<QAction*> menus;
        const std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            menus.insert(menu->menuAction());
            for (QAction* a : menu->actions()) {
                if (a->menu() && a->menu()->menuAction() == a && !a->data().isValid()) {
                    walk(a->menu());
                    continue;
                }
                list.push_back(a);
                if (a->menu())
                    walk(a->menu());
            }
        };
        for (QAction* top : w->menuBar()->actions()) {
            if (top->menu())
                walk(top->menu());
        }
        for (QToolBar* bar : w->findChildren<QToolBar*>())
            for (QAction* a : bar->actions())
                list.push_back(a);
        std::vector<QAction*> own;
        std::set<QAction*> done;
        for (QAction* a : list) {
            if (a->isSeparator() || qobject_cast<QWidgetAction*>(a) || menus.count(a) || !done.insert(a).second)
                continue;
            if (a == &f.services->laser || a == &f.services->other)
                continue;
            own.push_back(a);
        }
        return own;
    }
};

class EditorSweep : public ::testing::TestWithParam<const char*>
{
};

TEST_P(EditorSweep, EveryEntryIsDisabledOrDoesSomethingVisible)
{
    SweepEditor e(QString::fromLatin1(GetParam()));
    Ui_EditorWindow& ui = e.w->form();
    std::vector<std::string> dead;
    int tried = 0, disabled = 0;
    for (QAction* action : e.entries()) {
        // Closing and quitting end the run; they are checked below.
        if (action == ui.actionClose || action == ui.actionQuit)
            continue;
        e.prepare(action);
        if (!action->isEnabled()) {
            ++disabled;
            continue;
        }
        ++tried;
        const std::string before = e.seen();
        action->trigger();
        QCoreApplication::processEvents();
        if (e.seen() == before)
            dead.push_back(action->objectName().toStdString() + " \"" + action->text().toStdString() + "\"");
        ASSERT_TRUE(e.w) << "closed by " << action->objectName().toStdString();
    }
    EXPECT_GT(tried, 100);
    EXPECT_GT(disabled, 0);
    EXPECT_TRUE(dead.empty()) << ::testing::PrintToString(dead);
    EXPECT_TRUE(e.deadDialogButtons.empty()) << ::testing::PrintToString(e.deadDialogButtons);
    // The dialogs whose buttons were swept.
    for (const char* dialog : {"Numeric Edit", "Shift Colors", "Change Colors"})
        EXPECT_TRUE(e.sweptDialogs.count(QCoreApplication::translate(
                        dialog == std::string("Numeric Edit") ? "AnimationEditor::PathExplorerDialog"
                        : dialog == std::string("Shift Colors") ? "AnimationEditor::ShiftColorsDialog"
                                                                : "AnimationEditor::ChangeColorsDialog",
                        dialog)
                                                 .toStdString()))
            << dialog;

    ui.actionQuit->trigger();
    EXPECT_EQ(e.f.services->calls.back(), "quit");
    ui.actionClose->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(e.f.window.isNull(), 2000);
}

INSTANTIATE_TEST_SUITE_P(Languages, EditorSweep, ::testing::Values("en", "de"));

// No two entries of one menu share a text, in any language.
class MenuTexts : public ::testing::TestWithParam<const char*>
{
};

TEST_P(MenuTexts, NoTwoEntriesOfAMenuShareAText)
{
    SweepEditor e(QString::fromLatin1(GetParam()));
    std::vector<std::string> twins;
    const std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        std::map<QString, QString> seen;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || qobject_cast<QWidgetAction*>(a) || !a->isVisible())
                continue;
            const QString text = a->text().remove(QLatin1Char('&')).trimmed();
            auto it = seen.find(text);
            if (it != seen.end())
                twins.push_back(menu->title().toStdString() + ": " + text.toStdString() + " (" +
                                it->second.toStdString() + ", " + a->objectName().toStdString() + ")");
            seen[text] = a->objectName();
            if (a->menu())
                walk(a->menu());
        }
    };
    for (QAction* top : e.w->menuBar()->actions()) {
        if (top->menu())
            walk(top->menu());
    }
    EXPECT_TRUE(twins.empty()) << ::testing::PrintToString(twins);
    // Pasting objects and inserting a frame are told apart by their words, not only by their menus.
    Ui_EditorWindow& ui = e.w->form();
    EXPECT_NE(ui.editPasteAction->text().remove(QLatin1Char('&')), ui.actionInsertFrame->text().remove(QLatin1Char('&')));
    EXPECT_NE(ui.actionReverseFrames->text().remove(QLatin1Char('&')), ui.actionInvertColors->text().remove(QLatin1Char('&')));
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuTexts, ::testing::Values("en", "de", "ko", "zh"));

// The commands on selected objects follow the selection; frame commands follow the animation;
// Raster follows the background image.
TEST(EditorEnableRules, ActionsFollowSelectionAnimationAndBackground)
{
    SweepEditor e(QStringLiteral("en"));
    Ui_EditorWindow& ui = e.w->form();
    struct Case
    {
        QAction* action;
        bool noAnimation, nothingSelected, selected;
    };
    const Case cases[] = {
        {ui.actionRotateSelection, false, false, true},  {ui.actionShearSelection, false, false, true},
        {ui.actionTrapezSelection, false, false, true},  {ui.actionRotatedCopies, false, false, true},
        {ui.actionTiledCopies, false, false, true},      {ui.actionGradient, false, false, true},
        {ui.actionGradientLinear, false, false, true},   {ui.actionGradientRadial, false, false, true},
        {ui.actionGradientConic, false, false, true},    {ui.actionGradientPad, false, false, true},
        {ui.actionGradientRepeat, false, false, true},   {ui.actionGradientReflect, false, false, true},
        {ui.actionInvertColors, false, false, true},     {ui.actionRemoveAccents, false, false, true},
        {ui.actionRemoveGradients, false, false, true},  {ui.actionFlatten, false, false, true},
        {ui.actionRotatedCopiesNumberOfCopies, false, false, true},
        {ui.actionTiledCopiesNumberOfCopies, false, false, true},
        {ui.actionDuplicateFrame, false, true, true},    {ui.actionDeleteFrame, false, true, true},
        {ui.actionNameFrame, false, true, true},         {ui.actionGotoLastFrame, false, true, true},
        {ui.actionNextFrame, false, true, true},         {ui.actionGotoFirstFrame, false, false, false},
        {ui.actionPreviousFrame, false, false, false},   {ui.actionRaster, false, false, false},
        {ui.actionPaletteExport, false, true, true},
    };
    // A window that has shown nothing yet.
    {
        EditorFixture fresh;
        AnimationEditor::AnimationEditor& empty = fresh.open();
        Ui_EditorWindow& eu = empty.form();
        for (const Case& c : cases) {
            const QString name = c.action->objectName();
            QAction* same = empty.findChild<QAction*>(name);
            ASSERT_NE(same, nullptr);
            EXPECT_EQ(same->isEnabled(), c.noAnimation) << name.toStdString() << " without an animation";
        }
        EXPECT_FALSE(eu.actionRaster->isEnabled());
    }
    e.w->objectSelection()->clearSelection();
    for (const Case& c : cases)
        EXPECT_EQ(c.action->isEnabled(), c.nothingSelected) << c.action->objectName().toStdString() << " nothing selected";
    e.w->objectSelection()->select(e.w->selection().allObjectsSelection(), QItemSelectionModel::Select);
    for (const Case& c : cases)
        EXPECT_EQ(c.action->isEnabled(), c.selected) << c.action->objectName().toStdString() << " selected";
    // With a background image, Raster is offered.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    e.w->dropBackgroundImage(image);
    EXPECT_TRUE(ui.actionRaster->isEnabled());
}

// A gradient clicked in the list while objects are selected picks the gradient tool.
TEST(EditorEnableRules, GradientClickWithASelectionPicksTheGradientTool)
{
    SweepEditor e(QStringLiteral("en"));
    Ui_EditorWindow& ui = e.w->form();
    const QModelIndex gradient = ui.gradientList->model()->index(0, 0, ui.gradientList->rootIndex());
    ASSERT_TRUE(gradient.isValid());
    e.w->objectSelection()->clearSelection();
    emit ui.gradientList->clicked(gradient);
    EXPECT_EQ(e.w->currentTool()->type(), ToolId::Select);
    e.w->objectSelection()->select(e.w->selection().allObjectsSelection(), QItemSelectionModel::Select);
    emit ui.gradientList->clicked(gradient);
    EXPECT_EQ(e.w->currentTool()->type(), ToolId::Gradient);
}

// The palette's context menu holds Delete; Export writes the format of the filter chosen.
TEST(EditorPalette, ContextMenuAndExportInEachFormat)
{
    SweepEditor e(QStringLiteral("en"));
    Ui_EditorWindow& ui = e.w->form();
    EXPECT_EQ(ui.colorList->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(ui.colorList->actions().contains(ui.actionDeleteObjects));
    KXTest::RecordingPrompt& prompt = e.f.services->userPrompt;
    e.f.services->userPrompt.dialogScript = nullptr;
    struct Case
    {
        int filter;
        const char* name; // typed without a suffix: the format's is added
        const char* file;
        std::function<size_t(const std::string&)> entries;
    };
    const Case cases[] = {
        {0, "a", "a.rgb", [](const std::string& b) { return KX::parseRgb(b).entries.size(); }},
        {1, "b", "b.pal", [](const std::string& b) { return KX::parsePal(b).entries.size(); }},
        {2, "c", "c.rcb", [](const std::string& b) { return KX::parseKxbPalette(b).entries.size(); }},
        {3, "d", "d.hep", [](const std::string& b) { return KX::parseHeScanPalette(b).entries.size(); }},
    };
    const QStringList filters = {QStringLiteral("RGB Palette (*.rgb)"), QStringLiteral("LDS Palette (*.pal)"),
                                 QStringLiteral("LDS Color Buffer (*.rcb)"), QStringLiteral("HE Palette (*.hep)")};
    for (const Case& c : cases) {
        prompt.names.push_back(e.f.folder.filePath(QString::fromLatin1(c.name)));
        prompt.filterChoices.push_back(filters[c.filter]);
        ui.actionPaletteExport->trigger();
        EXPECT_EQ(prompt.dialogs.back().filter, filters.join(QStringLiteral(";;")));
        std::ifstream in(e.f.folder.filePath(QString::fromLatin1(c.file)).toStdString(), std::ios::binary);
        ASSERT_TRUE(in.good()) << c.file;
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The shown palette (15 colours) in at least the format's minimum of records.
        EXPECT_GE(c.entries(bytes), 15u) << c.file;
        EXPECT_TRUE(e.w->findChild<QLabel*>(QStringLiteral("statusLabel"))->text().contains(QLatin1String(c.file)));
    }
}

// Delete Area and Cut Area leave no emptied object behind.
TEST(EditorAreaCommands, DeleteAndCutAreaDropTheObjectsTheyEmptied)
{
    for (const bool cut : {false, true}) {
        SweepEditor e(QStringLiteral("en"));
        Ui_EditorWindow& ui = e.w->form();
        e.w->form().actionSnapToGrid->setChecked(false);
        KX::Frame* frame = e.w->currentFrame();
        ASSERT_EQ(frame->childCount(), 2u);
        ui.actionSelectArea->trigger();
        // Around the inner rectangle only (corners at +-2000); the outer one is left.
        e.w->setSelectionArea(QRectF(-3000, -3000, 6000, 6000), false);
        e.w->selectArea(false);
        if (cut)
            ui.editCutAction->trigger();
        else
            ui.actionDeleteObjects->trigger();
        frame = e.w->currentFrame();
        for (const KX::LaserObject* object : frame->objects()) {
            ASSERT_EQ(uint32_t(object->typeId()), KX::TypeId::VectorObject);
            EXPECT_FALSE(static_cast<const KX::VectorObject*>(object)->paths().empty()) << "cut " << cut;
        }
        EXPECT_EQ(frame->childCount(), 1u) << "cut " << cut;
        // The status line counts once the event loop is idle again.
        QCoreApplication::processEvents();
        const QLabel* count = nullptr;
        for (QLabel* label : ui.statusbar->findChildren<QLabel*>())
            if (label->text().contains(QLatin1String("Object")))
                count = label;
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->text(), QStringLiteral("1 Object"));
        // One step, undone whole.
        e.f.model->undoStack(0)->undo();
        EXPECT_EQ(e.w->currentFrame()->childCount(), 2u);
    }
}

// Optimize says what it changed.
TEST(EditorOptimize, StatusTellsTheBlankedMovesBeforeAndAfter)
{
    SweepEditor e(QStringLiteral("en"));
    e.w->form().actionOptimize->trigger();
    const QString said = e.w->findChild<QLabel*>(QStringLiteral("statusLabel"))->text();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Optimize: blanked moves "))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral(" before, "))) << said.toStdString();
}

// While the preview plays, the frame counter shows the frame the preview shows.
TEST(EditorPreview, FrameCounterFollowsThePreview)
{
    SweepEditor e(QStringLiteral("en"));
    Ui_EditorWindow& ui = e.w->form();
    ui.actionPreviewAllFrames->setChecked(true);
    ui.actionLaserPreview->setChecked(true);
    AnimationEditor::AnimationEditorFrameList& list = *ui.frameList;
    ASSERT_TRUE(list.previewStatusRunning());
    const int64_t period = int64_t(list.previewPlayer().framePeriod());
    list.previewPlayer().frameDue(0);
    list.previewPlayer().frameDue(period);
    list.updatePreviewStatus();
    EXPECT_EQ(e.w->frameLabel()->text(), QStringLiteral("Frame 2 of 2"));
    ui.frameList->setCurrentIndex(e.w->listIndexOf(ui.frameList, e.firstFrame()));
    list.updatePreviewStatus();
    EXPECT_EQ(e.w->frameLabel()->text(), QStringLiteral("Frame 2 of 2"));
    ui.actionLaserPreview->setChecked(false);
    EXPECT_FALSE(list.previewStatusRunning());
    EXPECT_EQ(e.w->frameLabel()->text(), QStringLiteral("Frame 1 of 2"));
}

// Tool tips of the tool buttons name the tool and its key.
TEST(EditorTexts, ToolTipsNameToolAndKey)
{
    SweepEditor e(QStringLiteral("en"));
    Ui_EditorWindow& ui = e.w->form();
    struct Case
    {
        QAction* action;
        const char* tip;
    } cases[] = {{ui.actionAccentize, "Accentize (X)"},        {ui.actionShearSelection, "Shear Selection (H)"},
                 {ui.actionDrawCurve, "Draw Curve (K)"},       {ui.actionSelect, "Select (V)"},
                 {ui.actionDrawCircle, "Draw Circle (C)"},     {ui.actionEyedropper, "Eyedropper (E)"}};
    for (const Case& c : cases)
        EXPECT_EQ(c.action->toolTip().toStdString(), c.tip);
    std::set<QString> keys;
    for (QAction* tool : ui.toolBarDrawingTool->actions()) {
        if (tool->isSeparator() || !tool->actionGroup())
            continue;
        EXPECT_FALSE(tool->shortcut().isEmpty()) << tool->objectName().toStdString();
        EXPECT_TRUE(keys.insert(tool->shortcut().toString()).second) << tool->objectName().toStdString();
    }
}

// The window in each language: a screenshot, and no button, check box or label narrower than its
// text needs.
class EditorScreens : public ::testing::TestWithParam<const char*>
{
};

TEST_P(EditorScreens, NoTextIsCut)
{
    SweepEditor e(QString::fromLatin1(GetParam()));
    e.w->objectSelection()->select(e.w->selection().allObjectsSelection(), QItemSelectionModel::Select);
    QCoreApplication::processEvents();
    // The layer table shows the layer's name whole.
    {
        QTableView* layers = e.w->form().layerList;
        const QModelIndex name = layers->model()->index(0, 3, layers->rootIndex());
        EXPECT_GE(layers->columnWidth(3), layers->fontMetrics().horizontalAdvance(name.data().toString()))
            << name.data().toString().toStdString();
    }
    std::vector<std::string> cut;
    for (QWidget* widget : e.w->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        QString text;
        if (auto* tool = qobject_cast<QToolButton*>(widget)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
                continue;
            text = tool->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->wordWrap())
                continue;
            text = label->text();
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)) > tabs->tabRect(i).width() - 4)
                    cut.push_back("tab " + tabs->tabText(i).toStdString());
            }
            continue;
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        if (widget->width() < widget->minimumSizeHint().width() ||
            widget->width() < widget->sizeHint().width())
            cut.push_back(widget->metaObject()->className() + std::string(" ") + widget->objectName().toStdString() +
                          " \"" + text.toStdString() + "\" " + std::to_string(widget->width()) + " < " +
                          std::to_string(widget->sizeHint().width()));
    }
    // Tab titles, choices, column titles and number fields as every window is measured.
    for (const QString& text : KXTest::elidedTexts(e.w))
        cut.push_back(text.toStdString());
    EXPECT_TRUE(e.w->grab().toImage().save(
        KXAnimationEditorTest::screenshotPath(QStringLiteral("editor-") + QLatin1String(GetParam())), "PNG"));
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
}

INSTANTIATE_TEST_SUITE_P(Languages, EditorScreens, ::testing::Values("en", "de", "ko", "zh"));

} // namespace
