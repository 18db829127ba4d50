/*
 * Checks a key frame track: the state it yields between key frames, the matrix built from that
 * state, and its editing and storage. Small builders make the key frames and two curved tracks
 * that several tests share. A segment takes its interpolation from the key frame that starts it;
 * straight segments run linearly, while curves are walked by arc length so that the motion keeps
 * an even speed. The storage tests write a body into memory, open it again and read a track from
 * it, in the present format, in older ones and with numbers out of range.
 */
#include "engine/effects/keyframetrack.h"
#include "engine/geometry/kernel/cubicsegment.h"
#include "engine/geometry/kernel/pathnode.h"
#include "engine/geometry/frames/kernelblocks.h"
#include "engine/model/container/blockfile.h"
#include "tests/support/memorycontainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using KX::KeyFrame;
using KX::KeyFrameState;
using KX::KeyFrameTrack;
using KX::Matrix4;
using KX::Vector;

constexpr double pi = 3.14159265358979323846;

// The interpolation applies to the segment that starts at this key frame, so on the last key frame
// of a track it shapes nothing.
KeyFrame keyFrame(double position, Vector point, int32_t interpolation = KeyFrameState::Straight)
{
    KeyFrame k;
    k.position = position;
    k.state.point = point;
    k.state.interpolation = interpolation;
    return k;
}

// The callers here pass the key frames in ascending order of position; equal positions keep the
// order given.
KeyFrameTrack trackOf(const std::vector<KeyFrame>& frames, bool rotate = false)
{
    KeyFrameTrack t;
    t.copySorted(frames);
    t.setRotateAlongPath(rotate);
    return t;
}

// A quadratic from (0, 0) over (4000, 6000) to (8000, 0).
KeyFrameTrack quadraticTrack()
{
    // The control point of a quadratic segment is handle1 of its starting key frame. The curve is
    // symmetric about x = 4000, which the colour test relies on to find the middle of the arc.
    KeyFrame a = keyFrame(0.0, Vector(0, 0), KeyFrameState::Quadratic);
    a.state.handle1 = Vector(4000, 6000);
    a.state.rotation = 0.5;
    a.state.scale = Vector(1, 2, 1);
    a.state.intensity = 1.0;
    KeyFrame b = keyFrame(1.0, Vector(8000, 0));
    b.state.rotation = 1.5;
    b.state.scale = Vector(3, 1, 1);
    b.state.intensity = 0.2;
    return trackOf({a, b});
}

// A cubic with strongly uneven handles: a long one at the start, a short one at the end.
KeyFrameTrack cubicTrack()
{
    KeyFrame a = keyFrame(0.2, Vector(-10000, -5000), KeyFrameState::Cubic);
    // A cubic segment uses handle2 of its starting key frame and handle1 of its ending one. The
    // handles are about 16600 and 1100 units long, so plain stepping of the curve parameter would
    // start roughly 15 times faster than it ends. The track also covers only 0.2 to 0.9, not the
    // whole range.
    a.state.handle2 = Vector(-1000, 9000);
    a.state.rotation = -1.0;
    a.state.intensity = 0.0;
    KeyFrame b = keyFrame(0.9, Vector(12000, 3000));
    b.state.handle1 = Vector(11000, 3500);
    b.state.rotation = 2.0;
    b.state.scale = Vector(0.5, 0.5, 2);
    b.state.intensity = 1.0;
    return trackOf({a, b});
}

// The result lies in -pi..pi, and a zero vector gives 0.
double angleOf(const Vector& v)
{
    return std::atan2(v.y, v.x);
}

TEST(KeyFrameTrack, EmptyTrackIsTheIdentityAtFullIntensity)
{
    const KeyFrameTrack track;
    const KeyFrameState s = track.stateAt(0.3);
    EXPECT_EQ(s.interpolation, 0);
    EXPECT_TRUE(s.point.samePosition(Vector(0, 0, 0)));
    EXPECT_EQ(s.point.colour, 0xff000000u);
    EXPECT_TRUE(s.scale.samePosition(Vector(1, 1, 1)));
    EXPECT_EQ(s.intensity, 1.0);
    // Starts at a value other than the expected one, to show that transformAt() sets it even on an
    // empty track.
    double intensity = 0.0;
    EXPECT_TRUE(track.transformAt(0.7, intensity).isIdentity());
    EXPECT_EQ(intensity, 1.0);
    EXPECT_FALSE(track.rotateAlongPath());
}

