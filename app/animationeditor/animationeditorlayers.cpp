/*
 * Fills the layer table for one animation and turns clicks, the two toggle actions, the new layer
 * dialog and the delete command into changes of the layers. attach comes first, since it makes the
 * proxy that showLayersOf needs to root the table at an animation's layer folder. The table's
 * current index is the shared state: currentLayer reads it, layerChanged copies that layer's state
 * onto the actions, and the two toggled handlers copy the actions back to the layer.
 */
#include "app/animationeditor/animationeditorlayers.h"

#include "app/shell/shellservices.h"
#include "app/animationeditor/layernewdialog.h"
#include "app/animationeditor/lists/filterproxymodel.h"
#include "app/animationeditor/lists/layerlockdelegate.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QUndoStack>
#include <QWidget>

namespace AnimationEditor {

namespace {

KX::Layer* asLayer(KX::ShowFileItem* item)
{
    // The static cast checks nothing itself, so the type id is compared first; null and items of
    // another kind both give null.
    return item && uint32_t(item->typeId()) == KX::TypeId::Layer ? static_cast<KX::Layer*>(item) : nullptr;
}

QModelIndex toSource(const QAbstractItemView* list, const QModelIndex& index)
{
    // Without a proxy on the table the index already belongs to the source model.
    if (auto* proxy = qobject_cast<QAbstractProxyModel*>(list->model()))
        return proxy->mapToSource(index);
    return index;
}

} // namespace

AnimationEditorLayers::AnimationEditorLayers(ShellServices& services, QTableView& list,
                                             QAction& visibleAction, QAction& lockedAction, QWidget& window)
    : m_services(services), m_list(list), m_visibleAction(visibleAction), m_lockedAction(lockedAction),
      m_window(window)
{
}

void AnimationEditorLayers::attach(ShowFileModel* model)
{
    if (model)
        m_proxy = new FilterProxyModel(&m_window, model->root(), model);
    // Columns 0 and 1 are the visible and lock switches that layerClicked flips; the flag tells
    // their delegates apart.
    m_list.setItemDelegateForColumn(0, new LayerLockDelegate(&m_list, true));
    m_list.setItemDelegateForColumn(1, new LayerLockDelegate(&m_list, false));
    m_list.setModel(m_proxy);
    m_list.setRootIndex(QModelIndex());
    m_list.setColumnWidth(0, 32);
    m_list.setColumnWidth(2, 80);
    connect(&m_list, &QAbstractItemView::clicked, this, &AnimationEditorLayers::layerClicked);
    // setModel gives the view a new selection model, so this connection has to come after it; made
    // earlier, it would stay on the old one.
    connect(m_list.selectionModel(), &QItemSelectionModel::currentChanged, this,
            &AnimationEditorLayers::layerChanged);
}

void AnimationEditorLayers::showLayersOf(KX::Sequence* animation)
{
    // If the animation, its layer folder or the proxy is missing, the table keeps showing what it
    // showed before.
    if (!animation || !animation->layers() || !m_proxy)
        return;
    // The root has to be an index of the proxy, because that is the model the table holds.
    const QModelIndex layers = m_proxy->indexForItem(animation->layers());
    m_list.setRootIndex(layers);
    m_list.resizeColumnsToContents();
    // The two switches keep their icon's width, so that the dock shows the layer's name whole.
    m_list.setColumnWidth(0, 32);
    m_list.setColumnWidth(1, 32);
    // Room for four digits in the table's font and 8 pixels more.
    m_list.setColumnWidth(2, m_list.fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
    // When this moves the current index, the selection model calls layerChanged, so the two
    // actions follow the newly shown animation.
    m_list.setCurrentIndex(m_proxy->index(0, 0, layers));
}

KX::Layer* AnimationEditorLayers::currentLayer() const
{
    const QModelIndex index = m_list.currentIndex();
    ShowFileModel* model = m_services.model();
    if (!index.isValid() || !model)
        return nullptr;
    // Whichever column is current, the item is looked up through column 0 of its row.
    return asLayer(model->itemFromIndexOrNull(index.sibling(index.row(), 0)));
}

void AnimationEditorLayers::layerChanged()
{
    const QModelIndex index = m_list.currentIndex();
    KX::Layer* layer = currentLayer();
    if (!index.isValid() || !layer) {
        // Without a current layer the actions are unchecked as well as disabled, so that they do
        // not go on showing the last layer's state.
        for (QAction* action : {&m_visibleAction, &m_lockedAction}) {
            action->setChecked(false);
            action->setEnabled(false);
        }
        return;
    }
    if (index.column() == 2 || index.column() == 3)
        return;
    m_visibleAction.setEnabled(true);
    m_visibleAction.setChecked(layer->isVisible());
    m_lockedAction.setEnabled(true);
    // Locked is the inverse of enabled: an enabled layer leaves this action unchecked.
    m_lockedAction.setChecked(!layer->isEnabled());
}

void AnimationEditorLayers::layerVisibleToggled()
{
    if (KX::Layer* layer = currentLayer()) {
        // layerChanged sets the check mark from the layer, which can arrive here as a toggle; the
        // comparison keeps that from writing the same state back.
        if (layer->isVisible() != m_visibleAction.isChecked())
            layer->setVisible(m_visibleAction.isChecked());
    }
}

void AnimationEditorLayers::layerLockedToggled()
{
    if (KX::Layer* layer = currentLayer()) {
        // A checked action means enabled false, hence the negation on both the comparison and the
        // write.
        if (layer->isEnabled() != !m_lockedAction.isChecked())
            layer->setEnabled(!m_lockedAction.isChecked());
    }
}

void AnimationEditorLayers::layerClicked(const QModelIndex& index)
{
    if (!index.isValid() || (index.column() != 0 && index.column() != 1) || !m_services.model())
        return;
    QModelIndex source = index;
    if (auto* proxy = qobject_cast<QAbstractProxyModel*>(m_list.model()))
        source = proxy->mapToSource(index);
    KX::Layer* layer = asLayer(m_services.model()->itemFromIndexOrNull(source.sibling(source.row(), 0)));
    if (!layer)
        return;
    if (index.column() == 0) {
        layer->setVisible(!layer->isVisible());
        // Hiding by the icon also locks; showing again leaves the lock.
        if (!layer->isVisible())
            layer->setEnabled(false);
    } else {
        layer->setEnabled(!layer->isEnabled());
    }
}

// Takes the folder from the current layer or else from the table's root, then asks until number
// and name are both free in it. Cancel changes nothing, since the layer is made only after the
// loop.
void AnimationEditorLayers::layerNew()
{
    ShowFileModel* model = m_services.model();
    KX::Layer* current = currentLayer();
    KX::ShowFileItem* folder = current ? current->parent() : nullptr;
    // An animation without layers has no current one, but its layer folder is still the table's
    // root.
    if (!folder && model && m_list.rootIndex().isValid()) {
        QModelIndex root = m_list.rootIndex();
        if (auto* proxy = qobject_cast<QAbstractProxyModel*>(m_list.model()))
            root = proxy->mapToSource(root);
        folder = model->itemFromIndexOrNull(root);
    }
    if (!folder || uint32_t(folder->typeId()) != KX::TypeId::Layers)
        return;
    // The current layer's number and name are the starting points for the proposals; without one
    // they are 0 and empty.
    int32_t number = current ? current->layerId() : 0;
    std::string name = current ? current->name() : std::string();
    LayerNewDialog dialog(&m_window);
    for (;;) {
        // Filled in again on each round, so that after a clash the refused entry is the start of
        // the next proposal.
        dialog.lineEditLayerName->setText(
            QString::fromStdString(KX::ShowFileItem::uniqueChildName(folder, nullptr, name)));
        dialog.spinBoxLayerNumber->setValue(int(freeLayerNumber(folder, number)));
        if (dialog.exec() != QDialog::Accepted)
            return;
        name = dialog.lineEditLayerName->text().toUtf8().toStdString();
        number = dialog.spinBoxLayerNumber->value();
        // The user can overwrite both proposals, so they are checked again; the number comes
        // first, and one clash is reported at a time.
        if (layerNumberUsed(folder, number)) {
            m_services.prompt().critical(
                &m_window, tr("New Layer"),
                tr("A layer with number %1 already exists.\nPlease choose another layer number.").arg(number));
            continue;
        }
        if (folder->findChild(name)) {
            m_services.prompt().critical(
                &m_window, tr("New Layer"),
                tr("A layer with name \"%1\" already exists.\nPlease choose another layer name.")
                    .arg(QString::fromStdString(name)));
            continue;
        }
        break;
    }
    auto* layer = new KX::Layer(number);
    // Named before it is appended, so that the layer enters the tree complete.
    layer->setName(name);
    folder->appendChild(layer);
}

// Turns the selection into item pointers before any row goes, because each removal shifts the rows
// that the remaining indexes stand for. The removals then run in one undo macro.
void AnimationEditorLayers::deleteSelectedLayers()
{
    ShowFileModel* model = m_services.model();
    QUndoStack* stack = model ? model->undoStack(0) : nullptr;
    const QModelIndex root = toSource(&m_list, m_list.rootIndex());
    KX::ShowFileItem* folder = model && root.isValid() ? model->itemFromIndexOrNull(root) : nullptr;
    if (!folder || !stack)
        return;
    std::vector<KX::ShowFileItem*> layers;
    QModelIndexList selected;
    if (m_list.selectionModel()) {
        // Gives rows selected across all their columns; a row with a single selected cell does not
        // count.
        for (const QModelIndex& index : m_list.selectionModel()->selectedRows(0))
            selected << toSource(&m_list, index);
    }
    for (const QModelIndex& index : selected) {
        KX::ShowFileItem* item = model->itemFromIndexOrNull(index);
        if (item && item->parent() == folder && uint32_t(item->typeId()) == KX::TypeId::Layer)
            layers.push_back(item);
    }
    // Leaving before beginMacro keeps an empty step off the undo stack.
    if (layers.empty())
        return;
    stack->beginMacro(tr("Delete selected Layers"));
    for (KX::ShowFileItem* layer : layers) {
        // A copy, because removing a dependent can change the layer's own set while the loop runs;
        // the count check below skips those that have left the set meanwhile.
        const std::vector<KX::ShowFileItem*> dependents(layer->dependents().begin(), layer->dependents().end());
        for (KX::ShowFileItem* dependent : dependents) {
            // Snapshots and clipboard copies link to layers too; only tree objects are removed.
            if (!dependent->parent() || !layer->dependents().count(dependent) ||
                dependent->root() != folder->root())
                continue;
            model->removeRows(int(dependent->index()), 1, model->indexOfItem(dependent->parent()));
        }
        // The layer goes after its dependents, so that undo, which runs backwards, brings it back
        // before them. Its row is read only now: with rows 1 and 2 selected, removing row 1 first
        // moves the other layer to row 1.
        model->removeRows(int(layer->index()), 1, root);
    }
    stack->endMacro();
}

} // namespace AnimationEditor
