#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class UserPrompt;

namespace TimeLine {

// The modal application settings dialog. It stores its settings itself on OK: "language", the
// interface language code (empty: the system's; takes effect at the next start), and
// "osc/tlRemote", whether the timeline's OSC remote acts (read when the remote is next created).
class ApplicationSettingsDialog : public QDialog
{
    Q_OBJECT

  public:
    // The prompt shows the restart note; it is not owned and outlives the dialog.
    explicit ApplicationSettingsDialog(UserPrompt& prompt, QWidget* parent = nullptr);

    // The codes offered: "" for the system's language, "en" for the program's own texts, then
    // every language the program ships a translation for.
    static QStringList availableLanguages();

    void accept() override;

  private:
    QComboBox* m_language = nullptr;
    QCheckBox* m_timelineRemote = nullptr;
    UserPrompt& m_prompt;
};

} // namespace TimeLine
