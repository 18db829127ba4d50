/*
 * Draws one show item as an overlay in the graphics scene and turns mouse, handle and colour-drop
 * input into edits of that item. updateFromModel() takes the view matrix, brings the node handles
 * in line with the paths and marks the cached geometry dirty; boundingRect(), shape() and paint()
 * rebuild it on demand. Rendering goes through the item's own paint call with this object as its
 * target, so the draw callbacks either collect a hit shape or stroke to the current painter,
 * depending on collectingShape. Direct edits change the live object first and keep a snapshot,
 * which is then recorded for undo or copied back. Moves of the whole selection are left to the
 * editor host.
 */
#include "app/animationeditor/view/pathobject.h"

#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/editorhost.h"
#include "app/animationeditor/view/handlegroup.h"
#include "app/animationeditor/view/pathcommands.h"
#include "app/animationeditor/view/vectoritem.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/blendcolor.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/typeids.h"
#include "engine/output/render/rendersettings.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QMimeData>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <QPointer>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace AnimationEditor {

namespace {

const QColor Teal(0, 128, 128, 255);
const QColor BlankingGrey(80, 80, 80, 80);
// Half the side of the box that everywhere() hands to a collecting render, in frame units.
constexpr double Huge = 1e8;

// Alpha is ignored, so 0x00000000 and 0xff000000 both count as black. Lines whose two ends are
// black are drawn as grey dashes.
bool isBlack(uint32_t c)
{
    return (c & 0x00ffffffu) == 0;
}

QColor colourOf(uint32_t argb)
{
    return QColor::fromRgba(argb);
}

// The fill colour laid over a node colour (8-bit integer arithmetic).
uint32_t compositeOver(uint32_t f, uint32_t c)
{
    const uint32_t fa = f >> 24;
    if (fa == 255)
        return f;
    if (fa == 0)
        return c;
    const uint32_t ca = c >> 24;
    // k is what remains of c's alpha under f. Half-transparent red 0x80ff0000 over opaque blue
    // 0xff0000ff gives fa = 128, k = 255 * 127 / 255 = 127 and a = 255, hence red 128, blue 127
    // and the result 0xff80007f. As k is at most 255 - fa, the sum never passes 255.
    const uint32_t k = ca * (255 - fa) / 255;
    const uint32_t a = (fa + k) & 0xff;
    if (a == 0)
        return 0;
    auto channel = [&](int shift) {
        return ((((f >> shift) & 0xff) * fa + ((c >> shift) & 0xff) * k) / a) & 0xff;
    };
    return a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

// Without a fill the node colour passes through unchanged; with one, the fill is sampled at the
// given position and laid over it.
uint32_t filled(uint32_t colour, const KX::Vector& at, const KX::GradientFill* fill)
{
    return fill ? compositeOver(fill->colorAt(at), colour) : colour;
}

KX::Vector mid(const KX::Vector& a, const KX::Vector& b, uint32_t colour)
{
    return KX::Vector((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, colour);
}

// Built on the first call and shared by all renders of the overlays, which only read it.
const KX::RenderSettings& defaultSettings()
{
    static const KX::RenderSettings settings;
    return settings;
}

// The clip for renders that collect a shape: the hit shape has to cover the whole object, not just
// the part being repainted.
KX::BoundingBox everywhere()
{
    return KX::BoundingBox::fromCorners(KX::Vector(-Huge, -Huge, 0), KX::Vector(Huge, Huge, 0));
}

// Has to hold before colourFrom() is called, which dereferences the mime data without a check.
bool hasColour(const QGraphicsSceneDragDropEvent* event)
{
    return event->mimeData() && event->mimeData()->hasColor();
}

QColor colourFrom(const QGraphicsSceneDragDropEvent* event)
{
    return qvariant_cast<QColor>(event->mimeData()->colorData());
}

// A digest of what the geometry is built from: the paths' flags and nodes.
uint64_t geometryFingerprint(const KX::ShowFileItem* item)
{
    auto* object = dynamic_cast<const KX::VectorObject*>(item);
    if (!object)
        return 0;
    uint64_t h = 1469598103934665603ull;
    // Each step depends on the digest so far, so the same values in another order give another
    // result. Adding the shifted old digest brings its high bits back into the low ones.
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull + (h >> 29); };
    // Coordinates enter by their bit pattern, so the smallest move of a node changes the digest; a
    // conversion to an integer would lose fractions.
    auto bits = [](double d) {
        uint64_t u;
        std::memcpy(&u, &d, sizeof u);
        return u;
    };
    for (const KX::Path* path : object->paths()) {
        // Flags and node count go in ahead of the nodes and mark where a path begins. Two paths of
        // 3 and 2 nodes thus differ from two of 2 and 3 with the same nodes in a row.
        mix(uint64_t(uint32_t(path->flags())) << 32 | uint64_t(path->nodeCount()));
        for (const KX::PathNode& n : path->nodes()) {
            float intensity = n.accentIntensity;
            uint32_t ib;
            std::memcpy(&ib, &intensity, sizeof ib);
            mix(bits(n.x));
            mix(bits(n.y));
            mix(bits(n.z));
            mix(uint64_t(n.colourIn) << 32 | n.colourOut);
            mix(uint64_t(n.accentColour) << 32 | ib);
            mix(uint64_t(uint32_t(n.flags)));
        }
    }
    return h;
}

} // namespace

// A ghost starts inactive and stays so, because updateFromModel() never reactivates one. The kind
// stored under KindKey is what handleNear() and abortDrags() go by when they walk the scene's
// items.
PathObject::PathObject(KX::ShowFileItem* item, bool ghost) : showItem(item), ghost(ghost), inactive(ghost)
{
    if (ghost) {
        setData(KindKey, GhostKind);
        // Puts ghosts behind the items left at the default z value of 0.
        setZValue(-100);
        setAcceptDrops(false);
    } else {
        setData(KindKey, PathKind);
        // The extended style option is needed by paint(): without that flag Qt passes the whole
        // bounding rectangle as exposedRect, and the culling there would have no effect.
        setFlags(ItemIsSelectable | ItemIsFocusable | ItemUsesExtendedStyleOption);
        setCursor(Qt::SizeAllCursor);
        setAcceptDrops(true);
    }
}

// The snapshot is owned here and may still exist when the overlay goes in the middle of a drag or
// a colour preview. Handles and groups are child items, which Qt deletes with their parent.
PathObject::~PathObject()
{
    delete objectSnapshot;
}

// Null while the item is in no scene or in a scene of another class, so callers test the result
// before using it.
EditorHost* PathObject::host() const
{
    auto* s = qobject_cast<AnimationEditorScene*>(scene());
    return s ? s->host() : nullptr;
}

// While a drag shows a moved copy, geometry and painting come from that source; handles and
// commands keep working on showItem.
const KX::ShowFileItem* PathObject::shown() const
{
    return movedSource ? movedSource : showItem;
}

// Put together afresh for each command from the current host, scene and parents. Without a host
// there is no model and no current frame, and without a view no window.
PathCommands::Context PathObject::commandContext() const
{
    PathCommands::Context c;
    EditorHost* h = host();
    c.model = h ? h->showModel() : nullptr;
    c.object = showItem;
    c.viewMatrix = m_viewMatrix;
    c.currentFrame = h ? h->currentFrame() : nullptr;
    if (auto* s = qobject_cast<AnimationEditorScene*>(scene())) {
        if (s->itemView())
            c.selection = s->itemView()->selectionModel();
        if (!s->views().isEmpty())
            c.window = s->views().first()->window();
    }
    // Climbs from the item's parent to the nearest enclosing sequence, whose layers become the
    // layer root. When there is no model or no sequence above, layerRoot stays an invalid index.
    for (KX::ShowFileItem* up = showItem ? showItem->parent() : nullptr; up && c.model; up = up->parent()) {
        if (uint32_t(up->typeId()) == KX::TypeId::Sequence) {
            c.layerRoot = c.model->indexOfItem(static_cast<KX::Sequence*>(up)->layers());
            break;
        }
    }
    return c;
}

// --- Model ------------------------------------------------------------------------------------

void PathObject::updateFromModel(const KX::Matrix4& viewMatrix)
{
    // Has to be worked out before the lines below overwrite m_viewMatrix and reset the transform.
    // The geometry shifted by forgetMovedSource() is reused only if the view is the same and the
    // object's digest still equals the one taken then.
    const bool keepGeometry = m_geometryKept && !geometryDirty && viewMatrix == m_viewMatrix &&
                              transform().isIdentity() && geometryFingerprint(showItem) == m_keptFingerprint;
    // The permission to keep geometry holds for one update; after that a change of the model has
    // to lead to a rebuild again.
    m_geometryKept = false;
    m_viewMatrix = viewMatrix;
    movedSource = nullptr;
    if (!transform().isIdentity())
        setTransform(QTransform());
    EditorHost* h = host();
    const bool selectTool = h && h->isSelectToolActive();
    if (ghost) {
        makeInactive();
    } else {
        auto* object = dynamic_cast<KX::LaserObject*>(showItem);
        KX::Layer* layer = object ? object->layer() : nullptr;
        // An object without a layer, or an item that is no laser object, is hidden as well as
        // inactive. One on a visible but disabled layer stays visible and just takes no input.
        if (!layer) {
            setVisible(false);
            makeInactive();
        } else {
            setVisible(layer->isVisible());
            if (layer->isVisible() && layer->isEnabled()) {
                if (inactive) {
                    inactive = false;
                    setFlag(ItemIsSelectable, true);
                    setFlag(ItemIsFocusable, true);
                    setAcceptDrops(true);
                }
            } else {
                makeInactive();
            }
        }
    }
    // Assumes that everything changed. Only updateNodeHandles() can narrow this down to a few
    // nodes, so an overlay without handles takes the full rebuild below.
    m_changedAll = true;
    if (!inactive) {
        if (selectTool)
            updateNodeHandles();
        else
            removeNodeHandles();
    }
    if (keepGeometry) {
        update();
        return;
    }
    // bounds is worth comparing only if no rebuild was pending; it is copied here because
    // updateGeometry() below overwrites it.
    const bool wasBuilt = !geometryDirty;
    const QRectF oldBounds = bounds;
    if (wasBuilt && !m_changedAll && VectorItem::isDragging() && transform().isIdentity()) {
        geometryDirty = true;
        hitShapeDirty = true;
        // A few nodes moved (a handle drag): when the box stays, only the area around them is
        // drawn again; announcing a geometry change would repaint the item and all its handles.
        updateGeometry();
        // Around the pieces of the moved nodes: a square cap of a selected stroke (400 wide)
        // reaches 283 beyond a node, an accent disc 400 * sqrt(intensity); antialiasing a unit
        // more. The dashed band stays as it was at the press while the drag lasts.
        const double m = std::max(300.0, 400 * std::sqrt(std::max(0.0, m_changedAccent))) + 4;
        if (oldBounds.contains(bounds)) {
            // The box of the drag's start still holds everything: a new, smaller box would be
            // announced to the scene, which repaints the overlay and reindexes all its handles.
            bounds = oldBounds;
            // A null area means that no handle reported a change, so there is nothing to repaint.
            if (!m_changedArea.isNull())
                update(m_changedArea.adjusted(-m, -m, m, m));
            return;
        }
        // Grown: once to cover the drawing area too, where the dragged node is held, so that
        // the steps after this one fit again.
        QRectF grown = bounds | oldBounds;
        if (scene())
            grown |= mapRectFromScene(scene()->sceneRect()).adjusted(-1604, -1604, 1604, 1604);
        bounds = oldBounds;
        prepareGeometryChange();
        bounds = grown;
        update();
        return;
    }
    // Announced while the box is still the one the scene's index filed the item under: the index
    // finds the item by it, and an entry it missed would outlive the item.
    prepareGeometryChange();
    geometryDirty = true;
    hitShapeDirty = true;
    update();
}

// The first call for a source drops the handles and marks the geometry for a rebuild. Further
// calls with the same source and view only set a new translation, which keeps each drag step cheap
// however many nodes the object has.
void PathObject::showMovedCopyOf(const KX::ShowFileItem* source, const QPointF& offset,
                                 const KX::Matrix4& viewMatrix)
{
    m_geometryKept = false;
    if (source != movedSource || viewMatrix != m_viewMatrix) {
        // The handles come back with the next update: moving thousands of them with the
        // overlay on every step of a drag is what would make it slow.
        removeNodeHandles();
        prepareGeometryChange();
        m_viewMatrix = viewMatrix;
        movedSource = source;
        geometryDirty = true;
        hitShapeDirty = true;
    }
    setTransform(QTransform::fromTranslate(offset.x(), offset.y()));
}

void PathObject::forgetMovedSource()
{
    if (!movedSource)
        return;
    // What is shown stays: the object now equals the moved source.
    movedSource = nullptr;
    prepareGeometryChange();
    const QPointF offset(transform().dx(), transform().dy());
    // Possible only when the caches are built and the transform is at most a translation. With an
    // offset of (500, 0), an outline point at x = 1000 was seen at 1500; it is now stored as 1500
    // and the transform goes back to identity, so the picture does not jump.
    if (!geometryDirty && !hitShapeDirty && transform().type() <= QTransform::TxTranslate) {
        // The moved copy's geometry is the object's own, shifted by the offset.
        outline.translate(offset);
        hitShape.translate(offset);
        accentDiscs.translate(offset);
        collectedShape.translate(offset);
        bounds.translate(offset);
        m_geometryKept = true;
        // Lets the next updateFromModel() find out whether the object really is what these shifted
        // caches describe.
        m_keptFingerprint = geometryFingerprint(showItem);
    } else {
        geometryDirty = true;
        hitShapeDirty = true;
    }
    if (!transform().isIdentity())
        setTransform(QTransform());
}

// Takes away the handles and all input. A repeated call returns at once for an ordinary overlay; a
// ghost stops after the handles, since the constructor gave it no flags, cursor or drops to take
// back.
void PathObject::makeInactive()
{
    if (inactive && !ghost)
        return;
    inactive = true;
    removeNodeHandles();
    if (ghost)
        return;
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsFocusable, false);
    unsetCursor();
    setAcceptDrops(false);
}

