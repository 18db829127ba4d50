#pragma once

#include <QDialog>

class QComboBox;

namespace TimeLine {

// The modal application settings dialog; it stores its settings itself, among them "language",
// the interface language code (empty: the system's).
class ApplicationSettingsDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit ApplicationSettingsDialog(QWidget* parent = nullptr);

    // The codes offered: "" for the system's language, then every shipped translation.
    static QStringList availableLanguages();
    QComboBox* languageBox() const { return m_language; }

    void accept() override;

  private:
    QComboBox* m_language = nullptr;
};

} // namespace TimeLine
