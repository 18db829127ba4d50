/*
 * Turns mouse presses, moves and releases into up to three points and keeps a live preview object
 * built from them in the current frame. m_state is the index of the point that follows the
 * pointer, and 0 while idle. A press or a long enough drag goes on to the next point through
 * advance(), or ends in commit(), which rebuilds the preview once more, takes it out of the frame
 * and pushes it as one edit. Nodes are built in scene coordinates in a template object and mapped
 * to the frame on each rebuild.
 */
#include "app/animationeditor/tools/shapetool.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

namespace AnimationEditor {

ShapeTool::ShapeTool(ToolHost& host, const char* objectName, const char* pathName, bool closed)
    : m_host(host), m_template(std::make_unique<KX::VectorObject>()), m_guides(host)
{
    // The shape a user draws is named in the interface language; nothing looks it up by name.
    const auto shown = [](const char* name) {
        return QCoreApplication::translate("AnimationEditor::ShapeTool", name).toStdString();
    };
    m_template->setName(shown(objectName));
    m_templatePath = new KX::Path;
    m_template->appendChild(m_templatePath);
    m_templatePath->setName(shown(pathName));
    m_templatePath->setFlags(closed ? KX::Path::Closed : 0);
}

ShapeTool::~ShapeTool()
{
    // The preview must not outlive the tool in the frame.
    delete m_preview;
    m_preview = nullptr;
}

// Must run from the subclass constructor: the prompt comes from the pure virtual prompt(), which a
// call made while ShapeTool itself is being constructed would not reach.
void ShapeTool::start()
{
    m_host.selection().clearSelection();
    showPrompt();
}

int ShapeTool::dragThreshold() const
{
    return QApplication::startDragDistance();
}

void ShapeTool::showPrompt()
{
    m_host.setStatusText(prompt());
}

void ShapeTool::readModifiers(Qt::KeyboardModifiers modifiers)
{
    m_shift = modifiers & Qt::ShiftModifier;
    m_fromCentre = modifiers & Qt::ControlModifier;
}

// The colour comes from the moving point, so all nodes of a build share it whichever point they
// derive from. Without the accent, the accent fields keep the defaults of PathNode.
KX::PathNode ShapeTool::anchor(double x, double y, bool withAccent) const
{
    KX::PathNode n;
    n.x = x;
    n.y = y;
    n.z = m_host.view().drawingDepth();
    n.colourIn = n.colourOut = m_points[m_state].colour;
    if (withAccent) {
        n.accentColour = m_host.style().accentColor();
        n.accentIntensity = float(m_host.style().accentIntensity());
    }
    return n;
}

void ShapeTool::placePoint(const Node& point)
{
    // Later points are filled as well, so a step taken by advance() finds its new moving point
    // already in place: at state 1 of a three-point shape, points 1 and 2 both take the position.
    for (int i = m_state; i < pointCount(); ++i)
        m_points[i] = point;
}

void ShapeTool::advance(const Node& point)
{
    placePoint(point);
    if (previewBeforeStep(m_state)) {
        updatePreview();
        ++m_state;
    } else {
        ++m_state;
        updatePreview();
    }
    showPrompt();
}

// Right button or Escape: drops the drawing, or leaves the tool when there is none.
void ShapeTool::abandon()
{
    // Read before reset(), which sets the state to 0 and would make every call look idle.
    const bool wasIdle = m_state == 0;
    reset();
    if (wasIdle)
        m_host.requestSelectTool();
}

void ShapeTool::mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    readModifiers(event->modifiers());
    event->accept();
    if (event->button() == Qt::RightButton) {
        abandon();
        return;
    }
    if (ignoresClicksWithoutFrame() && !m_host.currentFrame())
        return;
    // Kept before advance() changes the state. The press that moves from 1 to 2 leaves 1 here, so
    // its own release is not taken for the final click.
    m_stateAtPress = m_state;
    if (m_state == 2) {
        m_pressPosition = event->screenPos();
        return;
    }
    if (m_state > 0) {
        placePoint(point);
        m_pressPosition = event->screenPos();
        if (m_state + 1 >= pointCount())
            commit();
        else
            advance(point);
        return;
    }
    KX::Layer* layer = m_host.currentLayer();
    if (!layer || !layer->isEnabled()) {
        m_host.layerDisabledMessage();
        return;
    }
    // The point must be stored before firstPointPlaced(), which may read point(0), and that hook
    // must run before advance() builds the first preview.
    placePoint(point);
    firstPointPlaced();
    advance(point);
    m_host.startDrawing();
    m_pressPosition = event->screenPos();
}

