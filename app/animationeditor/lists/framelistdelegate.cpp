/*
 * Paints frames as list thumbnails and caches their pictures. paint() draws background, border and
 * label each time and takes the picture from thumbnail(), which renders again only when the size,
 * a counter of the FrameList or the blanking setting has changed. For rendering,
 * paintFrameContent() sets the mapping, size and painter, then has each visible object paint
 * itself onto this delegate. The draw methods rely on those members, so they work only during that
 * call. Curves of one colour are drawn whole; others are halved until each piece is flat enough
 * for a simple two-colour gradient.
 */
#include "app/animationeditor/lists/framelistdelegate.h"

#include "app/animationeditor/lists/framelist.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/blendcolor.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/model/typeids.h"
#include "engine/output/render/rendersettings.h"

#include <QItemSelectionModel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace AnimationEditor {

namespace {

// Compared with a squared length in frame units, so it stands for about 31.6 units of the 65535
// that the mapping spans.
constexpr double kFlatnessLimit = 1000.0;
// Halving stops here even for curves that never get flat (not-a-number coordinates).
constexpr int kMaxSplitDepth = 16;
// Gradient stops along a line with a fill: one per 1000 units, at most this many (more than a
// line across the whole frame gets).
constexpr double kMaxStops = 256.0;
// The cost of an entry is its width times height times 4 bytes: a thumbnail of 200 by 200 costs
// 160000, so about 629 of them fit.
constexpr int kCacheBytes = 96 * 1024 * 1024;

QColor argb(uint32_t c)
{
    // fromRgba() keeps the alpha value, which the plain QColor constructor would replace by
    // opaque.
    return QColor::fromRgba(c);
}

uint32_t colourWithFill(const KX::Vector& p, const KX::GradientFill* fill)
{
    return fill ? KX::blendOver(p.colour, fill->colorAt(p)) : p.colour;
}

KX::Vector midpoint(const KX::Vector& a, const KX::Vector& b)
{
    // Colour and flags are those of `a`, so a caller that uses the result as the end of a piece
    // has to set the blended colour itself.
    return KX::Vector((a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5, a.colour, a.flags);
}

QPen piecePen(const QBrush& brush, double width)
{
    // Square caps reach beyond the ends of a piece, so neighbouring pieces of a curve leave no
    // gap.
    QPen pen(brush, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

} // namespace

FrameListDelegate::FrameListDelegate(FrameList* parent) : NameEditDelegate(parent), m_list(parent)
{
    m_cache.setMaxCost(kCacheBytes);
}

void FrameListDelegate::setMapping(double a, int w, int h)
{
    // The longer side shows the full 65535 units, the shorter one the middle part. With a = 2, w =
    // 205 and h = 105 both scales are 200 / 65535: x from -32768 to 32767 lands on pixels 3 to
    // 203, and y from 16383 down to about -16384 on pixels 3 to 103.
    if (a < 1) {
        offsetX = 32768 * a;
        scaleX = (w - 5) / (65535 * a);
        offsetY = 32767;
        scaleY = (h - 5) / 65535.0;
    } else {
        offsetX = 32768;
        scaleX = (w - 5) / 65535.0;
        offsetY = 32768 / a - 1;
        scaleY = (h - 5) * a / 65535;
    }
}

QPointF FrameListDelegate::mapPoint(double x, double y) const
{
    // Frame y points up and pixel y down, hence the subtraction. The 3 is the left and top part of
    // the 5 pixels that setMapping() takes off for the margin.
    return QPointF((x + offsetX) * scaleX + 3, (offsetY - y) * scaleY + 3);
}

QSize FrameListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.data(Qt::UserRole).value<KX::ShowFileItem*>())
        return NameEditDelegate::sizeHint(option, index);
    const double aspect = m_list ? m_list->aspect() : 1.0;
    // One side is given by the option's rectangle and the other follows from the ratio: a strip 90
    // high with ratio 1.5 asks for a width of 135. Rounding is up here and down in paint(), so the
    // picture stays within the size asked for.
    if (m_list && m_list->horizontal()) {
        const int h = option.rect.height();
        return QSize(int(std::ceil(h * aspect)), h);
    }
    const int w = option.rect.width();
    return QSize(w, int(std::ceil(w / aspect)));
}

void FrameListDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const KX::ShowFileItem* item = index.data(Qt::UserRole).value<KX::ShowFileItem*>();
    if (!item) {
        NameEditDelegate::paint(p, option, index);
        return;
    }
    const double aspect = m_list ? m_list->aspect() : 1.0;
    QRect r = option.rect;
    if (m_list && m_list->horizontal())
        r.setWidth(int(std::floor(r.height() * aspect)));
    else
        r.setHeight(int(std::floor(r.width() / aspect)));

