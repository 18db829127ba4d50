/*
 * Glyphs are collected in a map and serialised on demand: words() lays out the offset table and
 * then the glyph records in code order, and bytes() puts the word count in front and writes
 * everything high byte first. Tests can change the words in between to make damaged fonts.
 */
#pragma once

// Builds MLF stroke font bytes for tests: glyphs by code, strokes of (x, y) points.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace KXTest {

struct MlfGlyphSpec
{
    uint16_t advance = 0;
    std::vector<std::vector<std::pair<int16_t, int16_t>>> strokes;
};

class MlfBuilder
{
public:
    // The code must be 1 to 255, as words() writes to index code - 1. Adding a code again replaces
    // its glyph.
    MlfBuilder& glyph(uint8_t code, MlfGlyphSpec g)
    {
        m_glyphs[code] = std::move(g);
        return *this;
    }

    // The words after the count; offsets for codes 1..255 first.
    std::vector<uint16_t> words() const
    {
        std::vector<uint16_t> w(255, 0);
        for (const auto& [code, g] : m_glyphs) {
            w[code - 1] = static_cast<uint16_t>(w.size());
            w.push_back(g.advance);
            w.push_back(0);
            w.push_back(static_cast<uint16_t>(g.strokes.size()));
            for (const auto& s : g.strokes) {
                w.push_back(static_cast<uint16_t>(s.size()));
                for (const auto& p : s) {
                    w.push_back(0);
                    // Negative values keep their two's complement bits: -100 is stored as 65436.
                    w.push_back(static_cast<uint16_t>(p.first));
                    w.push_back(static_cast<uint16_t>(p.second));
                }
            }
        }
        return w;
    }

    static std::string bytes(const std::vector<uint16_t>& w, int count = -1)
    {
        std::string b;
        // A negative count means the true size; another value makes the header disagree with the
        // words that follow.
        const uint16_t n = static_cast<uint16_t>(count < 0 ? w.size() : size_t(count));
        b += char(n >> 8);
        b += char(n & 0xFF);
        for (uint16_t v : w) {
            b += char(v >> 8);
            b += char(v & 0xFF);
        }
        return b;
    }

    std::string bytes() const { return bytes(words()); }

private:
    std::map<uint8_t, MlfGlyphSpec> m_glyphs;
};

}  // namespace KXTest
