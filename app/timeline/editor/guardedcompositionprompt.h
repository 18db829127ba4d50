#pragma once

#include "app/timeline/composition/compositionprompt.h"

class ShowFileModel;

namespace TimeLine {

// The window's composition prompt: the application's prompt, with one more question when a
// load option would replace a lighting or projector setup that holds unsaved edits. Remembers
// which setups the last accepted load options replace, so the window can empty their undo
// stacks once the load went through (their commands name items of the replaced setup).
class GuardedCompositionPrompt : public CompositionPrompt
{
  public:
    // Neither is owned; both outlive the prompt.
    GuardedCompositionPrompt(CompositionPrompt& prompt, ShowFileModel& model);

    Answer question(const QString& title, const QString& text) override;
    void critical(const QString& title, const QString& text) override;
    QString openFileName(const QString& title, const QString& folder, const QString& filter) override;
    bool loadOptions(bool& loadProjectors, bool& loadLighting) override;
    void setWaitCursor(bool on) override;

    // What the last accepted load options replace; cleared by forgetLoadOptions.
    bool replacesProjectors() const { return m_replacesProjectors; }
    bool replacesLighting() const { return m_replacesLighting; }
    void forgetLoadOptions();

  private:
    // False: the user cancelled; `option` off when the user keeps the current setup.
    bool confirmReplace(bool& option, int stack, const QString& text);

    CompositionPrompt& m_prompt;
    ShowFileModel& m_model;
    bool m_replacesProjectors = false;
    bool m_replacesLighting = false;
};

} // namespace TimeLine
