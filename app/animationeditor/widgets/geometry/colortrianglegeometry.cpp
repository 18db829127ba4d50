/*
 * Computes the layout and colours of a hue ring with a saturation and value triangle inside it.
 * setContents derives centre and radius from a rectangle, and setHueAngle places the hue, black
 * and white corners that the point, colour and drawing methods read, so both must have run before
 * those are used. selectorForColor turns a colour into a point, colorAtPoint goes the other way,
 * clampToTriangle brings a stray point back to the triangle, and rasterizeTriangle fills an image
 * row by row. Angles are radians, counter-clockwise from the right, while y grows downwards.
 */
#include "app/animationeditor/widgets/geometry/colortrianglegeometry.h"

#include <QImage>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {

constexpr double TwoPi = 2.0 * M_PI;

// Takes off one turn at most, enough for sums below two turns. Exactly 2 pi stays as it is, and a
// negative angle is not raised.
double reduced(double angle)
{
    return angle > TwoPi ? angle - TwoPi : angle;
}

// Channels on the 0 to 255 scale, kept as unclamped doubles because differences go negative and
// steps per pixel are fractions.
struct Rgb
{
    double r = 0, g = 0, b = 0;
};

Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
Rgb operator*(Rgb a, double f) { return {a.r * f, a.g * f, a.b * f}; }

Rgb rgbOf(const QColor& c)
{
    return {double(c.red()), double(c.green()), double(c.blue())};
}

struct Vertex
{
    QPointF point;
    Rgb colour;
};

// Smallest y first, which is the topmost corner on the screen. The order of corners at equal
// height is not defined.
void sortByY(Vertex (&v)[3])
{
    std::sort(std::begin(v), std::end(v), [](const Vertex& a, const Vertex& b) { return a.point.y() < b.point.y(); });
}

// Position and colour along an edge at height y.
Vertex alongEdge(const Vertex& a, const Vertex& b, double y)
{
    const double height = b.point.y() - a.point.y();
    if (height == 0)
        return a;
    // From y 10 to y 30, height 15 gives f = 0.25. f is not limited, so a y beyond the ends
    // extrapolates position and colour.
    const double f = (y - a.point.y()) / height;
    return {QPointF(a.point.x() + (b.point.x() - a.point.x()) * f, y), a.colour + (b.colour - a.colour) * f};
}

// Outside is the right-hand side of the edge A to B, walking from A (corners run
// counter-clockwise on the screen); the comparisons are on floored coordinates as drawn.
bool isOutsideEdge(const QPointF& p, const QPointF& u, const QPointF& a, const QPointF& b)
{
    // u is the foot of the perpendicular from p on the edge's line. On a slanted edge a point in
    // the same pixel as its foot counts as inside.
    const double fx = std::floor(p.x()), fy = std::floor(p.y());
    const double fUx = std::floor(u.x()), fUy = std::floor(u.y());
    const double ax = std::floor(a.x()), ay = std::floor(a.y());
    const double bx = std::floor(b.x()), by = std::floor(b.y());
    if (ax > bx) {
        if (ay < by)
            return fx < fUx || fy < fUy;
        if (ay > by)
            return fUx < fx || fy < fUy;
        return p.y() < a.y();
    }
    if (ax < bx) {
        if (ay < by)
            return fx < fUx || fUy < fy;
        if (ay > by)
            return fUx < fx || fUy < fy;
        return a.y() < p.y();
    }
    if (ay < by)
        return p.x() < a.x();
    if (ay > by)
        return a.x() < p.x();
    // Both ends fall in one pixel, so there is no direction to judge by and just the point a
    // itself is not outside.
    return p.x() != a.x() || p.y() != a.y();
}

// A point on the ray through a corner may miss both sectors beside it by a rounding error and
// then would never be clamped: the sectors overlap by a hair.
bool inSector(double p, double a1, double a2)
{
    constexpr double Overlap = 1e-9;
    // A sector across angle 0 is unrolled: from 330 to 90 degrees becomes 330 to 450, and a point
    // at 10 degrees is tested as 370. Sectors span a third of a turn, so a point that needs the
    // shift lies below half a turn.
    if (a1 > a2) {
        a2 += TwoPi;
        if (p < M_PI)
            p += TwoPi;
    }
    return a1 - Overlap <= p && p < a2 + Overlap;
}

} // namespace

