#pragma once

#include "app/showtree/userprompt.h"

class ShellPrompt;

// Hands the show tree model's boxes and dialogs to the shell's prompt, so one prompt serves the
// whole program (and one scripted prompt a whole test).
class ShellUserPrompt : public UserPrompt
{
  public:
    explicit ShellUserPrompt(ShellPrompt& prompt) : m_prompt(prompt) {}

    void critical(const QString& title, const QString& text) override;
    QColor chooseColor(const QColor& initial) override;

  private:
    ShellPrompt& m_prompt;
};
