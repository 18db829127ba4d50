/*
 * Simulates an audio library in memory, with one mutex over the devices, the byte queues and the
 * list of open streams. Opening a stream registers a raw pointer in that list and the stream's
 * destructor takes it out again. The clock calls walk the list and run the callbacks of streams
 * that are started and not killed, moving bytes from a device's input queue or into its output
 * record. Device indexes are positions in three parallel vectors, and queries fail or give -1
 * until initialisation succeeds.
 */
#include "engine/io/audio/devices/fake/audiobackend_fake.h"

#include "engine/io/audio/devices/audiostream.h"

#include <algorithm>
#include <cstring>

namespace KX {

class FakeAudioBackend::Stream : public AudioStream
{
  public:
    Stream(FakeAudioBackend* owner, const StreamRecord& record, AudioStreamCallback callback, void* userData)
        : owner(owner), record(record), callback(callback), userData(userData)
    {
        // A stereo stream has 4 bytes per frame in Int16 and 8 in the other format.
        const int bytesPerSample = record.parameters.format == AudioSampleFormat::Int16 ? 2 : 4;
        bytesPerFrame = size_t(record.parameters.channels) * bytesPerSample;
    }
    // Taking the owner's mutex makes the destructor wait for a running callback, and no later
    // clock call can find the stream. The back end must therefore outlive its streams.
    ~Stream() override
    {
        std::lock_guard<std::mutex> lock(owner->m_mutex);
        auto& list = owner->m_streams;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }

    bool start() override
    {
        std::lock_guard<std::mutex> lock(owner->m_mutex);
        // The index was checked when the stream was opened and devices are not removed, so it is
        // still valid here.
        if (owner->m_devices[record.parameters.deviceIndex].startFails)
            return false;
        started = true;
        // A successful start also revives a stream that was killed.
        killed = false;
        return true;
    }
    bool stop() override
    {
        std::lock_guard<std::mutex> lock(owner->m_mutex);
        started = false;
        return true;
    }
    bool isActive() override
    {
        std::lock_guard<std::mutex> lock(owner->m_mutex);
        return started && !killed;
    }

    FakeAudioBackend* owner;
    StreamRecord record;
    AudioStreamCallback callback;
    void* userData;
    size_t bytesPerFrame = 0;
    // Frames of clock time not yet played, less than one period between calls to advance. Stopping
    // doesn't reset it, so a restarted stream carries on from the remainder.
    double pendingFrames = 0.0;
    bool started = false;
    bool killed = false;
};

FakeAudioBackend::FakeAudioBackend() = default;

FakeAudioBackend::~FakeAudioBackend() = default;

int FakeAudioBackend::addDevice(const Device& device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices.push_back(device);
    // Both queues grow together with the device list, as all three are indexed by the device
    // index.
    m_output.emplace_back();
    m_input.emplace_back();
    return int(m_devices.size()) - 1;
}

void FakeAudioBackend::setDefaultInputDevice(int index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_defaultInput = index;
}

void FakeAudioBackend::setDefaultOutputDevice(int index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_defaultOutput = index;
}

void FakeAudioBackend::setInitializeFails(bool fails)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_initializeFails = fails;
}

// Runs one callback of the given length. The caller must hold m_mutex, which also protects the
// scratch buffer shared by all streams; that buffer only grows.
void FakeAudioBackend::runLocked(Stream& stream, unsigned long frames)
{
    const size_t bytes = frames * stream.bytesPerFrame;
    if (m_scratch.size() < bytes)
        m_scratch.resize(bytes);
    const int index = stream.record.parameters.deviceIndex;
    if (stream.record.parameters.isInput) {
        std::deque<uint8_t>& queue = m_input[index];
        // Whole frames from the queue, silence after it.
        const size_t take = std::min(bytes, queue.size() - queue.size() % stream.bytesPerFrame);
        // With 4-byte frames, 10 queued bytes and a request for 480 frames, 8 bytes are taken, 2
        // stay queued until their frame is complete, and the other 1912 bytes are silence.
        std::copy(queue.begin(), queue.begin() + take, m_scratch.begin());
        queue.erase(queue.begin(), queue.begin() + take);
        std::fill(m_scratch.begin() + take, m_scratch.begin() + bytes, 0);
        stream.callback(m_scratch.data(), nullptr, frames, stream.userData);
    } else {
        // A pattern the callback must overwrite: a callback that leaves bytes unset shows up.
        std::fill(m_scratch.begin(), m_scratch.begin() + bytes, 0x5a);
        stream.callback(nullptr, m_scratch.data(), frames, stream.userData);
        // Streams on the same device are not mixed: each appends its period in the order the
        // callbacks run.
        m_output[index].insert(m_output[index].end(), m_scratch.begin(), m_scratch.begin() + bytes);
    }
}

void FakeAudioBackend::advance(int64_t us)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Opening and destroying streams need the mutex held here, so the list can't change during the
    // walk.
    for (Stream* stream : m_streams) {
        if (!stream->started || stream->killed)
            continue;
        // A stream opened with 0 frames per buffer gets 10 ms periods, 480 frames at 48000 Hz. The
        // minimum of 1 matters for rates under 100 Hz, where a period of 0 would keep the loop
        // below from ending.
        const unsigned long period =
            stream->record.framesPerBuffer
                ? stream->record.framesPerBuffer
                : std::max<unsigned long>(1, (unsigned long)(stream->record.sampleRate / 100));
        // At 48000 Hz, 25000 us add 1200 frames: two periods of 480 run and 240 are carried.
        // Another 5000 us add 240 more, which completes a third period.
        stream->pendingFrames += double(us) * stream->record.sampleRate / 1e6;
        while (stream->pendingFrames >= double(period)) {
            stream->pendingFrames -= double(period);
            runLocked(*stream, period);
        }
    }
}