int PathObject::handleCount() const
{
    return int(m_handles.size());
}

// Null for an index outside the current handles, negative ones included.
VectorItem* PathObject::handle(int i) const
{
    return i >= 0 && size_t(i) < m_handles.size() ? m_handles[size_t(i)] : nullptr;
}

// Handles form one flat list, path after path and node after node: with paths of 3 and 5 nodes,
// node 1 of the second path is handle 3 + 1 = 4. Handle k hangs under group k / HandlesPerGroup.
// Existing handles are reused, missing ones are added and surplus ones deleted at the end. Without
// a scene or a vector object all of them go.
void PathObject::updateNodeHandles()
{
    auto* object = dynamic_cast<KX::VectorObject*>(showItem);
    if (!scene() || !object) {
        removeNodeHandles();
        return;
    }
    m_rebuildingHandles = true;
    std::vector<VectorItem*>& existing = m_handles;
    // Stands in for the neighbour that an end node of an open path lacks.
    const KX::PathNode empty;
    m_changedAll = false;
    m_changedArea = QRectF();
    m_changedAccent = 0;
    const QPointF origin = pos();
    // Handles sit in groups at the overlay's origin: one parent origin serves them all.
    const QPointF parentOrigin = mapFromScene(QPointF(0, 0));
    auto* s = qobject_cast<AnimationEditorScene*>(scene());
    const double reach = s ? s->handleReach() : 0;
    const std::vector<KX::Path*> paths = object->paths();

    // After an edit of a few nodes (a drag step) only their handles and their neighbours' need
    // configuring; the nodes of the last build tell which.
    bool sameLayout = !m_handleNodes.empty() && m_handleNodes.size() == paths.size() &&
                      m_handleMatrix == m_viewMatrix && m_handleOrigin == parentOrigin &&
                      m_handleReach == reach;
    size_t total = 0;
    // Stops at the first path that differs. The total is then incomplete, which does no harm
    // because sameLayout is already false.
    for (size_t p = 0; sameLayout && p < paths.size(); ++p) {
        const NodeRecord& r = m_handleNodes[p];
        sameLayout = r.nodes.size() == paths[p]->nodeCount() && r.closed == paths[p]->isClosed() &&
                     r.pointsOnly == paths[p]->isPointsOnly();
        total += r.nodes.size();
    }
    sameLayout = sameLayout && total == existing.size();

    std::vector<bool> groupDirty((existing.size() + HandlesPerGroup) / HandlesPerGroup + 1, false);
    // Sets up the handle of node n of path p, with first being the flat index of that path's first
    // handle. A full build runs through k in ascending order, so a new handle appended to the list
    // lands exactly at position k.
    auto configure = [&](size_t first, size_t p, size_t n) {
        const KX::Path& path = *paths[p];
        const size_t c = path.nodeCount();
        const size_t k = first + n;
        VectorItem* h;
        if (k < existing.size()) {
            h = existing[k];
            h->setIndexes(int(p), int(n));
        } else {
            const size_t g = k / HandlesPerGroup;
            while (m_groups.size() <= g)
                m_groups.push_back(new HandleGroup(this));
            h = new VectorItem(int(p), int(n));
            h->setParentItem(m_groups[g]);
            existing.push_back(h);
            m_changedAll = true;
        }
        bool isFirst, isLast;
        const KX::PathNode* previous = &empty;
        const KX::PathNode* next = &empty;
        if (path.isClosed()) {
            // Neighbours wrap round on a closed path: with 4 nodes, node 0 has node 3 before it
            // and node 1 after it.
            previous = &path.node((n + c - 1) % c);
            next = &path.node((n + 1) % c);
            // A closed path has no ends, so node 0 alone is marked, as first and last at once.
            isFirst = isLast = n == 0;
        } else {
            isFirst = n == 0;
            isLast = n + 1 == c;
            if (n > 0)
                previous = &path.node(n - 1);
            if (n + 1 < c)
                next = &path.node(n + 1);
        }
        const QPointF before = h->pos();
        // Compared with the larger of 90.5 and the requested reach, so a request below 90.5 counts
        // as 90.5.
        if (h->hitReach() != std::max(90.5, reach)) {
            h->setHitReach(reach);
            const size_t g = k / HandlesPerGroup;
            if (g >= groupDirty.size())
                groupDirty.resize(g + 1, false);
            groupDirty[g] = true;
        }
        if (h->setNode(m_viewMatrix, *previous, path.node(n), *next, isFirst, isLast, path.isPointsOnly(),
                       &parentOrigin)) {
            const size_t g = k / HandlesPerGroup;
            if (g >= groupDirty.size())
                groupDirty.resize(g + 1, false);
            groupDirty[g] = true;
            if (!m_changedAll) {
                // The pieces a node takes part in lie within the nodes up to three away (the
                // moved one counted where it was, too).
                m_changedArea |= QRectF(before, QSizeF(1, 1));
                for (int d = -3; d <= 3; ++d) {
                    const int64_t i = int64_t(n) + d;
                    if (!path.isClosed() && (i < 0 || i >= int64_t(c)))
                        continue;
                    // The double modulo keeps the index positive, as % keeps the sign in C++: with
                    // 5 nodes, n = 1 and d = -3, i is -2, -2 % 5 is -2, and (-2 + 5) % 5 is 3. On
                    // a short closed path a node may come up twice, which does not alter the
                    // union.
                    const KX::PathNode& q = path.node(size_t((i % int64_t(c) + int64_t(c)) % int64_t(c)));
                    const KX::Vector v = m_viewMatrix.map(KX::Vector(q.x, q.y, q.z));
                    // The size of 1 matters: Qt skips a null rectangle when uniting, so a bare
                    // point of size 0 would be lost from the area.
                    m_changedArea |= QRectF(QPointF(v.x, v.y) - origin, QSizeF(1, 1));
                    m_changedAccent = std::max(m_changedAccent, double(q.accentIntensity));
                }
            }
        }
    };

    size_t first = 0;
    for (size_t p = 0; p < paths.size(); ++p) {
        const KX::Path& path = *paths[p];
        const size_t c = path.nodeCount();
        if (!sameLayout) {
            for (size_t n = 0; n < c; ++n)
                configure(first, p, n);
        } else {
            const std::vector<KX::PathNode>& was = m_handleNodes[p].nodes;
            const std::vector<KX::PathNode>& now = path.nodes();
            for (size_t n = 0; n < c; ++n) {
                // Compared byte by byte with the nodes stored at the last build. The index is
                // valid in both lists because sameLayout has established equal node counts.
                if (std::memcmp(&was[n], &now[n], sizeof(KX::PathNode)) == 0)
                    continue;
                // A node is its neighbours' previous and next node as well.
                for (int d = -1; d <= 1; ++d) {
                    const int64_t i = int64_t(n) + d;
                    if (path.isClosed())
                        configure(first, p, size_t((i + int64_t(c)) % int64_t(c)));
                    else if (i >= 0 && i < int64_t(c))
                        configure(first, p, size_t(i));
                }
            }
        }
        first += c;
    }
    const size_t used = first;
    // Surplus handles are about to go. The places they covered are not part of m_changedArea, so
    // the whole item has to be redrawn.
    if (used < existing.size())
        m_changedAll = true;
    // Handles go before their groups: deleting a group deletes its children too, and the pointers
    // still in the list would then be deleted a second time. The groups removed below hold only
    // handles from this range, so they are empty by then.
    for (size_t i = existing.size(); i-- > used;)
        delete existing[i];
    existing.resize(used);
    const size_t groupsUsed = (used + HandlesPerGroup - 1) / HandlesPerGroup;
    for (size_t g = m_groups.size(); g-- > groupsUsed;)
        delete m_groups[g];
    m_groups.resize(groupsUsed);
    for (size_t g = 0; g < m_groups.size(); ++g) {
        if (m_changedAll || (g < groupDirty.size() && groupDirty[g]))
            updateGroupBox(g);
    }

    // The nodes, matrix, origin and reach just used become the baseline against which the next
    // call looks for changes.
    m_handleNodes.resize(paths.size());
    for (size_t p = 0; p < paths.size(); ++p) {
        m_handleNodes[p].nodes = paths[p]->nodes();
        m_handleNodes[p].closed = paths[p]->isClosed();
        m_handleNodes[p].pointsOnly = paths[p]->isPointsOnly();
    }
    m_handleMatrix = m_viewMatrix;
    m_handleOrigin = parentOrigin;
    m_handleReach = reach;
    m_rebuildingHandles = false;
}

