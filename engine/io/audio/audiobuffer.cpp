/*
 * Manages one malloc'ed block of interleaved samples and does the frame arithmetic for growing,
 * cutting, mixing and analysing it. Sizes go through storageBytes, and the frame count is raised
 * only after the memory is there, so a failed allocation shows as 0 frames rather than as an
 * exception. append and truncate may move the block, so sample pointers taken earlier are no
 * longer valid after them. spectrumAt copies channel 0 into the transform's own input buffer and
 * lets the transform do the rest.
 */
#include "engine/io/audio/audiobuffer.h"

#include "engine/base/saturating.h"
#include "engine/io/audio/constantqtransform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace KX {

namespace {


// Bytes of frames x channels floats, or 0 when that does not fit a size_t.
size_t storageBytes(uint64_t frames, uint64_t channels)
{
    // Two 32-bit counts near their maximum times 4 bytes need about 66 bits, hence the wide
    // product. The result 0 also stands for a product that is really 0, which append has to tell
    // apart.
    const Int128 bytes = Int128(frames) * Int128(channels) * Int128(sizeof(float));
    if (bytes > Int128(std::numeric_limits<size_t>::max()) || bytes > Int128(std::numeric_limits<int64_t>::max()))
        return 0;
    return static_cast<size_t>(bytes);
}

} // namespace

AudioBuffer::AudioBuffer() = default;

AudioBuffer::AudioBuffer(int32_t sampleRate, uint32_t channels)
    : m_sampleRate(sampleRate), m_channels(channels)
{
}

AudioBuffer::AudioBuffer(int32_t sampleRate, uint32_t frames, uint32_t channels)
    : m_sampleRate(sampleRate), m_channels(channels)
{
    const size_t bytes = storageBytes(frames, channels);
    if (bytes == 0)
        return;
    // Zeroed although a caller clears before use: a block read before it is filled must not
    // carry stale memory to the device.
    m_samples = static_cast<float*>(std::calloc(bytes / sizeof(float), sizeof(float)));
    if (m_samples)
        m_frames = frames;
}

AudioBuffer::~AudioBuffer()
{
    release();
}

AudioBuffer::AudioBuffer(AudioBuffer&& other) noexcept
    : m_samples(other.m_samples), m_frames(other.m_frames), m_sampleRate(other.m_sampleRate),
      m_channels(other.m_channels)
{
    // The source gives up the block, so its destructor frees null, which does nothing. Its rate
    // and channel count stay.
    other.m_samples = nullptr;
    other.m_frames = 0;
}

AudioBuffer& AudioBuffer::operator=(AudioBuffer&& other) noexcept
{
    // Without this check a self-move would free the samples it is about to take over.
    if (this != &other) {
        release();
        m_samples = other.m_samples;
        m_frames = other.m_frames;
        m_sampleRate = other.m_sampleRate;
        m_channels = other.m_channels;
        other.m_samples = nullptr;
        other.m_frames = 0;
    }
    return *this;
}

void AudioBuffer::release()
{
    std::free(m_samples);
    m_samples = nullptr;
    m_frames = 0;
}

std::unique_ptr<AudioBuffer> AudioBuffer::clone() const
{
    std::unique_ptr<AudioBuffer> copy(new AudioBuffer(m_sampleRate, m_channels));
    const size_t bytes = storageBytes(m_frames, m_channels);
    if (!m_samples || bytes == 0)
        return copy;
    // Left uninitialised because the copy overwrites each byte. If the allocation fails, the
    // caller gets an empty buffer of the same format, not null.
    copy->m_samples = static_cast<float*>(std::malloc(bytes));
    if (copy->m_samples) {
        std::memcpy(copy->m_samples, m_samples, bytes);
        copy->m_frames = m_frames;
    }
    return copy;
}

void AudioBuffer::clear()
{
    if (m_samples)
        std::memset(m_samples, 0, storageBytes(m_frames, m_channels));
}