    const bool selected = option.state & QStyle::State_Selected;
    const bool focus = option.state & QStyle::State_HasFocus;
    const QPalette::ColorGroup group = colourGroup(option);
    p->fillRect(r, option.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
    const bool current =
        m_list && m_list->selectionModel() && m_list->selectionModel()->currentIndex() == index;

    p->save();
    if (uint32_t(item->typeId()) == KX::TypeId::Frame) {
        const auto& frame = static_cast<const KX::Frame&>(*item);
        p->translate(r.topLeft());
        const int w = r.width(), h = r.height();
        // Selection goes before the current row, so a row that is both gets the selection's
        // border; focus only changes the line style.
        QPen border(selected ? QColor(171, 120, 0) : current ? QColor(Qt::white) : QColor(128, 128, 128));
        if (focus)
            border.setStyle(Qt::DotLine);
        p->setPen(border);
        p->setBrush(Qt::black);
        p->drawRect(QRect(QPoint(1, 1), QPoint(w - 2, h - 2)));
        // In a smaller cell the w - 5 or h - 5 in setMapping() would turn negative and mirror the
        // picture.
        if (w > 4 && h > 4)
            p->drawPixmap(0, 0, thumbnail(frame, w, h));
        p->setPen(Qt::white);
        p->setBrush(Qt::NoBrush);
        p->setClipRect(QRect(QPoint(2, 2), QPoint(w - 2, h - 2)));
        // Drawn over the picture each time instead of into it, so the cached pixmap does not
        // depend on the row number.
        p->drawText(QRectF(3, 2, w - 4, h - 3), rowLabel(index.row(), QString::fromStdString(item->name())),
                    QTextOption());
    }
    p->restore();
}

// The reference points into the cache or to the shared fallback, so it has to be used before the
// next call, which may replace either.
const QPixmap& FrameListDelegate::thumbnail(const KX::Frame& frame, int w, int h) const
{
    // Counters and blanking are stored in the entry instead of the key, so a new picture replaces
    // the stale one of the same frame and size rather than lying beside it.
    const CacheKey key{&frame, w, h};
    const uint64_t revision = m_list ? m_list->frameRevision(&frame) : 0;
    const uint64_t generation = m_list ? m_list->thumbnailGeneration() : 0;
    CachedThumbnail* hit = m_cache.object(key);
    if (hit && hit->revision == revision && hit->generation == generation && hit->blanking == showBlanking)
        return hit->pixmap;
    auto* entry = new CachedThumbnail{QPixmap(w, h), revision, generation, showBlanking};
    entry->pixmap.fill(Qt::transparent);
    {
        // The scope ends the painter before the pixmap goes to the cache, which may delete it at
        // once.
        QPainter painter(&entry->pixmap);
        if (m_list)
            painter.setFont(m_list->font());
        // Rendering writes the mapping, size and painter members, while this method is const
        // because paint() is.
        const_cast<FrameListDelegate*>(this)->paintFrameContent(&painter, frame, w, h);
    }
    // The cache owns the entry from here on and deletes it immediately if it costs more than the
    // maximum. The pointer must not be used again, hence the new lookup.
    m_cache.insert(key, entry, std::max(1, w * h * 4));
    // A pixmap larger than the whole cache is not kept; paint it once from the fallback.
    if (CachedThumbnail* kept = m_cache.object(key))
        return kept->pixmap;
    static QPixmap uncached;
    uncached = QPixmap(w, h);
    uncached.fill(Qt::transparent);
    QPainter painter(&uncached);
    const_cast<FrameListDelegate*>(this)->paintFrameContent(&painter, frame, w, h);
    return uncached;
}

void FrameListDelegate::paintFrameContent(QPainter* p, const KX::Frame& frame, int w, int h)
{
    const double aspect = m_list ? m_list->aspect() : 1.0;
    // Everything drawn below goes through mapPoint(), so the mapping has to be set first.
    setMapping(aspect, w, h);
    thumbnailWidth = w;
    thumbnailHeight = h;
    p->setRenderHint(QPainter::Antialiasing, true);
    painter = p;
    // QRect includes both corner points, so drawing is kept to pixels 2 to w - 2 and off the
    // border, which paint() puts at 1 and w - 1.
    p->setClipRect(QRect(QPoint(2, 2), QPoint(w - 2, h - 2)));
    // Drawn before the objects, so that they lie on top of the dashes.
    if (showBlanking)
        drawBlanking(frame);
    const KX::RenderSettings settings;
    const KX::BoundingBox box;
    // The returned frame is owned here and must last until its objects are painted. When it is
    // null, the thumbnail shows at most the blanking lines.
    std::unique_ptr<KX::Frame> visible = frame.visibleObjectsFrame();
    if (visible) {
        for (KX::LaserObject* object : visible->objects())
            object->paint(settings, *this, box);
    }
    // The painter belongs to the caller and ends soon after, so no pointer to it is kept.
    painter = nullptr;
}

// Shows the jumps between paths in the order of the frame's children. Paths A, B and C give dashed
// lines from A to B and from B to C, then a dotted one from the end of C back to the start of A.
void FrameListDelegate::drawBlanking(const KX::Frame& frame)
{
    QPen pen(QColor(80, 80, 80, 150), 0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    bool any = false;
    QPointF firstStart, lastEnd;
    for (KX::ShowFileItem* child : frame.children()) {
        if (uint32_t(child->typeId()) != KX::TypeId::VectorObject)
            continue;
        for (const KX::Path* path : static_cast<const KX::VectorObject*>(child)->paths()) {
            if (path->nodeCount() == 0)
                continue;
            const KX::PathNode& first = path->node(0);
            // A closed path ends where it began, so the next jump starts at its first node, not at
            // its last.
            const KX::PathNode& last = path->isClosed() ? first : path->node(path->nodeCount() - 1);
            const QPointF start = mapPoint(first.x, first.y);
            if (any)
                painter->drawLine(lastEnd, start);
            else
                firstStart = start;
            any = true;
            lastEnd = mapPoint(last.x, last.y);
        }
    }
    if (any) {
        pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        painter->drawLine(lastEnd, firstStart);
    }
}

void FrameListDelegate::drawAccent(const KX::Vector& point, double intensity)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(argb(point.colour), Qt::SolidPattern));
    // The root makes the area of the dot grow in proportion to the intensity: 1 gives a radius of
    // 200 frame units, 4 gives 400. Negative values become 0, as their root is not a number.
    const double radius = std::sqrt(std::max(0.0, intensity)) * 200 * scaleX;
    painter->drawEllipse(mapPoint(point.x, point.y), radius, radius);
}

