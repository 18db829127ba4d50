/*
 * Runs an edit of the selected objects as a transaction: beginSelectionChange copies each object,
 * the transform, warp and colour methods rebuild the live objects from those copies, and
 * commitSelectionChange records the outcome as one undo step, while revert and discard end the
 * change without one. m_changeObjects and m_changeSnapshots run in parallel, index by index, and
 * so do m_splitSources and m_splitSourceSnapshots. m_splitParts lists the pieces an area cut has
 * put into the frame outside undo. The same class keeps the area selection with its grey overlay,
 * refreshes the selection frame and inserts finished copies.
 */
#include "app/animationeditor/selectionsession.h"

#include "app/animationeditor/tools/selectionframe.h"
#include "app/animationeditor/grid/drawinggrid.h"

#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/tool.h"
#include "app/showtree/showfileitembytes.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/rawobject.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/coloroperation.h"
#include "engine/geometry/kernel/warpfunction.h"
#include "engine/model/layer.h"
#include "engine/model/typeids.h"

#include <QColor>
#include <QCoreApplication>
#include <QGraphicsPathItem>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QPainterPath>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace AnimationEditor {

namespace {

bool isVector(const KX::ShowFileItem* item)
{
    return item && uint32_t(item->typeId()) == KX::TypeId::VectorObject;
}

// The callers rely on this test before they cast an item to LaserObject. Null gives false.
bool isVectorOrRaw(const KX::ShowFileItem* item)
{
    return item && (uint32_t(item->typeId()) == KX::TypeId::VectorObject ||
                    uint32_t(item->typeId()) == KX::TypeId::RawObject);
}

// Creates an item of the same type and fills it from the source. The caller owns the copy, and the
// item must not be null.
KX::ShowFileItem* snapshotOf(const KX::ShowFileItem* item)
{
    KX::ShowFileItem* copy = KX::ShowFileItem::create(uint32_t(item->typeId()));
    copy->assignAll(*item);
    return copy;
}

void deleteAll(std::vector<KX::ShowFileItem*>& items)
{
    for (KX::ShowFileItem* item : items)
        delete item;
    items.clear();
}

// Whether the scene matrix only moves points, keeping their x and y apart from z.
bool movesInDrawingPlane(const KX::Matrix4& m)
{
    // A shift sits in m[3] and m[7], which may hold anything: a move by 5 in x passes, a scale of
    // 2 in m[0] does not. The z row, m[8] to m[11], is not tested either, so a change of depth
    // alone still counts as a planar move.
    return m.m[0] == 1 && m.m[1] == 0 && m.m[2] == 0 && m.m[4] == 0 && m.m[5] == 1 && m.m[6] == 0 &&
           m.m[12] == 0 && m.m[13] == 0 && m.m[14] == 0 && m.m[15] == 1;
}

// Beyond this no stored or output coordinate can carry a point (a taper at a right angle
// sends points there rather than to infinity).
constexpr double coordinateLimit = 2147483648.0;

// The limit itself is excluded: a coordinate of exactly 2147483648 or -2147483648 is refused, as
// are NaN and infinity.
bool usable(const KX::Vector& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) &&
           std::fabs(v.x) < coordinateLimit && std::fabs(v.y) < coordinateLimit &&
           std::fabs(v.z) < coordinateLimit;
}

// An invalid box counts as area 0, so an object without content never appears to have lost an
// area.
double areaInView(const KX::BoundingBox& box, const KX::Matrix4& view)
{
    if (!box.valid)
        return 0;
    const KX::BoundingBox b = KX::BoundingBox::fromCorners(view.map(box.min), view.map(box.max));
    return b.width() * b.height();
}

// An edit result that is no usable shape: a coordinate that is not finite or out of range, or a
// shape with an area in the drawing plane flattened to a line or a point.
bool degenerateResult(const KX::LaserObject& before, const KX::LaserObject& after, const KX::Matrix4& view)
{
    // Vector objects are tested node by node; other types are judged by their bounding box alone.
    if (uint32_t(after.typeId()) == KX::TypeId::VectorObject) {
        for (const KX::Path* path : static_cast<const KX::VectorObject&>(after).paths()) {
            for (const KX::PathNode& n : path->nodes()) {
                if (!usable(KX::Vector(n.x, n.y, n.z)))
                    return true;
            }
        }
    }
    const KX::BoundingBox box = after.boundingBox();
    if (box.valid && (!usable(box.min) || !usable(box.max)))
        return true;
    // An object of 10 by 4 squeezed to 10 by 0 falls from area 40 to 0 and is refused, while a
    // straight horizontal line had area 0 before and may stay flat. The negated comparison also
    // refuses an area that is NaN.
    return areaInView(before.boundingBox(), view) > 0 && !(areaInView(box, view) > 0);
}

