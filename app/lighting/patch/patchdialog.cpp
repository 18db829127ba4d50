/*
 * Shows and edits the fixtures, universes and output bindings of one lighting setup, working on
 * the live model rather than on a draft. The fixture list, the grid and the patch list are views
 * of the same model, and changing tab moves the root of the last two to another universe. User
 * actions change the model, and its row and data signals bring the tabs and device selection up to
 * date. Model edits run between beginOwnEdit and endOwnEdit, so that stackIndexChanged can tell
 * this window's undo steps from others. OK therefore has nothing left to apply, while Cancel walks
 * the undo stack back.
 */
#include "app/lighting/patch/patchdialog.h"

#include "app/lighting/keys/attributepixmap.h"
#include "app/lighting/keys/digipush.h"
#include "app/lighting/keys/lightingkeys.h"
#include "app/lighting/keys/vertlabel.h"
#include "app/lighting/fixtures/fixtureautopatch.h"
#include "app/lighting/fixtures/fixturelibraryselector.h"
#include "app/lighting/fixtures/shellprompt.h"
#include "app/lighting/patch/patchlistdelegate.h"
#include "app/lighting/patch/patchview.h"
#include "app/shell/controllershellservices.h"
#include "app/showtree/filedropguard.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/lightingsetup.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/lighting/patchentry.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"
#include "engine/model/virtualuniverses.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/dmxdevice.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <string>

namespace T = KX::TypeId;

namespace {

// Carries the device name as the key: setDeviceSelection reads names from this role and
// updateDeviceSelection matches rows by it.
constexpr int DeviceNameRole = Qt::UserRole;

// The selection background is transparent so that a picked cell shows through its own border and
// fill. Enabled and disabled cells have separate rules for both the picked and the unpicked state.
const char* const GridStyleSheet =
    "PatchView { selection-background-color: transparent; }\n"
    "PatchView::item:enabled:!selected { border: 1px outset #606060; border-radius: 5px; "
    "background-color: #70707030; margin: 4px; }\n"
    "PatchView::item:enabled:selected { border: 1px outset #600000; border-radius: 5px; "
    "background-color: #70303030; margin: 4px; }\n"
    "PatchView::item:disabled:!selected { border: none; background-color: transparent; }\n"
    "PatchView::item:disabled:selected { border: 1px outset #600000; border-radius: 5px; "
    "background-color: transparent; margin: 4px; }\n";

} // namespace

