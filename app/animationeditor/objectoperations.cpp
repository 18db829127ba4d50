// Operations on the selected objects as a whole: mirror, centre, maximise, flatten, wraps,
// colours, accents, group and ungroup, and the boolean operations; and the drawing order of
// whole frames. Each is one undo step.

#include "app/animationeditor/animationeditor.h"

#include "app/animationeditor/animationeditorframelist.h"
#include "app/animationeditor/dialogs/changecolorsdialog.h"
#include "app/animationeditor/dialogs/selectionchangehost.h"
#include "app/animationeditor/dialogs/shiftcolorsdialog.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/tool.h"
#include "app/showtree/showfilemodel.h"
#include "engine/effects/kinds/invertcoloroperation.h"
#include "engine/geometry/frames/drawingorder.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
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
    KX::Layer* layer = object->layer();
    object->assignAll(result);
    object->setLayer(layer);
}

// The editor's open selection change as the colour dialogs see it.
class DialogHost final : public SelectionChangeHost
{
  public:
    explicit DialogHost(AnimationEditor& editor) : m_editor(editor) {}
    void shiftSelectionColors(double amount) override { m_editor.shiftSelectionColors(amount); }
    void applyColorOperationToSelection(KX::ColorOperation& operation) override
    {
        m_editor.applyColorOperationToSelection(operation);
    }
    void commitSelectionChange(const QString& text) override { m_editor.commitSelectionChange(text); }
    void revertSelectionChange() override { m_editor.revertSelectionChange(); }

  private:
    AnimationEditor& m_editor;
};

// Runs a colour dialog over the change the caller began; a dialog closed without OK or Cancel
// (its window destroyed) still leaves nothing outside undo.
template <class Dialog> void runColorDialog(AnimationEditor& editor)
{
    DialogHost host(editor);
    Dialog dialog(host, &editor);
    dialog.exec();
    if (editor.selectionChangeOpen())
        editor.revertSelectionChange();
}

} // namespace

bool AnimationEditor::beginObjectOperation()
{
    if (m_currentTool)
        m_currentTool->reset();
    beginSelectionChange(true);
    if (m_changeObjects.empty()) {
        // Close what the begin opened: cut sources of an area go back whole.
        revertSelectionChange();
        return false;
    }
    return true;
}

