#pragma once

#include <QColor>
#include <QFrame>

// The swatch of the laser page: a 15 x 15 square of the laser's display colour. The page sets
// `color` and repaints.
class ColorPreviewFrame : public QFrame
{
    Q_OBJECT

  public:
    explicit ColorPreviewFrame(QWidget* parent = nullptr) : QFrame(parent) {}

    QColor color;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
