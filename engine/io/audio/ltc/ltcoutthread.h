#pragma once

#include "engine/io/timecoderate.h"

#include <QThread>

#include <ltc.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace KX {

class AudioDevice;

// Generates LTC at 25 fps from a located start point and writes it to an audio output (1
// channel, the device's default rate, 10 ms periods) while the transport plays; the blocking
// write paces it at one frame per loop. Starting, stopping, locate and hold come from the
// controller's (main) thread; the locate point is handed over under a small mutex.
class LTCOutThread : public QThread
{
    Q_OBJECT

  public:
    // The rate is the timecode controller's, read by locate; null takes a default rate (25 fps,
    // 10 hours offset). It must outlive the thread.
    explicit LTCOutThread(QObject* parent = nullptr, const TimeCodeRate* rate = nullptr);
    ~LTCOutThread() override;

    void setTimeCodeRate(const TimeCodeRate* rate);

    // True at once when already sending; false when the device is not in the list or does not
    // open. "default" names the system's default output.
    bool startSending(const std::string& deviceName);
    // Ends the loop at its next write (a blocked write gives up at once), then closes the
    // device; the device's name stays for deviceName.
    void stopSending();
    // The frame after the one the show time lies in becomes the next frame sent, entered at the
    // time's position inside its frame. Allowed whether or not the thread runs.
    void locate(const int64_t* time);
    // While set, silence is sent and the code does not advance.
    void setHold(bool hold);
    std::string deviceName() const;
    bool isSending() const { return m_running; }

  protected:
    void run() override;

  private:
    LTCEncoder* m_encoder = nullptr;
    bool m_running = false;
    std::atomic<bool> m_stopRequested{true};
    AudioDevice* m_device = nullptr; // of the last start; owned by the device list
    double m_sampleRate = 0.0;

    std::mutex m_locateMutex; // guards the three below
    bool m_locatePending = false;
    SMPTETimecode m_locateCode{};
    double m_locatePhase = 0.0;

    std::atomic<bool> m_hold{false};
    const TimeCodeRate* m_rate;
    TimeCodeRate m_defaultRate;
};

} // namespace KX
