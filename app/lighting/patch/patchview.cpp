/*
 * Shows the patch entries of one universe as bars on a scrolling grid and lets the user select,
 * drop and drag them. PatchGrid supplies the geometry in content coordinates; the scroll offsets
 * are added to a mouse position to get there and taken off to return to the viewport. An entry's
 * cells follow from its address and the channel span of the fixture found by its name, and hit
 * tests, selection and painting all depend on that lookup. A drop inserts entries through the
 * model, a drag that ends as a move removes its rows, and both report to the edit scope. Without a
 * universe as root index there is nothing to paint, hit or select.
 */
#include "app/lighting/patch/patchview.h"

#include "app/lighting/keys/attributekinds.h"
#include "app/lighting/keys/attributepixmap.h"
#include "app/lighting/patch/patchgrid.h"
#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/statusnotice.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/lightingsetup.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/lighting/patchentry.h"
#include "engine/model/namedlink.h"
#include "engine/model/typeids.h"

#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <memory>
#include <vector>

namespace T = KX::TypeId;

PatchView::PatchView(QWidget* parent) : QAbstractItemView(parent), rowHeight(PatchGrid::RowHeight)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setIconSize(QSize(32, 32));
    viewport()->resize(viewport()->width(), PatchGrid::ContentHeight);
    // A bar that is always there keeps the viewport's width, and so cellWidth, from jumping when
    // the height starts or stops needing a scroll.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // startDrag hands this to QDrag::exec as the preferred action, and a move is what makes it
    // remove the dragged rows.
    setDefaultDropAction(Qt::MoveAction);
}

ShowFileModel* PatchView::showModel() const
{
    return qobject_cast<ShowFileModel*>(model());
}

// Null without a ShowFileModel, without a valid root index or when the root is an item of another
// type; callers take null as an empty grid.
KX::ShowFileItem* PatchView::rootUniverse() const
{
    ShowFileModel* m = showModel();
    KX::ShowFileItem* item = m && rootIndex().isValid() ? m->itemFromIndexOrNull(rootIndex()) : nullptr;
    return item && item->typeId() == T::Universe ? item : nullptr;
}

int PatchView::cellWidth() const
{
    // The division drops the remainder: a viewport of 1000 pixels gives cells of 62 and leaves 8
    // unused at the right. Below 16 pixels the result is 0.
    return viewport()->width() / PatchGrid::Columns;
}

// The link is a name, looked up on each call among the fixtures of the setup the entry belongs to,
// so the entry has to sit in the show tree for this to work.
KX::ShowFileItem* PatchView::fixtureOf(const KX::Lighting::PatchEntry& entry) const
{
    KX::ShowFileItem* fixtures = KX::Lighting::LightingSetup::setupFolder(&entry, T::Fixtures);
    return KX::NamedLink::findOfType(fixtures, entry.fixtureName(), T::Fixture);
}

QRegion PatchView::entryRegion(const KX::Lighting::PatchEntry& entry) const
{
    const auto* fixture = dynamic_cast<const KX::Lighting::Fixture*>(fixtureOf(entry));
    QRegion region;
    if (!fixture)
        return region;
    // The span is the fixture's, not the entry's own channel count. With cells of 60 pixels,
    // address 14 and 4 channels give two pieces: x 840 to 959 in the first row and x 0 to 119 in
    // the second.
    for (const QRect& rect : PatchGrid::entryRects(entry.address(), fixture->channelSpan(), cellWidth()))
        region += rect;
    return region;
}

QRegion PatchView::entryRegion(const QModelIndex& index) const
{
    ShowFileModel* m = showModel();
    const auto* entry =
        m ? dynamic_cast<const KX::Lighting::PatchEntry*>(m->itemFromIndexOrNull(index)) : nullptr;
    return entry ? entryRegion(*entry) : QRegion();
}

