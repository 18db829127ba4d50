#include "app/widgets/multislider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QTouchEvent>

MultiSlider::MultiSlider(QWidget* parent) : QSlider(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
}

bool MultiSlider::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
        touchBegin(static_cast<QTouchEvent*>(event));
        return true;
    case QEvent::TouchUpdate:
        touchUpdate(static_cast<QTouchEvent*>(event));
        return true;
    case QEvent::TouchEnd:
        touchEnd(static_cast<QTouchEvent*>(event));
        return true;
    case QEvent::TouchCancel:
        touchCancel(static_cast<QTouchEvent*>(event));
        return true;
    default:
        return QSlider::event(event);
    }
}

void MultiSlider::sendMouse(QEvent::Type type, QTouchEvent* event, Qt::MouseButtons buttons)
{
    if (!event->touchPoints().isEmpty())
        m_lastTouch = event->touchPoints().first().pos();
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent mouse(type, m_lastTouch, mapToGlobal(m_lastTouch.toPoint()), button, buttons, Qt::NoModifier);
    if (type == QEvent::MouseButtonPress)
        mousePressEvent(&mouse);
    else if (type == QEvent::MouseMove)
        mouseMoveEvent(&mouse);
    else
        mouseReleaseEvent(&mouse);
}

void MultiSlider::touchBegin(QTouchEvent* event)
{
    event->accept();
    if (event->touchPoints().isEmpty())
        return;
    sendMouse(QEvent::MouseButtonPress, event, Qt::LeftButton);
    m_touchPressed = true;
}

void MultiSlider::touchUpdate(QTouchEvent* event)
{
    if (event->touchPoints().isEmpty())
        return;
    sendMouse(QEvent::MouseMove, event, Qt::LeftButton);
}

void MultiSlider::touchEnd(QTouchEvent* event)
{
    if (!m_touchPressed)
        return;
    m_touchPressed = false;
    sendMouse(QEvent::MouseButtonRelease, event, Qt::NoButton);
}

void MultiSlider::touchCancel(QTouchEvent* event)
{
    touchEnd(event);
}

void MultiSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Tick marks are left out, as they are on the faint handles.
    option.subControls = QStyle::SC_SliderGroove;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);

    // A style sheet style paints the widget's background again on every call: each handle is
    // clipped to its own place, or it would wipe out the groove.
    option.subControls = QStyle::SC_SliderHandle;
    const auto drawHandle = [&](int position) {
        option.sliderPosition = position;
        painter.save();
        painter.setClipRect(style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this));
        style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
        painter.restore();
    };
    painter.setOpacity(0.4);
    for (size_t i = 1; i < marks.size(); ++i)
        drawHandle(marks[i]);
    painter.setOpacity(1.0);
    drawHandle(value());
}
