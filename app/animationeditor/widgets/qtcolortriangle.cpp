/*
 * Draws a colour picker and turns pointer and key input into colours: the hue is a direction on a
 * ring, saturation and value are a place inside a triangle that turns with the hue. The state is a
 * chain: currentHue and the three angles, then the corner points worked out from angles and sizes,
 * then selectorPoint worked out from the corners and currentColor. Whoever changes an early link
 * must redo the later ones in that order before the repaint. The mouse handlers go from point to
 * colour, setColor and the keys from colour to point. Painting copies a cached ring image and
 * fills the triangle into the copy, so a colour change does not redraw the ring.
 */
#include "app/animationeditor/widgets/qtcolortriangle.h"

#include <QConicalGradient>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {

constexpr double TwoPi = 2.0 * M_PI;

// Hue 360 is hue 0; -1 stays the undefined hue of a grey.
QColor hsvColor(int h, int s, int v, int a = 255)
{
    QColor c;
    // setHsv refuses saturation or value outside 0 to 255, hence the clamping first.
    c.setHsv(h < 0 ? -1 : h % 360, std::clamp(s, 0, 255), std::clamp(v, 0, 255), a);
    return c;
}

// Weighs the channels by perceived brightness in hundredths, so the limit is a grey of 128: grey
// 128 sums to 12800 and is dark, grey 129 to 12900 and is not. Pure red gives 7650 (dark), pure
// green 15045 (light).
bool isDark(const QColor& c)
{
    return 30 * c.red() + 59 * c.green() + 11 * c.blue() < 12801;
}

// Takes off one turn at most and does not lift negative angles, so callers must pass a value from
// 0 to below two turns. Exactly 2 pi stays as it is.
double reduced(double angle)
{
    return angle > TwoPi ? angle - TwoPi : angle;
}

// Channels as doubles, because differences between corner colours can be negative and the small
// steps along an edge would be lost in whole numbers.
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

// A corner or an edge crossing with its colour; widget pixels in colorAtPoint, device pixels in
// rasterizeTriangle.
struct Vertex
{
    QPointF point;
    Rgb colour;
};

// With y growing downwards the order becomes top, middle, bottom. Both users rely on it: top to
// bottom is then the long side, and the other two edges meet at the middle corner.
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
    // The share is not limited to 0 to 1, so a y beyond the edge extrapolates. For an edge from y
    // 10 to y 30, y 15 gives 0.25: a quarter of the way in position and colour.
    const double f = (y - a.point.y()) / height;
    return {QPointF(a.point.x() + (b.point.x() - a.point.x()) * f, y), a.colour + (b.colour - a.colour) * f};
}

// Outside is the right-hand side of the edge A to B, walking from A (corners run
// counter-clockwise on the screen); the comparisons are on floored coordinates as drawn.
bool isOutsideEdge(const QPointF& p, const QPointF& u, const QPointF& a, const QPointF& b)
{
    // u is the projection of p onto the edge, so comparing p with u along the axes tells the side.
    // Example: for the edge (10,0) to (0,10) and p (2,2), u is (5,5); the edge runs down to the
    // left and 2 < 5, so p is outside.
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
    // Both ends share one pixel, so there is no direction to test against; whatever is not exactly
    // a counts as outside.
    return p.x() != a.x() || p.y() != a.y();
}

// A point on the ray through a corner may miss both sectors beside it by a rounding error and
// then would never be clamped: the sectors overlap by a hair.
bool inSector(double p, double a1, double a2)
{
    constexpr double Overlap = 1e-9;
    // The sector runs across the zero direction. Sectors are a third of a turn, so inside such a
    // one an angle below pi lies past the seam and is lifted by a turn too: from 5.5 to 1.31
    // becomes 5.5 to 7.59, and 0.5 is tested as 6.78.
    if (a1 > a2) {
        a2 += TwoPi;
        if (p < M_PI)
            p += TwoPi;
    }
    return a1 - Overlap <= p && p < a2 + Overlap;
}

} // namespace

QtColorTriangle::QtColorTriangle(QWidget* parent) : QWidget(parent), currentColor(Qt::red)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFocusPolicy(Qt::StrongFocus);
    // Differs from the red set above, so setColor does not return early and the hue and angles get
    // set. Nothing can be connected to its signals yet.
    setColor(QColor::fromHsv(76, 184, 206, 255));
}

QtColorTriangle::~QtColorTriangle() = default;

QSize QtColorTriangle::sizeHint() const
{
    return QSize(100, 100);
}