void FrameListDelegate::drawLine(const KX::Vector& p0, const KX::Vector& p1, const KX::GradientFill* fill)
{
    const QPointF a = mapPoint(p0.x, p0.y), b = mapPoint(p1.x, p1.y);
    painter->setBrush(Qt::NoBrush);
    if (!fill && p0.colour == p1.colour) {
        painter->setPen(QPen(argb(p0.colour)));
    } else {
        QLinearGradient gradient(a, b);
        if (!fill) {
            gradient.setColorAt(0, argb(p0.colour));
            gradient.setColorAt(1, argb(p1.colour));
        } else {
            // Bounded: a line between far nodes costs no more stops than one across the frame.
            const KX::Vector d(p1.x - p0.x, p1.y - p0.y, p1.z - p0.z);
            const double pieces = std::floor(d.length() / 1000);
            // A length of 5400 gives 5 pieces and so 6 stops, at 0, 0.2 and so on up to 1. A
            // length that is infinite or not a number takes 2, because it cannot be converted to
            // an int.
            const int n = std::isfinite(pieces) ? int(std::clamp(pieces, 2.0, kMaxStops)) : 2;
            for (int i = 0; i <= n; ++i) {
                const double u = double(i) / n;
                const KX::Vector at(p0.x + u * d.x, p0.y + u * d.y, p0.z + u * d.z);
                // The line's own colour is blended between its ends first, then combined with the
                // fill at this very point, so the fill's course shows along the whole line.
                gradient.setColorAt(
                    u, argb(KX::blendOver(KX::blendColor(p0.colour, p1.colour, u), fill->colorAt(at))));
            }
        }
        painter->setPen(piecePen(QBrush(gradient), 0));
    }
    painter->drawLine(a, b);
}