namespace Settings {

// The order matters: buildForm creates the widgets, setModel gives each view its selection model,
// and only then can the selection signals be connected. A later setModel would replace the
// selection model and leave those connections on the old one.
PatchDialog::PatchDialog(ShellServices& services, QWidget* parent)
    : QDialog(parent), m_services(services), m_model(services.model())
{
    registerLightingResources();
    buildForm();
    setAttribute(Qt::WA_DeleteOnClose);
    deviceModel = new QStandardItemModel(0, 1, this);

    listViewFixtures->setModel(m_model);
    FileDropGuard::watch(listViewFixtures);
    if (KX::ShowFileItem* fixtures = fixturesFolder())
        listViewFixtures->setRootIndex(m_model->indexOfItem(fixtures));
    listViewDevices->setModel(deviceModel);
    patchView->setModel(m_model);
    listViewPatch->setModel(m_model);
    // One selection serves both views, so a cell picked in the grid is picked in the list too.
    // Both need the same model for this, hence the setModel calls before it.
    listViewPatch->setSelectionModel(patchView->selectionModel());
    listViewPatch->setItemDelegate(new PatchListDelegate(listViewPatch));
    patchView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    patchView->setFixtureManager(m_services.fixtureManager());
    // Hands the grid the same bracket the window uses, so steps pushed between its true and false
    // calls count as this window's and Cancel can undo them.
    patchView->setEditScope([this](bool begin) { begin ? beginOwnEdit() : endOwnEdit(); });
    addAction(actionDelete);

    connect(actionDelete, &QAction::triggered, this, &PatchDialog::deletePatch);
    connect(pushButtonAdd, &QPushButton::clicked, this, &PatchDialog::addFixtures);
    connect(pushButtonPatch, &QPushButton::clicked, this, qOverload<>(&PatchDialog::autoPatch));
    connect(tabBar, &QTabBar::tabCloseRequested, this, &PatchDialog::closeTab);
    connect(tabBar, &QTabBar::currentChanged, this, &PatchDialog::changeTab);
    connect(tabBar, &QTabBar::tabBarDoubleClicked, this, &PatchDialog::renameTab);
    if (KX::FixtureManager* manager = m_services.fixtureManager())
        connect(manager, &KX::FixtureManager::universeUpdate, patchView->viewport(), qOverload<>(&QWidget::update));
    connect(listViewDevices->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PatchDialog::setDeviceSelection);
    // Unbinds every output of the current universe.
    connect(pushButtonClearOutput, &QPushButton::clicked, listViewDevices, &QAbstractItemView::clearSelection);
    // Patch needs picked fixtures and Clear bound outputs; with nothing to take they are off.
    auto updateKeys = [this] {
        QItemSelectionModel* fixtures = listViewFixtures->selectionModel();
        QItemSelectionModel* devices = listViewDevices->selectionModel();
        pushButtonPatch->setEnabled(fixtures && fixtures->hasSelection());
        pushButtonClearOutput->setEnabled(devices && devices->hasSelection());
    };
    connect(listViewFixtures->selectionModel(), &QItemSelectionModel::selectionChanged, this, updateKeys);
    connect(listViewDevices->selectionModel(), &QItemSelectionModel::selectionChanged, this, updateKeys);
    // The device rows must exist before the tabs: the first tab added to an empty bar becomes
    // current, which runs changeTab and selects that universe's outputs among the rows.
    updateDevicesList();
    updateTabs();
    updateKeys();
    // Insertions share the slot with removals, since it looks only at the parent and recounts the
    // tabs. This also brings a tab back when a removed universe is restored by undo.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &PatchDialog::rowsRemoved);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &PatchDialog::rowsRemoved);
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& tl, const QModelIndex& br) { dataChanged(tl, br); });
    connect(pushButtonAddUniverse, &QPushButton::clicked, this, &PatchDialog::addUniverse);
    // Called outright because a setup without universes adds no tab and so sends no
    // currentChanged; the patch list would then stay at the model's top level.
    changeTab(0);
    // By name: a fixture linked now may be gone by the time the copy is put back.
    if (KX::ShowFileItem* fixtures = fixturesFolder()) {
        foundFixtures.reset(fixtures->clone());
        foundFixtures->unresolveLinks();
    }
    if (KX::ShowFileItem* universes = universesFolder()) {
        foundUniverses.reset(universes->clone());
        foundUniverses->unresolveLinks();
    }
    if (QUndoStack* stack = lightingStack()) {
        // The floor for Cancel: steps below this index were on the stack before the window opened.
        undoIndex = stack->index();
        connect(stack, &QUndoStack::indexChanged, this, &PatchDialog::stackIndexChanged);
        connect(m_model, &ShowFileModel::undoExecuted, this, [this] {
            replaying = true;
            // An undo on another stack changes no index here.
            QTimer::singleShot(0, this, [this] { replaying = false; });
        });
    }
}

PatchDialog::~PatchDialog()
{
    // The child widgets go after this part of the window; what they signal on the way must not
    // reach it.
    tabBar->disconnect(this);
    if (renameEdit)
        renameEdit->disconnect(this);
    listViewDevices->selectionModel()->disconnect(this);
    m_model->disconnect(this);
    if (QUndoStack* stack = lightingStack())
        stack->disconnect(this);
}

