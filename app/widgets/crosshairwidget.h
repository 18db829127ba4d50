#pragma once

#include "engine/geometry/kernel/vector.h"

#include <QFrame>
#include <QList>

class QPointF;

// A position pad: a dark square, or a hue and saturation wheel, with a cross-hair at the current
// point and faint ones at the ghost marks. It knows no attribute or colour: its owner converts
// between pad units and values and writes `position`, `marks` and the mode directly.
//
// Pad units: -32768 (left, top) to 32767 (right, bottom) across the contents rectangle, y growing
// downwards. A drag that leaves the pad gives values outside that span; they are kept.
// Main thread only.
class CrossHairWidget : public QFrame
{
    Q_OBJECT

  public:
    explicit CrossHairWidget(QWidget* parent = nullptr);

    // Only x and y are used.
    KX::Vector position{0.0, 0.0, 0.0, 0xff000000u, 0};
    // One faint cross-hair each, drawn under the current one.
    QList<KX::Vector> marks;
    // Paint the colour wheel instead of the dark square.
    bool colorWheel = false;

    // The pad point under a widget point (contents rectangle as the span).
    KX::Vector padPoint(const QPointF& local) const;
    // Between a press and its release.
    bool isDragging() const { return m_dragging; }
    // Pixel column and row of a pad point.
    double pixelX(double x) const;
    double pixelY(double y) const;

  signals:
    // After every press, move and release of the mouse.
    void positionChanged(const KX::Vector& position);
    // After the release's positionChanged: a drag is over.
    void dragFinished();

  public slots:
    // Repaints; emits nothing.
    void setPosition(const KX::Vector& position);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void setPositionFromMouse(const QPointF& local);

    bool m_dragging = false;
};
