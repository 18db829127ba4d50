/*
 * Converts between code points and UTF-8. The encoder is written by hand and leaves range checks
 * to its callers, while decoding relies on utf8-cpp, whose exceptions are turned into a false
 * return and a message.
 */
#include "engine/geometry/text/lasertextutf8.h"

#include <utf8.h>

namespace KX {

std::string toUtf8(const std::string& bytes)
{
    std::string text;
    // A byte value is at most 0xFF and so needs at most two UTF-8 bytes.
    text.reserve(bytes.size() * 2);
    // The cast to unsigned char keeps bytes above 0x7F from turning negative: 0xE9 becomes the
    // bytes C3 A9.
    for (char c : bytes)
        appendUtf8(static_cast<unsigned char>(c), text);
    return text;
}

void appendUtf8(uint32_t cp, std::string& text)
{
    if (cp < 0x80) {
        text += static_cast<char>(cp);
    } else if (cp < 0x800) {
        text += static_cast<char>(0xC0 | (cp >> 6));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        text += static_cast<char>(0xE0 | (cp >> 12));
        text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | ((cp >> 18) & 0x07));
        text += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isValidCodePoint(uint32_t cp)
{
    return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

bool decodeUtf8(const std::string& text, std::vector<uint32_t>& codePoints, std::string* error)
{
    codePoints.clear();
    auto it = text.begin();
    const auto end = text.end();
    try {
        while (it != end) {
            // Advances the iterator past one sequence, or throws.
            const uint32_t cp = utf8::next(it, end);
            if (cp != 0)
                codePoints.push_back(cp);
        }
    } catch (const utf8::exception& e) {
        if (error)
            *error = e.what();
        return false;
    }
    return true;
}

}  // namespace KX
