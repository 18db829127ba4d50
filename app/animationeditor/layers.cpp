// Layers of the shown animation (menu, list clicks, the new-layer dialog) and the joining of
// path ends on the current layer.

#include "app/animationeditor/animationeditor.h"
#include "app/animationeditor/layernewdialog.h"

#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/shell/shellservices.h"
#include "app/showtree/userprompt.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/typeids.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

LayerNewDialog::LayerNewDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LayerNewDialog"));
    setWindowTitle(tr("New Layer"));
    resize(216, 92);
    auto* verticalLayout = new QVBoxLayout(this);
    auto* horizontalLayout = new QHBoxLayout;
    auto* labelLayerName = new QLabel(tr("Layer Name:"), this);
    lineEditLayerName = new QLineEdit(this);
    lineEditLayerName->setObjectName(QStringLiteral("lineEditLayerName"));
    horizontalLayout->addWidget(labelLayerName);
    horizontalLayout->addWidget(lineEditLayerName);
    auto* horizontalLayout2 = new QHBoxLayout;
    auto* labelLayerNumber = new QLabel(tr("Layer Number:"), this);
    labelLayerNumber->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    spinBoxLayerNumber = new QSpinBox(this);
    spinBoxLayerNumber->setObjectName(QStringLiteral("spinBoxLayerNumber"));
    // QSpinBox clamps to this range, so no negative number and none above 10000 comes back from
    // the dialog.
    spinBoxLayerNumber->setRange(0, 10000);
    horizontalLayout2->addWidget(labelLayerNumber);
    horizontalLayout2->addWidget(spinBoxLayerNumber);
    auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    // accept() makes exec() return Accepted, the one result with which layerNew goes on; closing
    // or cancelling ends it without a new layer.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    verticalLayout->addLayout(horizontalLayout);
    verticalLayout->addLayout(horizontalLayout2);
    verticalLayout->addWidget(buttonBox);
}

