/*
 * Adapts a timecode controller to the status-line interface that the transport's timecode label
 * reads.
 */
#include "app/timeline/transport/timecodecontrollerstatus.h"

#include "engine/io/timecode/timecodecontroller.h"

namespace TimeLine {

TimeCodeControllerStatus::TimeCodeControllerStatus(KX::TimeCodeController* controller)
    : m_controller(controller)
{
}

std::string TimeCodeControllerStatus::statusText()
{
    // Asked afresh on each call, nothing cached; the constructor stores null unchecked, so the
    // test is needed here.
    return m_controller ? m_controller->statusText() : std::string();
}

} // namespace TimeLine
