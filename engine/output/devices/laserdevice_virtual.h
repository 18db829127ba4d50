#pragma once

#include "engine/output/devices/devicesample.h"
#include "engine/output/devices/laserdevice.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace KX {

class TimeSource;
class VirtualDmxPort;

// A laser output device that exists only in memory: it scans what it is written at the written
// rate against a time source, reports busy while more than its buffer time is queued, and
// records what it received (in memory and, when asked, as raw 16-byte samples to a file). It
// lets a new user play a show and watch it in the preview without hardware, and lets tests see
// exactly what a projector sent.
//
// Output calls come from one projector thread; the counters may be read from any thread.
class VirtualLaserDevice : public LaserDevice
{
public:
    struct Config
    {
        std::string label = "Virtual";
        uint32_t maxPointsPerSecond = 100000;
        int dmxPorts = 0;             // output ports named "<device> DMX <n>"
        int64_t bufferTime = 100000;  // µs of queued samples above which status reports busy
        int firmwareResult = 0;       // what updateFirmware answers
        int labelResult = 0;          // what writeLabel answers
        int openResult = 1;           // what open answers; the device opens only when > 0
        bool connected = true;        // what isConnected answers
        bool recordSamples = true;    // keep every received sample in memory
        std::string recordFile;       // append raw samples here when not empty
    };

    // The time source must outlive the device; null takes the steady clock.
    VirtualLaserDevice(const std::string& name, const Config& config, TimeSource* time = nullptr);
    explicit VirtualLaserDevice(const std::string& name);
    ~VirtualLaserDevice() override;

    bool isLocal() override;
    bool isConnected() override;
    void refresh() override;
    int open() override;
    void close() override;
    void start(int mode) override;
    void stop() override;
    void write(const DeviceSample* samples, uint64_t count, uint32_t pointsPerSecond, int flags) override;
    int status(int query) override;
    int64_t timeUntilReady() override;
    void readLabel(std::string& label) override;
    int writeLabel(const std::string& label) override;
    int updateFirmware(const std::vector<uint8_t>& image, ProgressCallback progress, void* context) override;
    ProjectorInfoRecord info() override;
    std::vector<DmxDevice*> dmxPorts() override;

    struct Counters
    {
        uint64_t samples = 0;   // received while open and started
        uint64_t frames = 0;    // writes received
        uint64_t rejected = 0;  // writes while closed or stopped
        uint64_t underruns = 0; // writes that found the queue run dry since the previous one
        uint64_t lateFrames = 0; // of those, writes after a gap of at least the previous frame's scan time
        uint64_t opens = 0, closes = 0, starts = 0, stops = 0;
        uint64_t busyAnswers = 0;
        int64_t idleTime = 0;   // µs the queue stood empty between writes
        bool open = false;
        bool started = false;
    };
    Counters counters() const;
    // A copy of the recorded samples; the rate of the last write.
    std::vector<DeviceSample> recordedSamples() const;
    uint32_t lastRate() const;
    // Samples still queued now.
    uint64_t queuedSamples() const;
    void setOpenResult(int result);
    // A device unplugged, or plugged in again.
    void setConnected(bool connected);

private:
    int64_t queuedTimeLocked(int64_t now) const;

    mutable std::mutex m_mutex;
    Config m_config;
    TimeSource* m_time;
    std::vector<std::unique_ptr<VirtualDmxPort>> m_ports;
    std::vector<DeviceSample> m_recorded;
    std::FILE* m_file = nullptr;
    Counters m_counters;
    int64_t m_drainTime = 0;       // when the queued samples run out
    int64_t m_lastFrameTime = 0;   // scan time of the last frame, µs
    bool m_hasQueued = false;      // something was written since start
    uint32_t m_lastRate = 0;
};

}  // namespace KX
