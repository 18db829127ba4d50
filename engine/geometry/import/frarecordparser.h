#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace KX {

// Plain records of an FRA frame-description file, as read from the bytes: numbers as stored,
// positions still in the file's 12-bit source space (y down). Each element record says whether
// all its fields could be read; one that could not yields nothing.
namespace Fra {

enum RecordType : uint32_t {
    RawPointListType = 30,
    FrameStartType = 100,
    FrameEndType = 110,
    LayerDefinitionType = 140,
    EndElementType = 151,
    AccentType = 1101,
    RectangleType = 1110,
    CircleType = 1120,
    LineType = 1130,
    PolylineType = 1140,
    BSplineType = 1150,
    RawPointsType = 1170,
    BeamType = 1180,
    GroupType = 1310,
    TextType = 1320,
    ColourRangeType = 1600,
};

// Element coordinates beyond this are not positions of the 0..4095 source space.
constexpr double kMaxSourceValue = 1.0e7;

// From the file's spaces to frame coordinates (signed 16-bit range, y up): elements lie in a
// 12-bit space (0..4095, y down), raw point lists in 0..64000 with z offset by 32768.
constexpr double kSourceUnit = 65535.0 / 4095.0;
constexpr double kRawUnit = 65535.0 / 64000.0;
inline double frameX(double x) { return x * kSourceUnit - 32768.0; }
inline double frameY(double y) { return 32767.0 - y * kSourceUnit; }
// Widths, heights and radii; the elements give each its sign.
inline double frameSize(double size) { return size * kSourceUnit; }
inline double rawFrameX(double x) { return x * kRawUnit - 32768.0; }
inline double rawFrameY(double y) { return 32767.0 - y * kRawUnit; }
inline double rawFrameZ(double z) { return z - 32768.0; }

struct Point
{
    double x = 0.0;
    double y = 0.0;
};

// The 36 bytes every element record begins with.
struct ElementHead
{
    double x = 0.0;
    double y = 0.0;
    uint32_t layer = 0;   // layer ordinal
    uint32_t colour = 0xFF000000u;
};

struct RawPoint
{
    uint16_t x = 0, y = 0, z = 0;  // 0..64000 space, y down; z offset by 32768
    uint32_t colour = 0;           // ARGB, 0 for an unlit point
    uint8_t repeat = 0;            // the point stands for repeat + 1 points
};

struct RawPointList { std::vector<RawPoint> points; };
struct FrameStart {};
struct FrameEnd {};
struct LayerDefinition
{
    bool hasFlags = false;  // payload of at least 3 bytes
    bool visible = true;
    bool enabled = true;
    std::string name;
};
struct EndElement {};
struct Accent
{
    uint32_t value = 0;  // 0 when the payload is short or cut off
    uint32_t colour = 0xFF000000u;
};
struct Line { bool complete = false; ElementHead head; Point end; };
struct Polyline { bool complete = false; ElementHead head; std::vector<Point> points; };
struct BSpline { bool complete = false; ElementHead head; std::vector<Point> controls; };
struct Rectangle { bool complete = false; ElementHead head; double width = 0.0, height = 0.0; };
struct Circle { bool complete = false; ElementHead head; double radiusX = 0.0, radiusY = 0.0; };
struct RawPoints { bool complete = false; ElementHead head; uint32_t first = 0, last = 0; };
struct Beam { bool complete = false; ElementHead head; };
struct Group { uint32_t head = 0; std::vector<uint32_t> members; };
struct Text
{
    bool complete = false;
    ElementHead head;
    double width = 0.0, height = 0.0, depth = 0.0;
    uint32_t pointSize = 0;
    uint16_t style = 0;
    std::string fontName;  // without the stored final byte
    std::string text;      // one character code per byte
};
struct ColourRange
{
    uint32_t key = 0;  // high 16 bits: the element segment
    uint32_t lo = 0;   // 1/65535 of the segment's parameter, lo < hi
    uint32_t hi = 0;
    uint32_t colour = 0xFF000000u;
};
struct ColourRanges { std::vector<ColourRange> ranges; };  // as stored, empty ranges included

using Record = std::variant<RawPointList, FrameStart, FrameEnd, LayerDefinition, EndElement, Accent,
                            Line, Polyline, BSpline, Rectangle, Circle, RawPoints, Beam, Group, Text,
                            ColourRanges>;

}  // namespace Fra

// Walks the records of an FRA file. Fields are read from the record's payload onwards within the
// whole file, as the format's own reader did (a short payload reads into the next record); the
// next head is then found by the payload length.
class FraRecordParser
{
public:
    // Colour ranges kept per record: more than a segment can hold apart; bounds the overlap work.
    static constexpr size_t kMaxRangesPerRecord = 1024;

    using Handler = std::function<void(const Fra::Record&)>;

    // Calls the handler once per record that has an action, in file order. Returns the number of
    // records walked.
    static size_t parse(const uint8_t* data, size_t size, const Handler& handler);
    static std::vector<Fra::Record> parseAll(const uint8_t* data, size_t size);
};

}  // namespace KX
