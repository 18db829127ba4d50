#pragma once

#include <vector>

class QModelIndex;
class QTabBar;
class ShowFileModel;

namespace KX {
class LaserSettings;
class Projector;
class ShowFileItem;
} // namespace KX

namespace Settings {

// What the two laser pages share about the colour settings they hold: a projector's
// `KX::ColorSettings`, whose children are its lasers in output order.

// The projector above the colour settings, or null.
KX::Projector* projectorOf(const KX::ShowFileItem* colorSettings);
// The laser at that child index; null for an index outside the children or another class.
KX::LaserSettings* laserAt(const KX::ShowFileItem* colorSettings, int index);
// Every laser child, in order.
std::vector<const KX::LaserSettings*> lasersOf(const KX::ShowFileItem* colorSettings);

// One tab per laser, added but never removed, with the model's icon and the laser's name, and
// with the laser's connection as tool tip when asked.
void updateLaserTabBar(QTabBar* tabs, const KX::ShowFileItem* colorSettings, ShowFileModel* model,
                       bool connectionToolTips);

// What a model change reported from topLeft to bottomRight means for the colour settings.
enum class LaserChange { None, ColorSettings, Laser };
LaserChange laserChangeOf(const ShowFileModel* model, const KX::ShowFileItem* colorSettings,
                          const QModelIndex& topLeft, const QModelIndex& bottomRight);

} // namespace Settings