TEST(KeyFrameTrack, OneKeyFrameHoldsEverywhere)
{
    KeyFrame k = keyFrame(0.4, Vector(100, 200, 3, 0xffff0000u));
    k.state.rotation = 0.25;
    k.state.intensity = 0.5;
    const KeyFrameTrack track = trackOf({k}, true);
    // Positions before, on and after the single key frame, and the very end.
    for (double x : {0.0, 0.4, 0.9, 1.0}) {
        const KeyFrameState s = track.stateAt(x);
        EXPECT_TRUE(s.point.samePosition(k.state.point)) << x;
        EXPECT_EQ(s.point.colour, 0xffff0000u);
        EXPECT_EQ(s.rotation, 0.25);
    }
    // Along its path with a zero direction: atan2(0, 0) adds no turn.
    double intensity = 0.0;
    const Matrix4 m = track.transformAt(0.9, intensity);
    EXPECT_EQ(intensity, 0.5);
    const Vector p = m.map(Vector(1000, 0));
    EXPECT_NEAR(p.x, 100 + 1000 * std::cos(0.25), 1e-9);
    EXPECT_NEAR(p.y, 200 + 1000 * std::sin(0.25), 1e-9);
}

TEST(KeyFrameTrack, StraightSegmentInterpolatesLinearly)
{
    KeyFrame a = keyFrame(0.2, Vector(0, 0, 0, 0xff00ff00u));
    a.state.rotation = 0.2;
    a.state.scale = Vector(1, 1, 1);
    a.state.intensity = 0.0;
    KeyFrame b = keyFrame(0.8, Vector(6000, -3000, 600, 0xff0000ffu));
    b.state.rotation = 1.0;
    b.state.scale = Vector(3, 2, 1);
    b.state.intensity = 1.0;
    const KeyFrameTrack track = trackOf({a, b});

    // Position 0.5 is halfway through the segment, (0.5 - 0.2) / (0.8 - 0.2) = 0.5, so each number
    // is the mean of its two ends. The colour is the exception: a straight segment keeps that of
    // its starting key frame, whereas curves blend it.
    const KeyFrameState mid = track.stateAt(0.5);
    EXPECT_NEAR(mid.point.x, 3000, 1e-9);
    EXPECT_NEAR(mid.point.y, -1500, 1e-9);
    EXPECT_NEAR(mid.point.z, 300, 1e-9);
    EXPECT_EQ(mid.point.colour, 0xff00ff00u);
    EXPECT_NEAR(mid.rotation, 0.6, 1e-12);
    EXPECT_NEAR(mid.scale.x, 2, 1e-12);
    EXPECT_NEAR(mid.scale.y, 1.5, 1e-12);
    EXPECT_NEAR(mid.intensity, 0.5, 1e-12);
    // The direction points from a to b, scaled by the segment's length in positions.
    EXPECT_NEAR(angleOf(mid.direction), angleOf(Vector(6000, -3000)), 1e-12);
    // The segment spans 0.8 - 0.2 = 0.6 in positions, whatever the distance between its points.
    EXPECT_NEAR(mid.direction.length(), 0.6, 1e-12);

    // Outside the key frames the nearer one holds.
    EXPECT_TRUE(track.stateAt(0.1).point.samePosition(a.state.point));
    EXPECT_TRUE(track.stateAt(0.95).point.samePosition(b.state.point));
}