int QtColorTriangle::heightForWidth(int w) const
{
    return w;
}

QPointF QtColorTriangle::centre() const
{
    return QPointF(centreX, centreY);
}

// --- Setting the colour ---------------------------------------------------------------------

void QtColorTriangle::setColor(const QColor& col)
{
    // QColor equality also compares the colour spec, so the RGB and the HSV form of one shade
    // count as different and go through.
    if (col == currentColor)
        return;
    currentColor = col;
    int h = 0, s = 0, v = 0;
    col.getHsv(&h, &s, &v);
    if (h != -1)
        currentHue = h;
    // Clockwise hue to counter-clockwise angle, with a quarter turn added so that hue 0 is at the
    // top: hue 0 gives 450 degrees, reduced to 90; hue 90 gives 270 + 90 = 360, pointing right.
    setHueAngle((360 - currentHue) * TwoPi / 360 + M_PI / 2);
    recomputeCorners();
    selectorPoint = selectorForColor(currentColor);
    update();
    // During a drag the bracket opened by the press is still open, so only colorChange goes out.
    // Otherwise listeners get the new colour with the end signal alone.
    if (dragMode != 0) {
        emit colorChange(currentColor);
    } else {
        emit colorChangeStart();
        emit colorChangeEnd(currentColor);
    }
}

// Each angle is built from the one already reduced, so no sum reaches two turns and a single
// subtraction in reduced is enough. The corners are not touched here; recomputeCorners must
// follow.
void QtColorTriangle::setHueAngle(double angle)
{
    hueAngle = reduced(angle);
    blackAngle = reduced(hueAngle + TwoPi / 3);
    whiteAngle = reduced(blackAngle + TwoPi / 3);
}

// --- Geometry -------------------------------------------------------------------------------

double QtColorTriangle::angleFromCentre(const QPointF& p) const
{
    const double dx = p.x() - centreX, dy = p.y() - centreY;
    const double d = std::sqrt(dx * dx + dy * dy);
    // The centre has no direction; 0 stands in and the division below is avoided.
    if (d == 0)
        return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const double a = std::acos(std::clamp(dx / d, -1.0, 1.0));
    // acos covers only the upper half, so points level with or below the centre are mirrored:
    // straight down gives 2 pi - pi / 2. A point exactly to the right yields 2 pi, not 0.
    return dy >= 0 ? TwoPi - a : a;
}

QPointF QtColorTriangle::pointAt(double angle, double distance) const
{
    return QPointF(centreX + distance * std::cos(angle), centreY - distance * std::sin(angle));
}

void QtColorTriangle::recomputeSizes()
{
    const QRect r = contentsRect();
    // Counted from the last pixel, not the width: 101 pixels give radius 50 around pixel 50,
    // reaching 0 to 100. Margins larger than the widget would make it negative, hence the floor at
    // zero below.
    ringRadius = std::min((r.width() - 1) / 2, (r.height() - 1) / 2);
    if (ringRadius < 0)
        ringRadius = 0;
    centreX = (r.left() + r.left() + r.width() - 1) / 2;
    centreY = (r.top() + r.top() + r.height() - 1) / 2;
    // Whole division, so a radius below 50 gives pen width 0, which QPen draws as a one-pixel
    // cosmetic line. Radius 100 gives pen 2 and marker 8.
    markerPenWidth = ringRadius / 50;
    markerSize = int(std::floor(ringRadius / 12.5));
}

void QtColorTriangle::recomputeCorners()
{
    // Dividing by 5.0 and 10.0 keeps the fractions. For radius 50 the corners lie at 40 and the
    // hue marker at 45, halfway across the ring.
    const double cornerRadius = ringRadius - ringRadius / 5.0;
    hueCorner = pointAt(hueAngle, cornerRadius);
    blackCorner = pointAt(blackAngle, cornerRadius);
    whiteCorner = pointAt(whiteAngle, cornerRadius);
    hueMarker = pointAt(hueAngle, ringRadius - ringRadius / 10.0);
}

