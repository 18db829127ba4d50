/*
 * Converts between widget pixels and the points of a laser's power curve (level from 0 to 1,
 * output in volts) for the inherited node editor, and paints the curve over a grid with the white
 * level and the range its colours cannot reach. The conversions and the painting each build their
 * CurveEditorArea from the current contents rectangle, so nodes, grid and mouse positions stay
 * together after a resize. A press or a move has the page send a test frame.
 */
#include "app/projectors/pages/intensitymappingwidget.h"

#include "app/projectors/pages/curveeditorarea.h"
#include "app/projectors/pages/settingspageprojectorlaser.h"
#include "engine/output/projector/lasersettings.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using Settings::CurveEditorArea;

KX::LaserSettings* IntensityMappingWidget::laser() const
{
    // Null without a page, which leaves paintEvent with only the frame to draw.
    return page ? page->currentLaser() : nullptr;
}

const KX::CurvePointList& IntensityMappingWidget::curveOf(const KX::LaserSettings& laser) const
{
    return laser.powerCurve();
}

void IntensityMappingWidget::storeCurve(KX::LaserSettings& laser, const KX::CurvePointList& curve)
{
    laser.setPowerCurve(curve);
}

QPointF IntensityMappingWidget::curvePoint(const KX::LaserSettings& laser, const QPoint& pixel) const
{
    const CurveEditorArea area(contentsRect());
    // The level stays a fraction while the output becomes volts: at a full scale of 5, half the
    // height stands for 2.5.
    return QPointF(area.xFraction(pixel.x()), laser.fullScaleVoltage() * area.yFraction(pixel.y()));
}

QPointF IntensityMappingWidget::nodePixel(const KX::LaserSettings& laser, const std::pair<double, double>& p) const
{
    const double full = laser.fullScaleVoltage();
    // The inverse of curvePoint. A full scale of zero would divide by zero, so the node is then
    // placed at output 0.
    return CurveEditorArea(contentsRect()).pixel(p.first, full > 0 ? p.second / full : 0.0);
}

void IntensityMappingWidget::constrain(QPointF& point, size_t index, size_t count) const
{
    // The ends keep their level; a single node is both, and the last one wins.
    if (index == 0)
        point.setX(0.0);
    if (index + 1 == count)
        point.setX(1.0);
}

void IntensityMappingWidget::pressed(const KX::LaserSettings&, const QPointF&)
{
    page->sendTestFrame();
}

void IntensityMappingWidget::moved(const KX::LaserSettings&, const QPointF&)
{
    page->sendTestFrame();
}

void IntensityMappingWidget::paintEvent(QPaintEvent* event)
{
    const KX::LaserSettings* edited = laser();
    if (edited) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const CurveEditorArea area(contentsRect());
        painter.setPen(QPen(QColor(150, 150, 150), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(contentsRect());
        painter.setPen(QColor(60, 60, 60));
        for (int k = 1; k <= 9; ++k) {
            const double y = area.base - area.height * k / 10.0;
            const double x = area.left + area.width * k / 10.0;
            painter.drawLine(QPointF(area.left, y), QPointF(area.left + area.width, y));
            painter.drawLine(QPointF(x, area.top), QPointF(x, area.base));
        }
        const int whiteX = int(area.left + area.width * edited->whiteLevel());
        painter.setPen(Qt::white);
        painter.drawLine(whiteX, area.top, whiteX, area.base);

        const QColor colour = QColor::fromRgba(edited->displayColor());
        // QTransform applies the last call first: (0, 0) becomes (0, -100), then lands at the
        // bottom left, and (100, 100) lands at the top right. Both axes run from 0 to 100, with y
        // upwards.
        QTransform transform;
        transform.translate(area.left, area.top);
        transform.scale(area.width / 100.0, -area.height / 100.0);
        transform.translate(0, -100);
        QColor solid = colour;
        solid.setAlpha(255);
        painter.setPen(QPen(solid, 2));
        painter.drawPath(Settings::SettingsPageProjectorLaser::intensityCurvePath(*edited, transform));

        // With a white level of 0.6 and a largest hue weight of 0.8 the reach is 0.8, and the
        // right fifth is shaded.
        const double reach = std::max(edited->whiteLevel(), edited->maxHueWeight());
        const double reachX = area.left + area.width * reach;
        painter.fillRect(QRectF(QPointF(reachX, area.top), QPointF(area.left + area.width, area.base)),
                         QColor(21, 21, 32, 150));
        if (reach != 1.0) {
            painter.setPen(colour);
            painter.drawLine(QPointF(reachX, area.top), QPointF(reachX, area.base));
        }
        paintNodes(painter, *edited);
    }
    // The painter above is gone by now, as two painters must not be active on one widget when the
    // base class draws the frame.
    QFrame::paintEvent(event);
}