QColor ColorTriangleGeometry::hsv(int h, int s, int v, int a)
{
    QColor c;
    // A negative hue becomes -1, Qt's mark for a colour without hue, and 360 wraps to 0. setHsv
    // rejects values out of range, hence the clamping.
    c.setHsv(h < 0 ? -1 : h % 360, std::clamp(s, 0, 255), std::clamp(v, 0, 255), std::clamp(a, 0, 255));
    return c;
}

// --- Sizes and turn ---------------------------------------------------------------------------

void ColorTriangleGeometry::setContents(const QRect& contents)
{
    m_contents = contents;
    // A 201 by 201 rectangle at the origin gives radius 100, centre 100,100, pen width 2 and
    // marker size 8.
    m_ringRadius = std::max(0, std::min((contents.width() - 1) / 2, (contents.height() - 1) / 2));
    m_cx = (contents.left() + contents.left() + contents.width() - 1) / 2;
    m_cy = (contents.top() + contents.top() + contents.height() - 1) / 2;
    m_markerPenWidth = m_ringRadius / 50;
    m_markerSize = int(std::floor(m_ringRadius / 12.5));
    // Corners and marker depend on centre and radius, so they are placed anew at the unchanged
    // angle.
    setHueAngle(m_hueAngle);
}

void ColorTriangleGeometry::setHue(int hue)
{
    // Hue 0 gives 450 degrees, reduced to 90, the top of the ring. Hue 120 gives 330 degrees, so
    // hues run clockwise.
    setHueAngle((360 - hue) * TwoPi / 360 + M_PI / 2);
}

int ColorTriangleGeometry::setHueFromPoint(const QPointF& p)
{
    setHueAngle(angleFromCentre(p));
    double t = m_hueAngle - M_PI / 2;
    if (t < 0)
        t += TwoPi;
    // Undoes setHue's formula. The top of the ring yields 360 rather than 0.
    return 360 - int(t * 360 / TwoPi);
}

void ColorTriangleGeometry::setHueAngle(double angle)
{
    m_hueAngle = reduced(angle);
    // Hue, black and white follow each other counter-clockwise a third of a turn apart;
    // clampToTriangle depends on that order.
    m_blackAngle = reduced(m_hueAngle + TwoPi / 3);
    m_whiteAngle = reduced(m_blackAngle + TwoPi / 3);
    // With radius 100 the corners lie at 80 and the marker at 90, midway between the corners'
    // circle and the outer edge.
    const double cornerRadius = m_ringRadius - m_ringRadius / 5.0;
    m_hueCorner = pointAt(m_hueAngle, cornerRadius);
    m_blackCorner = pointAt(m_blackAngle, cornerRadius);
    m_whiteCorner = pointAt(m_whiteAngle, cornerRadius);
    m_hueMarker = pointAt(m_hueAngle, m_ringRadius - m_ringRadius / 10.0);
}

QPointF ColorTriangleGeometry::pointAt(double angle, double distance) const
{
    return QPointF(m_cx + distance * std::cos(angle), m_cy - distance * std::sin(angle));
}

// --- Points and colours -----------------------------------------------------------------------

double ColorTriangleGeometry::angleFromCentre(const QPointF& p) const
{
    const double dx = p.x() - m_cx, dy = p.y() - m_cy;
    const double d = std::sqrt(dx * dx + dy * dy);
    // The centre has no direction; returning here avoids dividing by zero.
    if (d == 0)
        return 0;
    const double a = std::acos(std::clamp(dx / d, -1.0, 1.0));
    // acos covers the upper half turn only, so points below the centre are mirrored. A point level
    // with the centre on the right gives 2 pi, not 0.
    return dy >= 0 ? TwoPi - a : a;
}

