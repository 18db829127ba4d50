#pragma once

#include "engine/output/projector/curvevalue.h"

#include <QString>

#include <vector>

namespace KX {
class ShowFileItem;
}

namespace Settings {

// A ready-made colour mapping: one hue curve per laser position 1 to 7 (points in the order
// they are listed; the laser sorts them when a curve is set).
struct ColorMappingPreset
{
    QString name;
    std::vector<KX::CurvePointList> hueCurves;
};

// The twelve presets, their names translated now.
std::vector<ColorMappingPreset> colorMappingPresets();
// Sets the hue curves of the first lasers of the colour settings, as many as both have; later
// lasers keep theirs. Each set curve is announced by the laser itself. Nothing is undoable.
void applyColorMappingPreset(const ColorMappingPreset& preset, KX::ShowFileItem* colorSettings);

} // namespace Settings
