#pragma once

#include "engine/model/showfileitem.h"

#include <cstdint>

namespace KX {

class AudioBuffer;
class Frame;
struct RenderContext;
struct RenderSettings;

namespace Lighting {
class Preset;
}

// Base of everything placed on a track (clips and effects): a half-open span [start, end) of
// the act's timeline in microseconds, and the operations through which a track renders, mixes
// and lights an item without knowing its kind, and through which the key-framer edits key
// frames.
//
// render, mixAudio and lightingPresetAt run on projector, DMX and audio threads under the show
// tree's read lock: they change nothing in the tree and keep nothing between calls; whatever
// they compute lives in the frames, presets and buffers they are handed.
class TrackItem : public ShowFileItem
{
  public:
    // The span of a new item is [0, 0).
    TrackItem(int version, bool propagate);

    int64_t startTime() const { return m_startTime; }
    int64_t endTime() const { return m_endTime; }
    // 0 before the start, 1 from the end on, 0 for an empty span, else (t - start) / (end - start).
    double fractionAt(const int64_t& time) const;

    // --- Item operations ---
    // Start and end, two int64; kinds append their own fields.
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;

    // --- Timeline operations ---
    // Adds what the item shows at the time to the frame, or changes the frame's objects
    // (effects); true when the item contributed. The track calls it only for the item whose
    // span holds the time.
    virtual bool render(Frame& frame, const int64_t& time, const RenderSettings& settings,
                        const RenderContext& context) const = 0;
    // Adds the item's audio for the buffer's frames [startFrame, startFrame + frames), counted
    // from time 0 at the buffer's rate. The base has no audio: false.
    virtual bool mixAudio(int64_t startFrame, AudioBuffer& buffer) const;
    // Merges the item's lighting state at the time into the preset. The base: false.
    virtual bool lightingPresetAt(Lighting::Preset& preset, const int64_t& time,
                                  const RenderSettings& settings, const RenderContext& context) const;
    // True when the item plays on that projection bus.
    virtual bool isOnBus(const ShowFileItem* bus) const = 0;
    // True when render may change objects already in the frame (effects); false when it only
    // appends objects after them (clips), so a view may keep what it drew of the earlier ones.
    virtual bool changesFrameObjects() const { return false; }
    // Both report a change.
    virtual void setStartTime(const int64_t& time);
    virtual void setEndTime(const int64_t& time);

    // --- Key frames (the base has none) ---
    virtual bool hasKeyFrames() const;
    virtual int keyFrameCount() const;
    // Fraction of key frame `index`; 0.0 when out of range.
    virtual double keyFramePosition(int index) const;
    virtual void setKeyFramePosition(int index, double position);
    virtual void removeKeyFrame(int index);

    // start + trunc((end - start) x keyFramePosition(index)).
    int64_t keyFrameTime(int index) const;
    // The first key frame at or after the fraction of time - tolerance (the count when none);
    // `found` tells whether it lies within the fraction of time + tolerance.
    int findKeyFrame(const int64_t& time, const int64_t& tolerance, bool& found) const;
    // The gap the item may occupy in its track: from the previous sibling's end (0 for the first)
    // to the next sibling's start; the last item reaches to the end of the enclosing act, or ten
    // minutes without one. False without parent.
    bool freeRange(int64_t& from, int64_t& to) const;

    // The span of a child of a track: a track item's own, or the leading start and end of a
    // block kept by a stand-in (effects whose class is not built yet). False for other items.
    static bool itemSpan(const ShowFileItem* item, int64_t& start, int64_t& end);

  protected:
    // Drops a link the item still holds, clearing the pointer first so that linkRemoved does not
    // take the stored name with it; only clears the pointer when assign or read dropped the link.
    template <class T> void releaseLink(T*& link)
    {
        ShowFileItem* old = link;
        link = nullptr;
        releaseLinkTo(old);
    }
    void releaseLinkTo(ShowFileItem* target);

  private:
    int64_t m_startTime = 0;
    int64_t m_endTime = 0;
};

} // namespace KX
