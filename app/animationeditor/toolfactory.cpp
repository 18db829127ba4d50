#include "app/animationeditor/animationeditor.h"
#include "app/animationeditor/animationeditorservices.h"
#include "app/animationeditor/dialogs/textdialog.h"
#include "app/animationeditor/tools/toolfactory.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/tool.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frame.h"

#include <QAction>
#include <QItemSelectionModel>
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
    const int row = int(frame->childCount());
    if (!model->insertItem(frame, row, object, text))
        return;
    if (QItemSelectionModel* selection = m_itemView->selectionModel()) {
        if (KX::ShowFileItem* drawn = frame->child(unsigned(row)))
            selection->select(model->indexOfItem(drawn), QItemSelectionModel::SelectCurrent);
    }
}

void AnimationEditor::recordObjectChange(KX::ShowFileItem* before, KX::ShowFileItem* object, const QString& text)
{
    ShowFileModel* model = showModel();
    if (!model) {
        delete before;
        return;
    }
    model->modifyItem(before, object, false, text);
}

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
    return m_services.laserFontLibrary();
}

void AnimationEditor::requestSelectTool()
{
    // Queued: the tool asking is still inside its own event handler.
    QTimer::singleShot(0, this, [this] {
        if (!isSelectToolActive())
            ui.actionSelect->trigger();
    });
}

} // namespace AnimationEditor
