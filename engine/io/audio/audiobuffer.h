#pragma once

#include <cstdint>
#include <memory>

namespace KX {

class ConstantQTransform;

// A block of interleaved 32-bit float samples (full scale -1.0 .. +1.0) with its frame count,
// sample rate and channel count: decoded media audio, the blocks the audio thread plays and the
// blocks the timecode threads read and write. A plain value owned by one thread at a time; decoded
// media audio is shared read-only between threads once handed over.
//
// Sample and time arithmetic is signed 64-bit; products that could overflow are taken in 128 bits
// and saturated, so hostile times from a document never wrap.
class AudioBuffer
{
  public:
    // 44100 Hz, two channels, no frames.
    AudioBuffer();
    AudioBuffer(int32_t sampleRate, uint32_t channels);
    // Storage for frames x channels samples, zeroed. When the storage cannot be had the buffer
    // is empty (0 frames, no samples).
    AudioBuffer(int32_t sampleRate, uint32_t frames, uint32_t channels);
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;
    AudioBuffer(AudioBuffer&& other) noexcept;
    AudioBuffer& operator=(AudioBuffer&& other) noexcept;

    // Same format, a copy of the samples.
    std::unique_ptr<AudioBuffer> clone() const;

    float* samples() { return m_samples; }
    const float* samples() const { return m_samples; }
    uint32_t frames() const { return m_frames; }
    int32_t sampleRate() const { return m_sampleRate; }
    uint32_t channels() const { return m_channels; }
    // Sample (frame, channel); the caller keeps both in range.
    float sample(uint32_t frame, uint32_t channel) const
    {
        return m_samples[uint64_t(frame) * m_channels + channel];
    }

    // Every sample 0.0.
    void clear();
    // Grows the buffer by n frames (existing samples kept, the new ones zeroed) and returns the
    // first new frame. When the memory cannot be had the buffer becomes empty and null is returned.
    float* append(uint32_t n);
    // Keeps only the first `frames` frames; nothing changes when the buffer holds no more.
    void truncate(uint32_t frames);

    // Adds this buffer's frames [from, to) into `destination` from its frame 0 on: destination
    // frame j receives frame from + j, over the channels both have, within both lengths. A
    // negative `from` leaves the first -from destination frames untouched. No clipping.
    void mixInto(int64_t from, int64_t to, AudioBuffer& destination) const;

    // The frame of a time in microseconds at this buffer's rate: rate x time / 1 000 000,
    // truncated toward zero.
    int64_t frameAt(const int64_t& time) const { return frameAt(time, m_sampleRate); }
    static int64_t frameAt(int64_t time, int32_t sampleRate);
    // The time in microseconds of a frame: frame x 1 000 000 / rate, truncated; 0 at rate 0.
    static int64_t timeOfFrame(int64_t frame, int32_t sampleRate);

    // The logarithmic constant-Q spectrum of channel 0 over the transform's window centred on
    // `frame` (frames outside the buffer count as 0.0): transform.bins() values into `out`, all 0
    // without samples. The samples are taken at the transform's rate; callers analyse a buffer with
    // a transform built for the buffer's own rate.
    void spectrumAt(ConstantQTransform& transform, uint32_t frame, float* out) const;

  private:
    void release();

    float* m_samples = nullptr; // malloc'ed; null when the buffer has no storage
    uint32_t m_frames = 0;
    int32_t m_sampleRate = 44100;
    uint32_t m_channels = 2;
};

} // namespace KX
