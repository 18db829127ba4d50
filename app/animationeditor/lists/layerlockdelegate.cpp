/*
 * Paints a layer row's cell as a single icon over the row's selection background, picked from the
 * layer's visible or enabled state. The constructor flag fixes which of the two states an instance
 * shows, and rows without a layer go to the painting of NameEditDelegate.
 */
#include "app/animationeditor/lists/layerlockdelegate.h"

#include "app/showtree/showfilemodel.h"
#include "engine/model/layer.h"
#include "engine/model/typeids.h"

#include <QPainter>

namespace AnimationEditor {

LayerLockDelegate::LayerLockDelegate(QObject* parent, bool visibility)
    : NameEditDelegate(parent), lockedIcon(QStringLiteral(":/res/locked.svg")),
      unlockedIcon(QStringLiteral(":/res/unlocked.svg")), layerIcon(QStringLiteral(":/res/layer.svg")),
      visibilityColumn(visibility)
{
}

QSize LayerLockDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(32, 32);
}

QWidget* LayerLockDelegate::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Null keeps the view from opening the inherited name editor over the icon.
    return nullptr;
}

void LayerLockDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const KX::ShowFileItem* item = index.data(Qt::UserRole).value<KX::ShowFileItem*>();
    // The type id must be tested before the static_cast below, which checks nothing itself.
    if (!item || uint32_t(item->typeId()) != KX::TypeId::Layer) {
        NameEditDelegate::paint(p, option, index);
        return;
    }
    const auto* layer = static_cast<const KX::Layer*>(item);
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(option.rect,
                option.palette.brush(colourGroup(option), selected ? QPalette::Highlight : QPalette::Base));
    QPixmap pixmap;
    // Visibility uses one icon and shows a hidden layer by its Disabled mode; the lock column
    // swaps between two icons instead.
    if (visibilityColumn)
        pixmap = layer->isVisible() ? layerIcon.pixmap(option.rect.size(), QIcon::Normal, QIcon::Off)
                                    : layerIcon.pixmap(option.rect.size(), QIcon::Disabled, QIcon::On);
    else
        pixmap = (layer->isEnabled() ? unlockedIcon : lockedIcon)
                     .pixmap(option.rect.size(), QIcon::Normal, QIcon::On);
    p->drawPixmap(option.rect, pixmap);
}

} // namespace AnimationEditor
