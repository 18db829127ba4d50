/*
 * Points the preview projector combo at the projection busses of the show an animation belongs to,
 * and runs the sequence settings and path explorer dialogs. Both dialogs go through prompt() and
 * are skipped when there is no animation or frame to work on. The frame list is the shared state:
 * its root tells which animation the settings edit, and it takes over the aspect and the preview
 * projector that result.
 */
#include "app/animationeditor/animationeditor.h"

#include "app/animationeditor/animationeditorframelist.h"
#include "app/animationeditor/dialogs/pathexplorerdialog.h"
#include "app/animationeditor/dialogs/sequencesettingsdialog.h"
#include "app/animationeditor/lists/filterproxymodel.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/shell/shellservices.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/typeids.h"

#include <QComboBox>

namespace AnimationEditor {

UserPrompt& AnimationEditor::prompt() const
{
    return m_services.prompt();
}

void AnimationEditor::setPreviewTargets(KX::ShowFileItem* animation)
{
    ShowFileModel* model = showModel();
    KX::ShowFileItem* show = animation;
    // Climbs the parents until it meets the show; an animation outside a show ends with null and
    // the combo stays as it is.
    while (show && uint32_t(show->typeId()) != KX::TypeId::Show)
        show = show->parent();
    KX::ShowFileItem* busses = show ? show->firstChildOfType(KX::TypeId::ProjectionBusses) : nullptr;
    if (!model || !busses || !m_previewTargetProxy)
        return;
    // The combo stays silent while its model, root and index change in turn, so the frame list is
    // told once, by the explicit call at the end.
    const QSignalBlocker block(m_previewProjectorCombo);
    if (m_previewProjectorCombo->model() != m_previewTargetProxy)
        m_previewProjectorCombo->setModel(m_previewTargetProxy);
    m_previewProjectorCombo->setRootModelIndex(m_previewTargetProxy->indexForItem(busses));
    m_previewProjectorCombo->setCurrentIndex(0);
    m_previewProjectorCombo->setEnabled(true);
    ui.frameList->updatePreviewProjector();
}

void AnimationEditor::sequenceSettings()
{
    const QModelIndex root = ui.frameList->rootIndex();
    ShowFileModel* model = showModel();
    if (!model || !root.isValid())
        return;
    // The root is the folder of frames, so its parent is the animation; the cast gives null for
    // any other kind.
    auto* animation = dynamic_cast<KX::Sequence*>(model->itemFromIndexOrNull(root.parent()));
    if (!animation)
        return;
    SequenceSettingsDialog dialog(this, animation, model);
    if (prompt().runDialog(dialog) == QDialog::Accepted && animation->frames())
        ui.frameList->setAspect(animation->frames()->aspectRatio());
}

void AnimationEditor::pathExplorer()
{
    if (!currentFrame())
        return;
    PathExplorerDialog dialog(this, m_itemView, currentFrame());
    prompt().runDialog(dialog);
}

} // namespace AnimationEditor