// Creates the widgets the rest of the class uses without a null check, so it has to run first in
// the constructor. The grid has a row each for fixtures, tab bar, universe patch and outputs, with
// titles in column 0, views in column 1 and keys in column 2.
void PatchDialog::buildForm()
{
    setObjectName(QStringLiteral("PatchDialog"));
    setWindowIcon(QIcon(QStringLiteral(":/res/patch.svg")));
    resize(1221, 733);
    setWindowTitle(QCoreApplication::translate("PatchDialog", "Fixture Patch"));

    auto* verticalLayout_4 = new QVBoxLayout(this);
    auto* gridLayout = new QGridLayout;
    verticalLayout_4->addLayout(gridLayout);

    labelFixtures = makeSideTitle(this, QStringLiteral("labelFixtures"),
                                  QCoreApplication::translate("PatchDialog", "Fixtures"));
    gridLayout->addWidget(labelFixtures, 0, 0);
    listViewFixtures = new QListView(this);
    listViewFixtures->setObjectName(QStringLiteral("listViewFixtures"));
    listViewFixtures->setDragEnabled(true);
    listViewFixtures->setDragDropMode(QAbstractItemView::DragDrop);
    listViewFixtures->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listViewFixtures->setFlow(QListView::LeftToRight);
    listViewFixtures->setWrapping(true);
    listViewFixtures->setWordWrap(true);
    gridLayout->addWidget(listViewFixtures, 0, 1);
    auto* verticalLayout_2 = new QVBoxLayout;
    pushButtonAdd = makeLightingKey(this, QStringLiteral("pushButtonAdd"),
                                    QCoreApplication::translate("PatchDialog", "&Add..."));
    // A click leaves a checkable key pressed, so addFixtures unchecks it again before it opens the
    // selector.
    pushButtonAdd->setCheckable(true);
    pushButtonPatch = makeLightingKey(this, QStringLiteral("pushButtonPatch"),
                                      QCoreApplication::translate("PatchDialog", "Patch"));
    verticalLayout_2->addWidget(pushButtonAdd);
    verticalLayout_2->addWidget(pushButtonPatch);
    verticalLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    gridLayout->addLayout(verticalLayout_2, 0, 2);

    tabBar = new QTabBar(this);
    tabBar->setObjectName(QStringLiteral("tabBar"));
    tabBar->setFixedHeight(30);
    tabBar->setTabsClosable(true);
    tabBar->setExpanding(false);
    gridLayout->addWidget(tabBar, 1, 1);

    labelUniverse = makeSideTitle(this, QStringLiteral("labelUniverse"),
                                  QCoreApplication::translate("PatchDialog", "Universe Patch"));
    gridLayout->addWidget(labelUniverse, 2, 0);
    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    // The selector names this one splitter, which keeps the rule from spreading to the views
    // inside it.
    splitter->setStyleSheet(QStringLiteral("QSplitter#splitter { background: transparent; }"));
    patchView = new PatchView(splitter);
    patchView->setObjectName(QStringLiteral("patchView"));
    QSizePolicy gridPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    gridPolicy.setHorizontalStretch(3);
    patchView->setSizePolicy(gridPolicy);
    patchView->setMinimumHeight(200);
    patchView->setStyleSheet(QString::fromLatin1(GridStyleSheet));
    patchView->setSelectionMode(QAbstractItemView::SingleSelection);
    listViewPatch = new QListView(splitter);
    listViewPatch->setObjectName(QStringLiteral("listViewPatch"));
    QSizePolicy listPolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    listPolicy.setHorizontalStretch(1);
    listViewPatch->setSizePolicy(listPolicy);
    listViewPatch->setMinimumWidth(200);
    listViewPatch->setBaseSize(200, 0);
    splitter->addWidget(patchView);
    splitter->addWidget(listViewPatch);
    gridLayout->addWidget(splitter, 2, 1);
    auto* verticalLayout_3 = new QVBoxLayout;
    pushButtonAddUniverse = makeLightingKey(this, QStringLiteral("pushButtonAddUniverse"),
                                            QCoreApplication::translate("PatchDialog", "Add"));
    verticalLayout_3->addWidget(pushButtonAddUniverse);
    verticalLayout_3->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    gridLayout->addLayout(verticalLayout_3, 2, 2);

    labelOutputs = makeSideTitle(this, QStringLiteral("labelOutputs"),
                                 QCoreApplication::translate("PatchDialog", "DMX Outputs"));
    // VertLabel's hint is transposed, so its height is the length of the text. A title needing 90
    // pixels still gets 120, and a longer translation needing 150 gets 150 and is not cut.
    labelOutputs->setMinimumHeight(std::max(120, labelOutputs->minimumSizeHint().height()));
    gridLayout->addWidget(labelOutputs, 3, 0);
    listViewDevices = new QListView(this);
    listViewDevices->setObjectName(QStringLiteral("listViewDevices"));
    listViewDevices->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listViewDevices->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listViewDevices->setFlow(QListView::LeftToRight);
    listViewDevices->setWrapping(true);
    listViewDevices->setWordWrap(true);
    gridLayout->addWidget(listViewDevices, 3, 1);
    auto* verticalLayout = new QVBoxLayout;
    pushButtonClearOutput = makeLightingKey(this, QStringLiteral("pushButtonClearOutput"),
                                            QCoreApplication::translate("PatchDialog", "Clear"));
    verticalLayout->addWidget(pushButtonClearOutput);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    gridLayout->addLayout(verticalLayout, 3, 2);

    // The universe patch weighs 10 against 1 each for fixtures and outputs, so it takes most of
    // the height. The tab bar's row has no stretch and keeps its fixed 30 pixels.
    gridLayout->setRowStretch(0, 1);
    gridLayout->setRowStretch(2, 10);
    gridLayout->setRowStretch(3, 1);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout_4->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &PatchDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &PatchDialog::reject);

    actionDelete = new QAction(QCoreApplication::translate("PatchDialog", "Delete"), this);
    actionDelete->setObjectName(QStringLiteral("actionDelete"));
    actionDelete->setShortcut(QKeySequence(QStringLiteral("Del")));
    // Del works wherever the focus is in this window, but only because the constructor also adds
    // the action to the dialog; an action that belongs to no widget has no working shortcut.
    actionDelete->setShortcutContext(Qt::WindowShortcut);
}