QString refusedChangeText()
{
    return QCoreApplication::translate("AnimationEditor::AnimationEditor",
                                       "This change would leave the objects without area or out of every "
                                       "coordinate range: they stay as they were.");
}

KX::BoundingBox grownBox(const QRectF& r)
{
    return areaBoxInView(AreaRect{r.x(), r.y(), r.width(), r.height()});
}

} // namespace

// The outline is in view coordinates. Whoever clips with it first maps the object by the view
// matrix and afterwards maps the result back by the inverse.
std::unique_ptr<KX::Path> SelectionSession::areaPath(const QRectF& rect) const
{
    std::unique_ptr<KX::Path> path = KX::Path::fromBox(grownBox(rect), 0xff000000u);
    path->reverse();
    return path;
}

// Compares in view coordinates with the object's depth set to 0, so only x and y decide whether it
// lies inside.
bool SelectionSession::insideDrawingArea(const KX::LaserObject& object) const
{
    const KX::BoundingBox area = grownBox(m_host.itemView()->scene()->sceneRect());
    const KX::BoundingBox b = object.boundingBox();
    KX::BoundingBox mapped = KX::BoundingBox::fromCorners(m_host.viewMatrix().map(b.min), m_host.viewMatrix().map(b.max));
    mapped.min.z = 0;
    mapped.max.z = 0;
    return area.contains(mapped);
}

bool SelectionSession::hasSelection() const
{
    return m_host.itemView()->selectionModel() && m_host.itemView()->selectionModel()->hasSelection();
}

// An earlier change is discarded first, so two never overlap. The change is marked open before the
// early return, so it can be open with empty lists; a commit then closes it without an undo step.
void SelectionSession::beginSelectionChange(bool splitAtArea)
{
    discardSelectionSnapshot();
    m_changeOpen = true;
    ShowFileModel* model = m_host.showModel();
    QItemSelectionModel* selection = m_host.itemView()->selectionModel();
    KX::Frame* frame = m_host.currentFrame();
    if (!model || !selection || !frame)
        return;
    const QModelIndexList selected = selection->selectedIndexes();
    const bool areaMode = splitAtArea && hasSelectionArea();
    if (!areaMode) {
        for (const QModelIndex& index : selected) {
            // Only column 0 counts, so an item whose row is selected across several columns is
            // taken once.
            KX::ShowFileItem* item = index.isValid() ? model->itemFromIndexOrNull(index) : nullptr;
            if (!item || index.column() != 0 || item->levelsBelow(frame) == 0)
                continue;
            m_changeSnapshots.push_back(snapshotOf(item));
            m_changeObjects.push_back(item);
        }
        return;
    }
    const std::unique_ptr<KX::Path> area = areaPath(m_selectionAreaRect);
    std::vector<KX::ShowFileItem*> newSelection;
    for (const QModelIndex& index : selected) {
        KX::ShowFileItem* item = index.isValid() ? model->itemFromIndexOrNull(index) : nullptr;
        if (!item || index.column() != 0 || item->levelsBelow(frame) == 0)
            continue;
        KX::ShowFileItem* before = snapshotOf(item);
        // Only vector objects can be cut. Others enter the change whole and stay selected, even
        // when the area covers just a part of them.
        if (!isVector(item)) {
            m_changeSnapshots.push_back(before);
            m_changeObjects.push_back(item);
            newSelection.push_back(item);
            continue;
        }
        auto* object = static_cast<KX::VectorObject*>(item);
        // The area is a rectangle in view coordinates, so a clone is taken there, cut twice and
        // both results are mapped back. With a normal area, part is the inside and rest the
        // outside; an inverted area swaps the two.
        std::unique_ptr<KX::VectorObject> view(static_cast<KX::VectorObject*>(object->clone()));
        view->transform(m_host.viewMatrix());
        // The engine's flag keeps the inside when set.
        std::unique_ptr<KX::VectorObject> part = view->clippedToArea(*area, true, !m_selectionAreaInverted);
        std::unique_ptr<KX::VectorObject> rest = view->clippedToArea(*area, true, m_selectionAreaInverted);
        view.reset();
        part->transform(m_host.inverseViewMatrix());
        rest->transform(m_host.inverseViewMatrix());
        // The cut pieces carry only the layer's number; both keep the source's layer link.
        KX::Layer* layer = object->layer();
        // The live object keeps only what lies beyond the cut and does not join m_changeObjects,
        // so later edits leave it alone. If the area covers it completely, it stays in the frame
        // without paths until the change ends.
        object->assignAll(*rest);
        object->setLayer(layer);
        // The piece becomes a real child of the source's parent, which from then on holds it. Its
        // snapshot is taken after the cut, so edits start from the cut shape. An empty piece is
        // dropped with its unique_ptr.
        if (!part->paths().empty()) {
            part->setLayer(layer);
            KX::VectorObject* piece = part.release();
            m_changeObjects.push_back(piece);
            m_changeSnapshots.push_back(snapshotOf(piece));
            m_splitParts.push_back(piece);
            object->parent()->appendChild(piece);
            newSelection.push_back(piece);
        }
        // Recorded even when nothing was cut off, so that a revert can restore the object from its
        // state before the cut.
        m_splitSourceSnapshots.push_back(before);
        m_splitSources.push_back(object);
    }
    // The selection moves from the cut sources to their pieces, so it matches the objects that the
    // edit will change.
    QItemSelection s;
    for (KX::ShowFileItem* item : newSelection) {
        const QModelIndex index = model->indexOfItem(item);
        s.select(index, index);
    }
    selection->clearSelection();
    selection->select(s, QItemSelectionModel::Select);
}

