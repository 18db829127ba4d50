#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;

namespace TimeLine {

// The modal application settings dialog. It stores its settings itself on OK: "language", the
// interface language code (empty: the system's; takes effect at the next start), and
// "osc/tlRemote", whether the timeline's OSC remote acts (read when the remote is next created).
class ApplicationSettingsDialog : public QDialog
{
    Q_OBJECT

  public:
    // Shows an information message (title, text); by default a message box.
    using Inform = std::function<void(const QString& title, const QString& text)>;

    explicit ApplicationSettingsDialog(QWidget* parent = nullptr);

    // The codes offered: "" for the system's language, "en" for the program's own texts, then
    // every language the program ships a translation for.
    static QStringList availableLanguages();
    void setInform(Inform inform) { m_inform = std::move(inform); }

    void accept() override;

  private:
    QComboBox* m_language = nullptr;
    QCheckBox* m_timelineRemote = nullptr;
    Inform m_inform;
};

} // namespace TimeLine
