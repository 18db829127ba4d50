// FRA bytes into plain records; colour-range resolution; group merge planning.
#include "engine/geometry/import/fracolourrangelist.h"
#include "engine/geometry/import/fragroupmerge.h"
#include "engine/geometry/import/frarecordparser.h"

#include "tests/geometry/import/support/frabuilder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace KX;
using KXTest::FraBuilder;
using KXTest::FraPayload;

namespace {

// The byte count travels with the pointer, so zero bytes inside the string do not end the input
// early.
std::vector<Fra::Record> parse(const std::string& b)
{
    return FraRecordParser::parseAll(reinterpret_cast<const uint8_t*>(b.data()), b.size());
}

}  // namespace

// One record of each kind goes in, and the result is checked by position, so r[n] follows writing
// order. Inserting a record above shifts the later indices and the expected count.
TEST(FraParser, EveryRecordKind)
{
    FraBuilder b;
    // Two points are written. The last colour argument is the lit flag: 1 turns (1, 2, 3) into
    // 0xFF010203, while 0 makes the second point 0 whatever its 9s say. The byte after the colour
    // is the repeat count.
    b.record(30, FraPayload().u16(2).u32(0).u32(0).u8(0)
                     .u16(64000).u16(0).u16(32768).colour(1, 2, 3, 1).u8(2)
                     .u16(0).u16(64000).u16(0).colour(9, 9, 9, 0).u8(0));
    b.frameStart();
    // The two flag bytes differ, so a parser that swapped visible and enabled would fail the
    // checks below. The terminating zero is not part of the parsed name.
    b.record(140, FraPayload().u8(1).u8(0).raw(std::string("Top\0", 4)));
    b.record(1180, FraPayload().head(10, 20, 1, 0x00FF00));
    b.record(1101, FraPayload().u32(20).colour(255, 0, 0));
    b.line(0, 0, 4095, 4095, 2, 0x0000FF);
    // Points are stored as triples of doubles, so a count of 3 takes nine values: (1, 2, 0), (3,
    // 4, 0) and (5, 6, 0).
    b.record(1140, FraPayload().head(0, 0).u32(3).f64(1).f64(2).f64(0).f64(3).f64(4).f64(0).f64(5).f64(6).f64(0));
    // Unlike the polyline, control points are pairs of floats, so four values give (1, 2) and (3,
    // 4).
    b.record(1150, FraPayload().head(0, 0).u32(2).f32(1).f32(2).f32(3).f32(4));
    b.record(1110, FraPayload().head(100, 200).f64(30).f64(40));
    b.record(1120, FraPayload().head(2048, 2048).f64(100).f64(50));
    b.record(1170, FraPayload().head(0, 0, 4).u32(2).u32(5).u8(0));
    // A group has no member count: the first index is the head, and the rest of the payload, here
    // 1 and 2, are its members.
    b.record(1310, FraPayload().u32(0).u32(1).u32(2));
    // Eight font bytes and two text bytes are announced, followed by size 12 and style 0x200. The
    // font bytes come before the text, so a wrong font length would also shift where the text is
    // read.
    b.record(1320, FraPayload().head(100, 100, 0, 0xFFFF00).u32(1).f64(500).f64(200).f64(0).f64(0).f64(0).f64(0)
                       .u32(8).u32(2).u32(12).u16(0x200).raw(std::string("Vt.mlf\0\0", 8)).raw("Hi").u32(0));
    b.ranges(1, {{10, 5, 0xFF0000}});
    b.record(151);
    b.record(120, FraPayload().u32(7));
    b.record(4242, FraPayload().u32(7));
    b.frameEnd();
    const auto r = parse(b.bytes());
    ASSERT_EQ(r.size(), 16u);  // 120 and unknown types have no record

    const auto& raw = std::get<Fra::RawPointList>(r[0]);
    ASSERT_EQ(raw.points.size(), 2u);
    EXPECT_EQ(raw.points[0].x, 64000);
    EXPECT_EQ(raw.points[0].colour, 0xFF010203u);
    EXPECT_EQ(raw.points[0].repeat, 2);
    EXPECT_EQ(raw.points[1].colour, 0u);  // unlit
    EXPECT_TRUE(std::holds_alternative<Fra::FrameStart>(r[1]));
    const auto& layer = std::get<Fra::LayerDefinition>(r[2]);
    EXPECT_TRUE(layer.hasFlags);
    EXPECT_TRUE(layer.visible);
    EXPECT_FALSE(layer.enabled);
    EXPECT_EQ(layer.name, "Top");
    const auto& beam = std::get<Fra::Beam>(r[3]);
    EXPECT_TRUE(beam.complete);
    EXPECT_EQ(beam.head.x, 10);
    EXPECT_EQ(beam.head.layer, 1u);
    EXPECT_EQ(beam.head.colour, 0xFF00FF00u);
    EXPECT_EQ(std::get<Fra::Accent>(r[4]).value, 20u);
    EXPECT_EQ(std::get<Fra::Accent>(r[4]).colour, 0xFFFF0000u);
    const auto& line = std::get<Fra::Line>(r[5]);
    EXPECT_TRUE(line.complete);
    EXPECT_EQ(line.end.x, 4095);
    EXPECT_EQ(line.head.colour, 0xFF0000FFu);
    EXPECT_EQ(std::get<Fra::Polyline>(r[6]).points.size(), 3u);
    const auto& spline = std::get<Fra::BSpline>(r[7]);
    EXPECT_TRUE(spline.complete);
    ASSERT_EQ(spline.controls.size(), 2u);
    EXPECT_EQ(spline.controls[1].y, 4.0);
    EXPECT_EQ(std::get<Fra::Rectangle>(r[8]).height, 40.0);
    EXPECT_EQ(std::get<Fra::Circle>(r[9]).radiusY, 50.0);
    const auto& rp = std::get<Fra::RawPoints>(r[10]);
    EXPECT_TRUE(rp.complete);
    EXPECT_EQ(rp.first, 2u);
    EXPECT_EQ(rp.last, 5u);
    EXPECT_EQ(rp.head.layer, 4u);
    const auto& g = std::get<Fra::Group>(r[11]);
    EXPECT_EQ(g.head, 0u);
    EXPECT_EQ(g.members, (std::vector<uint32_t>{1, 2}));
    const auto& t = std::get<Fra::Text>(r[12]);
    EXPECT_TRUE(t.complete);
    // The parser takes one byte off the announced eight, leaving seven: the six letters and one of
    // the two zeros. The explicit length keeps that zero in the expected string.
    EXPECT_EQ(t.fontName, std::string("Vt.mlf\0", 7));
    EXPECT_EQ(t.text, "Hi");
    EXPECT_EQ(t.pointSize, 12u);
    EXPECT_EQ(t.style, 0x200);
    EXPECT_EQ(t.width, 500.0);
    const auto& cr = std::get<Fra::ColourRanges>(r[13]);
    ASSERT_EQ(cr.ranges.size(), 1u);
    // The key passed to the builder, 1, ends up in the upper 16 bits of the parsed key, giving
    // 65536.
    EXPECT_EQ(cr.ranges[0].key, 1u << 16);
    EXPECT_EQ(cr.ranges[0].lo, 10u);  // stored order; resolving sorts the ends
    EXPECT_TRUE(std::holds_alternative<Fra::EndElement>(r[14]));
    EXPECT_TRUE(std::holds_alternative<Fra::FrameEnd>(r[15]));
}