// --- The setup ---------------------------------------------------------------------------

KX::ShowFileItem* PatchDialog::setup() const
{
    return m_services.lightingSetup();
}

KX::ShowFileItem* PatchDialog::fixturesFolder() const
{
    // Looked up anew on each call instead of being kept, so a caller sees the folder as it is now.
    // Null when there is no setup or it has no such folder.
    KX::ShowFileItem* s = setup();
    return s ? s->firstChildOfType(T::Fixtures) : nullptr;
}

KX::ShowFileItem* PatchDialog::universesFolder() const
{
    KX::ShowFileItem* s = setup();
    return s ? s->firstChildOfType(T::VirtualUniverses) : nullptr;
}

// Tab index and child row are the same number, and the other methods rely on that. The bar's -1
// for "no tab", an index past the end and a child of another type all give null, so callers can
// pass an index unchecked.
KX::ShowFileItem* PatchDialog::universeAt(int idx) const
{
    KX::ShowFileItem* folder = universesFolder();
    if (!folder || idx < 0 || unsigned(idx) >= folder->childCount())
        return nullptr;
    KX::ShowFileItem* item = folder->child(unsigned(idx));
    return item && item->typeId() == T::Universe ? item : nullptr;
}

QUndoStack* PatchDialog::lightingStack() const
{
    return m_model ? m_model->undoStack(LightingStack) : nullptr;
}

void PatchDialog::stackIndexChanged(int index)
{
    QUndoStack* stack = lightingStack();
    // The flag is taken and reset at once, since one notice covers one index change; left set, it
    // would make the next real push look like a replay.
    const bool replay = replaying;
    replaying = false;
    // Undoing the last remaining step also gives index 0, but the step stays on the stack for redo
    // and count is still 1. Both being 0 means the stack was emptied.
    if (stack && index == 0 && stack->count() == 0) {
        // Cleared: the window's steps went with it; Cancel falls back on what it found.
        stackCleared = stackCleared || edited;
        // Later steps start from the bottom of the emptied stack, so the old floor no longer fits.
        // If the window had made no step before the clear, Cancel goes on using the stack from
        // here.
        undoIndex = 0;
        ownCommands.clear();
        return;
    }
    // Only a push puts a new step on top; undo and redo move over known ones.
    if (replay || !stack || index <= 0 || index != stack->count())
        return;
    // Index and count alone cannot tell a push from a redo: with 3 steps, one undo and one redo
    // end at index 3 of 3, just as a third push does. The replay flag has sorted that out above.
    const QUndoCommand* top = stack->command(index - 1);
    // The scope is a count, not a flag, so one may open inside another and steps stay this
    // window's until the outermost ends.
    if (recording > 0) {
        ownCommands.insert(top);
        edited = true;
    } else {
        ownCommands.erase(top);
    }
}