QPointF ColorTriangleGeometry::selectorForColor(const QColor& c) const
{
    // rgb() ignores alpha, so translucent black and white match their corners too.
    const QRgb rgb = c.rgb();
    if (rgb == qRgb(0, 0, 0))
        return m_blackCorner;
    if (rgb == qRgb(255, 255, 255))
        return m_whiteCorner;
    int h = 0, s = 0, v = 0;
    // Only saturation and value place the point. The hue is that of the current turn, so the two
    // agree only if setHue was called for this colour.
    c.getHsv(&h, &s, &v);
    // For saturation 255 and value 51, p1 lies 80 percent of the way from the hue corner to black
    // and p3 is the hue corner, so the lines meet at p1.
    const QPointF p1 = m_hueCorner + (m_blackCorner - m_hueCorner) * (255 - v) / 255.0;
    const QPointF p2 = m_blackCorner + (m_whiteCorner - m_blackCorner) * v / 255.0;
    const QPointF p3 = m_hueCorner + (m_whiteCorner - m_hueCorner) * (255 - s) / 255.0;
    const QPointF& b = m_blackCorner;
    // The line of the colour's value (p1-p2) meets the line of its saturation (p3-black).
    if (p1.x() == p2.x()) {
        if (b.x() == p3.x())
            return b;
        return QPointF(p1.x(), p3.y() + (b.y() - p3.y()) * (p1.x() - p3.x()) / (b.x() - p3.x()));
    }
    // Crossed through the lines' directions, not their slopes: at hues 30 and 210 the value line
    // stands all but upright, and a slope of 1e16 leaves nothing of the point. A vertical
    // saturation line so puts the selector on the black corner's x.
    const QPointF d1 = p2 - p1, d2 = b - p3;
    const double denominator = d1.x() * d2.y() - d1.y() * d2.x();
    if (denominator == 0)
        return b;
    const QPointF w = p3 - p1;
    // Cramer's rule for the share of d1 at which the two lines cross.
    return p1 + d1 * ((w.x() * d2.y() - w.y() * d2.x()) / denominator);
}

QColor ColorTriangleGeometry::colorAtPoint(const QPointF& p) const
{
    double t = m_hueAngle - M_PI / 2;
    if (t < 0)
        t += TwoPi;
    const QColor hueColour = hsv(360 - int(std::floor(t * 360 / TwoPi)), 255, 255);
    Vertex v[3] = {{m_hueCorner, rgbOf(hueColour)}, {m_blackCorner, {0, 0, 0}}, {m_whiteCorner, {255, 255, 255}}};
    sortByY(v);
    const Vertex& top = v[0];
    const Vertex& middle = v[1];
    const Vertex& bottom = v[2];

    // The row through p meets the long edge (top to bottom) and one of the two short ones.
    const Vertex onLong = alongEdge(top, bottom, p.y());
    // A row level with the middle corner belongs to the lower half.
    const bool upperHalf = top.point.y() <= p.y() && p.y() < middle.point.y();
    const Vertex& a = upperHalf ? top : middle;
    const Vertex& b = upperHalf ? middle : bottom;
    // Enough to tell the sides: the corners are evenly spaced on a circle, so one of the lower two
    // lies left of the top corner and the other right of it.
    const bool shortIsLeft = middle.point.x() < top.point.x();
    Vertex onShort;
    // On a short edge less than a pixel high the interpolation would be unstable, so its outer end
    // is taken: the leftmost on the left side, the rightmost on the right.
    if (std::floor(std::abs(b.point.y() - a.point.y())) == 0) {
        const bool takeA = shortIsLeft ? a.point.x() <= b.point.x() : a.point.x() >= b.point.x();
        onShort = takeA ? a : b;
    } else {
        onShort = alongEdge(a, b, p.y());
    }
    const Vertex& left = shortIsLeft ? onShort : onLong;
    const Vertex& right = shortIsLeft ? onLong : onShort;
    const double xl = left.point.x(), xr = right.point.x();
    Rgb c;
    // A row without width, as at a tip, would divide by zero below. Otherwise, with ends at 10 and
    // 30, x = 15 takes three quarters of the left colour.
    if (xr == xl)
        c = (left.colour + right.colour) * 0.5;
    else
        c = (left.colour * (xr - p.x()) + right.colour * (p.x() - xl)) * (1.0 / (xr - xl));
    auto channel = [](double value) { return std::clamp(int(std::floor(value)), 0, 255); };
    return QColor(channel(c.r), channel(c.g), channel(c.b), 255);
}

QPointF ColorTriangleGeometry::clampToTriangle(const QPointF& p) const
{
    const double ah = angleFromCentre(m_hueCorner), ab = angleFromCentre(m_blackCorner);
    const double aw = angleFromCentre(m_whiteCorner), ap = angleFromCentre(p);
    QPointF start, end;
    // The sectors seen from the centre pick the edge to test. Each start and end runs
    // counter-clockwise, as isOutsideEdge requires.
    if (inSector(ap, ah, ab)) {
        start = m_hueCorner;
        end = m_blackCorner;
    } else if (inSector(ap, ab, aw)) {
        start = m_blackCorner;
        end = m_whiteCorner;
    } else if (inSector(ap, aw, ah)) {
        start = m_whiteCorner;
        end = m_hueCorner;
    } else {
        return p;
    }
    const QPointF edge = end - start;
    const double length2 = QPointF::dotProduct(edge, edge);
    if (length2 == 0)
        return start;
    // The orthogonal projection onto the edge's line, as a share of the edge.
    const double f = QPointF::dotProduct(p - start, edge) / length2;
    const QPointF u = start + edge * f;
    if (!isOutsideEdge(p, u, start, end))
        return p;
    if (f < 0)
        return start;
    if (f > 1)
        return end;
    return u;
}

