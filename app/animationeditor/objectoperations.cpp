/*
 * Carries out the editor's commands on the selected objects and frames, and records them for undo.
 * Most commands open a change on the host through beginObjectOperation, edit the host's change
 * objects in place, and then commit; a change once opened must end in a commit or a revert. The
 * colour commands leave that ending to their dialog. Grouping opens the change itself and records
 * through the model from the host's snapshots, while optimize opens no change and hands the model
 * finished copies of the frames.
 */
#include "app/animationeditor/objectoperations.h"

#include "app/animationeditor/dialogs/changecolorsdialog.h"
#include "app/animationeditor/dialogs/selectionchangehost.h"
#include "app/animationeditor/dialogs/shiftcolorsdialog.h"
#include "app/showtree/showfilemodel.h"
#include "engine/effects/kinds/invertcoloroperation.h"
#include "engine/geometry/frames/drawingorder.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/conewarp.h"
#include "engine/geometry/kernel/cylinderwarp.h"
#include "engine/geometry/kernel/spherewarp.h"
#include "engine/model/layer.h"
#include "engine/model/typeids.h"

#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QUndoStack>

#include <algorithm>

namespace AnimationEditor {

namespace {

bool isVector(const KX::ShowFileItem* item)
{
    return item && uint32_t(item->typeId()) == KX::TypeId::VectorObject;
}

KX::VectorObject* asVector(KX::ShowFileItem* item)
{
    return isVector(item) ? static_cast<KX::VectorObject*>(item) : nullptr;
}

// Takes over the geometry of `result` and keeps the object's own layer link.
void assignKeepingLayer(KX::VectorObject* object, const KX::VectorObject& result)
{
    // The link is read before assignAll and set again after it, so the object stays on its layer
    // whatever link `result` carries.
    KX::Layer* layer = object->layer();
    object->assignAll(result);
    object->setLayer(layer);
}

} // namespace

// Runs a colour dialog over the change the caller began; a dialog closed without OK or Cancel
// (its window destroyed) still leaves nothing outside undo.
template <class Dialog> void ObjectOperations::runColorDialog()
{
    Dialog dialog(m_host, m_host.dialogParent());
    dialog.exec();
    // The change is still open here only if the dialog did not end it, so a committed change is
    // not reverted.
    if (m_host.selectionChangeOpen())
        m_host.revertSelectionChange();
}

// On true a change is open and the caller must commit or revert it; on false it is already closed
// and the caller just returns. The tool is reset first, so that its unfinished work is settled
// before the host collects the objects to change.
bool ObjectOperations::beginObjectOperation()
{
    m_host.resetTool();
    m_host.beginSelectionChange(true);
    if (m_host.changeObjects().empty()) {
        // Close what the begin opened: cut sources of an area go back whole.
        m_host.revertSelectionChange();
        return false;
    }
    return true;
}

void ObjectOperations::mirrorSelection(bool horizontal, bool vertical)
{
    if (!beginObjectOperation())
        return;
    const KX::BoundingBox b = m_host.selectionBoundingRect();
    const KX::Vector c((b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2, 0);
    // The rightmost factor acts first: the centre moves to the origin, the sign flips, and the
    // centre moves back. For a box from x = 10 to 30 the centre is 20, so a point at 10 goes to
    // -10, then 10, then 30. Without the two moves the selection would jump to the other side of
    // the origin.
    const KX::Matrix4 m = KX::Matrix4::multiply(
        KX::Matrix4::multiply(KX::Matrix4::translation(c),
                              KX::Matrix4::scaling(KX::Vector(horizontal ? -1 : 1, vertical ? -1 : 1, 1))),
        KX::Matrix4::translation(KX::Vector(-c.x, -c.y, 0)));
    m_host.transformSelection(m);
    m_host.commitSelectionChange(horizontal && vertical ? tr("Mirror Selection in both axis")
                          : vertical             ? tr("Mirror Selection vertically")
                                                 : tr("Mirror Selection horizontally"));
}

void ObjectOperations::centerSelection(bool vertically, bool horizontally)
{
    if (!beginObjectOperation())
        return;
    const KX::BoundingBox b = m_host.selectionBoundingRect();
    // This is the negated centre of the box, which brings the selection to the origin of the
    // drawing: from x = 10 to 30 the shift is -10 - 10 = -20. An axis not asked for gets 0 and
    // stays put.
    const double dx = horizontally ? -b.min.x - b.width() / 2 : 0;
    const double dy = vertically ? -b.min.y - b.height() / 2 : 0;
    m_host.transformSelection(KX::Matrix4::translation(KX::Vector(dx, dy, 0)));
    m_host.commitSelectionChange(tr("Center Selected Items"));
}

void ObjectOperations::maximizeSelection(bool vertically, bool horizontally, bool keepAspect)
{
    if (!beginObjectOperation())
        return;
    const KX::BoundingBox b = m_host.selectionBoundingRect();
    const double w = b.width(), h = b.height();
    const KX::Matrix4 t = KX::Matrix4::translation(
        KX::Vector(horizontally ? -b.min.x - w / 2 : 0, vertically ? -b.min.y - h / 2 : 0, 0));
    const QRectF area = m_host.drawingArea();
    // An axis that is not asked for, or has no extent, keeps factor 1, so a straight horizontal
    // line is not scaled in height by a huge number. With both axes on, a 100 x 50 box in a 400 x
    // 400 area gives about 4 and 8; keeping the aspect takes 4 for both, so the wider side still
    // fits.
    double sx = horizontally && w != 0 ? area.width() / (w + 0.000001) : 1;
    double sy = vertically && h != 0 ? area.height() / (h + 0.000001) : 1;
    if (keepAspect)
        sx = sy = std::min(sx, sy);
    // The centring move is the right factor and so acts first; scaling about the origin then
    // leaves the selection centred.
    m_host.transformSelection(KX::Matrix4::multiply(KX::Matrix4::scaling(KX::Vector(sx, sy, 1)), t));
    m_host.commitSelectionChange(tr("Maximize Selected Items"));
}

void ObjectOperations::flatten()
{
    if (!beginObjectOperation())
        return;
    // Scaling z by 0 drops every depth to zero, and the move then lifts the result to the drawing
    // depth. In the other order the depth itself would be multiplied by 0. X and y do not change.
    m_host.transformSelection(KX::Matrix4::multiply(KX::Matrix4::translation(KX::Vector(0, 0, m_host.drawingDepth())),
                                             KX::Matrix4::scaling(KX::Vector(1, 1, 0))));
    m_host.commitSelectionChange(tr("Flatten selected Objects"));
}

// The three wraps share one course and differ only in the warp passed to the host and in the undo
// text.
void ObjectOperations::wrapAroundSphere()
{
    if (!beginObjectOperation())
        return;
    m_host.warpSelectionInView(KX::SphereWarp());
    m_host.commitSelectionChange(tr("Wrap around Sphere"));
}

void ObjectOperations::wrapAroundCylinder()
{
    if (!beginObjectOperation())
        return;
    m_host.warpSelectionInView(KX::CylinderWarp());
    m_host.commitSelectionChange(tr("Wrap around Cylinder"));
}

void ObjectOperations::wrapAroundCone()
{
    if (!beginObjectOperation())
        return;
    m_host.warpSelectionInView(KX::ConeWarp());
    m_host.commitSelectionChange(tr("Wrap around Cone"));
}

void ObjectOperations::invertColors()
{
    if (!beginObjectOperation())
        return;
    KX::InvertColorOperation invert;
    m_host.applyColorOperationToSelection(invert);
    m_host.commitSelectionChange(tr("Invert Colors of selection"));
}

void ObjectOperations::removeAccents()
{
    if (!beginObjectOperation())
        return;
    for (KX::ShowFileItem* item : m_host.changeObjects()) {
        if (KX::VectorObject* object = asVector(item)) {
            for (KX::Path* path : object->paths()) {
                // The accents are cleared in a local node list, which reaches the path only
                // through setNodeList. Objects of other kinds are passed over, having no paths to
                // edit here.
                KX::PathNodeList nodes = path->nodes();
                for (KX::PathNode& node : nodes)
                    node.accentColour = 0;
                path->setNodeList(nodes);
            }
        }
    }
    m_host.commitSelectionChange(tr("Remove Accents"));
}

void ObjectOperations::removeGradients()
{
    if (!beginObjectOperation())
        return;
    for (KX::ShowFileItem* item : m_host.changeObjects()) {
        if (KX::VectorObject* object = asVector(item)) {
            for (KX::Path* path : object->paths())
                path->removeGradientFill();
        }
    }
    // Recorded under the same text as removing accents, as the menu has always done.
    m_host.commitSelectionChange(tr("Remove Accents"));
}

void ObjectOperations::groupSelectedItems()
{
    ShowFileModel* model = m_host.showModel();
    KX::Frame* frame = m_host.currentFrame();
    // The stack is needed for the macro below, so its absence ends the command before a change is
    // opened.
    QUndoStack* stack = model ? model->undoStack(0) : nullptr;
    if (!frame || !stack)
        return;
    // Grouping takes whole objects: a cut at an area would not be part of its undo step.
    m_host.beginSelectionChange(false);
    const long vectors = std::count_if(m_host.changeObjects().begin(), m_host.changeObjects().end(), isVector);
    // Grouping needs two objects, at least one of them a vector object. Nothing was cut or edited
    // yet, so dropping the snapshot is enough and no revert is needed.
    if (m_host.changeObjects().size() < 2 || vectors == 0) {
        m_host.discardSelectionSnapshot();
        return;
    }
    m_host.resetTool();
    stack->beginMacro(tr("group selected items"));
    // Both lists are moved into locals before the host's change is discarded. They run in
    // parallel, with snapshots[i] belonging to objects[i], and the snapshots are now this method's
    // to hand on or delete.
    std::vector<KX::ShowFileItem*> objects = m_host.changeObjects(), snapshots = m_host.takeChangeSnapshots();
    m_host.discardSelectionSnapshot();
    KX::VectorObject* group = nullptr;
    KX::ShowFileItem* groupSnapshot = nullptr;
    for (size_t i = 0; i < objects.size(); ++i) {
        KX::VectorObject* object = asVector(objects[i]);
        if (!object)
            continue;
        if (!group) {
            group = object;
            groupSnapshot = snapshots[i];
            // Cleared so that the cleanup loop does not delete the snapshot that modifyItem still
            // needs.
            snapshots[i] = nullptr;
            continue;
        }
        // The paths are cloned rather than moved, so that the object goes into the recorded
        // removal with its own paths and undo can bring it back whole.
        for (KX::Path* path : object->paths())
            group->appendChild(path->clone());
        if (object->parent())
            model->removeRows(int(object->index()), 1, model->indexOfItem(object->parent()));
    }
    for (KX::ShowFileItem* snapshot : snapshots)
        delete snapshot;
    // The group already holds its new paths, so the model gets the earlier snapshot and the live
    // object with false. Optimize works the other way round: it passes the live frame, a new copy
    // and true.
    model->modifyItem(groupSnapshot, group, false, QCoreApplication::translate("ShowFileModel", "Modify item"));
    stack->endMacro();
    // Looked up only now, since the removals may have moved the group's row.
    const QModelIndex index = model->indexOfItem(group);
    m_host.objectSelection()->select(index, QItemSelectionModel::ClearAndSelect);
}

void ObjectOperations::ungroupSelectedItems()
{
    ShowFileModel* model = m_host.showModel();
    KX::Frame* frame = m_host.currentFrame();
    QUndoStack* stack = model ? model->undoStack(0) : nullptr;
    // Opening the change is tested last, so that a missing frame or stack cannot leave one open.
    if (!frame || !stack || !beginObjectOperation())
        return;
    std::vector<KX::VectorObject*> made;
    for (KX::ShowFileItem* item : m_host.changeObjects()) {
        KX::VectorObject* object = asVector(item);
        if (!object)
            continue;
        // Path 1 is taken again and again until only path 0 is left. An object with paths A, B and
        // C keeps A, and B and C become new pieces in that order.
        while (object->paths().size() > 1) {
            KX::ShowFileItem* path = object->takeChild(object->paths()[1]);
            auto* piece = new KX::VectorObject;
            piece->setName(object->name());
            // The pieces stay on the object's layer, in its colour and masking, so they stay visible.
            piece->setColor(object->color());
            piece->setMasking(object->masking());
            piece->setInverted(object->isInverted());
            piece->setLayer(object->layer());
            piece->appendChild(path);
            made.push_back(piece);
        }
    }
    // No piece means no object had a second path, so the untouched change is closed without an
    // undo step.
    if (made.empty()) {
        m_host.revertSelectionChange();
        m_host.setStatusText(tr("Nothing to ungroup: each selected object holds one path."));
        return;
    }
    // The loss of paths and the insertion of each piece are separate commands; the macro lets one
    // undo take back all of them. Otherwise a single undo could leave a path missing or present
    // twice.
    stack->beginMacro(tr("ungroup selected items"));
    m_host.commitSelectionChange(QString());
    for (KX::VectorObject* piece : made)
        model->insertItem(frame, int(frame->childCount()), piece, QString());
    stack->endMacro();
}

void ObjectOperations::booleanOperation(int kind)
{
    if (!beginObjectOperation())
        return;
    // Rewriting the objects' paths drops the view's selection; it goes back onto the objects
    // once the step is recorded, as after every other operation.
    ShowFileModel* model = m_host.showModel();
    // Persistent indexes follow their rows through changes of the model, where plain ones would go
    // stale.
    QList<QPersistentModelIndex> selected;
    if (model)
        for (KX::ShowFileItem* object : m_host.changeObjects())
            selected.append(QPersistentModelIndex(model->indexOfItem(object)));
    // Merging goes into the first vector object under change, never into another kind of object.
    auto first = std::find_if(m_host.changeObjects().begin(), m_host.changeObjects().end(), isVector);
    if (first == m_host.changeObjects().end()) {
        m_host.revertSelectionChange();
        return;
    }
    const size_t firstVector = size_t(first - m_host.changeObjects().begin());
    for (size_t i = 0; i < m_host.changeObjects().size(); ++i) {
        KX::VectorObject* object = asVector(m_host.changeObjects()[i]);
        if (!object)
            continue;
        // Each vector object is masked by every other one in turn. The masks come from the
        // snapshots, not the live objects, because an object handled in an earlier round has
        // already lost part of its shape.
        for (size_t j = 0; j < m_host.changeSnapshots().size(); ++j) {
            if (j == i || !isVector(m_host.changeSnapshots()[j]))
                continue;
            // The mask is a clone because it is altered below, while the snapshot must keep the
            // state before the change and serves again for the next object.
            std::unique_ptr<KX::VectorObject> mask(static_cast<KX::VectorObject*>(m_host.changeSnapshots()[j]->clone()));
            mask->setLayer(nullptr);
            // An object that does not mask is given a masking mode so that it can clip here; one
            // that has a mode keeps it.
            if (mask->masking() == KX::VectorObject::NoMask)
                mask->setMasking(KX::VectorObject::NonZeroMask);
            mask->removeGradientFill();
            mask->setColor(0xFF000000u);
            // Kind 2 flips every mask, kind 1 only the one made from the first vector object, and
            // other values none. With objects A and B and kind 1, A is clipped by B as it is, and
            // B by A flipped.
            const bool toggle = kind == 2 || (kind == 1 && j == firstVector);
            if (toggle)
                mask->setInverted(!mask->isInverted());
            // Nothing left under the mask empties the object; a hidden one keeps its paths.
            if (std::unique_ptr<KX::VectorObject> result = object->maskedBy(*mask))
                assignKeepingLayer(object, *result);
            else if (!object->isOnHiddenLayer())
                assignKeepingLayer(object, KX::VectorObject());
        }
    }
    auto* target = static_cast<KX::VectorObject*>(m_host.changeObjects()[firstVector]);
    // Everything before firstVector is of another kind, so the search for paths to merge can start
    // just after it.
    for (size_t i = firstVector + 1; i < m_host.changeObjects().size(); ++i) {
        KX::VectorObject* object = asVector(m_host.changeObjects()[i]);
        if (!object)
            continue;
        std::vector<KX::ShowFileItem*> taken;
        // Counting down keeps the indexes of the children still to visit valid while others are
        // taken out. The test before the decrement also ends the unsigned loop at 0 without
        // wrapping.
        for (unsigned c = object->childCount(); c-- > 0;) {
            if (uint32_t(object->child(c)->typeId()) == KX::TypeId::Path)
                taken.push_back(object->takeChildAt(c));
        }
        for (KX::ShowFileItem* path : taken)
            target->appendChild(path);
    }
    std::unique_ptr<KX::VectorObject> joined = target->joinedPaths(1.0);
    // Without a joined result the target keeps the merged paths as they are.
    if (joined)
        assignKeepingLayer(target, *joined);
    m_host.commitSelectionChange(tr("Boolean Union"));
    QItemSelectionModel* selection = m_host.objectSelection();
    if (!selection || !model)
        return;
    QItemSelection kept;
    for (const QPersistentModelIndex& index : selected)
        if (index.isValid() && index.model() == selection->model())
            kept.select(index, index);
    selection->select(kept, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_host.updateSelectionFrame();
}

void ObjectOperations::changeColors()
{
    // On false the change is already closed, and no dialog opens for an empty selection.
    if (beginObjectOperation())
        runColorDialog<ChangeColorsDialog>();
}

void ObjectOperations::shiftColors()
{
    if (beginObjectOperation())
        runColorDialog<ShiftColorsDialog>();
}

void ObjectOperations::optimize()
{
    ShowFileModel* model = m_host.showModel();
    if (!model)
        return;
    // A tool's work under way (floating pasted objects, accents being placed) ends first: the
    // optimiser rebuilds the frame in place, under the tool's pointers.
    m_host.resetTool();
    KX::OptimizeOptions options;
    options.keepOrder = false;
    options.allowReversal = true;
    // The status line tells what the command changed: the blanked moves before and after.
    const auto tell = [this](double before, double after) {
        m_host.setStatusText(tr("Optimize: blanked moves %1 before, %2 after").arg(before, 0, 'f', 0).arg(after, 0, 'f', 0));
    };
    QModelIndexList selected;
    if (m_host.frameListTargeted(selected)) {
        std::vector<KX::ShowFileItem*> frames, copies;
        double before = 0, after = 0;
        for (const QModelIndex& index : selected) {
            // The list may show the model through a proxy, whose indexes must be mapped back
            // before the show model can resolve them.
            auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model());
            KX::ShowFileItem* item = model->itemFromIndexOrNull(proxy ? proxy->mapToSource(index) : index);
            if (!item || uint32_t(item->typeId()) != KX::TypeId::Frame)
                continue;
            // A frame and its copy are added in the same round, so both lists have equal length
            // and matching positions for modifyItems.
            frames.push_back(item);
            std::unique_ptr<KX::Frame> copy = KX::optimizeDrawingOrder(*static_cast<KX::Frame*>(item), options);
            before += KX::blankedTravel(*static_cast<KX::Frame*>(item));
            after += KX::blankedTravel(*copy);
            copies.push_back(copy.release());
        }
        if (!frames.empty()) {
            model->modifyItems(tr("Optimize selected Frames."), frames, copies, true);
            tell(before, after);
        }
        // Returns even when no frame was found, so a command aimed at the list does not fall
        // through to the current frame.
        return;
    }
    if (KX::Frame* frame = m_host.currentFrame()) {
        std::unique_ptr<KX::Frame> copy = KX::optimizeDrawingOrder(*frame, options);
        // Both lengths are measured before modifyItem, because afterwards the frame has its new
        // content and `copy` has been released to the model.
        const double before = KX::blankedTravel(*frame), after = KX::blankedTravel(*copy);
        model->modifyItem(frame, copy.release(), true, tr("Optimize Frame"));
        tell(before, after);
    }
}

} // namespace AnimationEditor
