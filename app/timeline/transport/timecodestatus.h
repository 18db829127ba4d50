#pragma once

#include <string>

namespace TimeLine {

// The timecode status line shown in the status bar ("TCR 00:00:01:02"); empty while the
// controller has no clock. UTF-8.
class TimeCodeStatus
{
  public:
    virtual ~TimeCodeStatus() = default;
    virtual std::string statusText() = 0;
};

} // namespace TimeLine
