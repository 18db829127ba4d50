#pragma once

#include <cstddef>

namespace KX {

class Paintable;
struct PathNode;

// Draws a raw point list the way galvanometer scanners would trace it: the beam follows the
// points through a low-pass filter per axis, can step only so far per sample, and its colour
// lags two samples behind; the traced samples are drawn as a smooth B-spline of cubic pieces.
class ScannerSimulation
{
  public:
    // An accent intensity repeats its node, as in the sampler. Fewer than four traced samples
    // draw nothing.
    static void paintPoints(const PathNode* nodes, size_t count, Paintable& painter);

    // Steps above this are followed only at 0.3 of the rest.
    static constexpr double StepLimit = 2146.0;
    // Traced samples of one path at most, so that a hostile accent cannot stall the painter.
    static constexpr size_t MaxSamples = 1000000;
};

} // namespace KX