// The matrix is meant in view coordinates and counts from the start of the change: it is applied
// to clones of the snapshots, so calls during a drag replace one another instead of adding up.
void SelectionSession::transformSelection(const KX::Matrix4& m)
{
    const KX::Matrix4 full = KX::Matrix4::multiply(KX::Matrix4::multiply(m_host.inverseViewMatrix(), m), m_host.viewMatrix());
    // A move in the drawing plane shows each overlay as its snapshot's, moved: recording the
    // strokes of every object again on each step of a drag is what made moves slow.
    const bool planarMove = movesInDrawingPlane(m);
    // Entries stay null for types that cannot be transformed. The list keeps the length of
    // m_changeObjects, so applyEditedCopies can pair them by index.
    std::vector<std::unique_ptr<KX::LaserObject>> copies(m_changeObjects.size());
    for (size_t i = 0; i < m_changeObjects.size(); ++i) {
        if (!isVectorOrRaw(m_changeSnapshots[i]))
            continue;
        copies[i].reset(static_cast<KX::LaserObject*>(m_changeSnapshots[i]->clone()));
        copies[i]->transform(full);
    }
    m_host.itemView()->holdOverlays(planarMove);
    applyEditedCopies(copies);
    m_host.itemView()->holdOverlays(false);
    // After a refused move the objects hold their snapshots again, so no shifted overlay may be
    // shown for them.
    if (!planarMove || m_changeRefused)
        return;
    // The offset is measured from the snapshot, not from the last step: a drag to 5 and then to 8
    // passes 8, not 13.
    const QPointF offset(m.m[3], m.m[7]);
    for (size_t i = 0; i < m_changeObjects.size(); ++i) {
        if (isVectorOrRaw(m_changeSnapshots[i]))
            m_host.itemView()->showMovedCopy(m_changeObjects[i], m_changeSnapshots[i], offset);
    }
}

void SelectionSession::warpSelectionInView(const KX::WarpFunction& w)
{
    warpSelection(KX::Matrix4(), w, KX::Matrix4());
}

// Each clone goes through the view into the tool's coordinates, is warped there and comes back the
// same way. fromTool must undo toTool, otherwise the objects would shift even under a warp that
// changes nothing.
void SelectionSession::warpSelection(const KX::Matrix4& toTool, const KX::WarpFunction& w,
                                    const KX::Matrix4& fromTool)
{
    const KX::Matrix4 in = KX::Matrix4::multiply(toTool, m_host.viewMatrix());
    const KX::Matrix4 out = KX::Matrix4::multiply(m_host.inverseViewMatrix(), fromTool);
    std::vector<std::unique_ptr<KX::LaserObject>> copies(m_changeObjects.size());
    for (size_t i = 0; i < m_changeObjects.size(); ++i) {
        if (!isVectorOrRaw(m_changeSnapshots[i]))
            continue;
        copies[i].reset(static_cast<KX::LaserObject*>(m_changeSnapshots[i]->clone()));
        copies[i]->transform(in);
        copies[i]->warp(w);
        copies[i]->transform(out);
    }
    applyEditedCopies(copies);
}