// --- Devices -----------------------------------------------------------------------------

void PatchDialog::updateDevicesList()
{
    // Rows are filled in place from the top, with n as the next row to write. With A and B offered
    // and an unknown C bound to a universe, C becomes a third row; if five rows stood there
    // before, the last two are cut at the end.
    m_services.updateDevices();
    int n = 0;
    auto setRow = [this, &n](const std::string& name, bool available) {
        const QString text = QString::fromStdString(name);
        const QIcon icon(available ? QStringLiteral(":/res/universe-g.svg") : QStringLiteral(":/res/universe-r.svg"));
        QStandardItem* item = deviceModel->item(n);
        if (!item) {
            item = new QStandardItem;
            deviceModel->setItem(n, item);
        }
        item->setText(text);
        item->setData(text, DeviceNameRole);
        item->setIcon(icon);
        ++n;
    };
    for (KX::DmxDevice* device : FixtureAutoPatch::offeredOutputs())
        setRow(device->name(), device->isAvailable() != 0);
    KX::DeviceRegistry* registry = KX::DeviceRegistry::instance();
    if (KX::ShowFileItem* folder = universesFolder()) {
        for (KX::ShowFileItem* child : folder->children()) {
            auto* universe = dynamic_cast<KX::Lighting::Universe*>(child);
            if (!universe)
                continue;
            // A bound output whose device the registry does not know still gets a row, with the
            // red icon. Without one it could not be selected, and the next selection change would
            // drop it from its universe, since setDeviceSelection writes back just the selected
            // rows.
            for (const std::string& name : universe->outputs()) {
                if (!registry || !registry->findDmxDevice(name))
                    setRow(name, false);
            }
        }
    }
    deviceModel->setRowCount(n);
}

void PatchDialog::updateDeviceSelection()
{
    // Clearing and selecting below both signal setDeviceSelection. Without this flag the clear
    // alone would write an empty list to the universe and unbind all its outputs. The key update
    // is not held back, so Clear still follows the selection.
    updating = true;
    QItemSelectionModel* selection = listViewDevices->selectionModel();
    selection->clearSelection();
    // With no current universe the cast gives null and the list is left with nothing selected.
    if (auto* universe = dynamic_cast<KX::Lighting::Universe*>(universeAt(tabBar->currentIndex()))) {
        for (const std::string& name : universe->outputs()) {
            const QString text = QString::fromStdString(name);
            for (int row = 0; row < deviceModel->rowCount(); ++row) {
                if (deviceModel->item(row)->data(DeviceNameRole).toString() == text) {
                    selection->select(deviceModel->index(row, 0), QItemSelectionModel::Select);
                    break;
                }
            }
        }
    }
    updating = false;
}

// Writes the user's device selection to the current universe, and returns early while
// updateDeviceSelection is the one changing it.
void PatchDialog::setDeviceSelection()
{
    if (updating)
        return;
    std::vector<std::string> names;
    for (const QItemSelectionRange& range : listViewDevices->selectionModel()->selection()) {
        for (const QModelIndex& index : range.indexes())
            names.push_back(index.data(DeviceNameRole).toString().toStdString());
    }
    auto* current = dynamic_cast<KX::Lighting::Universe*>(universeAt(tabBar->currentIndex()));
    if (!current)
        return;
    bool moved = false;
    // An output is taken from its present holder before it is bound, so that two universes don't
    // drive it. Say universe 1 holds A, the current one holds B, and the user adds A to the
    // selection: B is taken from the current universe without notice, A from universe 1 with moved
    // set, and then both are bound here.
    for (const std::string& name : names) {
        KX::Lighting::Universe* holder = KX::Lighting::LightingSetup::universeForOutput(universesFolder(), name);
        if (holder) {
            holder->removeOutput(name);
            if (holder != current)
                moved = true;
        }
    }
    if (moved) {
        if (UserPrompt* prompt = shellPrompt(&m_services))
            prompt->information(this, tr("Device Moved"), tr("DMX Output has been removed from other Universe."));
    }
    // The whole selection is set, not just what was added, so an output that was deselected is
    // unbound by the same call.
    current->setOutputs(names);
    current->changed();
}

