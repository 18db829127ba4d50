#pragma once

#include "engine/effects/keyframetrack.h"
#include "engine/model/timeline/randomkey.h"
#include "engine/model/timeline/trackitem.h"

#include <cstdint>
#include <string>

namespace KX {

class MediaObject;
class ProjectionBus;

// Shows a media object of the show's "Footage" folder on one projection bus (or every bus),
// moved and faded by key frames, and mixes its decoded audio into the output frame-exactly.
// Accepts parameter children, which it only carries.
//
// render puts a raster object into the frame that refers to the media object and this clip by
// plain pointer; such frames live only while the clip exists. mixAudio holds the decoded audio
// for the call, so the editor may replace it meanwhile.
class MediaClip : public TrackItem
{
  public:
    static constexpr int kTypeId = 0xB479E9;
    static constexpr int kClassVersion = 2;
    enum PlayMode : int32_t { Once = 0, Repeat = 1, AdjustLength = 2 };

    MediaClip();
    ~MediaClip() override;

    const KeyFrameTrack& keyFrames() const { return m_keyFrames; }
    void setKeyFrames(const KeyFrameTrack& keyFrames);
    // Handed to the raster object that shows the footage.
    int32_t playMode() const { return m_playMode; }
    void setPlayMode(int32_t mode);
    // Media time at the clip's start, microseconds.
    int64_t timeOffset() const { return m_timeOffset; }
    void setTimeOffset(int64_t offset);
    const RandomKey& randomKey() const { return m_randomKey; }
    MediaObject* mediaObject() const { return m_mediaObject; }
    const std::string& mediaObjectName() const { return m_mediaObjectName; }
    ProjectionBus* bus() const { return m_bus; }
    const std::string& busName() const { return m_busName; }
    // Both replace the link; one change.
    void setMediaObject(MediaObject* media);
    void setBus(ProjectionBus* bus);

    // As the animation clip's.
    int64_t keyFrameTime(int index) const;

    // --- Item operations ---
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    void linkRemoved(ShowFileItem* target) override;
    void resolveLinks() override;
    void unresolveLinks() override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Timeline operations ---
    bool render(Frame& frame, const int64_t& time, const RenderSettings& settings,
                const RenderContext& context) const override;
    // Adds the media's frames for the buffer's frames [startFrame, startFrame + n) at the
    // buffer's rate; the clip's end frame is included. A rate of 0 mixes nothing.
    bool mixAudio(int64_t startFrame, AudioBuffer& buffer) const override;
    // The given bus is the clip's bus (by identity).
    bool isOnBus(const ShowFileItem* bus) const override;
    bool hasKeyFrames() const override;
    int keyFrameCount() const override;
    double keyFramePosition(int index) const override;
    void setKeyFramePosition(int index, double position) override;
    void removeKeyFrame(int index) override;

  private:
    KeyFrameTrack m_keyFrames;
    int32_t m_playMode = Once;
    MediaObject* m_mediaObject = nullptr;
    std::string m_mediaObjectName;
    ProjectionBus* m_bus = nullptr;
    std::string m_busName;
    int64_t m_timeOffset = 0;
    RandomKey m_randomKey{};
};

} // namespace KX
