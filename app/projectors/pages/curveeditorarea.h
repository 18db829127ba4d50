#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

namespace Settings {

// Pixel geometry shared by the mapping curve editors: the contents rectangle, with `base` the
// line just under its last pixel row, so a level 0 lies on base and a level 1 on top.
struct CurveEditorArea
{
    explicit CurveEditorArea(const QRect& contents)
        : left(contents.left()), top(contents.top()), width(contents.width()), height(contents.height()),
          base(contents.top() + contents.height())
    {
    }

    // Horizontal and vertical fraction 0..1 of a pixel position, clamped.
    double xFraction(double px) const { return width > 0 ? clamp01((px - left) / width) : 0.0; }
    double yFraction(double py) const { return height > 0 ? clamp01((base - py) / height) : 0.0; }
    QPointF pixel(double xFraction, double yFraction) const
    {
        return QPointF(left + width * xFraction, base - height * yFraction);
    }

    // A mouse position to the nearest whole pixel, halves upward.
    static QPoint rounded(const QPointF& pos);
    // The 7 x 7 square a node is drawn and grabbed as.
    static QRectF nodeSquare(const QPointF& pixel) { return QRectF(pixel.x() - 3.5, pixel.y() - 3.5, 7, 7); }
    static double clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

    int left, top, width, height, base;
};

} // namespace Settings
