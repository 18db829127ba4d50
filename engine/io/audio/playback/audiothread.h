#pragma once

#include "engine/output/playback/audiooutputthread.h"

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace KX {

class AudioDevice;
class OutputSource;

// Mixes the audio of every given output source into 441-frame blocks (10 ms at 44100 Hz) and
// writes them to one audio output device, whose blocking write paces the loop. The projector
// manager keeps one while a source has audio.
//
// Threads: setDeviceName, setSources, start and stop come from the controlling thread; run
// holds `m_mutex` for the whole mixing of a block, so a source is never removed in the middle
// of one. When the device does not open the loop keeps the pace of the blocks itself (the
// sources' positions go on) and tries the device again about once a second.
class AudioThread : public QThread, public AudioOutputThread
{
    Q_OBJECT

  public:
    explicit AudioThread(QObject* parent = nullptr);
    // Stops first; never destroys a thread that still runs.
    ~AudioThread() override;

    // The device of that name from the process-wide device list ("default": the system's
    // default output), or none; a running thread changes over at its next block.
    void setDeviceName(const std::string& name) override;
    // A copy of the list; the first source starts the thread, an empty list stops it.
    void setSources(const std::vector<OutputSource*>& sources) override;

    void start();
    // Waits up to 10 s for the loop to end; a blocked device write gives up at once.
    void stop();
    bool isPlaying() const { return m_running; }

    // Makes threads for the projector manager's seam.
    static std::function<std::unique_ptr<AudioOutputThread>()> factory();

    static constexpr uint32_t blockFrames = 441;
    static constexpr int32_t blockRate = 44100;

  protected:
    void run() override;

  private:
    // Waits until `deadline` or a stop; false on a stop.
    bool paceUntil(std::chrono::steady_clock::time_point deadline);

    std::vector<OutputSource*> m_sources;
    std::mutex m_mutex; // guards m_sources, m_deviceName and m_device
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopRequested{false};
    std::string m_deviceName;
    AudioDevice* m_device = nullptr; // owned by the device list

    // The device the loop writes to now, so that a stop can wake its blocked write.
    std::atomic<AudioDevice*> m_writing{nullptr};
    std::mutex m_paceMutex;
    std::condition_variable m_paceCondition;
};

} // namespace KX
