// The projector setup window's page area: which page is shown for what the user picked, the
// geometry grid of a picked mapping, and copying an edited mapping into the other selected cells.

#include "app/projectors/mapping/mappingdialog.h"

#include "app/projectors/mapping/projectorlistview.h"

#include "app/projectors/pages/settingspagehost.h"
#include "app/projectors/testframes/geometrytestframe.h"
#include "app/shell/shellservices.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/projector.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QListView>
#include <QTableView>

namespace Settings {

// Expands the selected ranges into single cells. Within a range they come column by column from
// the top, so the first entry is the top left usable cell of the first range that has one.
QModelIndexList MappingDialog::selectedCells() const
{
    QModelIndexList cells;
    const QItemSelectionModel* selection = ui.regionTable->selectionModel();
    if (!selection)
        return cells;
    for (const QItemSelectionRange& range : selection->selection()) {
        if (!range.isValid())
            continue;
        const QAbstractItemModel* model = range.model();
        for (int column = range.left(); column <= range.right(); ++column) {
            for (int row = range.top(); row <= range.bottom(); ++row) {
                const QModelIndex cell = model->index(row, column, range.parent());
                const Qt::ItemFlags flags = model->flags(cell);
                // A range may span cells that are disabled or not selectable; these are left out,
                // so callers need not check again.
                if ((flags & Qt::ItemIsSelectable) && (flags & Qt::ItemIsEnabled))
                    cells << cell;
            }
        }
    }
    return cells;
}

// The model gives the object behind a cell under Qt::UserRole. The result is null for an invalid
// index and for a cell that holds no object, which insertSelection takes as a cell to fill.
KX::ShowFileItem* MappingDialog::cellObject(const QModelIndex& cell)
{
    return cell.isValid() ? cell.data(Qt::UserRole).value<KX::ShowFileItem*>() : nullptr;
}

// Moves the pick from the table to the projector's row in the list. Without a projector only the
// table is reset.
void MappingDialog::pickProjectorRow(KX::Projector* projector)
{
    if (QItemSelectionModel* table = ui.regionTable->selectionModel()) {
        table->clearSelection();
        // clearSelection keeps the current index. Resetting it as well makes a later click on the
        // same cell count as a change again.
        ui.regionTable->setCurrentIndex(QModelIndex());
    }
    QItemSelectionModel* list = ui.projectorList->selectionModel();
    if (list && projector)
        list->select(m_services.model()->indexOfItem(projector), QItemSelectionModel::ClearAndSelect);
}

// Shared by the four page functions below. The old page goes before the selection changes, and the
// page host looks up the projector's child that belongs to the kind of page.
void MappingDialog::showProjectorPage(int kind, KX::Projector* projector)
{
    pageHost->clear();
    pickProjectorRow(projector);
    pageHost->show(PageKind(kind), SettingsPageHost::projectorChild(PageKind(kind), projector));
}

void MappingDialog::showColorMapping(KX::Projector* projector)
{
    showProjectorPage(int(PageKind::ColorMapping), projector);
}

void MappingDialog::showCurves(KX::Projector* projector)
{
    showProjectorPage(int(PageKind::Curves), projector);
}

void MappingDialog::showScanning(KX::Projector* projector)
{
    showProjectorPage(int(PageKind::Scanning), projector);
}

void MappingDialog::showUniverses(KX::Projector* projector)
{
    showProjectorPage(int(PageKind::Universes), projector);
}

void MappingDialog::showProjector(KX::Projector* projector, bool rebuild)
{
    // The row is picked even when the page is kept, so the list shows the right projector in
    // either case.
    pickProjectorRow(projector);
    // The device page of this projector keeps its state unless the device changed.
    if (projector && pageHost->currentItem() == projector && !rebuild)
        return;
    pageHost->clear();
    if (projector)
        pageHost->show(PageKind::Projector, projector);
}

// Shows the page for a table cell: attenuation in column 0, the geometry of the bus's mapping in
// the other columns. It also starts the matching test frame, or clears it where there is nothing
// to show. An invalid index leaves the page as it is.
void MappingDialog::currentChanged(const QModelIndex& index)
{
    if (QItemSelectionModel* list = ui.projectorList->selectionModel())
        list->clearSelection();
    if (!index.isValid()) {
        clearTestFrame();
        return;
    }
    KX::Projectors* document = projectors();
    KX::ShowFileItem* row = document ? document->child(unsigned(index.row())) : nullptr;
    if (!row || row->typeId() != int(KX::TypeId::Projector))
        return;
    auto* projector = static_cast<KX::Projector*>(row);
    // Cleared before the mapping is looked up, so an empty cell leaves an empty page area and not
    // the page of the previous cell.
    pageHost->clear();

    if (index.column() != 0) {
        const QString bus = index.model()->headerData(index.column(), Qt::Horizontal).toString();
        KX::ShowFileItem* folder = projector->mappings();
        KX::ShowFileItem* mapping = folder && !bus.isEmpty() ? folder->findChild(bus.toStdString()) : nullptr;
        if (!mapping || mapping->typeId() != int(KX::TypeId::ProjectionRegion)) {
            clearTestFrame();
            return;
        }
        pageHost->show(PageKind::Geometry, mapping);
        // The grid is played under the bus's name: through this mapping, with its geometry.
        KX::Sequence grid;
        // The frame passes to the sequence's list. The sequence is local and ends with this block,
        // so testFrame must not hold on to its address.
        grid.frames()->appendChild(geometryTestFrame().release());
        testFrame(projector, &grid, bus.toStdString(), false);
        return;
    }

    KX::Attenuation* attenuation = projector->attenuation();
    if (!attenuation) {
        clearTestFrame();
        return;
    }
    ui.actionTestFrames->setChecked(false);
    pageHost->show(PageKind::Attenuation, attenuation);
    // With test frames just switched off this shows nothing; the attenuation page shows its
    // zones itself once the user turns them on again.
    KX::Sequence mask;
    mask.frames()->appendChild(attenuation->createMaskFrame().release());
    testFrame(projector, &mask, std::string(), true);
}

// Copies the edited item into the other selected cells that hold an object of the same type. The
// item itself is skipped, as are empty cells.
void MappingDialog::setSelectedItems(KX::ShowFileItem* item)
{
    if (!item)
        return;
    for (const QModelIndex& cell : selectedCells()) {
        KX::ShowFileItem* object = cellObject(cell);
        if (!object || object == item || object->typeId() != item->typeId())
            continue;
        // assignAll brings the source's name along. The own name is put back because a mapping is
        // found by its bus name; otherwise the cell would lose its mapping.
        const std::string name = object->name();
        object->assignAll(*item);
        object->setName(name);
    }
}

} // namespace Settings
