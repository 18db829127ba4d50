/*
 * Generates LTC with libltc and plays it on an output device from its own thread. Starting opens
 * the device, creates the encoder, takes a copy of the rate and launches the loop, which then
 * encodes and writes one timecode frame per pass. A locate from another thread leaves its code,
 * phase and rate under a mutex, and the loop takes them before its next frame. The device and the
 * encoder may be released only once the loop has ended.
 */
#include "engine/io/audio/ltc/ltcoutthread.h"

#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/devices/audiodevice.h"
#include "engine/io/audio/devices/audiodevices.h"
#include "engine/io/audio/devices/deviceloopstop.h"
#include "engine/io/smptetimecode.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

namespace KX {

namespace {

constexpr double kRiseTime = 40.0; // microseconds
constexpr double kVolume = -18.0;  // dBFS

} // namespace

LTCOutThread::LTCOutThread(QObject* parent, const TimeCodeRate* rate) : QThread(parent), m_rate(rate) {}

LTCOutThread::~LTCOutThread()
{
    if (m_running)
        stopSending();
    // stopSending gives up after a time limit, but a QThread must not be destroyed while it runs,
    // so this wait has no limit. The encoder is freed only after it.
    if (isRunning()) {
        m_stopRequested = true;
        wait();
    }
    if (m_encoder)
        ltc_encoder_free(m_encoder);
}

void LTCOutThread::setTimeCodeRate(const TimeCodeRate* rate)
{
    m_rate = rate;
}

// The standard follows the nominal rate, with anything but 24 and 30 treated as 625/50, while the
// frame rate itself is passed on unchanged.
LTCOutThread::EncoderRate LTCOutThread::encoderRate(const TimeCodeRate& rate)
{
    EncoderRate r;
    r.fps = rate.fps();
    r.dropFrame = rate.isDropFrame();
    switch (rate.nominalFps()) {
    case 24:
        r.standard = LTC_TV_FILM_24;
        break;
    case 30:
        r.standard = LTC_TV_525_60;
        break;
    default:
        r.standard = LTC_TV_625_50;
        break;
    }
    return r;
}

const TimeCodeRate& LTCOutThread::currentRate() const
{
    return m_rate ? *m_rate : m_defaultRate;
}

void LTCOutThread::configureEncoder(const EncoderRate& rate)
{
    // The buffer must be sized first, because re-initialising refuses one too small for a frame.
    // At 48000 Hz a frame takes 2000 samples at 24 fps and 1600 at 30.
    ltc_encoder_set_buffersize(m_encoder, m_sampleRate, rate.fps);
    ltc_encoder_reinit(m_encoder, m_sampleRate, rate.fps, rate.standard, LTC_USE_DATE);
    // Re-initialising puts the filter back to its default; keep ours and the volume.
    ltc_encoder_set_filter(m_encoder, kRiseTime);
    ltc_encoder_set_volume(m_encoder, kVolume);
    // libltc marks every 29.97 fps as drop-frame; the rate says how its frames are numbered.
    LTCFrame frame;
    ltc_encoder_get_frame(m_encoder, &frame);
    if (bool(frame.dfbit) != rate.dropFrame) {
        frame.dfbit = rate.dropFrame ? 1 : 0;
        // The parity bit covers the whole frame, so changing the drop-frame bit means computing it
        // again.
        ltc_frame_set_parity(&frame, rate.standard);
        ltc_encoder_set_frame(m_encoder, &frame);
    }
    m_encoderRate = rate;
}

bool LTCOutThread::startSending(const std::string& deviceName)
{
    if (m_running)
        return true;
    AudioDevices* devices = AudioDevices::instance();
    AudioDevice* device = devices ? devices->outputDevice(deviceName) : nullptr;
    if (!device)
        return false;
    m_device = device;
    m_sampleRate = streamRate(*device);
    int32_t channels = 1;
    // Asks for 10 ms per buffer, which is 441 frames at 44100 Hz.
    if (!device->open(&channels, uint32_t(m_sampleRate * 10 / 1000), m_sampleRate)) {
        m_device = nullptr;
        return false;
    }
    // These rates only get the encoder created; run configures the real ones before the first
    // frame.
    m_encoder = ltc_encoder_create(1.0, 1.0, LTC_TV_625_50, LTC_USE_DATE);
    if (!m_encoder) {
        device->close();
        m_device = nullptr;
        return false;
    }
    ltc_encoder_set_filter(m_encoder, kRiseTime);
    ltc_encoder_set_volume(m_encoder, kVolume);
    // Copied before the thread starts, so the loop never reads the rate object itself.
    m_startRate = encoderRate(currentRate());
    m_running = true;
    // Must be cleared before the start, or the loop would end at once.
    m_stopRequested = false;
    start(QThread::HighPriority);
    return true;
}

// Gives a whole rate of at least 8000: 44099.6 becomes 44100 and 0 becomes 8000. canSendTo and
// startSending share it, so the check and the open ask for the same rate.
double LTCOutThread::streamRate(const AudioDevice& device)
{
    return std::max(8000.0, std::round(device.defaultSampleRate()));
}

bool LTCOutThread::canSendTo(const AudioDevice& device)
{
    return device.canOpen(1, streamRate(device));
}

void LTCOutThread::stopSending()
{
    if (!m_running)
        return;
    // After a timeout everything is kept, m_running included, as the loop still uses the device
    // and encoder; a later call tries again.
    if (!stopDeviceLoop(*this, m_stopRequested, m_device, "LTC generator: thread did not stop in time\n"))
        return;
    m_device->close();
    ltc_encoder_free(m_encoder);
    m_encoder = nullptr;
    m_running = false;
}

void LTCOutThread::locate(const int64_t* time)
{
    if (!time)
        return;
    const TimeCodeRate& rate = currentRate();
    SmpteTimeCode code;
    // For a time a quarter of the way into frame 100, this queues the code of frame 101 with a
    // phase of 0.25. A second locate before the loop looks replaces the first.
    code.fromFrames(rate.timeToFrames(*time) + 1, rate);
    std::lock_guard<std::mutex> lock(m_locateMutex);
    std::memset(&m_locateCode, 0, sizeof m_locateCode);
    std::strncpy(m_locateCode.timezone, "+0100", sizeof m_locateCode.timezone);
    m_locateCode.hours = code.hours;
    m_locateCode.mins = code.minutes;
    m_locateCode.secs = code.seconds;
    m_locateCode.frame = code.frames;
    m_locatePhase = rate.frameFraction(*time);
    m_locateRate = encoderRate(rate);
    m_locatePending = true;
}

void LTCOutThread::setHold(bool hold)
{
    m_hold = hold;
}

std::string LTCOutThread::deviceName() const
{
    return m_device ? m_device->name() : std::string();
}

void LTCOutThread::run()
{
    configureEncoder(m_startRate);

    while (!m_stopRequested) {
        // Reset on each pass, so only the first frame after a locate is shortened.
        double skip = 0.0;
        {
            // The lock ends before encoding and writing, so a locate never waits for a blocked
            // device.
            std::lock_guard<std::mutex> lock(m_locateMutex);
            if (m_locatePending) {
                // The code was counted at the locate's rate: the encoder runs at it from here.
                if (!(m_locateRate == m_encoderRate))
                    configureEncoder(m_locateRate);
                SMPTETimecode code = m_locateCode;
                ltc_encoder_set_timecode(m_encoder, &code);
                m_locatePending = false;
                skip = m_locatePhase;
            }
        }
        AudioBuffer buffer;
        if (m_hold) {
            // The buffer lasts one timecode frame, 1920 samples at 48000 Hz and 25 fps. The
            // encoder is left alone, so its code stands still during a hold.
            buffer = AudioBuffer(int32_t(m_sampleRate), uint32_t(m_sampleRate / m_encoderRate.fps), 1);
        } else {
            ltc_encoder_encode_frame(m_encoder);
            ltcsnd_sample_t* samples = nullptr;
            // The last argument flushes the encoder's buffer, so the next frame starts at its
            // beginning again.
            const int length = ltc_encoder_get_bufferptr(m_encoder, &samples, 1);
            int first = 0;
            if (skip != 0.0)
                first = int(skip * length);
            if (length <= 0 || first >= length)
                continue;
            // With a phase of 0.25 and 1920 samples, the first 480 are dropped and 1440 are
            // written.
            buffer = AudioBuffer(int32_t(m_sampleRate), uint32_t(length - first), 1);
            float* out = buffer.samples();
            if (!out)
                continue;
            for (int i = first; i < length; ++i)
                out[i - first] = float(samples[i] / 127.5 - 1.0);
            ltc_encoder_inc_timecode(m_encoder);
        }
        if (!m_device->write(buffer, &m_stopRequested) && !m_stopRequested) {
            // A stream that ended takes nothing; wait instead of spinning on it.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

} // namespace KX
