// The editor window's settings and grid: what it keeps between runs and how entered points
// are snapped and held inside the drawing area.

#include "app/animationeditor/animationeditor.h"

#include "app/animationeditor/animationeditorframelist.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/shell/shellservices.h"
#include "app/showtree/userprompt.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace AnimationEditor {

namespace {

// Part of the name of nearly each stored setting; changing it makes values saved earlier
// unreachable, and the defaults in readSettings() apply instead.
const char* const Prefix = "animationeditor/";

QString key(const char* name)
{
    return QString::fromLatin1(Prefix) + QString::fromLatin1(name);
}

} // namespace

// Restores what writeSettings() stored. Key names and number codes have to agree between the two,
// and each value has a default for the first run.
void AnimationEditor::readSettings()
{
    QSettings& settings = m_services.settings();
    const QVariant geometry = settings.value(key("geometry"));
    if (geometry.isValid())
        restoreGeometry(geometry.toByteArray());
    // The 0 passed to restoreState() is the state version and must equal the one given to
    // saveState() in writeSettings(); with another number Qt rejects the stored layout.
    const QVariant state = settings.value(key("windowState"));
    if (state.isValid())
        restoreState(state.toByteArray(), 0);
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    // This key is spelled out in full and does not go through key(). Without a stored path the
    // first pictures folder is used, or an empty string if the platform reports none.
    m_backgroundImagePath = settings
                                .value(QStringLiteral("AnimationEditor/BackgroundImageFile"),
                                       pictures.isEmpty() ? QString() : pictures.first())
                                .toString();
    rotatedCopiesCount = settings.value(key("rotatedCopiesNumberOfCopies"), 6).toInt();
    tilesX = settings.value(key("tiledCopiesNumberOfTilesX"), 2).toInt();
    tilesY = settings.value(key("tiledCopiesNumberOfTilesY"), 2).toInt();
    starProngs = settings.value(key("starNumberOfProngs"), 6).toInt();
    polygonCorners = settings.value(key("polygonNumberOfCorners"), 6).toInt();
    ui.frameList->morphInbetweens = settings.value(key("morphInbetweens"), 10).toInt();
    m_rasterRows = settings.value(key("rasterRows"), 10).toInt();
    m_rasterColumns = settings.value(key("rasterCols"), 10).toInt();
    m_rasterUniDirectional = settings.value(key("rasterUniDirectional"), false).toBool();

    // While this is set, comboBoxGridChanged() takes the stored step of a custom entry instead of
    // opening its dialog. It must be cleared again below, or the user could no longer enter a
    // step.
    m_gridRestoring = true;
    // Held in the range the step is entered in, whatever the store holds.
    const int linear = std::clamp(settings.value(key("gridCustomLinear"), DefaultCustomStep).toInt(),
                                  MinCustomStep, MaxCustomStep);
    const int radial = std::clamp(settings.value(key("gridCustomRadial"), DefaultCustomStep).toInt(),
                                  MinCustomStep, MaxCustomStep);
    m_gridCombo->setItemText(CustomLinearEntry,
                             gridEntryText(CustomLinearEntry, linear, GridEntryNaming::Restored));
    // The item data, not the text, carries the step. comboBoxGridChanged() and writeSettings()
    // read it from there, so it has to be in place before the stored entry is applied.
    m_gridCombo->setItemData(CustomLinearEntry, linear);
    m_gridCombo->setItemText(CustomRadialEntry,
                             gridEntryText(CustomRadialEntry, radial, GridEntryNaming::Restored));
    m_gridCombo->setItemData(CustomRadialEntry, radial);
    const int selection = settings.value(key("gridSelection"), 0).toInt();
    // A stored index outside the list, such as the -1 of a combo box without a current entry,
    // leaves the grid untouched.
    if (selection >= 0 && selection < GridEntryCount) {
        // A step entry takes effect exactly once, also when it is the one already shown.
        const QSignalBlocker blocker(m_gridCombo);
        m_gridCombo->setCurrentIndex(selection);
        if (!gridEntries()[size_t(selection)].separator)
            comboBoxGridChanged(selection);
    }
    m_gridRestoring = false;

    // The line style is restored with trigger() and not setChecked(), so that slots on triggered()
    // run as they would for a click.
    ui.actionSnapToGrid->setChecked(settings.value(key("gridSnap"), false).toBool());
    (settings.value(key("gridDots"), false).toBool() ? ui.actionGridDots : ui.actionGridLines)->trigger();
    // Codes are 2 for conic and 3 for radial; 1 and anything unknown give linear. They have to
    // match the data() of the actions, because that is what writeSettings() stores.
    const int fill = settings.value(key("gradientFill"), 1).toInt();
    (fill == 2   ? ui.actionGradientConic
     : fill == 3 ? ui.actionGradientRadial
                 : ui.actionGradientLinear)
        ->setChecked(true);
    // Same scheme: 2 repeats, 3 reflects, and any other value pads.
    const int spread = settings.value(key("gradientRepetition"), 1).toInt();
    (spread == 2   ? ui.actionGradientRepeat
     : spread == 3 ? ui.actionGradientReflect
                   : ui.actionGradientPad)
        ->setChecked(true);
    ui.actionDistributeAccents->setChecked(settings.value(key("distributeAccents"), false).toBool());
    ui.actionShowPrevious->setChecked(settings.value(key("showLastPic"), false).toBool());
    ui.actionShowBlanking->setChecked(settings.value(key("showBlanking"), false).toBool());
    ui.actionBackgroundImageKeepAspect->setChecked(
        settings.value(key("backgroundImageKeepAspect"), false).toBool());
    ui.actionBackgroundImageMonochrome->setChecked(
        settings.value(key("backgroundImageMonochrome"), false).toBool());
    ui.actionPreviewPingPong->setChecked(settings.value(key("previewPingPong"), false).toBool());
    // On unless stored otherwise, unlike the other switches restored here.
    ui.actionPreviewLoop->setChecked(settings.value(key("previewLoop"), true).toBool());
    (settings.value(key("previewBackwards"), false).toBool() ? ui.actionPreviewBackward
                                                             : ui.actionPreviewForward)
        ->trigger();
    // Here 1 means the selected frames and 2 all frames; any other number falls back to the
    // current frame.
    const int previewSelection = settings.value(key("previewSelection"), 0).toInt();
    (previewSelection == 1   ? ui.actionPreviewSelectedFrames
     : previewSelection == 2 ? ui.actionPreviewAllFrames
                             : ui.actionPreviewCurrentFrame)
        ->setChecked(true);
    m_previewFpsSpin->setValue(settings.value(key("previewFps"), 4).toDouble());
}

