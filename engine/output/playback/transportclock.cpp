/*
 * Computes a play position from an anchor, the time elapsed since and the speed, so a reading is
 * current between ticks. Position reads and the range and speed setters go through evaluateLocked,
 * which refreshes m_position while the clock plays unheld and leaves it frozen otherwise. Locating
 * an unheld clock, starting and releasing a hold set a new anchor. Listeners are told from a
 * copied list with the lock released, because the mutex is not recursive and a listener may read
 * the clock. Evaluation alone only rests at the end of the range; update has to be called to loop
 * or stop there.
 */
#include "engine/output/playback/transportclock.h"

#include "engine/base/saturating.h"
#include "engine/output/devices/timesource.h"
#include "engine/output/playback/transportdevice.h"

#include <algorithm>
#include <limits>

namespace KX {

namespace {

// Speeds and locates arrive from remotes too: a hostile value saturates instead of overflowing.
int64_t saturatedAdd(int64_t a, int64_t b)
{
    // Signed overflow is undefined, so the test comes before the addition; max - b cannot overflow
    // itself because b is positive here.
    if (b > 0 && a > std::numeric_limits<int64_t>::max() - b)
        return std::numeric_limits<int64_t>::max();
    if (b < 0 && a < std::numeric_limits<int64_t>::min() - b)
        return std::numeric_limits<int64_t>::min();
    return a + b;
}

// Truncated toward zero; NaN gives 0.
int64_t saturatedTruncate(double v)
{
    if (!(v == v))
        return 0;
    // The constant is 2^63. The largest int64_t has no exact double and rounds up to it, so the
    // test needs >=: casting 2^63 itself would be undefined.
    if (v >= 9.2233720368547758e18)
        return std::numeric_limits<int64_t>::max();
    if (v <= -9.2233720368547758e18)
        return std::numeric_limits<int64_t>::min();
    return int64_t(v);
}

}  // namespace

TransportClock::TransportClock(TimeSource* time) : m_time(time ? time : TimeSource::steady()) {}

TransportClock::~TransportClock()
{
    // The loop runs over a copy so that a listener calling removeListener from attach cannot
    // invalidate it. Listeners still registered must be alive at this point.
    const std::vector<TransportDevice*> listeners = m_listeners;
    for (TransportDevice* d : listeners)
        d->attach(nullptr);
    m_listeners.clear();
}

void TransportClock::addListener(TransportDevice* device)
{
    if (!device)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_listeners.push_back(device);
    }
    // Called with the lock released, so the device may query the clock from attach. Duplicates are
    // not filtered: a device added twice is told twice, and removeListener takes out one entry per
    // call.
    device->attach(this);
}

void TransportClock::removeListener(TransportDevice* device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = std::find(m_listeners.begin(), m_listeners.end(), device);
    if (it != m_listeners.end())
        m_listeners.erase(it);
}

void TransportClock::rangeLocked(int64_t& lo, int64_t& hi) const
{
    // The loop range bounds the position even with looping off; m_loop only matters once an end is
    // reached.
    if (m_loopRangeEnabled) {
        lo = m_loopStart;
        hi = m_loopEnd;
    } else {
        lo = 0;
        hi = m_length;
    }
}

int64_t TransportClock::clampLocked(int64_t p) const
{
    int64_t lo, hi;
    rangeLocked(lo, hi);
    // With lo 8 and hi 5, a p of 6 becomes 5 here and then 8.
    p = std::min(p, hi);
    return std::max(p, lo);  // lo wins when the range is inverted
}

void TransportClock::evaluateLocked()
{
    if (!playingUnheldLocked())
        return;
    const int64_t elapsed = m_time->now() - m_anchorTime;
    // Normal speed stays in integers, as a double is exact only up to 2^53. At speed 0.5, an
    // anchor of 3000000 and 2000000 elapsed give 4000000.
    const int64_t step = m_speed == 1.0 ? elapsed : saturatedTruncate(double(elapsed) * m_speed);
    int64_t p = saturatedAdd(m_anchorPosition, step);
    if (m_clampToRange)
        p = clampLocked(p);
    m_position = p;
}

int64_t TransportClock::position()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    evaluateLocked();
    return m_position;
}

int64_t TransportClock::remainingTime()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    evaluateLocked();
    // Counts to the show's length even when a loop range ends earlier, and is negative for a
    // position beyond the length.
    return m_length - m_position;
}

int TransportClock::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

bool TransportClock::held() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_held;
}

bool TransportClock::releasing() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_releasing;
}

bool TransportClock::isRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // During a release m_held is still set, so the clock already counts as running while its
    // position stays frozen until setHold has anchored it.
    return m_state == Playing && (!m_held || m_releasing);
}

bool TransportClock::isHeldForAudio() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_held && !m_releasing;
}

double TransportClock::speed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_speed;
}

bool TransportClock::loop() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_loop;
}

bool TransportClock::loopRangeEnabled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_loopRangeEnabled;
}

int64_t TransportClock::length() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_length;
}

int64_t TransportClock::loopStart() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_loopStart;
}

int64_t TransportClock::loopEnd() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_loopEnd;
}

// Listeners get a copy of the position: other threads may evaluate the clock meanwhile.
void TransportClock::setPosition(const int64_t* time)
{
    if (!time)
        return;
    std::vector<TransportDevice*> listeners;
    int64_t told;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A held clock takes the position unclamped and leaves the anchor alone; setHold clamps
        // and anchors it on release.
        if (m_held) {
            m_position = *time;
        } else {
            int64_t v = *time;
            if (m_clampToRange && m_state != Stopped)
                v = clampLocked(v);
            m_position = m_anchorPosition = v;
            // Both anchor halves change together; with the old time, the span already played would
            // be added to the new position.
            m_anchorTime = m_time->now();
        }
        told = m_position;
        listeners = m_listeners;
    }
    for (TransportDevice* d : listeners)
        d->positionChanged(&told);
}

