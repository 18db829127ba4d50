#pragma once

#include "app/animationeditor/widgets/geometry/colortrianglegeometry.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

// The colour picker of the animation editor: a hue ring around a triangle that turns with the
// hue, the pure hue at one corner, black and white at the other two. A change is reported as a
// bracket: colorChangeStart(), any number of colorChange() while a drag runs, colorChangeEnd().
// A colour set by program or by the keyboard outside a drag comes as a start and end pair.
// Main thread only.
class QtColorTriangle : public QWidget
{
    Q_OBJECT

  public:
    explicit QtColorTriangle(QWidget* parent = nullptr);
    ~QtColorTriangle() override;

    QSize sizeHint() const override;
    int heightForWidth(int w) const override;

    QColor color() const { return currentColor; }
    // Degrees; kept while the colour is a grey.
    int hue() const { return currentHue; }
    // Ring, corners and markers as last laid out.
    const ColorTriangleGeometry& triangleGeometry() const { return triangle; }
    // The centre of the selector circle inside the triangle.
    QPointF selectorPosition() const { return selectorPoint; }
    // 0 idle, 1 dragging on the hue ring, 2 dragging in the triangle.
    int dragState() const { return dragMode; }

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
    // Turns the triangle to the pointer's direction on the ring.
    void takeHueFromRing(const QPointF& p);
    void renderHueRing(int ratio);

    ColorTriangleGeometry triangle;
    QImage ringImage;
    QColor currentColor;
    int currentHue = 0;
    bool ringDirty = true;
    float ringPixelRatio = 0;
    QPointF selectorPoint;
    int dragMode = 0;
};
