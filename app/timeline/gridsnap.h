#pragma once

#include <cstdint>

namespace KX {
class Act;
}

namespace TimeLine {

// Snapping of times to the act's grid: a time grid of a fixed step shifted by an offset in
// steps, or a musical grid of notes at a tempo (`subdivision` steps per whole note) shifted by
// an offset in whole notes. Every snapping operation of the items view (moves, scaling, key
// drags, placements, menu commands) uses snapTime, so they all land on the same points.
//
// A grid that cannot be divided by (a step, a tempo or a subdivision of 0 or below, or values
// that are not finite) does not snap.
struct GridSnap
{
    bool snapEnabled = false;
    bool musicalGrid = false;
    int64_t gridStep = 100000;
    double gridOffset = 0.0;
    double tempo = 120.0;
    uint32_t barSteps = 4;
    uint32_t subdivision = 4;

    // The act's grid record and snap switch; a stored bar or subdivision of 0 (or below) reads as 1.
    static GridSnap fromAct(const KX::Act& act);

    // The nearest grid point by the grid's rounding rule; t itself when snapping is off.
    int64_t snapTime(int64_t t) const;
    // The shift of an item move whose pointer travelled `raw` µs: the nearest whole number of
    // grid steps, halves away from zero, so a move and the move back over the same distance
    // cancel wherever the item and the pointer lie; raw itself when snapping is off.
    int64_t snapShift(int64_t raw) const;
    // The musical grid's step in µs: 240000000 / (tempo x subdivision); 0 when it has none.
    double musicalStep() const;

    // --- The grid's lines, as the items view paints them (whether or not it snaps) ---
    // False when there is nothing to draw: no step, tempo, subdivision or bar, or an offset
    // that is not finite.
    bool drawsLines() const;
    // Where t lies on the grid, in steps from its first point (fractional). Only with drawsLines().
    double stepsAt(int64_t t) const;
    // The step holding t (stepsAt(t) given as `steps`): its floor; -1 before the first point of a
    // time grid.
    int64_t stepIndexAt(int64_t t, double steps) const;

    // Lines closer than this stand so dense that they wash the view.
    static constexpr double MinLineSpacing = 8.0;
    // Every how many steps a line is drawn, 1, 2, 5, 10, 20, 50 ..., so that lines `pixelsPerStep`
    // apart on screen stand at least MinLineSpacing apart; 1 for a spacing that is not positive.
    static int64_t lineStride(double pixelsPerStep);

  private:
    // The musical grid's steps from its origin at t; tempo x subdivision as `k`.
    double musicalStepsAt(int64_t t, double k) const;
    // The time grid's first point: the offset in steps times the step.
    int64_t timeGridBase() const;
};

} // namespace TimeLine
