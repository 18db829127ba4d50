#pragma once

#include "engine/geometry/kernel/paintable.h"

class QPainter;
class QRect;

namespace KX {
class Frame;
}

// Draws a frame's visible objects, small and on black, for the tree's thumbnails: each segment
// one antialiased stroke of a cosmetic pen, in its start colour or a two-stop gradient to its end
// colour when the two differ; gradient fills of paths are not laid over.
class FrameThumbnailPainter : public KX::Paintable
{
  public:
    // Fills the rectangle black and draws the frame into it (x -32768..32767 across, y up).
    static void paint(const KX::Frame& frame, QPainter& painter, const QRect& rect);

    void drawAccent(const KX::Vector& point, double intensity) override;
    void drawLine(const KX::Vector& from, const KX::Vector& to, const KX::GradientFill* fill) override;
    void drawQuadratic(const KX::Vector& from, const KX::Vector& control, const KX::Vector& to,
                       const KX::GradientFill* fill) override;
    void drawCubic(const KX::Vector& from, const KX::Vector& control1, const KX::Vector& control2,
                   const KX::Vector& to, const KX::GradientFill* fill) override;

  private:
    explicit FrameThumbnailPainter(QPainter& painter) : m_painter(painter) {}

    QPainter& m_painter;
};
