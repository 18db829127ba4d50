#pragma once

#include "engine/geometry/kernel/warpfunction.h"

#include <QRectF>

#include <cstdint>

class QImage;

namespace AnimationEditor {

// A warp that keeps every position and takes the colour of the background image's pixel there,
// the image stretched over the whole drawing area (not as keep-aspect draws it). The image must
// outlive the warp and must not change while it is used.
class BackgroundColorWarp : public KX::WarpFunction
{
  public:
    BackgroundColorWarp(const QImage& image, const QRectF& area);

    KX::Vector warpPoint(const KX::Vector& p) const override;
    // Both line colours from the image; the accent colour stays.
    KX::PathNode warpNode(const KX::PathNode& n) const override;
    uint32_t colorAt(double x, double y) const;

  private:
    const QImage* m_image;
    int m_width, m_height;
    double m_x, m_y, m_w, m_h;
};

} // namespace AnimationEditor
