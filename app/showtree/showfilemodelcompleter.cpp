/*
 * Turns a tree index into its slash-joined edit names, outermost first, and splits typed paths
 * back into one piece per level for QCompleter.
 */
#include "app/showtree/showfilemodelcompleter.h"

#include <QModelIndex>

QString ShowFileModelCompleter::pathFromIndex(const QModelIndex& index) const
{
    QStringList names;
    for (QModelIndex at = index; at.isValid(); at = at.parent())
        names.prepend(at.data(Qt::EditRole).toString());
    return names.join(QLatin1Char('/'));
}

QStringList ShowFileModelCompleter::splitPath(const QString& path) const
{
    return path.split(QLatin1Char('/'), Qt::KeepEmptyParts, Qt::CaseSensitive);
}