// Intersects two lines. p1 to p2 holds the points of equal value, parallel to the edge from hue to
// white and v / 255 of the way from black; black to p3 holds the points of equal saturation. At s
// 255 p3 is the hue corner, so the selector lies on the edge from hue to black.
QPointF QtColorTriangle::selectorForColor(const QColor& c) const
{
    const QRgb rgb = c.rgb();
    if (rgb == qRgb(0, 0, 0))
        return blackCorner;
    if (rgb == qRgb(255, 255, 255))
        return whiteCorner;
    int h = 0, s = 0, v = 0;
    c.getHsv(&h, &s, &v);
    const QPointF p1 = hueCorner + (blackCorner - hueCorner) * (255 - v) / 255.0;
    const QPointF p2 = blackCorner + (whiteCorner - blackCorner) * v / 255.0;
    const QPointF p3 = hueCorner + (whiteCorner - hueCorner) * (255 - s) / 255.0;
    const QPointF& b = blackCorner;
    // The line of equal value is vertical and has no slope, so its x is put into the other line.
    // With radius 0 the corners coincide and the black corner is returned.
    if (p1.x() == p2.x()) {
        if (b.x() == p3.x())
            return b;
        return QPointF(p1.x(), p3.y() + (b.y() - p3.y()) * (p1.x() - p3.x()) / (b.x() - p3.x()));
    }
    const double m1 = (p2.y() - p1.y()) / (p2.x() - p1.x());
    // A vertical saturation line: the selector goes on the black corner's x.
    if (b.x() == p3.x())
        return QPointF(b.x(), p1.y() + m1 * (b.x() - p1.x()));
    const double m2 = (b.y() - p3.y()) / (b.x() - p3.x());
    if (m1 == m2)
        return b;
    // Sets the two line equations equal and solves for x; the parallel case has been taken out
    // above because it would divide by zero.
    const double x = (p3.y() - p1.y() + m1 * p1.x() - m2 * p3.x()) / (m1 - m2);
    return QPointF(x, p1.y() + m1 * (x - p1.x()));
}

// Interpolates the corner colours along the row through p. Callers clamp p to the triangle first;
// outside it the colours are extrapolated and then cut to range.
QColor QtColorTriangle::colorAtPoint(const QPointF& p) const
{
    // From the current angles, whatever was cached.
    const QRect r = contentsRect();
    // Repeats the formulas of recomputeSizes and recomputeCorners, so a change to the proportions
    // must be made in both places.
    const int rr = std::max(0, std::min((r.width() - 1) / 2, (r.height() - 1) / 2));
    const double cx = (r.left() + r.left() + r.width() - 1) / 2;
    const double cy = (r.top() + r.top() + r.height() - 1) / 2;
    const double cornerRadius = rr - rr / 5.0;
    auto corner = [&](double a) { return QPointF(cx + cornerRadius * std::cos(a), cy - cornerRadius * std::sin(a)); };
    // Undoes the quarter turn of setColor: an angle of pi / 2 gives t 0, then 360, which hsvColor
    // takes as hue 0.
    double t = hueAngle - M_PI / 2;
    if (t < 0)
        t += TwoPi;
    const QColor hueColour = hsvColor(360 - int(std::floor(t * 360 / TwoPi)), 255, 255);
    Vertex v[3] = {{corner(hueAngle), rgbOf(hueColour)}, {corner(blackAngle), {0, 0, 0}},
                   {corner(whiteAngle), {255, 255, 255}}};
    sortByY(v);
    const Vertex& top = v[0];
    const Vertex& middle = v[1];
    const Vertex& bottom = v[2];

    const Vertex onLong = alongEdge(top, bottom, p.y());
    const bool upperHalf = top.point.y() <= p.y() && p.y() < middle.point.y();
    const Vertex& a = upperHalf ? top : middle;
    const Vertex& b = upperHalf ? middle : bottom;
    // Comparing with the top corner is enough because the triangle is equilateral: its middle
    // corner always lies beyond the long side and the top corner on the same side.
    const bool shortIsLeft = middle.point.x() < top.point.x();
    Vertex onShort;
    // A short edge less than a pixel high, such as the bottom one at hue 0, is too flat to
    // interpolate by y. Its outer end is taken, so the row spans the whole edge.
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
    if (xr == xl)
        c = (left.colour + right.colour) * 0.5;
    else
        c = (left.colour * (xr - p.x()) + right.colour * (p.x() - xl)) * (1.0 / (xr - xl));
    auto channel = [](double value) { return std::clamp(int(std::floor(value)), 0, 255); };
    return QColor(channel(c.r), channel(c.g), channel(c.b), 255);
}

