#pragma once

#include <QLabel>

// A label whose text reads from bottom to top, centred in the label.
class VertLabel : public QLabel
{
    Q_OBJECT

  public:
    explicit VertLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    // The text stands upright, so the label needs its text's length in height.
    QSize sizeHint() const override { return QLabel::sizeHint().transposed(); }
    QSize minimumSizeHint() const override { return QLabel::minimumSizeHint().transposed(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
};
