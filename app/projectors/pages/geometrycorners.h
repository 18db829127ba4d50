#pragma once

#include "engine/geometry/kernel/vector.h"

namespace Settings {

// The four corners of a region's output quadrilateral as the geometry page edits them: 0 top
// right, 1 bottom right, 2 bottom left, 3 top left; edge i joins corner i and corner (i + 1) % 4.
// Plain maths in output units, free of widgets.
namespace GeometryCorners {

// Closer than this (0.5 % of the span) a corner counts as lying on its diagonal.
constexpr double MinimumDistance = 327.675;
// Where a corner pushed off its diagonal comes to rest: 1.1 times the minimum distance.
constexpr double RestDistance = 360.4425;
constexpr int MaximumPasses = 1001;

// +4 or -4 for a convex quadrilateral, by the turning sense of its corners; a sum of 0 counts as 1.
int orientation(const KX::Vector corners[4]);
// Keeps corner b on the side of the diagonal a-c that the orientation asks for, and at least the
// minimum distance from it. True when b changed; a changed b takes a's colour and flags.
bool constrainCorner(const KX::Vector& a, KX::Vector& b, const KX::Vector& c, int orientation);
// Passes of the constraints until none changes a corner (at most MaximumPasses); also reopens a
// collapsed diagonal between corners 0 and 2. The number of passes run.
int constrain(KX::Vector corners[4]);
// Moves a corner by (dx, dy), each coordinate then kept inside the output square.
void moveClamped(KX::Vector& corner, double dx, double dy);

} // namespace GeometryCorners

} // namespace Settings
