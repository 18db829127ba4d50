// The Edit menu: delete, cut, copy, paste and the selection commands, on the list that has the
// focus or on the objects of the shown frame.

#include "app/animationeditor/animationeditor.h"

#include "app/animationeditor/animationeditorframelist.h"
#include "app/animationeditor/animationeditorlayers.h"
#include "app/animationeditor/tools/pasteplacementtool.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/tool.h"
#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/typeids.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QTableView>
#include <QUndoStack>

namespace AnimationEditor {

namespace {

// Looks through one proxy at most. The result is null if there is no model or the model underneath
// is not a ShowFileModel, so callers test it.
ShowFileModel* sourceModel(QAbstractItemModel* model)
{
    if (auto* proxy = qobject_cast<QAbstractProxyModel*>(model))
        return qobject_cast<ShowFileModel*>(proxy->sourceModel());
    return qobject_cast<ShowFileModel*>(model);
}

// Indexes of the view belong to the proxy when there is one; the show model can only work with its
// own, hence the mapping.
QModelIndex toSource(const QAbstractItemView* list, const QModelIndex& index)
{
    if (auto* proxy = qobject_cast<QAbstractProxyModel*>(list->model()))
        return proxy->mapToSource(index);
    return index;
}

QModelIndexList sourceSelection(const QAbstractItemView* list)
{
    QModelIndexList result;
    if (!list->selectionModel())
        return result;
    for (const QModelIndex& index : list->selectionModel()->selectedRows(0))
        result << toSource(list, index);
    return result;
}

// Blanks the vector objects in place and skips items of other types. The objects stay in the list
// they came from, so the caller's commit can still find them and drop the emptied ones.
void emptyVectorObjects(const std::vector<KX::ShowFileItem*>& objects)
{
    for (KX::ShowFileItem* item : objects) {
        if (uint32_t(item->typeId()) != KX::TypeId::VectorObject)
            continue;
        auto* object = static_cast<KX::LaserObject*>(item);
        // Read before assignAll overwrites the object and set again afterwards, so the emptied
        // object stays on its layer.
        KX::Layer* layer = object->layer();
        KX::VectorObject empty;
        object->assignAll(empty);
        object->setLayer(layer);
    }
}

} // namespace

// Picks what the Edit commands act on from the keyboard focus. Anything outside the four lists and
// their docks, or no focus at all, means the drawing.
AnimationEditor::EditTarget AnimationEditor::editTarget() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return EditTarget::Drawing;
    const struct
    {
        QWidget* list;
        QDockWidget* dock;
        EditTarget target;
    } targets[] = {
        {ui.layerList, ui.layersDock, EditTarget::Layers},
        {ui.colorList, ui.colorDock, EditTarget::Colors},
        {ui.gradientList, ui.gradientDock, EditTarget::Gradients},
        {ui.frameList, ui.framesDock, EditTarget::Frames},
    };
    // Focus on another widget inside a dock, such as a button beside the list, counts as focus on
    // that list. The list is compared separately, so it is recognised even where the dock is null.
    for (const auto& t : targets) {
        if (focus == t.list || focus == t.dock || (t.dock && t.dock->isAncestorOf(focus)))
            return t.target;
    }
    return EditTarget::Drawing;
}

// Null stands for the drawing; the commands use this to choose between their list branch and their
// drawing branch.
QAbstractItemView* AnimationEditor::targetList(EditTarget target) const
{
    switch (target) {
    case EditTarget::Layers:
        return ui.layerList;
    case EditTarget::Colors:
        return ui.colorList;
    case EditTarget::Gradients:
        return ui.gradientList;
    case EditTarget::Frames:
        return ui.frameList;
    case EditTarget::Drawing:
        break;
    }
    return nullptr;
}

bool AnimationEditor::areaToolActive() const
{
    // The area stays set only while the area-select tool made it, so a set area counts too.
    return (m_currentTool && m_currentTool->type() == ToolId::SelectArea) || m_selection->hasSelectionArea();
}

// With always false, the select tool and the area tool are both left as they are, so an area
// survives the call. With always true the current tool is reset in any case, and the area tool
// gives way to the select tool.
void AnimationEditor::switchToSelectTool(bool always)
{
    if (!always && (isSelectToolActive() || areaToolActive()))
        return;
    if (m_currentTool)
        m_currentTool->reset();
    if (!isSelectToolActive())
        ui.actionSelect->trigger();
}