namespace AnimationEditor {

namespace {

KX::Layer* asLayer(KX::ShowFileItem* item)
{
    return item && uint32_t(item->typeId()) == KX::TypeId::Layer ? static_cast<KX::Layer*>(item) : nullptr;
}

} // namespace

bool layerNumberUsed(const KX::ShowFileItem* folder, int32_t number)
{
    // Looks at the direct children only, and skips those that are not layers.
    for (unsigned i = 0; folder && i < folder->childCount(); ++i) {
        KX::Layer* layer = asLayer(folder->child(i));
        if (layer && layer->layerId() == number)
            return true;
    }
    return false;
}

int32_t freeLayerNumber(const KX::ShowFileItem* folder, int32_t start)
{
    int32_t number = start;
    while (layerNumberUsed(folder, number))
        ++number;
    return number;
}

// Brings the two layer actions in line with the current row of the list.
void AnimationEditor::layerChanged()
{
    const QModelIndex index = ui.layerList->currentIndex();
    KX::Layer* layer = currentLayer();
    if (!index.isValid() || !layer) {
        // Without a current layer both actions are unchecked as well as disabled, so that they do
        // not keep showing the state of the layer before.
        for (QAction* action : {ui.actionLayerVisible, ui.actionLayerLocked}) {
            action->setChecked(false);
            action->setEnabled(false);
        }
        return;
    }
    // A current cell in column 2 or 3 leaves the actions as they are.
    if (index.column() == 2 || index.column() == 3)
        return;
    ui.actionLayerVisible->setEnabled(true);
    ui.actionLayerVisible->setChecked(layer->isVisible());
    ui.actionLayerLocked->setEnabled(true);
    // The lock is stored as the inverse of the layer's enabled state, here and in the two handlers
    // below.
    ui.actionLayerLocked->setChecked(!layer->isEnabled());
}

void AnimationEditor::layerVisibleToggled()
{
    if (KX::Layer* layer = currentLayer()) {
        // Writing only on a difference means that the setChecked calls in layerChanged, which copy
        // the layer's own state, change nothing if they lead back here.
        if (layer->isVisible() != ui.actionLayerVisible->isChecked())
            layer->setVisible(ui.actionLayerVisible->isChecked());
    }
}

void AnimationEditor::layerLockedToggled()
{
    if (KX::Layer* layer = currentLayer()) {
        if (layer->isEnabled() != !ui.actionLayerLocked->isChecked())
            layer->setEnabled(!ui.actionLayerLocked->isChecked());
    }
}

void AnimationEditor::layerClicked(const QModelIndex& index)
{
    // Only columns 0 (visibility) and 1 (lock) react to a click.
    if (!index.isValid() || (index.column() != 0 && index.column() != 1) || !showModel())
        return;
    // The index belongs to the model of the view. If that is a proxy, its rows can differ from
    // those of the show model, so the index is mapped before the item is looked up.
    QModelIndex source = index;
    if (auto* proxy = qobject_cast<QAbstractProxyModel*>(ui.layerList->model()))
        source = proxy->mapToSource(index);
    // The item is looked up through column 0 of its row, whichever column was clicked.
    KX::Layer* layer = asLayer(showModel()->itemFromIndexOrNull(source.sibling(source.row(), 0)));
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

// Adds a layer next to the current one, or to the folder the list shows when there is no current
// layer. The dialog comes back until number and name are both free or the user cancels.
void AnimationEditor::layerNew()
{
    ShowFileModel* model = showModel();
    KX::Layer* current = currentLayer();
    KX::ShowFileItem* folder = current ? current->parent() : nullptr;
    if (!folder && model && ui.layerList->rootIndex().isValid()) {
        QModelIndex root = ui.layerList->rootIndex();
        if (auto* proxy = qobject_cast<QAbstractProxyModel*>(ui.layerList->model()))
            root = proxy->mapToSource(root);
        folder = model->itemFromIndexOrNull(root);
    }
    // The folder reached either way must be a Layers folder; otherwise nothing is asked or added.
    if (!folder || uint32_t(folder->typeId()) != KX::TypeId::Layers)
        return;
    int32_t number = current ? current->layerId() : 0;
    std::string name = current ? current->name() : std::string();
    LayerNewDialog dialog(this);
    // Each round starts from the last input, moved on to a free name and number. With layers 1 and
    // 2 and layer 1 current, the dialog offers 3; if the user enters 2, the message appears and
    // the dialog returns with 3.
    for (;;) {
        dialog.lineEditLayerName->setText(
            QString::fromStdString(KX::ShowFileItem::uniqueChildName(folder, nullptr, name)));
        dialog.spinBoxLayerNumber->setValue(int(freeLayerNumber(folder, number)));
        if (dialog.exec() != QDialog::Accepted)
            return;
        name = dialog.lineEditLayerName->text().toUtf8().toStdString();
        number = dialog.spinBoxLayerNumber->value();
        // The number is tested first, so input that clashes in both gets one message per round.
        if (layerNumberUsed(folder, number)) {
            m_services.prompt().critical(
                this, tr("New Layer"),
                tr("A layer with number %1 already exists.\nPlease choose another layer number.").arg(number));
            continue;
        }
        if (folder->findChild(name)) {
            m_services.prompt().critical(
                this, tr("New Layer"),
                tr("A layer with name \"%1\" already exists.\nPlease choose another layer name.")
                    .arg(QString::fromStdString(name)));
            continue;
        }
        break;
    }
    // The layer is created after the loop, so cancelling leaves nothing to delete, and it is named
    // before it joins the tree.
    auto* layer = new KX::Layer(number);
    layer->setName(name);
    folder->appendChild(layer);
}

void AnimationEditor::layerDisabledMessage()
{
    setStatusText(tr("Can't draw on disabled Layer."));
}

// --- Joining path ends ----------------------------------------------------------------------

bool AnimationEditor::isNearInView(const KX::BoundingBox& box, const KX::Vector& point) const
{
    // The box is mapped into the view before it is grown, so nearness is judged as the user sees
    // it and a difference in depth alone does not count. An end at (100, 100) is near (140, 80)
    // but not (160, 100).
    KX::BoundingBox near = KX::BoundingBox::fromCorners(m_viewMatrix.map(box.min), m_viewMatrix.map(box.max));
    near.min.x -= 50;
    near.min.y -= 50;
    near.max.x += 50;
    near.max.y += 50;
    return near.contains2D(m_viewMatrix.map(point));
}

// Returns the first path on the current layer with an open end near the point, in object and path
// order, not the nearest one. atStart is written only when a path is found.
KX::Path* AnimationEditor::findPathEndAt(const KX::Vector& point, bool& atStart, const KX::Path* skip) const
{
    KX::Frame* frame = currentFrame();
    if (!frame)
        return nullptr;
    KX::Layer* layer = currentLayer();
    for (KX::LaserObject* object : frame->objects()) {
        // Testing the box of the whole object first saves going through the paths of objects that
        // are too far away.
        if (uint32_t(object->typeId()) != KX::TypeId::VectorObject || object->layer() != layer ||
            !isNearInView(object->boundingBox(), point))
            continue;
        for (KX::Path* path : static_cast<KX::VectorObject*>(object)->paths()) {
            // A closed path has no ends to join.
            if (path->isClosed() || path->nodeCount() == 0)
                continue;
            const KX::PathNode& first = path->node(0);
            if (isNearInView(KX::BoundingBox::fromNodes(first, first), point)) {
                atStart = true;
                return path;
            }
            const KX::PathNode& last = path->node(path->nodeCount() - 1);
            // The last node of `skip` is the end being joined and would match itself, so it is
            // left out. Its first node still counts, which is how connectPathEnds notices that a
            // path has come back to its own start.
            if (path != skip && path->nodeCount() > 1 &&
                isNearInView(KX::BoundingBox::fromNodes(last, last), point)) {
                atStart = false;
                return path;
            }
        }
    }
    return nullptr;
}

// Joins the last node of `path`, lying at `point`, to an open end found there: its own start
// closes the path, another path is taken over into this one. `joined` is set only in the second
// case.
void AnimationEditor::connectPathEnds(const KX::Vector& point, KX::Path* path, bool& joined, const QString& text)
{
    ShowFileModel* model = showModel();
    if (!path || !model || !model->undoStack(0))
        return;
    bool atStart = false;
    KX::Path* p = findPathEndAt(point, atStart, path);
    if (!p)
        return;
    if (p == path) {
        // Four nodes are the least that can close, because the last one is dropped: A B C A'
        // becomes the closed triangle A B C.
        if (!atStart || path->nodeCount() < 4)
            return;
        KX::PathNodeList nodes = path->nodes();
        // The dropped node hands its colourIn to the first node, which takes its place as the end
        // of the closing segment. This has to come before pop_back.
        nodes.front().colourIn = nodes.back().colourIn;
        nodes.pop_back();
        path->setNodeList(nodes);
        path->setFlags(path->flags() | KX::Path::Closed);
        path->nodesChanged();
        return;
    }
    KX::PathNodeList nodes = path->nodes();
    // The path gives up its own last node and the matching end of the other path takes its place:
    // A B C and C' D E become A B C' D E.
    if (!nodes.empty())
        nodes.pop_back();
    if (atStart) {
        nodes.insert(nodes.end(), p->nodes().begin(), p->nodes().end());
    } else {
        // A hit on the far end needs the nodes in reverse: D E C' is added as C' E D. The reversal
        // is done on a clone, so p itself stays unchanged for the removal below.
        std::unique_ptr<KX::Path> reversed(static_cast<KX::Path*>(p->clone()));
        reversed->reverse();
        nodes.insert(nodes.end(), reversed->nodes().begin(), reversed->nodes().end());
    }
    path->setNodeList(nodes);
    // The macro is still open on return, and Qt keeps it open until endMacro(). `joined` tells the
    // caller that this has happened.
    model->undoStack(0)->beginMacro(text);
    KX::ShowFileItem* object = p->parent();
    // The nodes now belong to `path`, so p is removed from its object. If p was the only path
    // there, the whole object goes, so that no empty one is left behind.
    if (object && static_cast<KX::VectorObject*>(object)->paths().size() > 1)
        model->removeRows(int(p->index()), 1, model->indexOfItem(object));
    else if (object && object->parent())
        model->removeRows(int(object->index()), 1, model->indexOfItem(object->parent()));
    joined = true;
}

} // namespace AnimationEditor
