/*
 * Gives the drawing tools their access to the editor window: a tool is created for a window and
 * then uses these methods to reach the scene, adjust accent settings, pick colours and record its
 * edits. Edits go through the show model with a text for the undo step. New objects and snapshots
 * passed in are given up by the caller: without a model to take them they are deleted here.
 */
#include "app/animationeditor/animationeditor.h"
#include "app/animationeditor/editorwidgets.h"
#include "app/animationeditor/dialogs/textdialog.h"
#include "app/animationeditor/tools/toolfactory.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/tool.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/shell/shellservices.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frame.h"

#include <QAction>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTimer>
#include <QUndoStack>

namespace AnimationEditor {

Tool* Tool::create(AnimationEditor* window, int id)
{
    return window ? createTool(*window, id) : nullptr;
}

QGraphicsScene* AnimationEditor::drawingScene() const
{
    return m_itemView->scene();
}

void AnimationEditor::addDrawnObject(KX::Frame* frame, KX::ShowFileItem* object, const QString& text)
{
    ShowFileModel* model = showModel();
    if (!model || !frame) {
        delete object;
        return;
    }
    // The row is fixed before the insertion: a frame with 4 children gives row 4, and child(4) is
    // then the new object.
    const int row = int(frame->childCount());
    if (!model->insertItem(frame, row, object, text))
        return;
    if (QItemSelectionModel* selection = m_itemView->selectionModel()) {
        if (KX::ShowFileItem* drawn = frame->child(unsigned(row)))
            selection->select(model->indexOfItem(drawn), QItemSelectionModel::SelectCurrent);
    }
}

// `before` is the earlier state and `object` the live one that already carries the edit. Without a
// model `before` is deleted and the edit stays in place, unrecorded.
void AnimationEditor::recordObjectChange(KX::ShowFileItem* before, KX::ShowFileItem* object, const QString& text)
{
    ShowFileModel* model = showModel();
    if (!model) {
        delete before;
        return;
    }
    model->modifyItem(before, object, false, text);
}

// Must pair with an earlier beginMacro() on the same stack.
void AnimationEditor::endUndoMacro()
{
    if (ShowFileModel* model = showModel()) {
        if (QUndoStack* stack = model->undoStack(0))
            stack->endMacro();
    }
}

bool AnimationEditor::runTextDialog()
{
    TextDialog dialog(this, &textOptions, laserFontLibrary());
    return dialog.exec() == QDialog::Accepted;
}

const KX::ShowFileItem* AnimationEditor::laserFontLibrary()
{
    return m_services.laserFontLibrary(false);
}

void AnimationEditor::requestSelectTool()
{
    // Queued: the tool asking is still inside its own event handler.
    QTimer::singleShot(0, this, [this] {
        // Tested when the timer fires, not when the request is made. With the window as context
        // object, the call is dropped if the window is gone by then.
        if (!isSelectToolActive())
            ui.actionSelect->trigger();
    });
}

void AnimationEditor::setAccentIntensity(double intensity)
{
    // The value is stored directly and both widgets are silenced until return, so neither reports
    // its new value back while the two are brought into line. The slider counts hundredths: 0.75
    // becomes 75.
    m_accentIntensity = intensity;
    const QSignalBlocker blocker(ui.doubleSpinBoxAccent);
    const QSignalBlocker sliderBlocker(ui.sliderAccent);
    ui.doubleSpinBoxAccent->setValue(intensity);
    // Truncated toward zero, as the spin box does it.
    ui.sliderAccent->setValue(int(intensity * 100));
}

bool AnimationEditor::distributeAccents() const
{
    return ui.actionDistributeAccents->isChecked();
}

// Unlike recordObjectChange(), this hands over a replacement for an item still in place. False
// also means that there was no model or item, and then the replacement is deleted.
bool AnimationEditor::replaceItem(KX::ShowFileItem* item, KX::ShowFileItem* replacement, const QString& text)
{
    ShowFileModel* model = showModel();
    if (!model || !item) {
        delete replacement;
        return false;
    }
    return model->modifyItem(item, replacement, true, text);
}

void AnimationEditor::pickColor(uint32_t argb)
{
    ui.colortriangle->setColor(QColor::fromRgba(argb));
    // The triangle reports the changes it makes; where it reported none the picked colour still
    // becomes the current one.
    if ((m_editAccentColor ? m_accentColor : m_pathColor) != argb)
        colorTriangleChange(QColor::fromRgba(argb));
}

// On false `argb` is left as it was.
bool AnimationEditor::backgroundColorAt(const QPointF& scenePoint, uint32_t& argb) const
{
    if (!ui.editorView->hasImage())
        return false;
    argb = ui.editorView->backgroundColorAt(scenePoint);
    return true;
}

QPointF AnimationEditor::cursorScenePosition() const
{
    return ui.editorView->mapToScene(ui.editorView->mapFromGlobal(QCursor::pos()));
}

void AnimationEditor::addPastedObjects(KX::Frame* frame, const std::vector<KX::ShowFileItem*>& objects,
                                       const QString& text)
{
    ShowFileModel* model = showModel();
    QUndoStack* stack = model ? model->undoStack(0) : nullptr;
    if (!frame || !stack) {
        for (KX::ShowFileItem* object : objects)
            delete object;
        return;
    }
    QItemSelectionModel* selection = m_itemView->selectionModel();
    // Cleared first because the objects after the first are added to the selection one by one; the
    // old selection would otherwise stay mixed in.
    if (selection)
        selection->clearSelection();
    const int first = int(frame->childCount());
    // The macro joins the insertions into one undo step. It carries the text, so the single
    // insertions pass an empty one. With 3 children present, two pasted objects go to rows 3 and
    // 4.
    stack->beginMacro(text);
    for (size_t i = 0; i < objects.size(); ++i) {
        if (!model->insertItem(frame, first + int(i), objects[i], QString()))
            continue;
        KX::ShowFileItem* placed = frame->child(unsigned(first + int(i)));
        if (!selection || !placed)
            continue;
        // The first becomes the current item too.
        if (i == 0)
            selection->setCurrentIndex(model->indexOfItem(placed), QItemSelectionModel::SelectCurrent);
        else
            selection->select(model->indexOfItem(placed), QItemSelectionModel::Select);
    }
    stack->endMacro();
}

} // namespace AnimationEditor
