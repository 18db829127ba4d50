#pragma once

#include <QPushButton>

// A push key of the lighting windows; the style sheet draws it by its class name.
class DigiPush : public QPushButton
{
    Q_OBJECT

  public:
    explicit DigiPush(QWidget* parent = nullptr) : QPushButton(parent) {}
    explicit DigiPush(const QString& text, QWidget* parent = nullptr) : QPushButton(text, parent) {}

    // 70 high, at least 50 wide, wider where the longest line of the text needs it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    // The style sheet sets a minimum size of its own when it polishes the key; the key's own
    // size is put back over it, so no layout squeezes the text.
    bool event(QEvent* event) override;
};
