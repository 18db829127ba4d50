/*
 * Builds a path point by point while it already hangs in the frame, then turns it into one undo
 * step. The first press starts the path, and a further one pins the last point and adds another,
 * so the end is a floating point that mouse moves drag along. Polyline mode edits the path's nodes
 * directly; curve mode keeps m_controlPoints and regenerates everything after the first
 * m_keepCount nodes. finishPath records an insert of m_newObject or, for a continued path, a
 * change against m_snapshot; cancel drops the work unrecorded. Both pair the startDrawing of the
 * first press with endDrawing.
 */
#include "app/animationeditor/tools/pathtool.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/layer.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

#include <cmath>

namespace AnimationEditor {

namespace {

// Control points per end: three coincident ones pin the curve to its first and last point.
constexpr int kEndPoints = 3;

KX::PathNode weighted(const KX::PathNode& a, double wa, const KX::PathNode& b, double wb, const KX::PathNode& c,
                      double wc, double total)
{
    KX::PathNode n;
    n.x = (wa * a.x + wb * b.x + wc * c.x) / total;
    n.y = (wa * a.y + wb * b.y + wc * c.y) / total;
    n.z = (wa * a.z + wb * b.z + wc * c.z) / total;
    return n;
}

// The joint of a uniform cubic B-spline nearest to b: with x at 0, 6 and 6 it lies at (0 + 24 + 6)
// / 6 = 5.
KX::PathNode anchorNode(const KX::PathNode& a, const KX::PathNode& b, const KX::PathNode& c, uint32_t colour)
{
    KX::PathNode n = weighted(a, 1, b, 4, c, 1, 6);
    n.colourIn = n.colourOut = colour;
    return n;
}

// A third of the way from a to b, so swapping the arguments gives the other handle of the segment:
// 0 and 6 give 2, then 4. The weight of 0 drops the third node.
KX::PathNode handleNode(const KX::PathNode& a, const KX::PathNode& b)
{
    KX::PathNode n = weighted(a, 2, b, 1, b, 0, 3);
    n.flags = KX::PathNode::Handle;
    return n;
}

KX::PathNode controlPoint(const Node& p)
{
    KX::PathNode n;
    n.x = p.x;
    n.y = p.y;
    n.z = p.z;
    n.colourIn = n.colourOut = p.colour;
    n.flags = p.flags;
    return n;
}

} // namespace

ToolPath::ToolPath(ToolHost& host) : m_host(host)
{
    m_host.selection().clearSelection();
    updateStatusText();
}

ToolPath::~ToolPath()
{
    // The window resets a tool before deleting it; a path still under way must not stay behind.
    delete m_newObject;
}

int ToolPath::elapsedSincePress() const
{
    return int(m_dragClock.elapsed());
}

Node ToolPath::mapped(const Node& scenePoint) const
{
    return m_host.view().inverseViewMatrix().map(scenePoint);
}

void ToolPath::updateStatusText()
{
    if (m_state == 0)
        m_host.setStatusText(tr("Select start of path."));
    else if (m_mode == Curve)
        m_host.setStatusText(tr("Select curve points."));
    else
        m_host.setStatusText(tr("Select polyline points."));
}

KX::PathNode ToolPath::polylineNode(const Node& p) const
{
    KX::PathNode n = controlPoint(p);
    n.accentColour = m_host.style().accentColor();
    n.accentIntensity = float(m_host.style().accentIntensity());
    return n;
}

void ToolPath::removeLastNode()
{
    if (m_path && m_path->nodeCount() > 0) {
        m_path->removeLastNode();
        m_path->nodesChanged();
    }
}

void ToolPath::setMode(int mode)
{
    if (mode == m_mode)
        return;
    if (mode == Curve) {
        m_controlPoints.clear();
        if (m_state == 1 && m_path && m_path->nodeCount() > 0) {
            removeLastNode();
            if (m_path->nodeCount() == 0) {
                m_mode = Curve;
                return;
            }
            // The last placed node is left out of the kept ones because the curve creates its own
            // anchor there: of A, B, C and the floating node, A and B stay and C becomes the six
            // starting control points.
            m_keepCount = unsigned(m_path->nodeCount() - 1);
            const KX::PathNode& last = m_path->node(m_path->nodeCount() - 1);
            const Node v(last.x, last.y, last.z, last.colourOut, last.flags);
            removeLastNode();
            m_mode = Curve;
            for (int i = 0; i < 2 * kEndPoints; ++i)
                addNode(v);
            return;
        }
        m_mode = Curve;
        return;
    }
    if (m_state == 1 && m_path && m_controlPoints.size() >= size_t(2 * kEndPoints)) {
        // Six points mean that only the start has been placed; removing one leaves too few for a
        // segment, so the start has to be added as a node of its own before the floating one.
        const bool onlyStart = m_controlPoints.size() == size_t(2 * kEndPoints);
        const Node v = lastCurvePoint();
        // Removes one floating point and draws the last three onto v: S S S P q q q becomes S S S
        // P P P, so the curve ends at P. This must run before m_mode changes, while moveLastNode
        // still works on control points.
        m_controlPoints.pop_back();
        moveLastNode(v);
        m_controlPoints.clear();
        m_mode = Polyline;
        if (onlyStart)
            addNode(v);
        addNode(v);
        return;
    }
    m_controlPoints.clear();
    m_mode = Polyline;
}

// With seven or more points the last three float and the one before them is fixed. That one
// already takes the colour of the segment being drawn, so the colour comes from three places
// earlier; with only six points the start is the answer.
Node ToolPath::lastCurvePoint() const
{
    const size_t n = m_controlPoints.size();
    if (n >= 7) {
        const KX::PathNode& c = m_controlPoints[n - 4];
        return Node(c.x, c.y, c.z, m_controlPoints[n - 7].colourOut, c.flags);
    }
    const KX::PathNode& c = m_controlPoints.front();
    return Node(c.x, c.y, c.z, c.colourOut, c.flags);
}

void ToolPath::startPath(const Node& p)
{
    KX::Frame* frame = m_host.currentFrame();
    if (!frame)
        return;
    bool atStart = false;
    KX::Path* existing = m_host.findPathEndAt(p, atStart, nullptr);
    Node s = p;
    if (existing && existing->nodeCount() > 0) {
        // Cloned before a reversal, so undo and cancel bring back the original direction too.
        m_snapshot.reset(static_cast<KX::Path*>(existing->clone()));
        if (atStart) {
            // New nodes go on the end, so a path met at its first node is turned round first.
            existing->reverse();
            existing->nodesChanged();
        }
        const KX::PathNode& end = existing->node(existing->nodeCount() - 1);
        s.x = end.x;
        s.y = end.y;
        s.z = end.z;
        m_newObject = nullptr;
        m_path = existing;
    } else {
        m_snapshot.reset();
        m_newObject = new KX::VectorObject;
        m_newObject->setName(tr("Path Object").toStdString());
        m_path = new KX::Path;
        m_newObject->appendChild(m_path);
        m_path->setName(tr("Path").toStdString());
    }
    m_keepCount = unsigned(m_path->nodeCount());
    m_controlPoints.clear();
    // A new polyline needs its start and a floating node; a continued one already has its start
    // and gets the floating node alone.
    if (m_mode == Polyline) {
        if (m_newObject)
            addNode(p);
        addNode(s);
    } else {
        for (int i = 0; i < 2 * kEndPoints; ++i)
            addNode(s);
    }
    if (m_newObject) {
        frame->appendChild(m_newObject);
        if (KX::Layer* layer = m_host.currentLayer())
            m_newObject->setLayer(layer);
    }
}

void ToolPath::addNode(const Node& p)
{
    if (!m_path)
        return;
    if (m_mode == Polyline) {
        m_path->appendNode(polylineNode(p));
        m_path->nodesChanged();
    } else {
        m_controlPoints.push_back(controlPoint(p));
    }
    moveLastNode(p);
}

void ToolPath::moveLastNode(const Node& p)
{
    if (!m_path)
        return;
    if (m_mode == Polyline) {
        if (m_path->nodeCount() == 0)
            return;
        KX::PathNodeList nodes = m_path->nodes();
        KX::PathNode& last = nodes.back();
        last.x = p.x;
        last.y = p.y;
        last.z = p.z;
        last.colourIn = p.colour;
        // The segment being drawn carries the current colour at both ends.
        if (nodes.size() >= 2)
            nodes[nodes.size() - 2].colourOut = p.colour;
        m_path->setNodeList(nodes);
        m_path->nodesChanged();
        return;
    }
    const size_t n = m_controlPoints.size();
    if (n >= size_t(2 * kEndPoints)) {
        for (size_t i = n - kEndPoints; i < n; ++i) {
            m_controlPoints[i].x = p.x;
            m_controlPoints[i].y = p.y;
            m_controlPoints[i].z = p.z;
        }
        // The current colour reaches the three points ahead of the floating ones, which is why
        // lastCurvePoint looks further back for the previous one.
        for (size_t i = n - 2 * kEndPoints; i < n - kEndPoints; ++i)
            m_controlPoints[i].colourIn = m_controlPoints[i].colourOut = p.colour;
    }
    // Nodes up to m_keepCount predate the curve and are copied unchanged; the rest is generated
    // anew on every move.
    KX::PathNodeList nodes(m_path->nodes().begin(),
                           m_path->nodes().begin() + std::min<size_t>(m_keepCount, m_path->nodeCount()));
    if (n >= size_t(2 * kEndPoints)) {
        // Each window of four control points gives one segment, so n points give n - 3 segments
        // and 1 + 3 * (n - 3) nodes. Six points with x at 0, 0, 0, 6, 6, 6 give ten nodes with
        // anchors at 0, 1, 5 and 6.
        for (size_t i = 0; i + 3 < n; ++i) {
            const KX::PathNode& p0 = m_controlPoints[i];
            const KX::PathNode& p1 = m_controlPoints[i + 1];
            const KX::PathNode& p2 = m_controlPoints[i + 2];
            const KX::PathNode& p3 = m_controlPoints[i + 3];
            if (i == 0)
                nodes.push_back(anchorNode(p0, p1, p2, p0.colourOut));
            nodes.push_back(handleNode(p1, p2));
            nodes.push_back(handleNode(p2, p1));
            nodes.push_back(anchorNode(p1, p2, p3, p3.colourIn));
        }
    }
    m_path->setNodeList(nodes);
    m_path->nodesChanged();
}

void ToolPath::finishPath(const Node& p)
{
    moveLastNode(p);
    KX::Frame* frame = m_host.currentFrame();
    if (frame && m_path) {
        // The path being drawn can only be met at its first node, which closes it.
        bool atStart = false;
        const KX::Path* other = m_host.findPathEndAt(p, atStart, m_path);
        bool joined = false;
        const QString text = m_newObject ? tr("Draw Path")
                                         : QCoreApplication::translate("ShowFileModel", "Modify item");
        // Another path of the continued object would be removed inside the change that records
        // the object's own path, and undone twice.
        const bool sameObject = other && other != m_path && !m_newObject && other->parent() == m_path->parent();
        if (other && !sameObject && m_path->nodeCount() > 0) {
            // The joint is the last drawn node; its incoming colour is put back after the join so
            // that the last segment keeps the colour it was drawn in.
            const size_t k = m_path->nodeCount() - 1;
            const uint32_t colourIn = m_path->node(k).colourIn;
            m_host.connectPathEnds(p, m_path, joined, text);
            if (joined && m_path->nodeCount() > k) {
                KX::PathNodeList nodes = m_path->nodes();
                nodes[k].colourIn = colourIn;
                m_path->setNodeList(nodes);
                m_path->nodesChanged();
            }
        }
        if (m_newObject) {
            frame->takeChild(m_newObject);
            KX::VectorObject* drawn = m_newObject;
            // Fewer than two nodes make no segment: Escape right after the first click drops the
            // floating end and leaves one node or none, so the object is deleted instead of
            // inserted.
            const bool keep = m_path->nodeCount() >= 2;
            m_newObject = nullptr;
            m_path = nullptr;
            // Idle before the insert, whose selection change may reach the tool.
            m_state = 0;
            if (keep)
                m_host.pushEdit(EditRecord::insert(frame, drawn, text));
            else
                delete drawn;
        } else if (m_snapshot) {
            m_host.pushEdit(EditRecord::change(m_snapshot.release(), m_path, text));
        }
        // A successful join leaves an undo macro open; it is closed only after the path itself is
        // recorded, so both undo as one step.
        if (joined)
            m_host.endUndoMacro();
    }
    delete m_newObject;
    m_newObject = nullptr;
    m_path = nullptr;
    m_snapshot.reset();
    m_controlPoints.clear();
    m_state = 0;
    updateStatusText();
    m_host.endDrawing();
}

void ToolPath::freehandStep(QGraphicsSceneMouseEvent* event, const Node& scenePoint)
{
    if (!m_buttonDown ||
        (event->screenPos() - m_pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    // The 200 in m_lastAddTime after a press delays the first point: at 300 ms it takes more than
    // 4000 units of travel, as 300 + 100 must be exceeded to pass 400. The next point is then
    // measured from 300 ms and needs a sum above 500.
    const int t = elapsedSincePress();
    const double d = std::hypot(scenePoint.x - m_lastAddPoint.x, scenePoint.y - m_lastAddPoint.y);
    // 8000 scene units of travel count as 200 ms.
    if (t + d * 200 / 8000 > m_lastAddTime + 200) {
        addNode(mapped(scenePoint));
        m_lastAddPoint = scenePoint;
        m_lastAddTime = t;
    }
}

void ToolPath::mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    if (!m_host.currentFrame())
        return;
    const Node p = mapped(point);
    if (event->button() == Qt::RightButton) {
        event->accept();
        if (m_state == 0) {
            reset();
            m_host.requestSelectTool();
        } else {
            finishPath(p);
        }
        return;
    }
    m_buttonDown = true;
    m_dragClock.start();
    m_lastAddPoint = point;
    m_lastAddTime = 200;
    m_pressPosition = event->screenPos();
    if (m_state == 1) {
        moveLastNode(p);
        addNode(p);
    } else {
        KX::Layer* layer = m_host.currentLayer();
        if (!layer || !layer->isEnabled()) {
            m_state = 0;
            m_host.layerDisabledMessage();
            event->accept();
            return;
        }
        startPath(p);
        m_host.startDrawing();
    }
    m_state = 1;
    updateStatusText();
    event->accept();
}

void ToolPath::mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    event->accept();
    if (m_state != 1)
        return;
    freehandStep(event, point);
    moveLastNode(mapped(point));
}

// The distance is the sum of both axes: at a drag distance of 10 pixels, a release 25 across and
// 15 down reaches 40 and finishes the path. A right press that finished it has set m_state to 0,
// so its release does nothing more.
void ToolPath::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    m_buttonDown = false;
    event->accept();
    // A long drag ends the path where it is let go; a click leaves it open for the next one.
    if (m_state == 1 &&
        (event->screenPos() - m_pressPosition).manhattanLength() >= 4 * QApplication::startDragDistance())
        finishPath(mapped(point));
}

