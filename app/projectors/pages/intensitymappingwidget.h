#pragma once

#include "app/projectors/pages/curvenodeeditor.h"

namespace Settings {
class SettingsPageProjectorLaser;
}

// The characteristic curve editor of the laser page: the current laser's power curve from
// modulation level (left to right) to output voltage (bottom to top), its white level and the
// part of the range its colours cannot reach. A press on empty space adds a node before the last
// one, a drag moves a node (the ends keep their level), a right click removes a middle node.
class IntensityMappingWidget : public Settings::CurveNodeEditor
{
    Q_OBJECT

  public:
    explicit IntensityMappingWidget(QWidget* parent = nullptr) : CurveNodeEditor(parent) {}

    // Set by the page after building its form; without it the editor ignores the mouse.
    Settings::SettingsPageProjectorLaser* page = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;

    KX::LaserSettings* laser() const override;
    const KX::CurvePointList& curveOf(const KX::LaserSettings& laser) const override;
    void storeCurve(KX::LaserSettings& laser, const KX::CurvePointList& curve) override;
    QPointF curvePoint(const KX::LaserSettings& laser, const QPoint& pixel) const override;
    QPointF nodePixel(const KX::LaserSettings& laser, const std::pair<double, double>& point) const override;
    size_t newNodeIndex(size_t count) const override { return count == 0 ? 0 : count - 1; }
    bool removable(size_t index, size_t count) const override { return index > 0 && index + 1 < count; }
    void constrain(QPointF& point, size_t index, size_t count) const override;
    void pressed(const KX::LaserSettings& laser, const QPointF& point) override;
    void moved(const KX::LaserSettings& laser, const QPointF& point) override;
};
