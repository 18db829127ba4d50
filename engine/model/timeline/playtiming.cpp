/*
 * Works in two steps: first the distance travelled into the content, not yet wrapped, then a
 * division by the duration whose quotient counts finished passes and whose remainder is the place
 * in the current one. The speed acts only on fitted clips.
 */
#include "engine/model/timeline/playtiming.h"

#include "engine/effects/timearithmetic.h"
#include "engine/model/timeline/trackitem.h"

#include <cmath>

namespace KX {

bool PlayTiming::localTime(const TrackItem& clip, const int64_t& time, int64_t duration, bool fitToClip,
                           double speed, int32_t playMode, int64_t holdTime, int64_t& local)
{
    int64_t l;
    if (fitToClip) {
        // The product is cut to an integer first, then scaled by the speed and cut again.
        const double passed = std::trunc(static_cast<double>(duration) * clip.fractionAt(time));
        l = truncatedToInt64(passed * speed);
    } else {
        l = saturatingSub(time, clip.startTime());
    }
    if (l < 0)
        return false;
    // Empty content stands at 0, which also keeps a zero divisor out of the division below.
    if (duration < 1) {
        local = 0;
        return true;
    }
    // With duration 100, l = 130 gives passes 1 and within 30, so PingPong answers 100 - 30 = 70.
    const int64_t passes = l / duration;
    const int64_t within = l % duration;
    if (playMode == Once && passes > 0)
        return false;
    if (playMode == Hold && passes > 0)
        local = holdTime;
    else if (playMode == PingPong && (passes % 2) != 0)
        local = duration - within;
    else
        local = within;
    return true;
}

} // namespace KX