// A beam that claims 52 bytes is stepped over as if it had 36, so the record that starts inside
// the claimed length is still found.
TEST(FraParser, BeamOfFiftyTwoBytesIsFollowedAtByteThirtySix)
{
    FraBuilder b;
    FraPayload beam;
    beam.head(1, 2);
    b.record(1180, beam, 52);
    b.frameEnd();  // its head sits where the beam's payload claimed bytes 36..51
    // A reader going by the claimed length would pass over the frame end and land in these zeros
    // instead.
    b.raw(std::string(16, '\0'));
    const auto r = parse(b.bytes());
    ASSERT_GE(r.size(), 2u);
    EXPECT_TRUE(std::get<Fra::Beam>(r[0]).complete);
    EXPECT_TRUE(std::holds_alternative<Fra::FrameEnd>(r[1]));
}

TEST(FraParser, ShortPayloadReadsOnButNextHeadFollowsTheLength)
{
    // A line record claiming 8 bytes: its fields come from the bytes after, which the loop then
    // reads again as records.
    FraBuilder b;
    FraPayload line;
    line.head(0, 0).f64(4095).f64(4095).f64(0);
    b.record(1130, line, 8);
    const auto r = parse(b.bytes());
    // Only a lower bound is checked, because the bytes read a second time may or may not form
    // further records.
    ASSERT_GE(r.size(), 1u);
    EXPECT_TRUE(std::get<Fra::Line>(r[0]).complete);
}

