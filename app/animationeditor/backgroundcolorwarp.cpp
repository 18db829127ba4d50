/*
 * Recolours points and path nodes from an image stretched over a rectangle: colorAt maps a
 * position to a pixel, and the warp methods copy their input and replace colours only.
 */
#include "app/animationeditor/backgroundcolorwarp.h"

#include "engine/geometry/kernel/pathnode.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace AnimationEditor {

BackgroundColorWarp::BackgroundColorWarp(const QImage& image, const QRectF& area)
    : m_image(&image), m_width(image.width()), m_height(image.height()), m_x(area.x()), m_y(area.y()),
      m_w(area.width()), m_h(area.height())
{
    setWeight(0.01);
}

uint32_t BackgroundColorWarp::colorAt(double x, double y) const
{
    // An empty image or area gives opaque black. The negated comparisons also catch a NaN size.
    if (m_width <= 0 || m_height <= 0 || !(m_w > 0) || !(m_h > 0))
        return 0xff000000u;
    // With an image 100 pixels wide over an area from -50 with width 200, x = 0 gives 100 * 50 /
    // 200, column 25.
    const double fx = m_width * (x - m_x) / m_w, fy = m_height * (y - m_y) / m_h;
    // Clamped as doubles first: a point far outside (or NaN) would overflow the int.
    const int column = fx >= 0 ? int(std::min(std::trunc(fx), double(m_width - 1))) : 0;
    const int row = fy >= 0 ? int(std::min(std::trunc(fy), double(m_height - 1))) : 0;
    return m_image->pixel(column, row);
}

KX::Vector BackgroundColorWarp::warpPoint(const KX::Vector& p) const
{
    KX::Vector v = p;
    v.colour = colorAt(p.x, p.y);
    return v;
}

KX::PathNode BackgroundColorWarp::warpNode(const KX::PathNode& n) const
{
    KX::PathNode node = n;
    node.colourIn = node.colourOut = colorAt(n.x, n.y);
    return node;
}

} // namespace AnimationEditor
