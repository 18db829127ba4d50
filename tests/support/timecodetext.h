#pragma once

#include "engine/io/smptetimecode.h"

#include <cstdio>
#include <string>

namespace KXTest {

// A code from its text, "HH:MM:SS:FF" or "HH:MM:SS;FF" (the other fields cleared). Header only, so
// that tests which link nothing but the code under test can use it.
inline SmpteTimeCode parseTimeCode(const std::string& text)
{
    unsigned h = 0, m = 0, s = 0, f = 0;
    char separator = ':';
    std::sscanf(text.c_str(), "%u:%u:%u%c%u", &h, &m, &s, &separator, &f);
    SmpteTimeCode code;
    code.hours = uint8_t(h);
    code.minutes = uint8_t(m);
    code.seconds = uint8_t(s);
    code.frames = uint8_t(f);
    return code;
}

} // namespace KXTest