// A damaged element still yields a record, marked as not complete, rather than vanishing or
// stopping the parse. Callers therefore have to check the flag before they use the fields.
TEST(FraParser, CutOffAndHostileFieldsYieldIncompleteElements)
{
    struct Case { const char* what; std::string bytes; };
    // Builds a text record in which just the two lengths and the bytes after them vary. l1 counts
    // the font bytes with their terminator, l2 the text bytes.
    auto text = [](uint32_t l1, uint32_t l2, const std::string& tail) {
        FraPayload p;
        p.head(0, 0).u32(0).f64(1).f64(1).f64(0).f64(0).f64(0).f64(0).u32(l1).u32(l2).u32(0).u16(0).raw(tail);
        return FraBuilder().record(1320, p).bytes();
    };
    // The cases cover missing bytes, coordinates that are not finite or far too large, zero
    // lengths, too few control points, and counts near 4 billion that must not be trusted for
    // reading or reserving memory.
    const Case cases[] = {
        {"line cut", FraBuilder().record(1130, FraPayload().head(0, 0).f64(1)).bytes()},
        {"nan", FraBuilder().line(std::nan(""), 0, 1, 1).bytes()},
        {"huge", FraBuilder().line(1e300, 0, 1, 1).bytes()},
        {"text length 0", text(2, 0, std::string("a\0", 2))},
        {"font length 0", text(0, 1, "a")},
        {"text past end", text(2, 0xFFFFFFFFu, std::string("a\0b", 3))},
        {"spline one point", FraBuilder().record(1150, FraPayload().head(0, 0).u32(1).f32(0).f32(0)).bytes()},
        {"spline count past end", FraBuilder().record(1150, FraPayload().head(0, 0).u32(0xFFFFFFFFu).f32(0)).bytes()},
    };
    for (const auto& c : cases) {
        const auto r = parse(c.bytes);
        ASSERT_EQ(r.size(), 1u) << c.what;
        const bool complete = std::visit(
            [](const auto& e) {
                // The lambda is compiled for each record kind, and if constexpr keeps it from
                // touching a flag that a kind may lack. Other kinds answer true, so a record of
                // the wrong kind fails the check as well.
                if constexpr (std::is_same_v<std::decay_t<decltype(e)>, Fra::Line> ||
                              std::is_same_v<std::decay_t<decltype(e)>, Fra::Text> ||
                              std::is_same_v<std::decay_t<decltype(e)>, Fra::BSpline>)
                    return e.complete;
                return true;
            },
            r[0]);
        EXPECT_FALSE(complete) << c.what;
    }

    // A polyline whose count runs past the end keeps the points that are there.
    FraPayload poly;
    // Four doubles follow the count: one whole triple (1, 2, 0) and a lone 3, which is not enough
    // for a second point.
    poly.head(0, 0).u32(0xFFFFFFFFu).f64(1).f64(2).f64(0).f64(3);
    const auto r = parse(FraBuilder().record(1140, poly).bytes());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(std::get<Fra::Polyline>(r[0]).points.size(), 1u);
}

TEST(FraParser, HugeLengthsEndTheWalk)
{
    FraBuilder b;
    b.frameStart();
    // Adding 16 to this length gives 0 in 32 bits, so a position computed that way would wrap and
    // not move past the end. The walk has to stop here, leaving just the frame start as a record.
    b.record(4242, FraPayload(), 0xFFFFFFF0u);
    b.frameEnd();
    EXPECT_EQ(parse(b.bytes()).size(), 1u);
    EXPECT_TRUE(parse("").empty());
    // Fifteen bytes are one short of the 16-byte record head, so nothing may be read.
    EXPECT_TRUE(parse(std::string(15, '\0')).empty());
}

namespace {

struct R { uint32_t lo, hi, colour; };

// All ranges of one call share a key, so the overlap cases below stay within a single key.
std::vector<Fra::ColourRange> ranges(std::initializer_list<R> rs, uint32_t key = 0)
{
    std::vector<Fra::ColourRange> out;
    for (const auto& r : rs)
        out.push_back({key, r.lo, r.hi, r.colour});
    return out;
}

}  // namespace

// Resolving handles ranges in input order: each new one cuts away what it covers of the earlier
// ones and is then appended. The result is therefore not sorted by start. With {50, 150} followed
// by {0, 100}, the older range shrinks to {100, 150} and stays first. A range whose ends are equal
// is empty, and neighbours share their boundary value.
TEST(FraColourRanges, LaterRangesWinAndNeighboursJoin)
{
    struct Case { const char* what; std::vector<Fra::ColourRange> in; std::vector<R> out; };
    const Case cases[] = {
        {"empty dropped, ends ordered", ranges({{5, 5, 1}, {30, 10, 2}}), {{10, 30, 2}}},
        {"later overlaps end", ranges({{0, 100, 1}, {50, 150, 2}}), {{0, 50, 1}, {50, 150, 2}}},
        {"later overlaps start", ranges({{50, 150, 1}, {0, 100, 2}}), {{100, 150, 1}, {0, 100, 2}}},
        {"later inside splits", ranges({{0, 100, 1}, {40, 60, 2}}), {{0, 40, 1}, {60, 100, 1}, {40, 60, 2}}},
        {"later covers", ranges({{40, 60, 1}, {0, 100, 2}}), {{0, 100, 2}}},
        {"touching same colour join", ranges({{0, 10, 7}, {10, 20, 7}, {20, 30, 8}}), {{0, 20, 7}, {20, 30, 8}}},
        {"disjoint kept", ranges({{0, 10, 1}, {20, 30, 2}}), {{0, 10, 1}, {20, 30, 2}}},
    };
    for (const auto& c : cases) {
        const auto got = FraColourRangeList::resolve(c.in);
        ASSERT_EQ(got.size(), c.out.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].lo, c.out[i].lo) << c.what << " #" << i;
            EXPECT_EQ(got[i].hi, c.out[i].hi) << c.what << " #" << i;
            EXPECT_EQ(got[i].colour, c.out[i].colour) << c.what << " #" << i;
        }
    }
}

