/*
 * Adds a predictable signal to each audio block it is handed, so that tests can compare what a
 * device plays with a known value. The thread that mixes drives mixAudio, while a test may poll
 * calls() and formats() from its own thread. The call count is atomic and the format list is
 * locked for that reason; the play position has no guard, so only one thread at a time may mix a
 * source.
 */
#pragma once

#include "engine/io/audio/audiobuffer.h"
#include "engine/lighting/preset.h"
#include "engine/output/playback/outputsource.h"

#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

namespace KXTest {

// An output source with audio only: a sine (or, at frequency 0, a constant) of the given
// amplitude on every channel of the block, at its own play position. Records the blocks it
// was handed.
class ToneSource : public KX::OutputSource
{
  public:
    ToneSource(double frequency, float amplitude) : m_frequency(frequency), m_amplitude(amplitude) {}

    void renderFrame(const KX::RenderSettings*, KX::RenderContext&, const int64_t*,
                     KX::OutputPointList&) override
    {
    }
    std::unique_ptr<KX::Lighting::Preset> currentPreset() override { return nullptr; }
    std::vector<std::string> targetNames() override { return {}; }
    KX::Projector* projector() override { return nullptr; }
    bool hasAudio() override { return true; }

    // Adds to the samples already in the block, so several sources sum up. The lock covers only
    // the format list.
    void mixAudio(KX::AudioBuffer& block) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_formats.push_back({block.frames(), block.channels(), block.sampleRate()});
        }
        float* out = block.samples();
        for (uint32_t k = 0; k < block.frames(); ++k) {
            const double t = double(m_position + k) / block.sampleRate();
            const float v =
                m_frequency > 0 ? float(m_amplitude * std::sin(2 * M_PI * m_frequency * t)) : m_amplitude;
            for (uint32_t c = 0; c < block.channels(); ++c)
                out[size_t(k) * block.channels() + c] += v;
        }
        // The position counts frames, not samples, which keeps the sine's phase continuous: after
        // 441 frames at 44100 the next block starts at 0.01 s.
        m_position += block.frames();
        // Raised last, so a count of n means that n blocks are completely mixed.
        ++m_calls;
    }

    struct Format
    {
        uint32_t frames;
        uint32_t channels;
        int32_t rate;
    };
    // Returns a copy made under the lock, so the caller can walk it while mixing goes on.
    std::vector<Format> formats()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_formats;
    }
    int calls() const { return m_calls; }

  private:
    double m_frequency;
    float m_amplitude;
    uint64_t m_position = 0;
    std::atomic<int> m_calls{0};
    std::mutex m_mutex;
    std::vector<Format> m_formats;
};

} // namespace KXTest
