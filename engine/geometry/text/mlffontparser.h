#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

namespace KX {

// One point of an MLF stroke in the font's 12-bit units, y down.
struct MlfPoint
{
    int16_t x = 0;
    int16_t y = 0;
};

struct MlfGlyph
{
    uint8_t code = 0;          // character code 1..255
    uint16_t advance = 0;      // 12-bit units
    bool hasMetrics = false;   // false when the glyph's data begins in the last two words
    std::vector<std::vector<MlfPoint>> strokes;  // strokes with at least one point
};

// Parses an MLF stroke font (big-endian 16-bit words: a word count N, then N words whose first
// 255 are the glyph offsets of the codes 1..255) into plain glyph records.
class MlfFontParser
{
public:
    enum Result {
        Ok,
        NotAFont,   // nothing usable: too short, N <= 255, or the words are cut off
        Truncated,  // glyph data runs past the last word; glyphs() holds what came before
        TooLarge,   // more points than any stroke font has; nothing usable
    };

    // A stroke font never needs more; shared glyph offsets could otherwise multiply a small
    // file into a huge one.
    static constexpr size_t kMaxTotalPoints = size_t(1) << 20;

    Result parse(const uint8_t* data, size_t size);
    // Reads the count and the words from the stream (the rest of it is left unread).
    Result read(std::istream& in);

    const std::vector<MlfGlyph>& glyphs() const { return m_glyphs; }
    const MlfGlyph* glyph(uint8_t code) const;

private:
    Result parseWords(const std::vector<uint16_t>& words);

    std::vector<MlfGlyph> m_glyphs;
};

}  // namespace KX
