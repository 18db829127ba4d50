/*
 * Evaluates, edits and stores a list of key frames ordered by position. A lookup finds the pair
 * around a position, turns the elapsed share of time into a curve parameter by arc length and
 * blends the two states; transformAt passes the result through composeTransform. Inserting
 * evaluates the state first and then splits the curve at that point, so the path stays as it was.
 * The lookups rely on ascending positions: setPositionAt and read restore them through copySorted,
 * while changes through the mutable keyFrames() leave that to the caller.
 */
#include "engine/effects/keyframetrack.h"

#include "engine/base/storedrange.h"
#include "engine/effects/keyframesearch.h"
#include "engine/effects/timearithmetic.h"
#include "engine/geometry/kernel/blendcolor.h"
#include "engine/geometry/kernel/cubicsegment.h"
#include "engine/geometry/kernel/pathnode.h"
#include "engine/geometry/kernel/quadraticsegment.h"
#include "engine/geometry/frames/kernelblocks.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"

#include <algorithm>
#include <cmath>

namespace KX {

namespace {

// position double, interpolation int32, four 32-byte vectors, rotation double; intensity from 3 on.
constexpr uint64_t keyFrameBytes(int32_t version)
{
    // Must match what read consumes per key frame: 148 bytes before version 3, 156 from it on. The
    // count check in read depends on this size.
    return 8 + 4 + 4 * 32 + 8 + (version >= 3 ? 8 : 0);
}

// The handles of a curve that reaches its end stops at this parameter.
constexpr double handleSwitch = 0.99999999;

PathNode nodeAt(const Vector& v)
{
    PathNode n;
    n.x = v.x;
    n.y = v.y;
    n.z = v.z;
    return n;
}

Vector lerp(const Vector& p, const Vector& q, double u)
{
    return p + (q - p) * u;
}

Vector handleAt(const Vector& p)
{
    // Only the coordinates of p survive; colour and flags are set afresh, whatever the arithmetic
    // that made p did with them.
    return Vector(p.x, p.y, p.z, 0xff000000u, PathNode::Handle);
}

Vector unitDirection(const Vector& v)
{
    const Vector d = v.normalized();
    return Vector(d.x, d.y, d.z);
}

// The curve parameter at which the motion from a to b has covered `t` of the curve's length, so
// that the clip moves at constant speed; quadratic for interpolation 1, else cubic.
double curveParameter(const KeyFrame& a, const KeyFrame& b, double t)
{
    // Callers must rule out straight motion first, as whatever is not quadratic is measured as a
    // cubic. A quadratic has its control in a's handle1, a cubic in a's handle2 and b's handle1.
    if (a.state.interpolation == KeyFrameState::Quadratic) {
        const QuadraticSegment curve(nodeAt(a.state.point), nodeAt(a.state.handle1), nodeAt(b.state.point));
        const double length = quadraticBezierLength(a.state.point, a.state.handle1, b.state.point);
        // With t = 0.25 and a length of 200 this asks for the parameter 50 units along the curve,
        // which is often not 0.25, since equal parameter steps can cover unequal lengths.
        return curve.parameterAtLength(t * length, false);
    }
    const CubicSegment curve(nodeAt(a.state.point), nodeAt(a.state.handle2), nodeAt(b.state.handle1),
                             nodeAt(b.state.point));
    return curve.parameterAtLength(t * curve.length(), false);
}

bool byPosition(const KeyFrame& a, const KeyFrame& b)
{
    return a.position < b.position;
}

bool sameVector(const Vector& a, const Vector& b)
{
    return a.samePosition(b) && a.colour == b.colour && a.flags == b.flags;
}

} // namespace

KeyFrameState KeyFrameTrack::stateAt(double x) const
{
    if (m_keyFrames.empty())
        return KeyFrameState();
    if (m_keyFrames.size() == 1)
        return m_keyFrames.front().state;
    if (x < m_keyFrames.front().position)
        return m_keyFrames.front().state;
    if (x > m_keyFrames.back().position)
        return m_keyFrames.back().state;

    // Starting at the second key frame guarantees that b has a predecessor. A position exactly on
    // a later key frame ends the segment before it: with key frames at 0, 0.5 and 1, x = 0.5 gives
    // the first pair and t = 1.
    auto bIt = std::lower_bound(m_keyFrames.begin() + 1, m_keyFrames.end(), x,
                                [](const KeyFrame& k, double v) { return k.position < v; });
    // With the order intact x is at most the last position here, so the search stops before the
    // end; this fallback matters only for an unsorted list.
    if (bIt == m_keyFrames.end())
        bIt = m_keyFrames.end() - 1;
    const KeyFrame& b = *bIt;
    const KeyFrame& a = *(bIt - 1);
    const KeyFrameState& sa = a.state;
    const KeyFrameState& sb = b.state;
    const double length = b.position - a.position;
    // Avoids dividing by zero. In sorted order this happens only when the first two key frames
    // share a position and x equals it; the first one's state is then returned as standing still.
    if (length == 0.0) {
        KeyFrameState s = sa;
        s.interpolation = KeyFrameState::Straight;
        s.direction = Vector();
        return s;
    }
    const double t = (x - a.position) / length;

    KeyFrameState s;
    // Handles are not interpolated: the state carries those of the segment's start until
    // practically its end, then those of the key frame reached.
    s.handle1 = t > handleSwitch ? sb.handle1 : sa.handle1;
    s.handle2 = t > handleSwitch ? sb.handle2 : sa.handle2;
    switch (sa.interpolation) {
    case KeyFrameState::Quadratic: {
        const Vector& p0 = sa.point;
        const Vector& p1 = sa.handle1;
        const Vector& p2 = sb.point;
        const double u = curveParameter(a, b, t);
        const double v = 1.0 - u;
        const Vector p = p0 * (v * v) + p1 * (2.0 * u * v) + p2 * (u * u);
        s.point = Vector(p.x, p.y, p.z, blendColor(p0.colour, p2.colour, u), 0);
        // The derivative of the quadratic at u, which is the tangent of the path; normalising
        // leaves only its heading.
        s.direction = unitDirection(((p2 - p1) * u + (p1 - p0) * v) * 2.0);
        break;
    }
    case KeyFrameState::Cubic: {
        const Vector& p0 = sa.point;
        const Vector& p1 = sa.handle2;
        const Vector& p2 = sb.handle1;
        const Vector& p3 = sb.point;
        const double u = curveParameter(a, b, t);
        const double v = 1.0 - u;
        const Vector p =
            p0 * (v * v * v) + p1 * (3.0 * u * v * v) + p2 * (3.0 * u * u * v) + p3 * (u * u * u);
        s.point = Vector(p.x, p.y, p.z, blendColor(p0.colour, p3.colour, u), 0);
        s.direction =
            unitDirection((p1 - p0) * (3.0 * v * v) + (p2 - p1) * (6.0 * u * v) + (p3 - p2) * (3.0 * u * u));
        break;
    }
    default:
        s.point = sa.point + (sb.point - sa.point) * t;
        s.direction = unitDirection(sb.point - sa.point);
        break;
    }
    // Gives the unit heading the length of the segment in span fractions, 0.5 between key frames
    // at 0.2 and 0.7. The factor is positive, so the angle composeTransform takes from it does not
    // change.
    s.direction = Vector(s.direction.x * length, s.direction.y * length, s.direction.z * length);
    // Scale, rotation and intensity follow time (t), not the curve parameter u. Rotation is not
    // reduced to the shortest turn: from 0 to 4 pi the clip turns twice and stands at 2 pi
    // halfway.
    s.scale = sa.scale + (sb.scale - sa.scale) * t;
    s.rotation = sa.rotation + t * (sb.rotation - sa.rotation);
    s.intensity = sa.intensity + t * (sb.intensity - sa.intensity);
    s.interpolation = sa.interpolation;
    return s;
}

Matrix4 KeyFrameTrack::transformAt(double position, double& intensity) const
{
    if (m_keyFrames.empty()) {
        intensity = 1.0;
        return Matrix4();
    }
    const KeyFrameState state = stateAt(position);
    intensity = state.intensity;
    return composeTransform(state, m_rotateAlongPath);
}

Matrix4 KeyFrameTrack::composeTransform(const KeyFrameState& state, bool rotateAlongPath)
{
    // A zero direction, as at coinciding key frames, gives an angle of 0 and leaves just the
    // stored rotation.
    const double angle = rotateAlongPath ? std::atan2(state.direction.y, state.direction.x) : 0.0;
    return Matrix4::multiply(
        Matrix4::translation(state.point),
        Matrix4::multiply(Matrix4::rotationZ(angle + state.rotation), Matrix4::scaling(state.scale)));
}

int KeyFrameTrack::insertKeyFrameAt(int64_t start, int64_t end, int64_t time, int64_t tolerance)
{
    const KeyFrameSlot slot = findKeyFrameSlot(start, end, time, tolerance, m_keyFrames.size(),
                                               [this](size_t i) { return m_keyFrames[i].position; });
    // A key frame already within the tolerance is reused unchanged, so repeated calls at one time
    // add no duplicates.
    if (slot.found)
        return static_cast<int>(slot.index);
    const size_t stop = slot.index;
    const double e = slot.position;
    KeyFrame k;
    k.position = e;
    // Has to be taken before the neighbours' handles are rewritten below, since it is evaluated on
    // the unsplit curve. It also passes on the interpolation of the segment, so both halves stay
    // the same kind of curve.
    k.state = stateAt(e);
    if (stop == m_keyFrames.size()) {
        m_keyFrames.push_back(k);
        return static_cast<int>(m_keyFrames.size() - 1);
    }
    if (stop > 0) {
        KeyFrame& a = m_keyFrames[stop - 1];
        KeyFrame& b = m_keyFrames[stop];
        const double d = b.position - a.position;
        // A straight segment needs no new handles, and a segment of no length cannot be divided
        // by.
        if (d > 0.0 && a.state.interpolation != KeyFrameState::Straight) {
            // The split needs the curve parameter rather than the share of time, so that it falls
            // on the very point stateAt computed.
            const double u = curveParameter(a, b, (e - a.position) / d);
            if (a.state.interpolation == KeyFrameState::Quadratic) {
                const Vector p0 = a.state.point, p1 = a.state.handle1, p2 = b.state.point;
                // De Casteljau's split: with controls 0, 10, 20 and u = 0.5 the first half gets
                // control 5 and the second 15, and the halves meet at 10.
                a.state.handle1 = handleAt(lerp(p0, p1, u));
                k.state.handle1 = handleAt(lerp(p1, p2, u));
            } else {
                // Copies, not references, because the handles they come from are overwritten
                // below.
                const Vector p0 = a.state.point, p1 = a.state.handle2, p2 = b.state.handle1,
                             p3 = b.state.point;
                // For controls 0, 10, 20, 0 and u = 0.5, f = 5, h = 15 and g = 10. The first half
                // is then controlled by 5 and 10, the second by 12.5 and 10, and they meet at
                // 11.25, the point already in k.
                const Vector f = lerp(p0, p1, u), h = lerp(p1, p2, u), g = lerp(p2, p3, u);
                a.state.handle2 = handleAt(f);
                k.state.handle1 = handleAt(lerp(f, h, u));
                k.state.handle2 = handleAt(lerp(h, g, u));
                b.state.handle1 = handleAt(g);
            }
        }
    }
    // Comes last, as inserting may move the elements and would leave the references a and b
    // dangling.
    m_keyFrames.insert(m_keyFrames.begin() + static_cast<std::ptrdiff_t>(stop), k);
    return static_cast<int>(stop);
}

double KeyFrameTrack::positionAt(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_keyFrames.size())
        return 0.0;
    return m_keyFrames[static_cast<size_t>(index)].position;
}