void PathObject::updateGroupBox(size_t g)
{
    QRectF box;
    // Group g holds the handles from g * HandlesPerGroup up to the next multiple; the last group
    // may be only partly filled.
    const size_t end = std::min(m_handles.size(), (g + 1) * HandlesPerGroup);
    for (size_t k = g * HandlesPerGroup; k < end; ++k)
        box |= m_handles[k]->boxInParent();
    HandleGroup* group = m_groups[g];
    if (VectorItem::isDragging()) {
        // While a node is dragged the box only grows, with room to spare: announcing a new box
        // repaints every handle of the group.
        if (group->box().contains(box))
            return;
        box |= group->box();
        // A quarter of the longer side is added all round: a box of 4000 by 1000 gets 1000 on each
        // side and becomes 6000 by 3000. The next drag steps then mostly stay inside it and return
        // early above.
        const double spare = std::max(box.width(), box.height()) / 4;
        box.adjust(-spare, -spare, spare, spare);
    }
    group->setBox(box);
}

void PathObject::setHandleReach(double reach)
{
    if (m_handles.empty())
        return;
    for (VectorItem* h : m_handles)
        h->setHitReach(reach);
    for (size_t g = 0; g < m_groups.size(); ++g)
        updateGroupBox(g);
    // Kept in step with the handles so that the next updateNodeHandles() does not take the new
    // reach for a changed layout and configure every handle again.
    m_handleReach = reach;
}

