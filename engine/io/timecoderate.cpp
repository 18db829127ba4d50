/*
 * Converts between microsecond times and timecode frames at a selectable rate. setMode copies a
 * row of the mode table into the members that the conversions read. A time first gets the offset
 * added, then is floored to a frame number within one day; the way back rounds up and subtracts
 * the offset. The rate is kept as a fraction, so 30000/1001 brings no floating-point error into
 * the frame numbers.
 */
#include "engine/io/timecoderate.h"

#include "engine/base/saturating.h"
#include "engine/io/smptetimecode.h"

#include <cmath>

namespace KX {

namespace {

struct ModeInfo
{
    const char* text;
    uint8_t nominalFps;
    int64_t fpsNum;
    int64_t fpsDen;
    bool dropFrame;
    uint8_t rateBits;
};

// Modes 0 and 7 run at the 25 fps parameters.
const ModeInfo kModes[TimeCodeRate::modeCount] = {
    {"Automatic", 25, 25, 1, false, 0x20},
    {"23.98fps *", 24, 24000, 1001, false, 0x00},
    {"24fps", 24, 24, 1, false, 0x00},
    {"25fps", 25, 25, 1, false, 0x20},
    {"29.97fps *", 30, 30000, 1001, false, 0x60},
    {"29.97fps drop-frame", 30, 30000, 1001, true, 0x40},
    {"30fps", 30, 30, 1, false, 0x60},
    {"30fps drop-frame *", 25, 25, 1, false, 0x20},
};

bool validMode(int32_t mode)
{
    return mode >= 0 && mode < TimeCodeRate::modeCount;
}

}  // namespace

TimeCodeRate::TimeCodeRate() = default;

void TimeCodeRate::setMode(int32_t mode)
{
    // The number is kept as given even when out of range; the parameters then come from the 25 fps
    // row.
    m_mode = mode;
    const ModeInfo& info = kModes[validMode(mode) ? mode : Fps25];
    m_nominalFps = info.nominalFps;
    m_fpsNum = info.fpsNum;
    m_fpsDen = info.fpsDen;
    m_fps = static_cast<double>(info.fpsNum) / static_cast<double>(info.fpsDen);
    m_dropFrame = info.dropFrame;
}

const char* TimeCodeRate::modeText(int32_t mode)
{
    return validMode(mode) ? kModes[mode].text : "";
}

uint8_t TimeCodeRate::rateBits() const
{
    return kModes[validMode(m_mode) ? m_mode : Fps25].rateBits;
}

uint32_t TimeCodeRate::framesPerDay() const
{
    // Drop-frame: 144 blocks of ten minutes, each 17982 real frames.
    return m_dropFrame ? 144u * 17982u : 86400u * m_nominalFps;
}

int64_t TimeCodeRate::timecodeMicroseconds(int64_t t) const
{
    int64_t a;
    // A sum overflows only when both operands have the same sign, so the sign of t tells which
    // limit was passed.
    if (__builtin_add_overflow(t, m_offset, &a))
        a = t < 0 ? INT64_MIN : INT64_MAX;
    // The remainder of a negative number is zero or negative, so adding a day makes it positive:
    // -1 becomes the last microsecond of the day.
    if (a < 0)
        a = a % microsecondsPerDay + microsecondsPerDay;
    return a;
}

uint32_t TimeCodeRate::timeToFrames(int64_t t) const
{
    const int64_t a = timecodeMicroseconds(t);
    // floor(a * fps / 1e6) exactly, in 128 bits so no time overflows.
    const Int128 n = static_cast<Int128>(a) * m_fpsNum / (static_cast<Int128>(m_fpsDen) * 1000000);
    // Times past a day wrap: at 25 fps, 25 hours give 2250000 frames, less 2160000 leaves 90000,
    // one hour.
    return static_cast<uint32_t>(n % framesPerDay());
}

double TimeCodeRate::frameFraction(int64_t t) const
{
    const int64_t a = timecodeMicroseconds(t);
    const Int128 scaled = static_cast<Int128>(a) * m_fpsNum / m_fpsDen;  // a * fps, truncated
    return static_cast<double>(static_cast<int64_t>(scaled % 1000000)) / 1000000.0;
}

SmpteTimeCode TimeCodeRate::timeToTimeCode(int64_t t) const
{
    SmpteTimeCode code;
    code.fromFrames(timeToFrames(t), *this);
    return code;
}

int64_t TimeCodeRate::timeCodeToTime(const SmpteTimeCode& code) const
{
    // ceil(n * 1e6 / fps): rounding up keeps the time inside the code's frame, so converting it back
    // gives the same code at the fractional rates too.
    const Int128 num = static_cast<Int128>(code.toFrames(*this)) * m_fpsDen * 1000000;
    // At 30 fps frame 1 starts at 33333.3, rounded up to 33334; 33333 would floor back to frame 0.
    const int64_t us = static_cast<int64_t>((num + m_fpsNum - 1) / m_fpsNum);
    int64_t t;
    if (__builtin_sub_overflow(us, m_offset, &t))
        t = m_offset < 0 ? INT64_MAX : INT64_MIN;
    return t;
}

}  // namespace KX
