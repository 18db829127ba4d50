#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace KX {

// Texts that hold one character code per byte (FRA texts): each byte becomes the code point of
// its unsigned value, encoded on its own.
std::string toUtf8(const std::string& bytes);

// Appends the 1 to 4 UTF-8 bytes of the code point; the code point is not checked.
void appendUtf8(uint32_t codePoint, std::string& text);

// Validating decode. On a bad sequence, a sequence cut off at the end, an encoded surrogate or a
// value above U+10FFFF it returns false with utf8-cpp's message ("Invalid UTF-8",
// "Not enough space", "Invalid code point") in error; codePoints then holds what came before.
// Code point 0 is dropped. Never throws.
bool decodeUtf8(const std::string& text, std::vector<uint32_t>& codePoints, std::string* error = nullptr);

// True for the values a code point may take (not a surrogate, at most U+10FFFF).
bool isValidCodePoint(uint32_t codePoint);

}  // namespace KX
