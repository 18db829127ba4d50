/*
 * Moves audio between a caller that may block and a stream callback that may not, through a ring
 * of bytes in the stream's own sample format. open settles channels and format with the back end,
 * sizes the ring and starts the stream; from then on process fills or drains the ring once per
 * period. write and read work at the other end: they wait for at least one frame of space or data,
 * convert if the formats differ, copy, and then publish the new position. The release store of a
 * position comes after the copy it covers, so the other thread never sees bytes that are not
 * ready.
 */
#include "engine/io/audio/devices/audiodevice.h"

#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/devices/audiobackend.h"
#include "engine/io/audio/devices/audiostream.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace KX {

namespace {

// Frames converted per piece between a buffer and the ring.
constexpr size_t kChunkFrames = 1024;

} // namespace

AudioDevice::AudioDevice(AudioBackend* backend, const std::string& name, int32_t deviceIndex, bool isInput,
                         double defaultSampleRate)
    : m_backend(backend), m_name(name), m_deviceIndex(deviceIndex), m_isInput(isInput),
      m_defaultSampleRate(defaultSampleRate)
{
}

AudioDevice::~AudioDevice()
{
    close();
}

bool AudioDevice::isOpen() const
{
    std::lock_guard<std::mutex> lock(m_openMutex);
    return m_stream != nullptr;
}

uint32_t AudioDevice::ringSizeFor(uint32_t bytesPerFrame, double latency, double sampleRate,
                                  uint32_t framesPerBuffer)
{
    // Worked example: 8 bytes per frame, 0.02 s, 48000 Hz and 512 frames give 8 * 2 * 0.02 * 48000
    // = 15360 bytes for latency and 512 * 8 * 2 = 8192 for buffers, so the result is 15361.
    const double latencyBytes = double(bytesPerFrame) * 2.0 * latency * sampleRate;
    // The negated test also catches NaN. The range is checked before the cast because converting a
    // double that does not fit the integer type is undefined.
    if (!(latencyBytes >= 0.0) || latencyBytes >= 4294967296.0)
        return 0;
    size_t bufferBytes = 0;
    if (__builtin_mul_overflow(size_t(framesPerBuffer), size_t(bytesPerFrame), &bufferBytes) ||
        __builtin_mul_overflow(bufferBytes, size_t(2), &bufferBytes))
        return 0;
    const size_t larger = std::max(size_t(latencyBytes), bufferBytes);
    // Excluding the maximum itself leaves room for the extra byte: 4294967294 is the largest size
    // that passes, and gives 4294967295.
    if (larger >= std::numeric_limits<uint32_t>::max())
        return 0;
    return uint32_t(larger + 1);
}

int16_t AudioDevice::toInt16(float x)
{
    // NaN is the one value that differs from itself; it has to go before the clamp, as converting
    // it to an integer is undefined.
    if (!(x == x))
        return 0;
    const float clamped = std::min(1.0f, std::max(-1.0f, x));
    // -1 maps to -32768 and +1 to 32767; truncation toward zero as the conversion always did.
    return int16_t(double(clamped) * 32767.5 - 0.5);
}

float AudioDevice::fromInt16(int16_t s)
{
    // Inverts the scale of toInt16, so -32768 gives exactly -1 and 32767 exactly +1. The half step
    // means that 0 comes back as about 0.000015, not as 0.
    return float((double(s) + 0.5) / 32767.5);
}

bool AudioDevice::streamParameters(int32_t& channels, double sampleRate, AudioStreamParameters& parameters) const
{
    if (!m_backend)
        return false;
    AudioDeviceInfo info;
    if (!m_backend->deviceInfo(m_deviceIndex, info))
        return false;
    // A device without channels in this direction reports 0, which lowers the request to 0 and
    // fails the test below.
    const int maxChannels = m_isInput ? info.maxInputChannels : info.maxOutputChannels;
    if (channels > maxChannels)
        channels = maxChannels;
    if (channels < 1 || !(sampleRate > 0.0))
        return false;
    parameters.deviceIndex = m_deviceIndex;
    parameters.isInput = m_isInput;
    parameters.channels = channels;
    parameters.format = AudioSampleFormat::Float32;
    // Never asks for less than 20 ms, however low the device's own figure is. open sizes the ring
    // from this same value.
    parameters.suggestedLatency =
        std::max(0.02, m_isInput ? info.defaultLowInputLatency : info.defaultLowOutputLatency);
    if (m_backend->isFormatSupported(parameters, sampleRate))
        return true;
    parameters.format = AudioSampleFormat::Int16;
    return m_backend->isFormatSupported(parameters, sampleRate);
}

