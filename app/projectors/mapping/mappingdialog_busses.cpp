// The projector setup window's table menu (create, remove, flip, swap, copy a mapping to the
// other busses) and the busses of the current composition: adding, importing and removing them.

#include "app/projectors/mapping/mappingdialog.h"

#include "app/widgets/addbussesdialog.h"
#include "app/projectors/mapping/regionsproxymodel.h"

#include "app/shell/shellservices.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "engine/model/projectionbusses.h"
#include "engine/model/projectionregion.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/projector.h"

#include <QAction>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QUndoStack>

namespace Settings {

namespace {

// Turns the mapping table's menu and double clicks on its header into edits of mappings and
// busses. A cell is resolved to its projector and to the mapping named like the column's bus; no
// projector means no menu, and a projector without a mapping is offered a new one. A flip, swap or
// copy takes a snapshot, changes the values and lets recordRegionChanges make one step on the
// projectors' stack. Removing a bus from the composition is a step on the shows' stack instead.
KX::ProjectionRegion* mappingOfCell(const QModelIndex& cell, KX::Projector** projector)
{
    const auto* model = qobject_cast<const RegionsProxyModel*>(cell.model());
    *projector = model ? model->projectorAt(cell.row()) : nullptr;
    // Column 0 holds the attenuation, so busses begin at column 1. The projector is handed out
    // before this test, which lets callers tell an empty cell from a place beside the table.
    if (!*projector || cell.column() < 1)
        return nullptr;
    KX::ShowFileItem* folder = (*projector)->mappings();
    KX::ShowFileItem* item = folder ? folder->findChild(model->busName(cell.column())) : nullptr;
    // A child can share the bus's name and be of another type, so the cast is made only after the
    // type id matches.
    return item && item->typeId() == int(KX::TypeId::ProjectionRegion) ? static_cast<KX::ProjectionRegion*>(item)
                                                                         : nullptr;
}

} // namespace

KX::ShowFileItem* MappingDialog::bussesFolder() const
{
    // Null without a current composition or when it has no such folder, so callers have to check.
    KX::ShowFileItem* show = m_services.currentShow();
    return show ? show->firstChildOfType(KX::TypeId::ProjectionBusses) : nullptr;
}

// --- The table's context menu ---------------------------------------------------------------

std::vector<MappingDialog::CellCommand> MappingDialog::cellCommands(const QModelIndex& cell) const
{
    KX::Projector* projector = nullptr;
    // An invalid index skips the look-up and leaves the projector null, which gives the empty list
    // below.
    const KX::ProjectionRegion* mapping = cell.isValid() ? mappingOfCell(cell, &projector) : nullptr;
    if (!projector)
        return {};
    if (!mapping)
        return {CellCommand::CreateMapping};
    return {CellCommand::RemoveMapping, CellCommand::CopyToAllOther, CellCommand::FlipX, CellCommand::FlipY,
            CellCommand::SwapXY};
}

void MappingDialog::tableContextMenu(const QPoint& pos)
{
    // Beside the cells indexAt returns an invalid index, for which cellCommands offers nothing and
    // no menu opens.
    const QModelIndex cell = ui.regionTable->indexAt(pos);
    const std::vector<CellCommand> commands = cellCommands(cell);
    if (commands.empty())
        return;
    KX::Projector* projector = nullptr;
    const KX::ProjectionRegion* mapping = mappingOfCell(cell, &projector);
    QMenu menu(this);
    for (CellCommand command : commands) {
        QAction* action = nullptr;
        switch (command) {
        case CellCommand::CreateMapping:
            action = menu.addAction(tr("Create Mapping..."));
            break;
        case CellCommand::RemoveMapping:
            action = menu.addAction(tr("Remove Mapping"));
            break;
        case CellCommand::CopyToAllOther:
            action = menu.addAction(tr("Copy to all other"));
            menu.addSeparator();
            break;
        case CellCommand::FlipX:
            action = menu.addAction(QIcon(QStringLiteral(":/res/mirror-hor.svg")), tr("Flip X"));
            action->setCheckable(true);
            // The check mark only shows the present state. Choosing the entry does not hand over
            // the new mark; runCellCommand inverts the value in the mapping itself.
            action->setChecked(mapping && mapping->geometry().invertX);
            break;
        case CellCommand::FlipY:
            action = menu.addAction(QIcon(QStringLiteral(":/res/mirror-vert.svg")), tr("Flip Y"));
            action->setCheckable(true);
            action->setChecked(mapping && mapping->geometry().invertY);
            break;
        case CellCommand::SwapXY:
            action = menu.addAction(tr("Swap XY"));
            action->setCheckable(true);
            action->setChecked(mapping && mapping->geometry().swapXY);
            break;
        }
        // The command travels with the action as a number and is read back once the menu returns
        // its choice.
        action->setData(int(command));
    }
    // exec blocks until the menu closes and returns null if it is dismissed. The chosen action
    // belongs to the menu, so it is read while the menu still exists.
    QAction* chosen = menu.exec(ui.regionTable->viewport()->mapToGlobal(pos));
    if (chosen)
        runCellCommand(cell, CellCommand(chosen->data().toInt()));
}

void MappingDialog::runCellCommand(const QModelIndex& cell, CellCommand command)
{
    KX::Projector* projector = nullptr;
    KX::ProjectionRegion* mapping = cell.isValid() ? mappingOfCell(cell, &projector) : nullptr;
    switch (command) {
    case CellCommand::CreateMapping:
        // Like removal, creation works on the table's selection and not on the cell passed in.
        insertSelection();
        return;
    case CellCommand::RemoveMapping:
        // On the selected cells, as Delete.
        removeSelection();
        return;
    default:
        break;
    }
    if (!mapping)
        return;
    if (command == CellCommand::CopyToAllOther) {
        const KX::ShowFileItem* busses = bussesFolder();
        KX::ShowFileItem* folder = projector->mappings();
        if (!busses || !folder)
            return;
        // Taken over the projector's whole mappings folder before the first copy, so all changed
        // mappings end up in one undo step.
        const RegionFieldsCommand::Snapshot before = RegionFieldsCommand::take(m_services.model(), folder);
        for (KX::ShowFileItem* other : folder->children()) {
            // Skips the source itself, items that are no mappings, and mappings whose bus the
            // current composition lacks. With mappings A, B and C and a composition holding only A
            // and B, copying A changes B and leaves C alone.
            if (other == mapping || other->typeId() != int(KX::TypeId::ProjectionRegion) ||
                !busses->findChild(other->name()))
                continue;
            RegionFieldsCommand::copy(*mapping, *static_cast<KX::ProjectionRegion*>(other));
        }
        recordRegionChanges(before, tr("Copy to all other"));
        return;
    }
    const RegionFieldsCommand::Snapshot before = RegionFieldsCommand::take(m_services.model(), mapping);
    // A copy of the geometry is changed and written back whole, so the values the command does not
    // touch stay as they are.
    KX::RegionGeometry geometry = mapping->geometry();
    QString text;
    if (command == CellCommand::FlipX) {
        geometry.invertX = !geometry.invertX;
        text = tr("Flip X");
    } else if (command == CellCommand::FlipY) {
        geometry.invertY = !geometry.invertY;
        text = tr("Flip Y");
    } else {
        // Swap XY is the only command left here: create, remove and copy have returned above, and
        // the flips have their own branches.
        geometry.swapXY = !geometry.swapXY;
        text = tr("Swap XY");
    }
    mapping->setGeometry(geometry);
    // Only after setGeometry, since the step is made from the difference between the snapshot and
    // the mapping as it is now.
    recordRegionChanges(before, text);
}

// --- Busses of the current composition ------------------------------------------------------

void MappingDialog::addBusses()
{
    // The cast holds because bussesFolder finds the item by this very type.
    auto* busses = static_cast<KX::ProjectionBusses*>(bussesFolder());
    if (!busses)
        return;
    AddBussesDialog dialog(nullptr, busses, m_services.model());
    m_services.prompt().runDialog(dialog);
}

void MappingDialog::importBus(int idx)
{
    // An index of -1 stands for no particular section and opens the dialog for adding busses.
    if (idx == -1) {
        addBusses();
        return;
    }
    const std::string name = regionsModel ? regionsModel->busName(idx) : std::string();
    KX::ShowFileItem* busses = bussesFolder();
    // A section without a bus name, or a missing busses folder, ends here before any question is
    // asked.
    if (name.empty() || !busses)
        return;
    ShowFileModel* model = m_services.model();
    const QString shown = QString::fromStdString(name);
    KX::ShowFileItem* bus = busses->findChild(name);
    // The match must lie directly in the folder, because its index is used below as a row of that
    // folder. If it does not, the bus is offered for import.
    if (bus && bus->parent() == busses) {
        if (m_services.prompt().question(nullptr, tr("Remove Bus?"),
                                      tr("Remove bus \"%1\" from your current composition?\n").arg(shown),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
            return;
        // Busses belong to the composition, so the step goes on the shows' stack. The macro gives
        // the removal its name in the undo list.
        QUndoStack* stack = model->undoStack(ShowFileModel::ShowsStack);
        stack->beginMacro(tr("Remove Bus"));
        model->removeRows(int(bus->index()), 1, model->indexOfItem(busses));
        stack->endMacro();
        return;
    }
    if (m_services.prompt().question(nullptr, tr("Import Bus?"),
                                  tr("Add bus \"%1\" to your current composition?\n").arg(shown),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    KX::ShowFileItem* added = KX::ShowFileItem::create(KX::TypeId::ProjectionBus);
    // Named before it is inserted, so the model never shows the bus without its name. Inserting at
    // childCount puts it after the existing busses.
    added->setName(name);
    model->insertItem(busses, int(busses->childCount()), added, tr("Import Bus"));
}

} // namespace Settings
