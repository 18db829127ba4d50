#pragma once

#include "engine/model/showfileitem.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KX {
namespace Lighting {

class Preset;

// One step of a cue list: the presets it includes (links while live, names in files), its own
// "Cue Preset" child whose values win over them, and the timing and curve of its fades.
class Cue : public ShowFileItem
{
public:
    static constexpr uint32_t LinearCurve = 2;

    Cue();

    // --- Timing, microseconds ----------------------------------------------------------------
    uint32_t fadeCurve() const { return m_fadeCurve; }
    void setFadeCurve(uint32_t waveform) { m_fadeCurve = waveform; }
    int64_t delayIn() const { return m_delayIn; }
    int64_t fadeIn() const { return m_fadeIn; }
    int64_t delayOut() const { return m_delayOut; }
    int64_t fadeOut() const { return m_fadeOut; }
    void setTiming(int64_t delayIn, int64_t fadeIn, int64_t delayOut, int64_t fadeOut);
    // max(delay in + fade in, delay out + fade out); never negative, saturating for stored values
    // that would overflow.
    int64_t duration() const;
    // Fade-in and fade-out positions 0..1 at `local` microseconds after the cue's start; a fade of
    // zero length (or less) jumps at the end of its delay.
    void fadePositions(int64_t local, double& in, double& out) const;
    // The fade curve at a position, keyed by the cue's identifier.
    double shapedFade(double position) const;

    // The 16-byte identity; random-shaped fades are stable per cue and its copies.
    const std::array<int32_t, 4>& identifier() const { return m_id; }
    void setIdentifier(const std::array<int32_t, 4>& id) { m_id = id; }

    // --- Presets -------------------------------------------------------------------------------
    // The own preset: the first preset child (created as "Cue Preset" when missing).
    Preset* ownPreset() const;
    // A new preset: the linked presets merged in link order, then the own preset on top.
    std::unique_ptr<Preset> cuePreset() const;
    // Path names of the linked presets, else the stored names.
    std::vector<std::string> presetNames() const;
    std::vector<Preset*> presetLinks() const { return m_links; }
    // Replaces every link and stored name by links to the given presets, in order; does not
    // report a change (the programmer fills a new cue before handing it to the model).
    void setPresets(const std::vector<Preset*>& presets);

    // --- Show object -------------------------------------------------------------------------
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void postLoad() override;
    void copyData(const ShowFileItem& other) override;
    void linkRemoved(ShowFileItem* target) override;
    void resolveLinks() override;
    void unresolveLinks() override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    void dropPresetLinks();

    std::vector<Preset*> m_links;     // while resolved
    std::vector<std::string> m_names; // while unresolved
    uint32_t m_fadeCurve = LinearCurve;
    int64_t m_delayIn = 0;
    int64_t m_fadeIn = 1000000;
    int64_t m_delayOut = 0;
    int64_t m_fadeOut = 1000000;
    std::array<int32_t, 4> m_id{};
};

}  // namespace Lighting
}  // namespace KX
