/*
 * Turns a point in time into a lighting state. cueAtTime finds the playing cue by summing
 * durations and gives its shaped fade factors; renderAtTime uses the index to build the states
 * before and after that cue and crossfades between them. States are cumulative: presetAtCue merges
 * the cues from the first onward, so a value set early holds until a later cue replaces it.
 */
#include "engine/lighting/cuelist.h"

#include "engine/lighting/cue.h"
#include "engine/lighting/preset.h"
#include "engine/model/typeids.h"

#include <algorithm>
#include <climits>

namespace KX {
namespace Lighting {

namespace {

// Cue durations are never negative, so a sum that overflows can only be too long.
int64_t addDurations(int64_t a, int64_t b)
{
    int64_t r;
    return __builtin_add_overflow(a, b, &r) ? INT64_MAX : r;
}

}  // namespace

CueList::CueList() : ShowFileItem(1, true) {}

std::vector<const Cue*> CueList::cues() const
{
    std::vector<const Cue*> list;
    for (const ShowFileItem* child : children())
        if (const auto* cue = dynamic_cast<const Cue*>(child))
            list.push_back(cue);
    return list;
}

int64_t CueList::duration() const
{
    int64_t total = 0;
    for (const Cue* cue : cues())
        total = addDurations(total, cue->duration());
    return total;
}

void CueList::cueAtTime(const int64_t& t, int& index, double& fadeIn, double& fadeOut) const
{
    index = -1;
    fadeIn = fadeOut = 0.0;
    const std::vector<const Cue*> list = cues();
    if (list.empty() || t < 0)
        return;
    int64_t start = 0;
    // The choice for a time past the end. With cues of 2 s and 3 s, t = 2 s already falls in the
    // second cue, because a cue's end is exclusive; at t = 9 s no end lies beyond it and the
    // second cue stays chosen.
    size_t current = list.size() - 1;
    for (size_t i = 0; i < list.size(); ++i) {
        const int64_t end = addDurations(start, list[i]->duration());
        if (t < end) {
            current = i;
            break;
        }
        // The last cue keeps its own start, so in that example its local time at 9 s is 7 s,
        // beyond both fades.
        if (i + 1 < list.size())
            start = end;
    }
    const Cue* cue = list[current];
    double in = 0.0;
    double out = 0.0;
    cue->fadePositions(t - start, in, out);
    index = static_cast<int>(current);
    fadeIn = cue->shapedFade(in);
    fadeOut = in == out ? fadeIn : cue->shapedFade(out);
}

std::unique_ptr<Preset> CueList::presetAtCue(int k) const
{
    std::unique_ptr<Preset> state(new Preset);
    const std::vector<const Cue*> list = cues();
    if (list.empty() || k < 0)
        return state;
    const size_t last = std::min(static_cast<size_t>(k), list.size() - 1);
    for (size_t i = 0; i <= last; ++i)
        state->merge(*list[i]->cuePreset());
    return state;
}

void CueList::renderAtTime(Preset& out, const int64_t& t) const
{
    int index = -1;
    double fadeIn = 0.0;
    double fadeOut = 0.0;
    cueAtTime(t, index, fadeIn, fadeOut);
    if (index < 0)
        return;
    // The state before the current cue, and the same with the current cue's values on top.
    std::unique_ptr<Preset> from = presetAtCue(std::max(index - 1, 0));
    // For index 0 both states are that of the first cue, as nothing precedes it to fade from.
    std::unique_ptr<Preset> to(new Preset);
    to->copyValues(*from);
    if (index > 0)
        to->merge(*cues()[static_cast<size_t>(index)]->cuePreset());
    std::unique_ptr<Preset> blended = Preset::crossfade(*from, *to, fadeIn, fadeOut);
    out.merge(*blended);
}

bool CueList::acceptsChild(int typeId) const
{
    return typeId == TypeId::Cue;
}

int CueList::typeId() const
{
    return TypeId::CueList;
}

}  // namespace Lighting
}  // namespace KX