// Decides for the whole selection at once. One unusable copy puts each edited object back to its
// snapshot, so the selection never ends up half changed: if the second of three collapses to a
// line, the first and third are restored too.
void SelectionSession::applyEditedCopies(std::vector<std::unique_ptr<KX::LaserObject>>& copies)
{
    bool degenerate = false;
    for (size_t i = 0; i < copies.size() && !degenerate; ++i) {
        if (copies[i])
            degenerate = degenerateResult(*static_cast<const KX::LaserObject*>(m_changeSnapshots[i]),
                                          *copies[i], m_host.viewMatrix());
    }
    // The message is set only when the change turns from accepted to refused, not again on each
    // further step of a drag.
    if (degenerate && !m_changeRefused)
        m_host.setStatusText(refusedChangeText());
    // Follows the latest step, so a drag that returns to a usable shape can be committed again.
    m_changeRefused = degenerate;
    for (size_t i = 0; i < copies.size(); ++i) {
        if (copies[i])
            m_changeObjects[i]->assignAll(degenerate ? *m_changeSnapshots[i] : *copies[i]);
    }
}

// Starts from the snapshots, so a second operation replaces the first rather than recolouring its
// result. The same op object serves the objects in turn, and any state it keeps carries over from
// one to the next.
void SelectionSession::applyColorOperationToSelection(KX::ColorOperation& op)
{
    for (size_t i = 0; i < m_changeObjects.size(); ++i) {
        if (!isVectorOrRaw(m_changeSnapshots[i]))
            continue;
        std::unique_ptr<KX::LaserObject> clone(static_cast<KX::LaserObject*>(m_changeSnapshots[i]->clone()));
        clone->recolor(op);
        m_changeObjects[i]->assignAll(*clone);
    }
}

// The amount counts from the snapshot colours: a call with 10 followed by one with 25 leaves a
// shift of 25, not 35.
void SelectionSession::shiftSelectionColors(double amount)
{
    for (size_t i = 0; i < m_changeObjects.size(); ++i) {
        if (!isVector(m_changeSnapshots[i]))
            continue;
        std::unique_ptr<KX::VectorObject> clone(static_cast<KX::VectorObject*>(m_changeSnapshots[i]->clone()));
        for (KX::Path* path : clone->paths())
            path->shiftColors(amount);
        m_changeObjects[i]->assignAll(*clone);
    }
}

void SelectionSession::applyColorToSelection(const QColor& colour)
{
    // QColor::rgba packs the colour as 0xAARRGGBB; opaque red becomes 0xffff0000.
    const uint32_t argb = colour.rgba();
    for (size_t i = 0; i < m_changeObjects.size(); ++i) {
        if (!isVector(m_changeSnapshots[i]))
            continue;
        std::unique_ptr<KX::VectorObject> clone(static_cast<KX::VectorObject*>(m_changeSnapshots[i]->clone()));
        for (KX::Path* path : clone->paths())
            path->setColor(argb);
        m_changeObjects[i]->assignAll(*clone);
    }
}

// Moves the live objects, not clones of the snapshots, so calls add up: two calls with 5 move by
// 10. The offset is in the objects' own coordinates, without the view matrix, and the result is
// not tested for a collapse.
void SelectionSession::moveSelectedObjects(const KX::Vector& offset)
{
    for (KX::ShowFileItem* item : m_changeObjects) {
        if (isVectorOrRaw(item))
            static_cast<KX::LaserObject*>(item)->translate(offset);
    }
}

