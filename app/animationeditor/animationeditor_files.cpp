// Showing an animation, and the window's side of the file commands.

#include "app/animationeditor/animationeditor.h"
#include "app/animationeditor/animationeditorfiles.h"
#include "app/animationeditor/animationeditorframelist.h"
#include "app/animationeditor/animationeditorlayers.h"
#include "app/animationeditor/editorwidgets.h"
#include "app/animationeditor/lists/filteredlistview.h"
#include "app/animationeditor/lists/filterproxymodel.h"
#include "app/animationeditor/view/tool.h"
#include "app/shell/shellservices.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/colorpalette.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/gradientcollection.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/typeids.h"

#include <QAbstractItemView>
#include <QAction>
#include <QLabel>
#include <QTableView>
#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QItemSelectionModel>

namespace AnimationEditor {

using KX::isOfType;

// The window as the file commands see it.
class AnimationEditor::FilesLink final : public AnimationEditorFiles::Host
{
  public:
    explicit FilesLink(AnimationEditor& editor) : m_editor(editor) {}
    QWidget* dialogParent() override { return &m_editor; }
    KX::Sequence* shownAnimation() const override { return m_editor.shownAnimation(); }
    KX::Frame* currentFrame() const override { return m_editor.currentFrame(); }
    bool askSave() override { return m_editor.askSave(); }
    std::unique_ptr<KX::ColorPalette> defaultPalette() override { return m_editor.defaultPalette(); }
    std::unique_ptr<KX::GradientCollection> defaultGradients() override { return m_editor.defaultGradients(); }
    void openSequence(const QModelIndex& index) override { m_editor.openSequence(index); }
    // Tells whether the frame list is the edit target and fills selected only then. On false the
    // caller's list is left as it was, so the return value has to be looked at before the list.
    bool frameListTargeted(QModelIndexList& selected) const override
    {
        if (m_editor.editTarget() != EditTarget::Frames)
            return false;
        selected = m_editor.ui.frameList->selectionModel()->selectedIndexes();
        return true;
    }

