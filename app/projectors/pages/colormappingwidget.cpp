#include "app/projectors/pages/colormappingwidget.h"

#include "app/projectors/pages/curveeditorarea.h"
#include "app/projectors/pages/settingspageprojectorlasers.h"
#include "engine/output/projector/lasersettings.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using Settings::CurveEditorArea;

namespace {

QPointF huePoint(const CurveEditorArea& area, const QPoint& pixel)
{
    return QPointF(360.0 * area.xFraction(pixel.x()), area.yFraction(pixel.y()));
}

} // namespace

ColorMappingWidget::ColorMappingWidget(QWidget* parent) : QFrame(parent)
{
    setMouseTracking(true);
}

int ColorMappingWidget::nodeAt(const QPoint& pos) const
{
    const KX::LaserSettings* laser = page ? page->currentLaser() : nullptr;
    if (!laser)
        return -1;
    const CurveEditorArea area(contentsRect());
    const KX::CurvePointList& curve = laser->hueCurve();
    for (size_t i = 0; i < curve.size(); ++i)
        if (CurveEditorArea::nodeSquare(area.pixel(curve[i].first / 360.0, curve[i].second)).contains(pos))
            return int(i);
    return -1;
}

void ColorMappingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect rect = contentsRect();
    const CurveEditorArea area(rect);
    QLinearGradient band(rect.left(), 0, rect.right(), 0);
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
    QTransform transform;
    transform.translate(area.left, area.top);
    transform.scale(area.width / 360.0, -area.height / 100.0);
    transform.translate(0, -100);
    const KX::LaserSettings* current = page->currentLaser();
    const KX::ShowFileItem* lasers = page->colorSettings();
    for (unsigned i = 0; i < lasers->childCount(); ++i) {
        const KX::ShowFileItem* child = lasers->child(i);
        if (child->typeId() != KX::LaserSettings::kTypeId)
            continue;
        const auto* laser = static_cast<const KX::LaserSettings*>(child);
        QColor colour = QColor::fromRgba(laser->displayColor());
        colour.setAlpha(laser == current ? 255 : 50);
        painter.setPen(QPen(colour, 2));
        painter.drawPath(Settings::SettingsPageProjectorLasers::colorMappingCurvePath(*laser, transform));
    }
    if (!current)
        return;
    painter.setBrush(Qt::NoBrush);
    const KX::CurvePointList& curve = current->hueCurve();
    for (size_t i = 0; i < curve.size(); ++i) {
        painter.setPen(int(i) == m_selected ? Qt::yellow : Qt::white);
        painter.drawRect(CurveEditorArea::nodeSquare(area.pixel(curve[i].first / 360.0, curve[i].second)));
    }
}

void ColorMappingWidget::mousePressEvent(QMouseEvent* event)
{
    KX::LaserSettings* laser = page ? page->currentLaser() : nullptr;
    if (!laser)
        return;
    const QPoint pos = CurveEditorArea::rounded(event->localPos());
    const QPointF p = huePoint(CurveEditorArea(contentsRect()), pos);
    m_selected = nodeAt(pos);
    m_working = laser->hueCurve();
    if (m_selected < 0) {
        m_dragging = true;
        m_working.push_back({p.x(), p.y()});
        m_selected = int(m_working.size()) - 1;
        laser->setHueCurve(m_working);
        page->updateTestFrame(p.x(), p.y());
        update();
    } else if (event->button() != Qt::RightButton) {
        m_dragging = true;
        update();
        page->updateTestFrame(p.x(), p.y());
    } else {
        m_working.erase(m_working.begin() + m_selected);
        laser->setHueCurve(m_working);
        m_dragging = false;
    }
}

void ColorMappingWidget::mouseMoveEvent(QMouseEvent* event)
{
    KX::LaserSettings* laser = page ? page->currentLaser() : nullptr;
    if (!laser)
        return;
    const QPointF p = huePoint(CurveEditorArea(contentsRect()), CurveEditorArea::rounded(event->localPos()));
    if (m_dragging && m_selected >= 0 && m_selected < int(m_working.size())) {
        m_working[size_t(m_selected)] = {p.x(), p.y()};
        laser->setHueCurve(m_working);
    }
    page->updateTestFrame(p.x(), laser->hueCurveValue(p.x()));
}

void ColorMappingWidget::mouseReleaseEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
    m_dragging = false;
}
