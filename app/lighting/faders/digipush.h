#pragma once

#include <QPushButton>

// A push key of the lighting windows; the style sheet draws it by its class name.
class DigiPush : public QPushButton
{
    Q_OBJECT

  public:
    explicit DigiPush(QWidget* parent = nullptr) : QPushButton(parent) {}
    explicit DigiPush(const QString& text, QWidget* parent = nullptr) : QPushButton(text, parent) {}
};
