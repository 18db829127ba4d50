#pragma once

#include "engine/model/showfileitem.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace KX {
namespace Lighting {

class Cue;
class Preset;

// An ordered sequence of cues that plays as one timeline: each cue lasts as long as its fades and
// delays, the next starts where it ends, and the list crossfades from the state after the
// previous cue into the state after the current one. Every answer is computed afresh from the
// current cues.
class CueList : public ShowFileItem
{
public:
    CueList();

    std::vector<const Cue*> cues() const;
    // Sum of the cues' durations, microseconds (saturating).
    int64_t duration() const;
    // The cue playing at t and its shaped fade factors; index -1 and factors 0 before 0 or for
    // an empty list; past the end, the last cue at its end state.
    void cueAtTime(const int64_t& t, int& index, double& fadeIn, double& fadeOut) const;
    // The state once cues 0..k have run (k limited to the last cue); empty for no cues or k < 0.
    std::unique_ptr<Preset> presetAtCue(int k) const;
    // Merges the list's state at t into `out`.
    void renderAtTime(Preset& out, const int64_t& t) const;

    bool acceptsChild(int typeId) const override;
    int typeId() const override;
};

}  // namespace Lighting
}  // namespace KX