QPointF QtColorTriangle::clampToTriangle(const QPointF& p) const
{
    // The corner directions split the plane into three sectors, each facing one edge, so only that
    // edge has to be tested. They are measured like the pointer's angle, so both treat the seam at
    // 2 pi alike.
    const double ah = angleFromCentre(hueCorner), ab = angleFromCentre(blackCorner);
    const double aw = angleFromCentre(whiteCorner), ap = angleFromCentre(p);
    QPointF start, end;
    if (inSector(ap, ah, ab)) {
        start = hueCorner;
        end = blackCorner;
    } else if (inSector(ap, ab, aw)) {
        start = blackCorner;
        end = whiteCorner;
    } else if (inSector(ap, aw, ah)) {
        start = whiteCorner;
        end = hueCorner;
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
    // The projection fell beyond an end of the edge, so the corner there is nearest: for an edge
    // from (0,0) to (10,0), an x of -2 gives f -0.2 and the start.
    if (f < 0)
        return start;
    if (f > 1)
        return end;
    return u;
}

// --- Mouse and keys -------------------------------------------------------------------------

void QtColorTriangle::takeHueFromRing(const QPointF& p)
{
    setHueAngle(angleFromCentre(p));
    double t = hueAngle - M_PI / 2;
    if (t < 0)
        t += TwoPi;
    currentHue = 360 - int(t * 360 / TwoPi);
}

void QtColorTriangle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF p = event->localPos();
    const double dx = p.x() - centreX, dy = p.y() - centreY;
    // The press alone decides between ring and triangle; moves follow dragMode wherever the
    // pointer goes. The whole division keeps the limit at or outside the corners: for radius 52 it
    // is 42, with the corners at 41.6.
    if (std::sqrt(dx * dx + dy * dy) > ringRadius - ringRadius / 5) {
        dragMode = 1;
        takeHueFromRing(p);
        // hsvHue reports 0 to 359, or -1 for a grey, while currentHue may be 360, hence the
        // remainder.
        if (currentHue % 360 != currentColor.hsvHue())
            currentColor = hsvColor(currentHue, currentColor.hsvSaturation(), currentColor.value());
        recomputeCorners();
        selectorPoint = selectorForColor(currentColor);
    } else {
        dragMode = 2;
        selectorPoint = clampToTriangle(p);
        const QColor c = colorAtPoint(selectorPoint);
        // Compared as rgba because c is an RGB colour and currentColor may be HSV; QColor's own
        // comparison would call them different.
        if (c.rgba() != currentColor.rgba())
            currentColor = c;
    }
    emit colorChangeStart();
    emit colorChange(currentColor);
    update();
}

void QtColorTriangle::mouseMoveEvent(QMouseEvent* event)
{
    // A move event carries no single button, so the held buttons are tested.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPointF p = event->localPos();
    bool changed = false;
    if (dragMode == 1) {
        takeHueFromRing(p);
        if (currentHue % 360 != currentColor.hsvHue()) {
            currentColor = hsvColor(currentHue, currentColor.hsvSaturation(), currentColor.value());
            changed = true;
        }
        recomputeCorners();
        selectorPoint = selectorForColor(currentColor);
    } else {
        selectorPoint = clampToTriangle(p);
        // Only saturation and value are used from c: near black its rounded channels hold the hue
        // coarsely, and in a grey not at all.
        const QColor c = colorAtPoint(selectorPoint);
        if (c.rgba() != currentColor.rgba()) {
            // The hue stays put while saturation and value follow the pointer.
            currentColor = hsvColor(currentHue, c.hsvSaturation(), c.value());
            changed = true;
        }
    }
    if (changed)
        emit colorChange(currentColor);
    // Repaints even without a new colour, since the triangle may have turned by less than a
    // degree.
    update();
}

void QtColorTriangle::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before the signal, so a slot that calls setColor in answer is treated as outside the
    // drag.
    if (event->button() == Qt::LeftButton)
        dragMode = 0;
    emit colorChangeEnd(currentColor);
}

void QtColorTriangle::keyPressEvent(QKeyEvent* event)
{
    int s = currentColor.hsvSaturation();
    int v = currentColor.value();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // Steps of 5 that stop at the ends: 6 becomes 1 and 5 becomes 0; in up, 249 becomes 254 and
    // 250 becomes 255.
    auto down = [](int channel) { return channel < 6 ? 0 : channel - 5; };
    auto up = [](int channel) { return channel > 249 ? 255 : channel + 5; };
    switch (event->key()) {
    case Qt::Key_Left:
        // Wraps within the circle: 0 goes to 359, and the 360 a ring drag can leave also goes to
        // 359. To the right, 359 goes to 0 and 360 to 1.
        currentHue = currentHue <= 0 ? currentHue + 359 : currentHue - 1;
        break;
    case Qt::Key_Right:
        currentHue = currentHue > 358 ? currentHue - 359 : currentHue + 1;
        break;
    case Qt::Key_Up:
        (shift ? s : v) = down(shift ? s : v);
        break;
    case Qt::Key_Down:
        (shift ? s : v) = up(shift ? s : v);
        break;
    default:
        event->accept();
        return;
    }
    event->accept();
    setColor(hsvColor(currentHue, s, v));
}

