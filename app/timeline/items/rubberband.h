#pragma once

#include <QWidget>

namespace TimeLine {

// The dotted white frame the items view shows while a selection is dragged out. It lets the
// mouse through to the view and never paints outside the view's contents.
class RubberBand : public QWidget
{
    Q_OBJECT

  public:
    explicit RubberBand(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace TimeLine
