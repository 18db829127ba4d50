#pragma once

#include <cstdint>

namespace KX {

class SmpteTimeCode;

// The frame-rate mode of the timecode controller with its start offset; converts show time to
// timecode and back. A plain value, copied freely.
class TimeCodeRate
{
public:
    // The modes in the order the settings list shows them.
    enum Mode : int32_t {
        Automatic = 0,
        Fps23_98 = 1,
        Fps24 = 2,
        Fps25 = 3,
        Fps29_97 = 4,
        Fps29_97DropFrame = 5,
        Fps30 = 6,
        Fps30DropFrame = 7,
    };
    static constexpr int32_t modeCount = 8;
    static constexpr int64_t defaultOffset = 36000000000;  // 10 hours
    static constexpr int64_t microsecondsPerDay = 86400000000;

    TimeCodeRate();

    // Takes the mode's parameters; numbers without parameters of their own (0, 7 and any other)
    // take the 25 fps ones and keep the given number.
    void setMode(int32_t mode);
    int32_t mode() const { return m_mode; }
    // Display text of a mode, "" for a number outside the list.
    static const char* modeText(int32_t mode);

    int64_t offset() const { return m_offset; }
    void setOffset(int64_t offset) { m_offset = offset; }

    bool isDropFrame() const { return m_dropFrame; }
    uint8_t nominalFps() const { return m_nominalFps; }
    double fps() const { return m_fps; }
    // Rate code in bits 5-6 (0x00 24, 0x20 25, 0x40 29.97 drop-frame, 0x60 30 fps); from the mode alone.
    uint8_t rateBits() const;
    // Frame numbers of one day of codes: the point where codes wrap to 00:00:00:00.
    uint32_t framesPerDay() const;

    // Frame count of show time t, wrapped at one day.
    uint32_t timeToFrames(int64_t t) const;
    // Position of t inside its frame, in [0, 1).
    double frameFraction(int64_t t) const;
    SmpteTimeCode timeToTimeCode(int64_t t) const;
    // Show time of the first microsecond that lies in the code's frame.
    int64_t timeCodeToTime(const SmpteTimeCode& code) const;

private:
    // Microseconds of timecode since midnight, in [0, one day] for times before it.
    int64_t timecodeMicroseconds(int64_t t) const;

    bool m_dropFrame = false;
    uint8_t m_nominalFps = 25;
    double m_fps = 25.0;
    int32_t m_mode = Fps25;
    int64_t m_offset = defaultOffset;
    // fps as the exact fraction m_fpsNum / m_fpsDen, so that conversions round-trip exactly.
    int64_t m_fpsNum = 25;
    int64_t m_fpsDen = 1;
};

}  // namespace KX
