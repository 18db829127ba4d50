/*
 * Builds the vector object for a text from its options, either with a laser font looked up in a
 * library or as the outline of a system font. buildTextTemplate picks the way: laser text goes
 * through layoutLaserText, other text through textOutline and painterPathToVectorObject, which
 * feeds each subpath to a Subpath collector. Segments are coloured by the outgoing colour of their
 * first node and the incoming colour of their last, so nodes begin dark on the way out and are lit
 * when another segment follows.
 */
#include "engine/geometry/text/texttemplate.h"

#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/text/lasertextlayout.h"
#include "engine/model/showfileitem.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainterPath>
#include <QStringList>

#include <cstring>
#include <iostream>

namespace KX {

namespace {

constexpr uint32_t kDark = 0xff000000u;

PathNode nodeAt(const Vector& p, uint32_t colourIn, int32_t flags)
{
    PathNode n;
    n.x = p.x;
    n.y = p.y;
    n.z = p.z;
    n.colourIn = colourIn;
    n.colourOut = kDark;
    n.flags = flags;
    return n;
}

// Collects one subpath and stores it closed when it ends.
class Subpath
{
  public:
    Subpath(VectorObject& object, uint32_t colour) : m_object(object), m_colour(colour) {}

    bool open() const { return m_open; }
    // The first node is dark on both sides until a segment leaves it or the outline returns to it.
    void start(const Vector& at)
    {
        m_nodes.clear();
        m_nodes.push_back(nodeAt(at, kDark, 0));
        m_open = true;
    }
    // The segment from the last node on is drawn.
    void lightLast(int32_t lastFlags)
    {
        // Needs a started subpath, since it changes the last node; callers run start() first.
        m_nodes.back().colourOut = m_colour;
        m_nodes.back().flags |= lastFlags;
    }
    void append(const PathNode& n) { m_nodes.push_back(n); }
    // Safe to call without an open subpath, which happens at the first move element and after a
    // move that drew nothing.
    void close()
    {
        if (!m_open)
            return;
        m_open = false;
        if (m_nodes.size() < 2)
            return;
        // For a square, the start and four lines make five nodes, the last equal to the first. It
        // is removed, and the first node takes over its lit incoming side, so the fourth segment
        // stays visible.
        if (m_nodes.front().x == m_nodes.back().x && m_nodes.front().y == m_nodes.back().y) {
            // Back at its start: the outline closes lit.
            m_nodes.pop_back();
            m_nodes.front().colourIn = m_colour;
        } else {
            // The Closed flag adds a segment back to the start that the outline does not contain,
            // so it stays dark.
            m_nodes.back().colourOut = kDark;
        }
        auto path = std::make_unique<Path>();
        path->setNodeList(m_nodes);
        path->setFlags(path->flags() | Path::Closed);
        m_object.appendPath(std::move(path));
    }

  private:
    VectorObject& m_object;
    uint32_t m_colour;
    PathNodeList m_nodes;
    bool m_open = false;
};

}  // namespace

QPainterPath textOutline(const TextOptions& options)
{
    QFont font(options.fontFamily);
    font.setUnderline(options.underline);
    font.setStyle(options.italic ? QFont::StyleItalic : QFont::StyleNormal);
    font.setStrikeOut(options.strikeOut);
    font.setWeight(options.bold ? 75 : 50);
    font.setPointSize(40);
    const QFontMetrics metrics(font);
    font.setStyleStrategy(QFont::ForceOutline);
    QPainterPath path;
    const QStringList lines = options.text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int width = metrics.horizontalAdvance(lines[i]);
        const double x = options.alignment == 1 ? -width / 2.0 : options.alignment == 2 ? -width : 0.0;
        path.addText(QPointF(x, metrics.descent() + i * metrics.lineSpacing()), font, lines[i]);
    }
    return path;
}

