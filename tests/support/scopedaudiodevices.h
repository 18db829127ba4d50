#pragma once

#include "engine/io/audio/devices/fake/audiobackend_fake.h"
#include "engine/io/audio/devices/audiodevice.h"
#include "engine/io/audio/devices/audiodevices.h"

#include <QDeadlineTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace KXTest {

// A device list over a fake back end, made the process-wide list for the test's life and the
// previous one put back after it.
class ScopedAudioDevices
{
  public:
    explicit ScopedAudioDevices(const std::vector<KX::FakeAudioBackend::Device>& devices)
        : m_previous(KX::AudioDevices::instance())
    {
        std::unique_ptr<KX::FakeAudioBackend> backend(new KX::FakeAudioBackend);
        for (const auto& d : devices)
            backend->addDevice(d);
        m_backend = backend.get();
        m_list.reset(new KX::AudioDevices(std::move(backend)));
        m_list->updateDevices();
        KX::AudioDevices::setInstance(m_list.get());
    }
    ~ScopedAudioDevices()
    {
        m_list.reset();
        KX::AudioDevices::setInstance(m_previous);
    }
    ScopedAudioDevices(const ScopedAudioDevices&) = delete;
    ScopedAudioDevices& operator=(const ScopedAudioDevices&) = delete;

    KX::FakeAudioBackend& backend() { return *m_backend; }
    KX::AudioDevices& list() { return *m_list; }

    static KX::FakeAudioBackend::Device output(const std::string& name, int channels, double rate = 48000)
    {
        KX::FakeAudioBackend::Device d;
        d.name = name;
        d.maxOutputChannels = channels;
        d.defaultSampleRate = rate;
        return d;
    }
    static KX::FakeAudioBackend::Device input(const std::string& name, int channels, double rate = 48000)
    {
        KX::FakeAudioBackend::Device d;
        d.name = name;
        d.maxInputChannels = channels;
        d.maxOutputChannels = 0;
        d.defaultSampleRate = rate;
        return d;
    }

    // Polls (bounded in real time) until the condition holds.
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!done()) {
            if (deadline.hasExpired())
                return done();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    // Plays `periods` periods of an output device whose writer keeps its ring filled, each
    // only once the writer has queued a full period, so that nothing underruns; returns the
    // samples played. False in `ok` when the writer stalled.
    std::vector<float> playFed(int deviceIndex, KX::AudioDevice* device, int periods, uint32_t periodFrames,
                               bool* ok)
    {
        std::vector<float> played;
        *ok = true;
        for (int i = 0; i < periods; ++i) {
            if (!waitUntil([&] { return device->queuedFrames() >= periodFrames; })) {
                *ok = false;
                break;
            }
            m_backend->runPeriods(1);
            const std::vector<float> out = m_backend->takeOutputFloats(deviceIndex);
            played.insert(played.end(), out.begin(), out.end());
        }
        return played;
    }

  private:
    KX::AudioDevices* m_previous;
    KX::FakeAudioBackend* m_backend;
    std::unique_ptr<KX::AudioDevices> m_list;
};

} // namespace KXTest
