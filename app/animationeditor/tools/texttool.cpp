/*
 * Places one laid-out text in the current frame by stretching a template between two points.
 * Activation runs the text dialog and builds the template; presses, moves and keys then set the
 * two points and the modifier flags, and a preview object in the frame is rebuilt from a fresh
 * clone of the template each time. Committing turns that preview into an undoable insert and hands
 * over to the select tool. The state is 0 while idle and 1 between the first point and the end,
 * and drawing started on the host in state 1 is ended by either a commit or a reset.
 */
#include "app/animationeditor/tools/texttool.h"

#include "engine/geometry/frames/frame.h"
#include "engine/model/layer.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/text/texttemplate.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QTimer>

#include <cmath>
#include <utility>

namespace AnimationEditor {

ToolText::ToolText(ToolHost& host) : m_host(host)
{
    m_host.selection().clearSelection();
}

ToolText::~ToolText()
{
    reset();
}

void ToolText::updateStatusText()
{
    // Rows follow the state and columns the centre mode. The literals are only marked for
    // translation here and looked up at each call, so the static table does not fix a language.
    static const char* const prompts[2][2] = {
        {QT_TRANSLATE_NOOP("AnimationEditor::ToolText", "Select first corner of text."),
         QT_TRANSLATE_NOOP("AnimationEditor::ToolText", "Select center of text.")},
        {QT_TRANSLATE_NOOP("AnimationEditor::ToolText", "Select second corner of text."),
         QT_TRANSLATE_NOOP("AnimationEditor::ToolText", "Select corner of text.")}};
    m_host.setStatusText(
        QCoreApplication::translate("AnimationEditor::ToolText", prompts[m_state == 0 ? 0 : 1][m_fromCentre ? 1 : 0]));
}

void ToolText::readModifiers(Qt::KeyboardModifiers modifiers)
{
    m_keepAspect = modifiers & Qt::ShiftModifier;
    m_fromCentre = modifiers & Qt::ControlModifier;
}

// Resets first, so a half-placed text is dropped before the dialog opens.
void ToolText::reselected()
{
    // The text action chosen again while the tool is current opens the dialog again.
    reset();
    activated();
}

void ToolText::activated()
{
    const bool accepted = m_host.settings().runTextDialog();
    updateStatusText();
    const KX::TextOptions* options = m_host.settings().textOptionsRecord();
    // A cancelled dialog, missing options or empty text all leave the tool without building a
    // template.
    if (!accepted || !options || options->text.isEmpty()) {
        m_host.requestSelectTool();
        return;
    }
    m_textObject.reset();
    bool missingFont = false;
    m_textObject = KX::buildTextTemplate(*options, m_host.settings().laserFontLibrary(), &missingFont);
    if (!m_textObject) {
        const QString report =
            missingFont ? QCoreApplication::translate("AnimationEditor::ToolText", "The laser font \"%1\" is not installed.")
                              .arg(options->fontFamily)
                        : QCoreApplication::translate("AnimationEditor::ToolText", "The text cannot be laid out.");
        m_host.setStatusText(report);
        m_host.requestSelectTool();
        // The select tool shows its own prompt when it takes over: the report is shown again
        // after that, so that it stays in view.
        if (QGraphicsScene* scene = m_host.drawingScene()) {
            ToolHost* host = &m_host;
            // The callback holds the host and a copy of the report, not this tool, so it does not
            // depend on the tool still existing. With the scene as context, it is dropped if the
            // scene is destroyed first.
            QTimer::singleShot(0, scene, [host, report] { host->setStatusText(report); });
        }
    }
}

void ToolText::mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    if (!m_host.currentFrame())
        return;
    readModifiers(event->modifiers());
    event->accept();
    if (event->button() == Qt::RightButton) {
        // Must be read before the reset, which sets the state to 0. A right click during placement
        // only cancels it; one while idle leaves the tool.
        const bool wasIdle = m_state == 0;
        reset();
        if (wasIdle)
            m_host.requestSelectTool();
        return;
    }
    if (m_state == 1) {
        m_second = point;
        commit();
        return;
    }
    KX::Layer* layer = m_host.currentLayer();
    if (layer && layer->isEnabled()) {
        // Both points start equal, so the first preview has no extent until the pointer moves.
        m_first = m_second = point;
        updatePreview();
        m_state = 1;
        updateStatusText();
        m_pressPosition = event->screenPos();
        m_host.startDrawing();
    } else {
        m_state = 0;
        m_host.layerDisabledMessage();
    }
}

void ToolText::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    event->accept();
    if (m_state != 1)
        return;
    // Supports press-drag-release as well as two clicks. With a start drag distance of 10 the
    // limit is 40 pixels, so a release 25 across and 15 down commits, while a shorter move leaves
    // the text waiting for a second press.
    if ((m_pressPosition - event->screenPos()).manhattanLength() >= 4 * QApplication::startDragDistance()) {
        m_second = point;
        commit();
    }
}

// Left empty so that the second press of a double-click, which Qt delivers here, does not place a
// point.
void ToolText::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*, const Node&) {}

