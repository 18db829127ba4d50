#include "app/timeline/stage/applicationsettingsdialog.h"

#include <QComboBox>

namespace TimeLine {

ApplicationSettingsDialog::ApplicationSettingsDialog(QWidget* parent) : QDialog(parent), m_language(new QComboBox(this))
{
    setWindowTitle(tr("Settings"));
}

QStringList ApplicationSettingsDialog::availableLanguages() { return {QString()}; }

void ApplicationSettingsDialog::accept() { QDialog::accept(); }

} // namespace TimeLine