// The lists are emptied before the deletion so that no dangling pointer stays in them. Deleting
// the direct children is enough, as the handles belong to the groups. With m_handleNodes empty,
// the next updateNodeHandles() does a full build.
void PathObject::removeNodeHandles()
{
    m_handles.clear();
    m_groups.clear();
    m_handleNodes.clear();
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children)
        delete child;
}

// --- Geometry ---------------------------------------------------------------------------------

QPainterPath PathObject::painterPath(const KX::Matrix4& viewMatrix, const KX::Path& path,
                                     const QPointF& origin)
{
    // Translates nodes into path elements. A node that is a handle only shapes the curve towards
    // the next node that is none; how many of them lie in between decides whether a line, a
    // quadratic or a cubic is added. A path without nodes gives an empty result.
    QPainterPath out;
    const size_t c = path.nodeCount();
    if (c == 0)
        return out;
    auto at = [&](size_t i) {
        const KX::PathNode& n = path.node(i);
        const KX::Vector v = viewMatrix.map(KX::Vector(n.x, n.y, n.z));
        return QPointF(v.x, v.y) - origin;
    };
    out.moveTo(at(0));
    // A painter path holding just a move counts as empty in Qt and would yield no hit band. The
    // tiny line gives a lone node something to stroke.
    if (c == 1) {
        out.lineTo(at(0) + QPointF(0.01, 0.01));
        return out;
    }
    int pending = 0;
    // A closed path takes one more step, back to node 0: with 4 nodes, j runs from 0 to 3 and q
    // takes 1, 2, 3 and 0.
    const size_t end = c + (path.isClosed() ? 1 : 0);
    for (size_t j = 0; j + 1 < end; ++j) {
        const size_t q = (j + 1) % c;
        if (path.node(q).isHandle()) {
            ++pending;
            continue;
        }
        // j is the node just before the anchor q. For anchor 0, handles 1 and 2 and anchor 3, the
        // step with j = 2 finds pending = 2 and adds a cubic with controls 1 and 2 ending at 3.
        // With three or more handles no element is added, and the next one starts from the last
        // anchor reached.
        if (pending == 0)
            out.lineTo(at(q));
        else if (pending == 1)
            out.quadTo(at(j), at(q));
        else if (pending == 2)
            out.cubicTo(at((j + c - 1) % c), at(j), at(q));
        else
            std::printf("error: bezier order too high!\n");
        pending = 0;
    }
    return out;
}

// Shared by painting and shape collecting: the item walks its own paths and calls the draw methods
// of this object back. The cast is needed because those methods are not const, while the caches
// they fill are also wanted by const callers.
void PathObject::renderShown(const KX::BoundingBox& clip) const
{
    const KX::ShowFileItem* item = shown();
    if (!item)
        return;
    auto* self = const_cast<PathObject*>(this);
    if (ghost && uint32_t(item->typeId()) == KX::TypeId::Frame) {
        // The frame returned here is a temporary owned by this block, so its objects may be used
        // only inside the loop.
        const std::unique_ptr<KX::Frame> copy = static_cast<const KX::Frame*>(item)->visibleObjectsFrame();
        if (copy) {
            for (const KX::LaserObject* object : copy->objects())
                object->paint(defaultSettings(), *self, clip);
        }
    } else if (auto* object = dynamic_cast<const KX::VectorObject*>(item)) {
        object->paint(defaultSettings(), *self, clip);
    }
}

// Rebuilds the outline, the accent discs, the collected shape and the box from the item shown. It
// is const because Qt asks for the box through const methods. Recorded strokes are dropped along
// with the old geometry.
void PathObject::updateGeometry() const
{
    m_strokes.clear();
    outline = QPainterPath();
    accentDiscs = QPainterPath();
    collectedShape = QPainterPath();
    strokeFactor = 1;
    // A ghost frame's objects are not walked here: the largest accent stands for theirs.
    maxAccent = ghost ? 15 : 0;
    KX::BoundingBox extents;
    const QPointF origin = pos();
    const KX::ShowFileItem* item = shown();
    if (auto* object = dynamic_cast<const KX::VectorObject*>(item)) {
        bool pointsOnly = false;
        for (const KX::Path* path : object->paths()) {
            if (path->isPointsOnly()) {
                pointsOnly = true;
                for (const KX::PathNode& n : path->nodes())
                    maxAccent = std::max(maxAccent, double(n.accentIntensity));
                // The box is in frame coordinates and stored with the path, so a change of the
                // view alone does not require computing it again.
                KX::BoundingBox box = path->cachedBox();
                if (!box.valid) {
                    box = path->boundingBox();
                    path->setCachedBox(box);
                }
                extents.unite(box);
                continue;
            }
            outline.addPath(painterPath(m_viewMatrix, *path, origin));
            for (const KX::PathNode& n : path->nodes()) {
                maxAccent = std::max(maxAccent, double(n.accentIntensity));
                if (n.accentIntensity != 0) {
                    const double r = 400 * std::sqrt(double(n.accentIntensity));
                    const KX::Vector c = m_viewMatrix.map(KX::Vector(n.x, n.y, n.z));
                    accentDiscs.addEllipse(QPointF(c.x, c.y) - origin, r, r);
                }
            }
        }
        if (pointsOnly) {
            // One render covers every points-only path of the object.
            collectingShape = true;
            renderShown(everywhere());
            collectingShape = false;
            strokeFactor = 1.5;
        }
    } else if (ghost && item && uint32_t(item->typeId()) == KX::TypeId::Frame) {
        collectingShape = true;
        renderShown(everywhere());
        collectingShape = false;
        strokeFactor = 1.5;
    }
    // The box of the hit band, 200 * s to each side of the outline, without stroking it.
    const double margin = 200 * strokeFactor;
    QRectF r;
    if (!outline.isEmpty())
        r = outline.boundingRect().adjusted(-margin, -margin, margin, margin);
    if (!collectedShape.isEmpty())
        r |= collectedShape.boundingRect();
    if (!accentDiscs.isEmpty())
        r |= accentDiscs.boundingRect();
    // Mapping can swap the corners when the view mirrors an axis. The rectangle is normalized
    // before it is widened, since adjusting one with a negative width would shrink it.
    if (extents.valid) {
        const KX::Vector a = m_viewMatrix.map(extents.min), b = m_viewMatrix.map(extents.max);
        r |= QRectF(QPointF(a.x, a.y) - origin, QPointF(b.x, b.y) - origin)
                 .normalized()
                 .adjusted(-50, -50, 50, 50);
    }
    bounds = r;
    geometryDirty = false;
    // The stroked band is left for later: Qt asks for the box far more often than for the shape,
    // and stroking is the costly part.
    hitShapeDirty = true;
}

// Brings the caches up to date in order: geometry first, then the band stroked from it. The stroke
// width of 400 * strokeFactor matches the margin of 200 * strokeFactor on each side used for the
// box.
void PathObject::updateHitShape() const
{
    if (geometryDirty)
        updateGeometry();
    if (!hitShapeDirty)
        return;
    QPainterPath shape = collectedShape;
    // Band, discs and collected lines overlap. Qt's default odd-even rule would turn doubly
    // covered places into holes that take no clicks.
    shape.setFillRule(Qt::WindingFill);
    if (!outline.isEmpty()) {
        QPainterPathStroker stroker;
        stroker.setWidth(400 * strokeFactor);
        stroker.setCapStyle(Qt::SquareCap);
        stroker.setJoinStyle(Qt::BevelJoin);
        shape.addPath(stroker.createStroke(outline));
    }
    if (!accentDiscs.isEmpty())
        shape.addPath(accentDiscs);
    hitShape = shape;
    hitShapeDirty = false;
}

QRectF PathObject::boundingRect() const
{
    if (geometryDirty)
        updateGeometry();
    return bounds;
}

QPainterPath PathObject::shape() const
{
    updateHitShape();
    return hitShape;
}