void TransportClock::start()
{
    std::vector<TransportDevice*> listeners;
    bool wasHeld;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state != Stopped)
            return;
        wasHeld = m_held;
        m_held = false;
        listeners = m_listeners;
    }
    // The state is still Stopped here, so the position stands still, and the anchor is taken only
    // after the listeners return: the time they need is not played.
    for (TransportDevice* d : listeners)
        d->transportStarted();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_anchorPosition = m_position;
    m_anchorTime = m_time->now();
    m_state = Playing;
    if (!m_held)
        evaluateLocked();
    // A clock started while held is Playing but frozen until the hold is released.
    m_held = wasHeld;
}

void TransportClock::stopAndNotify()
{
    std::vector<TransportDevice*> listeners;
    bool wasHeld;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state == Stopped)
            return;
        wasHeld = m_held;
        // Listeners read a frozen position while they are told.
        m_held = true;
        listeners = m_listeners;
    }
    for (TransportDevice* d : listeners)
        d->transportStopped();
    std::lock_guard<std::mutex> lock(m_mutex);
    // The position keeps its last evaluated value, and a later start anchors there.
    m_state = Stopped;
    m_held = wasHeld;
}

void TransportClock::setHold(bool hold)
{
    std::vector<TransportDevice*> listeners;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (hold == m_held)
            return;
        // Has to precede setting m_held: evaluation does nothing on a held clock, which would then
        // freeze at an older reading.
        evaluateLocked();
        if (hold)
            m_held = true;
        else
            m_releasing = true;
        listeners = m_listeners;
    }
    for (TransportDevice* d : listeners)
        d->transportHold(hold);
    if (hold)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Anchoring at the frozen position drops the time spent held: after ten seconds of hold at
    // 4000000, play goes on from 4000000.
    m_anchorPosition = m_clampToRange && m_state != Stopped ? clampLocked(m_position) : m_position;
    m_anchorTime = m_time->now();
    m_held = false;
    m_releasing = false;
}

void TransportClock::setLoop(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loop = on;
}

void TransportClock::setLoopStart(const int64_t* time)
{
    if (!time)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loopStart = *time;
    evaluateLocked();
}

void TransportClock::setLoopEnd(const int64_t* time)
{
    if (!time)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loopEnd = *time;
    evaluateLocked();
}

void TransportClock::setLength(const int64_t* time)
{
    if (!time)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_length = *time;
    // Only m_position is clamped, not the anchor: cutting the length to 5 s at 7 s reads 5 s, and
    // restoring it before the next update reads past 7 s again.
    evaluateLocked();
}

void TransportClock::setLoopRangeEnabled(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loopRangeEnabled = on;
    evaluateLocked();
}

void TransportClock::setSpeed(double speed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The new speed applies from the current anchor; the evaluation takes it at once.
    m_speed = speed;
    evaluateLocked();
}

void TransportClock::setClampToRange(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clampToRange = on;
}

int64_t TransportClock::wrap(int64_t t, bool wrapping) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_clampToRange || m_state == Stopped)
        return t;
    const bool folding = m_loop && wrapping;
    if (m_loopRangeEnabled) {
        // Loop bounds come from remotes too: differences are taken in 128 bits so that
        // extreme bounds cannot overflow; every result lies inside the span.
        const Int128 span = Int128(m_loopEnd) - Int128(m_loopStart) + 1;
        // An empty or inverted span has nothing to fold into.
        if (span <= 0)
            return m_loopStart;
        // Both bounds belong to the range, hence the + 1 in the span: with start 100 and end 199,
        // 200 folds to 100 and 250 to 150.
        if (t > m_loopEnd)
            t = folding ? int64_t(Int128(m_loopStart) + (Int128(t) - Int128(m_loopStart)) % span) : m_loopEnd;
        if (t < m_loopStart)
            t = folding ? int64_t(Int128(m_loopEnd) + (Int128(t) - Int128(m_loopStart)) % span) : m_loopStart;
        return t;
    }
    if (m_length <= 0)
        return 0;
    if (t > m_length)
        t = folding ? t % m_length : m_length;
    // The remainder keeps the sign of t, so the length is added back: with length 10000000,
    // -3000000 gives 7000000.
    if (t < 0)
        t = folding ? (t % m_length) + m_length : 0;
    return t;
}

void TransportClock::update()
{
    int64_t lo, hi;
    bool forward;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        evaluateLocked();
        if (m_state == Stopped || m_held || !m_clampToRange)
            return;
        rangeLocked(lo, hi);
        if (m_position < hi)
            return;
        forward = m_speed >= 0.0;
        if (!forward) {
            // A backward clock at the top is located there; it comes to rest at lo by clamping.
        } else if (!m_loop) {
            forward = true;
        }
    }
    if (!forward) {
        // Moves the anchor down to hi. An anchor left at 12 s by a range now ending at 10 s would
        // otherwise pin a clock running at speed -1 to 10 s for two seconds.
        setPosition(&hi);
        return;
    }
    // loop, setPosition and stopAndNotify lock for themselves, so the scope above must have ended.
    // Looping restarts exactly at lo, however late the tick comes.
    if (loop())
        setPosition(&lo);
    else
        stopAndNotify();
}

}  // namespace KX
