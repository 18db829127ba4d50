/*
 * Carries the back end interface over to PortAudio's C API, for streams that run in one direction
 * only. Queries and openStream give their empty or refusing result until initialize has succeeded.
 * openStream turns the neutral parameters into PortAudio's and hands over a stream object that is
 * open but not started; once its owner starts it, PortAudio calls a static function that forwards
 * each period to the callback given at opening. Stream objects have to be destroyed before
 * terminate, because their destructors still use the PortAudio handle.
 */
#include "engine/io/audio/devices/audiobackend_portaudio.h"

#include "engine/io/audio/devices/audiostream.h"

#include <portaudio.h>

#include <cstdio>

namespace KX {

namespace {

PaStreamParameters toPortAudio(const AudioStreamParameters& p)
{
    PaStreamParameters out{};
    out.device = p.deviceIndex;
    out.channelCount = p.channels;
    // Neither format carries paNonInterleaved, so samples are interleaved: all channels of one
    // frame, then the next frame.
    out.sampleFormat = p.format == AudioSampleFormat::Int16 ? paInt16 : paFloat32;
    out.suggestedLatency = p.suggestedLatency;
    out.hostApiSpecificStreamInfo = nullptr;
    return out;
}

// Owns one PortAudio handle. PortAudio keeps this object's address as user data, so the object
// must stay in place while the handle is open.
class PortAudioStream : public AudioStream
{
  public:
    PortAudioStream(AudioStreamCallback callback, void* userData) : m_callback(callback), m_userData(userData)
    {
    }
    ~PortAudioStream() override
    {
        // Null if open failed or was never called. Stopping first waits for pending buffers, so no
        // callback reaches this object after it is gone.
        if (m_stream) {
            Pa_StopStream(m_stream);
            Pa_CloseStream(m_stream);
        }
    }

    bool open(const PaStreamParameters& parameters, bool isInput, double sampleRate,
              unsigned long framesPerBuffer)
    {
        // Passing null for one direction makes the stream input only or output only.
        const PaError error =
            Pa_OpenStream(&m_stream, isInput ? &parameters : nullptr, isInput ? nullptr : &parameters,
                          sampleRate, framesPerBuffer, paNoFlag, &PortAudioStream::process, this);
        if (error != paNoError) {
            std::fprintf(stderr, "audio: cannot open stream: %s\n", Pa_GetErrorText(error));
            // Keeps the destructor from stopping and closing a handle that never opened.
            m_stream = nullptr;
            return false;
        }
        return true;
    }

    bool start() override { return Pa_StartStream(m_stream) == paNoError; }
    bool stop() override { return Pa_StopStream(m_stream) == paNoError; }
    // PortAudio answers 1 for active, 0 for inactive and a negative code for an error; an error
    // thus counts as not active.
    bool isActive() override { return Pa_IsStreamActive(m_stream) == 1; }

  private:
    static int process(const void* input, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
                       PaStreamCallbackFlags, void* userData)
    {
        auto* self = static_cast<PortAudioStream*>(userData);
        self->m_callback(input, output, frames, self->m_userData);
        // The callback's return type is void, so it cannot end the stream; only a stop or close
        // from outside does.
        return paContinue;
    }

    PaStream* m_stream = nullptr;
    AudioStreamCallback m_callback;
    void* m_userData;
};

} // namespace

std::unique_ptr<AudioBackend> AudioBackend::createDefault()
{
    return std::unique_ptr<AudioBackend>(new PortAudioBackend);
}

PortAudioBackend::~PortAudioBackend()
{
    terminate();
}

bool PortAudioBackend::initialize()
{
    // Each successful Pa_Initialize needs its own Pa_Terminate. The flag holds this to one pair,
    // however often either method is called.
    if (!m_initialized) {
        const PaError error = Pa_Initialize();
        if (error != paNoError) {
            std::fprintf(stderr, "audio: cannot initialise PortAudio: %s\n", Pa_GetErrorText(error));
            return false;
        }
        m_initialized = true;
    }
    return true;
}

void PortAudioBackend::terminate()
{
    if (m_initialized) {
        Pa_Terminate();
        m_initialized = false;
    }
}

int PortAudioBackend::deviceCount()
{
    return m_initialized ? Pa_GetDeviceCount() : 0;
}

bool PortAudioBackend::deviceInfo(int index, AudioDeviceInfo& info)
{
    // A negative count, PortAudio's way to report an error, also fails this range test. `info` is
    // left untouched on each false return.
    if (!m_initialized || index < 0 || index >= Pa_GetDeviceCount())
        return false;
    const PaDeviceInfo* device = Pa_GetDeviceInfo(index);
    if (!device)
        return false;
    const PaHostApiInfo* host = Pa_GetHostApiInfo(device->hostApi);
    // The strings belong to PortAudio, so they are copied; a null pointer becomes an empty name
    // because std::string cannot be built from null.
    info.name = device->name ? device->name : "";
    info.hostApiName = host && host->name ? host->name : "";
    info.maxInputChannels = device->maxInputChannels;
    info.maxOutputChannels = device->maxOutputChannels;
    info.defaultSampleRate = device->defaultSampleRate;
    info.defaultLowInputLatency = device->defaultLowInputLatency;
    info.defaultLowOutputLatency = device->defaultLowOutputLatency;
    return true;
}

int PortAudioBackend::defaultInputDevice()
{
    if (!m_initialized)
        return -1;
    const PaDeviceIndex index = Pa_GetDefaultInputDevice();
    return index == paNoDevice ? -1 : index;
}

int PortAudioBackend::defaultOutputDevice()
{
    if (!m_initialized)
        return -1;
    const PaDeviceIndex index = Pa_GetDefaultOutputDevice();
    return index == paNoDevice ? -1 : index;
}

bool PortAudioBackend::isFormatSupported(const AudioStreamParameters& parameters, double sampleRate)
{
    if (!m_initialized)
        return false;
    const PaStreamParameters p = toPortAudio(parameters);
    return Pa_IsFormatSupported(parameters.isInput ? &p : nullptr, parameters.isInput ? nullptr : &p,
                                sampleRate) == paFormatIsSupported;
}

std::unique_ptr<AudioStream> PortAudioBackend::openStream(const AudioStreamParameters& parameters,
                                                          double sampleRate, unsigned long framesPerBuffer,
                                                          AudioStreamCallback callback, void* userData)
{
    if (!m_initialized)
        return nullptr;
    std::unique_ptr<PortAudioStream> stream(new PortAudioStream(callback, userData));
    // On failure the unique_ptr destroys the half-made stream, whose null handle makes its
    // destructor do nothing.
    if (!stream->open(toPortAudio(parameters), parameters.isInput, sampleRate, framesPerBuffer))
        return nullptr;
    return stream;
}

} // namespace KX
