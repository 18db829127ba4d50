#pragma once

#include <QDialog>

namespace KX {
class TimeCodeController;
} // namespace KX

namespace TimeLine {

// The modal timecode settings dialog; it applies its settings itself.
class TimeCodeSettingsDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit TimeCodeSettingsDialog(QWidget* parent = nullptr, KX::TimeCodeController* controller = nullptr);
};

} // namespace TimeLine
