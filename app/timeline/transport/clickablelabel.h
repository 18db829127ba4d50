#pragma once

#include <QLabel>

namespace TimeLine {

// A status-bar label that reports a press of any mouse button as a click.
class ClickableLabel : public QLabel
{
    Q_OBJECT

  public:
    explicit ClickableLabel(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace TimeLine
