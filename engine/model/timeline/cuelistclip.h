#pragma once

#include "engine/model/timeline/trackitem.h"

#include <cstdint>
#include <string>

namespace KX {

namespace Lighting {
class CueList;
}

// Plays a lighting cue list on the timeline (shown as "Fixture Clip"): contributes the cue
// list's state at its local time to the preset the DMX output sends, with the play modes of the
// pattern clip. Renders no frame. The cue list is linked from the document root's lighting
// setup.
class CueListClip : public TrackItem
{
  public:
    static constexpr int kTypeId = 0xB479E4;
    static constexpr int kClassVersion = 2;

    CueListClip();
    ~CueListClip() override;

    Lighting::CueList* cueList() const { return m_cueList; }
    const std::string& cueListName() const { return m_cueListName; }
    // Replaces the link and clears the stored name; one change.
    void setCueList(Lighting::CueList* cueList);
    int32_t playMode() const { return m_playMode; }
    void setPlayMode(int32_t mode);
    double speed() const { return m_speed; }
    void setSpeed(double speed);
    bool fitToClip() const { return m_fitToClip; }
    void setFitToClip(bool fit);

    // The local time in the cue list at a timeline time; false when nothing plays. A finished
    // hold pass stays at the cue list's duration.
    bool localTimeAt(const int64_t& time, int64_t& local) const;
    // The cue active at the time and its fade factors; -1 when nothing plays.
    int cueAt(const int64_t& time, double& fadeIn, double& fadeOut) const;

    // --- Item operations ---
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    void linkRemoved(ShowFileItem* target) override;
    void resolveLinks() override;
    void unresolveLinks() override;
    int typeId() const override;

    // --- Timeline operations ---
    // Renders nothing: false.
    bool render(Frame& frame, const int64_t& time, const RenderSettings& settings,
                const RenderContext& context) const override;
    bool lightingPresetAt(Lighting::Preset& preset, const int64_t& time, const RenderSettings& settings,
                          const RenderContext& context) const override;
    // Plays on no bus: false.
    bool isOnBus(const ShowFileItem* bus) const override;

  private:
    Lighting::CueList* m_cueList = nullptr;
    std::string m_cueListName;
    int32_t m_playMode = 2;
    double m_speed = 1.0;
    bool m_fitToClip = true;
};

} // namespace KX