bool KeyFrameTrack::setPositionAt(int index, double position)
{
    if (index < 0 || static_cast<size_t>(index) >= m_keyFrames.size())
        return false;
    std::vector<KeyFrame> moved = m_keyFrames;
    moved[static_cast<size_t>(index)].position = std::isnan(position) ? 0.0 : std::clamp(position, 0.0, 1.0);
    // Sorting may give the key frame another index: with positions 0, 0.5 and 1, moving index 0 to
    // 0.7 makes it index 1. Callers must not go on using the old one.
    copySorted(moved);
    return true;
}

int64_t KeyFrameTrack::timeAt(int index, int64_t start, int64_t end) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_keyFrames.size())
        return end;
    const double p = m_keyFrames[static_cast<size_t>(index)].position;
    // Exact ends skip the floating-point product, which could miss the last microseconds of a very
    // long span.
    if (p == 1.0)
        return end;
    if (p == 0.0)
        return start;
    // For a span of 1000 to 1010 and position 0.25 the offset 2.5 is cut to 2, giving 1002.
    return saturatingAdd(start, truncatedToInt64(p * static_cast<double>(saturatingSub(end, start))));
}

void KeyFrameTrack::removeAt(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_keyFrames.size())
        return;
    m_keyFrames.erase(m_keyFrames.begin() + index);
}

