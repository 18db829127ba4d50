#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

// The colour picker of the animation editor: a hue ring around a triangle that turns with the
// hue, the pure hue at one corner, black and white at the other two. A change is reported as a
// bracket: colorChangeStart(), any number of colorChange() while a drag runs, colorChangeEnd().
// A colour set by program or by the keyboard outside a drag comes as a start and end pair.
//
// Geometry is in widget pixels, y down. Angles run counter-clockwise on the screen from the
// positive x axis, in radians within [0, 2 pi]. Main thread only.
class QtColorTriangle : public QWidget
{
    Q_OBJECT

  public:
    explicit QtColorTriangle(QWidget* parent = nullptr);
    ~QtColorTriangle() override;

    QSize sizeHint() const override;
    int heightForWidth(int w) const override;

    QColor color() const { return currentColor; }

    // --- Geometry, as last computed (read by tests and overlays) -----------------------------
    int hue() const { return currentHue; }
    int radius() const { return ringRadius; }
    int markerDiameter() const { return markerSize; }
    int markerPen() const { return markerPenWidth; }
    QPointF hueCornerPoint() const { return hueCorner; }
    QPointF blackCornerPoint() const { return blackCorner; }
    QPointF whiteCornerPoint() const { return whiteCorner; }
    QPointF hueMarkerPoint() const { return hueMarker; }
    QPointF selectorPosition() const { return selectorPoint; }
    QPointF centre() const;
    // 0 idle, 1 dragging on the hue ring, 2 dragging in the triangle.
    int dragState() const { return dragMode; }

    // The colour the triangle shows at a point, and the point kept inside the triangle.
    QColor colorAtPoint(const QPointF& p) const;
    QPointF clampToTriangle(const QPointF& p) const;
    // Where the selector sits for a colour.
    QPointF selectorForColor(const QColor& c) const;

  public slots:
    // An equal colour is ignored; a grey keeps the current hue, so the triangle does not turn.
    void setColor(const QColor& col);

  signals:
    void colorChangeStart();
    void colorChange(const QColor& col);
    void colorChangeEnd(const QColor& col);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    double angleFromCentre(const QPointF& p) const;
    QPointF pointAt(double angle, double distance) const;
    void setHueAngle(double angle);
    void recomputeSizes();
    void recomputeCorners();
    void takeHueFromRing(const QPointF& p);
    void renderHueRing(int ratio);
    void rasterizeTriangle(QImage& image, const QColor& hueColour) const;

    QImage ringImage;
    double hueAngle = 0, blackAngle = 0, whiteAngle = 0;
    QPointF hueCorner, blackCorner, whiteCorner;
    QPointF hueMarker;
    QColor currentColor;
    int currentHue = 0;
    bool ringDirty = true;
    float ringPixelRatio = 0;
    int markerPenWidth = 0, markerSize = 0, ringRadius = 0;
    int centreX = 0, centreY = 0;
    QPointF selectorPoint;
    int dragMode = 0;
};
