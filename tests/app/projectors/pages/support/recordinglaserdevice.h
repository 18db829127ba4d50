/*
 * Stands in for a laser device with results a test sets beforehand, and logs calls as strings in
 * the order they arrive. Results, label and records are public fields, so a test can change them
 * between calls or from the hook that runs during a firmware update.
 */
#pragma once

// A laser device for the device page's tests: answers as told and records what it was asked.

#include "engine/output/devices/laserdevice.h"

#include <functional>
#include <string>
#include <vector>

namespace KXPagesTest {

class RecordingLaserDevice : public KX::LaserDevice
{
  public:
    explicit RecordingLaserDevice(const std::string& name) : KX::LaserDevice(name) { record.deviceName = name; }

    bool isLocal() override { return local; }
    int open() override
    {
        calls.push_back("open");
        return openResult;
    }
    void close() override { calls.push_back("close"); }
    void readLabel(std::string& text) override
    {
        calls.push_back("readLabel");
        text = label;
    }
    int writeLabel(const std::string& text) override
    {
        calls.push_back("writeLabel " + text);
        // The label is kept whatever result is returned, so a later readLabel gives the new text
        // even when writeResult is set to report an error.
        label = text;
        return writeResult;
    }
    int updateFirmware(const std::vector<uint8_t>& image, ProgressCallback progress, void* context) override
    {
        calls.push_back("updateFirmware");
        programmed = image;
        // Runs synchronously on the caller's thread. The hook must not resize progressSteps while
        // this loop walks it, but it may change firmwareResult or afterUpdate, which are read
        // afterwards.
        for (int p : progressSteps) {
            progress(context, p);
            if (afterProgress)
                afterProgress(p);
        }
        // The record is swapped whatever firmwareResult says, so a test must fill afterUpdate if
        // info() should still carry a name afterwards.
        record = afterUpdate;
        return firmwareResult;
    }
    KX::ProjectorInfoRecord info() override { return record; }
    std::vector<KX::DmxDevice*> dmxPorts() override { return {}; }

    bool local = false;
    int openResult = 1;
    int writeResult = 0;
    int firmwareResult = 0;
    std::string label;
    KX::ProjectorInfoRecord record;
    KX::ProjectorInfoRecord afterUpdate;
    std::vector<uint8_t> programmed;
    std::vector<int> progressSteps{0, 5000, 10000};
    // Called after each progress report, while the update runs.
    std::function<void(int)> afterProgress;
    std::vector<std::string> calls;
};

} // namespace KXPagesTest
