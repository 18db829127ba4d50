#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QSettings;

namespace TimeLine {

// The recent-files list of compositions: paths, most recent first, at most 10, none twice
// (exact, case-sensitive comparison), stored under "recentFileList". Read from the settings on
// every use; nothing is cached.
class RecentFiles
{
  public:
    static constexpr int MaxEntries = 10;
    static const char* const SettingsKey; // "recentFileList"

    struct MenuEntry
    {
        QString text; // "&%1 %2": the number from 1, the file name without its folder
        QString path;
    };

    // The list with the path put at its head: earlier copies removed, cut to 10.
    static QStringList pushed(QStringList list, const QString& path);
    // The menu's entries for a stored list: its first 10.
    static std::vector<MenuEntry> menuEntries(const QStringList& list);

    // The stored list without empty or repeated entries; `fallback` when none is stored.
    static QStringList read(const QSettings& settings, const QStringList& fallback);
    // Puts the path at the head of the stored list (an absent list counts as empty).
    static void remember(QSettings& settings, const QString& path);
};

} // namespace TimeLine