TEST(KeyFrameTrack, KeyFramesAtOnePositionHoldTheEarlier)
{
    // Interpolation and direction are deliberately not the defaults, so that the checks at the end
    // can tell a reset state from a plain copy of this key frame.
    KeyFrame a = keyFrame(0.5, Vector(10, 20), KeyFrameState::Cubic);
    a.state.direction = Vector(5, 5);
    const KeyFrameTrack track = trackOf({keyFrame(0.0, Vector(0, 0)), a, keyFrame(0.5, Vector(99, 99))});
    const KeyFrameState s = track.stateAt(0.5);
    // Segment 0..0.5 ends on a: t = 1 of that straight segment.
    EXPECT_TRUE(s.point.samePosition(Vector(10, 20)));
    // Here the segment at 0.5 has zero length and no fraction can be computed within it. The
    // earlier key frame is held, with its interpolation and direction cleared.
    const KeyFrameTrack twin = trackOf({a, keyFrame(0.5, Vector(99, 99)), keyFrame(1.0, Vector(0, 0))});
    const KeyFrameState held = twin.stateAt(0.5);
    EXPECT_TRUE(held.point.samePosition(Vector(10, 20)));
    EXPECT_EQ(held.interpolation, 0);
    EXPECT_TRUE(held.direction.samePosition(Vector(0, 0, 0)));
}

TEST(KeyFrameTrack, QuadraticWithMidChordHandleMovesLikeALine)
{
    // The handle is the midpoint of the chord, which reduces the quadratic to a linear function: x
    // = 2u(1 - u) * 4000 + u * u * 8000 = 8000u. At position 0.25 the point is therefore (2000,
    // 1000).
    KeyFrame a = keyFrame(0.0, Vector(0, 0), KeyFrameState::Quadratic);
    a.state.handle1 = Vector(4000, 2000);
    const KeyFrameTrack track = trackOf({a, keyFrame(1.0, Vector(8000, 4000))});
    for (double x : {0.1, 0.25, 0.5, 0.8}) {
        const KeyFrameState s = track.stateAt(x);
        EXPECT_NEAR(s.point.x, 8000 * x, 1e-6) << x;
        EXPECT_NEAR(s.point.y, 4000 * x, 1e-6) << x;
    }
}

TEST(KeyFrameTrack, CurvesMoveAtConstantSpeed)
{
    // Samples 200 equal steps of position between the first and last key frame and compares the
    // longest chord with the shortest. Without the conversion from arc length to curve parameter
    // the uneven handles of the cubic would fail this by far.
    for (const KeyFrameTrack& track : {quadraticTrack(), cubicTrack()}) {
        const double first = track.keyFrames().front().position;
        const double last = track.keyFrames().back().position;
        std::vector<double> steps;
        Vector previous = track.stateAt(first).point;
        for (int i = 1; i <= 200; ++i) {
            const Vector p = track.stateAt(first + (last - first) * i / 200.0).point;
            steps.push_back((p - previous).length());
            previous = p;
        }
        const auto [lo, hi] = std::minmax_element(steps.begin(), steps.end());
        // Chords of equal arc steps: equal within the curvature of a 200th of the curve.
        EXPECT_LT(*hi / *lo, 1.01);
    }
}

TEST(KeyFrameTrack, CurveColoursBlendAndHandlesSwitchAtTheEnd)
{
    KeyFrameTrack track = quadraticTrack();
    track.keyFrames()[0].state.point.colour = 0xff000000u;
    track.keyFrames()[1].state.point.colour = 0xffffffffu;
    // The curve bends by the first key frame's handle1, so this value leaves its shape alone and
    // only marks which key frame the handles come from.
    track.keyFrames()[1].state.handle1 = Vector(1, 2);
    const KeyFrameState mid = track.stateAt(0.5);
    // By symmetry the middle of the arc is the curve's middle, u = 0.5: k = 127.
    EXPECT_EQ(mid.point.colour, 0xff7f7f7fu);
    EXPECT_EQ(mid.point.flags, 0);
    // Handles are not interpolated: the starting key frame's are kept in the middle, and the
    // ending key frame's appear once the position is within a billionth of the end.
    EXPECT_TRUE(mid.handle1.samePosition(Vector(4000, 6000)));
    EXPECT_TRUE(track.stateAt(0.999999999).handle1.samePosition(Vector(1, 2)));
}

struct AlongCase
{
    Vector to;
    // The angle in radians of the motion from the origin to the point, without the key frame's own
    // rotation.
    double turn;
};

