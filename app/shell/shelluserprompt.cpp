/*
 * Passes the model's error box and colour choice straight to the shell's prompt, without a parent
 * window.
 */
#include "app/shell/shelluserprompt.h"

#include "app/shell/shellprompt.h"

void ShellUserPrompt::critical(const QString& title, const QString& text)
{
    m_prompt.critical(nullptr, title, text);
}

QColor ShellUserPrompt::chooseColor(const QColor& initial)
{
    return m_prompt.chooseColor(initial);
}