// --- Size and painting ----------------------------------------------------------------------

void QtColorTriangle::resizeEvent(QResizeEvent*)
{
    // The angles do not depend on the size and stay; only lengths and points are laid out again.
    recomputeSizes();
    recomputeCorners();
    selectorPoint = selectorForColor(currentColor);
    ringDirty = true;
    update();
}

void QtColorTriangle::paintEvent(QPaintEvent* event)
{
    const QRect contents = contentsRect();
    if (contents.isEmpty())
        return;
    QPainter widgetPainter(this);
    if (event->rect().intersects(contents))
        widgetPainter.setClipRegion(event->region().intersected(contents));
    const int ratio = std::max(1, devicePixelRatio());
    // The ring depends on size and pixel ratio but not on the colour, so only these two cause a
    // rebuild.
    if (ringDirty || float(ratio) != ringPixelRatio) {
        renderHueRing(ratio);
        ringDirty = false;
    }
    // The triangle is drawn into a copy; in the cached ring, triangles of earlier hues would pile
    // up.
    QImage image = ringImage.copy();
    image.setDevicePixelRatio(ringImage.devicePixelRatio());
    const QColor hueColour = hsvColor(currentHue, 255, 255);
    rasterizeTriangle(image, hueColour);

    QPixmap pixmap = QPixmap::fromImage(image);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The image starts at the contents' corner.
        p.translate(-contents.topLeft());
        QPen outline(QColor(0, 0, 0, 128), 1);
        // Cosmetic keeps the line one device pixel wide at any ratio; it is drawn antialiased over
        // the hard steps of the filled triangle.
        outline.setCosmetic(true);
        p.setPen(outline);
        p.drawLine(hueCorner, blackCorner);
        p.drawLine(blackCorner, whiteCorner);
        p.drawLine(whiteCorner, hueCorner);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(isDark(hueColour) ? Qt::white : Qt::black, markerPenWidth));
        p.drawEllipse(QRect(int(hueMarker.x() - markerSize * 0.5), int(hueMarker.y() - markerSize * 0.5), markerSize,
                            markerSize));
        p.setPen(QPen(isDark(currentColor) ? Qt::white : Qt::black, markerPenWidth));
        p.drawEllipse(QRectF(selectorPoint.x() - markerSize * 0.5, selectorPoint.y() - markerSize * 0.5,
                             markerSize + 0.5, markerSize + 0.5));
    }
    widgetPainter.drawPixmap(contents.topLeft(), pixmap);
}

