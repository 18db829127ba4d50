#include "app/timeline/stage/effecttree.h"

#include <QMimeData>

EffectTree::EffectTree(QWidget* parent) : QTreeWidget(parent) {}

KX::ShowFileItem* EffectTree::prototypeOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<KX::ShowFileItem*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

QStringList EffectTree::mimeTypes() const { return {}; }

QMimeData* EffectTree::mimeData(const QList<QTreeWidgetItem*>) const { return nullptr; }

Qt::DropActions EffectTree::supportedDropActions() const { return Qt::CopyAction; }