// --- Painting ---------------------------------------------------------------------------------

QPointF PathObject::toItem(const KX::Vector& v) const
{
    // Depth is dropped after the view transform, and the item's position is taken off because
    // painter and shape work in item coordinates.
    const KX::Vector s = m_viewMatrix.map(v);
    return QPointF(s.x, s.y) - pos();
}

// Uses the deviceScale set by the current paint(). At a scale of 0.01 a width of 200 is 2 pixels
// and becomes 0, which Qt draws as a one-pixel line, while 400 is 4 pixels and keeps its width.
double PathObject::penWidth(double width) const
{
    // A stroke no wider than two pixels is drawn as a one-pixel line: it looks the same and
    // skips the stroker, which a zoomed-out drawing of thousands of pieces would pay for each.
    return width * deviceScale <= 2.0 ? 0.0 : width;
}

QPen PathObject::strokePen(const QColor& colour, double width, Qt::PenStyle style) const
{
    return QPen(QBrush(colour), penWidth(width), style, Qt::SquareCap, Qt::BevelJoin);
}

void PathObject::paint(QPainter* p, const QStyleOptionGraphicsItem* option, QWidget*)
{
    if (geometryDirty)
        updateGeometry();
    p->setClipRect(option->exposedRect);
    painter = p;
    const QTransform& world = p->worldTransform();
    // The root of the determinant is the mean scale of both axes; the absolute value covers a view
    // that flips one of them. Factors of 0.1 and -0.1 give 0.1.
    deviceScale = std::sqrt(std::abs(world.determinant()));
    paintSelected = (option->state & QStyle::State_Selected) != 0;
    // Segments are culled against the exposed area widened by what a piece drawn outside it
    // may still paint inside: the corner of a square cap, an accent disc, a pixel of
    // antialiasing. A narrower margin leaves a partial repaint short of a whole one.
    const double w = paintSelected ? 400 : 200;
    const double f = ghost ? 200 : w;
    // For an unselected object w is 200 and the corner of a cap reaches about 141. An accent of
    // intensity 4 reaches 200 * 2 = 400 and wins; at a scale of 0.1 the two pixels add 20, so the
    // margin becomes 420.
    const double reach = std::max(w * M_SQRT1_2, f * std::sqrt(std::max(0.0, maxAccent)));
    const double m = std::max(paintSelected ? 200.0 : 100.0, reach + (deviceScale > 0 ? 2 / deviceScale : 0));
    bool ok = false;
    const KX::Matrix4 inverse = KX::Matrix4::inverted(m_viewMatrix, ok);
    const QRectF area = option->exposedRect.adjusted(-m, -m, m, m).translated(pos());
    // The exposed area over the whole depth, in frame coordinates: in a side or top view the
    // depth runs along frame x or y, so every corner of the box is mapped.
    KX::BoundingBox clip;
    for (const double x : {area.left(), area.right()})
        for (const double y : {area.top(), area.bottom()})
            for (const double z : {-32768.0, 32767.0})
                clip.include(inverse.map(KX::Vector(x, y, z)));
    // A paint that culls nothing is kept and played back while nothing it depends on changes.
    StrokeKey key;
    const bool whole = wholeObjectIn(clip);
    if (whole) {
        key.item = shown();
        key.fingerprint = geometryFingerprint(key.item);
        key.origin = pos();
        key.viewMatrix = m_viewMatrix;
        const QTransform& device = p->deviceTransform();
        // The translation is left out of the key, so scrolling the view does not make the
        // recording stale; a change of zoom or rotation does.
        key.scale = QTransform(device.m11(), device.m12(), device.m21(), device.m22(), 0, 0);
        key.antialiased = p->testRenderHint(QPainter::Antialiasing);
        key.selected = paintSelected;
    }
    if (whole && m_strokes.isComplete() && key == m_strokeKey) {
        m_strokes.replay(*p);
    } else {
        if (whole) {
            m_strokes.startRecording();
            m_strokeKey = key;
        }
        renderShown(clip);
        if (auto* object = dynamic_cast<const KX::VectorObject*>(shown())) {
            for (const KX::Path* path : object->paths()) {
                if (path->isPointsOnly()) {
                    drawPointLinks(*path);
                } else if (path->nodeCount() == 1) {
                    // A lone node has no segment to render: it shows as a dot.
                    const KX::PathNode& n = path->node(0);
                    const KX::Vector v(n.x, n.y, n.z, n.colourIn);
                    if (clip.contains2D(v))
                        drawLine(v, v, nullptr);
                }
            }
        }
        // Strokes with the same pen are still waiting in the batch. They have to be drawn before
        // recording stops, or they would be missing from each replay.
        flushBatch();
        m_strokes.stopRecording();
    }
    p->setBrush(Qt::NoBrush);
    if (paintSelected) {
        // While a handle is dragged the outline of the last rebuild stands in.
        // The band as painted when the drag began: a hit test during the drag rebuilds the
        // band, and its dashes would then shift along the whole outline, where the repaints of
        // the drag do not reach.
        if (!VectorItem::isDragging() || paintedBand.isEmpty()) {
            updateHitShape();
            paintedBand = hitShape;
        }
        p->setPen(strokePen(Qt::black, 200, Qt::DashLine));
        p->drawPath(paintedBand);
    }
    // Callbacks outside a paint test this pointer and draw nothing when it is null.
    painter = nullptr;
}

bool PathObject::StrokeKey::operator==(const StrokeKey& o) const
{
    // The pointer alone would miss an edit made in place, which the fingerprint catches; the
    // remaining fields cover what changes the look of the strokes without touching the object.
    return item == o.item && fingerprint == o.fingerprint && origin == o.origin &&
           viewMatrix == o.viewMatrix && scale == o.scale && antialiased == o.antialiased &&
           selected == o.selected;
}

bool PathObject::wholeObjectIn(const KX::BoundingBox& clip) const
{
    // Ghosts paint other objects; points-only paths follow the scanners and fills are objects of
    // their own: those are painted afresh every time.
    auto* object = ghost ? nullptr : dynamic_cast<const KX::VectorObject*>(shown());
    if (!object || object->gradientFill() || !clip.valid)
        return false;
    for (const KX::Path* path : object->paths()) {
        if (path->isPointsOnly() || path->gradientFill())
            return false;
        // Control nodes are tested as well. A Bézier curve stays within the hull of its nodes, so
        // when all of them lie in the clip box the curves do too.
        for (const KX::PathNode& n : path->nodes())
            if (!clip.contains2D(KX::Vector(n.x, n.y)))
                return false;
    }
    return true;
}

// Gathers successive pieces of one pen into a single path, which costs one stroke instead of many
// and lets joins and dashes run on. A new pen first draws what is waiting, so the drawing order is
// kept. The caller appends its element to the returned path right away.
QPainterPath& PathObject::batchFor(const QPen& pen, const QPointF& start)
{
    if (pen != batchPen) {
        flushBatch();
        batchPen = pen;
    }
    // A piece that begins where the last one ended continues the same subpath; otherwise a new one
    // is started.
    if (batch.elementCount() == 0 || batch.currentPosition() != start)
        batch.moveTo(start);
    return batch;
}

// Without a painter the waiting path is thrown away. The batch is empty afterwards either way.
void PathObject::flushBatch()
{
    if (batch.elementCount() > 0 && painter)
        m_strokes.strokePath(*painter, batch, batchPen);
    batch = QPainterPath();
}

// Joins successive nodes with thin lines and adds no closing line back to the first. The batch is
// drawn first because the pens are set directly here. A link takes the colour of the node it leads
// to, and opaque black shows as a grey dashed line.
void PathObject::drawPointLinks(const KX::Path& path)
{
    flushBatch();
    if (path.nodeCount() < 2 || !painter)
        return;
    QPen grey(BlankingGrey, 0, Qt::DashLine);
    // A cosmetic pen keeps its width of one pixel at any zoom.
    grey.setCosmetic(true);
    for (size_t i = 0; i + 1 < path.nodeCount(); ++i) {
        const KX::PathNode& from = path.node(i);
        const KX::PathNode& to = path.node(i + 1);
        if (to.colourIn == 0xff000000u) {
            m_strokes.setPen(*painter, grey);
        } else {
            QPen pen(colourOf(to.colourIn), 0);
            pen.setCosmetic(true);
            m_strokes.setPen(*painter, pen);
        }
        m_strokes.drawLine(*painter, QLineF(toItem(KX::Vector(from.x, from.y, from.z)),
                                            toItem(KX::Vector(to.x, to.y, to.z))));
    }
}

