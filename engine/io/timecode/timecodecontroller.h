#pragma once

#include "engine/io/smptetimecode.h"
#include "engine/io/timecoderate.h"
#include "engine/output/playback/transportdevice.h"

#include <QObject>
#include <QTimer>
#include <QtPlugin>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QSettings;

Q_DECLARE_INTERFACE(KX::TransportDevice, "TransportDevice")

namespace KX {

class AudioDevice;
class LTCInThread;
class LTCOutThread;
class MidiDevices;
class MTCDecoder;
class MTCGenerator;
class TimeCodeClock;
class TransportClock;

// Keeps the transport clock and outside timecode in step: takes codes from one source (MIDI time
// code, LTC, the system clock, or the transport itself), shows them in a status text, chases them
// by locating the clock while locking is on, and sends the transport position as MIDI time code,
// LTC and Art-Net timecode (the last only as the signal sendArtNetTimeCode).
//
// Main thread only: the tick timer, the slots and the clock's notifications. LTC codes come from
// the reader's thread through a queued connection, MIDI codes from the port on the main thread.
class TimeCodeController : public QObject, public TransportDevice
{
    Q_OBJECT
    Q_INTERFACES(KX::TransportDevice)

  public:
    enum Source : int32_t {
        SourceNone = 0,
        SourceMtc = 1,
        SourceLtc = 2,
        SourceArtNet = 3,
        SourceSystemClock = 4
    };
    static constexpr int32_t SourceCount = 5;
    // A chase locates the clock only when the code lies further away than this, in microseconds.
    static constexpr int64_t ChaseThreshold = 40000;
    // A code older than this (microseconds) is no longer current: the status shows "TC* " and the
    // chase leaves the clock alone.
    static constexpr int64_t FreshCodeAge = 99999;
    // The tick's interval stays within these bounds (milliseconds); a timer never runs at 0.
    static constexpr int MinTickInterval = 1;
    static constexpr int MaxTickInterval = 60000;

    // settings: the store read at construction and written at destruction (null: the
    // application's store). midi: where MIDI ports are found (null: MidiDevices::instance()).
    // clock: the clocks the tick reads (null: the system's).
    explicit TimeCodeController(QObject* parent = nullptr, QSettings* settings = nullptr,
                                MidiDevices* midi = nullptr, TimeCodeClock* clock = nullptr);
    ~TimeCodeController() override;

    // --- Settings ---
    void loadSettings();
    void saveSettings();
    // Opens and closes the inputs and outputs to match the settings; nothing while no clock is
    // attached. Every setter calls it.
    void applySettings();

    void setSource(int32_t source);
    int32_t source() const { return m_source; }
    bool sendMTC() const { return m_sendMTC; }
    bool sendLTC() const { return m_sendLTC; }
    bool sendArtNetTC() const { return m_sendArtNetTC; }
    bool lockTc() const { return m_lock; }
    void setMtcInDevice(const std::string& name);
    void setMtcOutDevice(const std::string& name);
    void setLtcInDevice(const std::string& name);
    void setLtcOutDevice(const std::string& name);
    std::string mtcInDevice() const { return m_mtcInDevice; }
    std::string mtcOutDevice() const { return m_mtcOutDevice; }
    std::string ltcInDevice() const { return m_ltcInDevice; }
    std::string ltcOutDevice() const { return m_ltcOutDevice; }

    // --- Where LTC goes ---
    // Why no LTC goes out while "Send LTC" is on: its device is not in the list ("default"
    // included, when the system has no default output), or the device is there but does not
    // open (in use, or refusing the generator's stream). Found when the generator starts and,
    // while the transport stands, when the output or its device is chosen; a change of it is
    // announced by tcChanged, as everything the controller shows.
    // LTC is never sent to the device that plays the composition's sound: whichever opened the
    // device first would silence the other (DeviceIsPlayback).
    enum class LtcOutputProblem { None, DeviceMissing, DeviceRefused, DeviceIsPlayback };
    LtcOutputProblem ltcOutputProblem() const { return m_ltcOutProblem; }
    // The device LTC was last started or checked on: the listed name "default" stands for, or
    // the stored name itself; empty when "default" names no device.
    const std::string& ltcOutputTarget() const { return m_ltcOutTarget; }
    // The audio playback's device name ("default" and the empty name allowed), which LTC keeps
    // off; until it is set, no device is kept off.
    void setPlaybackDevice(const std::string& name);
    // Looks again whether the stopped generator's device would open (it may have been freed or
    // taken since); the settings dialog asks when it opens.
    void checkLtcOutput();

