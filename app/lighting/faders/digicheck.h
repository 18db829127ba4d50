#pragma once

#include <QCheckBox>

// A toggle key of the lighting windows; the style sheet draws it by its class name.
class DigiCheck : public QCheckBox
{
    Q_OBJECT

  public:
    explicit DigiCheck(QWidget* parent = nullptr) : QCheckBox(parent) {}
    explicit DigiCheck(const QString& text, QWidget* parent = nullptr) : QCheckBox(text, parent) {}
};
