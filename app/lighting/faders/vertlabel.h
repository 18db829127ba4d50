#pragma once

#include <QLabel>

// A label whose text reads from bottom to top, centred in the label.
class VertLabel : public QLabel
{
    Q_OBJECT

  public:
    explicit VertLabel(QWidget* parent = nullptr) : QLabel(parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
};