std::unique_ptr<VectorObject> painterPathToVectorObject(const QPainterPath& path, const Vector& lower,
                                                        const Vector& upper)
{
    auto object = std::make_unique<VectorObject>();
    if (path.isEmpty())
        return object;
    const uint32_t colour = upper.colour;
    const QRectF r = path.boundingRect();
    // A vertical stroke has no width; its height then serves as the unit.
    const double w = r.width() > 0 ? r.width() : r.height() > 0 ? r.height() : 1.0;
    const double left = r.left(), bottom = r.top() + r.height();
    // Both axes are divided by the same width, which keeps the proportions. Between corners at
    // -10000 and 10000, an outline 400 wide and 100 high fills the full width and reaches from
    // -10000 to -5000 in y. The height does not limit the scale.
    const auto map = [&](double x, double y) {
        return Vector(lower.x + (x - left) / w * (upper.x - lower.x), lower.y + (bottom - y) / w * (upper.y - lower.y),
                      0.0);
    };
    object->beginBatch();
    Subpath s(*object, colour);
    Vector c;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // Ends the previous subpath and just remembers the new position. The next one opens
            // with its first line or curve, so a move without drawing leaves no path.
            s.close();
            c = map(e.x, e.y);
            break;
        case QPainterPath::LineToElement: {
            if (!s.open())
                s.start(c);
            // Must run before the append, while the last node is still the one the segment starts
            // from.
            s.lightLast(0);
            c = map(e.x, e.y);
            s.append(nodeAt(c, colour, 0));
            break;
        }
        case QPainterPath::CurveToElement: {
            // A curve must be followed by its two data elements; otherwise it is reported and
            // skipped, and the current position stays as it was.
            if (i + 2 >= count || path.elementAt(i + 1).type != QPainterPath::CurveToDataElement ||
                path.elementAt(i + 2).type != QPainterPath::CurveToDataElement) {
                std::cout << "Error: bad element type" << std::endl;
                break;
            }
            if (!s.open())
                s.start(c);
            // The node the curve leaves carries the CurveStart flag; the two handles and the end
            // node follow it.
            s.lightLast(PathNode::CurveStart);
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            s.append(nodeAt(map(e.x, e.y), kDark, PathNode::Handle));
            s.append(nodeAt(map(c2.x, c2.y), kDark, PathNode::Handle));
            c = map(end.x, end.y);
            s.append(nodeAt(c, colour, 0));
            // Skips the data elements just used, so the case below is reached only by stray ones.
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            std::cout << "Error: bad element type" << std::endl;
            break;
        }
    }
    s.close();
    object->endBatch();
    return object;
}

std::unique_ptr<VectorObject> buildTextTemplate(const TextOptions& options, const ShowFileItem* library,
                                                bool* missingFont)
{
    if (missingFont)
        *missingFont = false;
    // The template is 20000 units wide and centred on the origin in x. The colour of upper also
    // colours the system-font outline.
    const Vector lower(-10000, -10000, 0, kDark), upper(10000, 10000, 0, kDark);
    const QStringList lines = options.text.split(QLatin1Char('\n'));
    std::unique_ptr<VectorObject> object;
    if (options.laserFont) {
        // A null library, an unknown name and an item that is not a Sequence all end as a missing
        // font.
        const ShowFileItem* found = library ? library->findChild(options.fontFamily.toStdString()) : nullptr;
        const Sequence* font = dynamic_cast<const Sequence*>(found);
        if (!font) {
            if (missingFont)
                *missingFont = true;
            return nullptr;
        }
        std::vector<std::string> utf8;
        for (const QString& line : lines)
            utf8.push_back(line.toStdString());
        // Maps 0, 1 and 2 to the layout's -1, 0 and 1 for left, centred and right.
        const int alignment = options.alignment == 0 ? -1 : options.alignment == 2 ? 1 : 0;
        object = layoutLaserText(utf8, *font, BoundingBox::fromCorners(lower, upper), true, options.italic,
                                 alignment, 1.0);
        // Null here comes from a line that failed to decode; missingFont stays false, which lets a
        // caller tell the two failures apart.
        if (!object)
            return nullptr;
    } else {
        object = painterPathToVectorObject(textOutline(options), lower, upper);
    }
    // The object is named after the first line, so a text of A and B on two lines is called A.
    object->setName(lines.value(0).toStdString());
    return object;
}

}  // namespace KX
