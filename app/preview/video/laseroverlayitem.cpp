#include "app/preview/video/laseroverlayitem.h"

#include "app/showtree/showfileitempainter.h"
#include "engine/geometry/frames/frame.h"

#include <QGraphicsScene>
#include <QPainter>

LaserOverlayItem::LaserOverlayItem() = default;
LaserOverlayItem::~LaserOverlayItem() = default;

void LaserOverlayItem::setDrawing(bool on)
{
    m_drawing = on;
    if (!on)
        m_frame.reset();
}

void LaserOverlayItem::setFrame(std::unique_ptr<KX::Frame> frame)
{
    // The masks are read before a frame that is not kept goes.
    if (m_masking) {
        m_oddEven = QPainterPath();
        m_oddEven.setFillRule(Qt::OddEvenFill);
        m_winding = QPainterPath();
        m_winding.setFillRule(Qt::WindingFill);
        m_inverseOddEven = QPainterPath();
        m_inverseWinding = QPainterPath();
        if (frame) {
            QPainterPath invertedOddEven, invertedWinding;
            ShowFileItemPainter::frameToPainterPaths(m_oddEven, m_winding, invertedOddEven, invertedWinding, *frame);
            // Outside an inverted mask means out to far beyond any view of the square.
            const QRectF far(-1000000, -1000000, 2000000, 2000000);
            if (!invertedWinding.isEmpty()) {
                QPainterPath box;
                box.setFillRule(Qt::WindingFill);
                box.addRect(far);
                invertedWinding.setFillRule(Qt::WindingFill);
                m_inverseWinding = box.subtracted(invertedWinding);
            }
            if (!invertedOddEven.isEmpty()) {
                QPainterPath box;
                box.setFillRule(Qt::OddEvenFill);
                box.addRect(far);
                invertedOddEven.setFillRule(Qt::OddEvenFill);
                m_inverseOddEven = box.subtracted(invertedOddEven);
            }
        }
    }
    if (m_drawing && frame) {
        // The copy must not refer into the live show tree.
        frame->unresolveLinks();
        m_frame = std::move(frame);
    } else {
        m_frame.reset();
    }
    update();
}

QRectF LaserOverlayItem::boundingRect() const
{
    return QRectF(-32768, -32768, 65536, 65536);
}

void LaserOverlayItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_masking) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(scene() ? scene()->backgroundBrush() : QBrush(Qt::black));
        for (const QPainterPath* path : {&m_oddEven, &m_winding, &m_inverseOddEven, &m_inverseWinding})
            if (!path->isEmpty())
                painter->drawPath(*path);
    }
    if (m_frame) {
        // Left, top, right, bottom -32768, 32768, 32767, -32769: every frame coordinate lands on
        // the same scene coordinate, y up.
        ShowFileItemPainter itemPainter;
        itemPainter.paintItem(m_frame.get(), painter, QRect(QPoint(-32768, 32768), QPoint(32767, -32769)), lineWidth);
    }
}
