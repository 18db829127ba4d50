#pragma once

#include "engine/output/devices/projectorinforecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace KX {

class DmxDevice;
struct DeviceSample;

// A laser output device, registered in the device registry under its name, which is the name
// projectors store. The base answers as a null device (not local, nothing to open, every frame
// dropped), so a back end overrides what it supports.
//
// open, close, start, stop, status and write are called by the one projector thread that feeds
// the device; info, labels and firmware by the user-interface thread.
class LaserDevice
{
public:
    explicit LaserDevice(std::string name);
    virtual ~LaserDevice();
    LaserDevice(const LaserDevice&) = delete;
    LaserDevice& operator=(const LaserDevice&) = delete;

    const std::string& name() const { return m_name; }

    // True for a directly attached device.
    virtual bool isLocal();
    // True while the device can take output (the null device never can).
    virtual bool isConnected();
    // Brings the device's information up to date.
    virtual void refresh();
    // Greater than 0 on success; the device is used only then.
    virtual int open();
    virtual void close();
    virtual void start(int mode);
    virtual void stop();
    // Queues `count` samples to be scanned at `pointsPerSecond`.
    virtual void write(const DeviceSample* samples, uint64_t count, uint32_t pointsPerSecond, int flags);
    // Negative: busy (try later); positive: ready for a frame; 0: drop the frame.
    virtual int status(int query);
    // While busy: µs until the device can take the next frame, so the caller waits no longer
    // than that; -1 when the device cannot tell.
    virtual int64_t timeUntilReady();
    virtual void readLabel(std::string& label);
    // 0 on success.
    virtual int writeLabel(const std::string& label);
    using ProgressCallback = void (*)(void* context, int progress);
    // 0 success, -2 verification failed, -3 programming failed, -4 and below upload failed,
    // anything else: the image was not accepted.
    virtual int updateFirmware(const std::vector<uint8_t>& image, ProgressCallback progress, void* context);

    // The device's information, copied by a projector bound to it.
    virtual ProjectorInfoRecord info() = 0;
    // The device's DMX ports, still owned by the device.
    virtual std::vector<DmxDevice*> dmxPorts() = 0;

protected:
    std::string m_name;
};

}  // namespace KX