void PathObject::drawAccent(const KX::Vector& point, double intensity)
{
    // Accents add nothing to the collected shape; their discs enter the hit shape through
    // accentDiscs, built from the nodes.
    if (collectingShape || !painter)
        return;
    flushBatch();
    m_strokes.setPen(*painter, QPen(Qt::NoPen));
    if (ghost)
        m_strokes.setBrush(*painter, Teal);
    else if (isBlack(point.colour))
        m_strokes.setBrush(*painter, BlankingGrey);
    else
        m_strokes.setBrush(*painter, colourOf(point.colour));
    const double f = ghost ? 200 : (paintSelected ? 400 : 200);
    // The radius follows the root, so the area grows in proportion to the intensity: intensity 4
    // gives a radius of 400 unselected and 800 selected.
    const double r = f * std::sqrt(std::max(0.0, intensity));
    m_strokes.drawEllipse(*painter, toItem(point), r, r);
    // Without this reset, curves drawn later would be filled with the accent's colour.
    m_strokes.setBrush(*painter, Qt::NoBrush);
}

// Picks the pen in order: ghost colour, grey dashes when both ends are black even if there is a
// fill, a plain colour when the ends match and there is no fill, otherwise a gradient. One-colour
// lines are batched; points and gradients are drawn at once.
void PathObject::drawLine(const KX::Vector& a, const KX::Vector& b, const KX::GradientFill* fill)
{
    const QPointF pa = toItem(a), pb = toItem(b);
    if (collectingShape) {
        collectedShape.moveTo(pa);
        collectedShape.lineTo(pb);
        return;
    }
    if (!painter)
        return;
    const double w = paintSelected ? 400 : 200;
    const bool point = std::abs(pa.x() - pb.x()) < 1e-12 && std::abs(pa.y() - pb.y()) < 1e-12;
    QPen pen(Qt::NoPen);
    if (ghost)
        pen = strokePen(Teal, 200);
    else if (isBlack(a.colour) && isBlack(b.colour))
        pen = strokePen(BlankingGrey, w, Qt::DashLine);
    else if (a.colour == b.colour && !fill)
        pen = strokePen(colourOf(a.colour), w);
    const bool onePen = pen.style() != Qt::NoPen;
    if (onePen && !point) {
        batchFor(pen, pa).lineTo(pb);
        return;
    }
    // Whatever waits in the batch came earlier and has to lie beneath this line.
    flushBatch();
    if (onePen) {
        m_strokes.setPen(*painter, pen);
    } else {
        QLinearGradient gradient(pa, pb);
        if (fill) {
            // One gradient step per 1000 units, and at least two. A line of 5000 units gets 5
            // steps, thus 6 stops; one of 800 gets stops at 0, 0.5 and 1. More stops follow the
            // fill more closely along a long line.
            const int k = std::max(2, int((b - a).length() / 1000));
            for (int i = 0; i <= k; ++i) {
                const double t = double(i) / k;
                const KX::Vector at = a + (b - a) * t;
                gradient.setColorAt(
                    t, colourOf(compositeOver(fill->colorAt(at), KX::blendColor(a.colour, b.colour, t))));
            }
        } else {
            gradient.setColorAt(0, colourOf(a.colour));
            gradient.setColorAt(1, colourOf(b.colour));
        }
        m_strokes.setPen(*painter,
                         QPen(QBrush(gradient), penWidth(w), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    }
    m_strokes.setBrush(*painter, Qt::NoBrush);
    if (point)
        m_strokes.drawPoint(*painter, pa);
    else
        m_strokes.drawLine(*painter, QLineF(pa, pb));
}

// A curve of one colour without a fill goes into the batch whole. With different end colours or a
// fill it is split by drawPieces(), because a linear gradient follows a curve only where it is
// nearly straight.
void PathObject::drawQuadratic(const KX::Vector& p0, const KX::Vector& c, const KX::Vector& p1,
                               const KX::GradientFill* fill)
{
    if (collectingShape) {
        collectedShape.moveTo(toItem(p0));
        collectedShape.quadTo(toItem(c), toItem(p1));
        return;
    }
    if (!painter)
        return;
    const double w = paintSelected ? 400 : 200;
    QPen pen;
    if (ghost) {
        pen = strokePen(Teal, 200);
    } else if (p0.colour != p1.colour || fill) {
        flushBatch();
        m_strokes.setBrush(*painter, Qt::NoBrush);
        // This pen also passes on the stroke width: drawPieces() reads it back from the painter's
        // current pen.
        m_strokes.setPen(*painter, strokePen(colourOf(p0.colour), w));
        const KX::Vector points[3] = {p0, c, p1};
        drawPieces(points, 3, fill, 0);
        return;
    } else if (isBlack(p0.colour)) {
        pen = strokePen(BlankingGrey, w, Qt::DashLine);
    } else {
        pen = strokePen(colourOf(p0.colour), w);
    }
    batchFor(pen, toItem(p0)).quadTo(toItem(c), toItem(p1));
}

void PathObject::drawCubic(const KX::Vector& p0, const KX::Vector& c1, const KX::Vector& c2,
                           const KX::Vector& p1, const KX::GradientFill* fill)
{
    if (collectingShape) {
        collectedShape.moveTo(toItem(p0));
        collectedShape.cubicTo(toItem(c1), toItem(c2), toItem(p1));
        return;
    }
    if (!painter)
        return;
    const double w = paintSelected ? 400 : 200;
    if (ghost) {
        batchFor(strokePen(Teal, 200), toItem(p0)).cubicTo(toItem(c1), toItem(c2), toItem(p1));
        return;
    }
    if (p0.colour != p1.colour || fill) {
        flushBatch();
        m_strokes.setBrush(*painter, Qt::NoBrush);
        m_strokes.setPen(*painter, strokePen(colourOf(p0.colour), w));
        const KX::Vector points[4] = {p0, c1, c2, p1};
        drawPieces(points, 4, fill, 0);
        return;
    }
    // Compares the sum of the x and y distances in frame coordinates and ignores depth.
    auto near = [](const KX::Vector& u, const KX::Vector& v) {
        return std::abs(u.x - v.x) + std::abs(u.y - v.y) < 0.001;
    };
    const QPen pen =
        isBlack(p0.colour) ? strokePen(BlankingGrey, w, Qt::DashLine) : strokePen(colourOf(p0.colour), w);
    QPainterPath& batch = batchFor(pen, toItem(p0));
    // When both controls lie together on one end point, the curve is a straight line. A plain line
    // element looks the same and spares the stroker from flattening a cubic.
    if (near(c1, c2) && (near(c1, p0) || near(c2, p1)))
        batch.lineTo(toItem(p1));
    else
        batch.cubicTo(toItem(c1), toItem(c2), toItem(p1));
}

// Halves the curve until each piece is flat enough, then strokes it with a linear gradient from
// its start to its end. count is 3 for a quadratic and 4 for a cubic. The caller must have a
// painter and have set the pen.
void PathObject::drawPieces(const KX::Vector* pts, int count, const KX::GradientFill* fill, int depth)
{
    QPointF q[4];
    for (int i = 0; i < count; ++i)
        q[i] = toItem(pts[i]);
    bool flat;
    if (count == 3) {
        const QPointF d = q[1] * 2 - q[0] - q[2];
        // The middle of a quadratic lies a quarter of d away from its chord, so a d of 1000 allows
        // 250 units. With (0,0), (1000,1000), (2000,0), d is (0, 2000) and the curve is split; its
        // left half (0,0), (500,500), (1000,500) gives (0, 500) and is drawn.
        flat = d.x() * d.x() + d.y() * d.y() <= 1000000;
    } else {
        // For a cubic, u and v are three times the distances of the controls from the points at
        // one and two thirds of the chord. Both are zero for a straight, evenly spaced curve.
        const QPointF u = q[1] * 3 - q[0] * 2 - q[3];
        const QPointF v = q[2] * 3 - q[3] * 2 - q[0];
        flat = std::max(u.x() * u.x(), v.x() * v.x()) + std::max(u.y() * u.y(), v.y() * v.y()) <= 1000000;
    }
    // The depth bound only matters for degenerate input (not-a-number coordinates).
    if (flat || depth > 20) {
        const KX::Vector& p0 = pts[0];
        const KX::Vector& p1 = pts[count - 1];
        QLinearGradient gradient(q[0], q[count - 1]);
        // The fill is laid over the colours only here. The splitting below carries plain node
        // colours on, so the fill is not applied more than once.
        gradient.setColorAt(0, colourOf(filled(p0.colour, p0, fill)));
        gradient.setColorAt(1, colourOf(filled(p1.colour, p1, fill)));
        QPainterPath curve(q[0]);
        if (count == 3)
            curve.quadTo(q[1], q[2]);
        else
            curve.cubicTo(q[1], q[2], q[3]);
        m_strokes.strokePath(*painter, curve,
                             QPen(QBrush(gradient), double(int(painter->pen().widthF())), Qt::SolidLine,
                                  Qt::SquareCap, Qt::BevelJoin));
        return;
    }
    // The split point gets the colour halfway between the two ends, so both halves meet in the
    // same colour. The colours given to the inner controls do not show, as only the ends of a
    // piece are read.
    const uint32_t middle = KX::blendColor(pts[0].colour, pts[count - 1].colour, 0.5);
    if (count == 3) {
        const KX::Vector a = mid(pts[0], pts[1], pts[0].colour);
        const KX::Vector b = mid(pts[1], pts[2], pts[1].colour);
        const KX::Vector m = mid(a, b, middle);
        const KX::Vector left[3] = {pts[0], a, m};
        const KX::Vector right[3] = {m, b, pts[2]};
        drawPieces(left, 3, fill, depth + 1);
        drawPieces(right, 3, fill, depth + 1);
    } else {
        // Repeated midpoints split the cubic at its middle into two cubics that trace the same
        // curve: a, ab and m shape the left half, m, bc and c the right one.
        const KX::Vector a = mid(pts[0], pts[1], pts[0].colour);
        const KX::Vector b = mid(pts[1], pts[2], pts[1].colour);
        const KX::Vector c = mid(pts[2], pts[3], pts[2].colour);
        const KX::Vector ab = mid(a, b, a.colour);
        const KX::Vector bc = mid(b, c, b.colour);
        const KX::Vector m = mid(ab, bc, middle);
        const KX::Vector left[4] = {pts[0], a, ab, m};
        const KX::Vector right[4] = {m, bc, c, pts[3]};
        drawPieces(left, 4, fill, depth + 1);
        drawPieces(right, 4, fill, depth + 1);
    }
}

// --- Events -----------------------------------------------------------------------------------

QVariant PathObject::itemChange(GraphicsItemChange change, const QVariant& value)
{
    return QGraphicsObject::itemChange(change, value);
}

void PathObject::focusInEvent(QFocusEvent* event)
{
    update();
    QGraphicsObject::focusInEvent(event);
}

void PathObject::focusOutEvent(QFocusEvent* event)
{
    update();
    QGraphicsObject::focusOutEvent(event);
}

// Snapping takes place in scene coordinates, before the inverse view transform, and only with a
// host. The host's inverse matrix is preferred; without a host this overlay's own matrix is
// inverted.
KX::Vector PathObject::toFrame(const QPointF& scenePoint, bool snap) const
{
    EditorHost* h = host();
    KX::Vector p(scenePoint.x(), scenePoint.y(), 0);
    if (h && snap) {
        const Node n = h->snapToGrid(p.x, p.y);
        p = KX::Vector(n.x, n.y, 0);
    }
    bool ok = false;
    const KX::Matrix4 inverse = h ? h->inverseViewMatrix() : KX::Matrix4::inverted(m_viewMatrix, ok);
    const KX::Vector f = inverse.map(p);
    return KX::Vector(f.x, f.y, f.z);
}

// True if a node handle lies under the point. The press and double-click handlers then ignore the
// event, which lets Qt offer it to other items there.
bool PathObject::handleNear(const QPointF& scenePos) const
{
    // Handles are the small targets: within their reach they take the press from the band.
    if (!scene())
        return false;
    for (const QGraphicsItem* item : scene()->items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (item->data(KindKey).toInt() == HandleKind)
            return true;
    }
    return false;
}

void PathObject::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The handle test is skipped while a drag runs, so that a second button pressed above a handle
    // still reaches the branch that ends the drag.
    if (inactive || (!m_pressed && handleNear(event->scenePos()))) {
        event->ignore();
        return;
    }
    if (m_pressed) {
        // A second button during a drag: the menu would swallow the release and leave the
        // change open, so the drag ends here, reverted.
        event->accept();
        abortDrag();
        return;
    }
    QGraphicsObject::mousePressEvent(event);
    event->accept();
    m_pressed = true;
    EditorHost* h = host();
    const QPointF sp = event->scenePos();
    segmentDrag = false;
    if (event->modifiers() & Qt::ShiftModifier) {
        // Shift on an object without a path moves nothing.
        auto* object = dynamic_cast<KX::VectorObject*>(showItem);
        double t = 0;
        const KX::Path* nearest =
            object ? object->nearestPath(KX::Vector(sp.x(), sp.y(), 0), m_viewMatrix, t) : nullptr;
        if (nearest) {
            segmentDrag = true;
            // The drag changes the path of the live object directly. The snapshot taken below is
            // what a cancelled drag restores and what the undo step starts from.
            editedPath = const_cast<KX::Path*>(nearest);
            delete objectSnapshot;
            objectSnapshot = showItem->clone();
            dragSegment = std::max(0, nearest->segmentIndexAt(t));
            lastDragOffset = KX::Vector(0, 0, 0);
            // Snapped like the positions in the move handler, so the offset is zero until the
            // pointer reaches another grid point.
            dragStart = toFrame(sp, true);
        } else {
            m_pressed = false;
        }
        return;
    }
    if (event->button() == Qt::RightButton) {
        // Cleared before the menu opens: the menu takes the release, and the overlay would
        // otherwise remain pressed.
        m_pressed = false;
        PathCommands::execContextMenu(commandContext(), KX::Vector(sp.x(), sp.y(), 0), event->screenPos());
        return;
    }
    lastDragOffset = KX::Vector(0, 0, 0);
    if (h && h->snapsToPolarGrid()) {
        // On a polar grid the offset is measured from the centre of the selection, so it is the
        // centre that is brought to the snapped position. Without a valid box the press point
        // serves instead.
        const KX::BoundingBox box = h->selectedObjectsBoundingRect();
        const KX::Vector c = box.valid ? box.center() : KX::Vector(sp.x(), sp.y(), 0);
        dragStart = toFrame(QPointF(c.x, c.y), false);
    } else if (h) {
        const Node n = h->constrainPoint(sp.x(), sp.y());
        dragStart = toFrame(QPointF(n.x, n.y), false);
    } else {
        dragStart = toFrame(sp, false);
    }
    moveStarted = false;
}

void PathObject::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (inactive || !m_pressed)
        return;
    const KX::Vector at = toFrame(event->scenePos(), true);
    // The full offset from the start of the drag. Only its difference from the last one is
    // applied: offsets of 300 and then 500 move by 300 and by 200. Going by the total keeps
    // rounding by the grid from adding up.
    const KX::Vector d(at.x - dragStart.x, at.y - dragStart.y, at.z - dragStart.z);
    if (segmentDrag) {
        if (editedPath)
            editedPath->moveSegment(uint32_t(dragSegment), d - lastDragOffset, true);
    } else {
        EditorHost* h = host();
        // The change is opened at the first real offset, so a plain click neither takes a snapshot
        // of the selection nor records anything.
        if ((d.x != 0 || d.y != 0 || d.z != 0) && !moveStarted && h) {
            h->beginSelectionChange(true);
            moveStarted = true;
        }
        QGraphicsObject::mouseMoveEvent(event);
        if (moveStarted && h)
            h->moveSelectedObjects(d - lastDragOffset);
    }
    lastDragOffset = d;
}