void FakeAudioBackend::runPeriods(int n)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The period loop is the outer one, so two streams run as A, B, A, B, whereas advance finishes
    // all periods of one stream before the next. The remainder kept by advance is not touched.
    for (int i = 0; i < n; ++i)
        for (Stream* stream : m_streams) {
            if (!stream->started || stream->killed)
                continue;
            const unsigned long period =
                stream->record.framesPerBuffer
                    ? stream->record.framesPerBuffer
                    : std::max<unsigned long>(1, (unsigned long)(stream->record.sampleRate / 100));
            runLocked(*stream, period);
        }
}

std::vector<uint8_t> FakeAudioBackend::takeOutput(int deviceIndex)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<uint8_t> out;
    // Swapping hands over the record and leaves an empty one, so each byte is returned once. An
    // unknown index gives an empty result.
    if (validIndex(deviceIndex))
        out.swap(m_output[deviceIndex]);
    return out;
}

std::vector<float> FakeAudioBackend::takeOutputFloats(int deviceIndex)
{
    const std::vector<uint8_t> bytes = takeOutput(deviceIndex);
    // Bytes at the end that don't fill a whole float are dropped, and are gone from the record
    // too.
    std::vector<float> out(bytes.size() / sizeof(float));
    if (!out.empty())
        std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    return out;
}

// Appends to what is already queued. A part of a frame may be fed; it waits until later bytes
// complete it.
void FakeAudioBackend::feedInput(int deviceIndex, const void* bytes, size_t size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!validIndex(deviceIndex))
        return;
    const auto* p = static_cast<const uint8_t*>(bytes);
    m_input[deviceIndex].insert(m_input[deviceIndex].end(), p, p + size);
}

void FakeAudioBackend::feedInputFloats(int deviceIndex, const std::vector<float>& samples)
{
    feedInput(deviceIndex, samples.data(), samples.size() * sizeof(float));
}

size_t FakeAudioBackend::pendingInput(int deviceIndex) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return validIndex(deviceIndex) ? m_input[deviceIndex].size() : 0;
}

// Records remain after their streams are closed, while openStreamCount counts only streams that
// still exist.
std::vector<FakeAudioBackend::StreamRecord> FakeAudioBackend::openedStreams() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_records;
}

int FakeAudioBackend::openStreamCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_streams.size());
}

// Only sets a flag: the streams stay registered and still count as open until they are destroyed.
void FakeAudioBackend::killStreams(int deviceIndex)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Stream* stream : m_streams)
        if (stream->record.parameters.deviceIndex == deviceIndex)
            stream->killed = true;
}

bool FakeAudioBackend::initialize()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A failed initialisation also clears an earlier successful one.
    m_initialized = !m_initializeFails;
    return m_initialized;
}

// Devices, queues and open streams are kept, so a later initialisation finds the same devices at
// the same indexes.
void FakeAudioBackend::terminate()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_initialized = false;
}

int FakeAudioBackend::deviceCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // -1 tells an uninitialised back end from one that has no devices, which gives 0.
    return m_initialized ? int(m_devices.size()) : -1;
}

bool FakeAudioBackend::deviceInfo(int index, AudioDeviceInfo& info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_initialized || !validIndex(index))
        return false;
    const Device& d = m_devices[index];
    info.name = d.name;
    info.hostApiName = d.hostApiName;
    info.maxInputChannels = d.maxInputChannels;
    info.maxOutputChannels = d.maxOutputChannels;
    info.defaultSampleRate = d.defaultSampleRate;
    info.defaultLowInputLatency = d.defaultLowLatency;
    info.defaultLowOutputLatency = d.defaultLowLatency;
    return true;
}

int FakeAudioBackend::defaultInputDevice()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_initialized ? m_defaultInput : -1;
}

int FakeAudioBackend::defaultOutputDevice()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_initialized ? m_defaultOutput : -1;
}

bool FakeAudioBackend::isFormatSupported(const AudioStreamParameters& parameters, double sampleRate)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_initialized || !validIndex(parameters.deviceIndex))
        return false;
    const Device& d = m_devices[parameters.deviceIndex];
    // The limit depends on the direction: a device with 0 input channels refuses every input
    // format, as at least one channel is required.
    const int max = parameters.isInput ? d.maxInputChannels : d.maxOutputChannels;
    if (parameters.channels < 1 || parameters.channels > max)
        return false;
    // Rates are compared exactly, so 44100.5 doesn't match a listed 44100.
    if (!d.sampleRates.empty() &&
        std::find(d.sampleRates.begin(), d.sampleRates.end(), sampleRate) == d.sampleRates.end())
        return false;
    return parameters.format == AudioSampleFormat::Int16 ? d.int16Supported : d.floatSupported;
}

std::unique_ptr<AudioStream> FakeAudioBackend::openStream(const AudioStreamParameters& parameters,
                                                          double sampleRate, unsigned long framesPerBuffer,
                                                          AudioStreamCallback callback, void* userData)
{
    StreamRecord record{parameters, sampleRate, framesPerBuffer};
    std::lock_guard<std::mutex> lock(m_mutex);
    // Format, channels and rate are not checked against the device here; only isFormatSupported
    // does that. A refused open leaves no record.
    if (!m_initialized || !validIndex(parameters.deviceIndex) || m_devices[parameters.deviceIndex].openFails)
        return nullptr;
    m_records.push_back(record);
    std::unique_ptr<Stream> stream(new Stream(this, record, callback, userData));
    // The caller owns the stream and the list only refers to it. It gets no callbacks until it is
    // started.
    m_streams.push_back(stream.get());
    return stream;
}

} // namespace KX
