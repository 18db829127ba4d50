#pragma once

#include <QString>

namespace TimeLine {

// The boxes and dialogs of the composition file operations, so that tests script the answers
// and nothing blocks on a modal box. Main thread.
class CompositionPrompt
{
  public:
    enum class Answer { Yes, No, Cancel };

    virtual ~CompositionPrompt() = default;

    // An information box with Yes, No and Cancel; closing it counts as Cancel.
    virtual Answer question(const QString& title, const QString& text) = 0;
    // A critical box with an OK button.
    virtual void critical(const QString& title, const QString& text) = 0;
    // One existing file chosen in a dialog; empty when cancelled.
    virtual QString openFileName(const QString& title, const QString& folder, const QString& filter) = 0;
    // The load options dialog, both boxes unchecked at the start; false when cancelled.
    virtual bool loadOptions(bool& loadProjectors, bool& loadLighting) = 0;
    // The wait cursor while a file is read.
    virtual void setWaitCursor(bool on) = 0;
};

} // namespace TimeLine
