#pragma once

#include "engine/output/projector/curvevalue.h"

#include <QFrame>

namespace Settings {
class SettingsPageProjectorLasers;
}

// The hue curve editor of the colour-mapping page: the current laser's weight (bottom to top)
// for each hue (left to right, 0..360 degrees) over a hue band, with the other lasers' curves
// faint. A press on empty space appends a node, a drag moves one freely, a right click removes
// any node. The pointer's hue is shown on the projector, with or without a button held.
class ColorMappingWidget : public QFrame
{
    Q_OBJECT

  public:
    explicit ColorMappingWidget(QWidget* parent = nullptr);

    // Set by the page after building its form; without it the editor ignores the mouse.
    Settings::SettingsPageProjectorLasers* page = nullptr;
    int selectedNode() const { return m_selected; }
    // Index of the first node of the stored curve whose square holds the point, or -1.
    int nodeAt(const QPoint& pos) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool m_dragging = false;
    int m_selected = -1;
    KX::CurvePointList m_working;
};