void ToolText::mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    readModifiers(event->modifiers());
    if (m_state == 1) {
        m_second = point;
        updatePreview();
    }
    event->accept();
}

void ToolText::keyPressEvent(QKeyEvent* event)
{
    readModifiers(event->modifiers());
    updateStatusText();
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        const bool wasIdle = m_state == 0;
        reset();
        if (wasIdle)
            m_host.requestSelectTool();
        return;
    }
    // Applies a changed Shift or Control at once, using the last pointer position.
    if (m_state == 1)
        updatePreview();
}

void ToolText::keyReleaseEvent(QKeyEvent* event)
{
    readModifiers(event->modifiers());
    updateStatusText();
    if (m_state == 1)
        updatePreview();
    if (event->key() == Qt::Key_Escape)
        event->accept();
}

// Ends drawing only in state 1, so repeated calls and the one from the destructor do not end it
// twice.
void ToolText::reset()
{
    if (m_state == 1) {
        delete m_preview;
        m_preview = nullptr;
        m_host.endDrawing();
    }
    m_state = 0;
    updateStatusText();
}

void ToolText::updatePreview()
{
    if (!m_textObject)
        return;
    const KX::BoundingBox b = m_textObject->boundingBox();
    const double w = b.width(), h = b.max.y - b.min.y;
    double dx = m_second.x - m_first.x, dy = m_second.y - m_first.y;
    if (m_keepAspect && w > 0 && h > 0) {
        // The longer drag axis sets the size and the other follows the template's proportions,
        // keeping its drag direction. For a 40 by 10 template, a drag of (20, -3) becomes (20,
        // -5). A zero offset counts as negative.
        if (std::fabs(dx) >= std::fabs(dy))
            dy = std::copysign(std::fabs(dx) * h / w, dy > 0 ? 1.0 : -1.0);
        else
            dx = std::copysign(std::fabs(dy) * w / h, dx > 0 ? 1.0 : -1.0);
    }
    // From the centre the drag is mirrored about the first point: first point (10, 10) and drag
    // (20, 5) give corners (-10, 5) and (30, 15), twice the drag in each direction.
    KX::Vector c1 = m_fromCentre ? KX::Vector(m_first.x - dx, m_first.y - dy) : KX::Vector(m_first.x, m_first.y);
    KX::Vector c2(m_first.x + dx, m_first.y + dy);
    // Ordering the corners keeps both scales from going negative, so dragging left or down does
    // not mirror the text.
    if (c1.x > c2.x)
        std::swap(c1.x, c2.x);
    if (c1.y > c2.y)
        std::swap(c1.y, c2.y);
    c1.z = c2.z = m_host.view().drawingDepth();
    c2.colour = m_second.colour;

    std::unique_ptr<KX::VectorObject> copy(static_cast<KX::VectorObject*>(m_textObject->clone()));
    const KX::BoundingBox t = KX::BoundingBox::fromCorners(c1, c2);
    // An axis on which the template has no extent is not scaled.
    const double sx = w > 0 ? t.width() / w : 1.0;
    const double sy = h > 0 ? (t.max.y - t.min.y) / h : 1.0;
    const KX::Vector bc = b.center(), tc = t.center();
    // Read from the inside out: move the template's centre to the origin, scale it in the view
    // plane only, move it to the centre of the target box, then go from view to model coordinates.
    const KX::Matrix4 m = KX::Matrix4::multiply(
        m_host.view().inverseViewMatrix(),
        KX::Matrix4::multiply(
            KX::Matrix4::translation(tc),
            KX::Matrix4::multiply(KX::Matrix4::scaling(KX::Vector(sx, sy, 1)),
                                  KX::Matrix4::translation(KX::Vector(-bc.x, -bc.y, -bc.z)))));
    copy->transform(m);
    copy->applyColor(c2.colour, KX::BoundingBox(), true);
    KX::Layer* layer = m_host.currentLayer();
    if (!layer)
        return;
    copy->setLayer(layer);
    if (!m_preview) {
        KX::Frame* frame = m_host.currentFrame();
        if (!frame)
            return;
        m_preview = new KX::VectorObject;
        frame->appendChild(m_preview);
    }
    // The same child is refilled on each update, so the frame holds one preview however often the
    // pointer moves.
    m_preview->assignAll(*copy);
    m_preview->setLayer(layer);
}

void ToolText::commit()
{
    KX::Frame* frame = m_host.currentFrame();
    if (!frame)
        return;
    updatePreview();
    KX::VectorObject* drawn = m_preview;
    // The pointer and state are cleared before the hand-over, so a later reset neither deletes the
    // committed object nor ends drawing again.
    m_preview = nullptr;
    m_state = 0;
    if (drawn) {
        // The preview is already a child of the frame, so it is taken out before the insert record
        // receives it.
        frame->takeChild(drawn);
        m_host.pushEdit(EditRecord::insert(frame, drawn, QCoreApplication::translate("AnimationEditor::ToolText", "Draw Text")));
    }
    m_host.endDrawing();
    updateStatusText();
    // One text per use of the tool.
    m_host.requestSelectTool();
}

} // namespace AnimationEditor