// --- Tabs --------------------------------------------------------------------------------

void PatchDialog::updateTabs()
{
    KX::ShowFileItem* folder = universesFolder();
    const int count = folder ? int(folder->childCount()) : 0;
    // Tabs are matched to universes by position. When the second of three universes goes, the last
    // tab is removed and the second one is given the third universe's name and icon below.
    while (tabBar->count() > count)
        tabBar->removeTab(tabBar->count() - 1);
    for (int i = 0; i < count; ++i) {
        KX::ShowFileItem* universe = folder->child(unsigned(i));
        if (i >= tabBar->count())
            tabBar->addTab(QString());
        tabBar->setTabIcon(i, m_model->data(m_model->indexOfItem(universe), Qt::DecorationRole).value<QIcon>());
        const QString name = QString::fromStdString(universe->name());
        tabBar->setTabText(i, name);
        tabBar->setTabToolTip(i, QStringLiteral("Connection: %1").arg(name));
    }
}

// Points both patch views at the universe of tab idx and selects its outputs. Also runs with -1
// when the last tab goes, which takes the branch for no universe.
void PatchDialog::changeTab(int idx)
{
    // An open editor belongs to the tab being left, so its text is discarded before the views
    // move.
    dropRenameEditor();
    if (KX::ShowFileItem* universe = universeAt(idx)) {
        const QModelIndex root = m_model->indexOfItem(universe);
        patchView->setRootIndex(root);
        listViewPatch->setRootIndex(root);
        for (int row = 0; row < int(universe->childCount()); ++row)
            listViewPatch->setRowHidden(row, false);
        updateDeviceSelection();
    } else {
        // The universe folder with every row hidden: the list shows nothing.
        patchView->setRootIndex(QModelIndex());
        KX::ShowFileItem* folder = universesFolder();
        listViewPatch->setRootIndex(folder ? m_model->indexOfItem(folder) : QModelIndex());
        for (int row = 0; folder && row < int(folder->childCount()); ++row)
            listViewPatch->setRowHidden(row, true);
        updateDeviceSelection();
    }
    patchView->viewport()->update();
}

void PatchDialog::dropRenameEditor()
{
    if (!renameEdit)
        return;
    // Its focus loss while it goes must not apply it.
    renameEdit->disconnect(this);
    renameEdit->deleteLater();
    // renameTab refuses to open an editor while this is set, so it has to be cleared here.
    renameEdit = nullptr;
}

// Opens a line edit on top of the tab; does nothing for an index without a universe or while
// another name is being edited.
void PatchDialog::renameTab(int idx)
{
    if (!universeAt(idx) || renameEdit)
        return;
    QRect rect = tabBar->tabRect(idx);
    // Leaves the icon and the right end of the tab, where the close button may sit, uncovered.
    // With 16 pixel icons and a tab from x 100 to 260, the editor runs from 128 to 230.
    rect.setLeft(rect.left() + tabBar->iconSize().width() + 12);
    rect.setRight(rect.right() - 30);
    renameEdit = new QLineEdit(tabBar);
    renameEdit->setGeometry(rect);
    renameEdit->setText(QString::fromStdString(universeAt(idx)->name()));
    renameIndex = idx;
    connect(renameEdit, &QLineEdit::editingFinished, this, &PatchDialog::renameTabCommit);
    renameEdit->show();
    renameEdit->setFocus();
}

// Runs on Return and on focus loss, which can both come for one edit. The first call disconnects
// the editor and clears renameEdit before it touches the model, so a second finds nothing to do.
void PatchDialog::renameTabCommit()
{
    if (!renameEdit)
        return;
    QLineEdit* editor = renameEdit;
    editor->disconnect(this);
    renameEdit = nullptr;
    // The universe is looked up again by index, as it may have gone while the editor was open; the
    // text is then dropped.
    if (KX::ShowFileItem* universe = universeAt(renameIndex)) {
        // An unchanged name is not written, so opening and leaving the editor makes no undo step.
        if (editor->text().toStdString() != universe->name()) {
            beginOwnEdit();
            m_model->setData(m_model->indexOfItem(universe), editor->text(), Qt::EditRole);
            endOwnEdit();
        }
    }
    // This runs inside the editor's own signal, so it must outlive the call; deleting it directly
    // would destroy the sender while it is still emitting.
    editor->deleteLater();
}

