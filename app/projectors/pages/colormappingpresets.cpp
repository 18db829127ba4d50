/*
 * Holds a fixed table of colour mapping presets and copies a chosen one onto the lasers. The table
 * is built once with untranslated names; each request for the list copies its curves and
 * translates the names at that moment, so a caller that wants another language has to ask again.
 * Applying a preset pairs curves with lasers purely by position, which makes the order of the
 * curves within a row part of its meaning.
 */
#include "app/projectors/pages/colormappingpresets.h"

#include "app/projectors/pages/laserpagesupport.h"
#include "engine/output/projector/lasersettings.h"

#include <QCoreApplication>

#include <algorithm>

namespace Settings {

namespace {

// One table entry, kept apart from ColorMappingPreset because the table outlives a change of
// language while a translated name does not.
struct PresetRow
{
    // Source text of the name and at the same time the key for its translation. The context in the
    // table's QT_TRANSLATE_NOOP has to equal the one given to translate(), or the lookup falls
    // back to this text.
    const char* name;
    std::vector<KX::CurvePointList> curves;
};

// Lasers 1 to 3 of the full-colour presets follow red, green and blue of a saturated hue;
// position 4 is the intensity channel, 5 and 6 the user channels. Single points are constants.
const std::vector<PresetRow>& presetRows()
{
    using C = KX::CurvePointList;
    // Points are {hue in degrees, weight}: red is 1 at hue 60, 0 at 120 and 240, and 1 again at
    // 300.
    const C red = {{60, 1}, {120, 0}, {240, 0}, {300, 1}};
    const C green = {{0, 0}, {60, 1}, {180, 1}, {240, 0}};
    const C blue = {{120, 0}, {180, 1}, {300, 1}, {360, 0}};
    // Filled on the first call; the shared red, green and blue lists are copied into the rows. A
    // new row needs seven curves, since a shorter one would leave the later lasers with the curves
    // they had.
    static const std::vector<PresetRow> rows = {
        {QT_TRANSLATE_NOOP("Settings::SettingsPageProjectorLasers", "Default"),
         {red, green, blue, {{0, 1}}, {{240, 0}, {300, 1}, {360, 0}}, {{120, 0}, {180, 1}, {240, 0}},
          {{180, 1}, {0, 1}}}},
        {QT_TRANSLATE_NOOP("Settings::SettingsPageProjectorLasers", "RGB"),
         {red, green, blue, {{180, 0}}, {{300, 0}}, {{60, 0}}, {{0, 0}}}},
        {QT_TRANSLATE_NOOP("Settings::SettingsPageProjectorLasers", "RGBI"),
         {red, green, blue, {{180, 1}}, {{300, 0}}, {{60, 0}}, {{0, 0}}}},
        {QT_TRANSLATE_NOOP("Settings::SettingsPageProjectorLasers", "RG(Y)"),
         {{{60, 1}, {120, 0}, {180, 0}, {240, 1}},
          {{0, 0}, {60, 1}, {240, 1}, {300, 0}},
          {{240, 0}},
          {{180, 1}},
          {{300, 0}},
          {{60, 0}},
          {{0, 0}}}},
        {QT_TRANSLATE_NOOP("Settings::SettingsPageProjectorLasers", "RB(M)"),
         {{{120, 1}, {180, 0}, {240, 0}, {300, 1}},
          {{0, 0}},
          {{60, 0}, {120, 1}, {300, 1}, {360, 0}},
          {{180, 1}},
          {{300, 0}},
          {{60, 0}},
          {{0, 0}}}},
        {QT_TRANSLATE_NOOP("Settings::SettingsPageProjectorLasers", "GB(C)"),
         {{{180, 0}},
          {{0, 1}, {180, 1}, {240, 0}, {300, 0}},
          {{0, 1}, {60, 0}, {120, 0}, {180, 1}},
          {{180, 1}},
          {{300, 0}},
          {{60, 0}},
          {{0, 0}}}},
        {QT_TRANSLATE_NOOP("Settings::SettingsPageProjectorLasers", "Red Only"),
         {{{0, 1}}, {{120, 0}}, {{240, 0}}, {{180, 0}}, {{300, 0}}, {{60, 0}}, {{0, 0}}}},
        {QT_TRANSLATE_NOOP("Settings::SettingsPageProjectorLasers", "Green Only"),
         {{{0, 0}}, {{120, 1}}, {{240, 0}}, {{180, 0}}, {{300, 0}}, {{60, 0}}, {{0, 0}}}},
        {QT_TRANSLATE_NOOP("Settings::SettingsPageProjectorLasers", "Blue Only"),
         {{{0, 0}}, {{120, 0}}, {{240, 1}}, {{180, 0}}, {{300, 0}}, {{60, 0}}, {{0, 0}}}},
        {QT_TRANSLATE_NOOP("Settings::SettingsPageProjectorLasers", "Intensity Only"),
         {{{0, 0}}, {{120, 0}}, {{240, 0}}, {{180, 1}}, {{300, 0}}, {{60, 0}}, {{0, 0}}}},
        {QT_TRANSLATE_NOOP("Settings::SettingsPageProjectorLasers", "User1 Only"),
         {{{0, 0}}, {{120, 0}}, {{240, 0}}, {{180, 0}}, {{300, 1}}, {{60, 0}}, {{0, 0}}}},
        {QT_TRANSLATE_NOOP("Settings::SettingsPageProjectorLasers", "User2 Only"),
         {{{0, 0}}, {{120, 0}}, {{240, 0}}, {{180, 0}}, {{300, 0}}, {{60, 1}}, {{0, 0}}}},
    };
    return rows;
}

} // namespace

std::vector<ColorMappingPreset> colorMappingPresets()
{
    // The result owns its names and curves, so a caller may change it without touching the table.
    std::vector<ColorMappingPreset> presets;
    for (const PresetRow& row : presetRows())
        presets.push_back({QCoreApplication::translate("Settings::SettingsPageProjectorLasers", row.name), row.curves});
    return presets;
}

void applyColorMappingPreset(const ColorMappingPreset& preset, KX::ShowFileItem* colorSettings)
{
    if (!colorSettings)
        return;
    // With 4 lasers and 7 curves this is 4, and the last three curves go unused; an empty preset
    // changes nothing.
    const size_t n = std::min<size_t>(colorSettings->childCount(), preset.hueCurves.size());
    for (size_t i = 0; i < n; ++i) {
        // A position without a laser is skipped without shifting the rest: curve i still belongs
        // to position i.
        if (KX::LaserSettings* laser = laserAt(colorSettings, int(i)))
            laser->setHueCurve(preset.hueCurves[i]);
    }
}

} // namespace Settings