// Records add up across calls, and the key outranks the start: 70 under key 0 comes before 20
// under key 2 << 16. Within a key the starts are put in order even when they arrive in separate
// records.
TEST(FraColourRanges, ListIsSortedByKeyThenStart)
{
    FraColourRangeList list;
    list.addRecord(ranges({{40, 60, 1}}, 2u << 16));
    list.addRecord(ranges({{70, 80, 2}, {0, 10, 3}}, 0));
    list.addRecord(ranges({{20, 30, 4}}, 2u << 16));
    ASSERT_EQ(list.ranges().size(), 4u);
    EXPECT_EQ(list.ranges()[0].lo, 0u);
    EXPECT_EQ(list.ranges()[1].lo, 70u);
    EXPECT_EQ(list.ranges()[2].lo, 20u);
    EXPECT_EQ(list.ranges()[3].lo, 40u);
}

// Pairs act as links walked depth first, and a move is emitted on the way back, so a source has
// already received its own branch before it moves on. For {1, 0}, {2, 0} the walk goes 1, 0, 2 and
// gives 2 into 0, then 0 into 1. In the cycle, the closing pair {3, 1} meets an index already
// visited and adds no move.
TEST(FraGroupMergeTest, MovesInDepthFirstPairOrder)
{
    using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;
    struct Move { uint32_t s, t; };
    struct Case { const char* what; Pairs pairs; uint32_t count; std::vector<Move> moves; };
    const Case cases[] = {
        {"head 0, members 1 and 2", {{1, 0}, {2, 0}}, 3, {{2, 0}, {0, 1}}},
        {"chain", {{0, 1}, {1, 2}}, 3, {{2, 1}, {1, 0}}},
        {"cycle ends", {{0, 1}, {1, 2}, {2, 3}, {3, 1}}, 4, {{3, 2}, {2, 1}, {1, 0}}},
        {"self pair", {{1, 1}}, 2, {}},
        {"out of range links but moves nothing", {{0, 9}, {2, 9}}, 3, {{2, 9}}},
    };
    for (const auto& c : cases) {
        const auto got = FraGroupMerge::plan(c.pairs, c.count, [](uint32_t) { return true; });
        // Both sides are turned into plain pairs, which have the comparison that the vector check
        // needs.
        std::vector<std::pair<uint32_t, uint32_t>> g, e;
        for (const auto& m : got)
            g.push_back({m.source, m.target});
        for (const auto& m : c.moves)
            e.push_back({m.s, m.t});
        // Moves touching an index past the count are left out.
        std::vector<std::pair<uint32_t, uint32_t>> filtered;
        for (const auto& m : e)
            if (m.first < c.count && m.second < c.count)
                filtered.push_back(m);
        EXPECT_EQ(g, filtered) << c.what;
    }
    // A member without paths does not take the group in; the next one does.
    const auto got = FraGroupMerge::plan({{1, 0}, {2, 0}}, 3, [](uint32_t i) { return i != 1; });
    // With index 1 refused as the starting point, the walk begins at 2 and goes 2, 0, 1. Index 1
    // is still moved as a source, so the group gathers in 2.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].source, 1u);
    EXPECT_EQ(got[0].target, 0u);
    EXPECT_EQ(got[1].source, 0u);
    EXPECT_EQ(got[1].target, 2u);
}

// One call per link would nest 50000 deep and could exhaust the stack. The order stays deepest
// first: the first move takes 49999 out, and the last one ends in 0.
TEST(FraGroupMergeTest, LongChainsNeedNoDeepRecursion)
{
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    const uint32_t n = 50000;
    for (uint32_t i = 0; i + 1 < n; ++i)
        pairs.push_back({i, i + 1});
    const auto got = FraGroupMerge::plan(pairs, n, [](uint32_t) { return true; });
    ASSERT_EQ(got.size(), n - 1);
    EXPECT_EQ(got.front().source, n - 1);
    EXPECT_EQ(got.back().target, 0u);
}
