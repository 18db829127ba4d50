#pragma once

#include "app/showtree/userprompt.h"

// The prompt of the running program: the toolkit's modal boxes and dialogs.
class DialogPrompt : public UserPrompt
{
  public:
    void critical(const QString& title, const QString& text) override;
    QColor chooseColor(const QColor& initial) override;
};
