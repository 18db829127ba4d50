/*
 * Walks a tree of groups and tracks for rendering, lighting and audio, from the last child to the
 * first, so that an earlier child finds what its later siblings produced. The rendering entry
 * points share walkGroup and differ only in the callback that says whether to go on. For rendering
 * and lighting, a nested group fills a temporary of its own that then joins the caller's.
 * trackCount and trackAt go forwards instead, in child order.
 */
#include "engine/model/timeline/trackgroup.h"

#include "engine/geometry/frames/frame.h"
#include "engine/lighting/preset.h"
#include "engine/model/timeline/track.h"

namespace KX {

namespace {

// The one walk of a group: children from the last to the first, `goOn` asked after each.
template <typename GoOn>
bool walkGroup(const TrackGroup& group, GoOn&& goOn, Frame& frame, const int64_t& time,
               const RenderSettings& settings, const RenderContext& context)
{
    bool rendered = false;
    // Tests i before lowering it, so three children give 2, 1, 0 and an empty group gives no pass;
    // an unsigned i >= 0 would never end.
    for (unsigned i = group.childCount(); i-- > 0;) {
        const ShowFileItem* child = group.child(i);
        if (const auto* track = dynamic_cast<const Track*>(child)) {
            // The call comes before the ||, so the track renders even when something else already
            // has.
            rendered = track->renderAt(frame, time, settings, context) || rendered;
        } else if (const auto* nested = dynamic_cast<const TrackGroup*>(child)) {
            // A frame of its own keeps effects inside the nested group from acting on objects
            // already in the outer frame.
            Frame part;
            // nullptr picks the pointer overload, because a pointer conversion ranks above
            // building a std::function.
            rendered = TrackGroup::renderGroupInto(*nested, nullptr, part, time, settings, context) || rendered;
            // Must precede the move, while the objects are still in `part`.
            part.unresolveLinks();
            frame.moveObjectsFrom(part);
        }
        // Asked after the child has been processed, so the child that ends the walk is part of the
        // result.
        if (!goOn(*child, frame, rendered))
            break;
    }
    return rendered;
}

} // namespace

TrackGroup::TrackGroup() : ShowFileItem(kClassVersion, true) {}

bool TrackGroup::renderGroupInto(const TrackGroup& group, const ShowFileItem* upTo, Frame& frame,
                                 const int64_t& time, const RenderSettings& settings,
                                 const RenderContext& context)
{
    // A null upTo matches no child, so the whole group is walked. Only direct children are
    // compared: an item inside a nested group does not stop the walk.
    return walkGroup(
        group, [upTo](const ShowFileItem& child, Frame&, bool) { return &child != upTo; }, frame, time,
        settings, context);
}

// childDone must hold a function, as calling an empty std::function throws. It hears of this
// group's direct children only, since nested groups are walked with the pointer overload.
bool TrackGroup::renderGroupInto(const TrackGroup& group, const ChildDone& childDone, Frame& frame,
                                 const int64_t& time, const RenderSettings& settings,
                                 const RenderContext& context)
{
    return walkGroup(group, childDone, frame, time, settings, context);
}

bool TrackGroup::renderFrameAt(Frame& frame, const int64_t& time, const RenderSettings& settings,
                               const RenderContext& context) const
{
    return renderGroupInto(*this, nullptr, frame, time, settings, context);
}

bool TrackGroup::renderUpTo(const ShowFileItem* child, Frame& frame, const int64_t& time,
                            const RenderSettings& settings, const RenderContext& context) const
{
    return renderGroupInto(*this, child, frame, time, settings, context);
}

bool TrackGroup::lightingPresetAt(Lighting::Preset& preset, const int64_t& time,
                                  const RenderSettings& settings, const RenderContext& context) const
{
    bool lit = false;
    for (unsigned i = childCount(); i-- > 0;) {
        const ShowFileItem* c = child(i);
        if (const auto* track = dynamic_cast<const Track*>(c)) {
            lit = track->lightingPresetAt(preset, time, settings, context) || lit;
        } else if (const auto* nested = dynamic_cast<const TrackGroup*>(c)) {
            // Collected apart, so the nested tracks work on an empty preset and not on what the
            // outer tracks have set.
            Lighting::Preset part;
            lit = nested->lightingPresetAt(part, time, settings, context) || lit;
            preset.merge(part);
        }
    }
    return lit;
}

bool TrackGroup::mixAudio(int64_t startFrame, AudioBuffer& buffer) const
{
    for (unsigned i = childCount(); i-- > 0;) {
        const ShowFileItem* c = child(i);
        if (const auto* track = dynamic_cast<const Track*>(c))
            track->mixAudio(startFrame, buffer);
        else if (const auto* nested = dynamic_cast<const TrackGroup*>(c))
            nested->mixAudio(startFrame, buffer);
    }
    // True even for an empty group: the answers of the children are not passed on, so the result
    // does not tell whether sound was added.
    return true;
}

int TrackGroup::trackCount() const
{
    int count = 0;
    for (const ShowFileItem* c : children()) {
        if (dynamic_cast<const Track*>(c))
            ++count;
        else if (const auto* nested = dynamic_cast<const TrackGroup*>(c))
            count += nested->trackCount();
    }
    return count;
}

// The index is shared by reference through the recursion, so tracks in nested groups use up the
// count too. For track A, a group of B and C, then track D, index 2 falls to 1 at A and 0 at B,
// and C is returned. The caller's variable is changed; when nothing is found, an index that began
// at 0 or more has dropped by the number of tracks passed.
Track* TrackGroup::trackAt(int& index) const
{
    for (ShowFileItem* c : children()) {
        if (auto* track = dynamic_cast<Track*>(c)) {
            if (index == 0)
                return track;
            --index;
        } else if (const auto* nested = dynamic_cast<const TrackGroup*>(c)) {
            if (Track* found = nested->trackAt(index))
                return found;
        }
    }
    return nullptr;
}

bool TrackGroup::acceptsChild(int typeId) const
{
    return typeId == Track::kTypeId || typeId == kTypeId;
}

int TrackGroup::typeId() const
{
    return kTypeId;
}

} // namespace KX
