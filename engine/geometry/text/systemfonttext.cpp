/*
 * Converts text in a system font into outline paths stretched to fill a box. systemFontTextObject
 * sets up the font and collects the lines in one painter path; painterPathToVectorObject then
 * walks the elements of that path, gathers the nodes of each subpath and stores them as a path
 * when the next subpath or the end is reached.
 */
#include "engine/geometry/text/systemfonttext.h"

#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>

namespace KX {

std::unique_ptr<VectorObject> painterPathToVectorObject(const QPainterPath& outline, const BoundingBox& box,
                                                        uint32_t colour)
{
    auto out = std::make_unique<VectorObject>();
    const QRectF r = outline.boundingRect();
    // A QRectF is valid only with positive width and height, so text made of blanks gives the
    // empty object.
    if (outline.elementCount() == 0 || !r.isValid())
        return out;
    const double sx = r.width() > 0 ? box.width() / r.width() : 1.0;
    const double sy = r.height() > 0 ? box.height() / r.height() : 1.0;
    auto node = [&](double x, double y, int32_t flags) {
        PathNode n;
        n.x = box.min.x + (x - r.left()) * sx;
        // Flips the axis: the outline's top edge lands on box.max.y and its bottom edge on
        // box.min.y.
        n.y = box.max.y - (y - r.top()) * sy;
        n.z = box.min.z;
        n.colourIn = n.colourOut = colour;
        n.flags = flags;
        return n;
    };
    PathNodeList nodes;
    auto finish = [&]() {
        if (nodes.size() > 1 && !nodes.back().isHandle() && nodes.back().x == nodes.front().x &&
            nodes.back().y == nodes.front().y) {
            // The repeated end point is dropped because the Closed flag leads back to the first
            // node. Exact comparison works here, as equal source points go through the same
            // arithmetic. A subpath that ends elsewhere stays open.
            nodes.pop_back();
            auto p = std::make_unique<Path>();
            p->setNodeList(nodes);
            p->setFlags(Path::Closed);
            out->appendPath(std::move(p));
        } else if (!nodes.empty()) {
            auto p = std::make_unique<Path>();
            p->setNodeList(nodes);
            out->appendPath(std::move(p));
        }
        nodes.clear();
    };
    out->beginBatch();
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            finish();
            nodes.push_back(node(e.x, e.y, 0));
            break;
        case QPainterPath::CurveToElement:
            // A cubic curve spans three elements: two control points, stored as handles, and the
            // end point. The index skips the two extra ones; a curve without them is treated as a
            // plain point.
            if (i + 2 < outline.elementCount()) {
                const QPainterPath::Element c2 = outline.elementAt(i + 1), end = outline.elementAt(i + 2);
                nodes.push_back(node(e.x, e.y, PathNode::Handle));
                nodes.push_back(node(c2.x, c2.y, PathNode::Handle));
                nodes.push_back(node(end.x, end.y, 0));
                i += 2;
                break;
            }
            nodes.push_back(node(e.x, e.y, 0));
            break;
        default:
            nodes.push_back(node(e.x, e.y, 0));
            break;
        }
    }
    // No further move element follows the last subpath, so it is stored here.
    finish();
    out->endBatch();
    return out;
}

std::unique_ptr<VectorObject> systemFontTextObject(const BoundingBox& box, const Vector& colour,
                                                   const std::string& family, const std::string& text,
                                                   uint16_t style, uint32_t pointSize)
{
    // Fonts need the gui application; readers may run in tools without one.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || text.empty())
        return std::make_unique<VectorObject>();
    QFont font(QString::fromStdString(family));
    font.setItalic((style & 0x200) != 0);
    font.setWeight((style & 0x100) ? 87 : (style & 0x10) ? 75 : 50);
    // Clamped while still unsigned, so that a huge value cannot become a negative int.
    font.setPointSize(int(std::clamp<uint32_t>(pointSize, 1, 1000)));
    font.setStyleStrategy(QFont::ForceOutline);
    const QFontMetricsF metrics(font);
    QPainterPath outline;
    const QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
    // The first baseline lies one ascent below 0 and further ones a line spacing apart. Stretching
    // to the box discards the absolute position and size, so only relative placement matters.
    for (int i = 0; i < lines.size(); ++i)
        outline.addText(0, metrics.ascent() + i * metrics.lineSpacing(), font, lines[i]);
    return painterPathToVectorObject(outline, box, colour.colour);
}

}  // namespace KX
