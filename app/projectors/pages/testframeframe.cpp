/*
 * Paints its own copy of a test frame across the whole pad and turns pointer positions into
 * signals.
 */
#include "app/projectors/pages/testframeframe.h"

#include "app/showtree/showfileitempainter.h"
#include "engine/geometry/frames/frame.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TestFrameFrame::TestFrameFrame(QWidget* parent) : QFrame(parent)
{
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
}

TestFrameFrame::~TestFrameFrame() = default;

void TestFrameFrame::setFrame(const KX::Frame* frame)
{
    // A null frame keeps the previous pattern.
    if (!frame)
        return;
    m_frame.reset(static_cast<KX::Frame*>(frame->clone()));
    update();
}

void TestFrameFrame::paintEvent(QPaintEvent*)
{
    if (!m_frame)
        return;
    QPainter painter(this);
    ShowFileItemPainter itemPainter;
    // Frame units: the whole 16-bit square is mapped onto the pad.
    itemPainter.paintItem(m_frame.get(), &painter, QRect(0, 0, width(), height()), 500);
}

void TestFrameFrame::mouseMoveEvent(QMouseEvent* event)
{
    const int w = width();
    const int h = height();
    if (w == 0 || h == 0)
        return;
    const double px = std::round(event->localPos().x());
    const double py = std::round(event->localPos().y());
    // In a pad of 200 x 100, pixel (50, 25) gives (-0.5, 0.5). During a drag beyond the edge
    // values can exceed ±1.
    emit move(QPointF(px / w * 2 - 1, 1 - py / h * 2));
}

void TestFrameFrame::leaveEvent(QEvent*)
{
    emit leave();
}
