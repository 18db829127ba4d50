#pragma once

// Counts the paint events that reach a widget (window tests and the idle soak). Header only, so
// programs that link no widgets never pull it in.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace KXTest {

class PaintCounter : public QObject
{
  public:
    explicit PaintCounter(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintCounter() override
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }

    int paints = 0;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

  private:
    QPointer<QWidget> m_widget;
};

} // namespace KXTest