void SelectionSession::commitSelectionChange(const QString& text)
{
    // Reverting also joins the pieces of an area cut back into their sources. It closes the change
    // and clears the refused flag, so the text is set again afterwards.
    if (m_changeRefused) {
        revertSelectionChange();
        m_host.setStatusText(refusedChangeText());
        return;
    }
    // The snapshots pass to the commands or go; moved overlays already show the objects.
    m_host.itemView()->forgetMovedSources();
    ShowFileModel* model = m_host.showModel();
    QUndoStack* stack = model ? model->undoStack(0) : nullptr;
    // Nothing under change, or every object as it was: no step.
    if (!model || !stack || !changesAnything()) {
        discardSelectionSnapshot();
        return;
    }
    const std::unique_ptr<KX::Path> drawingArea = areaPath(m_host.itemView()->scene()->sceneRect());
    // From here to endMacro the removals, inserts and modifications form one step for the user.
    stack->beginMacro(text);
    // First pass: clip what reaches beyond the drawing area and take out what has nothing left.
    // The index moves on only when the entry stays, because an erase puts the next entry in its
    // place.
    for (size_t i = 0; i < m_changeObjects.size();) {
        KX::ShowFileItem* h = m_changeObjects[i];
        // An object an area command emptied leaves the frame.
        auto* object = isVector(h) ? static_cast<KX::VectorObject*>(h) : nullptr;
        const bool emptied = m_dropEmptiedObjects && object && object->paths().empty();
        if (!object || (!emptied && insideDrawingArea(*object))) {
            ++i;
            continue;
        }
        // The clip runs on a clone in view coordinates. The layer link is saved before assignAll
        // and set again after it, as the clipped copy does not bring it along.
        if (!object->paths().empty()) {
            std::unique_ptr<KX::VectorObject> view(static_cast<KX::VectorObject*>(object->clone()));
            view->transform(m_host.viewMatrix());
            std::unique_ptr<KX::VectorObject> inside = view->clippedToArea(*drawingArea, false, true);
            view.reset();
            inside->transform(m_host.inverseViewMatrix());
            KX::Layer* layer = object->layer();
            object->assignAll(*inside);
            object->setLayer(layer);
        }
        if (!object->paths().empty()) {
            ++i;
            continue;
        }
        // Nothing is left of this object. A split piece is unknown to the undo history, so it is
        // simply deleted, and it must leave m_splitParts or the insert pass below would use a dead
        // pointer.
        auto part = std::find(m_splitParts.begin(), m_splitParts.end(), h);
        if (part != m_splitParts.end()) {
            m_splitParts.erase(part);
            delete h;
        } else {
            // The original content goes back in before the removal, so the row that leaves the
            // model is the object as it was and not an emptied shell.
            h->assignAll(*m_changeSnapshots[i]);
            KX::ShowFileItem* parent = h->parent();
            if (parent)
                model->removeRows(int(h->index()), 1, model->indexOfItem(parent));
        }
        delete m_changeSnapshots[i];
        m_changeSnapshots.erase(m_changeSnapshots.begin() + long(i));
        m_changeObjects.erase(m_changeObjects.begin() + long(i));
    }

    // Split parts enter the history as inserts of their final state.
    std::vector<KX::ShowFileItem*> parents;
    // The pieces were appended outside undo, so they are first taken out of their parents and then
    // inserted through the model. The parents are noted beforehand because taking a child out
    // breaks that link.
    for (KX::ShowFileItem* part : m_splitParts) {
        parents.push_back(part->parent());
        if (part->parent())
            part->parent()->takeChild(part);
    }
    QItemSelection inserted;
    for (size_t k = 0; k < m_splitParts.size(); ++k) {
        KX::ShowFileItem* part = m_splitParts[k];
        // The insert already carries the final shape, so the piece leaves the change lists and
        // does not also appear in the modification below.
        auto n = std::find(m_changeObjects.begin(), m_changeObjects.end(), part);
        if (n != m_changeObjects.end()) {
            const size_t at = size_t(n - m_changeObjects.begin());
            delete m_changeSnapshots[at];
            m_changeSnapshots.erase(m_changeSnapshots.begin() + long(at));
            m_changeObjects.erase(n);
        }
        KX::ShowFileItem* parent = parents[k];
        if (!parent) {
            delete part;
            continue;
        }
        // Counted anew for each piece, so the pieces land one after the other at the end of their
        // parent.
        const int row = int(parent->childCount());
        if (model->insertItem(parent, row, part, QString())) {
            const QModelIndex index = model->index(row, 0, model->indexOfItem(parent));
            inserted.select(index, index);
        }
    }
    m_splitParts.clear();
    // Taken out and inserted again, the pieces have new indexes and are selected through these.
    if (!inserted.isEmpty() && m_host.itemView()->selectionModel())
        m_host.itemView()->selectionModel()->select(inserted, QItemSelectionModel::Select);
    if (!m_changeSnapshots.empty())
        model->modifyItems(text, m_changeSnapshots, m_changeObjects, false);
    // A source whose every path was inside the deleted area is left empty: it leaves the frame.
    for (size_t k = 0; m_dropEmptiedObjects && k < m_splitSources.size();) {
        KX::ShowFileItem* source = m_splitSources[k];
        if (!isVector(source) || !static_cast<KX::VectorObject*>(source)->paths().empty()) {
            ++k;
            continue;
        }
        // As with emptied objects above, the source regains its full shape before its row is
        // removed.
        source->assignAll(*m_splitSourceSnapshots[k]);
        if (KX::ShowFileItem* parent = source->parent())
            model->removeRows(int(source->index()), 1, model->indexOfItem(parent));
        delete m_splitSourceSnapshots[k];
        m_splitSourceSnapshots.erase(m_splitSourceSnapshots.begin() + long(k));
        m_splitSources.erase(m_splitSources.begin() + long(k));
    }
    if (!m_splitSourceSnapshots.empty())
        model->modifyItems(text, m_splitSourceSnapshots, m_splitSources, false);
    stack->endMacro();
    // The snapshot copies now belong to the commands.
    m_changeSnapshots.clear();
    m_splitSourceSnapshots.clear();
    m_changeObjects.clear();
    m_splitSources.clear();
    // Must come before updateSelectionFrame, which leaves the frame's bounds alone while a change
    // is open.
    m_changeOpen = false;
    updateSelectionFrame();
}