QString PatchView::cellValueText(int address) const
{
    const KX::ShowFileItem* universe = rootUniverse();
    const std::vector<uint8_t>* buffer =
        universe && m_fixtureManager ? m_fixtureManager->bufferForUniverse(universe) : nullptr;
    // The buffer may be shorter than the grid: with 100 bytes, address 99 is the last to show a
    // number.
    if (buffer && address >= 0 && buffer->size() > size_t(address))
        return QString::number((*buffer)[size_t(address)]);
    return QStringLiteral("-");
}

QModelIndex PatchView::indexAt(const QPoint& point) const
{
    KX::ShowFileItem* universe = rootUniverse();
    if (!universe)
        return QModelIndex();
    const QPoint p = point + QPoint(horizontalOffset(), verticalOffset());
    for (unsigned i = 0; i < universe->childCount(); ++i) {
        const auto* entry = dynamic_cast<const KX::Lighting::PatchEntry*>(universe->child(i));
        // Child i of the universe is taken as row i of the model. Where entries overlap, the first
        // child wins.
        if (entry && entryRegion(*entry).contains(p))
            return model()->index(int(i), 0, rootIndex());
    }
    // A point beside every entry means the universe itself, not an invalid index.
    return rootIndex();
}

QRect PatchView::visualRect(const QModelIndex& index) const
{
    if (!rootUniverse() || index.parent() != rootIndex())
        return QRect();
    // One box around all pieces: an entry that wraps from address 14 to 17 gets the full width of
    // two rows, including cells it doesn't cover. visualRegionForSelection gives the exact shape.
    return entryRegion(index).boundingRect().translated(-horizontalOffset(), -verticalOffset());
}

// Making an entry current leaves the scroll position alone.
void PatchView::scrollTo(const QModelIndex&, ScrollHint) {}

QModelIndex PatchView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    // An invalid index gives the cursor keys nowhere to go.
    return QModelIndex();
}

int PatchView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int PatchView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

bool PatchView::isIndexHidden(const QModelIndex&) const
{
    return false;
}

QItemSelection PatchView::selectionForRect(const QRect& contentRect) const
{
    QItemSelection selection;
    KX::ShowFileItem* universe = rootUniverse();
    if (!universe)
        return selection;
    for (unsigned i = 0; i < universe->childCount(); ++i) {
        const auto* entry = dynamic_cast<const KX::Lighting::PatchEntry*>(universe->child(i));
        // Touching one pixel of any piece selects the whole entry, in whichever grid row that
        // piece lies.
        if (entry && entryRegion(*entry).intersects(contentRect)) {
            const QModelIndex index = model()->index(int(i), 0, rootIndex());
            selection.select(index, index);
        }
    }
    return selection;
}

void PatchView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    // A click gives a rectangle of no size; it still means the cell under it.
    const QRect content = rect.normalized().translated(horizontalOffset(), verticalOffset());
    selectionModel()->select(selectionForRect(content.isEmpty() ? QRect(content.topLeft(), QSize(1, 1)) : content),
                             command);
}

QRegion PatchView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    if (!rootUniverse())
        return region;
    for (const QModelIndex& index : selection.indexes()) {
        if (index.parent() == rootIndex())
            region += entryRegion(index);
    }
    return region.translated(-horizontalOffset(), -verticalOffset());
}

void PatchView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    if (parent != rootIndex() || !rootUniverse())
        return;
    // Asks for a repaint of just the cells the new rows cover; a row whose fixture is not found
    // has an empty region and adds nothing.
    for (int row = start; row <= end; ++row)
        viewport()->update(entryRegion(model()->index(row, 0, parent)).translated(-horizontalOffset(),
                                                                                -verticalOffset()));
    QAbstractItemView::rowsInserted(parent, start, end);
}

