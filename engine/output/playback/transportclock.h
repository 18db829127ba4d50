#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace KX {

class TimeSource;
class TransportDevice;

// The play position of a show in microseconds: computed on demand from an anchor (a position
// and the time at which the clock stood there) and the speed, kept inside the show's length or
// a loop range; ticking only handles the ends of the range.
//
// Changed on the main thread only. position(), isRunning() and isHeld() are called from the
// projector and audio threads: every field they read is guarded by a small mutex held for a few
// integer operations, never while listeners are told.
class TransportClock
{
public:
    // The time source must outlive the clock; null takes the steady clock.
    explicit TransportClock(TimeSource* time = nullptr);
    ~TransportClock();
    TransportClock(const TransportClock&) = delete;
    TransportClock& operator=(const TransportClock&) = delete;

    void addListener(TransportDevice* device);
    void removeListener(TransportDevice* device);

    // --- Reading (any thread) ---
    int64_t position();
    int64_t remainingTime();
    int state() const;
    bool held() const;
    bool releasing() const;
    // Playing and either not held or being released.
    bool isRunning() const;
    // Held and not being released: audio is silent.
    bool isHeldForAudio() const;
    double speed() const;
    bool loop() const;
    bool loopRangeEnabled() const;
    int64_t length() const;
    int64_t loopStart() const;
    int64_t loopEnd() const;

    // --- Transport (main thread) ---
    void setPosition(const int64_t* time);
    void start();
    void stopAndNotify();
    void setHold(bool hold);
    void setLoop(bool on);
    void setLoopStart(const int64_t* time);
    void setLoopEnd(const int64_t* time);
    void setLength(const int64_t* time);
    void setLoopRangeEnabled(bool on);
    void setSpeed(double speed);
    void setClampToRange(bool on);
    // t folded into the range without changing the clock.
    int64_t wrap(int64_t t, bool wrapping) const;
    // The tick: handles the ends of the range.
    void update();

    static constexpr int Stopped = 0;
    static constexpr int Playing = 2;

private:
    void evaluateLocked();
    void rangeLocked(int64_t& lo, int64_t& hi) const;
    int64_t clampLocked(int64_t p) const;
    bool playingUnheldLocked() const { return !m_held && m_state != Stopped; }

    mutable std::mutex m_mutex;
    TimeSource* m_time;
    int m_state = Stopped;
    double m_speed = 1.0;
    bool m_held = false;
    bool m_releasing = false;
    bool m_loop = false;
    bool m_loopRangeEnabled = false;
    int64_t m_length = 10000000;
    int64_t m_loopStart = 0;
    int64_t m_loopEnd = 10000000;
    int64_t m_position = 0;
    int64_t m_anchorPosition = 0;
    int64_t m_anchorTime = 0;
    std::vector<TransportDevice*> m_listeners;
    bool m_clampToRange = true;
};

}  // namespace KX
