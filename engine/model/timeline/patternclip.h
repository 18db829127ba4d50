#pragma once

#include "engine/model/timeline/busreferences.h"
#include "engine/model/timeline/trackitem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace KX {

class Act;
class ProjectionBus;
class Show;

// Plays a pattern (a show of the "Patterns" folder) by rendering its own act at a local time:
// fitted to the clip (one pass times the speed) or at the pattern's own pace from the clip's
// start, looped, held, played once or back and forth. Its audio always runs from the clip's
// start. Patterns within patterns play to a fixed depth and a fixed number per outermost
// pattern, so that a pattern playing itself, or a document nesting many, cannot hang a render.
class PatternClip : public TrackItem
{
  public:
    static constexpr int kTypeId = 0xB479E0;
    static constexpr int kClassVersion = 2;
    // How deep patterns may nest in one walk, and how many one outermost pattern may play.
    static constexpr int maxNesting = 16;
    static constexpr int maxExpansions = 1024;

    PatternClip();
    ~PatternClip() override;

    Show* pattern() const { return m_pattern; }
    const std::string& patternName() const { return m_patternName; }
    // Replaces the pattern link; one change.
    void setPattern(Show* pattern);
    const std::vector<ProjectionBus*>& busses() const { return m_busses.busses(); }
    const std::vector<std::string>& busNames() const { return m_busses.names(); }
    void setReferences(const std::vector<ProjectionBus*>& busses);
    // 1 once, 2 hold, 3 ping-pong, any other value loop.
    int32_t playMode() const { return m_playMode; }
    void setPlayMode(int32_t mode);
    // The speeds a stored clip may hold; the same for cue-list clips.
    static constexpr double MinSpeed = 0.01;
    static constexpr double MaxSpeed = 100.0;

    double speed() const { return m_speed; }
    void setSpeed(double speed);
    bool fitToClip() const { return m_fitToClip; }
    void setFitToClip(bool fit);

    // The pattern's first act, or null.
    const Act* patternAct() const;
    // The local time in the pattern's act at a timeline time; false when nothing plays.
    bool localTimeAt(const int64_t& time, int64_t& local) const;

    // --- Item operations ---
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    void linkRemoved(ShowFileItem* target) override;
    void resolveLinks() override;
    void unresolveLinks() override;
    int typeId() const override;

    // --- Timeline operations ---
    bool render(Frame& frame, const int64_t& time, const RenderSettings& settings,
                const RenderContext& context) const override;
    bool mixAudio(int64_t startFrame, AudioBuffer& buffer) const override;
    bool lightingPresetAt(Lighting::Preset& preset, const int64_t& time, const RenderSettings& settings,
                          const RenderContext& context) const override;
    bool isOnBus(const ShowFileItem* bus) const override;

  private:
    Show* m_pattern = nullptr;
    std::string m_patternName;
    BusReferences m_busses;
    int32_t m_playMode = 2;
    double m_speed = 1.0;
    bool m_fitToClip = true;
};

} // namespace KX