TEST(KeyFrameTrack, RotateAlongPathFollowsTheMotion)
{
    const AlongCase cases[] = {{Vector(0, 5000), pi / 2}, {Vector(-5000, 0), pi}, {Vector(5000, 0), 0.0}};
    for (const AlongCase& c : cases) {
        KeyFrame a = keyFrame(0.0, Vector(0, 0));
        a.state.rotation = 0.1;
        KeyFrame b = keyFrame(1.0, c.to);
        b.state.rotation = 0.1;
        const KeyFrameTrack track = trackOf({a, b}, true);
        double intensity = 0.0;
        const Matrix4 m = track.transformAt(0.5, intensity);
        // Subtracting the mapped origin removes the move and leaves only the turned x axis, whose
        // angle is the path's turn plus the rotation of 0.1.
        const Vector p = m.map(Vector(1000, 0));
        const Vector origin = m.map(Vector(0, 0));
        // The remainder brings the sum into the range of atan2: pi + 0.1 becomes 0.1 - pi, about
        // -3.04.
        EXPECT_NEAR(angleOf(p - origin), std::remainder(c.turn + 0.1, 2 * pi), 1e-9)
            << c.to.x << "," << c.to.y;
        EXPECT_NEAR(origin.x, c.to.x / 2, 1e-9);
        EXPECT_NEAR(origin.y, c.to.y / 2, 1e-9);
    }
}

TEST(KeyFrameTrack, ComposeScalesThenTurnsThenMoves)
{
    KeyFrameState s;
    s.point = Vector(100, 50, 0);
    s.rotation = pi / 2;
    s.scale = Vector(2, 3, 1);
    // The uneven scale makes the order visible: turning first would give (-1, 10), scaled (-2, 30)
    // and moved (98, 80), not (97, 70).
    const Vector p = KeyFrameTrack::composeTransform(s, false).map(Vector(10, 1, 0));
    // Scaled (20, 3), turned (-3, 20), moved.
    EXPECT_NEAR(p.x, 97, 1e-9);
    EXPECT_NEAR(p.y, 70, 1e-9);
}

// Compares two tracks at 41 evenly spaced positions, both ends included. The points get a wide
// tolerance because they depend on measured arc lengths; rotation, scale and intensity run
// linearly with the position and must agree almost exactly.
void expectSameMotion(const KeyFrameTrack& before, const KeyFrameTrack& after, double from, double to)
{
    for (int i = 0; i <= 40; ++i) {
        const double x = from + (to - from) * i / 40.0;
        const KeyFrameState s0 = before.stateAt(x);
        const KeyFrameState s1 = after.stateAt(x);
        // Arc lengths of the halves add up to the whole only up to the error of the 4-point
        // quadrature: a few units on curves some 25000 units long.
        EXPECT_NEAR(s0.point.x, s1.point.x, 5.0) << x;
        EXPECT_NEAR(s0.point.y, s1.point.y, 5.0) << x;
        // Only the angle is compared, since the length of the direction depends on the span of the
        // segment, which a split shortens.
        EXPECT_NEAR(angleOf(s0.direction), angleOf(s1.direction), 1e-3) << x;
        EXPECT_NEAR(s0.rotation, s1.rotation, 1e-9) << x;
        EXPECT_NEAR(s0.scale.x, s1.scale.x, 1e-9) << x;
        EXPECT_NEAR(s0.scale.y, s1.scale.y, 1e-9) << x;
        EXPECT_NEAR(s0.intensity, s1.intensity, 1e-9) << x;
    }
}

