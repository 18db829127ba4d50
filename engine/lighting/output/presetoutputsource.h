#pragma once

#include "engine/output/playback/outputsource.h"

namespace KX {

namespace Lighting {
class Preset;
}

// An output source that offers one preset somebody else keeps up to date (the programmer's live
// state). It owns nothing; the preset must outlive the source or be unset first. Asked on the
// main thread, where the preset is written.
class PresetOutputSource : public OutputSource
{
  public:
    PresetOutputSource() = default;
    ~PresetOutputSource() override = default;

    void setPreset(const Lighting::Preset* preset) { m_preset = preset; }
    const Lighting::Preset* preset() const { return m_preset; }

    void renderFrame(const RenderSettings* settings, RenderContext& context, const int64_t* time,
                     OutputPointList& points) override;
    // A full copy of the preset; null when none is set.
    std::unique_ptr<Lighting::Preset> currentPreset() override;
    void mixAudio(AudioBuffer& buffer) override;
    std::vector<std::string> targetNames() override;
    Projector* projector() override;
    bool hasAudio() override;

  private:
    const Lighting::Preset* m_preset = nullptr;
};

} // namespace KX
