#pragma once

#include <QEvent>
#include <QSlider>

#include <vector>

class QTouchEvent;

// A slider that shows further positions as faint handles and follows one finger. The marks
// are in slider units; the first is the position the owner also sets as the value and is not
// drawn faint, the others are. Assigning them does not repaint: owners set the value first.
class MultiSlider : public QSlider
{
    Q_OBJECT

  public:
    explicit MultiSlider(QWidget* parent = nullptr);

    std::vector<int> marks;

    void touchBegin(QTouchEvent* event);
    void touchUpdate(QTouchEvent* event);
    // Both release the slider as a mouse release would, so it never stays pressed after a touch.
    void touchEnd(QTouchEvent* event);
    void touchCancel(QTouchEvent* event);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void sendMouse(QEvent::Type type, QTouchEvent* event, Qt::MouseButtons buttons);

    QPointF m_lastTouch;
    bool m_touchPressed = false;
};
