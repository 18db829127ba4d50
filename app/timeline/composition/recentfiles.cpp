/*
 * Keeps a list of paths in the settings and turns such a list into numbered menu texts. Storing a
 * path makes a full round: the stored list is read and cleaned, reordered with the new path in
 * front, and written back.
 */
#include "app/timeline/composition/recentfiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QSettings>

namespace TimeLine {

const char* const RecentFiles::SettingsKey = "recentFileList";

QStringList RecentFiles::pushed(QStringList list, const QString& path)
{
    // Removing before prepending moves a known path to the front: B pushed onto A, B, C gives B,
    // A, C.
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > MaxEntries)
        list.removeLast();
    return list;
}

std::vector<RecentFiles::MenuEntry> RecentFiles::menuEntries(const QStringList& list)
{
    std::vector<MenuEntry> entries;
    // read does not shorten what it returns, so an overlong list is limited here.
    const int n = std::min(list.size(), MaxEntries);
    for (int i = 0; i < n; ++i) {
        const QString text = QCoreApplication::translate("TimeLine::TimeLineEditor", "&%1 %2")
                                 .arg(QString::number(i + 1), QFileInfo(list.at(i)).fileName());
        entries.push_back({text, list.at(i)});
    }
    return entries;
}

QStringList RecentFiles::read(const QSettings& settings, const QStringList& fallback)
{
    if (!settings.contains(QLatin1String(SettingsKey)))
        return fallback;
    // The stored list may have been edited by hand: empty and repeated entries are dropped.
    QStringList list;
    QSet<QString> seen;
    for (const QString& path : settings.value(QLatin1String(SettingsKey)).toStringList()) {
        if (path.isEmpty() || seen.contains(path))
            continue;
        seen.insert(path);
        list << path;
    }
    return list;
}

void RecentFiles::remember(QSettings& settings, const QString& path)
{
    settings.setValue(QLatin1String(SettingsKey), pushed(read(settings, QStringList()), path));
}

} // namespace TimeLine