void KeyFrameTrack::setStateAt(int index, const KeyFrameState& state)
{
    if (index < 0 || static_cast<size_t>(index) >= m_keyFrames.size())
        return;
    // The position stays, so the order needs no repair.
    m_keyFrames[static_cast<size_t>(index)].state = state;
}

void KeyFrameTrack::copySorted(const std::vector<KeyFrame>& keyFrames)
{
    // Works on a copy, so the argument may be the track's own list. Equal positions keep their
    // given order.
    std::vector<KeyFrame> sorted = keyFrames;
    // NaN positions would break the ordering the sort relies on.
    for (KeyFrame& k : sorted) {
        if (std::isnan(k.position))
            k.position = 0.0;
    }
    std::stable_sort(sorted.begin(), sorted.end(), byPosition);
    m_keyFrames.swap(sorted);
}

void KeyFrameTrack::write(BlockFile& file) const
{
    // Order and widths must agree with read and keyFrameBytes; a new field needs a higher version
    // and a default for older data. The direction is left out because stateAt computes it.
    file.writeInt32(formatVersion);
    file.writeBool(m_rotateAlongPath);
    file.writeInt32(static_cast<int32_t>(m_keyFrames.size()));
    for (const KeyFrame& k : m_keyFrames) {
        file.writeDouble(k.position);
        file.writeInt32(k.state.interpolation);
        writeVector(file, k.state.point);
        writeVector(file, k.state.handle1);
        writeVector(file, k.state.handle2);
        writeVector(file, k.state.scale);
        file.writeDouble(k.state.rotation);
        file.writeDouble(k.state.intensity);
    }
}