void PatchView::resizeEvent(QResizeEvent* event)
{
    QAbstractItemView::resizeEvent(event);
    verticalScrollBar()->setPageStep(PatchGrid::ContentHeight);
    horizontalScrollBar()->setPageStep(viewport()->width());
    // The content is 2048 pixels high, so a viewport of 600 scrolls from 0 to 1448, and one taller
    // than the content not at all.
    verticalScrollBar()->setRange(0, std::max(0, PatchGrid::ContentHeight - viewport()->height()));
    // Cells are sized to fit the viewport's width, so there is nothing to scroll sideways.
    horizontalScrollBar()->setRange(0, 0);
}

void PatchView::scrollContentsBy(int dx, int dy)
{
    // Moves the pixels already drawn; Qt then asks for a repaint of the strip that came into view.
    viewport()->scroll(dx, dy);
}

QFont PatchView::cellFont() const
{
    QFont small = font();
    small.setPointSize(7);
    return small;
}

void PatchView::paintEvent(QPaintEvent*)
{
    QStyleOptionViewItem option = viewOptions();
    // One option serves all entries, so the plain state is kept and restored for each; otherwise a
    // selected entry would pass its highlight on to the next.
    const QStyle::State state = option.state;
    KX::ShowFileItem* universe = rootUniverse();
    ShowFileModel* m = showModel();
    if (!universe || !m)
        return;
    const int c = cellWidth();
    QPainter painter(viewport());
    // From here on everything is drawn in content coordinates, as PatchGrid gives them.
    painter.translate(-horizontalOffset(), -verticalOffset());
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFont names = cellFont();
    QFont fixtureFont = names;
    fixtureFont.setBold(true);

    // Bars, fixture names and attributes come first; addresses and values follow in a pass of
    // their own, so that no bar covers them.
    for (unsigned i = 0; i < universe->childCount(); ++i) {
        const auto* entry = dynamic_cast<const KX::Lighting::PatchEntry*>(universe->child(i));
        auto* fixture = entry ? dynamic_cast<KX::Lighting::Fixture*>(fixtureOf(*entry)) : nullptr;
        const int n = fixture ? fixture->channelSpan() : 0;
        if (n <= 0)
            continue;
        const int s = entry->address();
        option.state = state;
        const QModelIndex entryIndex = m->index(int(i), 0, rootIndex());
        if (selectionModel() && selectionModel()->isSelected(entryIndex))
            option.state |= QStyle::State_Selected;
        const QModelIndex fixtureIndex = m->indexOfItem(fixture);
        const QVariant decoration = m->data(fixtureIndex, Qt::DecorationRole);
        // The model may give an icon or a pixmap. With neither, the icon is null and the name
        // starts at the line's left edge.
        const QIcon icon = decoration.canConvert<QIcon>() ? qvariant_cast<QIcon>(decoration)
                                                          : QIcon(qvariant_cast<QPixmap>(decoration));
        const QString fixtureName = m->data(fixtureIndex, Qt::DisplayRole).toString();
        // In every grid row the entry crosses: one bar from its first cell in the first row,
        // shifted left by a row's cells in each following row and cut by the grid's edges, and
        // its fixture on a line of its own inside the part that shows.
        for (const QRect& run : PatchGrid::entryRects(s, n, c)) {
            // The runs come from top to bottom, so the first one below the grid ends the loop.
            if (run.top() >= PatchGrid::ContentHeight)
                break;
            const long long rowStart =
                static_cast<long long>(run.top() / PatchGrid::RowHeight) * PatchGrid::Columns;
            // For address 14, 4 channels and cells of 60 pixels the bar runs from 840 to 1079 in
            // the first row and from -120 to 119 in the second. Each row thus shows its section of
            // one long bar, without a rounded end where the entry goes on.
            const long long barLeft = (s - rowStart) * c;
            option.rect = QRect(QPoint(int(barLeft), run.top()),
                                QPoint(int(barLeft + static_cast<long long>(n) * c - 1), run.bottom()));
            style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &painter, this);
            QRect line = PatchGrid::fixtureLine(run, c);
            if (!icon.isNull()) {
                const int side = std::min(line.height(), line.width());
                icon.paint(&painter, QRect(line.topLeft(), QSize(side, side)));
                // Narrows the line too, so the name is elided to the room left beside the icon.
                line.setLeft(line.left() + side + 2);
            }
            painter.setFont(fixtureFont);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(fixtureName, Qt::ElideRight, line.width()));
        }
        // Back from the bold fixture font; the attribute names below use the plain one.
        painter.setFont(names);
        // Only the cells of the grid can show anything.
        const int firstVisible = std::max(s, 0);
        // An entry at address 510 with 8 channels stops at 511. With a negative start the loop
        // begins at 0, while a - s still counts channels from the entry's own start.
        const int lastVisible = std::min(s + std::min(n, 512) - 1, 511);
        for (int a = firstVisible; a <= lastVisible; ++a) {
            char part = '\0';
            const KX::Lighting::Attribute* attribute = fixture->attributeAtChannel(a - s, part);
            if (!attribute)
                continue;
            const PatchGrid::CellParts parts = PatchGrid::cellParts(a, c);
            const QPixmap pixmap = attributePixmap(attribute->name());
            if (!pixmap.isNull())
                painter.drawPixmap(parts.icon, pixmap);
            painter.drawText(parts.attribute, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                             QStringLiteral("%1").arg(attributeDisplayName(attribute->name())));
        }
    }

    painter.setFont(names);
    // Runs over all 512 cells, patched or not.
    for (int a = 0; a < PatchGrid::Rows * PatchGrid::Columns; ++a) {
        const PatchGrid::CellParts parts = PatchGrid::cellParts(a, c);
        painter.drawText(parts.address, Qt::AlignCenter, QString::number(a + 1));
        painter.drawText(parts.value, Qt::AlignCenter, cellValueText(a));
    }
}

