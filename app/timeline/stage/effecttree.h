#pragma once

#include <QTreeWidget>

namespace KX {
class ShowFileItem;
} // namespace KX

// The clip and effect catalogue tree of the timeline window; a drag source whose payload is the
// dragged prototype as show-object bytes. Tree items hold their prototype as a void* in
// Qt::UserRole; the catalogue that owns the prototypes outlives the tree's items.
class EffectTree : public QTreeWidget
{
    Q_OBJECT

  public:
    explicit EffectTree(QWidget* parent = nullptr);

    static KX::ShowFileItem* prototypeOf(const QTreeWidgetItem* item);

  protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*> items) const override;
    Qt::DropActions supportedDropActions() const override;
};
