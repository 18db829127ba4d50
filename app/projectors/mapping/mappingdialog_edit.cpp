// The projector setup window's edits of the projector list: add, insert, delete, copy and paste.

#include "app/projectors/mapping/mappingdialog.h"

#include "app/projectors/mapping/projectorlistview.h"

#include "app/shell/shellservices.h"
#include "app/showtree/showfilemodel.h"
#include "engine/model/projectionregion.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/projectorlookups.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/model/previewprojector.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QListView>
#include <QMimeData>
#include <QPointF>
#include <QTableView>
#include <QUndoStack>

#include <algorithm>
#include <memory>
#include <vector>

namespace Settings {

namespace {

// Where the n-th further projector stands on the stage beside the first: alternately right and
// left of it, 200 and 400 units away, in rows 150 units apart, so that no icon covers another.
QPointF stageOffset(int others)
{
    // With no other projector on the stage the new one keeps the default place.
    if (others <= 0)
        return QPointF();
    // Projectors are counted in pairs of right and left: 1 and 2 give step 1, 3 and 4 give step 2,
    // 5 and 6 give step 3.
    const int step = (others + 1) / 2;
    const double side = others % 2 ? 1.0 : -1.0;
    // Odd steps stand 200 away and even steps 400, and after two steps a new row begins. So 1
    // gives (200, 0), 2 gives (-200, 0), 3 gives (400, 0), and 5 is step 3 and gives (200, -150).
    return QPointF(side * 200.0 * double((step - 1) % 2 + 1), -150.0 * double((step - 1) / 2));
}

} // namespace

// Builds a projector that is not in the tree yet and hands it over as a raw pointer. Callers pass
// it straight to insertItem and then fetch the inserted child by its position, because this object
// is not the one the tree ends up with.
KX::Projector* MappingDialog::createProjector() const
{
    auto* projector = new KX::Projector;
    projector->setName(tr("Projector 1").toStdString());
    KX::Projectors* document = projectors();
    int others = 0;
    if (document) {
        // The new projector is not among the children yet, so the first one counts 0 others.
        // Children of other types take no place on the stage.
        for (const KX::ShowFileItem* child : document->children())
            others += child->typeId() == int(KX::TypeId::Projector) ? 1 : 0;
    }
    if (KX::ShowFileItem* previews = projector->previews()) {
        if (auto* preview = dynamic_cast<KX::PreviewProjector*>(previews->appendNewChild(KX::TypeId::PreviewProjector))) {
            const QPointF offset = stageOffset(others);
            // Position and target move by the same offset, so the preview keeps its direction and
            // distance and is only shifted.
            preview->position.x += offset.x();
            preview->position.y += offset.y();
            preview->target.x += offset.x();
            preview->target.y += offset.y();
        }
    }
    // Each new projector plays on a virtual laser of its own, so it shows at once what it plays.
    if (KX::DeviceRegistry* registry = KX::DeviceRegistry::instance(); registry && document) {
        // The lookup goes by the document as it is before the insert. An empty name means no
        // virtual laser was found, and the projector then keeps the device it was constructed
        // with.
        const std::string device = KX::ProjectorLookups::freeVirtualLaser(*document, *registry);
        if (!device.empty())
            projector->setDeviceName(device, registry);
    }
    if (KX::ShowFileItem* mappings = projector->mappings()) {
        // The mapping list starts with one region under the test frames' default target name; the
        // folder takes it over.
        auto* testFrames = new KX::ProjectionRegion;
        testFrames->setName(TestFrames::DefaultTarget);
        mappings->appendChild(testFrames);
    }
    return projector;
}

// Appends a projector behind all children of the document, then selects it and scrolls to it.
void MappingDialog::addProjector()
{
    KX::Projectors* document = projectors();
    if (!document)
        return;
    // Read before the insert, the count is the new row: with 3 children the projector becomes
    // child 3, which is looked up under the same number afterwards.
    const int row = int(document->childCount());
    if (!model()->insertItem(document, row, createProjector(), tr("Add Projector")))
        return;
    // The tree holds the model's copy.
    KX::ShowFileItem* projector = document->child(unsigned(row));
    if (!projector)
        return;
    const QModelIndex index = m_services.model()->indexOfItem(projector);
    if (QItemSelectionModel* list = ui.projectorList->selectionModel()) {
        list->select(index, QItemSelectionModel::ClearAndSelect);
        // NoUpdate moves only the current index, so the selection made just before stays as it is.
        list->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
    ui.projectorList->scrollTo(index);
}

// Does one of two things. With no usable cell selected in the table it inserts a projector behind
// the current one. Otherwise it goes through the selected cells, creating a mapping where a cell
// is empty and resetting the mapping where there is one.
void MappingDialog::insertSelection()
{
    KX::Projectors* document = projectors();
    if (!document)
        return;
    const QModelIndexList cells = selectedCells();
    if (cells.isEmpty()) {
        const QModelIndex current = ui.projectorList->currentIndex();
        // The current item counts only if it is a direct child of the document; otherwise the new
        // projector goes to the end. With the current one at place 1 of 4, the new one goes to
        // place 2.
        KX::ShowFileItem* currentItem = m_services.model()->itemFromIndexOrNull(current);
        const unsigned position = currentItem && currentItem->parent() == document ? currentItem->index() + 1
                                                                                   : document->childCount();
        if (!model()->insertItem(document, int(position), createProjector(), tr("Insert Projector")))
            return;
        KX::ShowFileItem* projector = document->child(position);
        if (!projector)
            return;
        const QModelIndex index = m_services.model()->indexOfItem(projector);
        if (QItemSelectionModel* list = ui.projectorList->selectionModel()) {
            list->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            list->select(index, QItemSelectionModel::ClearAndSelect);
        }
        return;
    }
    // Every mapping made or reset here is one undo step.
    QUndoStack* stack = model()->undoStack(ShowFileModel::ProjectorsStack);
    bool open = false;
    // The macro is opened by the first real change, so a selection where nothing changes leaves no
    // empty entry on the undo stack.
    const auto step = [&] {
        if (!open)
            stack->beginMacro(tr("Create or Reset Mappings"));
        open = true;
    };
    for (const QModelIndex& cell : cells) {
        KX::ShowFileItem* object = cellObject(cell);
        if (!object) {
            // A table row has the same number as the projector's place among the document's
            // children.
            KX::ShowFileItem* row = document->child(unsigned(cell.row()));
            if (!row || row->typeId() != int(KX::TypeId::Projector))
                continue;
            KX::ShowFileItem* folder = static_cast<KX::Projector*>(row)->mappings();
            // The column header is the bus name, and the region must carry exactly that name:
            // currentChanged finds the mapping of a cell by it.
            const QString bus = cell.model()->headerData(cell.column(), Qt::Horizontal).toString();
            if (!folder || bus.isEmpty())
                continue;
            auto* region = new KX::ProjectionRegion;
            region->setName(bus.toStdString());
            step();
            model()->insertItem(folder, int(folder->childCount()), region, QString());
        } else if (object->typeId() == int(KX::TypeId::ProjectionRegion)) {
            // Only the values the reset changes are the step's.
            const RegionFieldsCommand::Snapshot before = RegionFieldsCommand::take(model(), object);
            auto* region = static_cast<KX::ProjectionRegion*>(object);
            const KX::ProjectionRegion defaults;
            // The defaults are written into the region first, and the command then keeps what
            // differs from the snapshot taken before. A region already at its defaults gives an
            // empty command and is skipped.
            RegionFieldsCommand::copy(defaults, *region);
            auto command = std::make_unique<RegionFieldsCommand>(model(), QString());
            command->addChanges(before);
            if (command->isEmpty())
                continue;
            step();
            // The undo stack owns the command from here on.
            stack->push(command.release());
        }
    }
    if (open)
        stack->endMacro();
    // The list of cells cannot be empty here. The page area now shows the first one, with the
    // mapping just made or reset.
    currentChanged(cells.first());
}

// Works on the whole selection through insertSelection, which ends on the first selected cell; the
// second currentChanged brings the page to the cell that was clicked.
void MappingDialog::mappingDoubleClicked(const QModelIndex& index)
{
    insertSelection();
    currentChanged(index);
    if (QItemSelectionModel* table = ui.regionTable->selectionModel())
        table->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Current);
}

// Collects the selected mappings and projectors, drops what would go twice, and removes the rest
// in one macro.
void MappingDialog::removeSelection()
{
    KX::Projectors* document = projectors();
    if (!document)
        return;
    // Everything to delete is found before anything goes: deleting moves rows.
    std::vector<KX::ShowFileItem*> mappings;
    for (const QModelIndex& cell : selectedCells()) {
        KX::ShowFileItem* object = cellObject(cell);
        // The attenuation belongs to its projector and cannot be deleted alone. Each object is
        // taken once, since a second removal would use a pointer that is already gone.
        if (object && object->typeId() != int(KX::TypeId::Attenuation) &&
            std::find(mappings.begin(), mappings.end(), object) == mappings.end())
            mappings.push_back(object);
    }
    // The objects are already collected, so clearing the table's selection loses nothing.
    if (QItemSelectionModel* table = ui.regionTable->selectionModel())
        table->clearSelection();
    std::vector<KX::ShowFileItem*> going;
    if (QItemSelectionModel* list = ui.projectorList->selectionModel()) {
        for (const QModelIndex& index : list->selectedIndexes()) {
            KX::ShowFileItem* item = m_services.model()->itemFromIndexOrNull(index);
            if (item && item->parent() == document &&
                std::find(going.begin(), going.end(), item) == going.end())
                going.push_back(item);
        }
    }
    // A mapping inside a projector that goes too is removed with it.
    mappings.erase(std::remove_if(mappings.begin(), mappings.end(),
                                  [&](const KX::ShowFileItem* mapping) {
                                      return std::any_of(going.begin(), going.end(), [&](const KX::ShowFileItem* p) {
                                          return p->isAncestorOf(mapping);
                                      });
                                  }),
                   mappings.end());
    going.insert(going.begin(), mappings.begin(), mappings.end());
    if (going.empty())
        return;
    // All of it one undo step; each item is found by its place as it is when its turn comes.
    QUndoStack* stack = model()->undoStack(ShowFileModel::ProjectorsStack);
    stack->beginMacro(tr("Delete"));
    for (KX::ShowFileItem* item : going) {
        // Test frames playing through the item are taken off while it still exists.
        if (m_testFrames->showsWithin(item))
            m_testFrames->takeOff();
        // The row is read at each turn: of rows 1 and 3, the second has moved to row 2 by the time
        // it is removed.
        if (KX::ShowFileItem* parent = item->parent())
            model()->removeRows(int(item->index()), 1, model()->indexOfItem(parent));
    }
    stack->endMacro();
}

void MappingDialog::editCut()
{
    // Projectors are not cut: removing one is Delete.
}

// Copies only projectors selected in the list; cells selected in the table are not looked at.
void MappingDialog::editCopy()
{
    QItemSelectionModel* list = ui.projectorList->selectionModel();
    const QModelIndexList rows = list ? list->selectedIndexes() : QModelIndexList();
    if (rows.isEmpty())
        return;
    // The clipboard takes ownership of the data.
    if (QMimeData* data = m_services.model()->mimeData(rows))
        QApplication::clipboard()->setMimeData(data);
}

void MappingDialog::editPaste()
{
    const QModelIndex root = ui.projectorList->rootIndex();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!root.isValid() || !data)
        return;
    const QModelIndex current = ui.projectorList->currentIndex();
    // Pasted projectors go right behind the current one, or to the front when there is none.
    const int row = current.isValid() ? current.row() + 1 : 0;
    // Through the model: an undoable drop on the projectors' stack.
    m_services.model()->dropMimeData(data, Qt::CopyAction, row, 0, root);
}

void MappingDialog::updateEditActions()
{
    ui.actionCut->setEnabled(false);
    QItemSelectionModel* list = ui.projectorList->selectionModel();
    ui.actionCopy->setEnabled(list && list->hasSelection());
    const QMimeData* data = QApplication::clipboard()->mimeData();
    bool pasteable = false;
    // One format known to the model is enough to enable Paste; the content itself is not examined.
    if (data)
        for (const QString& format : m_services.model()->mimeTypes())
            pasteable = pasteable || data->hasFormat(format);
    ui.actionPaste->setEnabled(pasteable);
}

// The opposite direction to currentChanged, which clears the list's selection. The table's current
// index stays, only its selection goes.
void MappingDialog::projectorSelectionChanged()
{
    if (QItemSelectionModel* table = ui.regionTable->selectionModel())
        table->clearSelection();
}

} // namespace Settings
