#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace KX {
class Act;
class AudioBuffer;
class ConstantQTransform;
} // namespace KX

namespace TimeLine {

// One column of the timeline's spectrogram: 16384 frames of the act's mixed audio around a time,
// analysed by a constant-Q transform of 48 bins per octave at the block's rate, turned into grey
// pixels. The transform and the block are built once; a column allocates nothing. One thread.
class SpectrogramColumn
{
  public:
    static constexpr int BinsPerOctave = 48;
    static constexpr uint32_t BlockFrames = 16384;

    explicit SpectrogramColumn(int32_t sampleRate);
    ~SpectrogramColumn();
    SpectrogramColumn(const SpectrogramColumn&) = delete;
    SpectrogramColumn& operator=(const SpectrogramColumn&) = delete;

    int32_t sampleRate() const { return m_sampleRate; }
    int bins() const;

    // Levels of every bin at `time` (µs) into levels(): the block starts at the frame of the
    // time less half a block (at 0 near the start) and the window is centred on the time's frame.
    // compute is mix then analyse; only mix reads the show tree, under its read lock.
    void compute(const KX::Act& act, int64_t time);
    void mix(const KX::Act& act, int64_t time);
    void analyse();
    const float* levels() const { return m_levels.data(); }

    // The grey of a level: level x 100 held to 0..255, opaque.
    static uint32_t grey(float level);

  private:
    int32_t m_sampleRate;
    uint32_t m_centre = 0;
    std::unique_ptr<KX::ConstantQTransform> m_transform;
    std::unique_ptr<KX::AudioBuffer> m_block;
    std::vector<float> m_levels;
};

} // namespace TimeLine