float* AudioBuffer::append(uint32_t n)
{
    const uint64_t frames = uint64_t(m_frames) + n;
    const size_t oldBytes = m_samples ? storageBytes(m_frames, m_channels) : 0;
    const size_t bytes = storageBytes(frames, m_channels);
    // Zero bytes count as a failure only when frames and channels are both non-zero; with 0
    // channels the buffer still counts its frames.
    if (frames > std::numeric_limits<uint32_t>::max() || (bytes == 0 && frames * m_channels != 0)) {
        release();
        return nullptr;
    }
    // realloc of 0 bytes may free; keep at least one float so that the result is a valid address.
    float* grown = static_cast<float*>(std::realloc(m_samples, std::max<size_t>(bytes, sizeof(float))));
    // A failed realloc leaves the old block allocated, so it is freed here.
    if (!grown) {
        release();
        return nullptr;
    }
    if (bytes > oldBytes)
        std::memset(reinterpret_cast<char*>(grown) + oldBytes, 0, bytes - oldBytes);
    m_samples = grown;
    m_frames = static_cast<uint32_t>(frames);
    // Appending 50 frames to 100 stereo frames returns the address of sample 200.
    return m_samples + uint64_t(frames - n) * m_channels;
}

void AudioBuffer::truncate(uint32_t frames)
{
    if (frames >= m_frames)
        return;
    m_frames = frames;
    // Giving memory back is optional: when realloc declines, the larger block stays in use.
    if (m_samples) {
        if (float* smaller = static_cast<float*>(
                std::realloc(m_samples, std::max<size_t>(storageBytes(frames, m_channels), sizeof(float)))))
            m_samples = smaller;
    }
}

void AudioBuffer::mixInto(int64_t from, int64_t to, AudioBuffer& destination) const
{
    if (!m_samples || !destination.m_samples || to <= from)
        return;
    const uint32_t k = std::min(m_channels, destination.m_channels);
    if (k == 0)
        return;
    // Source frames [first, last) land on destination frames [first - from, last - from).
    const int64_t first = std::max<int64_t>(from, 0);
    // With from -100, to 400, 1000 source frames and 256 destination frames, first is 0 and last
    // is 156: source frames 0..155 land on 100..255. A `from` past the source's end makes last
    // smaller than first, and the loop does not run.
    const int64_t last =
        std::min<int64_t>({to, int64_t(m_frames), saturateToInt64(Int128(from) + destination.m_frames)});
    for (int64_t j = first; j < last; ++j) {
        const float* src = m_samples + uint64_t(j) * m_channels;
        float* dst = destination.m_samples + uint64_t(j - from) * destination.m_channels;
        for (uint32_t c = 0; c < k; ++c)
            dst[c] += src[c];
    }
}

int64_t AudioBuffer::frameAt(int64_t time, int32_t sampleRate)
{
    // Division of the wide product truncates toward zero, as the 64-bit one would.
    return saturateToInt64(Int128(sampleRate) * Int128(time) / 1000000);
}

int64_t AudioBuffer::timeOfFrame(int64_t frame, int32_t sampleRate)
{
    // Guards the division. Truncation means a round trip can lose a frame: frame 1 at 44100 Hz
    // gives 22 microseconds, and frameAt turns 22 back into frame 0.
    if (sampleRate == 0)
        return 0;
    return saturateToInt64(Int128(frame) * 1000000 / Int128(sampleRate));
}

void AudioBuffer::spectrumAt(ConstantQTransform& transform, uint32_t frame, float* out) const
{
    if (!m_samples || m_channels == 0) {
        std::fill(out, out + transform.bins(), 0.0f);
        return;
    }
    const int64_t size = transform.fftSize();
    // For an FFT size of 4096 and frame 1000 this is -1048, so the first 1048 window values are
    // 0.0.
    const int64_t first = int64_t(frame) - size / 2;
    float* window = transform.input();
    for (int64_t k = 0; k < size; ++k) {
        const int64_t f = first + k;
        window[k] = (f >= 0 && f < int64_t(m_frames)) ? m_samples[uint64_t(f) * m_channels] : 0.0f;
    }
    // The false asks for logarithmic values; silent samples therefore give the transform's floor
    // of -90, not the 0.0 of a buffer without samples.
    transform.transform(window, out, false);
}

} // namespace KX
