#pragma once

#include "engine/io/smptetimecode.h"

#include <QThread>

#include <atomic>
#include <string>

struct LTCDecoder;

namespace KX {

class AudioDevice;

// Reads LTC from an audio input (1 channel, 48000 Hz, 480-frame periods) and emits every
// decoded code on its own thread; the timecode controller takes them by a queued connection.
// Starting and stopping come from the controller's (main) thread.
class LTCInThread : public QThread
{
    Q_OBJECT

  public:
    explicit LTCInThread(QObject* parent = nullptr);
    ~LTCInThread() override;

    // True at once when already reading; false when the device is not in the list or does not
    // open. "default" names the system's default input.
    bool startReading(const std::string& deviceName);
    // Ends the loop at its next read (a blocked read gives up at once), then closes the device.
    void stopReading();
    std::string deviceName() const;
    bool isReading() const { return m_running; }

  signals:
    void tcReceived(SmpteTimeCode tc);

  protected:
    void run() override;

  private:
    LTCDecoder* m_decoder = nullptr;
    bool m_running = false;
    std::atomic<bool> m_stopRequested{true};
    AudioDevice* m_device = nullptr; // owned by the device list
};

} // namespace KX
