#pragma once

#include "engine/model/showfileitem.h"

#include <cstdint>
#include <memory>
#include <string>

namespace KX {

class AudioBuffer;
class Frame;
class MediaObject;
class Track;
struct RenderContext;
struct RenderSettings;

namespace Lighting {
class Preset;
}

// The timeline of a composition or a pattern: its settings (length, loop range, grid, tempo,
// measure, view toggles, main audio) and its track groups. Turns the tree into output at one
// instant: a frame, a lighting preset and mixed audio, each walking the groups from the last
// to the first.
//
// The output operations read the tree only; they run on the projector threads, the DMX output
// and the audio thread under the show tree's read lock, each call building its own temporary
// frames and presets. The main audio is a link by name, resolved in the enclosing show's
// "Footage" folder.
class Act : public ShowFileItem
{
  public:
    static constexpr int kTypeId = 0xB479A7;
    static constexpr int kClassVersion = 2;

    Act();
    ~Act() override;

    // --- Fields ---
    std::string text;
    // The ranges of the composition settings dialog: tempo in beats per minute, the grid offset
    // as a fraction (shown as -100..100 %), the time grid's step in microseconds (1 ms up to
    // 23:59:59) and both numbers of the measure.
    static constexpr double MinTempo = 10.0;
    static constexpr double MaxTempo = 300.0;
    static constexpr double MaxGridOffset = 1.0;
    static constexpr int64_t MinTimeGrid = 1000;
    static constexpr int64_t MaxTimeGrid = 86399000000;
    static constexpr int32_t MaxMeasure = 128;

    int64_t startTime = 0;
    int64_t endTime = 3600000000;
    int64_t loopStart = 0;
    int64_t loopEnd = 3600000000;
    double gridOffset = 0.0;
    int64_t timeGrid = 100000;
    bool measureGrid = false;
    double tempo = 120.0;
    int32_t measureDenominator = 4;
    int32_t measureDivisor = 4;
    bool showGrid = false;
    bool snapToGrid = false;
    bool showSpectrum = false;

    MediaObject* mediaObject() const { return m_mediaObject; }
    const std::string& mediaObjectName() const { return m_mediaObjectName; }
    // Replaces the main audio (none allowed); the stored name is cleared; one change.
    void setMediaObject(MediaObject* media);

    // --- Output at one instant ---
    // A new frame (empty when nothing plays) owned by the caller.
    std::unique_ptr<Frame> renderFrameAt(const int64_t& time, const RenderSettings& settings,
                                         const RenderContext& context) const;
    // A new preset with the lighting state of every cue-list clip playing at the time.
    std::unique_ptr<Lighting::Preset> lightingPresetAt(const int64_t& time, const RenderSettings& settings,
                                                       const RenderContext& context) const;
    // Adds the act's audio for the buffer's frames [startFrame, startFrame + frames), counted
    // from time 0 at the buffer's rate: the main audio, then every group. A rate of 0 mixes nothing.
    void mixAudio(int64_t startFrame, AudioBuffer& buffer) const;

    // Tracks in all groups, nested ones included; the one at a position in depth-first order.
    int trackCount() const;
    Track* trackAt(int index) const;

    // --- Item operations ---
    void writeData(BlockFile& file) const override;
    // A block of version 1 has no main-audio name.
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    void linkRemoved(ShowFileItem* target) override;
    void resolveLinks() override;
    void unresolveLinks() override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

  private:
    void releaseMedia();

    MediaObject* m_mediaObject = nullptr;
    std::string m_mediaObjectName;
};

} // namespace KX
