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

// Generates LTC at the timecode rate from a located start point and writes it to an audio output
// (1 channel, the device's default rate, 10 ms periods) while the transport plays; the blocking
// write paces it at one frame per loop. Starting, stopping, locate and hold come from the
// controller's (main) thread; the locate point, with the rate it was computed at, is handed over
// under a small mutex, so that the thread never reads the controller's rate itself.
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
    // Whether a start could open the device now: it is free and takes the generator's stream.
    // Opens nothing.
    static bool canSendTo(const AudioDevice& device);

  protected:
    void run() override;

  private:
    // What the encoder needs of a timecode rate: frames per second of real time, the TV standard
    // that places the flag bits, and whether frame numbers are counted drop-frame.
    struct EncoderRate
    {
        double fps = 25.0;
        LTC_TV_STANDARD standard = LTC_TV_625_50;
        bool dropFrame = false;
        bool operator==(const EncoderRate& o) const
        {
            return fps == o.fps && standard == o.standard && dropFrame == o.dropFrame;
        }
    };
    static EncoderRate encoderRate(const TimeCodeRate& rate);
    // The stream's rate: the device's own, in whole hertz and at least 8 kHz.
    static double streamRate(const AudioDevice& device);
    const TimeCodeRate& currentRate() const;
    // Sets the encoder up for the rate; the code it holds stays.
    void configureEncoder(const EncoderRate& rate);

    LTCEncoder* m_encoder = nullptr;
    bool m_running = false;
    std::atomic<bool> m_stopRequested{true};
    AudioDevice* m_device = nullptr; // of the last start; owned by the device list
    double m_sampleRate = 0.0;

    std::mutex m_locateMutex; // guards the three below
    bool m_locatePending = false;
    SMPTETimecode m_locateCode{};
    double m_locatePhase = 0.0;
    EncoderRate m_locateRate;

    EncoderRate m_startRate;   // the rate at start, for a run without a locate
    EncoderRate m_encoderRate; // thread only: what the encoder is set up for

    std::atomic<bool> m_hold{false};
    const TimeCodeRate* m_rate;
    TimeCodeRate m_defaultRate;
};

} // namespace KX
