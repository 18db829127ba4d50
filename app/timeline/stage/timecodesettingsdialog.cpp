/*
 * Sets up the dialog under its parent window with a translated title.
 */
#include "app/timeline/stage/timecodesettingsdialog.h"

namespace TimeLine {

TimeCodeSettingsDialog::TimeCodeSettingsDialog(QWidget* parent, KX::TimeCodeController*) : QDialog(parent)
{
    setWindowTitle(tr("Timecode Settings"));
}

} // namespace TimeLine