void ToolPath::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*, const Node&)
{
    // The first press of a double click has placed the point already.
}

void ToolPath::keyPressEvent(QKeyEvent* event)
{
    updateStatusText();
    if (event->key() != Qt::Key_Escape)
        return;
    // Read before reset clears it: the first Escape commits the path, the next one leaves the
    // tool.
    const bool idle = m_state == 0;
    reset();
    if (idle)
        m_host.requestSelectTool();
}

void ToolPath::keyReleaseEvent(QKeyEvent*)
{
    updateStatusText();
}

void ToolPath::reset()
{
    if (m_state == 1 && m_path) {
        if (m_mode == Polyline) {
            // The floating node was never placed. Passing the last placed node's own position and
            // colourIn makes the move inside finishPath write back what is already there.
            removeLastNode();
            if (m_path->nodeCount() > 0) {
                const KX::PathNode& last = m_path->node(m_path->nodeCount() - 1);
                finishPath(Node(last.x, last.y, last.z, last.colourIn, last.flags));
            } else {
                finishPath(Node());
            }
        } else if (m_controlPoints.size() >= size_t(2 * kEndPoints)) {
            const Node v = lastCurvePoint();
            m_controlPoints.pop_back();
            finishPath(v);
        } else {
            finishPath(Node());
        }
    }
    m_state = 0;
    updateStatusText();
}

void ToolPath::cancel()
{
    const bool wasDrawing = m_state == 1;
    if (KX::Frame* frame = m_host.currentFrame()) {
        if (m_newObject) {
            frame->takeChild(m_newObject);
            delete m_newObject;
            m_newObject = nullptr;
            // The path was a child of the deleted object and must not be touched by the restore
            // below.
            m_path = nullptr;
        }
    }
    if (m_snapshot && m_path) {
        m_path->assignAll(*m_snapshot);
        m_path->nodesChanged();
    }
    m_snapshot.reset();
    m_path = nullptr;
    m_controlPoints.clear();
    m_state = 0;
    if (wasDrawing)
        m_host.endDrawing();
}

} // namespace AnimationEditor
