#pragma once

#include <cstdint>

namespace KX {

class AudioBuffer;

// Adds `source` into the destination frames [first, last) (kept within the destination) by time:
// destination frame j plays the source at position j + offset, a position counted in frames of
// the destination's rate from the source's first frame. At equal rates that is source frame
// j + offset as it is; at other rates the source is read at the same time and interpolated
// linearly between its two nearest frames, so a 48 kHz buffer fills a 44.1 kHz block with the
// same stretch of sound. Positions before the source's start or past its end add nothing; only
// the channels both buffers have are added; nothing is clipped.
//
// Returns how many destination frames the source covers (also when no channel is shared).
// Allocates nothing: called on the audio thread for every block.
int64_t mixByTime(const AudioBuffer& source, int64_t offset, int64_t first, int64_t last,
                  AudioBuffer& destination);

} // namespace KX
