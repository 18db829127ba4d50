#pragma once

#include "engine/model/showfileitem.h"

#include <cstdint>

namespace KX {

class AudioBuffer;
class Frame;
class TrackItem;
struct RenderContext;
struct RenderSettings;

namespace Lighting {
class Preset;
}

// One lane of the timeline: clips and effects in order of their start, whose spans [start, end)
// do not overlap (an item may end exactly where the next begins). The track does not enforce
// this; the timeline editor keeps it with the searches below before it inserts or moves an
// item, and every search relies on it.
//
// The time lookups (itemAt, nearestItemAt, itemRange and the render, lighting and audio walks)
// are binary searches: the player calls them for every track on every pass of every projector,
// on its own threads under the show tree's read lock; the editor-side searches are binary too,
// since a live drag asks them for every dragged item on every mouse move.
// Children that are not timeline items (stand-ins of classes not built yet) take part with the
// span their block begins with, and render nothing.
class Track : public ShowFileItem
{
  public:
    static constexpr int kTypeId = 0xB4799E;
    static constexpr int kClassVersion = 1;

    Track();

    // --- Output at one instant ---
    // Renders the one item whose span holds the time; false in a gap.
    bool renderAt(Frame& frame, const int64_t& time, const RenderSettings& settings,
                  const RenderContext& context) const;
    bool lightingPresetAt(Lighting::Preset& preset, const int64_t& time, const RenderSettings& settings,
                          const RenderContext& context) const;
    // mixAudio of every item overlapping the buffer's frames [startFrame, startFrame + frames).
    bool mixAudio(int64_t startFrame, AudioBuffer& buffer) const;

    // --- Searches ---
    // The item whose span holds the time; a time equal to an end belongs to an item starting there.
    ShowFileItem* itemAt(const int64_t& time) const;
    // The item at the time, else the one whose edge is nearer (a tie gives the later); after the
    // last item the last; before the first the first, except on a track of one item (none).
    ShowFileItem* nearestItemAt(const int64_t& time) const;
    // Indices of the items from the first that ends after `from` to the last that starts at or
    // before `to`; false (and 0, 0) when there is none.
    bool itemRange(const int64_t& from, const int64_t& to, int& first, int& last) const;
    // The gap around a new item's span, bounded by its neighbours (the defaults where there is
    // none); false, with the item's own span as the gap, when the item's span overlaps them.
    bool freeSpanFor(const TrackItem& item, int64_t& from, int64_t& to, const int64_t& defaultFrom,
                     const int64_t& defaultTo) const;
    // Where the item would go, or -1 when its span overlaps its neighbours.
    int insertIndexFor(const TrackItem& item) const;
    bool isRangeFree(const int64_t& from, const int64_t& to) const;

    bool acceptsChild(int typeId) const override;
    int typeId() const override;

  private:
    int64_t startOf(unsigned i) const;
    int64_t endOf(unsigned i) const;
    // The first index whose item ends after t (n when none), from index `from` on.
    unsigned firstEndingAfter(const int64_t& t, unsigned from = 0) const;
    // The first index whose item starts after t (n when none), from index `from` on.
    unsigned firstStartingAfter(const int64_t& t, unsigned from = 0) const;
    // The first index whose start is at or after the item's start (n when none).
    unsigned nextIndexFor(const TrackItem& item) const;
};

// Whether the item (none allowed) is a track.
inline bool isTrack(const ShowFileItem* item)
{
    return item && item->typeId() == Track::kTypeId;
}

} // namespace KX
