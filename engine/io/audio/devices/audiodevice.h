#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace KX {

class AudioBackend;
class AudioBuffer;
class AudioStream;
struct AudioStreamParameters;

// One audio input or output device with one callback stream and a byte ring between the
// stream's callback thread and one blocking reader or writer thread.
//
// Ring: one byte always stays empty so that a full ring differs from an empty one; only the
// producer moves the write position, only the consumer the read position (both atomic, release
// and acquire). Every transfer moves whole frames, so the channels never shift. The callback
// takes no lock and allocates nothing; the blocking side waits on the condition with a timeout
// (a wake that falls between its test and its wait is caught at the next timeout) and gives up
// when its stop flag is set or the stream no longer runs, so no caller hangs on a dead device.
//
// Threads: two users may try to open one device from their own threads (the playback device
// chosen as LTC output, say): open, close and stop are serialised, and the open that finds a
// stream leaves it alone. Close and stop come from the user that opened the device, never while
// a write or read of it is blocked elsewhere.
class AudioDevice
{
  public:
    // Only the device list constructs devices. The back end outlives the device.
    AudioDevice(AudioBackend* backend, const std::string& name, int32_t deviceIndex, bool isInput,
                double defaultSampleRate);
    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens and starts the stream. The channel count is lowered to the device's maximum when
    // more were asked for. False, with no stream left, when the format, the rate or the stream
    // is refused, when the ring size does not fit, or when the device already has a stream.
    virtual bool open(int32_t* channels, uint32_t framesPerBuffer, double sampleRate);
    // Whether open would get as far as opening the stream now: no stream yet, and the library
    // takes the device's format at the rate. Opens nothing, so a stream that the library refuses
    // only when it opens or starts is not foreseen.
    bool canOpen(int32_t channels, double sampleRate) const;
    virtual void close();
    // Blocks until the whole buffer is in the ring (its frames, converted to the stream's
    // channels and format; 16-bit samples saturate at full scale). False when nothing could be
    // written to (an input device, no stream), when the stream stopped running, or when
    // `stopFlag` was set while it waited; the frames moved before that stay in the ring.
    virtual bool write(const AudioBuffer& buffer, const std::atomic<bool>* stopFlag = nullptr);
    // Stops a running stream without closing it.
    virtual void stop();
    virtual std::string name() const;
    virtual void setDeviceIndex(int32_t index);
    virtual double defaultSampleRate() const;

    // Blocks until the buffer is full (16-bit input converted to float, channels mapped onto the
    // buffer's). False as for write; frames not read then are left as they were.
    bool read(AudioBuffer& buffer, const std::atomic<bool>* stopFlag = nullptr);
    // Wakes a blocked read or write so that it looks at its stop flag now.
    void wakeWaiters();

    bool isInput() const { return m_isInput; }
    bool isOpen() const;
    int32_t deviceIndex() const { return m_deviceIndex; }
    bool sixteenBit() const { return m_sixteenBit; }
    double sampleRate() const { return m_sampleRate; }
    int32_t channels() const { return m_channels; }
    int32_t bytesPerFrame() const { return m_bytesPerFrame; }
    uint32_t ringSize() const { return m_ringSize.load(); }
    // Whole frames in the ring now (written and not yet consumed); 0 without a stream.
    uint32_t queuedFrames() const;

    // Ring size in bytes for a stream, or 0 when it does not fit 32 bits: the larger of two
    // latencies' and two buffers' worth of frames, plus the byte that stays empty.
    static uint32_t ringSizeFor(uint32_t bytesPerFrame, double latency, double sampleRate,
                                uint32_t framesPerBuffer);
    // Float to 16-bit as the stream gets it, saturating at -1 and +1 (NaN gives 0).
    static int16_t toInt16(float x);
    static float fromInt16(int16_t s);

  private:
    // The stream's side for `channels` (lowered to the device's maximum) at the rate, in the
    // first sample format the library takes: 32-bit float, else 16-bit. False when it takes none.
    bool streamParameters(int32_t& channels, double sampleRate, AudioStreamParameters& parameters) const;
    void closeLocked();
    static void streamCallback(const void* input, void* output, unsigned long frames, void* userData);
    void process(const void* input, void* output, unsigned long frames);

    size_t freeBytes(uint32_t writePos, uint32_t readPos) const;
    size_t availableBytes(uint32_t writePos, uint32_t readPos) const;
    void copyIn(uint32_t pos, const uint8_t* from, size_t bytes);
    void copyOut(uint32_t pos, uint8_t* to, size_t bytes) const;
    // Waits (timed) until `ready` holds; false on stop flag or a stream that no longer runs.
    template <typename Ready> bool waitFor(Ready ready, const std::atomic<bool>* stopFlag);

    AudioBackend* m_backend;
    std::string m_name;
    int32_t m_deviceIndex;
    const bool m_isInput;
    double m_defaultSampleRate;
    bool m_sixteenBit = false;
    double m_sampleRate = 0.0;
    int32_t m_channels = 0;
    int32_t m_bytesPerFrame = 0;
    uint32_t m_framesPerBuffer = 0;

    mutable std::mutex m_openMutex; // serialises open, close and stop
    std::condition_variable m_ringCondition;
    std::mutex m_ringMutex;
    std::unique_ptr<AudioStream> m_stream;
    std::atomic<uint32_t> m_writePos{0};
    std::atomic<uint32_t> m_readPos{0};
    std::unique_ptr<uint8_t[]> m_ring;
    // Written by open and close on the thread that plays; read by callers on any thread.
    std::atomic<uint32_t> m_ringSize{0};
    // Conversion of whole frames between buffer and stream format; the blocking side only.
    std::vector<uint8_t> m_scratch;
};

} // namespace KX