TEST(KeyFrameTrack, InsertingSplitsCurvesWithoutChangingTheMotion)
{
    struct Case
    {
        const char* name;
        KeyFrameTrack track;
        int64_t time; // within a span of [0, 1000000)
        int index;
    };
    const Case cases[] = {
        {"quadratic", quadraticTrack(), 370000, 1},
        {"cubic", cubicTrack(), 610000, 1},
    };
    for (const Case& c : cases) {
        KeyFrameTrack edited = c.track;
        // The arguments are the start and end of the span, the time and the tolerance. The
        // tolerance is 0.001 of the span, far from the existing key frames, so a new one has to be
        // made: 370000 of 1000000 becomes position 0.37.
        const int index = edited.insertKeyFrameAt(0, 1000000, c.time, 1000);
        ASSERT_EQ(index, c.index) << c.name;
        ASSERT_EQ(edited.count(), 3) << c.name;
        const KeyFrame& k = edited.keyFrames()[1];
        EXPECT_DOUBLE_EQ(k.position, c.time / 1e6);
        // The new key frame starts the second half, so it must take over the interpolation, or
        // that half would turn into another kind of segment.
        EXPECT_EQ(k.state.interpolation, c.track.keyFrames()[0].state.interpolation);
        EXPECT_EQ(k.state.handle1.flags, KX::PathNode::Handle);
        EXPECT_EQ(k.state.handle1.colour, 0xff000000u);
        expectSameMotion(c.track, edited, c.track.keyFrames().front().position,
                         c.track.keyFrames().back().position);
    }
}

TEST(KeyFrameTrack, InsertingWithinTheToleranceFindsTheKeyFrame)
{
    KeyFrameTrack track = trackOf({keyFrame(0.25, Vector(1, 1)), keyFrame(0.75, Vector(2, 2))});
    const KeyFrameTrack before = track;
    // In the span 1000..2000 the key frames lie at 1250 and 1750. Time 1740 is 10 away with a
    // tolerance of 20; 1260 is 10 away with a tolerance of exactly 10, which still counts as a
    // hit.
    EXPECT_EQ(track.insertKeyFrameAt(1000, 2000, 1740, 20), 1);
    EXPECT_EQ(track.insertKeyFrameAt(1000, 2000, 1260, 10), 0);
    EXPECT_TRUE(track == before);
}

TEST(KeyFrameTrack, InsertingBeforeTheFirstAndAfterTheLast)
{
    KeyFrameTrack track = trackOf({keyFrame(0.25, Vector(10, 0)), keyFrame(0.75, Vector(20, 0))});
    // Outside the existing key frames the new one copies the nearer state. The returned indices
    // follow the growing track: 0.1 goes to the front, then 0.9 goes behind three others as index
    // 3.
    EXPECT_EQ(track.insertKeyFrameAt(0, 1000, 100, 5), 0);
    EXPECT_DOUBLE_EQ(track.keyFrames()[0].position, 0.1);
    EXPECT_TRUE(track.keyFrames()[0].state.point.samePosition(Vector(10, 0)));
    EXPECT_EQ(track.insertKeyFrameAt(0, 1000, 900, 5), 3);
    EXPECT_TRUE(track.keyFrames()[3].state.point.samePosition(Vector(20, 0)));
    // A straight segment keeps every handle as it was.
    EXPECT_EQ(track.insertKeyFrameAt(0, 1000, 500, 5), 2);
    EXPECT_TRUE(track.keyFrames()[2].state.point.samePosition(Vector(15, 0)));
    EXPECT_EQ(track.keyFrames()[2].state.handle1.flags, 0);
    KeyFrameTrack empty;
    // A span of zero length must not lead to a division by zero; an empty track simply gets its
    // first key frame.
    EXPECT_EQ(empty.insertKeyFrameAt(0, 0, 0, 0), 0);
    EXPECT_EQ(empty.count(), 1);
}

TEST(KeyFrameTrack, PositionsTimesAndRemoval)
{
    KeyFrameTrack track = trackOf({keyFrame(0.25, Vector(1, 0)), keyFrame(0.6, Vector(2, 0))});
    EXPECT_EQ(track.positionAt(1), 0.6);
    // An unknown index yields position 0 here, but the end of the span from timeAt() below.
    EXPECT_EQ(track.positionAt(2), 0.0);
    EXPECT_EQ(track.timeAt(0, 1000, 2000), 1250);
    EXPECT_EQ(track.timeAt(7, 1000, 2000), 2000);
    // Moving past the other re-sorts; out of range and NaN are limited.
    EXPECT_TRUE(track.setPositionAt(0, 3.0));
    EXPECT_EQ(track.positionAt(1), 1.0);
    EXPECT_TRUE(track.keyFrames()[1].state.point.samePosition(Vector(1, 0)));
    EXPECT_EQ(track.timeAt(1, 1000, 2000), 2000);
    EXPECT_TRUE(track.setPositionAt(0, std::nan("")));
    EXPECT_EQ(track.positionAt(0), 0.0);
    EXPECT_EQ(track.timeAt(0, 1000, 2000), 1000);
    EXPECT_FALSE(track.setPositionAt(5, 0.5));
    // Removing an unknown index is ignored.
    track.removeAt(9);
    EXPECT_EQ(track.count(), 2);
    track.removeAt(0);
    EXPECT_EQ(track.count(), 1);
}

