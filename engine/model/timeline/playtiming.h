#pragma once

#include <cstdint>

namespace KX {

class TrackItem;

// The timing shared by pattern and cue-list clips: the local time of what they play (a pattern's
// act or a cue list, of duration D) at a timeline time, from the clip's fraction (fit) or its
// start, then the play mode. All lengths and counts are 64-bit.
struct PlayTiming
{
    enum PlayMode : int32_t { Once = 1, Hold = 2, PingPong = 3 }; // any other value loops

    // False when nothing plays. `holdTime` is the local time a finished hold pass stays at.
    static bool localTime(const TrackItem& clip, const int64_t& time, int64_t duration, bool fitToClip,
                          double speed, int32_t playMode, int64_t holdTime, int64_t& local);
};

} // namespace KX
