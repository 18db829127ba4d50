#include "app/timeline/stage/showsettingsdialog.h"

namespace TimeLine {

ShowSettingsDialog::ShowSettingsDialog(QWidget* parent, KX::Act* act, ShowFileModel* model)
    : QDialog(parent), m_act(act), m_model(model)
{
    setWindowTitle(tr("Composition Settings"));
}

void ShowSettingsDialog::accept() { QDialog::accept(); }
void ShowSettingsDialog::fillFromAct() {}
void ShowSettingsDialog::writeToAct() {}

} // namespace TimeLine