  private:
    // A plain reference is enough, because the window passes itself in and owns the link through
    // m_filesLink.
    AnimationEditor& m_editor;
};

void AnimationEditor::buildFiles()
{
    // The link comes first, since the file commands are constructed with a reference to it.
    m_filesLink = std::make_unique<FilesLink>(*this);
    m_files = std::make_unique<AnimationEditorFiles>(m_services, *m_filesLink);
}

void AnimationEditor::fileNew()
{
    m_files->fileNew();
}

// The shown animation is not stored anywhere: it is worked out from the root of the frame list.
// That root is the folder of frames, and the folder's parent is the animation. A frame opened
// outside an animation clears the root, so the result is null and the actions that need an
// animation go grey.
KX::Sequence* AnimationEditor::shownAnimation() const
{
    ShowFileModel* model = showModel();
    const QModelIndex frames = ui.frameList->rootIndex();
    if (!model || !frames.isValid())
        return nullptr;
    KX::ShowFileItem* folder = model->itemFromIndexOrNull(frames);
    KX::ShowFileItem* animation = folder ? folder->parent() : nullptr;
    return isOfType(animation, KX::TypeId::Sequence) ? static_cast<KX::Sequence*>(animation) : nullptr;
}

void AnimationEditor::wireFileActions()
{
    ShowFileModel* model = showModel();
    if (!model)
        return;
    m_files->trackModel(model);
    // Undo and redo of an aspect change reach the drawing area through the model.
    connect(model, &QAbstractItemModel::dataChanged, this, [this] {
        // The signal comes for changes anywhere in the model, so the aspect is compared first and
        // the list is touched only when the two differ.
        if (KX::Sequence* animation = shownAnimation()) {
            if (animation->frames() && animation->frames()->aspectRatio() != ui.frameList->aspect())
                ui.frameList->setAspect(animation->frames()->aspectRatio());
        }
    });
    // The models have to be set before the connection below. A Qt item view gets a new selection
    // model with each setModel(), so a connection made earlier would listen to one no longer in
    // use.
    ui.colorList->setModel(m_paletteProxy);
    ui.gradientList->setModel(m_gradientProxy);
    // Saving the current gradient needs one.
    if (QItemSelectionModel* gradients = ui.gradientList->selectionModel())
        connect(gradients, &QItemSelectionModel::currentChanged, this, [this] { updateFileActions(); });
    updateFileActions();
}

// Recomputes the enabled state from what is shown now, so it has to run again after the root, the
// current frame or the current gradient changes. Printing needs a frame, clearing is content with
// a frame or an animation, and saving a gradient needs both an animation and a current gradient.
void AnimationEditor::updateFileActions()
{
    const bool shown = shownAnimation() != nullptr;
    for (QAction* action :
         {ui.actionSave, ui.actionSaveAs, ui.actionPaletteLoad, ui.actionPaletteSaveAs, ui.actionPaletteImport,
          ui.actionPaletteExport,
          ui.actionPaletteSetToDefault, ui.actionPaletteSetToVantorel, ui.actionPaletteSetToILDA,
          ui.actionPaletteSetToILDAStandard, ui.actionGradientsLoad, ui.actionGradientsSaveAs,
          ui.actionGradientsSetToDefault, ui.actionGradientsSetToVantorel, ui.actionLoadGradient,
          ui.actionPaletteSaveAsDefault, ui.actionGradientsSaveAsDefault})
        action->setEnabled(shown);
    ui.actionSaveCurrentGradient->setEnabled(shown && ui.gradientList->currentIndex().isValid());
    ui.actionClearFrame->setEnabled(currentFrame() != nullptr || shown);
    ui.actionPrint->setEnabled(currentFrame() != nullptr);
    updateBackgroundActions();
}

// Gives the index in the terms of the list's own model. An index of the source model means nothing
// to a view on a filter proxy, so the proxy translates when there is one; otherwise the show model
// answers directly, with an invalid index for a null item.
QModelIndex AnimationEditor::listIndexOf(const QAbstractItemView* list, KX::ShowFileItem* item) const
{
    if (auto* proxy = qobject_cast<FilterProxyModel*>(list->model()))
        return proxy->indexForItem(item);
    ShowFileModel* model = showModel();
    return model && item ? model->indexOfItem(item) : QModelIndex();
}

// Takes an index of the show model that names either an animation or a single frame; another kind
// of item leaves the lists alone, though the gesture has ended by then. The layers, palette,
// gradients and aspect are set up first, then the frame list and the drawing, and the label and
// actions last because they read the new state.
void AnimationEditor::openSequence(const QModelIndex& index)
{
    // The shell's way of switching the document: the gesture belongs to the animation that goes.
    endGesture();
    ShowFileModel* model = showModel();
    KX::ShowFileItem* item = model && index.isValid() ? model->itemFromIndexOrNull(index) : nullptr;
    if (!item)
        return;
    KX::Sequence* animation = nullptr;
    QModelIndex framesIndex;
    if (isOfType(item, KX::TypeId::Frame)) {
        KX::ShowFileItem* folder = item->parent();
        // The folder's parent is checked because a frame may lie outside an animation. In that
        // case animation stays null and framesIndex invalid, and the code below shows the frame
        // alone.
        if (folder && isOfType(folder->parent(), KX::TypeId::Sequence)) {
            animation = static_cast<KX::Sequence*>(folder->parent());
            framesIndex = model->indexOfItem(folder);
        }
    } else if (isOfType(item, KX::TypeId::Sequence)) {
        animation = static_cast<KX::Sequence*>(item);
    } else {
        return;
    }
    m_layers->showLayersOf(animation);
    if (animation) {
        const struct
        {
            FilteredListView* list;
            FilterProxyModel* proxy;
            uint32_t type;
        } lists[] = {{ui.colorList, m_paletteProxy, KX::TypeId::ColorPalette},
                     {ui.gradientList, m_gradientProxy, KX::TypeId::GradientCollection}};
        for (const auto& l : lists) {
            KX::ShowFileItem* folder = animation->firstChildOfType(l.type);
            // An animation without such a folder gets an invalid root, so the list does not stay
            // on the folder of the animation shown before.
            l.list->setRootIndex(folder && l.proxy ? l.proxy->indexForItem(folder) : QModelIndex());
        }
    }
    if (animation && animation->frames())
        ui.frameList->setAspect(animation->frames()->aspectRatio());
    if (animation)
        setPreviewTargets(animation);
    if (isOfType(item, KX::TypeId::Sequence)) {
        if (!animation->frames())
            return;
        const QModelIndex frames = model->indexOfItem(animation->frames());
        ui.frameList->setRootIndex(frames);
        // The index is invalid when the folder has no rows, which is how an animation without
        // frames is told apart below.
        const QModelIndex first = model->index(0, 0, frames);
        ui.frameList->setCurrentIndex(first);
        // With no frame the drawing must not stay on a frame of the animation shown before.
        m_itemView->setRootIndex(first.isValid() ? first : QModelIndex());
    } else {
        if (framesIndex.isValid()) {
            ui.frameList->setRootIndex(framesIndex);
            ui.frameList->setCurrentIndex(index);
        } else {
            // A frame on its own has no list to stand in. Clearing the root also makes
            // shownAnimation() return null.
            ui.frameList->setRootIndex(QModelIndex());
        }
        m_itemView->setRootIndex(index);
    }
    // Read only now, since the text, the insert action and updateFileActions() all depend on the
    // root and current index set above.
    m_frameLabel->setText(ui.frameList->positionText());
    ui.actionInsertFrame->setEnabled(ui.frameList->rootIndex().isValid());
    updateFileActions();
}

} // namespace AnimationEditor
