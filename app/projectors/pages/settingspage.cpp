/*
 * Binds a page to the item it edits, without reading it.
 */
#include "app/projectors/pages/settingspage.h"

namespace Settings {

SettingsPage::SettingsPage(QWidget* parent, KX::ShowFileItem* item) : QWidget(parent), settingsItem(item) {}

} // namespace Settings
