/*
 * Maps a position to a parameter value. valueAt shifts and scales the position, splits it into a
 * run and a fraction, applies the repeat mode and then the sampling, and passes the fraction to
 * the path, a waveform or the start value. Path edits end in sortPath, because pathValueAt walks
 * the points in ascending order. Start and end values are held apart from the path's outer points,
 * and the source switch, resetPath and setPathPoint carry them across.
 */
#include "engine/effects/parametercurve.h"

#include "engine/effects/waveform.h"

#include <algorithm>
#include <cmath>

namespace KX {

namespace {

// The first run of a position is run 10000, so that small negative positions still fall into a
// run with a positive number.
constexpr double firstRun = 10000;

// insertPathPoint clamps to these bounds, so a new point lies strictly between end points at 0 and
// 1.
constexpr double firstInsertPosition = 1e-9;
constexpr double lastInsertPosition = 0.999999999;

// Curve segments: x(s) of the cubic with control abscissae a and b, from 0 to 1.
double curveX(double s, double a, double b)
{
    // A Bézier whose outer abscissae are 0 and 1, so the r³ term drops out. With a = 1/3 and b =
    // 2/3, x(0.5) = 0.125 + 0.25 + 0.125 = 0.5.
    const double r = 1 - s;
    return 3 * s * r * r * a + 3 * s * s * r * b + s * s * s;
}

double curveSlope(double s, double a, double b)
{
    const double r = 1 - s;
    return 3 * s * s * (1 - b) + 6 * s * r * (b - a) + 3 * r * r * a;
}

// The curve parameter s at which x(s) = t: Newton, then bisection. Both are bounded, since
// handles outside the segment make x(s) fold back and bisection may then never meet 1e-6.
double solveCurve(double t, double a, double b)
{
    double s = t;
    for (int i = 0; i < 8; ++i) {
        const double err = curveX(s, a, b) - t;
        if (std::fabs(err) < 1e-6)
            return s;
        const double slope = curveSlope(s, a, b);
        // Dividing by a nearly flat slope would throw s far away, so bisection takes over.
        if (std::fabs(slope) < 1e-6)
            break;
        s = s - err / slope;
    }
    // Newton may still have met a t outside 0..1; failing that, the nearer end of the segment
    // answers.
    if (t < 0)
        return 0;
    if (t > 1)
        return 1;
    double low = 0, high = 1;
    s = t;
    for (int i = 0; i < 200 && low < high; ++i) {
        const double x = curveX(s, a, b);
        if (std::fabs(x - t) < 1e-6)
            break;
        if (t > x)
            low = s;
        else
            high = s;
        const double next = low + (high - low) / 2;
        // The midpoint no longer moves: the precision of a double is used up.
        if (next == s)
            break;
        s = next;
    }
    return s;
}

bool isOddRun(double k)
{
    // fmod of an infinity is NaN, which compares unequal to 0, so without the finite test an
    // infinite run would count as odd.
    return std::isfinite(k) && std::fmod(k, 2.0) != 0;
}

double shape(uint32_t number, const uint8_t* key, double x)
{
    // With a result of 0, a path segment of such a kind stays at the value of its first point.
    if (number > static_cast<uint32_t>(Waveform::count))
        return 0;
    return Waveform::evaluate(static_cast<int32_t>(number), key, x);
}

// Ascending position; NaN positions (only a hostile file has them) sort last, which keeps the
// order strict and weak.
bool positionLess(const ParameterPoint& a, const ParameterPoint& b)
{
    if (std::isnan(a.position))
        return false;
    return std::isnan(b.position) || a.position < b.position;
}

}  // namespace

ParameterCurve::ParameterCurve()
{
    reset(Key{});
}

double ParameterCurve::bounded(double v, double lo, double hi, double fallback)
{
    // Without this test NaN would come out as hi, since std::min keeps its first argument when the
    // comparison is false. Infinities land on lo or hi.
    if (std::isnan(v))
        return fallback;
    return std::max(lo, std::min(hi, v));
}

double ParameterCurve::valueAt(bool& valid, double position) const
{
    valid = true;
    // A constant leaves before the run is worked out, so repeat mode None never makes it invalid.
    if (sourceKind_ == SourceConstant)
        return startValue_;
    if (!std::isfinite(position))
        position = 0;

    // Position 0.75 with shift 0 and repetition 2 gives q = 10001.5, so k = 10001 and f = 0.5.
    // Position -0.25 with repetition 1 gives 9999.75, so k = 9999 and f = 0.75.
    const double q = (position + shift_) * repetition_ + firstRun;
    double k, f;
    if (std::isfinite(q)) {
        k = std::trunc(q);
        f = std::max(0.0, std::min(1.0, q - k));
    } else {
        // Only reachable with a huge position; a NaN q (inf x 0 repetition) stays in the first run.
        k = std::isnan(q) ? firstRun : q;
        f = 0;
    }

    // Position 1 with repetition 1 already belongs to run 10001 with f = 0: None reports it
    // invalid, Pad holds f = 1, Reflect gives 1 - 0 = 1 and Restart begins again at 0.
    switch (repeatMode_) {
    case RepeatNone:
        if (k != firstRun)
            valid = false;
        break;
    case RepeatPad:
        if (k < firstRun)
            f = 0;
        else if (k > firstRun)
            f = 1;
        break;
    case RepeatReflect:
        if (isOddRun(k))
            f = 1 - f;
        break;
    default:
        break;
    }

    // One step is a case of its own because n - 1 would divide by zero. With n = 4, f = 0.3
    // becomes trunc(1.2) / 3 = 1/3 and f = 0.9 becomes 1; the limit catches f = 1, which would
    // give 4/3.
    if (sampling_ == 1) {
        f = 0;
    } else if (sampling_ >= 2) {
        const double n = sampling_;
        f = std::min(1.0, std::trunc(f * n) / (n - 1));
    }

    double v;
    if (sourceKind_ == SourcePath)
        v = pathValueAt(f);
    else if (sourceKind_ == SourceWaveform)
        v = startValue_ + (endValue_ - startValue_) * shape(waveformType_, randomKey_.data(), f);
    else
        v = startValue_;

    // Back and Elastic waveforms overshoot, so the result can leave the span between start and end
    // value.
    if (descriptor_.clamp)
        v = descriptor_.clampToRange(v);
    return valid ? v : 0;
}

double ParameterCurve::fannedPosition(int32_t busIndexX, int32_t busIndexY, int64_t objectIndex,
                                      int64_t layerIndex, double position) const
{
    // Indexes stay signed: a negative bus index moves the position forward, never by 2^32 steps.
    double index;
    switch (fanType_) {
    case FanObjectIndex:
        index = static_cast<double>(objectIndex);
        break;
    case FanLayerIndex:
        index = static_cast<double>(layerIndex);
        break;
    case FanBusIndexX:
        index = busIndexX;
        break;
    case FanBusIndexY:
        index = busIndexY;
        break;
    default:
        return position;
    }
    // Index 2 with amount 0.1 moves position 0.5 to 0.3.
    return position - index * fanAmount_;
}

double ParameterCurve::curveAt(double position) const
{
    if (!std::isfinite(position))
        position = 0;
    if (sourceKind_ == SourcePath)
        return pathValueAt(position);
    if (sourceKind_ == SourceWaveform)
        return startValue_ + (endValue_ - startValue_) * shape(waveformType_, randomKey_.data(), position);
    return startValue_;
}

double ParameterCurve::pathValueAt(double f) const
{
    const size_t n = points_.size();
    if (n < 2)
        return 0;
    size_t i = 0;
    // Stops at the first segment ending at or after f, so an f exactly on a point is answered by
    // the segment before it, with t = 1. The negated comparison also steps over NaN positions.
    while (i + 1 < n && !(points_[i + 1].position >= f))
        ++i;
    if (i + 1 >= n)
        return 0;

    const ParameterPoint& p = points_[i];
    const ParameterPoint& next = points_[i + 1];
    const double d = next.position - p.position;
    double t = d != 0 ? (f - p.position) / d : 0;
    if (std::isnan(t))
        t = 0;

    if (p.kind == ParameterPoint::Curve) {
        const double s = solveCurve(t, p.handle1Position, p.handle2Position);
        const double r = 1 - s;
        // The same cubic in the values, at the s that solves the positions.
        return r * r * r * p.value + 3 * s * r * r * p.handle1Value + 3 * s * s * r * p.handle2Value +
               s * s * s * next.value;
    }
    return p.value + (next.value - p.value) * shape(p.kind, randomKey_.data(), t);
}

void ParameterCurve::reset(const Key& newKey)
{
    randomKey_ = newKey;
    sourceKind_ = SourceConstant;
    repeatMode_ = RepeatRestart;
    waveformType_ = Waveform::Linear;
    sampling_ = 0;
    repetition_ = 1;
    shift_ = 0;
    startValue_ = descriptor_.defaultStart;
    endValue_ = descriptor_.defaultEnd;
    smoothCurves_ = false;
    fanType_ = FanNone;
    fanAmount_ = 0;
    // Comes after start and end value are set, since resetPath copies them onto its two points.
    // The descriptor survives a reset, so a new one must be in place beforehand for its defaults
    // to count.
    resetPath();
}

void ParameterCurve::resetPath()
{
    ParameterPoint first;
    first.kind = 1;
    first.position = 0;
    first.value = startValue_;
    ParameterPoint last;
    last.kind = 1;
    last.position = 1;
    last.value = endValue_;
    points_.assign({first, last});
    sortPath();
}

void ParameterCurve::setDescriptor(const ParameterDescriptor& descriptor)
{
    descriptor_ = descriptor;
    startValue_ = descriptor_.clampToRange(startValue_);
    endValue_ = descriptor_.clampToRange(endValue_);
    for (ParameterPoint& p : points_) {
        p.value = descriptor_.clampToRange(p.value);
        p.handle1Value = descriptor_.clampToRange(p.handle1Value);
        p.handle2Value = descriptor_.clampToRange(p.handle2Value);
    }
}

void ParameterCurve::setSourceKind(uint32_t kind)
{
    // Only a real switch copies the values; choosing the path again leaves its outer points alone.
    if (kind == sourceKind_)
        return;
    if (kind == SourcePath && !points_.empty()) {
        points_.front().value = startValue_;
        points_.back().value = endValue_;
    }
    sourceKind_ = kind;
}

void ParameterCurve::setRepetition(double v)
{
    // With the current value as fallback, NaN changes nothing; setShift does the same.
    repetition_ = bounded(v, -maximumRepetition, maximumRepetition, repetition_);
}

void ParameterCurve::setShift(double v)
{
    shift_ = bounded(v, -1, 1, shift_);
}

void ParameterCurve::setSmooth(bool b)
{
    smoothCurves_ = b;
    sortPath();
}

void ParameterCurve::setPathPoint(size_t i, const ParameterPoint& point)
{
    const size_t n = points_.size();
    if (i >= n)
        return;
    // Start and end value follow the outer points, so a later switch to a waveform runs between
    // them.
    if (i == 0)
        startValue_ = descriptor_.clampToRange(point.value);
    if (i == n - 1)
        endValue_ = descriptor_.clampToRange(point.value);
    points_[i] = point;
    sortPath();
}

void ParameterCurve::setPathPointValue(size_t i, double v)
{
    if (i >= points_.size())
        return;
    ParameterPoint p = points_[i];
    p.value = v;
    // Goes through setPathPoint so that an outer point also updates the start or end value.
    setPathPoint(i, p);
}

void ParameterCurve::setPathPointPosition(size_t i, double x)
{
    const size_t n = points_.size();
    if (i >= n)
        return;
    if (std::isnan(x))
        x = 0;
    if (x > 1 || i == n - 1)
        x = 1;
    // Tested last, so a lone point, being both first and last, ends at 0.
    if (i == 0 || x < 0)
        x = 0;
    points_[i].position = x;
    // A point moved past a neighbour changes its index here, so the caller's i may then name
    // another point.
    sortPath();
}

void ParameterCurve::setPathPointKind(size_t i, uint32_t kind)
{
    if (i + 1 >= points_.size())
        return;
    points_[i].kind = kind;
    sortPath();
}

size_t ParameterCurve::insertPathPoint(uint32_t kind, double position, double value)
{
    position = bounded(position, firstInsertPosition, lastInsertPosition, firstInsertPosition);
    // Starting at 1 keeps 0 free to mean that nothing was inserted. The strict comparison puts the
    // new point behind those at the same position: into 0, 0.5, 1 a second 0.5 goes at index 2.
    for (size_t i = 1; i < points_.size(); ++i) {
        if (points_[i].position > position) {
            ParameterPoint p;
            p.kind = kind;
            p.position = position;
            p.value = value;
            points_.insert(points_.begin() + static_cast<std::ptrdiff_t>(i), p);
            sortPath();
            return i;
        }
    }
    return 0;
}

bool ParameterCurve::removePathPoint(size_t i)
{
    if (i == 0 || i + 1 >= points_.size())
        return false;
    points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(i));
    sortPath();
    return true;
}

void ParameterCurve::setPoints(std::vector<ParameterPoint> points)
{
    // Neither the values nor the number of points are checked here, and start and end value stay
    // as they were.
    points_ = std::move(points);
    sortPath();
}

void ParameterCurve::sortPath()
{
    // Stability keeps the direction of a jump: with values 20 and then 80 both at 0.5, the path
    // arrives at 20 and leaves from 80.
    std::stable_sort(points_.begin(), points_.end(), positionLess);
}

}  // namespace KX