// `channels` is a copy here, so the caller does not learn of a lowered count; open reports it
// through its pointer.
bool AudioDevice::canOpen(int32_t channels, double sampleRate) const
{
    std::lock_guard<std::mutex> lock(m_openMutex);
    AudioStreamParameters parameters;
    return !m_stream && streamParameters(channels, sampleRate, parameters);
}

bool AudioDevice::open(int32_t* channels, uint32_t framesPerBuffer, double sampleRate)
{
    std::lock_guard<std::mutex> lock(m_openMutex);
    if (m_stream || !channels)
        return false;
    AudioStreamParameters parameters;
    // Writes the lowered count straight into the caller's variable, which therefore may have
    // changed even if a later step fails.
    if (!streamParameters(*channels, sampleRate, parameters))
        return false;
    m_channels = *channels;
    m_sampleRate = sampleRate;
    m_sixteenBit = parameters.format == AudioSampleFormat::Int16;
    m_bytesPerFrame = m_channels * (m_sixteenBit ? 2 : 4);
    m_framesPerBuffer = framesPerBuffer;

    const uint32_t size =
        ringSizeFor(uint32_t(m_bytesPerFrame), parameters.suggestedLatency, m_sampleRate, framesPerBuffer);
    if (size == 0)
        return false;
    // The nothrow form gives null when memory runs out, so that this too ends in a plain false.
    m_ring.reset(new (std::nothrow) uint8_t[size]);
    if (!m_ring)
        return false;
    // Ring, size, positions and frame size must all be set before the stream starts, since the
    // callback may run on its own thread from that moment and uses them without a lock.
    m_ringSize = size;
    m_writePos.store(0);
    m_readPos.store(0);
    // Sized once for a full chunk, so write and read convert without allocating: 8 bytes per frame
    // make 8192 bytes.
    m_scratch.assign(kChunkFrames * size_t(m_bytesPerFrame), 0);

    m_stream =
        m_backend->openStream(parameters, m_sampleRate, framesPerBuffer, &AudioDevice::streamCallback, this);
    if (!m_stream || !m_stream->start()) {
        // Also covers a stream that opened but would not start. The mutex is already held, so
        // close would deadlock here.
        closeLocked();
        return false;
    }
    return true;
}

void AudioDevice::close()
{
    std::lock_guard<std::mutex> lock(m_openMutex);
    closeLocked();
}

void AudioDevice::closeLocked()
{
    // The stream goes first: destroying it ends the callbacks, which would otherwise touch the
    // ring while it is being freed.
    m_stream.reset();
    m_ring.reset();
    m_ringSize = 0;
    m_writePos.store(0);
    m_readPos.store(0);
    m_scratch.clear();
    m_scratch.shrink_to_fit();
}

void AudioDevice::stop()
{
    std::lock_guard<std::mutex> lock(m_openMutex);
    // The stream object and ring stay, so isOpen remains true and open keeps refusing until close.
    // A blocked write or read finds the stream inactive at its next timeout.
    if (m_stream)
        m_stream->stop();
}

std::string AudioDevice::name() const
{
    return m_name;
}

void AudioDevice::setDeviceIndex(int32_t index)
{
    m_deviceIndex = index;
}

double AudioDevice::defaultSampleRate() const
{
    return m_defaultSampleRate;
}

size_t AudioDevice::freeBytes(uint32_t writePos, uint32_t readPos) const
{
    // With a ring of 10, write 7 and read 3 give 3 + 10 - 7 - 1 = 5 free; write 2 and read 6 give
    // 6 - 2 - 1 = 3. Equal positions mean an empty ring, with 9 free.
    return size_t(readPos) + (writePos < readPos ? 0u : m_ringSize.load()) - writePos - 1;
}

size_t AudioDevice::availableBytes(uint32_t writePos, uint32_t readPos) const
{
    // The difference may wrap below zero, but adding the ring size wraps it back: write 2 and read
    // 6 in a ring of 10 give 6. Free and available bytes add up to the ring size minus one.
    return size_t(writePos) - readPos + (writePos < readPos ? m_ringSize.load() : 0u);
}

void AudioDevice::copyIn(uint32_t pos, const uint8_t* from, size_t bytes)
{
    // The ring size is not tied to the frame size, so even a single frame may straddle the end.
    // The second copy takes what is left from the start of the ring, often 0 bytes. The caller
    // must have checked that the bytes fit.
    const size_t first = std::min(bytes, size_t(m_ringSize - pos));
    std::memcpy(m_ring.get() + pos, from, first);
    std::memcpy(m_ring.get(), from + first, bytes - first);
}

