#include "app/animationeditor/widgets/qtcolortriangle.h"

#include <QConicalGradient>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

constexpr double TwoPi = 2.0 * M_PI;

QColor hsvColor(int h, int s, int v)
{
    return ColorTriangleGeometry::hsv(h, s, v);
}

bool isDark(const QColor& c)
{
    return 30 * c.red() + 59 * c.green() + 11 * c.blue() < 12801;
}

} // namespace

QtColorTriangle::QtColorTriangle(QWidget* parent) : QWidget(parent), currentColor(Qt::red)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFocusPolicy(Qt::StrongFocus);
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

// --- Setting the colour ---------------------------------------------------------------------

void QtColorTriangle::setColor(const QColor& col)
{
    if (col == currentColor)
        return;
    currentColor = col;
    int h = 0, s = 0, v = 0;
    col.getHsv(&h, &s, &v);
    if (h != -1)
        currentHue = h;
    triangle.setHue(currentHue);
    selectorPoint = triangle.selectorForColor(currentColor);
    update();
    if (dragMode != 0) {
        emit colorChange(currentColor);
    } else {
        emit colorChangeStart();
        emit colorChangeEnd(currentColor);
    }
}

// --- Mouse and keys -------------------------------------------------------------------------

void QtColorTriangle::takeHueFromRing(const QPointF& p)
{
    currentHue = triangle.setHueFromPoint(p);
}

void QtColorTriangle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF p = event->localPos();
    const QPointF d = p - triangle.centre();
    const int ringRadius = triangle.ringRadius();
    if (std::sqrt(QPointF::dotProduct(d, d)) > ringRadius - ringRadius / 5) {
        dragMode = 1;
        takeHueFromRing(p);
        if (currentHue % 360 != currentColor.hsvHue())
            currentColor = hsvColor(currentHue, currentColor.hsvSaturation(), currentColor.value());
        selectorPoint = triangle.selectorForColor(currentColor);
    } else {
        dragMode = 2;
        selectorPoint = triangle.clampToTriangle(p);
        const QColor c = triangle.colorAtPoint(selectorPoint);
        if (c.rgba() != currentColor.rgba())
            currentColor = c;
    }
    emit colorChangeStart();
    emit colorChange(currentColor);
    update();
}

void QtColorTriangle::mouseMoveEvent(QMouseEvent* event)
{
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
        selectorPoint = triangle.selectorForColor(currentColor);
    } else {
        selectorPoint = triangle.clampToTriangle(p);
        const QColor c = triangle.colorAtPoint(selectorPoint);
        if (c.rgba() != currentColor.rgba()) {
            // The hue stays put while saturation and value follow the pointer.
            currentColor = hsvColor(currentHue, c.hsvSaturation(), c.value());
            changed = true;
        }
    }
    if (changed)
        emit colorChange(currentColor);
    update();
}

void QtColorTriangle::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragMode = 0;
    emit colorChangeEnd(currentColor);
}

void QtColorTriangle::keyPressEvent(QKeyEvent* event)
{
    int s = currentColor.hsvSaturation();
    int v = currentColor.value();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    auto down = [](int channel) { return channel < 6 ? 0 : channel - 5; };
    auto up = [](int channel) { return channel > 249 ? 255 : channel + 5; };
    event->accept();
    switch (event->key()) {
    case Qt::Key_Left:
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
        return;
    }
    setColor(hsvColor(currentHue, s, v));
}

// --- Size and painting ----------------------------------------------------------------------

void QtColorTriangle::resizeEvent(QResizeEvent*)
{
    triangle.setContents(contentsRect());
    selectorPoint = triangle.selectorForColor(currentColor);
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
    if (ringDirty || float(ratio) != ringPixelRatio) {
        renderHueRing(ratio);
        ringDirty = false;
    }
    QImage image = ringImage.copy();
    image.setDevicePixelRatio(ringImage.devicePixelRatio());
    const QColor hueColour = hsvColor(currentHue, 255, 255);
    triangle.rasterizeTriangle(image, hueColour, ringPixelRatio);

    QPixmap pixmap = QPixmap::fromImage(image);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The pixmap starts at the contents' corner.
        p.translate(-contents.topLeft());
        QPen outline(QColor(0, 0, 0, 128), 1);
        outline.setCosmetic(true);
        p.setPen(outline);
        const QPointF h = triangle.hueCorner(), b = triangle.blackCorner(), w = triangle.whiteCorner();
        p.drawLine(h, b);
        p.drawLine(b, w);
        p.drawLine(w, h);
        p.setBrush(Qt::NoBrush);
        const int size = triangle.markerSize();
        const QPointF marker = triangle.hueMarker();
        p.setPen(QPen(isDark(hueColour) ? Qt::white : Qt::black, triangle.markerPenWidth()));
        p.drawEllipse(QRect(int(marker.x() - size * 0.5), int(marker.y() - size * 0.5), size, size));
        p.setPen(QPen(isDark(currentColor) ? Qt::white : Qt::black, triangle.markerPenWidth()));
        p.drawEllipse(QRectF(selectorPoint.x() - size * 0.5, selectorPoint.y() - size * 0.5, size + 0.5, size + 0.5));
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
    QConicalGradient gradient(cx, cy, 90);
    for (double t = 0; t <= 1; t += 0.1)
        gradient.setColorAt(std::min(t, 1.0), hsvColor(int(360 - 360 * t), 255, 255));

    const int ringRadius = triangle.ringRadius();
    const float u = float((ringRadius - ringRadius / 5) * ratio);
    const float outer = float(ringRadius * ratio);
    const QRectF innerRect(cx - u, cy - u, 2 * u + 1, 2 * u + 1);
    const QRectF outerRect(cx - outer, cy - outer, 2 * outer + 1, 2 * outer + 1);
    QPainterPath ring;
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
    for (int k = 0; k <= 5760; k += 20) {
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
    ringImage.setDevicePixelRatio(ratio);
    ringPixelRatio = float(ratio);
}
