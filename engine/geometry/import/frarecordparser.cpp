/*
 * Splits a byte buffer into FRA records and hands each one, as a typed value, to a callback. The
 * parser reads a 16-byte record head, lets the reader for that type decode the payload through its
 * own cursor, then finds the next head from the stored length alone, so a payload that fails to
 * decode cannot shift the walk. Element readers report failure through the complete flag, while
 * list readers keep the entries read before the data ran out. Incomplete elements still reach the
 * callback, so it has to test the flag.
 */
#include "engine/geometry/import/frarecordparser.h"

#include "engine/model/container/bytereader.h"

#include <cmath>

namespace KX {

using namespace Fra;

namespace {

// A finite value no further than kMaxSourceValue from 0: a position or size of the source space.
bool withinSourceSpace(double v)
{
    // The limit is on magnitude and inclusive: -1.0e7 passes, while NaN and infinities fail.
    return std::isfinite(v) && std::fabs(v) <= kMaxSourceValue;
}

// Red, green, blue and a byte that only raw point lists use.
bool readColour(ByteReader& in, uint32_t& colour, uint8_t* fourth = nullptr)
{
    uint8_t r = 0, g = 0, b = 0, a = 0;
    if (!(in.u8(r) && in.u8(g) && in.u8(b) && in.u8(a))) {
        colour = 0xFF000000u;
        return false;
    }
    // Alpha is always opaque: bytes 10 20 30 (hex) give 0xFF102030, whatever the fourth byte
    // holds.
    colour = 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    if (fourth)
        *fourth = a;
    return true;
}

// The third coordinate must be present but is dropped without a range check.
bool readPoint3(ByteReader& in, Point& p)
{
    double z;
    return in.f64le(p.x) && in.f64le(p.y) && in.f64le(z) && withinSourceSpace(p.x) && withinSourceSpace(p.y);
}

// Takes 36 bytes: three doubles, the layer, an unused word and the colour. A position out of range
// fails the head, and with it the whole element.
bool readHead(ByteReader& in, ElementHead& h)
{
    double z;
    uint32_t unused;
    if (!(in.f64le(h.x) && in.f64le(h.y) && in.f64le(z) && in.u32le(h.layer) && in.u32le(unused)))
        return false;
    return readColour(in, h.colour) && withinSourceSpace(h.x) && withinSourceSpace(h.y);
}

RawPointList readRawPointList(ByteReader& in)
{
    RawPointList list;
    uint16_t n = 0;
    if (!in.u16le(n) || !in.skip(9))
        return list;
    // Each stored point takes 11 bytes, so the reservation is bounded by the data left and not by
    // the claimed count alone.
    list.points.reserve(std::min<uint64_t>(n, in.remaining() / 11));
    for (uint16_t i = 0; i < n; ++i) {
        RawPoint p;
        uint8_t fourth = 0;
        if (!(in.u16le(p.x) && in.u16le(p.y) && in.u16le(p.z) && readColour(in, p.colour, &fourth) &&
              in.u8(p.repeat)))
            break;
        // Bit 0 of the fourth colour byte marks a lit point; without it the colour becomes 0,
        // which no lit point can have because its alpha is 0xFF.
        if (!(fourth & 1))
            p.colour = 0;
        list.points.push_back(p);
    }
    return list;
}

LayerDefinition readLayer(ByteReader& in, uint32_t length)
{
    LayerDefinition def;
    if (length < 3 || !in.has(length))
        return def;
    uint8_t visible = 0, enabled = 0;
    in.u8(visible);
    in.u8(enabled);
    def.hasFlags = true;
    def.visible = visible != 0;
    def.enabled = enabled != 0;
    // Two flag bytes are already read and the payload's last byte is left out of the name, so
    // length 8 gives a 5-byte name and length 3 an empty one.
    in.bytes(length - 3, def.name);
    return def;
}

Accent readAccent(ByteReader& in, uint32_t length)
{
    Accent a;
    if (length < 4)
        return a;
    // A cut-off colour also clears the value, so a partly read accent looks the same as a short
    // one.
    if (!in.u32le(a.value) || !readColour(in, a.colour))
        a.value = 0;
    return a;
}

Group readGroup(ByteReader& in, uint32_t length)
{
    Group g;
    if (length < 4 || !in.u32le(g.head))
        return g;
    // Leftover bytes are ignored: length 14 gives (14 - 4) / 4 = 2 members. The check above keeps
    // the subtraction from wrapping.
    const uint64_t m = (uint64_t(length) - 4) / 4;
    g.members.reserve(std::min<uint64_t>(m, in.remaining() / 4));
    for (uint64_t i = 0; i < m; ++i) {
        uint32_t v;
        if (!in.u32le(v))
            break;
        g.members.push_back(v);
    }
    return g;
}

ColourRanges readRanges(ByteReader& in, uint32_t length)
{
    ColourRanges out;
    uint32_t unused, key, n;
    if (length < 12 || !(in.u32le(unused) && in.u32le(key) && in.u32le(n)))
        return out;
    // Ranges beyond the cap are not read; the walk still passes them because it advances by the
    // record length. All ranges of one record share its key.
    const uint64_t count = std::min<uint64_t>(n, FraRecordParser::kMaxRangesPerRecord);
    out.ranges.reserve(std::min<uint64_t>(count, in.remaining() / 12));
    for (uint64_t i = 0; i < count; ++i) {
        ColourRange r;
        r.key = key;
        if (!(in.u32le(r.lo) && in.u32le(r.hi) && readColour(in, r.colour)))
            break;
        out.ranges.push_back(r);
    }
    return out;
}

Line readLine(ByteReader& in)
{
    Line e;
    e.complete = readHead(in, e.head) && readPoint3(in, e.end);
    return e;
}

Polyline readPolyline(ByteReader& in)
{
    Polyline e;
    uint32_t n = 0;
    if (!readHead(in, e.head) || !in.u32le(n))
        return e;
    // Set before the points are read, so a polyline can be complete with fewer points than
    // claimed, or with none.
    e.complete = true;
    e.points.reserve(std::min<uint64_t>(n, in.remaining() / 24));
    for (uint32_t i = 0; i < n; ++i) {
        Point p;
        if (!readPoint3(in, p))
            break;  // the points read so far are used
        e.points.push_back(p);
    }
    return e;
}

BSpline readBSpline(ByteReader& in)
{
    BSpline e;
    uint32_t n = 0;
    if (!readHead(in, e.head) || !in.u32le(n) || n < 2 || !in.has(n, 8))
        return e;
    // The size check above comes first, so a huge count cannot cause a huge allocation. On a bad
    // control the early return leaves the list at full size with complete still false.
    e.controls.resize(n);
    for (auto& p : e.controls) {
        float x = 0, y = 0;
        if (!(in.f32le(x) && in.f32le(y)) || !withinSourceSpace(x) || !withinSourceSpace(y))
            return e;
        p.x = x;
        p.y = y;
    }
    e.complete = true;
    return e;
}

// Negative sizes pass and keep their sign, since only the magnitude is limited.
Rectangle readRectangle(ByteReader& in)
{
    Rectangle e;
    e.complete = readHead(in, e.head) && in.f64le(e.width) && in.f64le(e.height) && withinSourceSpace(e.width) &&
                 withinSourceSpace(e.height);
    return e;
}

Circle readCircle(ByteReader& in)
{
    Circle e;
    e.complete = readHead(in, e.head) && in.f64le(e.radiusX) && in.f64le(e.radiusY) &&
                 withinSourceSpace(e.radiusX) && withinSourceSpace(e.radiusY);
    return e;
}

RawPoints readRawPoints(ByteReader& in)
{
    RawPoints e;
    e.complete = readHead(in, e.head) && in.u32le(e.first) && in.u32le(e.last) && in.skip(1);
    return e;
}

Beam readBeam(ByteReader& in)
{
    Beam e;
    e.complete = readHead(in, e.head);
    return e;
}

Text readText(ByteReader& in)
{
    Text e;
    uint32_t k, l1, l2;
    if (!(readHead(in, e.head) && in.u32le(k) && in.f64le(e.width) && in.f64le(e.height) &&
          in.f64le(e.depth) && in.skip(24) && in.u32le(l1) && in.u32le(l2) && in.u32le(e.pointSize) &&
          in.u16le(e.style)))
        return e;
    // A name needs its final byte; an empty text has nothing to draw.
    if (l1 == 0 || l2 == 0 || !in.has(uint64_t(l1) + l2))
        return e;
    if (!withinSourceSpace(e.width) || !withinSourceSpace(e.height) || !withinSourceSpace(e.depth))
        return e;
    // Both lengths are nonzero here, so the subtraction cannot wrap; a length of 1 gives an empty
    // font name.
    in.bytes(l1 - 1, e.fontName);
    in.skip(1);
    in.bytes(l2, e.text);
    e.complete = !in.failed();
    return e;
}

}  // namespace

size_t FraRecordParser::parse(const uint8_t* data, size_t size, const Handler& handler)
{
    size_t records = 0;
    uint64_t pos = 0;
    while (pos < size) {
        ByteReader head(data, size, static_cast<size_t>(pos));
        uint32_t unused, type, length;
        if (!(head.u32le(unused) && head.u32le(type) && head.u32le(length) && head.u32le(unused)))
            break;
        // Counts unknown types too, so the result can exceed the number of handler calls. A tail
        // too short for a head ends the walk uncounted.
        ++records;
        const size_t payload = head.position();
        ByteReader in(data, size, payload);
        switch (type) {
        case RawPointListType: handler(readRawPointList(in)); break;
        case FrameStartType: handler(FrameStart{}); break;
        case FrameEndType: handler(FrameEnd{}); break;
        case LayerDefinitionType: handler(readLayer(in, length)); break;
        case EndElementType: handler(EndElement{}); break;
        case AccentType: handler(readAccent(in, length)); break;
        case RectangleType: handler(readRectangle(in)); break;
        case CircleType: handler(readCircle(in)); break;
        case LineType: handler(readLine(in)); break;
        case PolylineType: handler(readPolyline(in)); break;
        case BSplineType: handler(readBSpline(in)); break;
        case RawPointsType: handler(readRawPoints(in)); break;
        case BeamType: handler(readBeam(in)); break;
        case GroupType: handler(readGroup(in, length)); break;
        case TextType: handler(readText(in)); break;
        case ColourRangeType: handler(readRanges(in, length)); break;
        default: break;  // 120, 130, 150 and unknown types have no effect
        }
        // The format's beams claim 52 bytes but the next head follows after 36.
        const uint64_t advance = (type == BeamType && length == 52) ? 36 : length;
        // For such a beam at offset 0 the payload starts at 16 and the next head is at 52, not 68.
        // Even a zero length moves on by the 16 head bytes, so the loop ends, and the 64-bit sum
        // keeps a large length from wrapping back.
        pos = uint64_t(payload) + advance;
    }
    return records;
}

std::vector<Fra::Record> FraRecordParser::parseAll(const uint8_t* data, size_t size)
{
    std::vector<Fra::Record> records;
    // The record passed in is a temporary that lasts only for the call, so it is copied into the
    // list.
    parse(data, size, [&](const Fra::Record& r) { records.push_back(r); });
    return records;
}

}  // namespace KX
