#include "app/timeline/stage/effectlistview.h"

#include "app/timeline/stage/effectlistdelegate.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace TimeLine {

namespace {
constexpr int kPreviewTickMs = 25;
}

EffectListView::EffectListView(QWidget* parent) : QListView(parent)
{
    setItemDelegate(new EffectListDelegate(this));
    connect(this, &QListView::entered, this, &EffectListView::effectEntered);
    connect(this, &QListView::viewportEntered, this, &EffectListView::effectLeft);
    connect(&m_previewTimer, &QTimer::timeout, this, &EffectListView::effectTimerTimeout);
    setMouseTracking(true);
}

void EffectListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit editItem(index);
    else
        emit insertItem(-1);
}

void EffectListView::effectEntered(const QModelIndex& index)
{
    m_hoveredRow = index.row();
    m_previewTime = 0;
    effectTimerTimeout();
    m_previewTimer.start(kPreviewTickMs);
}

void EffectListView::effectTimerTimeout()
{
    m_previewTime += static_cast<int64_t>(m_previewTimer.interval()) * 1000;
    if (m_hoveredRow < 0 || !model() || !rootIndex().isValid())
        return;
    const QModelIndex index = model()->index(m_hoveredRow, 0, rootIndex());
    if (index.isValid())
        viewport()->update(visualRect(index));
}

void EffectListView::effectLeft()
{
    m_previewTime = 0;
    m_previewTimer.stop();
    m_hoveredRow = -1;
    viewport()->update();
}

void EffectListView::leaveEvent(QEvent* event)
{
    effectLeft();
    QListView::leaveEvent(event);
}

void EffectListView::startDrag(Qt::DropActions supportedActions)
{
    QModelIndexList indexes;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (model()->flags(index) & Qt::ItemIsDragEnabled)
            indexes << index;
    if (indexes.isEmpty())
        return;
    QMimeData* mime = model()->mimeData(indexes);
    if (!mime)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    const Qt::DropAction defaultAction =
        (supportedActions & Qt::CopyAction) && dragDropMode() != QAbstractItemView::InternalMove ? Qt::CopyAction
                                                                                               : Qt::IgnoreAction;
    if (drag->exec(supportedActions, defaultAction) != Qt::MoveAction)
        return;
    if (dragDropOverwriteMode()) {
        for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
            QMap<int, QVariant> roles = model()->itemData(index);
            for (auto it = roles.begin(); it != roles.end(); ++it)
                it.value() = QVariant();
            model()->setItemData(index, roles);
        }
        return;
    }
    const QItemSelection selection = selectionModel()->selection();
    for (auto range = selection.crbegin(); range != selection.crend(); ++range)
        if (range->left() == 0 && range->right() == model()->columnCount(range->parent()) - 1)
            model()->removeRows(range->top(), range->bottom() - range->top() + 1, range->parent());
}

} // namespace TimeLine