void PathObject::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (inactive || !m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
    QGraphicsObject::mouseReleaseEvent(event);
    EditorHost* h = host();
    const KX::Vector at = toFrame(event->scenePos(), true);
    const KX::Vector d(at.x - dragStart.x, at.y - dragStart.y, at.z - dragStart.z);
    const bool still = d.x == 0 && d.y == 0 && d.z == 0;
    if (segmentDrag) {
        segmentDrag = false;
        // Takes the snapshot over from the member, so it is freed on the early returns as well.
        std::unique_ptr<KX::ShowFileItem> snapshot(objectSnapshot);
        objectSnapshot = nullptr;
        KX::Path* path = editedPath;
        editedPath = nullptr;
        if (!snapshot || !path)
            return;
        // A segment dragged back to where it began is restored exactly from the snapshot and
        // leaves no undo step.
        if (still) {
            showItem->assignAll(*snapshot);
            return;
        }
        path->moveSegment(uint32_t(dragSegment), d - lastDragOffset, true);
        lastDragOffset = KX::Vector(0, 0, 0);
        // Clipping comes before the recording, so the undo step holds the clipped result.
        if (h)
            h->clipToDrawingArea(static_cast<KX::VectorObject*>(showItem));
        ShowFileModel* model = h ? h->showModel() : nullptr;
        // Ownership of the snapshot passes on with release(). Without a model nothing could be
        // recorded, so the object goes back to its state before the drag.
        if (model)
            model->modifyItem(
                snapshot.release(), showItem, false,
                QCoreApplication::translate("AnimationEditor::PathObject", "Move Path Segment"));
        else
            showItem->assignAll(*snapshot);
        return;
    }
    if (!h)
        return;
    // Without a net offset no undo step is made; a change that was already opened is closed by
    // discarding its snapshot.
    if (still || !moveStarted) {
        if (moveStarted)
            h->discardSelectionSnapshot();
        moveStarted = false;
        return;
    }
    moveStarted = false;
    h->moveSelectedObjects(d - lastDragOffset);
    lastDragOffset = d;
    h->commitSelectionChange(QStringLiteral("Move selected Objects"));
}

