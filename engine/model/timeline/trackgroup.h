#pragma once

#include "engine/model/showfileitem.h"

#include <cstdint>
#include <functional>

namespace KX {

class AudioBuffer;
class Frame;
class Track;
struct RenderContext;
struct RenderSettings;

namespace Lighting {
class Preset;
}

// A group of tracks and nested groups. Its children are processed from the last to the first,
// so an item renders into a frame that already holds what the later siblings produced, and an
// effect acts on the objects of the tracks after it. Read-only on the render threads; each call
// builds its own temporary frames and presets.
class TrackGroup : public ShowFileItem
{
  public:
    static constexpr int kTypeId = 0xB479D4;
    static constexpr int kClassVersion = 0;

    TrackGroup();

    // True when any child rendered. Tracks render directly; a nested group renders into a
    // temporary frame whose objects then move to the end of `frame`.
    bool renderFrameAt(Frame& frame, const int64_t& time, const RenderSettings& settings,
                       const RenderContext& context) const;
    // The same walk, left after processing `child` (the children after it and the child itself).
    bool renderUpTo(const ShowFileItem* child, Frame& frame, const int64_t& time,
                    const RenderSettings& settings, const RenderContext& context) const;
    // Tracks contribute directly; a nested group collects into a temporary preset that is merged.
    bool lightingPresetAt(Lighting::Preset& preset, const int64_t& time, const RenderSettings& settings,
                          const RenderContext& context) const;
    bool mixAudio(int64_t startFrame, AudioBuffer& buffer) const;

    // Tracks in this group and nested groups.
    int trackCount() const;
    // Counts `index` down at each track in depth-first order; the track at which it is 0.
    Track* trackAt(int& index) const;

    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // A nested group renders through a temporary frame whose links are turned into names
    // before its objects move on: shared with the act.
    static bool renderGroupInto(const TrackGroup& group, const ShowFileItem* upTo, Frame& frame,
                                const int64_t& time, const RenderSettings& settings,
                                const RenderContext& context);
    // The same walk, told after each child of the group with the frame as it then stands and
    // whether anything rendered so far; the walk ends where `childDone` answers false. For views
    // that show the frame at several children of one walk; `childDone` may take objects out of
    // the frame but puts them back in their order before it returns.
    using ChildDone = std::function<bool(const ShowFileItem& child, Frame& frame, bool rendered)>;
    static bool renderGroupInto(const TrackGroup& group, const ChildDone& childDone, Frame& frame,
                                const int64_t& time, const RenderSettings& settings,
                                const RenderContext& context);
};

// Whether the item (none allowed) is a track group.
inline bool isGroup(const ShowFileItem* item)
{
    return item && item->typeId() == TrackGroup::kTypeId;
}

} // namespace KX
