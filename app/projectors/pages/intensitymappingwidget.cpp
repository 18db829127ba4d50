#include "app/projectors/pages/intensitymappingwidget.h"

#include "app/projectors/pages/curveeditorarea.h"
#include "app/projectors/pages/settingspageprojectorlaser.h"
#include "engine/output/projector/lasersettings.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using Settings::CurveEditorArea;

namespace {

QPointF curvePoint(const CurveEditorArea& area, const KX::LaserSettings& laser, const QPoint& pixel)
{
    return QPointF(area.xFraction(pixel.x()), laser.fullScaleVoltage() * area.yFraction(pixel.y()));
}

QPointF nodePixel(const CurveEditorArea& area, const KX::LaserSettings& laser, const std::pair<double, double>& p)
{
    const double full = laser.fullScaleVoltage();
    return area.pixel(p.first, full > 0 ? p.second / full : 0.0);
}

} // namespace

IntensityMappingWidget::IntensityMappingWidget(QWidget* parent) : QFrame(parent) {}

int IntensityMappingWidget::nodeAt(const QPoint& pos) const
{
    const KX::LaserSettings* laser = page ? page->currentLaser() : nullptr;
    if (!laser)
        return -1;
    const CurveEditorArea area(contentsRect());
    const KX::CurvePointList& curve = laser->powerCurve();
    for (size_t i = 0; i < curve.size(); ++i)
        if (CurveEditorArea::nodeSquare(nodePixel(area, *laser, curve[i])).contains(pos))
            return int(i);
    return -1;
}

void IntensityMappingWidget::paintEvent(QPaintEvent* event)
{
    const KX::LaserSettings* laser = page ? page->currentLaser() : nullptr;
    if (laser) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const CurveEditorArea area(contentsRect());
        const QRect rect = contentsRect();
        painter.setPen(QPen(QColor(150, 150, 150), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        painter.setPen(QColor(60, 60, 60));
        for (int k = 1; k <= 9; ++k) {
            const double y = area.base - area.height * k / 10.0;
            const double x = area.left + area.width * k / 10.0;
            painter.drawLine(QPointF(area.left, y), QPointF(area.left + area.width, y));
            painter.drawLine(QPointF(x, area.top), QPointF(x, area.base));
        }
        const int whiteX = int(area.left + area.width * laser->whiteLevel());
        painter.setPen(Qt::white);
        painter.drawLine(whiteX, area.top, whiteX, area.base);

        QColor colour = QColor::fromRgba(laser->displayColor());
        QTransform transform;
        transform.translate(area.left, area.top);
        transform.scale(area.width / 100.0, -area.height / 100.0);
        transform.translate(0, -100);
        QColor solid = colour;
        solid.setAlpha(255);
        painter.setPen(QPen(solid, 2));
        painter.drawPath(Settings::SettingsPageProjectorLaser::intensityCurvePath(*laser, transform));

        const double reach = std::max(laser->whiteLevel(), laser->maxHueWeight());
        const double reachX = area.left + area.width * reach;
        painter.fillRect(QRectF(QPointF(reachX, area.top), QPointF(area.left + area.width, area.base)),
                         QColor(21, 21, 32, 150));
        if (reach != 1.0) {
            painter.setPen(colour);
            painter.drawLine(QPointF(reachX, area.top), QPointF(reachX, area.base));
        }
        painter.setBrush(Qt::NoBrush);
        const KX::CurvePointList& curve = laser->powerCurve();
        for (size_t i = 0; i < curve.size(); ++i) {
            painter.setPen(int(i) == m_selected ? Qt::yellow : Qt::white);
            painter.drawRect(CurveEditorArea::nodeSquare(nodePixel(area, *laser, curve[i])));
        }
    }
    QFrame::paintEvent(event);
}

void IntensityMappingWidget::mousePressEvent(QMouseEvent* event)
{
    KX::LaserSettings* laser = page ? page->currentLaser() : nullptr;
    if (!laser)
        return;
    const QPoint pos = CurveEditorArea::rounded(event->localPos());
    const CurveEditorArea area(contentsRect());
    m_selected = nodeAt(pos);
    m_working = laser->powerCurve();
    if (m_selected < 0) {
        m_dragging = true;
        const QPointF p = curvePoint(area, *laser, pos);
        const size_t at = m_working.empty() ? 0 : m_working.size() - 1;
        m_working.insert(m_working.begin() + long(at), {p.x(), p.y()});
        m_selected = int(at);
        laser->setPowerCurve(m_working);
        page->sendTestFrame();
        update();
    } else if (event->button() != Qt::RightButton) {
        m_dragging = true;
        update();
        page->sendTestFrame();
    } else {
        if (m_selected > 0 && m_selected < int(m_working.size()) - 1) {
            m_working.erase(m_working.begin() + m_selected);
            laser->setPowerCurve(m_working);
        }
        m_dragging = false;
    }
}

void IntensityMappingWidget::mouseMoveEvent(QMouseEvent* event)
{
    KX::LaserSettings* laser = page ? page->currentLaser() : nullptr;
    if (!laser)
        return;
    if (m_dragging && m_selected >= 0 && m_selected < int(m_working.size())) {
        const CurveEditorArea area(contentsRect());
        QPointF p = curvePoint(area, *laser, CurveEditorArea::rounded(event->localPos()));
        // The ends keep their level; a single node is both, and the last one wins.
        if (m_selected == 0)
            p.setX(0.0);
        if (m_selected == int(m_working.size()) - 1)
            p.setX(1.0);
        m_working[size_t(m_selected)] = {p.x(), p.y()};
        laser->setPowerCurve(m_working);
    }
    page->sendTestFrame();
}

void IntensityMappingWidget::mouseReleaseEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
    m_dragging = false;
}
