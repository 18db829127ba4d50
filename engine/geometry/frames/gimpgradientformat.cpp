#include "engine/geometry/frames/gimpgradientformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace KX {

namespace {

// Lines as a 1024-byte fgets buffer reads them: up to and including a line feed, at most 1023
// characters; false at the end of the data.
bool nextLine(const std::string& bytes, size_t& pos, std::string_view& line)
{
    if (pos >= bytes.size())
        return false;
    const size_t limit = std::min<size_t>(bytes.size() - pos, 1023);
    const size_t feed = bytes.find('\n', pos);
    const size_t length = feed != std::string::npos && feed - pos < limit ? feed - pos + 1 : limit;
    line = std::string_view(bytes.data() + pos, length);
    pos += length;
    return true;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void skipSpace(std::string_view text, size_t& at)
{
    while (at < text.size() && isSpace(text[at]))
        ++at;
}

// A leading '+' as scanf accepts it; from_chars takes only '-'.
void skipPlus(std::string_view text, size_t& at)
{
    if (at + 1 < text.size() && text[at] == '+' && text[at + 1] != '-' && text[at + 1] != '+')
        ++at;
}

// One "%lf" conversion: false when there is no number or it is not finite.
bool scanDouble(std::string_view text, size_t& at, double& value)
{
    skipSpace(text, at);
    skipPlus(text, at);
    const char* first = text.data() + at;
    const auto result = std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(value))
        return false;
    at += static_cast<size_t>(result.ptr - first);
    return true;
}

// One "%d" conversion: false when there is no number or it does not fit an int32.
bool scanInt(std::string_view text, size_t& at, int32_t& value)
{
    skipSpace(text, at);
    skipPlus(text, at);
    const char* first = text.data() + at;
    const auto result = std::from_chars(first, text.data() + text.size(), value, 10);
    if (result.ec != std::errc())
        return false;
    at += static_cast<size_t>(result.ptr - first);
    return true;
}

// trunc(c * 255) modulo 256, for a finite c.
bool componentByte(double c, uint32_t& byte)
{
    const double scaled = std::trunc(c * 255.0);
    if (!std::isfinite(scaled))
        return false;
    double r = std::fmod(scaled, 256.0);
    if (r < 0)
        r += 256.0;
    byte = static_cast<uint32_t>(r) & 0xFFu;
    return true;
}

bool parseSegment(std::string_view line, GradientSegment& s)
{
    double v[11];
    size_t at = 0;
    for (double& d : v) {
        if (!scanDouble(line, at, d))
            return false;
    }
    int32_t blending = 0;
    int32_t colouring = 0;
    if (!scanInt(line, at, blending) || !scanInt(line, at, colouring) || colouring != 0)
        return false;
    uint32_t bytes[8];
    for (int k = 0; k < 8; ++k) {
        if (!componentByte(v[3 + k], bytes[k]))
            return false;
    }
    s.left = v[0];
    s.middle = v[1];
    s.right = v[2];
    s.blending = blending;
    // Components are red, green, blue, alpha.
    s.leftColor = bytes[3] << 24 | bytes[0] << 16 | bytes[1] << 8 | bytes[2];
    s.rightColor = bytes[7] << 24 | bytes[4] << 16 | bytes[5] << 8 | bytes[6];
    return true;
}

void appendFixed(std::string& out, double value)
{
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    out.append(text, result.ptr);
}

// b / 255 rounded up to six decimals, so that trunc(value * 255) gives b back (b / 255 rounded
// to nearest would read back one lower for about half of the bytes).
void appendComponent(std::string& out, uint32_t b)
{
    const uint32_t micro = (b * 1000000u + 254u) / 255u;
    char text[16];
    auto result = std::to_chars(text, text + sizeof text, micro / 1000000u);
    *result.ptr++ = '.';
    const uint32_t fraction = micro % 1000000u;
    for (uint32_t scale = 100000u; scale > 0; scale /= 10u)
        *result.ptr++ = static_cast<char>('0' + fraction / scale % 10u);
    out.append(text, result.ptr);
}

void appendColour(std::string& out, uint32_t argb)
{
    for (int shift : {16, 8, 0, 24}) {
        out.push_back(' ');
        appendComponent(out, (argb >> shift) & 0xFFu);
    }
}

}  // namespace

bool parseGimpGradient(const std::string& bytes, GimpGradientRecord& record)
{
    size_t pos = 0;
    std::string_view line;
    if (!nextLine(bytes, pos, line) || line != "GIMP Gradient\n")
        return false;

    constexpr std::string_view namePrefix = "Name: ";
    if (!nextLine(bytes, pos, line) || line.substr(0, namePrefix.size()) != namePrefix)
        return false;
    std::string_view name = line.substr(namePrefix.size());
    if (!name.empty() && name.back() == '\n')
        name.remove_suffix(1);
    size_t at = 0;
    skipSpace(name, at);
    if (at == name.size())
        return false;

    int32_t count = 0;
    if (!nextLine(bytes, pos, line))
        return false;
    at = 0;
    if (!scanInt(line, at, count) || count <= 0)
        return false;
    // A segment line holds 13 numbers, two of which cannot stand side by side within less than
    // two characters: at least 25 bytes each.
    if (static_cast<uint64_t>(count) * 25u > bytes.size() - pos)
        return false;

    record.name.assign(name.data(), name.size());
    record.segments.clear();
    record.segments.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        GradientSegment s;
        if (!nextLine(bytes, pos, line) || !parseSegment(line, s))
            return false;
        record.segments.push_back(s);
    }
    return true;
}

std::string formatGimpGradient(const std::string& name, const std::vector<GradientSegment>& segments)
{
    std::string out = "GIMP Gradient\nName: ";
    // The name line must fit the 1023 characters a reader takes per line, line feed included;
    // a longer name is cut before a UTF-8 sequence.
    size_t length = std::min<size_t>(name.size(), 1023 - 6 - 1);
    if (length < name.size()) {
        while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0u) == 0x80u)
            --length;
    }
    for (size_t i = 0; i < length; ++i)
        out.push_back(name[i] == '\n' || name[i] == '\r' ? ' ' : name[i]);
    out.push_back('\n');
    out += std::to_string(segments.size());
    out.push_back('\n');
    for (const GradientSegment& s : segments) {
        appendFixed(out, s.left);
        out.push_back(' ');
        appendFixed(out, s.middle);
        out.push_back(' ');
        appendFixed(out, s.right);
        appendColour(out, s.leftColor);
        appendColour(out, s.rightColor);
        out.push_back(' ');
        out += std::to_string(s.blending);
        out += " 0\n";
    }
    return out;
}

}  // namespace KX
