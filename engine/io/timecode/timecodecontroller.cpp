#include "engine/io/timecode/timecodecontroller.h"

#include "engine/base/settingsstore.h"
#include "engine/io/audio/devices/audiodevice.h"
#include "engine/io/audio/devices/audiodevices.h"
#include "engine/io/audio/ltc/ltcinthread.h"
#include "engine/io/audio/ltc/ltcoutthread.h"
#include "engine/io/mtc/mtcdecoder.h"
#include "engine/io/mtc/mtcgenerator.h"
#include "engine/io/timecode/timecodeclock.h"
#include "engine/output/playback/transportclock.h"

#include <QSettings>
#include <QString>

#include <algorithm>
#include <cmath>

namespace KX {

namespace {

const char* const SourceKey = "timeCode/source";
const char* const SendMtcKey = "timeCode/sendMTC";
const char* const SendLtcKey = "timeCode/sendLTC";
const char* const SendArtNetKey = "timeCode/sendArtNET";
const char* const LockKey = "timeCode/lock";
const char* const MtcInDeviceKey = "timeCode/mtcInDevice";
const char* const MtcOutDeviceKey = "timeCode/mtcOutDevice";
const char* const LtcInDeviceKey = "timeCode/ltcInDevice";
const char* const LtcOutDeviceKey = "timeCode/ltcOutDevice";

const int MtcDeviceNumber = 127;

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

int32_t validSource(int64_t source)
{
    return source >= 0 && source < TimeCodeController::SourceCount ? static_cast<int32_t>(source)
                                                                   : TimeCodeController::SourceNone;
}

// The name of the device a setting stands for: "default" is the system's default device, whose
// own name is what a running thread reports.
std::string audioDeviceName(const std::string& name, bool input)
{
    AudioDevices* devices = AudioDevices::instance();
    return devices ? devices->resolvedName(name, input) : name;
}

int64_t saturatingDifference(int64_t a, int64_t b)
{
    int64_t d;
    if (__builtin_sub_overflow(a, b, &d))
        d = a < b ? INT64_MIN : INT64_MAX;
    return d;
}

} // namespace

TimeCodeController::TimeCodeController(QObject* parent, QSettings* settings, MidiDevices* midi,
                                       TimeCodeClock* clock)
    : QObject(parent), m_rate(new TimeCodeRate()), m_settings(settings), m_midi(midi),
      m_time(clock ? clock : TimeCodeClock::system())
{
    SmpteTimeCode::registerMetaType();
    connect(&m_timer, &QTimer::timeout, this, &TimeCodeController::tcTimerTimeout);
    restartElapsed();
    m_lastTickNs = elapsedNs();
    loadSettings();
}

TimeCodeController::~TimeCodeController()
{
    saveSettings();
    m_timer.stop();
    if (m_clock)
        m_clock->removeListener(this);
    dropMtcDecoder();
    m_mtcOut.reset();
    // Each thread stops itself when deleted.
    delete m_ltcIn;
    m_ltcIn = nullptr;
    delete m_ltcOut;
    m_ltcOut = nullptr;
}

// --- Settings ------------------------------------------------------------------------------------

void TimeCodeController::loadSettings()
{
    const SettingsStore s(m_settings);
    // Read as unsigned, so that a negative number stored by hand is out of range as well.
    m_source = validSource(s->value(key(SourceKey), 0u).toUInt());
    m_sendMTC = s->value(key(SendMtcKey), false).toBool();
    m_sendLTC = s->value(key(SendLtcKey), false).toBool();
    m_sendArtNetTC = s->value(key(SendArtNetKey), false).toBool();
    m_lock = s->value(key(LockKey), false).toBool();
    m_mtcInDevice = s->value(key(MtcInDeviceKey)).toString().toStdString();
    m_mtcOutDevice = s->value(key(MtcOutDeviceKey)).toString().toStdString();
    m_ltcInDevice = s->value(key(LtcInDeviceKey)).toString().toStdString();
    m_ltcOutDevice = s->value(key(LtcOutDeviceKey)).toString().toStdString();
    applySettings();
}

void TimeCodeController::saveSettings()
{
    const SettingsStore s(m_settings);
    s->setValue(key(SourceKey), static_cast<unsigned>(m_source));
    s->setValue(key(SendMtcKey), m_sendMTC);
    s->setValue(key(SendLtcKey), m_sendLTC);
    s->setValue(key(SendArtNetKey), m_sendArtNetTC);
    s->setValue(key(LockKey), m_lock);
    s->setValue(key(MtcInDeviceKey), QString::fromStdString(m_mtcInDevice));
    s->setValue(key(MtcOutDeviceKey), QString::fromStdString(m_mtcOutDevice));
    s->setValue(key(LtcInDeviceKey), QString::fromStdString(m_ltcInDevice));
    s->setValue(key(LtcOutDeviceKey), QString::fromStdString(m_ltcOutDevice));
}

void TimeCodeController::applySettings()
{
    if (!m_clock)
        return;
    applyLtcOutput();
    applyMtcOutput();
    applyLtcInput();
    applyMtcInput();
    if (m_source == SourceSystemClock)
        tcTimerTimeout(); // starts the timer whether or not the clock plays
}

void TimeCodeController::applyLtcOutput(bool forced)
{
    if (!m_sendLTC) {
        if (m_ltcOut) {
            m_ltcOut->stopSending();
            delete m_ltcOut;
            m_ltcOut = nullptr;
        }
        setLtcOutputState(LtcOutputProblem::None, std::string());
        return;
    }
    const bool playing = m_clock->state() != TransportClock::Stopped;
    if (!m_ltcOut) {
        m_ltcOut = new LTCOutThread(this, m_rate.get());
    } else {
        // Settings that do not concern this output neither reopen nor check its device again.
        const bool sameDevice = !forced && m_ltcOutTarget == audioDeviceName(m_ltcOutDevice, false);
        if (sameDevice && (playing ? m_ltcOut->isSending() : !m_ltcOut->isSending()))
            return;
        m_ltcOut->stopSending();
    }
    if (playing)
        startLtcGenerator();
    else
        checkLtcOutput();
}

AudioDevice* TimeCodeController::ltcOutputDevice() const
{
    AudioDevices* devices = AudioDevices::instance();
    return devices ? devices->outputDevice(m_ltcOutDevice) : nullptr;
}

TimeCodeController::LtcOutputProblem TimeCodeController::ltcOutputDeviceProblem() const
{
    if (!ltcOutputDevice())
        return LtcOutputProblem::DeviceMissing;
    return ltcOutputIsPlayback() ? LtcOutputProblem::DeviceIsPlayback : LtcOutputProblem::None;
}

bool TimeCodeController::ltcOutputIsPlayback() const
{
    if (!m_playbackDevice)
        return false;
    const std::string target = audioDeviceName(m_ltcOutDevice, false);
    return !target.empty() && target == audioDeviceName(*m_playbackDevice, false);
}

void TimeCodeController::setPlaybackDevice(const std::string& name)
{
    m_playbackDevice = name;
    if (m_clock && m_sendLTC)
        applyLtcOutput(true);
}

void TimeCodeController::checkLtcOutput()
{
    if (!m_clock || !m_sendLTC || !m_ltcOut || m_ltcOut->isSending())
        return;
    LtcOutputProblem problem = ltcOutputDeviceProblem();
    if (problem == LtcOutputProblem::None && !LTCOutThread::canSendTo(*ltcOutputDevice()))
        problem = LtcOutputProblem::DeviceRefused;
    setLtcOutputState(problem, audioDeviceName(m_ltcOutDevice, false));
}

void TimeCodeController::setLtcOutputState(LtcOutputProblem problem, const std::string& target)
{
    if (problem == m_ltcOutProblem && target == m_ltcOutTarget)
        return;
    m_ltcOutProblem = problem;
    m_ltcOutTarget = target;
    emit tcChanged();
}

void TimeCodeController::applyMtcOutput()
{
    if (!m_sendMTC) {
        m_mtcOut.reset(); // closes its port
        return;
    }
    if (m_mtcOut && m_mtcOut->portName() == m_mtcOutDevice)
        return;
    if (!m_mtcOut)
        m_mtcOut.reset(new MTCGenerator(m_midi));
    if (!m_mtcOut->open(m_mtcOutDevice, MtcDeviceNumber))
        m_mtcOut.reset();
}

void TimeCodeController::applyLtcInput()
{
    if (m_source == SourceLtc) {
        if (!m_ltcIn) {
            m_ltcIn = new LTCInThread(this);
            connect(m_ltcIn, &LTCInThread::tcReceived, this, &TimeCodeController::ltcReceived,
                    Qt::QueuedConnection);
            m_ltcIn->startReading(m_ltcInDevice);
        } else if (m_ltcIn->deviceName() != audioDeviceName(m_ltcInDevice, true)) {
            m_ltcIn->stopReading();
            m_ltcIn->startReading(m_ltcInDevice);
        }
    } else if (m_ltcIn) {
        m_ltcIn->stopReading();
        delete m_ltcIn;
        m_ltcIn = nullptr;
    }
}

void TimeCodeController::applyMtcInput()
{
    if (m_source != SourceMtc) {
        dropMtcDecoder();
        return;
    }
    if (!m_mtcIn) {
        m_mtcIn = new MTCDecoder(this, m_midi);
        // Both live on the main thread: delivered at once.
        connect(m_mtcIn, &MTCDecoder::mtcReceived, this, &TimeCodeController::mtcReceived,
                Qt::DirectConnection);
        m_mtcIn->open(m_mtcInDevice);
    } else if (m_mtcIn->portName() != m_mtcInDevice) {
        m_mtcIn->open(m_mtcInDevice);
    }
}

void TimeCodeController::dropMtcDecoder()
{
    if (!m_mtcIn)
        return;
    // The source may change from inside the decoder's own signal (a listener of tcChanged): the
    // decoder leaves its port and goes silent now, and is deleted once its call has returned.
    MTCDecoder* decoder = m_mtcIn;
    m_mtcIn = nullptr;
    disconnect(decoder, nullptr, this, nullptr);
    decoder->open(std::string());
    decoder->deleteLater();
}

void TimeCodeController::setSource(int32_t source)
{
    m_source = validSource(source);
    // Only the system clock ticks while the transport is stopped: leaving it stops the outputs
    // that its ticks kept sending.
    if (m_source != SourceSystemClock && m_clock && m_clock->state() == TransportClock::Stopped)
        m_timer.stop();
    applySettings();
    m_currentCode = SmpteTimeCode();
    m_currentCodeTime = 0;
    // The transport's own code is known at once: the label must not read 00:00:00:00 until the
    // transport moves (as after a dialog's Cancel puts this source back).
    if (m_source == SourceNone && m_clock)
        setCurrentCode(m_rate->timeToTimeCode(m_clock->position()));
    emit tcChanged();
}

void TimeCodeController::setSendArtNetTC(bool on)
{
    m_sendArtNetTC = on; // read by the next tick
}

void TimeCodeController::setSendLTC(bool on)
{
    m_sendLTC = on;
    applySettings();
}

void TimeCodeController::setSendMTC(bool on)
{
    m_sendMTC = on;
    applySettings();
}

void TimeCodeController::setLockTc(bool on)
{
    m_lock = on;
    // A locked clock may be located outside its range.
    if (m_clock)
        m_clock->setClampToRange(!on);
}

void TimeCodeController::setMtcInDevice(const std::string& name)
{
    m_mtcInDevice = name;
    applySettings();
}

void TimeCodeController::setMtcOutDevice(const std::string& name)
{
    m_mtcOutDevice = name;
    applySettings();
}

void TimeCodeController::setLtcInDevice(const std::string& name)
{
    m_ltcInDevice = name;
    applySettings();
}

void TimeCodeController::setLtcOutDevice(const std::string& name)
{
    m_ltcOutDevice = name;
    applySettings();
}

// --- Codes -----------------------------------------------------------------------------------------

void TimeCodeController::setCurrentCode(const SmpteTimeCode& code)
{
    m_currentCode = code;
    m_currentCodeTime = m_time->now();
}

bool TimeCodeController::codeIsFresh()
{
    return m_currentCodeTime != 0 && saturatingDifference(m_time->now(), m_currentCodeTime) <= FreshCodeAge;
}

std::string TimeCodeController::statusText()
{
    if (!m_clock)
        return std::string();
    return (codeIsFresh() ? "TCR " : "TC* ") + m_currentCode.toString();
}

void TimeCodeController::ltcReceived(SmpteTimeCode tc)
{
    // A code is complete only after its last bit: the frame running now is the next one.
    setCurrentCode(tc);
    m_currentCode.addFrames(1, *m_rate);
    emit tcChanged();
}

void TimeCodeController::mtcReceived(SmpteTimeCode tc, char offset, bool, bool)
{
    setCurrentCode(tc);
    m_currentCode.addFrames(static_cast<signed char>(offset), *m_rate);
    emit tcChanged();
}

// --- Tick ------------------------------------------------------------------------------------------

int64_t TimeCodeController::elapsedNs()
{
    return m_time->elapsedNs() - m_elapsedStart;
}

void TimeCodeController::restartElapsed()
{
    m_elapsedStart = m_time->elapsedNs();
}

int TimeCodeController::nextInterval()
{
    const double speed = m_clock->speed();
    // A clock at rest, running backwards or with a broken speed ticks at the nominal period and
    // leaves the drift as it is.
    const bool usableSpeed = std::isfinite(speed) && speed > 0.0;
    const double rate = m_rate->fps() * (usableSpeed ? speed : 1.0) * (m_sendMTC ? 4.0 : 1.0);

    const int64_t now = elapsedNs();
    const double dt = static_cast<double>(now - m_lastTickNs) / 1e9;
    m_lastTickNs = now;

    const double c = 1.0 / rate;
    double periodMs = c * 1000.0;
    // Only a period that the timer can keep takes part in the drift: an error that no interval
    // could correct would pile up for good.
    if (usableSpeed && std::isfinite(periodMs) && periodMs >= MinTickInterval &&
        periodMs <= MaxTickInterval) {
        m_drift += c - dt;
        const double e = 0.5 * c / 0.2;
        const double d = std::max(-e, std::min(e, m_drift));
        periodMs = (d * 0.2 + c) * 1000.0;
    }
    if (!(periodMs >= MinTickInterval))
        return MinTickInterval;
    if (periodMs >= MaxTickInterval)
        return MaxTickInterval;
    return static_cast<int>(periodMs);
}

void TimeCodeController::tcTimerTimeout()
{
    if (!m_clock)
        return;
    m_timer.start(nextInterval());

    if (m_source == SourceSystemClock) {
        const double ms = static_cast<double>(m_time->msecsSinceMidnight());
        const uint32_t n = static_cast<uint32_t>(ms * m_rate->fps() / 250.0) >> 2;
        SmpteTimeCode code;
        code.fromFrames(n, *m_rate);
        setCurrentCode(code);
        emit tcChanged();
    } else if (m_source == SourceNone) {
        setCurrentCode(m_rate->timeToTimeCode(m_clock->position()));
        emit tcChanged();
    }

    // The chase follows only a fresh code: a source that went quiet must not move the clock back
    // to its last code on every tick.
    if (m_clock && m_lock && m_clock->state() == TransportClock::Playing && !m_clock->held() &&
        codeIsFresh()) {
        int64_t target = m_rate->timeCodeToTime(m_currentCode);
        const int64_t away = saturatingDifference(target, m_clock->position());
        if (away < -ChaseThreshold || away > ChaseThreshold)
            m_clock->setPosition(&target);
    }
    if (!m_clock)
        return; // a listener of the locate detached the clock

    const SmpteTimeCode out = m_rate->timeToTimeCode(m_clock->position());
    // Quarter frames say the time runs: none while the clock stands or is held; its position went
    // out as a full frame when it was located.
    if (m_sendMTC && m_mtcOut && m_transportRunning && !m_clock->held())
        m_mtcOut->sendNextQuarterFrame(out, *m_rate);
    if (m_sendArtNetTC)
        emit sendArtNetTimeCode(out);
}

// --- TransportDevice -------------------------------------------------------------------------------

void TimeCodeController::transportStarted()
{
    restartElapsed();
    m_lastTickNs = elapsedNs();
    m_transportRunning = true;
    // Receivers hear the start time at once, not the rest of a cycle from before the stop.
    if (m_clock)
        locateMtcOutput(m_clock->position());
    tcTimerTimeout();
    if (m_ltcOut)
        startLtcGenerator();
}

void TimeCodeController::startLtcGenerator()
{
    // A new run begins at the transport's position, not where the generator's code was left
    // (or at 00:00:00:00 when it was never located).
    int64_t position = m_clock->position();
    m_ltcOut->locate(&position);
    LtcOutputProblem problem = ltcOutputDeviceProblem();
    if (problem == LtcOutputProblem::None && !m_ltcOut->startSending(m_ltcOutDevice))
        problem = LtcOutputProblem::DeviceRefused;
    setLtcOutputState(problem, audioDeviceName(m_ltcOutDevice, false));
}

void TimeCodeController::transportStopped()
{
    m_transportRunning = false;
    if (m_source != SourceSystemClock) {
        m_timer.stop();
        emit tcChanged();
    }
    if (m_ltcOut)
        m_ltcOut->stopSending();
}

void TimeCodeController::transportHold(bool held)
{
    if (m_ltcOut)
        m_ltcOut->setHold(held);
    // Released: the quarter frames resume from where the clock stands.
    if (!held && m_clock && m_transportRunning)
        locateMtcOutput(m_clock->position());
}

void TimeCodeController::locateMtcOutput(int64_t position)
{
    if (m_sendMTC && m_mtcOut)
        m_mtcOut->locate(m_rate->timeToTimeCode(position), *m_rate);
}

void TimeCodeController::positionChanged(const int64_t* position)
{
    if (!position)
        return;
    if (m_source == SourceNone) {
        setCurrentCode(m_rate->timeToTimeCode(*position));
        emit tcChanged();
    }
    if (m_ltcOut)
        m_ltcOut->locate(position);
    locateMtcOutput(*position);
    emit tcChanged();
}

int64_t TimeCodeController::reservedQuery()
{
    return 0;
}

void TimeCodeController::attach(TransportClock* clock)
{
    m_clock = clock;
    if (!m_clock)
        return;
    m_transportRunning = m_clock->state() != TransportClock::Stopped;
    m_clock->setClampToRange(!m_lock);
    applySettings();
}

} // namespace KX