// Takes one of four routes: layers go through their own handler, other lists through their source
// model, a selected area through a selection change, and whole objects through the show model with
// the item view's selection.
void AnimationEditor::editDelete()
{
    const EditTarget target = editTarget();
    if (target == EditTarget::Layers) {
        m_layers->deleteSelectedLayers();
        return;
    }
    if (QAbstractItemView* list = targetList(target)) {
        ShowFileModel* model = sourceModel(list->model());
        if (!model || !list->selectionModel())
            return;
        // The model removes what a selection over itself holds; the list sees it through a proxy.
        QItemSelectionModel sourceSelection(model);
        if (auto* proxy = qobject_cast<QAbstractProxyModel*>(list->model()))
            sourceSelection.select(proxy->mapSelectionToSource(list->selectionModel()->selection()),
                                   QItemSelectionModel::Select);
        else
            sourceSelection.select(list->selectionModel()->selection(), QItemSelectionModel::Select);
        // The view's selection is cleared before the rows go; the copy in sourceSelection still
        // tells the model what to remove.
        list->selectionModel()->clearSelection();
        model->removeSelected(0, &sourceSelection);
        // The removal leaves a current row that is not selected, because the selection was
        // cleared. Setting the same index again makes the view select it.
        list->setCurrentIndex(list->currentIndex());
        return;
    }
    ShowFileModel* model = showModel();
    if (!model)
        return;
    const bool area = areaToolActive();
    switchToSelectTool(false);
    if (area) {
        // The change is opened with the objects split at the area, so changeObjects holds the
        // pieces to be emptied. It must be open before they are touched, and the commit closes it.
        beginSelectionChange(true);
        emptyVectorObjects(m_selection->changeObjects());
        m_selection->commitDroppingEmptied(tr("Delete Area"));
        return;
    }
    model->removeSelected(0, m_itemView->selectionModel());
}

// Without an area this is a copy followed by a removal. With an area, copying and emptying share
// one selection change, so the objects are split only once.
void AnimationEditor::editCut()
{
    const EditTarget target = editTarget();
    ShowFileModel* model = showModel();
    if (targetList(target) || !model || !areaToolActive()) {
        editCopy();
        // editDelete works out the target from the focus again, so it reaches the same list as the
        // copy just made. The drawing branch removes the selected objects directly.
        if (targetList(target))
            editDelete();
        else if (model)
            model->removeSelected(0, m_itemView->selectionModel());
        return;
    }
    switchToSelectTool(false);
    beginSelectionChange(true);
    // The clipboard data has to be made before the next step, which empties these same objects.
    QApplication::clipboard()->setMimeData(ShowFileModel::createMimeData(m_selection->changeObjects()));
    emptyVectorObjects(m_selection->changeObjects());
    m_selection->commitDroppingEmptied(tr("Cut Area"));
}

// Copies the selected rows of the focused list, or else the area or the selected objects of the
// drawing. The drawing itself ends up unchanged.
void AnimationEditor::editCopy()
{
    const EditTarget target = editTarget();
    if (QAbstractItemView* list = targetList(target)) {
        if (ShowFileModel* model = sourceModel(list->model()))
            QApplication::clipboard()->setMimeData(model->mimeData(sourceSelection(list)));
        return;
    }
    ShowFileModel* model = showModel();
    if (!model)
        return;
    const bool area = areaToolActive();
    switchToSelectTool(false);
    if (area) {
        // The change is opened only to get the pieces cut at the area. Once they are on the
        // clipboard it is reverted, which puts the whole objects back.
        beginSelectionChange(true);
        QApplication::clipboard()->setMimeData(ShowFileModel::createMimeData(m_selection->changeObjects()));
        revertSelectionChange();
        return;
    }
    QApplication::clipboard()->setMimeData(model->mimeData(m_itemView->selectionModel()->selectedRows(0)));
}