std::string writtenTrack(const KeyFrameTrack& track)
{
    return KXTest::writeBody([&](KX::BlockFile& f) { track.write(f); });
}

TEST(KeyFrameTrack, WritesAndReadsBack)
{
    KeyFrameTrack track = cubicTrack();
    track.setRotateAlongPath(true);
    const std::string bytes = writtenTrack(track);
    // Version, flag, count, then 156 bytes per key frame.
    EXPECT_EQ(KXTest::bodyBytes(bytes).size(), 4u + 1 + 4 + 2 * 156);
    auto f = KXTest::openBody(bytes);
    ASSERT_TRUE(f);
    KeyFrameTrack read;
    EXPECT_TRUE(read.read(*f));
    EXPECT_TRUE(read == track);
    EXPECT_TRUE(read.rotateAlongPath());
    // The direction is not stored.
    EXPECT_TRUE(read.keyFrames()[0].state.direction.samePosition(Vector(0, 0, 0)));
}

// A stored track of an older format version: count frames at the given positions.
std::string olderTrack(int32_t version, const std::vector<double>& positions,
                       int32_t count = std::numeric_limits<int32_t>::min())
{
    // Writes the fields by hand in the order read() expects them. The path flag exists from
    // version 2 on and the intensity from version 3 on.
    return KXTest::writeBody([&](KX::BlockFile& f) {
        f.writeInt32(version);
        if (version >= 2)
            f.writeBool(true);
        // The smallest int32 stands for "no count given" and writes the true number of positions;
        // any other value is written as it is, so a test can store a count that does not match the
        // data.
        f.writeInt32(count != std::numeric_limits<int32_t>::min() ? count
                                                                  : static_cast<int32_t>(positions.size()));
        for (double p : positions) {
            f.writeDouble(p);
            f.writeInt32(0);
            KX::writeVector(f, Vector(p * 100, 0));
            KX::writeVector(f, Vector());
            KX::writeVector(f, Vector());
            KX::writeVector(f, Vector(1, 1, 1));
            f.writeDouble(0.0);
            if (version >= 3)
                f.writeDouble(0.25);
        }
    });
}

// False if the body cannot be opened or if the track refuses its contents.
bool readTrack(const std::string& bytes, KeyFrameTrack& track)
{
    auto f = KXTest::openBody(bytes);
    return f && track.read(*f);
}

TEST(KeyFrameTrack, OlderVersionsGetDefaults)
{
    KeyFrameTrack v1;
    // Version 1 has neither flag nor intensity, so these become false and 1.0. The point's x is
    // stored as position * 100, hence 60 for 0.6.
    ASSERT_TRUE(readTrack(olderTrack(1, {0.2, 0.6}), v1));
    EXPECT_FALSE(v1.rotateAlongPath());
    ASSERT_EQ(v1.count(), 2);
    EXPECT_EQ(v1.keyFrames()[0].state.intensity, 1.0);
    EXPECT_EQ(v1.keyFrames()[1].state.intensity, 1.0);
    EXPECT_DOUBLE_EQ(v1.keyFrames()[1].state.point.x, 60.0);

    KeyFrameTrack v2;
    ASSERT_TRUE(readTrack(olderTrack(2, {0.5}), v2));
    EXPECT_TRUE(v2.rotateAlongPath());
    EXPECT_EQ(v2.keyFrames()[0].state.intensity, 1.0);

    KeyFrameTrack v3;
    ASSERT_TRUE(readTrack(olderTrack(3, {0.5}), v3));
    EXPECT_EQ(v3.keyFrames()[0].state.intensity, 0.25);
}