void AnimationEditor::mirrorSelection(bool horizontal, bool vertical)
{
    if (!beginObjectOperation())
        return;
    const KX::BoundingBox b = selectionBoundingRect();
    const KX::Vector c((b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2, 0);
    const KX::Matrix4 m = KX::Matrix4::multiply(
        KX::Matrix4::multiply(KX::Matrix4::translation(c),
                              KX::Matrix4::scaling(KX::Vector(horizontal ? -1 : 1, vertical ? -1 : 1, 1))),
        KX::Matrix4::translation(KX::Vector(-c.x, -c.y, 0)));
    transformSelection(m);
    commitSelectionChange(horizontal && vertical ? tr("Mirror Selection in both axis")
                          : vertical             ? tr("Mirror Selection vertically")
                                                 : tr("Mirror Selection horizontally"));
}

void AnimationEditor::mirrorHorizontally()
{
    mirrorSelection(true, false);
}

void AnimationEditor::mirrorVertically()
{
    mirrorSelection(false, true);
}

void AnimationEditor::mirrorBoth()
{
    mirrorSelection(true, true);
}

void AnimationEditor::centerSelection(bool vertically, bool horizontally)
{
    if (!beginObjectOperation())
        return;
    const KX::BoundingBox b = selectionBoundingRect();
    const double dx = horizontally ? -b.min.x - b.width() / 2 : 0;
    const double dy = vertically ? -b.min.y - b.height() / 2 : 0;
    transformSelection(KX::Matrix4::translation(KX::Vector(dx, dy, 0)));
    commitSelectionChange(tr("Center Selected Items"));
}

void AnimationEditor::centerHorizontally()
{
    centerSelection(false, true);
}

void AnimationEditor::centerVertically()
{
    centerSelection(true, false);
}

void AnimationEditor::centerBoth()
{
    centerSelection(true, true);
}

void AnimationEditor::maximizeSelection(bool vertically, bool horizontally, bool keepAspect)
{
    if (!beginObjectOperation())
        return;
    const KX::BoundingBox b = selectionBoundingRect();
    const double w = b.width(), h = b.height();
    const KX::Matrix4 t = KX::Matrix4::translation(
        KX::Vector(horizontally ? -b.min.x - w / 2 : 0, vertically ? -b.min.y - h / 2 : 0, 0));
    const QRectF area = m_itemView->scene()->sceneRect();
    double sx = horizontally && w != 0 ? area.width() / (w + 0.000001) : 1;
    double sy = vertically && h != 0 ? area.height() / (h + 0.000001) : 1;
    if (keepAspect)
        sx = sy = std::min(sx, sy);
    transformSelection(KX::Matrix4::multiply(KX::Matrix4::scaling(KX::Vector(sx, sy, 1)), t));
    commitSelectionChange(tr("Maximize Selected Items"));
}

void AnimationEditor::maximizeHorizontally()
{
    maximizeSelection(false, true, false);
}

void AnimationEditor::maximizeVertically()
{
    maximizeSelection(true, false, false);
}

void AnimationEditor::maximizeBoth()
{
    maximizeSelection(true, true, false);
}

void AnimationEditor::maximizeBothKeepAspect()
{
    maximizeSelection(true, true, true);
}

void AnimationEditor::flatten()
{
    if (!beginObjectOperation())
        return;
    transformSelection(KX::Matrix4::multiply(KX::Matrix4::translation(KX::Vector(0, 0, m_drawingDepth)),
                                             KX::Matrix4::scaling(KX::Vector(1, 1, 0))));
    commitSelectionChange(tr("Flatten selected Objects"));
}

void AnimationEditor::wrapAroundSphere()
{
    if (!beginObjectOperation())
        return;
    warpSelectionInView(KX::SphereWarp());
    commitSelectionChange(tr("Wrap around Sphere"));
}

void AnimationEditor::wrapAroundCylinder()
{
    if (!beginObjectOperation())
        return;
    warpSelectionInView(KX::CylinderWarp());
    commitSelectionChange(tr("Wrap around Cylinder"));
}

void AnimationEditor::wrapAroundCone()
{
    if (!beginObjectOperation())
        return;
    warpSelectionInView(KX::ConeWarp());
    commitSelectionChange(tr("Wrap around Cone"));
}

void AnimationEditor::invertColors()
{
    if (!beginObjectOperation())
        return;
    KX::InvertColorOperation invert;
    applyColorOperationToSelection(invert);
    commitSelectionChange(tr("Invert Colors of selection"));
}

void AnimationEditor::removeAccents()
{
    if (!beginObjectOperation())
        return;
    for (KX::ShowFileItem* item : m_changeObjects) {
        if (KX::VectorObject* object = asVector(item)) {
            for (KX::Path* path : object->paths()) {
                KX::PathNodeList nodes = path->nodes();
                for (KX::PathNode& node : nodes)
                    node.accentColour = 0;
                path->setNodeList(nodes);
            }
        }
    }
    commitSelectionChange(tr("Remove Accents"));
}

void AnimationEditor::removeGradients()
{
    if (!beginObjectOperation())
        return;
    for (KX::ShowFileItem* item : m_changeObjects) {
        if (KX::VectorObject* object = asVector(item)) {
            for (KX::Path* path : object->paths())
                path->removeGradientFill();
        }
    }
    // Recorded under the same text as removing accents, as the menu has always done.
    commitSelectionChange(tr("Remove Accents"));
}

void AnimationEditor::groupSelectedItems()
{
    ShowFileModel* model = showModel();
    KX::Frame* frame = currentFrame();
    QUndoStack* stack = model ? model->undoStack(0) : nullptr;
    if (!frame || !stack)
        return;
    // Grouping takes whole objects: a cut at an area would not be part of its undo step.
    beginSelectionChange(false);
    const long vectors = std::count_if(m_changeObjects.begin(), m_changeObjects.end(), isVector);
    if (m_changeObjects.size() < 2 || vectors == 0) {
        discardSelectionSnapshot();
        return;
    }
    if (m_currentTool)
        m_currentTool->reset();
    stack->beginMacro(tr("group selected items"));
    std::vector<KX::ShowFileItem*> objects = m_changeObjects, snapshots = m_changeSnapshots;
    m_changeSnapshots.clear();
    discardSelectionSnapshot();
    KX::VectorObject* group = nullptr;
    KX::ShowFileItem* groupSnapshot = nullptr;
    for (size_t i = 0; i < objects.size(); ++i) {
        KX::VectorObject* object = asVector(objects[i]);
        if (!object)
            continue;
        if (!group) {
            group = object;
            groupSnapshot = snapshots[i];
            snapshots[i] = nullptr;
            continue;
        }
        for (KX::Path* path : object->paths())
            group->appendChild(path->clone());
        if (object->parent())
            model->removeRows(int(object->index()), 1, model->indexOfItem(object->parent()));
    }
    for (KX::ShowFileItem* snapshot : snapshots)
        delete snapshot;
    model->modifyItem(groupSnapshot, group, false, QCoreApplication::translate("ShowFileModel", "Modify item"));
    stack->endMacro();
    const QModelIndex index = model->indexOfItem(group);
    m_itemView->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
}

void AnimationEditor::ungroupSelectedItems()
{
    ShowFileModel* model = showModel();
    KX::Frame* frame = currentFrame();
    QUndoStack* stack = model ? model->undoStack(0) : nullptr;
    if (!frame || !stack || !beginObjectOperation())
        return;
    std::vector<KX::VectorObject*> made;
    for (KX::ShowFileItem* item : m_changeObjects) {
        KX::VectorObject* object = asVector(item);
        if (!object)
            continue;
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
    if (made.empty()) {
        revertSelectionChange();
        setStatusText(tr("Nothing to ungroup: each selected object holds one path."));
        return;
    }
    stack->beginMacro(tr("ungroup selected items"));
    commitSelectionChange(QString());
    for (KX::VectorObject* piece : made)
        model->insertItem(frame, int(frame->childCount()), piece, QString());
    stack->endMacro();
}

void AnimationEditor::booleanOperation(int kind)
{
    if (!beginObjectOperation())
        return;
    // Rewriting the objects' paths drops the view's selection; it goes back onto the objects
    // once the step is recorded, as after every other operation.
    ShowFileModel* model = showModel();
    QList<QPersistentModelIndex> selected;
    if (model)
        for (KX::ShowFileItem* object : m_changeObjects)
            selected.append(QPersistentModelIndex(model->indexOfItem(object)));
    // Merging goes into the first vector object under change, never into another kind of object.
    auto first = std::find_if(m_changeObjects.begin(), m_changeObjects.end(), isVector);
    if (first == m_changeObjects.end()) {
        revertSelectionChange();
        return;
    }
    const size_t firstVector = size_t(first - m_changeObjects.begin());
    for (size_t i = 0; i < m_changeObjects.size(); ++i) {
        KX::VectorObject* object = asVector(m_changeObjects[i]);
        if (!object)
            continue;
        for (size_t j = 0; j < m_changeSnapshots.size(); ++j) {
            if (j == i || !isVector(m_changeSnapshots[j]))
                continue;
            std::unique_ptr<KX::VectorObject> mask(static_cast<KX::VectorObject*>(m_changeSnapshots[j]->clone()));
            mask->setLayer(nullptr);
            if (mask->masking() == KX::VectorObject::NoMask)
                mask->setMasking(KX::VectorObject::NonZeroMask);
            mask->removeGradientFill();
            mask->setColor(0xFF000000u);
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
    auto* target = static_cast<KX::VectorObject*>(m_changeObjects[firstVector]);
    for (size_t i = firstVector + 1; i < m_changeObjects.size(); ++i) {
        KX::VectorObject* object = asVector(m_changeObjects[i]);
        if (!object)
            continue;
        std::vector<KX::ShowFileItem*> taken;
        for (unsigned c = object->childCount(); c-- > 0;) {
            if (uint32_t(object->child(c)->typeId()) == KX::TypeId::Path)
                taken.push_back(object->takeChildAt(c));
        }
        for (KX::ShowFileItem* path : taken)
            target->appendChild(path);
    }
    std::unique_ptr<KX::VectorObject> joined = target->joinedPaths(1.0);
    if (joined)
        assignKeepingLayer(target, *joined);
    commitSelectionChange(tr("Boolean Union"));
    QItemSelectionModel* selection = m_itemView->selectionModel();
    if (!selection || !model)
        return;
    QItemSelection kept;
    for (const QPersistentModelIndex& index : selected)
        if (index.isValid() && index.model() == selection->model())
            kept.select(index, index);
    selection->select(kept, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    updateSelectionFrame();
}

void AnimationEditor::booleanUnion()
{
    booleanOperation(0);
}

void AnimationEditor::booleanDifference()
{
    booleanOperation(1);
}

void AnimationEditor::booleanIntersection()
{
    booleanOperation(2);
}

void AnimationEditor::booleanExclusion()
{
    booleanOperation(3);
}

void AnimationEditor::changeColors()
{
    if (beginObjectOperation())
        runColorDialog<ChangeColorsDialog>(*this);
}

void AnimationEditor::shiftColors()
{
    if (beginObjectOperation())
        runColorDialog<ShiftColorsDialog>(*this);
}

void AnimationEditor::optimize()
{
    ShowFileModel* model = showModel();
    if (!model)
        return;
    // A tool's work under way (floating pasted objects, accents being placed) ends first: the
    // optimiser rebuilds the frame in place, under the tool's pointers.
    if (m_currentTool)
        m_currentTool->reset();
    KX::OptimizeOptions options;
    options.keepOrder = false;
    options.allowReversal = true;
    // The status line tells what the command changed: the blanked moves before and after.
    const auto tell = [this](double before, double after) {
        setStatusText(tr("Optimize: blanked moves %1 before, %2 after").arg(before, 0, 'f', 0).arg(after, 0, 'f', 0));
    };
    if (editTarget() == EditTarget::Frames) {
        QItemSelectionModel* selection = ui.frameList->selectionModel();
        auto* proxy = qobject_cast<QAbstractProxyModel*>(ui.frameList->model());
        std::vector<KX::ShowFileItem*> frames, copies;
        double before = 0, after = 0;
        for (const QModelIndex& index : selection ? selection->selectedIndexes() : QModelIndexList()) {
            KX::ShowFileItem* item = model->itemFromIndexOrNull(proxy ? proxy->mapToSource(index) : index);
            if (!item || uint32_t(item->typeId()) != KX::TypeId::Frame)
                continue;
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
        return;
    }
    if (KX::Frame* frame = currentFrame()) {
        std::unique_ptr<KX::Frame> copy = KX::optimizeDrawingOrder(*frame, options);
        const double before = KX::blankedTravel(*frame), after = KX::blankedTravel(*copy);
        model->modifyItem(frame, copy.release(), true, tr("Optimize Frame"));
        tell(before, after);
    }
}

} // namespace AnimationEditor
