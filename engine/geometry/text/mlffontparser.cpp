/*
 * Decodes a stroke font of big-endian 16-bit words into glyph records. Both entry points, one for
 * memory and one for a stream, clear the old glyphs, check the word count and hand the words to
 * parseWords, which follows the offset table to each glyph's advance and strokes.
 */
#include "engine/geometry/text/mlffontparser.h"

#include "engine/model/container/bytereader.h"

#include <algorithm>
#include <istream>

namespace KX {

MlfFontParser::Result MlfFontParser::parse(const uint8_t* data, size_t size)
{
    m_glyphs.clear();
    ByteReader in(data, size);
    uint16_t n = 0;
    // The offset table alone takes 255 words, so a smaller count cannot hold a font.
    if (!in.u16be(n) || n <= 255 || !in.has(n, 2))
        return NotAFont;
    std::vector<uint16_t> words(n);
    for (auto& w : words)
        in.u16be(w);
    return parseWords(words);
}

MlfFontParser::Result MlfFontParser::read(std::istream& in)
{
    m_glyphs.clear();
    unsigned char head[2];
    if (!in.read(reinterpret_cast<char*>(head), 2))
        return NotAFont;
    const uint16_t n = static_cast<uint16_t>(head[0] << 8 | head[1]);
    if (n <= 255)
        return NotAFont;
    // At most 128 KiB: the count is a 16-bit word.
    std::vector<unsigned char> bytes(size_t(n) * 2);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return NotAFont;
    std::vector<uint16_t> words(n);
    for (size_t i = 0; i < n; ++i)
        words[i] = static_cast<uint16_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]);
    return parseWords(words);
}

MlfFontParser::Result MlfFontParser::parseWords(const std::vector<uint16_t>& w)
{
    const size_t n = w.size();
    size_t totalPoints = 0;
    for (unsigned c = 1; c <= 255; ++c) {
        // Offsets are word indexes counted from the table's start; 0 means the code has no glyph.
        const size_t k = w[c - 1];
        if (k == 0)
            continue;
        m_glyphs.emplace_back();
        MlfGlyph& g = m_glyphs.back();
        g.code = static_cast<uint8_t>(c);
        // The header takes words k to k + 2. With n = 300, offset 297 still fits, while 298 leaves
        // a glyph without metrics.
        if (k + 2 >= n)
            continue;
        g.advance = w[k];
        const size_t strokes = w[k + 2];
        size_t p = k + 3;
        for (size_t s = 0; s < strokes; ++s) {
            if (p >= n)
                return Truncated;
            const size_t count = w[p];
            ++p;
            if (count == 0)
                continue;
            g.strokes.emplace_back();
            auto& stroke = g.strokes.back();
            // Every point needs three words, so the words left bound the allocation.
            stroke.reserve(std::min(count, (n - p) / 3 + 1));
            for (size_t i = 0; i < count; ++i) {
                if (p + 2 >= n)
                    return Truncated;
                if (++totalPoints > kMaxTotalPoints) {
                    m_glyphs.clear();
                    return TooLarge;
                }
                // The first of the point's three words is not used. Coordinates are signed: 0xFFFF
                // becomes -1.
                stroke.push_back(MlfPoint{static_cast<int16_t>(w[p + 1]), static_cast<int16_t>(w[p + 2])});
                p += 3;
            }
        }
        // Reached only after all strokes were read, so a glyph cut short keeps false.
        g.hasMetrics = true;
    }
    return Ok;
}

const MlfGlyph* MlfFontParser::glyph(uint8_t code) const
{
    for (const auto& g : m_glyphs)
        if (g.code == code)
            return &g;
    // The pointers returned here point into m_glyphs and end with the next parse.
    return nullptr;
}

}  // namespace KX
