/*
 * Filters the drag events of a list's viewport and refuses those whose files
 * ShowFileDropRules::listTakes turns down. Every other event passes on to the list untouched.
 */
#include "app/showtree/filedropguard.h"

#include "app/showtree/showfiledroprules.h"
#include "app/showtree/showfilemodel.h"

#include <QAbstractItemView>
#include <QDropEvent>

FileDropGuard::FileDropGuard(QAbstractItemView* list) : QObject(list), m_list(list), m_viewport(list->viewport())
{
    // Drag events of an item view arrive at its viewport, not at the view itself.
    m_viewport->installEventFilter(this);
}

void FileDropGuard::watch(QAbstractItemView* list)
{
    if (list)
        new FileDropGuard(list);
}

bool FileDropGuard::eventFilter(QObject* watched, QEvent* event)
{
    // Only the type and the address are looked at first: the list may be part torn down already.
    if ((event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove) || watched != m_viewport)
        return false;
    // Drag-enter and drag-move events both derive from QDropEvent, so the one cast serves both
    // types.
    auto* drag = static_cast<QDropEvent*>(event);
    const QMimeData* data = drag->mimeData();
    auto* model = qobject_cast<ShowFileModel*>(m_list->model());
    if (!model || !ShowFileDropRules::carriesFilesOnly(data))
        return false;
    const QModelIndex root = m_list->rootIndex();
    if (ShowFileDropRules::listTakes(m_list, data, model->itemFromIndexOrNull(m_list->indexAt(drag->pos())),
                                     model->itemFromIndexOrNull(root), root.data(Qt::DisplayRole).toString()))
        return false;
    // Returning true keeps the event from the list, whose own handler could accept it again.
    drag->ignore();
    return true;
}
