/*
 * Extends a tree view over ShowFileModel with a context menu, item editing and a type check on
 * drops. Entering a drag decodes the dragged type ids into m_draggedTypeIds; each move then tests
 * them against the would-be parent, so dragMoveEvent relies on dragEnterEvent having run. Editing
 * either emits editAnimation or hands the model a changed copy.
 */
#include "app/showtree/showfiletree.h"

#include "app/showtree/showfileitembytes.h"
#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/statusnotice.h"
#include "app/showtree/userprompt.h"
#include "engine/geometry/kernel/colorconversions.h"
#include "engine/model/palettecolor.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>

#include <memory>

ShowFileTree::ShowFileTree(QWidget* parent) : QTreeView(parent) {}

ShowFileModel* ShowFileTree::showFileModel() const
{
    // Null when no model is set or it is of another class, so callers test the result.
    return qobject_cast<ShowFileModel*>(model());
}

QMenu* ShowFileTree::contextMenuFor(const QModelIndex& index)
{
    auto* menu = new QMenu(this);
    // A persistent index follows its row if others move while the menu is open and turns invalid
    // if the row goes, which both actions test.
    const QPersistentModelIndex at(index);
    connect(menu->addAction(tr("Edit")), &QAction::triggered, this, [this, at] {
        if (at.isValid())
            editItem(at);
    });
    menu->addSeparator();
    connect(menu->addAction(tr("Delete")), &QAction::triggered, this, [this, at] {
        if (at.isValid() && model())
            model()->removeRows(at.row(), 1, at.parent());
    });
    menu->addAction(tr("Import..."));
    menu->addAction(tr("Export..."));
    return menu;
}

void ShowFileTree::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    // The view is the menu's parent, but without this pointer each menu would stay allocated until
    // the view is destroyed.
    std::unique_ptr<QMenu> menu(contextMenuFor(index));
    menu->exec(event->globalPos());
}

void ShowFileTree::editItem(const QModelIndex& index)
{
    ShowFileModel* showModel = showFileModel();
    if (!showModel)
        return;
    KX::ShowFileItem* item = showModel->itemFromIndex(index);
    if (!item)
        return;
    switch (static_cast<uint32_t>(item->typeId())) {
    case KX::TypeId::Sequence:
    case KX::TypeId::Frame:
        emit editAnimation(item);
        break;
    case KX::TypeId::PaletteColor: {
        auto* entry = dynamic_cast<KX::PaletteColor*>(item);
        if (!entry)
            break;
        // The stored value has alpha in its top byte while QColor takes it last: 0x80FF0000 is
        // passed as 255, 0, 0, 128.
        const uint32_t old = entry->color();
        const QColor chosen =
            showModel->prompt()->chooseColor(QColor((old >> 16) & 0xff, (old >> 8) & 0xff, old & 0xff, old >> 24));
        if (!chosen.isValid())
            break;
        const uint32_t argb = KX::packArgb(uint32_t(chosen.alpha()), uint32_t(chosen.red()), uint32_t(chosen.green()),
                                           uint32_t(chosen.blue()));
        if (argb == old)
            break;
        // The colour is set on a clone, never on the item in the tree, so the change reaches the
        // tree through modifyItem() alone.
        std::unique_ptr<KX::ShowFileItem> copy(entry->clone());
        auto* edited = dynamic_cast<KX::PaletteColor*>(copy.get());
        if (!edited)
            break;
        edited->setColor(argb);
        showModel->modifyItem(item, copy.release(), true, tr("Edit Color"));
        break;
    }
    default:
        break;
    }
}

void ShowFileTree::dragEnterEvent(QDragEnterEvent* event)
{
    QTreeView::dragEnterEvent(event);
    // Clearing first keeps the ids of an earlier drag from being tested against this one.
    m_draggedTypeIds.clear();
    const QMimeData* data = event->mimeData();
    const QString ids = QString::fromLatin1(ShowFileItemMimeData::IdsFormat);
    if (data && data->hasFormat(ids)) {
        const QByteArray bytes = data->data(ids);
        m_draggedTypeIds = ShowFileItemBytes::readTypeIds(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
}

void ShowFileTree::dragMoveEvent(QDragMoveEvent* event)
{
    QTreeView::dragMoveEvent(event);
    // The base class decides first; the checks below can only withdraw its acceptance.
    if (!event->isAccepted())
        return;
    ShowFileModel* showModel = showFileModel();
    if (!showModel)
        return;
    const QModelIndex index = indexAt(event->pos());
    KX::ShowFileItem* target = nullptr;
    // A drop on an item would make it the parent; a drop above or below makes it a sibling, so its
    // parent is tested.
    switch (dropIndicatorPosition()) {
    case OnItem:
        target = showModel->itemFromIndex(index);
        break;
    case AboveItem:
    case BelowItem:
        target = showModel->itemFromIndex(index.parent());
        break;
    case OnViewport:
        // Empty space stands for the model's root only while the view shows the whole tree.
        if (!rootIndex().isValid())
            target = showModel->root();
        break;
    }
    if (!target) {
        event->ignore();
        return;
    }
    // One refused type rejects the whole drag.
    for (uint32_t type : m_draggedTypeIds) {
        if (!target->acceptsChild(static_cast<int>(type))) {
            event->ignore();
            StatusNotice::show(this, QAbstractItemModel::tr("%1 is not dropped: %2 does not take it.")
                                         .arg(ShowFileModel::typeNameForId(type),
                                              showModel->indexOfItem(target).data(Qt::DisplayRole).toString()));
            return;
        }
    }
}

void ShowFileTree::dragLeaveEvent(QDragLeaveEvent* event)
{
    QTreeView::dragLeaveEvent(event);
}

void ShowFileTree::dropEvent(QDropEvent* event)
{
    QTreeView::dropEvent(event);
}
