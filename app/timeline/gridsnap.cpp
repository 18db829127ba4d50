#include "app/timeline/gridsnap.h"

#include "engine/base/saturating.h"
#include "engine/model/timeline/act.h"

#include <cmath>
#include <cstdint>

namespace TimeLine {

namespace {

// 240000000 µs: a whole note (four beats) at one beat per minute.
constexpr double WholeNoteAtOneBpm = 240000000.0;

// Doubles outside this range do not convert to int64.
bool fitsInt64(double v)
{
    return std::isfinite(v) && v >= -9223372036854775808.0 && v < 9223372036854775808.0;
}

uint32_t atLeastOne(int32_t v)
{
    return v < 1 ? 1u : static_cast<uint32_t>(v);
}

} // namespace

GridSnap GridSnap::fromAct(const KX::Act& act)
{
    GridSnap g;
    g.snapEnabled = act.snapToGrid;
    g.musicalGrid = act.measureGrid;
    g.gridStep = act.timeGrid;
    g.gridOffset = act.gridOffset;
    g.tempo = act.tempo;
    g.barSteps = atLeastOne(act.measureDenominator);
    g.subdivision = atLeastOne(act.measureDivisor);
    return g;
}

double GridSnap::musicalStep() const
{
    const double k = tempo * subdivision;
    return std::isfinite(k) && k > 0.0 ? WholeNoteAtOneBpm / k : 0.0;
}

double GridSnap::musicalStepsAt(int64_t t, double k) const
{
    return double(t) * k / WholeNoteAtOneBpm - gridOffset * double(subdivision);
}

int64_t GridSnap::timeGridBase() const
{
    const double base = gridOffset * double(gridStep);
    // A base no 64-bit time holds, or no number at all, would make the cast undefined.
    return fitsInt64(base) ? static_cast<int64_t>(base) : 0;
}

int64_t GridSnap::lineStride(double pixelsPerStep)
{
    if (!(pixelsPerStep > 0.0) || !std::isfinite(pixelsPerStep))
        return 1;
    int64_t stride = 1;
    for (int64_t decade = 1; decade <= (int64_t(1) << 50); decade *= 10) {
        for (int64_t factor : {1, 2, 5}) {
            stride = decade * factor;
            if (double(stride) * pixelsPerStep >= MinLineSpacing)
                return stride;
        }
    }
    return stride;
}

bool GridSnap::drawsLines() const
{
    if (!std::isfinite(gridOffset))
        return false;
    if (musicalGrid) {
        const double k = tempo * double(subdivision);
        return k > 0.0 && std::isfinite(k) && barSteps > 0;
    }
    return gridStep > 0 && std::fabs(gridOffset * double(gridStep)) < 9.2e18;
}

double GridSnap::stepsAt(int64_t t) const
{
    if (musicalGrid)
        return musicalStepsAt(t, tempo * double(subdivision));
    const int64_t base = timeGridBase();
    // Far apart, the exact 64-bit difference does not exist: then the difference of doubles.
    int64_t difference = 0;
    if (__builtin_sub_overflow(t, base, &difference))
        return (double(t) - double(base)) / double(gridStep);
    return double(difference) / double(gridStep);
}

int64_t GridSnap::stepIndexAt(int64_t t, double steps) const
{
    if (!musicalGrid && t < timeGridBase())
        return -1;
    const double f = std::floor(steps);
    return std::fabs(f) < 9.2e18 ? static_cast<int64_t>(f) : 0;
}

int64_t GridSnap::snapTime(int64_t t) const
{
    if (!snapEnabled)
        return t;
    if (musicalGrid) {
        const double k = tempo * subdivision;
        const double o = gridOffset * subdivision;
        if (!std::isfinite(k) || k <= 0.0 || !std::isfinite(o))
            return t;
        // Halves to even: rint under the default rounding mode.
        const double steps = std::rint(musicalStepsAt(t, k));
        if (!fitsInt64(steps))
            return t;
        const int64_t n = static_cast<int64_t>(steps);
        const double snapped = (double(n) + o) * WholeNoteAtOneBpm / k;
        return fitsInt64(snapped) ? static_cast<int64_t>(snapped) : t;
    }
    const int64_t s = gridStep;
    if (s <= 0 || !std::isfinite(gridOffset))
        return t;
    const double baseValue = gridOffset * double(s);
    if (!fitsInt64(baseValue))
        return t;
    const int64_t base = static_cast<int64_t>(baseValue);
    // The sum wraps as the grid's 64-bit arithmetic does, instead of overflowing.
    const int64_t shifted = static_cast<int64_t>(static_cast<uint64_t>(t) + static_cast<uint64_t>(s / 2) -
                                                 static_cast<uint64_t>(base));
    // The step count is a 32-bit quantity of the grid: far times wrap with it.
    const int32_t q = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(shifted / s)));
    const double offset = std::trunc(double(q) * double(s));
    const double snapped = double(base) + offset;
    return fitsInt64(snapped) ? static_cast<int64_t>(snapped) : t;
}

int64_t GridSnap::snapShift(int64_t raw) const
{
    // A grid that snapTime leaves alone does not shift by steps either.
    if (!snapEnabled || !std::isfinite(gridOffset))
        return raw;
    if (musicalGrid) {
        const double step = musicalStep();
        if (!(step > 0.0))
            return raw;
        // round and trunc are odd functions: a shift back is the shift forth negated.
        const double shift = std::trunc(std::round(double(raw) / step) * step);
        return fitsInt64(shift) ? static_cast<int64_t>(shift) : raw;
    }
    const int64_t s = gridStep;
    if (s <= 0)
        return raw;
    const KX::Int128 distance = raw < 0 ? -KX::Int128(raw) : KX::Int128(raw);
    const KX::Int128 steps = (distance + s / 2) / s;
    return KX::saturateToInt64(raw < 0 ? -steps * s : steps * s);
}

} // namespace TimeLine