bool KeyFrameTrack::read(BlockFile& file)
{
    // Cleared first, so that each failing return below leaves no key frames behind.
    m_keyFrames.clear();
    const int32_t version = file.readInt32();
    m_rotateAlongPath = version >= 2 ? file.readBool() : false;
    const int32_t count = file.readInt32();
    // Checked before the vector is allocated, so a damaged count cannot demand huge memory. Ten
    // key frames of version 2 need 1480 bytes; the 64-bit product cannot overflow for a 32-bit
    // count.
    if (file.failed() || count < 0 || uint64_t(count) * keyFrameBytes(version) > file.immediateLeft())
        return false;
    // The key framer's ranges: position -32768000..32767000 frame units, rotation within
    // +-360000 degrees, scale within +-1000000 %, intensity 0..100 %.
    constexpr double kLowest = MinStoredCoordinate, kHighest = MaxStoredCoordinate, kTurn = 6283.185307179586 /* 2000 pi */,
                     kScale = 10000.0;
    // Handles each coordinate separately, so one bad value does not cost the other two; colour and
    // flags stay as read.
    auto place = [&file](Vector v, double fallback, double lowest, double highest, const char* field) {
        v.x = checkedStored(file, v.x, lowest, highest, fallback, field);
        v.y = checkedStored(file, v.y, lowest, highest, fallback, field);
        v.z = checkedStored(file, v.z, lowest, highest, fallback, field);
        return v;
    };
    std::vector<KeyFrame> read(static_cast<size_t>(count));
    for (KeyFrame& k : read) {
        k.position = readDoubleInRange(file, 0.0, 1.0, 0.0, "key frame position");
        k.state.interpolation = file.readInt32();
        k.state.point = place(readVector(file), 0.0, kLowest, kHighest, "key frame point");
        k.state.handle1 = place(readVector(file), 0.0, kLowest, kHighest, "key frame handle");
        k.state.handle2 = place(readVector(file), 0.0, kLowest, kHighest, "key frame handle");
        k.state.scale = place(readVector(file), 1.0, -kScale, kScale, "key frame scale");
        k.state.rotation = readDoubleInRange(file, -kTurn, kTurn, 0.0, "key frame rotation");
        k.state.intensity = version >= 3 ? readDoubleInRange(file, 0.0, 1.0, 1.0, "key frame intensity") : 1.0;
    }
    if (file.failed())
        return false;
    // Stored order is not relied on, and the track receives the key frames only once all have been
    // read.
    copySorted(read);
    return true;
}

// Compares exactly, without tolerance, and includes the colour and flags of the vectors. The
// direction is left out, so two tracks that differ only in this computed value are equal.
bool KeyFrameTrack::operator==(const KeyFrameTrack& other) const
{
    if (m_rotateAlongPath != other.m_rotateAlongPath || m_keyFrames.size() != other.m_keyFrames.size())
        return false;
    for (size_t i = 0; i < m_keyFrames.size(); ++i) {
        const KeyFrame& a = m_keyFrames[i];
        const KeyFrame& b = other.m_keyFrames[i];
        if (a.position != b.position || a.state.interpolation != b.state.interpolation ||
            !sameVector(a.state.point, b.state.point) || !sameVector(a.state.handle1, b.state.handle1) ||
            !sameVector(a.state.handle2, b.state.handle2) || !sameVector(a.state.scale, b.state.scale) ||
            a.state.rotation != b.state.rotation || a.state.intensity != b.state.intensity)
            return false;
    }
    return true;
}

} // namespace KX
