/*
 * Turns pen moves and drawing calls into vector objects of one path each, appended to the frame. A
 * move only records the pen and forgets the current path; the first line or curve after it creates
 * the path, and later ones extend that same path inside the frame. Separate lines and circles are
 * built whole and added without touching the pen or the current path.
 */
#include "engine/geometry/frames/framepainter.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"

#include <memory>

namespace KX {

namespace {

constexpr uint32_t HandleColour = 0xff000000u;

// Masking wraps values outside 0 to 255 instead of clamping them: 300 becomes 44 and -1 becomes
// 255. For example, (255, 128, 0) gives 0xFFFF8000.
uint32_t opaque(int red, int green, int blue)
{
    return 0xFF000000u | (static_cast<uint32_t>(red & 0xFF) << 16) |
           (static_cast<uint32_t>(green & 0xFF) << 8) | static_cast<uint32_t>(blue & 0xFF);
}

PathNode anchor(double x, double y, double z, uint32_t colour)
{
    PathNode n;
    n.x = x;
    n.y = y;
    n.z = z;
    n.colourIn = n.colourOut = colour;
    return n;
}

PathNode handle(double x, double y, double z)
{
    PathNode n = anchor(x, y, z, HandleColour);
    n.flags = PathNode::Handle;
    return n;
}

} // namespace

FramePainter::FramePainter(Frame* frame, Layer* layer) : m_frame(frame), m_layer(layer) {}

FramePainter::~FramePainter() = default;

void FramePainter::setOptions(int a, int b, int c, int d)
{
    m_options[0] = a;
    m_options[1] = b;
    m_options[2] = c;
    m_options[3] = d;
    m_gradientColoring = false;
}

void FramePainter::setGradientLine(const Vector& start, const Vector& end,
                                   const std::vector<ColorStop>& stops, int32_t mode, int32_t spread)
{
    m_fill.setLine(start, end, stops, mode, spread);
    m_gradientColoring = true;
}

void FramePainter::moveTo(double x, double y)
{
    m_pen = Vector(x, y, m_z, m_pen.colour);
    m_currentPath = nullptr;
}

// Takes ownership of the path and passes it on to the new object. Callers check m_frame first,
// since it is dereferenced here.
void FramePainter::addObject(Path* path)
{
    auto* object = new VectorObject;
    object->setLayer(m_layer);
    object->appendPath(std::unique_ptr<Path>(path));
    m_frame->appendChild(object);
}

void FramePainter::startPath(uint32_t colour)
{
    auto* path = new Path;
    if (m_gradientColoring)
        path->applyGradientFill(m_fill);
    // The height comes from m_z, not from the pen, so a setZ between moveTo and the first segment
    // still counts.
    path->appendNode(anchor(m_pen.x, m_pen.y, m_z, colour));
    addObject(path);
    m_currentPath = path;
}

void FramePainter::lineTo(int red, int green, int blue, double x, double y)
{
    if (!m_frame)
        return;
    const uint32_t colour = opaque(red, green, blue);
    if (!m_currentPath)
        startPath(colour);
    // The path has at least the node from startPath, so the subtraction cannot wrap.
    const uint32_t last = static_cast<uint32_t>(m_currentPath->nodeCount() - 1);
    PathNode end = m_currentPath->node(last);
    // The shared node keeps its incoming colour: a red line followed by a blue one leaves it red
    // in, blue out.
    end.colourOut = colour;
    m_currentPath->setNodes({{last, end}});
    m_currentPath->appendNode(anchor(x, y, m_z, colour));
}

void FramePainter::curveTo(int red, int green, int blue, double x1, double y1, double x2, double y2,
                           double x3, double y3)
{
    if (!m_frame)
        return;
    const uint32_t colour = opaque(red, green, blue);
    if (!m_currentPath)
        startPath(colour);
    const uint32_t last = static_cast<uint32_t>(m_currentPath->nodeCount() - 1);
    PathNode start = m_currentPath->node(last);
    start.colourOut = colour;
    // Or-ing keeps the node's other flags. The curve adds two handles and an anchor, so the last
    // node is again an anchor from which the next segment can start.
    start.flags |= PathNode::CurveStart;
    m_currentPath->setNodes({{last, start}});
    m_currentPath->appendNode(handle(x1, y1, m_z));
    m_currentPath->appendNode(handle(x2, y2, m_z));
    m_currentPath->appendNode(anchor(x3, y3, m_z, colour));
}

void FramePainter::closePath()
{
    if (m_frame && m_currentPath)
        m_currentPath->close();
}

void FramePainter::line(int red, int green, int blue, double x1, double y1, double x2, double y2)
{
    if (!m_frame)
        return;
    const uint32_t colour = opaque(red, green, blue);
    auto* path = new Path;
    path->setNodeList({anchor(x1, y1, m_z, colour), anchor(x2, y2, m_z, colour)});
    addObject(path);
}

void FramePainter::circle(int red, int green, int blue, bool reversed, double cx, double cy, double r)
{
    if (!m_frame)
        return;
    const uint32_t colour = opaque(red, green, blue);
    // Distance of each handle from its anchor along the tangent; a radius of 100 gives 55.1784.
    const double k = 0.551784 * r;
    auto* path = new Path;
    path->setFlags(Path::Closed);
    if (m_gradientColoring)
        path->applyGradientFill(m_fill);
    // Four anchors, each followed by two handles. The last two lead back to the first anchor,
    // which is not repeated because the path is closed.
    path->setNodeList({
        anchor(cx - r, cy, m_z, colour),
        handle(cx - r, cy - k, m_z),
        handle(cx - k, cy - r, m_z),
        anchor(cx, cy - r, m_z, colour),
        handle(cx + k, cy - r, m_z),
        handle(cx + r, cy - k, m_z),
        anchor(cx + r, cy, m_z, colour),
        handle(cx + r, cy + k, m_z),
        handle(cx + k, cy + r, m_z),
        anchor(cx, cy + r, m_z, colour),
        handle(cx - k, cy + r, m_z),
        handle(cx - r, cy + k, m_z),
    });
    if (reversed)
        path->reverse();
    addObject(path);
}

} // namespace KX
