#pragma once

#include <QCompleter>

// Completes an item's place in the show tree as its names joined by "/", from the section down.
class ShowFileModelCompleter : public QCompleter
{
  public:
    using QCompleter::QCompleter;

    QString pathFromIndex(const QModelIndex& index) const override;
    QStringList splitPath(const QString& path) const override;
};
