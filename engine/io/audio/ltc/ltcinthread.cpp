#include "engine/io/audio/ltc/ltcinthread.h"

#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/devices/audiodevice.h"
#include "engine/io/audio/devices/audiodevices.h"
#include "engine/io/audio/devices/deviceloopstop.h"

#include <ltc.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace KX {

namespace {

constexpr uint32_t kFrames = 480;
constexpr double kRate = 48000.0;
// Waits for the thread at a stop; the loop ends within one read period normally.

} // namespace

LTCInThread::LTCInThread(QObject* parent) : QThread(parent)
{
    SmpteTimeCode::registerMetaType();
}

LTCInThread::~LTCInThread()
{
    if (m_running)
        stopReading();
    // A thread that did not end in time must still not be destroyed while it runs.
    if (isRunning()) {
        m_stopRequested = true;
        wait();
    }
}

bool LTCInThread::startReading(const std::string& deviceName)
{
    if (m_running)
        return true;
    AudioDevices* devices = AudioDevices::instance();
    AudioDevice* device = devices ? devices->inputDevice(deviceName) : nullptr;
    if (!device)
        return false;
    int32_t channels = 1;
    if (!device->open(&channels, kFrames, kRate))
        return false;
    m_decoder = ltc_decoder_create(1920, 32);
    if (!m_decoder) {
        device->close();
        return false;
    }
    m_device = device;
    m_running = true;
    m_stopRequested = false;
    start(QThread::HighPriority);
    return true;
}

void LTCInThread::stopReading()
{
    if (!m_running)
        return;
    // When the loop does not end in time, keep the device and the decoder: the loop still uses
    // them. A later stop or the destructor waits again.
    if (!stopDeviceLoop(*this, m_stopRequested, m_device, "LTC reader: thread did not stop in time\n"))
        return;
    m_device->close();
    m_device = nullptr;
    ltc_decoder_free(m_decoder);
    m_decoder = nullptr;
    m_running = false;
}

std::string LTCInThread::deviceName() const
{
    return m_device ? m_device->name() : std::string();
}

void LTCInThread::run()
{
    AudioBuffer buffer(int32_t(kRate), kFrames, 1);
    if (!buffer.samples())
        return;
    ltc_off_t position = 0;
    LTCFrameExt frame;
    while (!m_stopRequested) {
        if (!m_device->read(buffer, &m_stopRequested)) {
            // A stream that ended gives no more input; wait instead of spinning on it.
            if (!m_stopRequested)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        ltc_decoder_write_float(m_decoder, buffer.samples(), kFrames, position);
        while (ltc_decoder_read(m_decoder, &frame) > 0) {
            SMPTETimecode time;
            ltc_frame_to_time(&time, &frame.ltc, LTC_USE_DATE);
            SmpteTimeCode tc;
            tc.hours = time.hours;
            tc.minutes = time.mins;
            tc.seconds = time.secs;
            tc.frames = time.frame;
            emit tcReceived(tc);
        }
        position += kFrames;
    }
}

} // namespace KX