void FrameListDelegate::strokePiece(const QPainterPath& path, const KX::Vector& p0, const KX::Vector& p1,
                                    const KX::GradientFill* fill, double width)
{
    // The gradient runs straight from end to end and reads the fill only at these two points,
    // which is close enough only because the callers pass short, flat pieces.
    QLinearGradient gradient(mapPoint(p0.x, p0.y), mapPoint(p1.x, p1.y));
    gradient.setColorAt(0, argb(colourWithFill(p0, fill)));
    gradient.setColorAt(1, argb(colourWithFill(p1, fill)));
    painter->setBrush(Qt::NoBrush);
    painter->setPen(piecePen(QBrush(gradient), width));
    painter->drawPath(path);
}

void FrameListDelegate::drawQuadratic(const KX::Vector& p0, const KX::Vector& c, const KX::Vector& p1,
                                      const KX::GradientFill* fill)
{
    if (!fill && p0.colour == p1.colour) {
        QPainterPath path(mapPoint(p0.x, p0.y));
        path.quadTo(mapPoint(c.x, c.y), mapPoint(p1.x, p1.y));
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(argb(p0.colour)));
        painter->drawPath(path);
        return;
    }
    // The width is read once, before strokePiece() replaces the pen, and handed down so that all
    // pieces get the same.
    splitQuadratic(p0, c, p1, fill, painter->pen().widthF(), 0);
}

bool FrameListDelegate::outsideThumbnail(std::initializer_list<const KX::Vector*> controls, double width) const
{
    // A piece lies within the box of its control points; one whose box misses the thumbnail
    // paints nothing, so curves far larger than the frame cost what their visible part costs.
    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (const KX::Vector* v : controls) {
        const QPointF m = mapPoint(v->x, v->y);
        // When a coordinate is not a number, min and max keep their first argument. If that holds
        // for all points, the box stays empty, with its right edge at minus infinity, and counts
        // as outside.
        left = std::min(left, m.x());
        right = std::max(right, m.x());
        top = std::min(top, m.y());
        bottom = std::max(bottom, m.y());
    }
    // The stroke reaches beyond the curve itself, so the pen width and two more pixels are allowed
    // before a piece is dropped.
    const double margin = width + 2;
    return right < -margin || bottom < -margin || left > thumbnailWidth + margin || top > thumbnailHeight + margin;
}