// A focused list takes the data straight into its model. For the drawing the objects are decoded,
// moved, put on the current layer and handed to the placing tool, so they are not in the frame yet
// when this returns.
void AnimationEditor::editPaste()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const EditTarget target = editTarget();
    if (QAbstractItemView* list = targetList(target)) {
        ShowFileModel* model = sourceModel(list->model());
        const QModelIndex root = toSource(list, list->rootIndex());
        // An invalid root means the list is not showing the children of any item, so there is
        // nowhere to paste.
        if (!model || !root.isValid())
            return;
        if (!data || data->formats().isEmpty()) {
            setStatusText(tr("Nothing to paste."));
            return;
        }
        const QModelIndex current = list->currentIndex();
        // Pasting goes below the current row: with row 2 current the data lands at row 3, and with
        // no current row at 0, the top.
        const int row = current.isValid() ? current.row() + 1 : 0;
        model->dropMimeData(data, Qt::CopyAction, row, 0, root);
        return;
    }
    // Forced, so that an active area tool is left as well, before the placing tool starts.
    switchToSelectTool(true);
    KX::Frame* frame = currentFrame();
    KX::Layer* layer = currentLayer();
    if (!frame || !layer)
        return;
    if (!data || data->formats().isEmpty()) {
        setStatusText(tr("Nothing to paste."));
        return;
    }
    if (!layer->isEnabled()) {
        setStatusText(tr("Can't paste to disabled layer."));
        return;
    }
    Node centre;
    // The decoded items belong to this method until startFloatingSelection takes them over, so no
    // return may be added between the two without deleting them.
    std::vector<KX::ShowFileItem*> items = AnimationEditorScene::decodeDropItems(frame, centre, data);
    if (items.empty()) {
        setStatusText(tr("Nothing to paste."));
        return;
    }
    // The centre of the pasted vector objects goes to the origin (to the grid point nearest it).
    const KX::Vector inView = m_viewMatrix.map(KX::Vector(-centre.x, -centre.y, -centre.z, 0xff000000u, 0));
    // Snapping is done in view coordinates, on x and y only; the depth is kept. Say the view
    // matrix is the identity and the grid step 30: a centre of (100, 50, 0) gives (-100, -50),
    // which snaps to (-90, -60), so the centre lands on (10, -10).
    const Node snapped = snapToGrid(inView.x, inView.y);
    const KX::Vector offset = m_inverseViewMatrix.map(KX::Vector(snapped.x, snapped.y, inView.z, 0xff000000u, 0));
    for (KX::ShowFileItem* item : items) {
        auto* object = static_cast<KX::LaserObject*>(item);
        object->translate(offset);
        object->setLayer(layer);
    }
    startFloatingSelection(items);
}

// Takes ownership of the objects: they go to the placing tool or are deleted here.
void AnimationEditor::startFloatingSelection(const std::vector<KX::ShowFileItem*>& objects)
{
    // The objects float under the pointer until the placing tool lands them.
    m_pasteToolAction->trigger();
    if (!m_currentTool || m_currentTool->type() != ToolId::PastePlacement) {
        for (KX::ShowFileItem* item : objects)
            delete item;
        return;
    }
    // The type test above is what makes this cast valid; a trigger that did not bring up the
    // placing tool has already returned.
    static_cast<ToolFloatingSelection*>(m_currentTool)->setItems(objects);
}

// Adds to the selection. The list branch works on the view's own model and root index, so no
// mapping to the source is needed.
void AnimationEditor::editSelectAll()
{
    if (QAbstractItemView* list = targetList(editTarget())) {
        QAbstractItemModel* model = list->model();
        const int rows = model ? model->rowCount(list->rootIndex()) : 0;
        // An empty list is skipped, since rows - 1 would then be -1 and give no valid index. The
        // range names column 0 only, and the Rows flag widens it to full rows.
        if (rows > 0 && list->selectionModel())
            list->selectionModel()->select(QItemSelection(model->index(0, 0, list->rootIndex()),
                                                          model->index(rows - 1, 0, list->rootIndex())),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        return;
    }
    switchToSelectTool(true);
    if (m_itemView->selectionModel())
        m_itemView->selectionModel()->select(m_selection->allObjectsSelection(), QItemSelectionModel::Select);
}

// Toggles each row or object. With an area the objects are left alone, and the area is selected
// again with its inverted flag flipped.
void AnimationEditor::editInvertSelection()
{
    if (QAbstractItemView* list = targetList(editTarget())) {
        QAbstractItemModel* model = list->model();
        const int rows = model ? model->rowCount(list->rootIndex()) : 0;
        if (rows > 0 && list->selectionModel())
            list->selectionModel()->select(QItemSelection(model->index(0, 0, list->rootIndex()),
                                                          model->index(rows - 1, 0, list->rootIndex())),
                                           QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
        return;
    }
    const bool area = areaToolActive();
    switchToSelectTool(false);
    if (area) {
        selectArea(!m_selection->areaSelectionInverted());
        return;
    }
    if (m_itemView->selectionModel())
        m_itemView->selectionModel()->select(m_selection->allObjectsSelection(), QItemSelectionModel::Toggle);
}

} // namespace AnimationEditor