void AudioDevice::copyOut(uint32_t pos, uint8_t* to, size_t bytes) const
{
    const size_t first = std::min(bytes, size_t(m_ringSize - pos));
    std::memcpy(to, m_ring.get() + pos, first);
    std::memcpy(to + first, m_ring.get(), bytes - first);
}

void AudioDevice::streamCallback(const void* input, void* output, unsigned long frames, void* userData)
{
    static_cast<AudioDevice*>(userData)->process(input, output, frames);
}

void AudioDevice::process(const void* input, void* output, unsigned long frames)
{
    // The callback gets frames in the stream's format, the same as in the ring, so this side
    // copies without converting.
    const size_t bytes = size_t(frames) * size_t(m_bytesPerFrame);
    const size_t frameBytes = size_t(m_bytesPerFrame);
    if (m_isInput) {
        if (!input)
            return;
        const uint32_t w = m_writePos.load(std::memory_order_relaxed);
        const size_t space = freeBytes(w, m_readPos.load(std::memory_order_acquire));
        // What does not fit is dropped, in whole frames.
        const size_t n = std::min(bytes, space - space % frameBytes);
        if (n == 0)
            return;
        copyIn(w, static_cast<const uint8_t*>(input), n);
        // Published only after the copy; the reader's acquire load of this position then
        // guarantees that it sees the new bytes.
        m_writePos.store(uint32_t((w + n) % m_ringSize), std::memory_order_release);
        m_ringCondition.notify_all();
    } else {
        if (!output)
            return;
        const uint32_t r = m_readPos.load(std::memory_order_relaxed);
        const size_t available = availableBytes(m_writePos.load(std::memory_order_acquire), r);
        // Rounds down to whole frames: 20 bytes available with 8-byte frames allow 16.
        const size_t n = std::min(bytes, available - available % frameBytes);
        if (n > 0) {
            copyOut(r, static_cast<uint8_t*>(output), n);
            m_readPos.store(uint32_t((r + n) % m_ringSize), std::memory_order_release);
            m_ringCondition.notify_all();
        }
        // An empty ring plays silence, never the last samples again.
        std::memset(static_cast<uint8_t*>(output) + n, 0, bytes - n);
    }
}

template <typename Ready> bool AudioDevice::waitFor(Ready ready, const std::atomic<bool>* stopFlag)
{
    // Readiness is tested before the stop flag and the stream state, so data or space already
    // there is still used after a stop. This first test also spares the lock when no wait is
    // needed.
    if (ready())
        return true;
    // About one stream period, within 1..20 ms.
    const double period = m_sampleRate > 0.0 ? double(m_framesPerBuffer) / m_sampleRate : 0.01;
    // 512 frames at 48000 Hz give about 10.7 ms. A buffer size of 0 gives a period of 0, which is
    // raised to 1 ms so that the loop does not spin.
    const auto timeout = std::chrono::microseconds(int64_t(std::min(0.02, std::max(0.001, period)) * 1e6));
    std::unique_lock<std::mutex> lock(m_ringMutex);
    while (!ready()) {
        if ((stopFlag && stopFlag->load()) || !m_stream->isActive())
            return false;
        m_ringCondition.wait_for(lock, timeout);
    }
    return true;
}

uint32_t AudioDevice::queuedFrames() const
{
    // Holding the open mutex keeps close from resetting the ring between the checks and the
    // computation.
    std::lock_guard<std::mutex> lock(m_openMutex);
    if (!m_stream || m_bytesPerFrame <= 0)
        return 0;
    return uint32_t(availableBytes(m_writePos.load(std::memory_order_acquire),
                                   m_readPos.load(std::memory_order_acquire)) /
                    size_t(m_bytesPerFrame));
}

void AudioDevice::wakeWaiters()
{
    std::lock_guard<std::mutex> lock(m_ringMutex);
    m_ringCondition.notify_all();
}

