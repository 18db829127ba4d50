/*
 * Decides what a press does by what lies under it: a node handle gets the accent, an unlocked path
 * overlay gets a new accented node, and elsewhere a new beam is placed. Each outcome is prepared
 * on a clone or a new object and handed to the host as one edit record. No progress is kept
 * between events, so there is nothing to cancel; a right press or Escape asks for the Select tool.
 */
#include "app/animationeditor/tools/beamtool.h"

#include "app/animationeditor/tools/overlayhit.h"
#include "app/animationeditor/view/pathobject.h"
#include "app/animationeditor/view/vectoritem.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/layer.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

#include <memory>

namespace AnimationEditor {

void prepareAccentEditing(ToolHost& host)
{
    // Only an intensity of exactly zero is raised; a weak accent such as 0.3 is kept.
    if (host.style().accentIntensity() == 0.0)
        host.style().setAccentIntensity(1.0);
    host.style().setEditAccentColor(true);
}

ToolBeam::ToolBeam(ToolHost& host) : m_host(host)
{
    m_host.selection().clearSelection();
    prepareAccentEditing(m_host);
    m_host.setStatusText(tr("Click to place beam. Clicking on path will place accent on path."));
}

void ToolBeam::mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    if (!m_host.currentFrame())
        return;
    if (event->button() == Qt::RightButton) {
        event->accept();
        reset();
        m_host.requestSelectTool();
        return;
    }
    // The lowest of several overlays under the point wins.
    PathObject* overlay = nullptr;
    // The loop runs on after a hit, so of several handles too the last one listed wins.
    VectorItem* handle = nullptr;
    if (QGraphicsScene* scene = m_host.drawingScene()) {
        for (QGraphicsItem* item : OverlayHit::itemsAt(*scene, event->scenePos())) {
            if (PathObject* o = OverlayHit::overlayOf(item))
                overlay = o;
            else if (VectorItem* h = OverlayHit::handleOf(item))
                handle = h;
        }
    }
    // Filled in by handlePath() and used only when that returned a path.
    int nodeIndex = -1;
    KX::Path* handled = handle ? OverlayHit::handlePath(*handle, nodeIndex) : nullptr;
    // A node that is itself a handle takes no accent; the press goes on to the overlay found with
    // it, or to a new beam.
    if (handled && !handled->node(size_t(nodeIndex)).isHandle()) {
        // The live path stays unchanged until the edit record swaps in the copy, which keeps the
        // old state available for undo.
        std::unique_ptr<KX::Path> copy(static_cast<KX::Path*>(handled->clone()));
        KX::PathNode n = copy->node(size_t(nodeIndex));
        n.accentColour = m_host.style().accentColor();
        n.accentIntensity = float(m_host.style().accentIntensity());
        copy->setNodes({{uint32_t(nodeIndex), n}});
        m_host.pushEdit(EditRecord::replace(handled, copy.release(), tr("Set Accent Color")));
        event->accept();
        return;
    }
    // A locked overlay is passed over, and the press places a beam there instead.
    if (overlay && !OverlayHit::isLocked(*overlay)) {
        KX::VectorObject* object = OverlayHit::vectorObjectOf(*overlay);
        double fraction = 0.0;
        const KX::Path* nearest = object ? static_cast<const KX::VectorObject*>(object)->nearestPath(
                                               point, m_host.view().viewMatrix(), fraction)
                                         : nullptr;
        // An object without paths leaves the press to the scene.
        if (!nearest)
            return;
        std::unique_ptr<KX::Path> copy(static_cast<KX::Path*>(nearest->clone()));
        // `fraction` is the place on the path that nearestPath() found. On -1 the copy is dropped,
        // yet the press still counts as handled.
        const int32_t inserted = copy->insertNodeAt(fraction);
        // Nothing changed, nothing to undo.
        if (inserted != -1) {
            KX::PathNode n = copy->node(size_t(inserted));
            n.accentColour = m_host.style().accentColor();
            n.accentIntensity = float(m_host.style().accentIntensity());
            copy->setNodes({{uint32_t(inserted), n}});
            // The cast undoes the const view taken for nearestPath(); the object itself was handed
            // out as changeable.
            m_host.pushEdit(EditRecord::replace(const_cast<KX::Path*>(nearest), copy.release(), tr("Insert Path Node")));
        }
        event->accept();
        return;
    }
    placeBeam(point);
    event->accept();
}

// Builds the node in scene coordinates, with the view's drawing depth as z, and then takes the
// whole path into frame coordinates. The node must therefore be in the path before transform()
// runs.
void ToolBeam::placeBeam(const Node& point)
{
    KX::Frame* frame = m_host.currentFrame();
    auto beam = std::make_unique<KX::VectorObject>();
    beam->setName(tr("Beam").toStdString());
    auto* path = new KX::Path;
    beam->appendChild(path);
    path->setName(beam->name());
    KX::PathNode n;
    n.x = point.x;
    n.y = point.y;
    n.z = m_host.view().drawingDepth();
    n.colourIn = n.colourOut = point.colour;
    n.accentColour = m_host.style().accentColor();
    n.accentIntensity = float(m_host.style().accentIntensity());
    path->appendNode(n);
    path->nodesChanged();
    path->transform(m_host.view().inverseViewMatrix());
    KX::Layer* layer = m_host.currentLayer();
    if (layer)
        beam->setLayer(layer);
    // The beam is still held by its unique_ptr here, so refusing a missing or disabled layer also
    // frees it.
    if (!layer || !layer->isEnabled()) {
        m_host.layerDisabledMessage();
        return;
    }
    m_host.pushEdit(EditRecord::insert(frame, beam.release(), tr("Draw Beam")));
}

void ToolBeam::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    event->accept();
}

// Qt sends the second press of a double click as a double-click event; ignoring it leaves one
// beam, not two.
void ToolBeam::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*, const Node&) {}

void ToolBeam::mouseMoveEvent(QGraphicsSceneMouseEvent*, const Node&) {}

void ToolBeam::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        return;
    event->accept();
    reset();
    m_host.requestSelectTool();
}

void ToolBeam::keyReleaseEvent(QKeyEvent*) {}

} // namespace AnimationEditor