// Removes the universe from the model and leaves the tab alone: the model's rowsRemoved signal
// leads to updateTabs, which drops the tab.
void PatchDialog::closeTab(int idx)
{
    if (KX::ShowFileItem* universe = universeAt(idx)) {
        beginOwnEdit();
        m_model->removeRows(idx, 1, m_model->indexOfItem(universesFolder()));
        endOwnEdit();
        (void)universe;
    }
    // Rows behind the closed one have moved up, so renameIndex may now mean another universe:
    // after closing tab 1, what was being renamed at 2 sits at 1.
    dropRenameEditor();
}

// --- Universes and patching --------------------------------------------------------------

void PatchDialog::autoPatch()
{
    QItemSelectionModel* selection = listViewFixtures->selectionModel();
    if (!selection || !selection->hasSelection())
        return;
    std::vector<KX::Lighting::Fixture*> fixtures;
    for (const QModelIndex& index : selection->selectedIndexes()) {
        KX::ShowFileItem* item = m_model->itemFromIndexOrNull(index);
        // The type check is what makes the static_cast valid; selected items of other types are
        // skipped.
        if (item && item->typeId() == T::Fixture)
            fixtures.push_back(static_cast<KX::Lighting::Fixture*>(item));
    }
    // Without tabs the current index is -1, which as unsigned would be a huge number, so 0 stands
    // in.
    const unsigned start = tabBar->currentIndex() < 0 ? 0u : unsigned(tabBar->currentIndex());
    beginOwnEdit();
    FixtureAutoPatch::patch(&m_services, fixtures, start, dynamic_cast<KX::Lighting::VirtualUniverses*>(universesFolder()));
    endOwnEdit();
    // Universes added by the patching have their tabs by now through rowsInserted, so count is up
    // to date.
    tabBar->setCurrentIndex(tabBar->count() - 1);
}

void PatchDialog::addUniverse()
{
    beginOwnEdit();
    FixtureAutoPatch::addUniverse(&m_services);
    endOwnEdit();
    KX::ShowFileItem* folder = universesFolder();
    // Stays -1 when there is no folder and when it is empty; the tab bar ignores that index and
    // renameTab returns on it.
    const int last = folder ? int(folder->childCount()) - 1 : -1;
    // Comes before the rename because a tab change drops an open editor, and would drop the new
    // one if the order were turned round.
    tabBar->setCurrentIndex(last);
    renameTab(last);
}

void PatchDialog::addFixtures()
{
    pushButtonAdd->setChecked(false);
    std::unique_ptr<FixtureLibrarySelector> selector(new FixtureLibrarySelector(&m_services));
    // Unlike the Patch key, which starts at the current tab, this passes 0 as the start universe.
    selector->setAutoPatch([this](std::vector<KX::Lighting::Fixture*>& fixtures) {
        FixtureAutoPatch::patch(&m_services, fixtures, 0, dynamic_cast<KX::Lighting::VirtualUniverses*>(universesFolder()));
    });
    // The selector's steps are this window's own: its Cancel takes them back too.
    beginOwnEdit();
    // Blocks until the selector closes, so the edit scope stays open for everything done in it.
    selector->exec();
    endOwnEdit();
}

void PatchDialog::deletePatch()
{
    // The focus decides what goes: fixtures if their list has it, otherwise the selected patch
    // entries, even when the focus is on the tabs or the outputs. The grid's selection covers the
    // patch list too, as they share it.
    beginOwnEdit();
    if (listViewFixtures->hasFocus())
        m_model->removeSelected(LightingStack, listViewFixtures->selectionModel());
    else
        m_model->removeSelected(LightingStack, patchView->selectionModel());
    endOwnEdit();
}

// --- Model changes -----------------------------------------------------------------------

