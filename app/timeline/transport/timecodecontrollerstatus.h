#pragma once

#include "app/timeline/transport/timecodestatus.h"

namespace KX {
class TimeCodeController;
}

namespace TimeLine {

// The status line of the application's timecode controller (not owned; must outlive this);
// empty without one. The shell services give the windows this same line.
class TimeCodeControllerStatus : public TimeCodeStatus
{
  public:
    explicit TimeCodeControllerStatus(KX::TimeCodeController* controller);
    std::string statusText() override;

  private:
    KX::TimeCodeController* m_controller;
};

} // namespace TimeLine
