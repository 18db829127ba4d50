/*
 * Draws one translucent bar per laser, its top at the laser's white level, and writes the
 * pointer's height back to the current laser. Painting and writing both go through
 * CurveEditorArea, so a bar's top and the pointer share one scale. Without a page it paints plain
 * black and ignores the mouse.
 */
#include "app/projectors/pages/whitemappingwidget.h"

#include "app/projectors/pages/curveeditorarea.h"
#include "app/projectors/pages/laserpagesupport.h"
#include "app/projectors/pages/settingspageprojectorlasers.h"
#include "engine/output/projector/lasersettings.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using Settings::CurveEditorArea;

WhiteMappingWidget::WhiteMappingWidget(QWidget* parent) : QFrame(parent) {}

void WhiteMappingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect rect = contentsRect();
    const CurveEditorArea area(rect);
    painter.fillRect(rect, Qt::black);
    if (!page)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const KX::LaserSettings* current = page->currentLaser();
    for (const KX::LaserSettings* laser : Settings::lasersOf(page->colorSettings())) {
        // Level 0 lies on the base line and 1 a full area height above it; 0.5 is halfway.
        const double y = area.base - area.height * laser->whiteLevel();
        QPainterPath bar;
        bar.moveTo(rect.left(), y);
        bar.lineTo(rect.right() + 1, y);
        bar.lineTo(rect.right() + 1, rect.bottom());
        bar.lineTo(rect.left(), rect.bottom());
        bar.closeSubpath();
        QColor colour = QColor::fromRgba(laser->displayColor());
        QColor fill = colour;
        fill.setAlpha(70);
        painter.fillPath(bar, fill);
        // Only the current laser's bar gets an opaque outline.
        if (laser == current) {
            colour.setAlpha(255);
            painter.strokePath(bar, QPen(colour, 5));
        }
    }
}

void WhiteMappingWidget::writeLevel(const QPointF& pos)
{
    KX::LaserSettings* laser = page ? page->currentLaser() : nullptr;
    if (!laser)
        return;
    const double w = CurveEditorArea(contentsRect()).yFraction(CurveEditorArea::rounded(pos).y());
    // An unchanged level is not written again, so small sideways moves do not touch the settings.
    if (w != laser->whiteLevel())
        laser->setWhiteLevel(w);
}

void WhiteMappingWidget::mousePressEvent(QMouseEvent* event)
{
    if (!page || !page->currentLaser())
        return;
    // Starts only when the left button is the sole one held.
    if (event->buttons() == Qt::LeftButton) {
        m_dragging = true;
        writeLevel(event->localPos());
    }
    update();
}

void WhiteMappingWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        writeLevel(event->localPos());
}

void WhiteMappingWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Writes the final position first, which needs m_dragging still set.
    mouseMoveEvent(event);
    m_dragging = false;
}
