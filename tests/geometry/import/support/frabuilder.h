/*
 * Writes little-endian test bytes in two layers: FraPayload collects the fields of one record, and
 * FraBuilder puts a header before each payload and strings the records together. The calls return
 * the object itself, so they chain, and bytes land in the order of the calls.
 */
#pragma once

// Builds FRA frame-description bytes for tests, one record at a time.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace KXTest {

class FraPayload
{
public:
    FraPayload& u8(uint8_t v) { m_b += char(v); return *this; }
    // Low byte first; the wider writers all end up here, so the host's byte order has no effect on
    // them.
    FraPayload& u16(uint16_t v) { u8(uint8_t(v)); return u8(uint8_t(v >> 8)); }
    FraPayload& u32(uint32_t v) { u16(uint16_t(v)); return u16(uint16_t(v >> 16)); }
    FraPayload& f32(float v) { uint32_t b; std::memcpy(&b, &v, 4); return u32(b); }
    FraPayload& f64(double v)
    {
        uint64_t b;
        std::memcpy(&b, &v, 8);
        u32(uint32_t(b));
        return u32(uint32_t(b >> 32));
    }
    FraPayload& colour(uint8_t r, uint8_t g, uint8_t b, uint8_t fourth = 0)
    {
        return u8(r).u8(g).u8(b).u8(fourth);
    }
    FraPayload& raw(const std::string& s) { m_b += s; return *this; }
    // The element head: position, z, layer ordinal, unused word, colour.
    FraPayload& head(double x, double y, uint32_t layer = 0, uint32_t rgb = 0xFFFFFF)
    {
        // With the colour this makes 36 bytes: three doubles, two words and four colour bytes.
        f64(x).f64(y).f64(0).u32(layer).u32(0);
        return colour(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb));
    }
    const std::string& bytes() const { return m_b; }

private:
    std::string m_b;
};

class FraBuilder
{
public:
    // lengthOverride < 0: the payload's own length.
    FraBuilder& record(uint32_t type, const FraPayload& p = FraPayload(), int64_t lengthOverride = -1)
    {
        // Header of four words, with type and payload length in the middle. An override changes
        // only the length field, and the payload is still written whole, so a test can make the
        // two disagree.
        FraPayload h;
        h.u32(0).u32(type).u32(uint32_t(lengthOverride < 0 ? int64_t(p.bytes().size()) : lengthOverride)).u32(0);
        m_b += h.bytes();
        m_b += p.bytes();
        return *this;
    }
    FraBuilder& frameStart() { return record(100); }
    FraBuilder& frameEnd() { return record(110); }
    FraBuilder& line(double x0, double y0, double x1, double y1, uint32_t layer = 0, uint32_t rgb = 0xFFFFFF)
    {
        // The 36-byte head and the end point's three doubles: length 60.
        return record(1130, FraPayload().head(x0, y0, layer, rgb).f64(x1).f64(y1).f64(0));
    }
    FraBuilder& ranges(uint32_t segment, const std::vector<std::vector<uint32_t>>& abc)
    {
        FraPayload p;
        // The segment goes in the upper half of its word: 3 is written as 0x00030000. Every entry
        // of abc needs three values, the last being 0xRRGGBB.
        p.u32(0).u32(segment << 16).u32(uint32_t(abc.size()));
        for (const auto& r : abc)
            p.u32(r[0]).u32(r[1]).colour(uint8_t(r[2] >> 16), uint8_t(r[2] >> 8), uint8_t(r[2]));
        return record(1600, p);
    }
    std::string bytes() const { return m_b; }
    // Adds bytes without a header, for data that is not a whole record.
    FraBuilder& raw(const std::string& s) { m_b += s; return *this; }

private:
    std::string m_b;
};

}  // namespace KXTest
