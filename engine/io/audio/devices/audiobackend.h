#pragma once

#include <memory>
#include <string>

namespace KX {

class AudioStream;

// What a back end reports of one device at a scan.
struct AudioDeviceInfo
{
    std::string name;
    std::string hostApiName;
    int maxInputChannels = 0;
    int maxOutputChannels = 0;
    double defaultSampleRate = 0.0;
    double defaultLowInputLatency = 0.0;  // seconds
    double defaultLowOutputLatency = 0.0; // seconds
};

enum class AudioSampleFormat { Float32, Int16 };

// One side of a stream: an input device's input or an output device's output.
struct AudioStreamParameters
{
    int deviceIndex = -1;
    bool isInput = false;
    int channels = 0;
    AudioSampleFormat format = AudioSampleFormat::Float32;
    double suggestedLatency = 0.0; // seconds
};

// Called on the back end's audio thread for every period of `frames` frames: input holds them
// for an input stream, output is to be filled for an output stream (the other side is null).
// It must not block, lock or allocate.
using AudioStreamCallback = void (*)(const void* input, void* output, unsigned long frames, void* userData);

// The audio library behind the device list: device discovery and callback streams. One back end
// per process, owned by the device list; every call but the stream callbacks comes from the
// threads that use devices, one at a time per stream.
class AudioBackend
{
  public:
    virtual ~AudioBackend() = default;

    virtual bool initialize() = 0;
    virtual void terminate() = 0;

    // Number of devices; below 1 when there are none or the library failed.
    virtual int deviceCount() = 0;
    virtual bool deviceInfo(int index, AudioDeviceInfo& info) = 0;
    // The library's default devices, -1 for none.
    virtual int defaultInputDevice() = 0;
    virtual int defaultOutputDevice() = 0;

    virtual bool isFormatSupported(const AudioStreamParameters& parameters, double sampleRate) = 0;
    // An opened, not yet started stream, or null when the library refuses it.
    virtual std::unique_ptr<AudioStream> openStream(const AudioStreamParameters& parameters,
                                                    double sampleRate, unsigned long framesPerBuffer,
                                                    AudioStreamCallback callback, void* userData) = 0;

    // The back end of this build (the file CMake compiles picks it).
    static std::unique_ptr<AudioBackend> createDefault();
};

} // namespace KX
