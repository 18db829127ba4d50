/*
 * Lets the user edit a laser's hue curve over a coloured band and sends the pointed-at hue to the
 * page's test frame. The base class runs the mouse handling and calls the hooks here to find the
 * laser, read and store its curve, and convert between pixels and {hue, weight}. Its handlers stop
 * when there is no laser, and without a page there is none, so the press and move hooks can use
 * the page unchecked. Painting does not pass through that check and tests the page itself.
 */
#include "app/projectors/pages/colormappingwidget.h"

#include "app/projectors/pages/curveeditorarea.h"
#include "app/projectors/pages/laserpagesupport.h"
#include "app/projectors/pages/settingspageprojectorlasers.h"
#include "engine/output/projector/lasersettings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using Settings::CurveEditorArea;

ColorMappingWidget::ColorMappingWidget(QWidget* parent) : CurveNodeEditor(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and the test frame would
    // not follow a hovering pointer.
    setMouseTracking(true);
}

KX::LaserSettings* ColorMappingWidget::laser() const
{
    return page ? page->currentLaser() : nullptr;
}

const KX::CurvePointList& ColorMappingWidget::curveOf(const KX::LaserSettings& laser) const
{
    return laser.hueCurve();
}

void ColorMappingWidget::storeCurve(KX::LaserSettings& laser, const KX::CurvePointList& curve)
{
    laser.setHueCurve(curve);
}

QPointF ColorMappingWidget::curvePoint(const KX::LaserSettings&, const QPoint& pixel) const
{
    const CurveEditorArea area(contentsRect());
    // At a width of 720, a pixel 180 from the left gives the fraction 0.25 and so hue 90. Both
    // fractions are clamped, so a drag outside the widget stays at the edge values.
    return QPointF(360.0 * area.xFraction(pixel.x()), area.yFraction(pixel.y()));
}

QPointF ColorMappingWidget::nodePixel(const KX::LaserSettings&, const std::pair<double, double>& p) const
{
    return CurveEditorArea(contentsRect()).pixel(p.first / 360.0, p.second);
}

void ColorMappingWidget::pressed(const KX::LaserSettings&, const QPointF& point)
{
    // A press shows the pointer's own height as the weight, whereas a move shows the curve's value
    // at that hue.
    page->updateTestFrame(point.x(), point.y());
}

void ColorMappingWidget::moved(const KX::LaserSettings& laser, const QPointF& point)
{
    // The base stores a dragged node before calling this, so the value read here already includes
    // the drag.
    page->updateTestFrame(point.x(), laser.hueCurveValue(point.x()));
}

void ColorMappingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect rect = contentsRect();
    const CurveEditorArea area(rect);
    QLinearGradient band(rect.left(), 0, rect.right(), 0);
    // Seven stops 60 degrees apart, with red at both ends because hue 0 and 360 are the same
    // colour.
    const QColor stops[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta, Qt::red};
    for (int i = 0; i < 7; ++i) {
        QColor c = stops[i];
        c.setAlphaF(0.2);
        band.setColorAt(i / 6.0, c);
    }
    painter.fillRect(rect, band);
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    painter.setPen(QColor(60, 60, 60));
    for (int k = 1; k <= 9; ++k) {
        const double y = area.base - area.height * k / 10.0;
        painter.drawLine(QPointF(area.left, y), QPointF(area.left + area.width, y));
    }
    // Every 30 degrees.
    for (int k = 1; k <= 11; ++k) {
        const double x = area.left + area.width * k / 12.0;
        painter.drawLine(QPointF(x, area.top), QPointF(x, area.base));
    }
    if (!page)
        return;
    // The last call acts on a point first. Level 100 becomes 0 and lands on top; level 0 becomes
    // -100, which the negative scale turns into the full height, landing on base.
    QTransform transform;
    transform.translate(area.left, area.top);
    transform.scale(area.width / 360.0, -area.height / 100.0);
    transform.translate(0, -100);
    const KX::LaserSettings* current = page->currentLaser();
    for (const KX::LaserSettings* laser : Settings::lasersOf(page->colorSettings())) {
        QColor colour = QColor::fromRgba(laser->displayColor());
        colour.setAlpha(laser == current ? 255 : 50);
        painter.setPen(QPen(colour, 2));
        painter.drawPath(Settings::SettingsPageProjectorLasers::colorMappingCurvePath(*laser, transform));
    }
    // Drawn last so that no curve covers the nodes.
    if (current)
        paintNodes(painter, *current);
}