bool PatchView::acceptsDrag(const QMimeData* data) const
{
    // The cast accepts only a mime object made in this process. Data of the same format from
    // another process arrives as a different class and is refused, since the items are reached
    // through pointers.
    const auto* own = dynamic_cast<const ShowFileItemMimeData*>(data);
    return rootUniverse() && own && own->hasFormat(QString::fromLatin1(ShowFileItemMimeData::ItemsFormat)) &&
           (!own->itemsOfType(T::Fixture).empty() || !own->itemsOfType(T::PatchEntry).empty());
}

void PatchView::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptsDrag(event->mimeData())) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
    // Told on entering only; dragMoveEvent repeats the test for every move and would repeat the
    // notice.
    StatusNotice::show(this, rootUniverse() ? tr("Not dropped: the patch takes fixtures from this program's fixture lists.")
                                            : tr("Not dropped: choose a universe to patch into first."));
}

void PatchView::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptsDrag(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PatchView::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    const QPoint at = event->posF().toPoint();
    // Keeps the division for the column valid in a viewport too narrow for a whole pixel per cell.
    const int c = std::max(1, cellWidth());
    const int row = (at.y() + verticalOffset()) / rowHeight;
    const int column = (at.x() + horizontalOffset()) / c;
    KX::ShowFileItem* universe = rootUniverse();
    ShowFileModel* m = showModel();
    const auto* data = dynamic_cast<const ShowFileItemMimeData*>(event->mimeData());
    if (!universe || !m || !data || !data->hasFormat(QString::fromLatin1(ShowFileItemMimeData::ItemsFormat)))
        return;

    std::vector<std::unique_ptr<KX::Lighting::PatchEntry>> entries;
    // Starts far above the grid's addresses so that std::min below settles on the lowest address
    // dropped.
    uint32_t base = 20000000;
    const std::vector<KX::ShowFileItem*> fixtures = data->itemsOfType(T::Fixture);
    if (!fixtures.empty()) {
        // Several fixtures are patched end to end: spans of 4 and 6 get the offsets 0 and 4, and
        // the next would get 10.
        int offset = 0;
        for (KX::ShowFileItem* item : fixtures) {
            const int span = static_cast<const KX::Lighting::Fixture*>(item)->channelSpan();
            auto entry = std::make_unique<KX::Lighting::PatchEntry>();
            entry->setFixture(item, offset, span);
            // The carried fixture is a copy: the entry keeps its name and finds the real one by it.
            entry->unresolveLinks();
            entries.push_back(std::move(entry));
            offset += span;
        }
        // The offsets start at 0, so the first fixture lands on the cell under the mouse.
        base = 0;
    }
    for (KX::ShowFileItem* item : data->itemsOfType(T::PatchEntry)) {
        // The mime data keeps its own items; the model gets clones.
        std::unique_ptr<KX::Lighting::PatchEntry> copy(static_cast<KX::Lighting::PatchEntry*>(item->clone()));
        copy->unresolveLinks();
        base = std::min(base, uint32_t(copy->address()));
        entries.push_back(std::move(copy));
    }
    if (entries.empty())
        return;
    // One shift for all keeps their distances. Entries at 20 and 30 dropped on row 2, column 3
    // have base 20 and target 35, so they move by 15 to 35 and 45.
    const int shift = row * PatchGrid::Columns + column - int(base);
    if (m_editScope)
        m_editScope(true);
    for (std::unique_ptr<KX::Lighting::PatchEntry>& entry : entries) {
        entry->setAddress(entry->address() + shift);
        // Built before the insertion, because release() empties the pointer the text is read from.
        const QString text = tr("Patch Fixture %1 to Address %2")
                                 .arg(QString::fromStdString(entry->fixtureName()))
                                 .arg(entry->address() + 1);
        m->insertItem(universe, -1, entry.release(), text);
    }
    if (m_editScope)
        m_editScope(false);
}

