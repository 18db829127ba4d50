/*
 * Simulates a laser output device by keeping time instead of a real buffer: write adds each
 * frame's playing time to m_drainTime, the moment the queue runs empty. status and timeUntilReady
 * compare the time left with bufferTime, which paces the caller. open must succeed before start,
 * and start must precede write, or the frame is counted as rejected. One mutex guards the
 * configuration, counters and recordings.
 */
#include "engine/output/devices/laserdevice_virtual.h"

#include "engine/output/devices/timesource.h"
#include "engine/output/devices/virtualdmxport.h"

#include <algorithm>

namespace KX {

VirtualLaserDevice::VirtualLaserDevice(const std::string& name, const Config& config, TimeSource* time)
    : LaserDevice(name), m_config(config), m_time(time ? time : TimeSource::steady())
{
    // At least 1, because write divides by a rate capped at this value.
    m_config.maxPointsPerSecond = std::max<uint32_t>(1, m_config.maxPointsPerSecond);
    for (int i = 0; i < m_config.dmxPorts; ++i)
        m_ports.push_back(std::make_unique<VirtualDmxPort>(name + " DMX " + std::to_string(i + 1), 1));
}

VirtualLaserDevice::VirtualLaserDevice(const std::string& name) : VirtualLaserDevice(name, Config()) {}

VirtualLaserDevice::~VirtualLaserDevice()
{
    if (m_file)
        std::fclose(m_file);
}

bool VirtualLaserDevice::isLocal()
{
    return true;
}

bool VirtualLaserDevice::isConnected()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_config.connected;
}

void VirtualLaserDevice::refresh() {}

int VirtualLaserDevice::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Failed attempts count too.
    ++m_counters.opens;
    if (m_config.openResult <= 0)
        return m_config.openResult;
    if (!m_file && !m_config.recordFile.empty()) {
        // Append mode keeps earlier recordings, and a repeated open goes on with the file that is
        // already open.
        m_file = std::fopen(m_config.recordFile.c_str(), "ab");
        // A device asked to record that cannot must not pretend it does.
        if (!m_file)
            return -1;
    }
    m_counters.open = true;
    return m_config.openResult;
}

void VirtualLaserDevice::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_counters.closes;
    m_counters.open = false;
    // Later frames are rejected until the device is opened and started again.
    m_counters.started = false;
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

void VirtualLaserDevice::start(int)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_counters.starts;
    if (!m_counters.open)
        return;
    m_counters.started = true;
    // Forgets the previous run, so the pause before this start is not counted as an underrun.
    m_hasQueued = false;
    m_drainTime = m_time->now();
}

void VirtualLaserDevice::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_counters.stops;
    // The drain time is left as it is; queuedTimeLocked answers 0 once started is false.
    m_counters.started = false;
}

int64_t VirtualLaserDevice::queuedTimeLocked(int64_t now) const
{
    // The caller must hold m_mutex, which is not recursive. The result is never negative.
    return m_counters.started && m_drainTime > now ? m_drainTime - now : 0;
}

void VirtualLaserDevice::write(const DeviceSample* samples, uint64_t count, uint32_t pointsPerSecond, int)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_counters.started || !samples) {
        ++m_counters.rejected;
        return;
    }
    // Scanned no faster than the device can.
    const uint32_t rate = std::min(std::max<uint32_t>(1, pointsPerSecond), m_config.maxPointsPerSecond);
    const int64_t now = m_time->now();
    // The queue ran dry before this frame came; the first frame after a start is exempt. If the
    // last frame took 10000 µs, a gap of 4000 is only an underrun, while one of 12000 is also a
    // late frame.
    if (m_hasQueued && now > m_drainTime) {
        ++m_counters.underruns;
        const int64_t gap = now - m_drainTime;
        m_counters.idleTime += gap;
        if (gap >= m_lastFrameTime)
            ++m_counters.lateFrames;
    }
    // The frame follows what is still queued, or starts now if nothing is.
    const int64_t startAt = std::max(now, m_drainTime);
    // Playing time in µs, rounded down: 300 samples at 30000 points per second take 10000. With
    // 4000 still queued, the queue then lasts 14000. A requested rate of 0 was raised to 1, so the
    // division is defined.
    m_lastFrameTime = int64_t(count * 1000000u / rate);
    m_drainTime = startAt + m_lastFrameTime;
    m_hasQueued = true;
    m_lastRate = rate;
    ++m_counters.frames;
    m_counters.samples += count;
    if (m_config.recordSamples)
        m_recorded.insert(m_recorded.end(), samples, samples + count);
    // Raw 16-byte records without a header, in the byte order of the machine.
    if (m_file)
        std::fwrite(samples, sizeof(DeviceSample), size_t(count), m_file);
}

int VirtualLaserDevice::status(int)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_counters.started)
        return 0;
    // Busy only when strictly more than bufferTime is queued: with a buffer of 20000 µs, 20000 is
    // still ready and 20001 is busy.
    if (queuedTimeLocked(m_time->now()) > m_config.bufferTime) {
        ++m_counters.busyAnswers;
        return -1;
    }
    return 1;
}

int64_t VirtualLaserDevice::timeUntilReady()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Reaches 0 at the same moment status stops answering busy; also 0 while not started.
    return std::max<int64_t>(0, queuedTimeLocked(m_time->now()) - m_config.bufferTime);
}

void VirtualLaserDevice::readLabel(std::string& label)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    label = m_config.label;
}

int VirtualLaserDevice::writeLabel(const std::string& label)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The label changes only when the configured result reports success.
    if (m_config.labelResult == 0)
        m_config.label = label;
    return m_config.labelResult;
}

int VirtualLaserDevice::updateFirmware(const std::vector<uint8_t>&, ProgressCallback progress, void* context)
{
    int result;
    {
        // The lock ends before the callbacks run, so a callback may call this device without
        // deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        result = m_config.firmwareResult;
    }
    if (progress && result == 0) {
        progress(context, 0);
        progress(context, 5000);
        progress(context, 10000);
    }
    return result;
}

ProjectorInfoRecord VirtualLaserDevice::info()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ProjectorInfoRecord record;
    record.deviceName = m_name;
    record.auxiliaryText = m_config.label;
    record.maxPointsPerSecond = m_config.maxPointsPerSecond;
    record.colorChannels = 6;
    record.hardwareVersion = 1u << 24;
    record.firmwareVersion = 1u << 24;
    record.local = true;
    return record;
}

std::vector<DmxDevice*> VirtualLaserDevice::dmxPorts()
{
    std::vector<DmxDevice*> list;
    // No lock is needed, as the ports are made in the constructor and no method here changes them.
    for (const auto& p : m_ports)
        list.push_back(p.get());
    return list;
}

VirtualLaserDevice::Counters VirtualLaserDevice::counters() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Copied under the lock, so all counters belong to the same moment.
    return m_counters;
}

std::vector<DeviceSample> VirtualLaserDevice::recordedSamples() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_recorded;
}

uint32_t VirtualLaserDevice::lastRate() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastRate;
}

uint64_t VirtualLaserDevice::queuedSamples() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Converts the time left at the last frame's rate: 10000 µs at 30000 points per second is 300
    // samples. This is an estimate when queued frames differ in rate. Multiplying first keeps
    // short times from rounding to 0.
    return uint64_t(queuedTimeLocked(m_time->now())) * m_lastRate / 1000000u;
}

void VirtualLaserDevice::setOpenResult(int result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Takes effect at the next open; a device already open stays open.
    m_config.openResult = result;
}

void VirtualLaserDevice::setConnected(bool connected)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_config.connected = connected;
}

}  // namespace KX
