/*
 * Declares the back end that answers through PortAudio once initialize has succeeded, and until
 * then reports no devices and refuses streams.
 */
#pragma once

#include "engine/io/audio/devices/audiobackend.h"

namespace KX {

// The PortAudio back end: device list, format checks and callback streams.
class PortAudioBackend : public AudioBackend
{
  public:
    PortAudioBackend() = default;
    ~PortAudioBackend() override;

    bool initialize() override;
    void terminate() override;

    int deviceCount() override;
    bool deviceInfo(int index, AudioDeviceInfo& info) override;
    int defaultInputDevice() override;
    int defaultOutputDevice() override;

    bool isFormatSupported(const AudioStreamParameters& parameters, double sampleRate) override;
    std::unique_ptr<AudioStream> openStream(const AudioStreamParameters& parameters, double sampleRate,
                                            unsigned long framesPerBuffer, AudioStreamCallback callback,
                                            void* userData) override;

  private:
    // True between a successful Pa_Initialize and the matching Pa_Terminate. The other methods
    // test it before they call PortAudio, and the destructor relies on it to terminate at most
    // once.
    bool m_initialized = false;
};

} // namespace KX
