#pragma once

#include <QColor>
#include <QPointF>
#include <QRect>

class QImage;

// The geometry and colours of the colour triangle: a hue ring of radius ringRadius around the
// centre of a contents rectangle, and inside it a triangle at 0.8 of that radius whose corners
// point at the hue, at black (a third of a turn counter-clockwise) and at white (two thirds).
//
// Widget pixels, y down. Angles run counter-clockwise on the screen from the positive x axis, in
// radians within [0, 2 pi]; the point at angle a and distance d is (cx + d cos a, cy - d sin a).
class ColorTriangleGeometry
{
  public:
    // A colour by hue, saturation and value; hue 360 is hue 0, -1 the undefined hue of a grey.
    static QColor hsv(int h, int s, int v, int a = 255);

    // --- Sizes, from the contents rectangle -----------------------------------------------
    void setContents(const QRect& contents);
    int ringRadius() const { return m_ringRadius; }
    int markerSize() const { return m_markerSize; }
    int markerPenWidth() const { return m_markerPenWidth; }
    QPointF centre() const { return QPointF(m_cx, m_cy); }

    // --- The triangle's turn ----------------------------------------------------------------
    // Hue 0 points straight up, hues grow clockwise on the screen (hue 90 points right).
    void setHue(int hue);
    // The direction of the point; returns the hue it stands for, 1 .. 360 (360 straight up).
    int setHueFromPoint(const QPointF& p);
    double hueAngle() const { return m_hueAngle; }
    double blackAngle() const { return m_blackAngle; }
    double whiteAngle() const { return m_whiteAngle; }
    QPointF hueCorner() const { return m_hueCorner; }
    QPointF blackCorner() const { return m_blackCorner; }
    QPointF whiteCorner() const { return m_whiteCorner; }
    // On the ring, at 0.9 of its radius.
    QPointF hueMarker() const { return m_hueMarker; }

    // --- Points and colours -----------------------------------------------------------------
    double angleFromCentre(const QPointF& p) const;
    // Where the selector sits for a colour.
    QPointF selectorForColor(const QColor& c) const;
    // The colour shown at a point, opaque.
    QColor colorAtPoint(const QPointF& p) const;
    // The point itself when inside the triangle, else the nearest point of the edge it crossed
    // (or the corner it went past).
    QPointF clampToTriangle(const QPointF& p) const;
    // Gouraud fill of the triangle into an image of the contents in device pixels (`ratio` per
    // widget pixel); the hue corner in `hueColour`.
    void rasterizeTriangle(QImage& image, const QColor& hueColour, double ratio) const;

  private:
    void setHueAngle(double angle);
    QPointF pointAt(double angle, double distance) const;

    QRect m_contents;
    int m_ringRadius = 0, m_markerSize = 0, m_markerPenWidth = 0;
    int m_cx = 0, m_cy = 0;
    double m_hueAngle = 0, m_blackAngle = 0, m_whiteAngle = 0;
    QPointF m_hueCorner, m_blackCorner, m_whiteCorner, m_hueMarker;
};