void ShapeTool::mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    readModifiers(event->modifiers());
    event->accept();
    if (m_state == 0)
        return;
    placePoint(point);
    updatePreview();
}

void ShapeTool::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    event->accept();
    if (m_state == 0 || event->button() == Qt::RightButton)
        return;
    if (m_state == 2 && m_stateAtPress == 2) {
        placePoint(point);
        commit();
        return;
    }
    // Measured on the screen, so zoom does not matter. With a threshold of 10, a release 6 and 3
    // pixels away (9) leaves the point following the pointer, while 6 and 4 (10) places it.
    if ((m_pressPosition - event->screenPos()).manhattanLength() < dragThreshold())
        return;
    placePoint(point);
    if (m_state + 1 >= pointCount()) {
        commit();
    } else {
        m_pressPosition = event->screenPos();
        advance(point);
    }
}

void ShapeTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    // The second press of a double click arrives here only; the shape stays open.
    event->accept();
}

void ShapeTool::keyPressEvent(QKeyEvent* event)
{
    // Qt reports the modifiers as they are after the key event, so pressing Shift or Ctrl itself
    // reshapes the preview without a mouse move.
    readModifiers(event->modifiers());
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        abandon();
        return;
    }
    showPrompt();
    if (m_state > 0)
        updatePreview();
}

void ShapeTool::keyReleaseEvent(QKeyEvent* event)
{
    readModifiers(event->modifiers());
    showPrompt();
    if (event->key() == Qt::Key_Escape)
        event->accept();
    else if (m_state > 0)
        updatePreview();
}

void ShapeTool::reset()
{
    // The lists take the keyboard again, so Edit commands reach them.
    if (m_state > 0)
        m_host.endDrawing();
    delete m_preview;
    m_preview = nullptr;
    m_guides.clear();
    m_state = 0;
    showPrompt();
}

void ShapeTool::updatePreview()
{
    KX::Frame* frame = m_host.currentFrame();
    if (!frame)
        return;
    m_templatePath->setNodeList(buildNodes());
    m_templatePath->nodesChanged();
    KX::Layer* layer = m_host.currentLayer();
    m_template->setLayer(layer);
    if (!m_preview)
        m_preview = new KX::VectorObject;
    // The template stays in scene coordinates; the preview gets the frame's.
    std::unique_ptr<KX::VectorObject> mapped(static_cast<KX::VectorObject*>(m_template->clone()));
    mapped->transform(m_host.view().inverseViewMatrix());
    // The same preview object is refilled on each build. The clone brings no layer link, so the
    // layer is set again after the copy.
    m_preview->assignAll(*mapped);
    m_preview->setLayer(layer);
    m_host.clipToDrawingArea(m_preview);
    if (!m_preview->parent())
        frame->appendChild(m_preview);
    placeGuides(m_guides);
}

KX::VectorObject* ShapeTool::releasePreview()
{
    KX::VectorObject* preview = m_preview;
    m_preview = nullptr;
    // Idle before the caller's insert, whose selection change may reach the tool.
    m_state = 0;
    return preview;
}

void ShapeTool::endGesture()
{
    m_state = 0;
    m_guides.clear();
    committed();
    showPrompt();
    m_host.endDrawing();
}

void ShapeTool::commit()
{
    KX::Frame* frame = m_host.currentFrame();
    if (!frame)
        return;
    updatePreview();
    KX::VectorObject* drawn = releasePreview();
    // A degenerate shape (no extent to draw) makes nothing.
    if (drawn && m_templatePath->nodeCount() < 2) {
        delete drawn;
        drawn = nullptr;
    }
    if (drawn) {
        // The preview is already a child of the frame and has to leave it before the insert record
        // takes it over.
        frame->takeChild(drawn);
        m_host.pushEdit(EditRecord::insert(frame, drawn, undoText()));
    }
    endGesture();
}

} // namespace AnimationEditor
