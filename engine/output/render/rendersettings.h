#pragma once

#include "engine/output/render/outputpoint.h"

#include <cstdint>

namespace KX {

class Projector;
struct BeamState;

// Rendering parameters every renderer receives by value: scan rate, dwell counts at path ends,
// sample and blank-move spacing, minimum frame length and the region's intensity factors.
struct RenderSettings
{
    Projector* projector = nullptr;
    uint32_t pointsPerSecond = 30000;
    uint32_t preBlankPoints = 4;
    uint32_t startDwellPoints = 4;
    uint32_t endDwellPoints = 4;
    uint32_t postBlankPoints = 4;
    uint32_t maxLitStep = 1500;         // frame units; 0 is taken as 1
    uint32_t blankStep = 1500;          // frame units; 0 is taken as 1
    uint32_t minFramePoints = 100;
    bool singleSource = false;
    bool returnToCenter = true;
    bool linearBlankMoves = false;
    double closedPathRunIn = 4500.0;    // blank run-in and run-out of closed paths, frame units
    double closedPathMinFraction = 0.0; // least fraction of the loop used for them
    double intensity = 1.0;             // 0..1 on the lit points' channels
    double accentFactor = 1.0;          // 0..1 on node accent intensities

    // The most points one path or one frame may produce: one second at the output rate, and at
    // least one point. Guards every count that comes from data or settings.
    uint32_t pointBudget() const { return pointsPerSecond < 1 ? 1u : pointsPerSecond; }
};

// Extra dwell points at a corner that turns by `angle` radians (0..pi); the settings are not read.
unsigned cornerDwellPoints(const RenderSettings& settings, double angle);

// Appends the dark move from the beam's last point toward `target` (target excluded); the beam
// state is not changed. The move holds at most the settings' point budget.
void appendBlankMove(const RenderSettings& settings, const BeamState& beam, OutputPointList& out,
                     const OutputPoint& target);

// Joins the parts into `out` with a blank move before every part but the first, sets the beam's
// last point and empties the part list. `out` never grows past the point budget.
void sampleFrame(const RenderSettings& settings, BeamState& beam, OutputPointList& out, OutputPartList& parts);

// Pads `out` with blank points at the beam's last x and y up to minFramePoints (within the budget).
void finishFrame(const RenderSettings& settings, BeamState& beam, OutputPointList& out);

}  // namespace KX
