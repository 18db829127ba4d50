/*
 * Converts timecode values to and from frame counts and text. Arithmetic on a code goes through
 * the count: toFrames flattens the fields, and setTimeFromFrames rebuilds them along with the rate
 * code. The rate is passed in on each call and must be the same in both directions.
 */
#include "engine/io/smptetimecode.h"

#include "engine/io/timecoderate.h"

#include <cstdio>

namespace KX {

std::string SmpteTimeCode::toString() const
{
    // Four fields of up to three digits, three separators and the terminator make exactly 16, so
    // even out-of-range fields fit.
    char text[16];
    std::snprintf(text, sizeof text, dropframe ? "%02u:%02u:%02u;%02u" : "%02u:%02u:%02u:%02u", unsigned(hours),
                  unsigned(minutes), unsigned(seconds), unsigned(frames));
    return text;
}

uint32_t SmpteTimeCode::toFrames(const TimeCodeRate& rate) const
{
    uint32_t n = frames + (hours * 3600u + minutes * 60u + seconds) * rate.nominalFps();
    if (rate.isDropFrame()) {
        const uint32_t m = hours * 60u + minutes;
        // Takes off two numbers for each minute begun, except every tenth. At a nominal 30 frames,
        // 00:01:00;02 is 1802 - 2 = 1800, the count right after 00:00:59;29.
        n -= 2u * (m - m / 10u);
    }
    return n;
}

void SmpteTimeCode::setTimeFromFrames(uint64_t n, const TimeCodeRate& rate)
{
    // 64 bits throughout, wrapped at one day of codes, so no count can overflow.
    n %= rate.framesPerDay();
    if (rate.isDropFrame()) {
        // Two frame numbers are skipped at the start of every minute but each tenth.
        const uint64_t d = n / 17982u;
        const uint64_t r = n % 17982u;
        n += 18u * d;
        if (r >= 2)
            n += 2u * ((r - 2u) / 1798u);
    }
    const uint64_t fps = rate.nominalFps();
    frames = static_cast<uint8_t>(n % fps);
    const uint64_t q = n / fps;
    seconds = static_cast<uint8_t>(q % 60u);
    minutes = static_cast<uint8_t>(q / 60u % 60u);
    hours = static_cast<uint8_t>(q / 3600u % 24u);
    rateBits = rate.rateBits();
}

void SmpteTimeCode::fromFrames(uint32_t n, const TimeCodeRate& rate)
{
    *this = SmpteTimeCode();
    setTimeFromFrames(n, rate);
}

void SmpteTimeCode::addFrames(int32_t k, const TimeCodeRate& rate)
{
    // The sum is signed and 64 bits wide, so stepping back past zero shows as negative and is
    // clamped. Stepping forward past the last code of the day wraps to the start.
    int64_t n = static_cast<int64_t>(toFrames(rate)) + k;
    if (n < 0)
        n = 0;
    setTimeFromFrames(static_cast<uint64_t>(n), rate);
}

bool SmpteTimeCode::operator==(const SmpteTimeCode& o) const
{
    // Flags and user bits count too, so two codes with the same time can be unequal.
    return hours == o.hours && minutes == o.minutes && seconds == o.seconds && frames == o.frames &&
           dropframe == o.dropframe && colorFraming == o.colorFraming && userBits == o.userBits &&
           bgf == o.bgf && rateBits == o.rateBits && reverse == o.reverse && valid == o.valid &&
           parity == o.parity;
}

int SmpteTimeCode::registerMetaType()
{
    // The static local is initialised once, also when several threads call at the same time.
    static const int id = qRegisterMetaType<SmpteTimeCode>("SmpteTimeCode");
    return id;
}

}  // namespace KX
