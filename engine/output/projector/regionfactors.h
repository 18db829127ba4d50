#pragma once

namespace KX {

class Frame;

// The intensity and accent factors of a projection region applied to a frame's objects: an
// intensity k other than exactly 1 lays black of alpha 255 - (trunc(k x 255) mod 256) over every
// line colour (scaling it by about k); an accent factor a other than exactly 1 multiplies every
// node's accent intensity by a. Each pass notifies the frame once.
void applyRegionFactors(Frame& frame, double intensity, double accentFactor);

}  // namespace KX
