#pragma once

#include "engine/output/playback/audiooutputthread.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace KX {
class AudioBuffer;
}

namespace KXTest {

// Stands in for the audio thread the projector manager keeps while a source has audio: records
// every call it receives (into a log that outlives it, so a test sees its deletion too) and
// mixes a block from its sources when the test asks, as the audio thread would every 10 ms.
class RecordingAudioOutputThread : public KX::AudioOutputThread
{
  public:
    struct Log
    {
        // "created", "device <name>", "sources <count>", "deleted", in order of arrival.
        std::vector<std::string> calls;
        std::vector<KX::OutputSource*> sources; // the last list handed over
        int alive = 0;                          // threads made and not yet deleted
        RecordingAudioOutputThread* current = nullptr;
        std::mutex mutex;

        std::vector<std::string> takeCalls();
    };

    explicit RecordingAudioOutputThread(std::shared_ptr<Log> log);
    ~RecordingAudioOutputThread() override;

    void setDeviceName(const std::string& name) override;
    void setSources(const std::vector<KX::OutputSource*>& sources) override;

    // Asks every source of the last list to mix into the buffer, in order.
    void mixBlock(KX::AudioBuffer& buffer);

    // A factory for the manager that makes threads recording into `log`.
    static std::function<std::unique_ptr<KX::AudioOutputThread>()> factory(std::shared_ptr<Log> log);

  private:
    std::shared_ptr<Log> m_log;
};

} // namespace KXTest
