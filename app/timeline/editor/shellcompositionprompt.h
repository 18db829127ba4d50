#pragma once

#include "app/timeline/composition/compositionprompt.h"

class QWidget;
class ShellPrompt;

namespace TimeLine {

// The composition prompt of the running program: the shell's boxes and file dialogs, the load
// options dialog run through the shell's prompt and the toolkit's wait cursor.
class ShellCompositionPrompt : public CompositionPrompt
{
  public:
    // Neither is owned; both outlive the prompt.
    ShellCompositionPrompt(ShellPrompt& prompt, QWidget* window);

    Answer question(const QString& title, const QString& text) override;
    void critical(const QString& title, const QString& text) override;
    QString openFileName(const QString& title, const QString& folder, const QString& filter) override;
    bool loadOptions(bool& loadProjectors, bool& loadLighting) override;
    void setWaitCursor(bool on) override;

  private:
    ShellPrompt& m_prompt;
    QWidget* m_window;
    int m_waitCursors = 0;
};

} // namespace TimeLine