TEST(KeyFrameTrack, HostileTracksReadSafely)
{
    KeyFrameTrack track;
    // A count beyond the data allocates nothing.
    EXPECT_FALSE(readTrack(olderTrack(3, {0.5}, 1 << 30), track));
    EXPECT_EQ(track.count(), 0);
    EXPECT_FALSE(readTrack(olderTrack(3, {0.5}, -2), track));
    EXPECT_EQ(track.count(), 0);
    // Unsorted, out-of-range and NaN positions come out sorted within 0..1.
    ASSERT_TRUE(readTrack(olderTrack(3, {0.9, std::nan(""), -4.0, 7.0, 0.3}), track));
    ASSERT_EQ(track.count(), 5);
    // NaN and -4 both become 0, 7 becomes 1, and sorting follows the limiting; sorting first would
    // compare with NaN, which has no order.
    const double expected[] = {0.0, 0.0, 0.3, 0.9, 1.0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(track.positionAt(i), expected[i]) << i;
}

TEST(KeyFrameTrack, StoredNumbersOutsideTheKeyFramersRangesAreCorrectedAndCounted)
{
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* label;
        Vector point, scale;
        double rotation, intensity;
        Vector expectedPoint, expectedScale;
        double expectedRotation, expectedIntensity;
        uint64_t corrected;
    };
    // The upper limit of a rotation: 1000 full turns in radians.
    const double turn = 2000 * 3.141592653589793;
    // NaN becomes the default of its field: 0 for a point or rotation, 1 for a scale or intensity.
    // Infinite and oversized numbers go to the nearest limit instead, so 1e300 becomes 32767000 in
    // a point and -1e300 becomes -10000 in a scale. The last number counts single corrected
    // values: the first bad point has three, the scale two because its 5 is in range.
    const Case cases[] = {
        {"within", Vector(100, -200, 3), Vector(2, 0.5, 1), 1.5, 0.25, Vector(100, -200, 3), Vector(2, 0.5, 1), 1.5,
         0.25, 0},
        {"point NaN, 1e300, -inf", Vector(nan, 1e300, -inf), Vector(1, 1, 1), 0, 1, Vector(0, 32767000, -32768000),
         Vector(1, 1, 1), 0, 1, 3},
        {"scale NaN and huge", Vector(0, 0, 0), Vector(nan, -1e300, 5), 0, 1, Vector(0, 0, 0), Vector(1, -10000, 5), 0,
         1, 2},
        {"rotation and intensity", Vector(0, 0, 0), Vector(1, 1, 1), inf, -500, Vector(0, 0, 0), Vector(1, 1, 1), turn,
         0, 2},
        {"intensity NaN", Vector(0, 0, 0), Vector(1, 1, 1), nan, nan, Vector(0, 0, 0), Vector(1, 1, 1), 0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Written field by field as version 3, so that the bad numbers reach read() unchanged.
        const std::string bytes = KXTest::writeBody([&](KX::BlockFile& f) {
            f.writeInt32(3);
            f.writeBool(false);
            f.writeInt32(1);
            f.writeDouble(0.5);
            f.writeInt32(0);
            KX::writeVector(f, c.point);
            KX::writeVector(f, Vector());
            KX::writeVector(f, Vector());
            KX::writeVector(f, c.scale);
            f.writeDouble(c.rotation);
            f.writeDouble(c.intensity);
        });
        auto f = KXTest::openBody(bytes);
        ASSERT_TRUE(f);
        KeyFrameTrack track;
        ASSERT_TRUE(track.read(*f));
        ASSERT_EQ(track.count(), 1);
        const KX::KeyFrameState& s = track.keyFrames()[0].state;
        EXPECT_TRUE(s.point.samePosition(c.expectedPoint)) << s.point.x << " " << s.point.y << " " << s.point.z;
        EXPECT_TRUE(s.scale.samePosition(c.expectedScale)) << s.scale.x << " " << s.scale.y << " " << s.scale.z;
        EXPECT_DOUBLE_EQ(s.rotation, c.expectedRotation);
        EXPECT_EQ(s.intensity, c.expectedIntensity);
        // The file object keeps the count, so it must be the same one the track was read from.
        EXPECT_EQ(f->correctedValues(), c.corrected);
    }
}

} // namespace