// Gives null both for a missing group and for a group with nothing checked, so writeSettings()
// needs one test to fall back to the default code.
QAction* AnimationEditor::checkedOrNull(QActionGroup* group) const
{
    return group ? group->checkedAction() : nullptr;
}

void AnimationEditor::writeSettings()
{
    QSettings& settings = m_services.settings();
    settings.setValue(key("geometry"), saveGeometry());
    settings.setValue(key("windowState"), saveState(0));
    settings.setValue(key("rotatedCopiesNumberOfCopies"), uint(rotatedCopiesCount));
    settings.setValue(key("tiledCopiesNumberOfTilesX"), uint(tilesX));
    settings.setValue(key("tiledCopiesNumberOfTilesY"), uint(tilesY));
    settings.setValue(key("starNumberOfProngs"), uint(starProngs));
    settings.setValue(key("polygonNumberOfCorners"), uint(polygonCorners));
    settings.setValue(key("morphInbetweens"), uint(ui.frameList->morphInbetweens));
    settings.setValue(key("rasterRows"), uint(m_rasterRows));
    settings.setValue(key("rasterCols"), uint(m_rasterColumns));
    settings.setValue(key("rasterUniDirectional"), m_rasterUniDirectional);
    // Taken from the item data because the entry text is only a label built around the step.
    settings.setValue(key("gridCustomLinear"), m_gridCombo->itemData(CustomLinearEntry).toInt());
    settings.setValue(key("gridCustomRadial"), m_gridCombo->itemData(CustomRadialEntry).toInt());
    settings.setValue(key("gridSelection"), m_gridCombo->currentIndex());
    settings.setValue(key("gridSnap"), ui.actionSnapToGrid->isChecked());
    settings.setValue(key("gridDots"), ui.actionGridDots->isChecked());
    QAction* shape = checkedOrNull(m_gradientShapeGroup);
    QAction* spread = checkedOrNull(m_gradientSpreadGroup);
    // With no action checked, the code that readSettings() also uses as its default is written.
    settings.setValue(key("gradientFill"), shape ? shape->data().toInt() : 1);
    settings.setValue(key("gradientRepetition"), spread ? spread->data().toInt() : 1);
    settings.setValue(key("distributeAccents"), ui.actionDistributeAccents->isChecked());
    settings.setValue(key("showLastPic"), ui.actionShowPrevious->isChecked());
    settings.setValue(key("showBlanking"), ui.actionShowBlanking->isChecked());
    settings.setValue(key("backgroundImageKeepAspect"), ui.actionBackgroundImageKeepAspect->isChecked());
    settings.setValue(key("backgroundImageMonochrome"), ui.actionBackgroundImageMonochrome->isChecked());
    settings.setValue(key("previewLoop"), ui.actionPreviewLoop->isChecked());
    settings.setValue(key("previewPingPong"), ui.actionPreviewPingPong->isChecked());
    settings.setValue(key("previewBackwards"), ui.actionPreviewBackward->isChecked());
    QAction* preview = checkedOrNull(m_previewSelectionGroup);
    settings.setValue(key("previewSelection"), preview ? preview->data().toInt() : 0);
    settings.setValue(key("previewFps"), m_previewFpsSpin->value());
}

