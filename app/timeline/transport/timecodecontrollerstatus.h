#pragma once

#include "app/timeline/transport/timecodestatus.h"

namespace KX {
class TimeCodeController;
}

namespace TimeLine {

// The status of the application's timecode controller (not owned; must outlive this).
class TimeCodeControllerStatus : public TimeCodeStatus
{
  public:
    explicit TimeCodeControllerStatus(KX::TimeCodeController* controller);
    std::string statusText() override;

  private:
    KX::TimeCodeController* m_controller;
};

} // namespace TimeLine