void QtColorTriangle::renderHueRing(int ratio)
{
    const QRect contents = contentsRect();
    const int w = int(std::lround(contents.width() * double(ratio)));
    const int h = int(std::lround(contents.height() * double(ratio)));
    ringImage = QImage(std::max(1, w), std::max(1, h), QImage::Format_ARGB32);
    ringImage.fill(Qt::transparent);
    QPainter p(&ringImage);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(ringImage.rect(), palette().brush(QPalette::Window));

    const int cx = (ringImage.width() - 1) / 2, cy = (ringImage.height() - 1) / 2;
    // The gradient starts at the top and runs counter-clockwise, so the hues count down to grow
    // clockwise: a quarter of the way, at the left, is hue 270, where setHueAngle puts it too.
    QConicalGradient gradient(cx, cy, 90);
    for (double t = 0; t <= 1; t += 0.1)
        gradient.setColorAt(std::min(t, 1.0), hsvColor(int(360 - 360 * t), 255, 255));

    const float u = float((ringRadius - ringRadius / 5) * ratio);
    const float outer = float(ringRadius * ratio);
    const QRectF innerRect(cx - u, cy - u, 2 * u + 1, 2 * u + 1);
    const QRectF outerRect(cx - outer, cy - outer, 2 * outer + 1, 2 * outer + 1);
    QPainterPath ring;
    // Odd-even filling leaves out the inner ellipse, so the clip is just the band between the two
    // circles.
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(innerRect);
    ring.addEllipse(outerRect);
    p.save();
    p.setClipPath(ring);
    p.fillRect(ringImage.rect(), gradient);
    p.restore();

    // Light from the top left on the ring's two edges.
    QPen pen;
    pen.setWidth(ringImage.width() / 400);
    // drawArc counts in sixteenths of a degree: 5760 is a full turn, 1440 the top, and subtracting
    // k walks clockwise in steps of 1.25 degrees.
    for (int k = 0; k <= 5760; k += 20) {
        // Peaks at k 1800, 112.5 degrees clockwise from the top. There shade is 255: the inner
        // edge gets saturation 128 and value 255, the outer one 255 and 192. Half a turn on, the
        // two swap.
        const double f = std::cos((k - 1800) / 5760.0 * TwoPi);
        const int shade = int((f * 0.5 + 0.5) * 255);
        const int hue = int(k / 5760.0 * 360);
        pen.setColor(hsvColor(hue, (255 - shade) / 2 + 128, 255 - (255 - shade) / 4));
        p.setPen(pen);
        p.drawArc(innerRect, 1440 - k, 20);
        pen.setColor(hsvColor(hue, shade / 2 + 128, 255 - shade / 4));
        p.setPen(pen);
        p.drawArc(outerRect, 1440 - k, 20);
    }
    p.end();
    // Set only after painting, because the drawing above works in device pixels. The stored ratio
    // also scales the triangle in rasterizeTriangle.
    ringImage.setDevicePixelRatio(ratio);
    ringPixelRatio = float(ratio);
}

void QtColorTriangle::rasterizeTriangle(QImage& image, const QColor& hueColour) const
{
    const QPointF offset = contentsRect().topLeft();
    const double ratio = ringPixelRatio > 0 ? ringPixelRatio : 1.0;
    Vertex v[3] = {{(hueCorner - offset) * ratio, rgbOf(hueColour)},
                   {(blackCorner - offset) * ratio, {0, 0, 0}},
                   {(whiteCorner - offset) * ratio, {255, 255, 255}}};
    sortByY(v);
    const Vertex& top = v[0];
    const Vertex& middle = v[1];
    const Vertex& bottom = v[2];
    const int firstRow = int(std::floor(top.point.y()));
    const int middleRow = int(std::floor(middle.point.y()));
    const int endRow = int(std::floor(bottom.point.y()));
    // A triangle within one pixel row has nothing to fill, and the arrays below need a positive
    // length.
    if (endRow <= firstRow)
        return;

    struct Entry
    {
        double x;
        Rgb colour;
    };
    QVarLengthArray<Entry, 2000> longSide(endRow - firstRow), shortSide(endRow - firstRow);
    // Stores one crossing per row by adding a constant step in x and colour. A zero height gets
    // zero steps instead of a division.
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
    // The two short edges meet at middleRow without gap or overlap: with rows 10, 25 and 40 the
    // first fills 10 to 24 and the second 25 to 39, so shortSide is complete like longSide.
    walk(shortSide, top, middle, firstRow, middleRow);
    walk(shortSide, middle, bottom, middleRow, endRow);
    const bool longIsRight = middle.point.x() < top.point.x();

    for (int row = firstRow; row < endRow; ++row) {
        if (row < 0 || row >= image.height())
            continue;
        Entry left = longIsRight ? shortSide[row - firstRow] : longSide[row - firstRow];
        Entry right = longIsRight ? longSide[row - firstRow] : shortSide[row - firstRow];
        if (right.x == left.x)
            continue;
        // Near a corner the stepped positions can cross by rounding; swapping keeps the width
        // positive.
        if (right.x < left.x)
            std::swap(left, right);
        const Rgb step = (right.colour - left.colour) * (1.0 / (right.x - left.x));
        Rgb c = left.colour;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        const int xEnd = int(std::floor(right.x));
        // The colour advances in the loop header, so pixels skipped left of the image still count
        // and the first visible one has its proper colour.
        for (int x = int(std::floor(left.x)); x < xEnd; ++x, c = c + step) {
            if (x < 0 || x >= image.width())
                continue;
            const int red = std::clamp(int(c.r), 0, 255), green = std::clamp(int(c.g), 0, 255),
                      blue = std::clamp(int(c.b), 0, 255);
            line[x] = 0xFF000000u | (uint32_t(red) << 16) | ((uint32_t(green) << 8) & 0xFF00u) | (uint32_t(blue) & 0xFFu);
        }
    }
}
