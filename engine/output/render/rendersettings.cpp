/*
 * Joins rendered parts into one frame of output points and keeps that frame within the point
 * budget. sampleFrame copies the parts one after another, has appendBlankMove bridge the gap
 * before a part with dark points, and leaves the last copied point in the beam state. The next
 * dark move starts from that point, so it has to be set before another part is joined. finishFrame
 * then works on the joined list and pads a short frame at the same spot.
 */
#include "engine/output/render/rendersettings.h"

#include "engine/output/render/beamstate.h"
#include "engine/geometry/kernel/polynomialsine.h"

#include <algorithm>
#include <cmath>

namespace KX {

namespace {

constexpr uint32_t kBlack = 0xff000000u;
constexpr double kPi = 3.14159265358979323846;

// Room left in `out` before it reaches the budget.
inline size_t roomLeft(const RenderSettings& settings, const OutputPointList& out)
{
    const size_t budget = settings.pointBudget();
    return out.size() >= budget ? 0 : budget - out.size();
}

}  // namespace

unsigned cornerDwellPoints(const RenderSettings&, double angle)
{
    // The count rises from 3 at no turn to 6 at 90 degrees and stays there; 45 degrees gives 4.5,
    // cut to 4.
    double degrees = angle * 180.0 / kPi;
    if (!(degrees > 0.0))
        degrees = 0.0;  // also NaN
    return static_cast<unsigned>(3.0 + 3.0 * std::min(degrees, 90.0) / 90.0);
}

void appendBlankMove(const RenderSettings& settings, const BeamState& beam, OutputPointList& out,
                     const OutputPoint& target)
{
    const OutputPoint& last = beam.last;
    const double dx = target.x - last.x;
    const double dy = target.y - last.y;
    const double dz = target.z - last.z;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (!(distance > 0.0) || !std::isfinite(distance))
        return;
    const double step = settings.blankStep < 1 ? 1.0 : static_cast<double>(settings.blankStep);
    // truncate(distance) / blankStep in integer division, done in double so no cast can overflow.
    double count = std::floor(std::floor(distance) / step);
    const size_t room = roomLeft(settings, out);
    if (count > static_cast<double>(room))
        count = static_cast<double>(room);
    // A distance of 4000 with a step of 1500 gives 2 points, at t 0 and 0.5, so the first one
    // repeats the last position in black.
    const size_t n = static_cast<size_t>(count);
    if (n == 0)
        return;
    out.reserve(out.size() + n);
    const double inv = 1.0 / static_cast<double>(n);
    OutputPoint p = last;
    p.colour = kBlack;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) * inv;
        // The sine term lets the move start and end slowly: at t 0.25 about 0.09 of the way is
        // covered, at 0.5 half.
        const double m = settings.linearBlankMoves ? t : t - polynomialSine(2.0 * kPi * t) / (2.0 * kPi);
        p.x = last.x + m * dx;
        p.y = last.y + m * dy;
        p.z = last.z + m * dz;
        out.push_back(p);
    }
}

void sampleFrame(const RenderSettings& settings, BeamState& beam, OutputPointList& out, OutputPartList& parts)
{
    for (size_t i = 0; i < parts.size(); ++i) {
        OutputPointList& part = parts[i];
        if (part.empty())
            continue;
        // The index decides, not what was copied: with an empty part 0, part 1 still gets a move
        // from the beam's earlier position.
        if (i > 0)
            appendBlankMove(settings, beam, out, part.front());
        const size_t take = std::min(part.size(), roomLeft(settings, out));
        if (take == 0)
            continue;  // the frame is full: the beam stays where it is
        out.insert(out.end(), part.begin(), part.begin() + static_cast<std::ptrdiff_t>(take));
        beam.last = part[take - 1];
        beam.second = OutputPoint();
        beam.third = OutputPoint();
    }
    parts.clear();
}

void finishFrame(const RenderSettings& settings, BeamState& beam, OutputPointList& out)
{
    const size_t want = std::min<size_t>(settings.minFramePoints, settings.pointBudget());
    if (out.size() >= want)
        return;
    OutputPoint fill;
    fill.x = beam.last.x;
    fill.y = beam.last.y;
    fill.z = 0.0;
    fill.colour = kBlack;
    fill.flags = 0;
    out.insert(out.end(), want - out.size(), fill);
    beam.second.x = beam.second.y = 0.0;
    beam.third.x = beam.third.y = 0.0;
}

}  // namespace KX
