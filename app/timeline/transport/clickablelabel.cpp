#include "app/timeline/transport/clickablelabel.h"

#include <QMouseEvent>

namespace TimeLine {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    // Any button; the press is not passed on to the label.
    event->accept();
    emit clicked();
}

} // namespace TimeLine
