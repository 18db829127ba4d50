#pragma once

#include "engine/io/audio/devices/audiobackend.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace KX {

// An audio back end in memory, driven by a test clock: its streams run their callbacks only
// when `advance` or `runPeriods` is called, on the calling thread, so a test decides exactly how
// much audio a device consumes or produces. Output streams record what they played; input
// streams take the bytes fed to their device (silence when none are left).
//
// Thread rule: advance, runPeriods and the stream operations take one mutex, so closing a
// stream waits for a callback in progress, as the real library does. The callbacks themselves
// run under that mutex and must not call back into the fake.
class FakeAudioBackend : public AudioBackend
{
  public:
    struct Device
    {
        std::string name = "Fake";
        std::string hostApiName = "Fake";
        int maxInputChannels = 0;
        int maxOutputChannels = 2;
        double defaultSampleRate = 48000.0;
        double defaultLowLatency = 0.01;
        bool floatSupported = true;
        bool int16Supported = true;
        std::vector<double> sampleRates; // empty: any rate
        bool openFails = false;
        bool startFails = false;
    };

    // What one opened stream was asked for.
    struct StreamRecord
    {
        AudioStreamParameters parameters;
        double sampleRate = 0.0;
        unsigned long framesPerBuffer = 0;
    };

    FakeAudioBackend();
    ~FakeAudioBackend() override;

    // Before the device list scans. Returns the device's index.
    int addDevice(const Device& device);
    void setDefaultInputDevice(int index);
    void setDefaultOutputDevice(int index);
    void setInitializeFails(bool fails);

    // Runs every started stream for the frames `us` microseconds hold at its rate, in whole
    // periods (the remainder is carried to the next call).
    void advance(int64_t us);
    // Runs every started stream for n periods.
    void runPeriods(int n);

    // Bytes played by the output streams of a device since the last take, in the stream's format.
    std::vector<uint8_t> takeOutput(int deviceIndex);
    // The same for float streams, as samples.
    std::vector<float> takeOutputFloats(int deviceIndex);
    // Bytes an input stream of the device will deliver, in its format.
    void feedInput(int deviceIndex, const void* bytes, size_t size);
    void feedInputFloats(int deviceIndex, const std::vector<float>& samples);
    size_t pendingInput(int deviceIndex) const;

    // Every stream opened so far, in order.
    std::vector<StreamRecord> openedStreams() const;
    int openStreamCount() const;
    // Ends a device's running streams as a vanished device would: no more callbacks, inactive.
    void killStreams(int deviceIndex);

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

    class Stream;

  private:
    friend class Stream;
    void runLocked(Stream& stream, unsigned long frames);
    bool validIndex(int index) const { return index >= 0 && size_t(index) < m_devices.size(); }

    mutable std::mutex m_mutex;
    std::vector<Device> m_devices;
    std::vector<std::vector<uint8_t>> m_output;
    std::vector<std::deque<uint8_t>> m_input;
    std::vector<Stream*> m_streams;
    std::vector<StreamRecord> m_records;
    std::vector<uint8_t> m_scratch;
    int m_defaultInput = -1;
    int m_defaultOutput = -1;
    bool m_initializeFails = false;
    bool m_initialized = false;
};

} // namespace KX