// Answers whether a commit would record something, so that a click without a real edit leaves no
// empty undo step. Split pieces always count; otherwise contents are compared with the snapshots.
bool SelectionSession::changesAnything() const
{
    if (!m_splitParts.empty())
        return true;
    for (size_t k = 0; k < m_splitSources.size(); ++k) {
        if (!ShowFileItemBytes::sameContent(*m_splitSourceSnapshots[k], *m_splitSources[k]))
            return true;
    }
    for (size_t i = 0; i < m_changeObjects.size(); ++i) {
        const KX::ShowFileItem* h = m_changeObjects[i];
        // The commit clips what reaches beyond the drawing area and drops what an area command
        // emptied.
        if (isVector(h)) {
            const auto* object = static_cast<const KX::VectorObject*>(h);
            if ((m_dropEmptiedObjects && object->paths().empty()) || !insideDrawingArea(*object))
                return true;
        }
        if (!ShowFileItemBytes::sameContent(*m_changeSnapshots[i], *h))
            return true;
    }
    return false;
}

// The flag holds for this one commit. Both changesAnything and the commit read it, so an object
// without paths counts as a change and is then removed.
void SelectionSession::commitDroppingEmptied(const QString& text)
{
    m_dropEmptiedObjects = true;
    commitSelectionChange(text);
    m_dropEmptiedObjects = false;
}

// Leaves m_changeObjects filled while m_changeSnapshots is empty. The two lists no longer match,
// so methods that pair them by index must not run until the change has been dropped.
std::vector<KX::ShowFileItem*> SelectionSession::takeChangeSnapshots()
{
    std::vector<KX::ShowFileItem*> taken;
    taken.swap(m_changeSnapshots);
    return taken;
}

// Puts the objects back to the start of the edit but keeps the change open; pieces return to their
// shape right after the cut, and the cut itself stays.
void SelectionSession::restoreSelectionFromSnapshots()
{
    for (size_t i = 0; i < m_changeObjects.size(); ++i)
        m_changeObjects[i]->assignAll(*m_changeSnapshots[i]);
}

// Undoes edits and area cuts alike and closes the change without an undo step.
void SelectionSession::revertSelectionChange()
{
    for (size_t i = 0; i < m_changeObjects.size(); ++i) {
        if (std::find(m_splitParts.begin(), m_splitParts.end(), m_changeObjects[i]) == m_splitParts.end())
            m_changeObjects[i]->assignAll(*m_changeSnapshots[i]);
    }
    // m_changeObjects still points to the deleted pieces until dropSnapshots clears it, so nothing
    // in between may read that list.
    deleteAll(m_splitParts);
    for (size_t k = 0; k < m_splitSources.size(); ++k)
        m_splitSources[k]->assignAll(*m_splitSourceSnapshots[k]);
    dropSnapshots();
}

// Keeps only the cut made by the area and drops the edits done since. With no cut at all, the
// change closes without a step.
void SelectionSession::commitAreaCuts(const QString& text)
{
    // The cut pieces as they were cut; the objects the area did not cut leave the change as they
    // were.
    for (size_t i = 0; i < m_changeObjects.size();) {
        KX::ShowFileItem* object = m_changeObjects[i];
        if (!ShowFileItemBytes::sameContent(*m_changeSnapshots[i], *object))
            object->assignAll(*m_changeSnapshots[i]);
        if (std::find(m_splitParts.begin(), m_splitParts.end(), object) != m_splitParts.end()) {
            ++i;
            continue;
        }
        // Uncut objects are back to their old content and leave both lists, so the commit sees
        // only pieces and their sources.
        delete m_changeSnapshots[i];
        m_changeSnapshots.erase(m_changeSnapshots.begin() + long(i));
        m_changeObjects.erase(m_changeObjects.begin() + long(i));
    }
    if (m_splitSources.empty() && m_splitParts.empty()) {
        dropSnapshots();
        return;
    }
    // The pieces are back on their snapshots, so an earlier refusal no longer applies. Left set,
    // it would make the commit revert the cut.
    m_changeRefused = false;
    commitSelectionChange(text);
}

