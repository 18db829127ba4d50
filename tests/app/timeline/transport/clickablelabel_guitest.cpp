// The status-bar label: a press of any button is a click, and the press goes no further.

#include "app/timeline/transport/clickablelabel.h"
#include "tests/app/timeline/support/guienvironment.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Counts the presses that reach it from its children.
class Parent : public QWidget
{
  public:
    int presses = 0;

  protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        QWidget::mousePressEvent(event);
    }
};

TEST(ClickableLabel, EveryButtonClicksAndThePressStaysWithTheLabel)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        Parent parent;
        auto* label = new TimeLine::ClickableLabel(&parent);
        int clicks = 0;
        QObject::connect(label, &TimeLine::ClickableLabel::clicked, [&clicks] { ++clicks; });
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &press);
        EXPECT_EQ(clicks, 1) << int(button);
        EXPECT_TRUE(press.isAccepted()) << int(button);
        EXPECT_EQ(parent.presses, 0) << int(button);
    }
}

} // namespace
