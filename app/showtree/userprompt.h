#pragma once

#include <QColor>
#include <QString>

// Every message box and colour dialog of the show tree goes through this, so tests can script
// the answers and read what would have been shown, and nothing blocks on a modal box.
class UserPrompt
{
  public:
    virtual ~UserPrompt() = default;

    // A critical message without parent and with the Ok button alone.
    virtual void critical(const QString& title, const QString& text) = 0;
    // The colour chosen, starting from `initial`; an invalid colour when cancelled.
    virtual QColor chooseColor(const QColor& initial) = 0;
};