void SelectionSession::discardSelectionSnapshot()
{
    // Cuts at the area were made outside undo; keeping them would leave edits no step records.
    if (!m_splitSources.empty() || !m_splitParts.empty()) {
        revertSelectionChange();
        return;
    }
    dropSnapshots();
}

// Closes the change without touching the objects. The list of split pieces is only cleared, not
// deleted, so pieces must be dealt with before this call.
void SelectionSession::dropSnapshots()
{
    // The view was handed the snapshots by showMovedCopy, so it has to forget them before they are
    // deleted.
    m_host.itemView()->forgetMovedSources();
    deleteAll(m_changeSnapshots);
    deleteAll(m_splitSourceSnapshots);
    m_changeObjects.clear();
    m_splitSources.clear();
    m_splitParts.clear();
    m_changeOpen = false;
    m_changeRefused = false;
    // The frame was left alone while the change ran; a change that closes without the frame's
    // own drag (a cancelled dialog, a reverted area cut) may leave another selection.
    if (m_host.selectionFrame() && m_host.itemView())
        updateSelectionFrame();
}

// Changes the object directly, without a snapshot or an undo step, so recording the edit is up to
// the caller. Null and objects already inside are left as they are.
void SelectionSession::clipToDrawingArea(KX::VectorObject* object)
{
    if (!object || insideDrawingArea(*object))
        return;
    const std::unique_ptr<KX::Path> area = areaPath(m_host.itemView()->scene()->sceneRect());
    std::unique_ptr<KX::VectorObject> view(static_cast<KX::VectorObject*>(object->clone()));
    view->transform(m_host.viewMatrix());
    std::unique_ptr<KX::VectorObject> inside = view->clippedToArea(*area, true, true);
    inside->transform(m_host.inverseViewMatrix());
    KX::Layer* layer = object->layer();
    object->assignAll(*inside);
    object->setLayer(layer);
}

// Uses the snapshots and not the live objects, so the box stays the same for the whole drag. The
// result is in view coordinates.
KX::BoundingBox SelectionSession::selectionBoundingRect() const
{
    KX::BoundingBox box;
    if (!m_host.currentFrame())
        return box;
    for (KX::ShowFileItem* snapshot : m_changeSnapshots) {
        if (isVectorOrRaw(snapshot))
            box.unite(static_cast<KX::LaserObject*>(snapshot)->boundingBox());
    }
    // Nothing under change has no box at all, not one at the origin.
    if (!box.valid)
        return box;
    return KX::BoundingBox::fromCorners(m_host.viewMatrix().map(box.min), m_host.viewMatrix().map(box.max));
}

void SelectionSession::updateSelectionFrame()
{
    // Outline and visibility are noted before setBounds so they can be compared afterwards.
    // Without a selection frame there is nothing to compare, and the scene is repainted each time.
    const QPolygonF before = m_host.selectionFrame() ? m_host.selectionFrame()->polygon() : QPolygonF();
    const bool wasShown = m_host.selectionFrame() && m_host.selectionFrame()->isVisible();
    // During a change the objects move under the frame's own drag, which places the handles.
    if (m_host.selectionFrame() && !m_changeOpen)
        m_host.selectionFrame()->setBounds(m_host.isSelectToolActive() ? m_host.selectedObjectsBoundingRect() : KX::BoundingBox());
    // The whole scene is repainted when the frame moved (its dotted line is drawn again along
    // its whole length), not after every model change: a node drag inside the selection's box
    // repaints only about the node.
    if (!m_host.selectionFrame() || m_host.selectionFrame()->polygon() != before || m_host.selectionFrame()->isVisible() != wasShown)
        m_host.itemView()->scene()->update();
}

QItemSelection SelectionSession::objectsIntersecting(const QRectF& rect) const
{
    QItemSelection s;
    ShowFileModel* model = m_host.showModel();
    if (!model)
        return s;
    for (KX::ShowFileItem* item : m_host.itemView()->itemsIntersecting(rect)) {
        const QModelIndex index = model->indexOfItem(item);
        s.select(index, index);
    }
    return s;
}

