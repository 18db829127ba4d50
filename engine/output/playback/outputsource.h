#pragma once

#include "engine/output/render/outputpoint.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KX {

class AudioBuffer;
class Projector;
struct RenderContext;
struct RenderSettings;

namespace Lighting {
class Preset;
}

// Anything that produces output: projector threads ask it for points, the audio thread for a
// block of audio, the fixture manager for its lighting preset. Sources do no work of their own.
class OutputSource
{
public:
    virtual ~OutputSource() = default;
    // Appends this source's points for the projector of the settings; `time` is the pass time.
    virtual void renderFrame(const RenderSettings* settings, RenderContext& context, const int64_t* time,
                             OutputPointList& points) = 0;
    // Owned by the caller, or null.
    virtual std::unique_ptr<Lighting::Preset> currentPreset() = 0;
    virtual void mixAudio(AudioBuffer& buffer) = 0;
    // The bus names this source plays to. Called while routing; takes no lock.
    virtual std::vector<std::string> targetNames() = 0;
    // The only projector this source may feed; null: any that maps one of its target names.
    virtual Projector* projector() = 0;
    virtual bool hasAudio() = 0;
};

}  // namespace KX