// Ends a drag without recording it: a segment drag copies the snapshot back, a selection move is
// reverted by the host. Does nothing when no button is held.
void PathObject::abortDrag()
{
    if (!m_pressed)
        return;
    m_pressed = false;
    if (segmentDrag) {
        segmentDrag = false;
        editedPath = nullptr;
        const std::unique_ptr<KX::ShowFileItem> snapshot(objectSnapshot);
        objectSnapshot = nullptr;
        if (snapshot)
            showItem->assignAll(*snapshot);
        return;
    }
    const bool started = moveStarted;
    // The flag is cleared and the host fetched before the revert, as no member may be touched
    // after it.
    moveStarted = false;
    EditorHost* h = host();
    // The revert may delete this overlay (the parts of a cut at the selection area).
    if (started && h)
        h->revertSelectionChange();
}

void PathObject::abortDrags(QGraphicsScene* scene)
{
    VectorItem::abortDrag();
    if (!scene)
        return;
    // Overlays are collected first and reverted afterwards, since a revert can change the scene's
    // items. The guarded pointers turn null for those that an earlier revert deleted.
    std::vector<QPointer<PathObject>> pressed;
    for (QGraphicsItem* item : scene->items()) {
        if (item->data(KindKey).toInt() == PathKind && static_cast<PathObject*>(item)->m_pressed)
            pressed.emplace_back(static_cast<PathObject*>(item));
    }
    for (const QPointer<PathObject>& o : pressed) {
        if (o)
            o->abortDrag();
    }
}

void PathObject::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (inactive || handleNear(event->scenePos())) {
        event->ignore();
        return;
    }
    QGraphicsObject::mouseDoubleClickEvent(event);
    event->accept();
    // Qt's default double-click handling calls mousePressEvent() again, which marks the overlay as
    // pressed. Clearing that here keeps the insertion from being followed by a drag.
    m_pressed = false;
    const QPointF sp = event->scenePos();
    const KX::Vector point(sp.x(), sp.y(), 0, 0xff000000u);
    // The middle button inserts a control node, other buttons an ordinary one.
    if (event->button() == Qt::MiddleButton)
        PathCommands::insertControlNode(commandContext(), point);
    else
        PathCommands::insertPathNode(commandContext(), point);
}

// --- Colour drops -----------------------------------------------------------------------------

bool PathObject::selectionTakesDrop() const
{
    // A drop on an overlay that is part of the selection colours the whole selection; otherwise it
    // colours one path of this object. A true result also guarantees a host, which the drag
    // handlers rely on.
    EditorHost* h = host();
    return h && h->hasSelection() && isSelected();
}

// Colours the path nearest to the pointer in the live object and keeps a snapshot to take it back.
// Returns false and changes nothing when there is no vector object or no path near enough to be
// found.
bool PathObject::previewPathColor(const QPointF& scenePos, const QColor& colour)
{
    auto* object = dynamic_cast<KX::VectorObject*>(showItem);
    if (!object)
        return false;
    double t = 0;
    const KX::Path* nearest = object->nearestPath(KX::Vector(scenePos.x(), scenePos.y(), 0), m_viewMatrix, t);
    if (!nearest)
        return false;
    editedPath = const_cast<KX::Path*>(nearest);
    delete objectSnapshot;
    objectSnapshot = showItem->clone();
    editedPath->setColorAt(colour.rgba(), t);
    return true;
}

// Restores the object if a preview is active and ends it. Calling it without one is harmless, so
// the handlers do not need to check.
void PathObject::undoPathColorPreview()
{
    if (objectSnapshot)
        showItem->assignAll(*objectSnapshot);
    delete objectSnapshot;
    objectSnapshot = nullptr;
    editedPath = nullptr;
}

void PathObject::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (inactive || !hasColour(event)) {
        event->ignore();
        return;
    }
    event->accept();
    if (selectionTakesDrop()) {
        // Opens a change of the selection that is still pending when this returns: leaving reverts
        // it and dropping commits it.
        host()->beginSelectionChange(true);
        host()->applyColorToSelection(colourFrom(event));
        return;
    }
    previewPathColor(event->scenePos(), colourFrom(event));
    QGraphicsObject::dragEnterEvent(event);
    event->accept();
}

void PathObject::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (inactive || !hasColour(event)) {
        event->ignore();
        return;
    }
    if (!selectionTakesDrop()) {
        // The old preview goes first. Otherwise the new snapshot would contain its colour, and the
        // path coloured earlier would keep it.
        undoPathColorPreview();
        previewPathColor(event->scenePos(), colourFrom(event));
    }
    QGraphicsObject::dragMoveEvent(event);
    event->accept();
}

void PathObject::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (selectionTakesDrop())
        host()->revertSelectionChange();
    else
        undoPathColorPreview();
    QGraphicsObject::dragLeaveEvent(event);
}

void PathObject::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (inactive)
        return;
    if (selectionTakesDrop()) {
        host()->commitSelectionChange(
            QCoreApplication::translate("AnimationEditor::PathObject", "Apply Color to selected Items"));
        event->accept();
        return;
    }
    // The preview is taken back so that the command below starts from the original object and its
    // undo step restores the original colours.
    undoPathColorPreview();
    if (hasColour(event)) {
        const QPointF sp = event->scenePos();
        PathCommands::setPathColorAt(commandContext(), KX::Vector(sp.x(), sp.y(), 0),
                                     colourFrom(event).rgba());
        event->accept();
    }
}

} // namespace AnimationEditor
