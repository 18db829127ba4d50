/*
 * Draws a frame into a rectangle of a QPainter and turns a frame's mask shapes into painter paths.
 * The public paint calls all end in paintFrame(), which maps frame coordinates onto the rectangle
 * and hands this object to each laser object; the object then draws itself through drawLine(),
 * drawQuadratic(), drawCubic() and drawAccent(). Those work only while paintFrame() has m_painter
 * set and otherwise return at once. Strokes of one colour go to the painter whole, while curves
 * with changing colour or a gradient fill are halved until a straight two-colour gradient fits
 * each piece. The mask path functions are static in effect on none of this state and need no
 * painter.
 */
#include "app/showtree/showfileitempainter.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/geometry/kernel/blendcolor.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/model/typeids.h"
#include "engine/output/render/rendersettings.h"

#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Squared flatness, in frame units, under which a changing colour is drawn as one gradient.
constexpr double FlatEnough = 1000000.0;
// Halvings of one segment at most: each halves the flatness measure four times over, so only
// coordinates that are not numbers (or absurdly far off) get near it; they must not recurse forever.
constexpr int MaxSplitDepth = 24;
// Within this (frame units, each axis) a line goes straight to the painter's line drawing: beyond
// it, and for lines shorter than a unit, the raster engine's path stroke and its line drawing part
// (a line that is nearly a point is a dot to one and nothing to the other).
constexpr double DirectLineReach = 1.0e6;

QPointF point(const KX::Vector& v)
{
    return QPointF(v.x, v.y);
}

KX::Vector midpoint(const KX::Vector& a, const KX::Vector& b)
{
    // Colour and flags come from `a` alone, so a caller that needs the colour halfway has to set
    // it afterwards, as the two curve splitters do for the point they cut at.
    return KX::Vector((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, a.colour, a.flags);
}

const KX::Frame* asFrame(const KX::ShowFileItem* item)
{
    // Null and objects of another type give null, which paintFrame() takes as nothing to draw.
    if (!item || static_cast<uint32_t>(item->typeId()) != KX::TypeId::Frame)
        return nullptr;
    return dynamic_cast<const KX::Frame*>(item);
}

} // namespace

ShowFileItemPainter::ShowFileItemPainter() = default;

// --- Painting items ---------------------------------------------------------------------------

void ShowFileItemPainter::paintItem(const KX::ShowFileItem* item, QPainter* painter, const QRect& rect,
                                    double penWidth)
{
    // The width stays in the member, so the two paint calls below, which take no width, use the
    // one set here last.
    m_penWidth = penWidth;
    paintFrame(item, painter, rect, Mapping::Clipped);
}

// Fills the rectangle with black first and draws only the visible objects, within any clip the
// painter already has.
void ShowFileItemPainter::paintItemThumbnail(const KX::ShowFileItem* item, QPainter* painter, const QRect& rect)
{
    paintFrame(item, painter, rect, Mapping::Thumbnail);
}

// Draws every object of the frame, hidden ones too, and sets no clip, so strokes may reach outside
// the rectangle.
void ShowFileItemPainter::paintItemInRect(const KX::ShowFileItem* item, QPainter* painter, const QRect& rect)
{
    paintFrame(item, painter, rect, Mapping::Unclipped);
}

