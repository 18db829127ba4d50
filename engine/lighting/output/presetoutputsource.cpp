/*
 * Takes part in playback with lighting values alone: it draws no points, mixes no audio and names
 * no projector.
 */
#include "engine/lighting/output/presetoutputsource.h"

#include "engine/lighting/preset.h"

namespace KX {

void PresetOutputSource::renderFrame(const RenderSettings*, RenderContext&, const int64_t*, OutputPointList&)
{
}

std::unique_ptr<Lighting::Preset> PresetOutputSource::currentPreset()
{
    if (!m_preset)
        return nullptr;
    // The caller owns the copy and may change it without touching the preset it came from.
    auto copy = std::make_unique<Lighting::Preset>();
    copy->copyValues(*m_preset);
    return copy;
}

void PresetOutputSource::mixAudio(AudioBuffer&) {}

std::vector<std::string> PresetOutputSource::targetNames()
{
    return {};
}

Projector* PresetOutputSource::projector()
{
    return nullptr;
}

bool PresetOutputSource::hasAudio()
{
    return false;
}

} // namespace KX