// Writes opaque 32-bit pixels, so the image needs a format with four bytes per pixel. Pixels
// outside the triangle keep their content. ratio scales widget coordinates to image pixels.
void ColorTriangleGeometry::rasterizeTriangle(QImage& image, const QColor& hueColour, double ratio) const
{
    // The image starts at the contents' corner.
    const QPointF offset = m_contents.topLeft();
    Vertex v[3] = {{(m_hueCorner - offset) * ratio, rgbOf(hueColour)},
                   {(m_blackCorner - offset) * ratio, {0, 0, 0}},
                   {(m_whiteCorner - offset) * ratio, {255, 255, 255}}};
    sortByY(v);
    const Vertex& top = v[0];
    const Vertex& middle = v[1];
    const Vertex& bottom = v[2];
    const int firstRow = int(std::floor(top.point.y()));
    const int middleRow = int(std::floor(middle.point.y()));
    const int endRow = int(std::floor(bottom.point.y()));
    // Also keeps the buffer sizes below positive.
    if (endRow <= firstRow)
        return;

    struct Entry
    {
        double x;
        Rgb colour;
    };
    // Room for 2000 rows before the buffers take heap memory.
    QVarLengthArray<Entry, 2000> longSide(endRow - firstRow), shortSide(endRow - firstRow);
    // Steps from a's own position by a fixed amount per row. Entries are indexed from firstRow,
    // which may be negative when the triangle starts above the image.
    auto walk = [&](QVarLengthArray<Entry, 2000>& side, const Vertex& a, const Vertex& b, int from, int to) {
        const double height = b.point.y() - a.point.y();
        const double dx = height == 0 ? 0 : (b.point.x() - a.point.x()) / height;
        const Rgb dc = height == 0 ? Rgb{} : (b.colour - a.colour) * (1.0 / height);
        double x = a.point.x();
        Rgb c = a.colour;
        for (int row = from; row < to; ++row) {
            side[row - firstRow] = {x, c};
            x += dx;
            c = c + dc;
        }
    };
    walk(longSide, top, bottom, firstRow, endRow);
    // The two short edges meet at middleRow without gap or overlap, so the short side gets one
    // entry per row, like the long one.
    walk(shortSide, top, middle, firstRow, middleRow);
    walk(shortSide, middle, bottom, middleRow, endRow);
    const bool longIsRight = middle.point.x() < top.point.x();

    for (int row = std::max(firstRow, 0); row < std::min(endRow, image.height()); ++row) {
        Entry left = longIsRight ? shortSide[row - firstRow] : longSide[row - firstRow];
        Entry right = longIsRight ? longSide[row - firstRow] : shortSide[row - firstRow];
        if (right.x == left.x)
            continue;
        // Near a tip the stepped sides can cross slightly, and a negative width would leave the
        // row empty.
        if (right.x < left.x)
            std::swap(left, right);
        const Rgb step = (right.colour - left.colour) * (1.0 / (right.x - left.x));
        Rgb c = left.colour;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        const int xEnd = int(std::floor(right.x));
        // Starts at the left side even when that is off the image, so the colour keeps advancing
        // through skipped pixels and is right at the first visible one.
        for (int x = int(std::floor(left.x)); x < xEnd; ++x, c = c + step) {
            if (x < 0 || x >= image.width())
                continue;
            const int red = std::clamp(int(c.r), 0, 255), green = std::clamp(int(c.g), 0, 255),
                      blue = std::clamp(int(c.b), 0, 255);
            // Packed as 0xAARRGGBB: red 255, green 128, blue 0 gives 0xFFFF8000.
            line[x] = 0xFF000000u | (uint32_t(red) << 16) | ((uint32_t(green) << 8) & 0xFF00u) | (uint32_t(blue) & 0xFFu);
        }
    }
}