void FrameListDelegate::splitQuadratic(const KX::Vector& p0, const KX::Vector& c, const KX::Vector& p1,
                                       const KX::GradientFill* fill, double width, int depth)
{
    // Tested again at each depth, so a half that lies outside is dropped before it is split any
    // further.
    if (outsideThumbnail({&p0, &c, &p1}, width))
        return;
    // Twice the offset of the control point from the middle of the chord. For (0,0), (100,100),
    // (200,0) it is 200 long, squared 40000, so the curve is split. Each halving leaves a quarter
    // of the length: 50 (2500) splits again, 12.5 (about 156) is drawn, which makes four pieces.
    const double ux = 2 * c.x - p0.x - p1.x, uy = 2 * c.y - p0.y - p1.y;
    if (ux * ux + uy * uy > kFlatnessLimit && depth < kMaxSplitDepth) {
        // Halving by de Casteljau: a and b become the control points of the halves, and m is the
        // point on the curve where they meet.
        const KX::Vector a = midpoint(p0, c), b = midpoint(c, p1);
        KX::Vector m = midpoint(a, b);
        // midpoint() passed on the colour of p0; without the blend the gradient would not advance
        // evenly from piece to piece.
        m.colour = KX::blendColor(p0.colour, p1.colour, 0.5);
        splitQuadratic(p0, a, m, fill, width, depth + 1);
        splitQuadratic(m, b, p1, fill, width, depth + 1);
        return;
    }
    QPainterPath path(mapPoint(p0.x, p0.y));
    path.quadTo(mapPoint(c.x, c.y), mapPoint(p1.x, p1.y));
    strokePiece(path, p0, p1, fill, width);
}

void FrameListDelegate::drawCubic(const KX::Vector& p0, const KX::Vector& c1, const KX::Vector& c2,
                                  const KX::Vector& p1, const KX::GradientFill* fill)
{
    if (!fill && p0.colour == p1.colour) {
        QPainterPath path(mapPoint(p0.x, p0.y));
        path.cubicTo(mapPoint(c1.x, c1.y), mapPoint(c2.x, c2.y), mapPoint(p1.x, p1.y));
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(argb(p0.colour)));
        painter->drawPath(path);
        return;
    }
    splitCubic(p0, c1, c2, p1, fill, painter->pen().widthF(), 0);
}

void FrameListDelegate::splitCubic(const KX::Vector& p0, const KX::Vector& c1, const KX::Vector& c2,
                                   const KX::Vector& p1, const KX::GradientFill* fill, double width,
                                   int depth)
{
    if (outsideThumbnail({&p0, &c1, &c2, &p1}, width))
        return;
    // Each vector is three times the offset of a control point from its third of the chord: with
    // p0.x = 0, p1.x = 300 and c1.x = 100, ux is 0. The worse of the two control points counts on
    // each axis.
    const double ux = 3 * c1.x - 2 * p0.x - p1.x, uy = 3 * c1.y - 2 * p0.y - p1.y;
    const double vx = 3 * c2.x - 2 * p1.x - p0.x, vy = 3 * c2.y - 2 * p1.y - p0.y;
    const double flatness = std::max(ux * ux, vx * vx) + std::max(uy * uy, vy * vy);
    if (flatness > kFlatnessLimit && depth < kMaxSplitDepth) {
        // The first half is controlled by a and d, the second by e and c; both share m, which lies
        // on the curve.
        const KX::Vector a = midpoint(p0, c1), b = midpoint(c1, c2), c = midpoint(c2, p1);
        const KX::Vector d = midpoint(a, b), e = midpoint(b, c);
        KX::Vector m = midpoint(d, e);
        m.colour = KX::blendColor(p0.colour, p1.colour, 0.5);
        splitCubic(p0, a, d, m, fill, width, depth + 1);
        splitCubic(m, e, c, p1, fill, width, depth + 1);
        return;
    }
    QPainterPath path(mapPoint(p0.x, p0.y));
    path.cubicTo(mapPoint(c1.x, c1.y), mapPoint(c2.x, c2.y), mapPoint(p1.x, p1.y));
    strokePiece(path, p0, p1, fill, width);
}

} // namespace AnimationEditor
