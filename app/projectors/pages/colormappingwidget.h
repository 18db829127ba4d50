#pragma once

#include "app/projectors/pages/curvenodeeditor.h"

namespace Settings {
class SettingsPageProjectorLasers;
}

// The hue curve editor of the colour-mapping page: the current laser's weight (bottom to top)
// for each hue (left to right, 0..360 degrees) over a hue band, with the other lasers' curves
// faint. A press on empty space appends a node, a drag moves one freely, a right click removes
// any node. The pointer's hue is shown on the projector, with or without a button held.
class ColorMappingWidget : public Settings::CurveNodeEditor
{
    Q_OBJECT

  public:
    explicit ColorMappingWidget(QWidget* parent = nullptr);

    // Set by the page after building its form; without it the editor ignores the mouse.
    Settings::SettingsPageProjectorLasers* page = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;

    KX::LaserSettings* laser() const override;
    const KX::CurvePointList& curveOf(const KX::LaserSettings& laser) const override;
    void storeCurve(KX::LaserSettings& laser, const KX::CurvePointList& curve) override;
    QPointF curvePoint(const KX::LaserSettings& laser, const QPoint& pixel) const override;
    QPointF nodePixel(const KX::LaserSettings& laser, const std::pair<double, double>& point) const override;
    size_t newNodeIndex(size_t count) const override { return count; }
    bool removable(size_t, size_t) const override { return true; }
    void pressed(const KX::LaserSettings& laser, const QPointF& point) override;
    void moved(const KX::LaserSettings& laser, const QPointF& point) override;
};