void ShowFileItemPainter::paintFrame(const KX::ShowFileItem* item, QPainter* painter, const QRect& rect,
                                     Mapping mapping)
{
    if (!painter)
        return;
    painter->save();
    const KX::Frame* frame = asFrame(item);
    if (!frame) {
        painter->restore();
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::NoBrush);
    if (mapping == Mapping::Clipped) {
        // The clip is set before the transform below because `rect` is in the caller's
        // coordinates. This mapping replaces the caller's clip until restore(), while a thumbnail
        // narrows it.
        painter->setClipRect(rect, Qt::ReplaceClip);
    } else if (mapping == Mapping::Thumbnail) {
        painter->fillRect(rect, Qt::black);
        painter->setClipRect(rect, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    painter->translate(rect.topLeft());
    // Painter transforms apply to a point in reverse order of the calls: shift, scale, then move
    // to the rectangle. x from -32768 to 32767 becomes 0 to 65535 and then 0 to the width. The
    // negative y scale turns the upward axis over, so y = 32767 lands on the top edge and y =
    // -32768 on the bottom one. In a rectangle 100 wide, x = 0 lands at about 50.
    painter->scale((rect.right() - rect.left() + 1) / 65535.0, (rect.bottom() - rect.top() + 1) / -65535.0);
    painter->translate(32768.0, -32767.0);

    m_painter = painter;
    // solidPen() compares only the colour, so a pen cached by an earlier paint with another width
    // has to be dropped here.
    m_hasSolidPen = false;
    // The direct route is limited to zero-width pens on the raster engine; everything else is
    // stroked as a path.
    m_directLines = m_penWidth == 0.0 && painter->paintEngine() &&
                    painter->paintEngine()->type() == QPaintEngine::Raster;
    const KX::RenderSettings settings;
    const KX::BoundingBox everything;
    if (mapping == Mapping::Unclipped) {
        for (const KX::LaserObject* object : frame->objects())
            object->paint(settings, *this, everything);
    } else if (const std::unique_ptr<KX::Frame> visible = frame->visibleObjectsFrame()) {
        // `visible` owns the temporary frame and has to outlive this loop. When there is none,
        // nothing is drawn beyond the background.
        for (const KX::LaserObject* object : visible->objects())
            object->paint(settings, *this, everything);
    }
    // Cleared before returning, so a draw call outside a paint does nothing instead of using a
    // painter that may be gone.
    m_painter = nullptr;
    m_hasSolidPen = false;
    painter->restore();
}

void ShowFileItemPainter::paintToDevice(QPaintDevice* device, const KX::ShowFileItem* item, const QSize& size)
{
    if (!device)
        return;
    QPainter painter(device);
    // A painter object of its own, so no pen width or cached pen from another paint reaches the
    // thumbnail.
    ShowFileItemPainter itemPainter;
    itemPainter.paintItemThumbnail(item, &painter, QRect(QPoint(0, 0), size));
}

std::unique_ptr<QImage> ShowFileItemPainter::thumbnailImage(const KX::ShowFileItem* item, const QSize& size)
{
    auto image = std::make_unique<QImage>(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. An item that is not a frame leaves the image
    // transparent, while a frame gets the black background.
    image->fill(Qt::transparent);
    paintToDevice(image.get(), item, size);
    return image;
}

QPixmap ShowFileItemPainter::thumbnailPixmap(const KX::ShowFileItem* item, const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    paintToDevice(&pixmap, item, size);
    return pixmap;
}

// --- Mask shapes ------------------------------------------------------------------------------

QPainterPath ShowFileItemPainter::vectorObjectPath(const KX::VectorObject& object, const KX::Matrix4& transform)
{
    auto at = [&](const KX::PathNode& node) {
        const KX::Vector p = transform.map(KX::Vector(node.x, node.y, node.z));
        return QPointF(p.x, p.y);
    };
    QPainterPath out;
    out.setFillRule(object.masking() == KX::VectorObject::NonZeroMask ? Qt::WindingFill : Qt::OddEvenFill);
    for (const KX::Path* path : object.paths()) {
        const size_t n = path->nodeCount();
        // Only closed paths enclose an area to mask, and one node has no segment; the rest of the
        // object is still used.
        if (!path->isClosed() || n < 2)
            continue;
        out.moveTo(at(path->node(0)));
        size_t handles[2] = {0, 0};
        int handleCount = 0;
        // Nodes 1 .. n-1, then node 0 again for the closing segment.
        for (size_t step = 1; step <= n; ++step) {
            const size_t k = step % n;
            const KX::PathNode& node = path->node(k);
            // Handles are collected until the next anchor decides the segment. For a closed path
            // of anchor 0, handles 1 and 2 and anchor 3, step 3 adds a cubic to node 3 and step 4
            // a line back to node 0. The `step < n` test makes node 0 an end point on the last
            // step even if it is marked as a handle, so the outline always gets its closing
            // segment.
            if (node.isHandle() && step < n) {
                if (handleCount < 2)
                    handles[handleCount] = k;
                ++handleCount;
                continue;
            }
            const QPointF to = at(node);
            if (handleCount == 0) {
                out.lineTo(to);
            } else if (handleCount == 1) {
                out.quadTo(at(path->node(handles[0])), to);
            } else if (handleCount == 2) {
                out.cubicTo(at(path->node(handles[0])), at(path->node(handles[1])), to);
            } else {
                // Painter paths have no segment with more than two handles, so this one is left
                // out and the outline goes on from its end node. The count runs past 2 to get
                // here, though only two indices are stored.
                std::fputs("error: bezier order too high!\n", stdout);
                out.moveTo(to);
            }
            handleCount = 0;
        }
        out.closeSubpath();
    }
    return out;
}

// Sorts the masking vector objects of a frame into four paths by fill rule and inversion. Shapes
// are appended to what the caller passes in, and a frame without a mask leaves all four untouched.
void ShowFileItemPainter::frameToPainterPaths(QPainterPath& oddEvenPaths, QPainterPath& windingPaths,
                                              QPainterPath& invertedOddEvenPaths,
                                              QPainterPath& invertedWindingPaths, const KX::Frame& frame)
{
    std::vector<const KX::VectorObject*> gathered;
    bool anyMask = false;
    for (const KX::LaserObject* object : frame.objects()) {
        if (static_cast<uint32_t>(object->typeId()) != KX::TypeId::VectorObject)
            continue;
        // An object without a layer counts as visible.
        if (object->layer() && !object->layer()->isVisible())
            continue;
        const auto* vector = dynamic_cast<const KX::VectorObject*>(object);
        if (!vector)
            continue;
        gathered.push_back(vector);
        anyMask = anyMask || vector->masking() != KX::VectorObject::NoMask;
    }
    if (!anyMask)
        return;
    // Greatest depth first; the stable sort keeps objects of equal depth in frame order, so the
    // result is repeatable.
    std::stable_sort(gathered.begin(), gathered.end(), [](const KX::VectorObject* a, const KX::VectorObject* b) {
        return a->depth() > b->depth();
    });
    for (const KX::VectorObject* object : gathered) {
        if (object->masking() == KX::VectorObject::NoMask)
            continue;
        const QPainterPath path = vectorObjectPath(*object, KX::Matrix4());
        const bool winding = path.fillRule() == Qt::WindingFill;
        QPainterPath& target = object->isInverted() ? (winding ? invertedWindingPaths : invertedOddEvenPaths)
                                                    : (winding ? windingPaths : oddEvenPaths);
        // A QPainterPath starts with the odd-even rule, so a winding path must take its rule from
        // the first shape. Later shapes in the same path have the same rule by the choice above.
        if (target.isEmpty())
            target.setFillRule(path.fillRule());
        target.addPath(path);
    }
}

// --- Colours ----------------------------------------------------------------------------------

QColor ShowFileItemPainter::overlayColour(uint32_t fill, uint32_t own)
{
    // Lays `fill` over `own` by alpha, with colours not premultiplied. Half-transparent red
    // 0x80FF0000 over opaque blue 0xFF0000FF gives fa = 128 and t = 127, so alpha 255, red 128 and
    // blue 127. An opaque fill hides the own colour and a fully transparent one leaves it as it
    // is.
    const uint32_t fa = fill >> 24;
    if (fa == 255)
        return QColor::fromRgba(fill);
    if (fa == 0)
        return QColor::fromRgba(own);
    const uint32_t pa = own >> 24;
    const uint32_t t = (255 - fa) * pa / 255;
    const uint32_t a = fa + t;
    if (a == 0)
        return QColor::fromRgba(0);
    auto channel = [&](int shift) { return (((fill >> shift) & 0xffu) * fa + ((own >> shift) & 0xffu) * t) / a; };
    return QColor(static_cast<int>(channel(16)), static_cast<int>(channel(8)), static_cast<int>(channel(0)),
                  static_cast<int>(a));
}

QColor ShowFileItemPainter::colourAt(const KX::Vector& p, const KX::GradientFill* fill)
{
    // fromRgba() keeps the alpha byte, which the QColor constructor taking a QRgb would ignore.
    if (!fill)
        return QColor::fromRgba(p.colour);
    return overlayColour(fill->colorAt(p), p.colour);
}

QLinearGradient ShowFileItemPainter::lineGradient(const KX::Vector& p0, const KX::Vector& p1,
                                                  const KX::GradientFill* fill)
{
    QLinearGradient gradient(point(p0), point(p1));
    if (!fill) {
        gradient.setColorAt(0.0, QColor::fromRgba(p0.colour));
        gradient.setColorAt(1.0, QColor::fromRgba(p1.colour));
        return gradient;
    }
    const double dx = p1.x - p0.x, dy = p1.y - p0.y, dz = p1.z - p0.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // A length that is no number, or beyond any frame, still gets a bounded number of stops.
    const double pieces = std::isfinite(length) ? std::min(length / 1000.0, 4096.0) : 0.0;
    // About one stop per 1000 frame units, since the fill may change anywhere along the line and
    // not just at its ends. A length of 5500 gives n = 5 and six stops; a length of 300 still gets
    // n = 2, so the middle is sampled as well.
    const int n = std::max(2, static_cast<int>(pieces));
    QGradientStops stops;
    stops.reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const KX::Vector at(p0.x + t * dx, p0.y + t * dy, p0.z + t * dz, KX::blendColor(p0.colour, p1.colour, t));
        stops.append(QGradientStop(t, colourAt(at, fill)));
    }
    gradient.setStops(stops);
    return gradient;
}

// --- Strokes ----------------------------------------------------------------------------------

QPen ShowFileItemPainter::strokePen(const QBrush& brush) const
{
    // Width 0 is Qt's cosmetic pen, one pixel wide at any scale. Other widths are in frame units,
    // because the painter is already scaled when strokes are drawn.
    QPen pen(brush, m_penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

// Keeps the last pen, so a run of strokes in one colour builds it once. The reference changes with
// the next call for another colour.
const QPen& ShowFileItemPainter::solidPen(uint32_t colour)
{
    if (!m_hasSolidPen || m_solidPenColour != colour) {
        m_solidPen = strokePen(QBrush(QColor::fromRgba(colour)));
        m_solidPenColour = colour;
        m_hasSolidPen = true;
    }
    return m_solidPen;
}

bool ShowFileItemPainter::drawsLineDirectly(const KX::Vector& p0, const KX::Vector& p1) const
{
    if (!m_directLines)
        return false;
    // Coordinates that are not numbers fail this comparison and so take the path route.
    const auto within = [](double v) { return std::fabs(v) <= DirectLineReach; };
    return within(p0.x) && within(p0.y) && within(p1.x) && within(p1.y) &&
           std::fabs(p1.x - p0.x) + std::fabs(p1.y - p0.y) >= 1.0;
}

void ShowFileItemPainter::strokeSolid(const QPainterPath& path, uint32_t colour)
{
    m_painter->setBrush(Qt::NoBrush);
    m_painter->strokePath(path, solidPen(colour));
}

void ShowFileItemPainter::strokeGradient(const QPainterPath& path, const KX::Vector& p0, const KX::Vector& p1,
                                         const KX::GradientFill* fill)
{
    // The gradient runs along the chord and takes the fill at the two ends only, so it suits
    // pieces the splitters have found flat.
    QLinearGradient gradient(point(p0), point(p1));
    gradient.setColorAt(0.0, colourAt(p0, fill));
    gradient.setColorAt(1.0, colourAt(p1, fill));
    m_painter->setBrush(Qt::NoBrush);
    m_painter->strokePath(path, strokePen(QBrush(gradient)));
}

void ShowFileItemPainter::drawAccent(const KX::Vector& p, double intensity)
{
    if (!m_painter)
        return;
    // The square root makes the area of the dot grow in step with the intensity: 1 gives a radius
    // of 200 frame units, 4 gives 400. A negative intensity counts as 0.
    const double r = std::sqrt(std::max(0.0, intensity)) * 200.0;
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(QBrush(QColor::fromRgba(p.colour)));
    m_painter->drawEllipse(QRectF(p.x - r, p.y - r, 2 * r, 2 * r));
    m_painter->setBrush(Qt::NoBrush);
}

void ShowFileItemPainter::drawLine(const KX::Vector& p0, const KX::Vector& p1, const KX::GradientFill* fill)
{
    if (!m_painter)
        return;
    if (p0.colour == p1.colour && !fill && drawsLineDirectly(p0, p1)) {
        m_painter->setPen(solidPen(p0.colour));
        m_painter->drawLine(QLineF(point(p0), point(p1)));
        return;
    }
    QPainterPath path(point(p0));
    path.lineTo(point(p1));
    if (p0.colour == p1.colour && !fill) {
        strokeSolid(path, p0.colour);
        return;
    }
    m_painter->setBrush(Qt::NoBrush);
    m_painter->strokePath(path, strokePen(QBrush(lineGradient(p0, p1, fill))));
}

void ShowFileItemPainter::drawQuadratic(const KX::Vector& p0, const KX::Vector& control, const KX::Vector& p1,
                                        const KX::GradientFill* fill)
{
    if (!m_painter)
        return;
    // Only the end colours count; the colour of the control point is never looked at.
    if (p0.colour == p1.colour && !fill) {
        QPainterPath path(point(p0));
        path.quadTo(point(control), point(p1));
        strokeSolid(path, p0.colour);
        return;
    }
    drawQuadraticPiece(p0, control, p1, fill, 0);
}

void ShowFileItemPainter::drawQuadraticPiece(const KX::Vector& p0, const KX::Vector& c, const KX::Vector& p1,
                                             const KX::GradientFill* fill, int depth)
{
    // This second difference is four times the gap between the middle of the curve and the middle
    // of its chord, so a piece is accepted at a gap of up to 250 units. From (0,0) over
    // (2000,4000) to (4000,0), fy is 8000, then 2000 after one halving and 500 after two, which
    // gives four pieces. The isfinite() test ends bad coordinates at once; the depth limit alone
    // would allow 2^24 pieces.
    const double fx = 2 * c.x - p0.x - p1.x;
    const double fy = 2 * c.y - p0.y - p1.y;
    if (fx * fx + fy * fy <= FlatEnough || depth >= MaxSplitDepth || !std::isfinite(fx * fx + fy * fy)) {
        QPainterPath path(point(p0));
        path.quadTo(point(c), point(p1));
        strokeGradient(path, p0, p1, fill);
        return;
    }
    const KX::Vector q0 = midpoint(p0, c);
    const KX::Vector q1 = midpoint(c, p1);
    KX::Vector m = midpoint(q0, q1);
    // Both halves share this point and its colour, so their gradients meet without a step.
    m.colour = KX::blendColor(p0.colour, p1.colour, 0.5);
    drawQuadraticPiece(p0, q0, m, fill, depth + 1);
    drawQuadraticPiece(m, q1, p1, fill, depth + 1);
}

QPainterPath ShowFileItemPainter::cubicPiecePath(const KX::Vector& p0, const KX::Vector& c1, const KX::Vector& c2,
                                                 const KX::Vector& p1)
{
    QPainterPath path(point(p0));
    // With both handles within a unit of their own ends the curve is practically its chord, and it
    // is stroked as a line.
    const bool straight = std::fabs(c1.x - p0.x) + std::fabs(c1.y - p0.y) < 1.0 &&
                          std::fabs(p1.x - c2.x) + std::fabs(p1.y - c2.y) < 1.0;
    if (straight)
        path.lineTo(point(p1));
    else
        path.cubicTo(point(c1), point(c2), point(p1));
    return path;
}

void ShowFileItemPainter::drawCubic(const KX::Vector& p0, const KX::Vector& c1, const KX::Vector& c2,
                                    const KX::Vector& p1, const KX::GradientFill* fill)
{
    if (!m_painter)
        return;
    if (p0.colour == p1.colour && !fill) {
        strokeSolid(cubicPiecePath(p0, c1, c2, p1), p0.colour);
        return;
    }
    drawCubicPiece(p0, c1, c2, p1, fill, 0);
}

void ShowFileItemPainter::drawCubicPiece(const KX::Vector& p0, const KX::Vector& c1, const KX::Vector& c2,
                                         const KX::Vector& p1, const KX::GradientFill* fill, int depth)
{
    // Each term is three times the distance of a handle from its third of the chord, where a cubic
    // is a straight line run through evenly. With ends (0,0) and (3000,0) and handles (1000,300)
    // and (2000,300), y1 and y2 are 900 and the flatness 810000, so one piece is enough; handles
    // at height 400 give 1440000 and a split.
    const double y1 = 3 * c1.y - 2 * p0.y - p1.y, y2 = 3 * c2.y - 2 * p1.y - p0.y;
    const double x1 = 3 * c1.x - 2 * p0.x - p1.x, x2 = 3 * c2.x - 2 * p1.x - p0.x;
    const double flatness = std::max(y1 * y1, y2 * y2) + std::max(x1 * x1, x2 * x2);
    if (flatness <= FlatEnough || depth >= MaxSplitDepth || !std::isfinite(flatness)) {
        strokeGradient(cubicPiecePath(p0, c1, c2, p1), p0, p1, fill);
        return;
    }
    // De Casteljau's halving at the middle: a and d become the handles of the first half, e and c
    // those of the second, and m is the point on the curve where they join.
    const KX::Vector a = midpoint(p0, c1), b = midpoint(c1, c2), c = midpoint(c2, p1);
    const KX::Vector d = midpoint(a, b), e = midpoint(b, c);
    KX::Vector m = midpoint(d, e);
    m.colour = KX::blendColor(p0.colour, p1.colour, 0.5);
    drawCubicPiece(p0, a, d, m, fill, depth + 1);
    drawCubicPiece(m, e, c, p1, fill, depth + 1);
}