// A rectangle with positive width and height sets the area and its overlay; one with a zero or
// negative side clears both and resets the inverted flag.
void SelectionSession::setSelectionArea(const QRectF& rect, bool inverted)
{
    m_selectionAreaRect = rect;
    m_selectionAreaInverted = inverted;
    if (rect.width() > 0 && rect.height() > 0) {
        // The overlay item is made once and then only gets new paths. The scene owns it after
        // addItem.
        if (!m_selectionAreaItem) {
            m_selectionAreaItem = new QGraphicsPathItem;
            m_selectionAreaItem->setBrush(QColor(128, 128, 128, 80));
            m_selectionAreaItem->setPen(Qt::NoPen);
            m_selectionAreaItem->setZValue(1e6);
            m_host.itemView()->scene()->addItem(m_selectionAreaItem);
        }
        QPainterPath path;
        // The outer rectangle and the area overlap, and under the odd-even rule a point inside
        // both is not filled, so grey covers everything but the area. Uniting with rect keeps this
        // true when the area reaches beyond the scene.
        if (inverted) {
            path.addRect(m_host.itemView()->scene()->sceneRect().united(rect));
            path.setFillRule(Qt::OddEvenFill);
        }
        path.addRect(rect);
        m_selectionAreaItem->setPath(path);
        return;
    }
    // The item's destructor also takes it out of the scene; deleting null does nothing.
    delete m_selectionAreaItem;
    m_selectionAreaItem = nullptr;
    m_selectionAreaRect = QRectF(0, 0, 0, 0);
    m_selectionAreaInverted = false;
}

// Selects the objects the stored area touches or, when inverted, those not wholly inside it, in
// place of the previous selection. The flag is stored as well, so a later beginSelectionChange
// cuts on the same side.
void SelectionSession::selectArea(bool inverted)
{
    ShowFileModel* model = m_host.showModel();
    QItemSelectionModel* selection = m_host.itemView()->selectionModel();
    if (!model || !selection)
        return;
    const QRectF r = m_selectionAreaRect.normalized();
    QItemSelection s;
    if (inverted) {
        for (KX::ShowFileItem* item : m_host.itemView()->itemsNotInside(r)) {
            const QModelIndex index = model->indexOfItem(item);
            s.select(index, index);
        }
    } else {
        s = objectsIntersecting(r);
    }
    selection->select(s, QItemSelectionModel::ClearAndSelect);
    setSelectionArea(m_selectionAreaRect, inverted);
}

QItemSelection SelectionSession::allObjectsSelection() const
{
    QItemSelection s;
    ShowFileModel* model = m_host.showModel();
    const QModelIndex root = m_host.itemView()->rootIndex();
    if (!model || !root.isValid())
        return s;
    for (int r = 0; r < model->rowCount(root); ++r) {
        const QModelIndex index = model->index(r, 0, root);
        // The cast gives null for rows that are no laser objects. Objects without a layer or on a
        // disabled one are left out too.
        auto* object = dynamic_cast<KX::LaserObject*>(model->itemFromIndexOrNull(index));
        if (object && object->layer() && object->layer()->isEnabled())
            s.select(index, index);
    }
    return s;
}

// Takes over the copies and hands the list back empty, whether they were inserted or not.
void SelectionSession::commitCopies(std::vector<KX::ShowFileItem*>& copies, const QString& text)
{
    for (KX::ShowFileItem* copy : copies) {
        if (copy->parent())
            copy->parent()->takeChild(copy);
    }
    KX::Frame* frame = m_host.currentFrame();
    ShowFileModel* model = m_host.showModel();
    QUndoStack* stack = model ? model->undoStack(0) : nullptr;
    QItemSelectionModel* selection = m_host.itemView()->selectionModel();
    // With nowhere to insert them, or nothing to insert, the copies are deleted and an open change
    // is discarded, before any macro has begun.
    if (copies.empty() || !frame || !stack || !selection) {
        deleteAll(copies);
        discardSelectionSnapshot();
        return;
    }
    stack->beginMacro(text);
    // Cuts at the area selection go into the same step, so undo puts the originals back whole.
    if (!m_splitSources.empty() || !m_splitParts.empty())
        commitSelectionChange(text);
    else
        discardSelectionSnapshot();
    // Counted only after the cuts are committed, since that commit can add rows to the frame or
    // remove them.
    const int row = int(frame->childCount());
    const QModelIndex parent = model->indexOfItem(frame);
    selection->clearSelection();
    int inserted = 0;
    // A refused insert does not advance the counter, so the next copy takes the same row and no
    // gap arises. The first one inserted also becomes the current item.
    for (KX::ShowFileItem* copy : copies) {
        if (!model->insertItem(frame, row + inserted, copy, QString()))
            continue;
        const QModelIndex index = model->index(row + inserted, 0, parent);
        selection->select(index, inserted == 0 ? QItemSelectionModel::Select | QItemSelectionModel::Current
                                                : QItemSelectionModel::Select);
        ++inserted;
    }
    stack->endMacro();
    copies.clear();
}

} // namespace AnimationEditor