void PatchView::startDrag(Qt::DropActions supportedActions)
{
    QModelIndexList indexes;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (model()->flags(index) & Qt::ItemIsDragEnabled)
            indexes << index;
    if (indexes.isEmpty())
        return;
    QMimeData* data = model()->mimeData(indexes);
    if (!data)
        return;
    QRegion region;
    for (const QModelIndex& index : indexes)
        region += entryRegion(index);
    // The drop may insert or remove rows while exec runs. Persistent indexes follow such changes
    // and turn invalid when their row is gone; plain ones would point at the wrong entries.
    std::vector<QPersistentModelIndex> dragged(indexes.begin(), indexes.end());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    const QRect box = region.boundingRect() & viewport()->rect();
    if (!box.isEmpty()) {
        drag->setPixmap(viewport()->grab(box));
        drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - box.topLeft());
    }
    const Qt::DropAction action = drag->exec(supportedActions, defaultDropAction());
    // After a copy or a cancelled drag the entries stay where they are.
    if (action != Qt::MoveAction)
        return;
    // A move ends with the removal of the dragged entries: that removal is this view's edit, what
    // the drop target did during the drag is the target's.
    std::sort(dragged.begin(), dragged.end(), [](const QPersistentModelIndex& a, const QPersistentModelIndex& b) {
        // Highest row first, which lets the loop below find neighbours by counting down. Indexes
        // that became invalid have row -1 and go last.
        return a.row() > b.row();
    });
    if (m_editScope)
        m_editScope(true);
    // Runs of neighbouring rows go in one removal each, bottom first.
    for (size_t k = 0; k < dragged.size();) {
        // Rows 7, 6, 5 and 2 make two calls: three rows from 5, then one row from 2.
        const QPersistentModelIndex& last = dragged[k];
        size_t n = k + 1;
        while (n < dragged.size() && dragged[n].isValid() && dragged[n].parent() == last.parent() &&
               dragged[n].row() == dragged[n - 1].row() - 1)
            ++n;
        // An entry already removed during the drag is skipped.
        if (last.isValid())
            model()->removeRows(dragged[n - 1].row(), int(n - k), last.parent());
        k = n;
    }
    if (m_editScope)
        m_editScope(false);
}
