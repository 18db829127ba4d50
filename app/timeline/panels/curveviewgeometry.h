#pragma once

#include "engine/effects/parameterdescriptor.h"

#include <QFrame>
#include <QPolygonF>
#include <QRect>

namespace TimeLine {

// Pixel mapping of the parameter editor's curve views: positions 0..1 run left to right over
// the contents rectangle, values from the maximum at the top edge down to the minimum. A range
// without extent or a view one pixel wide cannot be mapped back: it is drawn as a flat line in
// the middle and takes no mouse input.
struct CurveViewGeometry
{
    CurveViewGeometry(const QRect& contents, double minimum, double maximum)
        : left(contents.left()), top(contents.top()), right(contents.right()), bottom(contents.bottom()),
          minimum(minimum), maximum(maximum)
    {
        width = right - left + 1 < 1 ? 1 : right - left + 1;
        const double span = minimum - maximum;
        flat = !(span < 0.0 || span > 0.0);
        scale = flat ? 0.0 : (bottom - top + 1) / span;
    }

    // The view's contents rectangle over the descriptor's range.
    static CurveViewGeometry of(const QFrame& view, const KX::ParameterDescriptor& descriptor)
    {
        return CurveViewGeometry(view.contentsRect(), descriptor.minimum, descriptor.maximum);
    }

    // A curve as a polyline of one point per pixel column and one more: column k shows
    // valueAt(k / width).
    template <class ValueAt> QPolygonF polyline(ValueAt valueAt) const
    {
        QPolygonF line;
        line.reserve(width + 1);
        for (int k = 0; k <= width; ++k)
            line << QPointF(left + k, yOf(valueAt(double(k) / width)));
        return line;
    }

    // False for a view that cannot take the mouse.
    bool usable() const { return !flat && width >= 2; }
    double xOf(double position) const { return left + position * width; }
    double yOf(double value) const
    {
        return flat ? (top + bottom + 1) / 2.0 : top + (value - maximum) * scale;
    }
    double valueAt(double y) const { return flat ? minimum : (qRound(y) - top) / scale + maximum; }
    double positionAt(double x) const { return width < 2 ? 0.0 : (qRound(x) - left) / double(width - 1); }

    int left, top, right, bottom;
    int width;
    double minimum, maximum;
    double scale;
    bool flat;
};

} // namespace TimeLine