void PatchDialog::rowsRemoved(const QModelIndex& idx, int, int)
{
    // Rows changing inside a universe are patch entries and leave the tabs as they are; only the
    // universe folder's own children count.
    KX::ShowFileItem* folder = universesFolder();
    if (folder && m_model->itemFromIndexOrNull(idx) == folder)
        updateTabs();
}

void PatchDialog::dataChanged(const QModelIndex& tl, const QModelIndex&)
{
    KX::ShowFileItem* item = m_model->itemFromIndexOrNull(tl);
    KX::ShowFileItem* folder = universesFolder();
    // A change to a universe itself may be a new name or icon, or other outputs, so both its tab
    // and the device selection are read again.
    if (item && folder && item->parent() == folder) {
        updateTabs();
        updateDeviceSelection();
    }
}

// --- Closing -----------------------------------------------------------------------------

void PatchDialog::accept()
{
    // The base call hides the dialog first. QDialog answers the closing of a visible dialog with
    // reject(), so close() without it would undo the edits just accepted.
    QDialog::accept();
    close();
}

bool PatchDialog::restoreFoundSetup()
{
    // Compares each folder with its copy and replaces just the ones that differ, so an unchanged
    // setup gets no extra undo step.
    KX::ShowFileItem* fixtures = fixturesFolder();
    KX::ShowFileItem* universes = universesFolder();
    std::vector<KX::ShowFileItem*> treeItems, copies;
    // Folders are compared by their serialized form. If either side is missing the answer is
    // false, and that folder is left alone.
    const auto differs = [](const KX::ShowFileItem* now, const KX::ShowFileItem* found) {
        return now && found && ShowFileModel::serializeItems({const_cast<KX::ShowFileItem*>(now)}) !=
                                   ShowFileModel::serializeItems({const_cast<KX::ShowFileItem*>(found)});
    };
    // Universes first: their entries link the fixtures by name.
    if (differs(universes, foundUniverses.get())) {
        treeItems.push_back(universes);
        // The model gets a fresh clone, and the window keeps its own record. Both lists must grow
        // together, as an item and its copy are paired by position.
        copies.push_back(foundUniverses->clone());
    }
    if (differs(fixtures, foundFixtures.get())) {
        treeItems.push_back(fixtures);
        copies.push_back(foundFixtures->clone());
    }
    if (treeItems.empty())
        return false;
    m_model->modifyItems(tr("Cancel Fixture Patch"), treeItems, copies, true);
    return true;
}

// Cancel, and through QDialog also Escape and closing the window by its frame.
void PatchDialog::reject()
{
    if (stackCleared) {
        // The stack lost this window's steps: its own record stands in for them.
        restoreFoundSetup();
    } else if (QUndoStack* stack = lightingStack()) {
        // Goes down from the top while the steps are this window's. With a floor of 3 and own
        // steps 4 and 5, target goes from 5 to 3 and no question is asked. If step 5 of 6 is
        // another window's, it stops at 5, and the question decides between 3 and staying at 5,
        // which leaves own step 4 in place too.
        int target = stack->index();
        while (target > undoIndex && ownCommands.count(stack->command(target - 1)))
            --target;
        if (target > undoIndex) {
            // Another window's step lies between this window's steps and the top.
            UserPrompt* prompt = shellPrompt(&m_services);
            if (prompt &&
                prompt->question(this, tr("Discard Other Edits?"),
                                 tr("Cancel would also undo lighting edits made in other windows since this "
                                    "window opened. Undo them too?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
                target = undoIndex;
        }
        // Undoes down to target in one go. If the user had already undone past the floor, target
        // is still the present index and nothing changes.
        stack->setIndex(target);
    }
    QDialog::reject();
    close();
}

void PatchDialog::keyPressEvent(QKeyEvent* event)
{
    // A line edit passes Return on after handling it, and QDialog would then press its default
    // button. Taking the key here keeps the end of a tab rename from closing the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

EditorWindow* createPatchDialog()
{
    // The window is made without a parent to delete it; the WA_DeleteOnClose set in the
    // constructor frees it when it closes.
    return ControllerShellServices::makeWindow(
        WindowKind::PatchDialog, [](ShellServices& services) { return new PatchDialog(services); });
}

} // namespace Settings