bool AudioDevice::write(const AudioBuffer& buffer, const std::atomic<bool>* stopFlag)
{
    if (m_isInput || !m_stream)
        return false;
    const size_t frames = buffer.frames();
    const size_t sourceChannels = buffer.channels();
    const float* source = buffer.samples();
    if (frames == 0)
        return true;
    if (!source)
        return false;
    const size_t frameBytes = size_t(m_bytesPerFrame);
    // If format and channel count both match, the caller's samples are already laid out as the
    // ring wants them and skip the scratch buffer.
    const bool direct = !m_sixteenBit && sourceChannels == size_t(m_channels);
    size_t done = 0;
    while (done < frames) {
        const bool ok = waitFor(
            [&] {
                return freeBytes(m_writePos.load(std::memory_order_relaxed),
                                 m_readPos.load(std::memory_order_acquire)) >= frameBytes;
            },
            stopFlag);
        if (!ok)
            return false;
        const uint32_t w = m_writePos.load(std::memory_order_relaxed);
        const size_t space = freeBytes(w, m_readPos.load(std::memory_order_acquire)) / frameBytes;
        // A conversion is limited to the 1024 frames that scratch can hold; a direct copy is
        // bounded by space and remaining frames alone, as `frames` is never the smallest of the
        // three on its own.
        const size_t n = std::min({space, frames - done, direct ? frames : kChunkFrames});
        const uint8_t* bytes;
        if (direct) {
            bytes = reinterpret_cast<const uint8_t*>(source + done * sourceChannels);
        } else {
            for (size_t i = 0; i < n; ++i) {
                const float* in = source + (done + i) * sourceChannels;
                for (size_t c = 0; c < size_t(m_channels); ++c) {
                    // Channels map by position: a mono buffer on a stereo stream leaves the second
                    // channel silent, and surplus source channels are dropped.
                    const float x = c < sourceChannels ? in[c] : 0.0f;
                    if (m_sixteenBit) {
                        const int16_t s = toInt16(x);
                        // Copied as bytes because scratch is a byte array, which must not be
                        // accessed through a pointer to another sample type.
                        std::memcpy(m_scratch.data() + i * frameBytes + c * 2, &s, 2);
                    } else {
                        std::memcpy(m_scratch.data() + i * frameBytes + c * 4, &x, 4);
                    }
                }
            }
            bytes = m_scratch.data();
        }
        copyIn(w, bytes, n * frameBytes);
        m_writePos.store(uint32_t((w + n * frameBytes) % m_ringSize), std::memory_order_release);
        done += n;
    }
    return true;
}

bool AudioDevice::read(AudioBuffer& buffer, const std::atomic<bool>* stopFlag)
{
    if (!m_isInput || !m_stream)
        return false;
    const size_t frames = buffer.frames();
    const size_t targetChannels = buffer.channels();
    float* target = buffer.samples();
    if (frames == 0)
        return true;
    if (!target)
        return false;
    const size_t frameBytes = size_t(m_bytesPerFrame);
    const bool direct = !m_sixteenBit && targetChannels == size_t(m_channels);
    size_t done = 0;
    while (done < frames) {
        const bool ok = waitFor(
            [&] {
                return availableBytes(m_writePos.load(std::memory_order_acquire),
                                      m_readPos.load(std::memory_order_relaxed)) >= frameBytes;
            },
            stopFlag);
        if (!ok)
            return false;
        const uint32_t r = m_readPos.load(std::memory_order_relaxed);
        const size_t have = availableBytes(m_writePos.load(std::memory_order_acquire), r) / frameBytes;
        // Takes what has arrived rather than waiting for the full request, so a buffer larger than
        // the ring still fills over several rounds.
        const size_t n = std::min({have, frames - done, direct ? frames : kChunkFrames});
        if (direct) {
            copyOut(r, reinterpret_cast<uint8_t*>(target + done * targetChannels), n * frameBytes);
        } else {
            copyOut(r, m_scratch.data(), n * frameBytes);
            for (size_t i = 0; i < n; ++i) {
                float* out = target + (done + i) * targetChannels;
                for (size_t c = 0; c < targetChannels; ++c) {
                    float x = 0.0f;
                    // Target channels beyond the stream's get silence; stream channels beyond the
                    // target's are read from the ring but discarded.
                    if (c < size_t(m_channels)) {
                        if (m_sixteenBit) {
                            int16_t s;
                            std::memcpy(&s, m_scratch.data() + i * frameBytes + c * 2, 2);
                            x = fromInt16(s);
                        } else {
                            std::memcpy(&x, m_scratch.data() + i * frameBytes + c * 4, 4);
                        }
                    }
                    out[c] = x;
                }
            }
        }
        // Moved only once the samples are out, because the callback may overwrite that space as
        // soon as it sees the new position.
        m_readPos.store(uint32_t((r + n * frameBytes) % m_ringSize), std::memory_order_release);
        m_ringCondition.notify_all();
        done += n;
    }
    return true;
}

} // namespace KX