// Ignoring the event keeps the window open. Only a close that goes ahead reaches writeSettings(),
// so a refused one leaves the stored settings as they were.
void AnimationEditor::closeEvent(QCloseEvent* event)
{
    // However the window is closed, the gesture ends before the question to save.
    endGesture();
    if (!askSave()) {
        event->ignore();
        return;
    }
    event->accept();
    writeSettings();
    QMainWindow::closeEvent(event);
}

bool AnimationEditor::askSave()
{
    return true;
}

// Applies a grid entry: finds its step, asks for it if the entry is a custom one, then updates the
// view. Besides user choices it serves readSettings(), which calls it directly with the combo box
// signals blocked.
void AnimationEditor::comboBoxGridChanged(int index)
{
    // Qt reports -1 when a combo box loses its current entry, and separators take up an index too;
    // neither stands for a grid.
    if (index < 0 || index >= GridEntryCount || gridEntries()[size_t(index)].separator)
        return;
    int step = m_gridCombo->itemData(index).toInt();
    // A custom entry asks for its step each time it is chosen, starting from the last one, except
    // while settings are being restored.
    if ((index == CustomLinearEntry || index == CustomRadialEntry) && !m_gridRestoring) {
        QInputDialog dialog(this);
        dialog.setWindowTitle(tr("Enter Grid Value"));
        dialog.setLabelText(tr("Grid:"));
        dialog.setInputMode(QInputDialog::IntInput);
        dialog.setIntRange(MinCustomStep, MaxCustomStep);
        dialog.setIntStep(1);
        dialog.setIntValue(step);
        const bool accepted = m_services.prompt().runDialog(dialog) == QDialog::Accepted;
        // A refused dialog keeps the old step. The entry is then written back with that step, and
        // the method returns before m_gridStep and m_gridKind change.
        const int value = accepted ? dialog.intValue() : step;
        m_gridCombo->setItemText(index, gridEntryText(index, value, GridEntryNaming::Entered));
        m_gridCombo->setItemData(index, value);
        if (!accepted)
            return;
        step = value;
    }
    // Step and kind are stored before the action is checked, so a slot that reacts to the check,
    // such as one calling toggleGrid(), already finds the new values.
    m_gridStep = step;
    m_gridKind = gridKindOfEntry(index);
    // Picking an entry also shows the grid, and so does restoring one in readSettings().
    ui.actionShowGrid->setChecked(true);
    ui.editorView->setGrid(true, m_gridStep, m_gridKind, m_gridStyle);
}

// Step, kind and style are kept in the members while the grid is hidden, so showing it again
// brings back the same grid.
void AnimationEditor::toggleGrid(bool on)
{
    ui.editorView->setGrid(on, m_gridStep, m_gridKind, m_gridStyle);
}

// Passes on the present state of the show action, so choosing a style while the grid is hidden
// records the style without making the grid appear.
void AnimationEditor::gridDisplayChanged()
{
    QAction* checked = m_gridStyleGroup->checkedAction();
    // The style code travels in the data() of the checked action; with none checked, lines are
    // used.
    m_gridStyle = checked ? checked->data().toInt() : GridLines;
    ui.editorView->setGrid(ui.actionShowGrid->isChecked(), m_gridStep, m_gridKind, m_gridStyle);
}

} // namespace AnimationEditor