    // The frame rate and offset; the settings dialog sets its mode and offset directly.
    TimeCodeRate& rate() { return *m_rate; }

    // "TCR " and the current code while it is fresh, "TC* " and the code after; empty while no
    // clock is attached.
    std::string statusText();

    // --- State, for the status label and for tests ---
    const SmpteTimeCode& currentCode() const { return m_currentCode; }
    bool isTicking() const { return m_timer.isActive(); }
    // The interval the tick timer was last started with, in milliseconds.
    int tickInterval() const { return m_timer.interval(); }
    MTCDecoder* mtcDecoder() const { return m_mtcIn; }
    MTCGenerator* mtcGenerator() const { return m_mtcOut.get(); }
    LTCInThread* ltcReader() const { return m_ltcIn; }
    LTCOutThread* ltcGenerator() const { return m_ltcOut; }
    TransportClock* transportClock() const { return m_clock; }

    // --- TransportDevice ---
    void transportStarted() override;
    void transportStopped() override;
    void transportHold(bool held) override;
    void positionChanged(const int64_t* position) override;
    // The controller moves no time: 0.
    int64_t reservedQuery() override;
    void attach(TransportClock* clock) override;

  signals:
    void tcChanged();
    void sendArtNetTimeCode(SmpteTimeCode tc);

  public slots:
    void setSendArtNetTC(bool on);
    void setSendLTC(bool on);
    void setSendMTC(bool on);
    void setLockTc(bool on);
    void tcTimerTimeout();
    void ltcReceived(SmpteTimeCode tc);
    void mtcReceived(SmpteTimeCode tc, char offset, bool jump, bool reverse);

  private:
    void setCurrentCode(const SmpteTimeCode& code);
    bool codeIsFresh();
    int64_t elapsedNs();
    void restartElapsed();
    // The tick's next interval in milliseconds, with the drift correction.
    int nextInterval();
    // forced: the device is looked at again even when its name has not changed.
    void applyLtcOutput(bool forced = false);
    bool ltcOutputIsPlayback() const;
    // Starts the LTC generator at the transport's position.
    void startLtcGenerator();
    AudioDevice* ltcOutputDevice() const;
    // What keeps LTC from the chosen device before it is opened: missing, or the playback's.
    LtcOutputProblem ltcOutputDeviceProblem() const;
    void setLtcOutputState(LtcOutputProblem problem, const std::string& target);
    void applyMtcOutput();
    // The time jumped to position: MIDI time code sends its full frame and starts a new cycle.
    void locateMtcOutput(int64_t position);
    void applyLtcInput();
    void applyMtcInput();
    void dropMtcDecoder();

    std::unique_ptr<TimeCodeRate> m_rate;
    bool m_sendArtNetTC = false;
    bool m_sendMTC = false;
    bool m_sendLTC = false;
    int32_t m_source = SourceNone;
    bool m_lock = false;
    std::string m_mtcInDevice;
    std::string m_mtcOutDevice;
    std::string m_ltcInDevice;
    std::string m_ltcOutDevice;

    // Owned, with the controller as their parent object.
    LTCOutThread* m_ltcOut = nullptr;
    LTCInThread* m_ltcIn = nullptr;
    MTCDecoder* m_mtcIn = nullptr;
    std::unique_ptr<MTCGenerator> m_mtcOut;
    LtcOutputProblem m_ltcOutProblem = LtcOutputProblem::None;
    std::string m_ltcOutTarget;
    std::optional<std::string> m_playbackDevice; // unset: nobody told of a playback

    SmpteTimeCode m_currentCode;
    int64_t m_currentCodeTime = 0; // wall-clock microseconds when m_currentCode was set; 0: none
    TransportClock* m_clock = nullptr;
    // Between transportStarted and transportStopped: quarter frames run (unless the clock is held).
    bool m_transportRunning = false;

    // The tick. m_elapsedStart is where the monotonic counter was restarted.
    QTimer m_timer;
    int64_t m_elapsedStart = 0;
    int64_t m_lastTickNs = 0;
    double m_drift = 0.0; // accumulated timing error in seconds; positive when ticks came early

    QSettings* m_settings;
    MidiDevices* m_midi;
    TimeCodeClock* m_time;
};

} // namespace KX
