#pragma once

#include "engine/output/projector/curvevalue.h"

#include <QFrame>

namespace Settings {
class SettingsPageProjectorLaser;
}

// The characteristic curve editor of the laser page: the current laser's power curve from
// modulation level (left to right) to output voltage (bottom to top), its white level and the
// part of the range its colours cannot reach. A press on empty space adds a node before the last
// one, a drag moves a node (the ends keep their level), a right click removes a middle node.
class IntensityMappingWidget : public QFrame
{
    Q_OBJECT

  public:
    explicit IntensityMappingWidget(QWidget* parent = nullptr);

    // Set by the page after building its form; without it the editor ignores the mouse.
    Settings::SettingsPageProjectorLaser* page = nullptr;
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
    // The curve as it was at the press, in press order; the laser keeps it sorted.
    KX::CurvePointList m_working;
};
