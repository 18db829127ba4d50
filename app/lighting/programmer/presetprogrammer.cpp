// The programmer window: construction, closing, settings, lighting setup files and the edit
// commands that act on the list with the keyboard focus.
#include "app/lighting/programmer/presetprogrammer.h"

#include "app/lighting/keys/attributepixmap.h"
#include "app/lighting/keys/digicheck.h"
#include "app/lighting/keys/digipush.h"
#include "app/lighting/programmer/cuelistdelegate.h"
#include "app/lighting/programmer/presetfixturedelegate.h"
#include "app/widgets/multislider.h"
#include "app/shell/controllershellservices.h"
#include "app/showtree/filedropguard.h"
#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "app/widgets/waveformcombo.h"
#include "engine/lighting/cuelist.h"
#include "engine/lighting/lightingsetup.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/lighting/output/presetoutputsource.h"
#include "engine/model/typeids.h"
#include "engine/output/playback/projectormanager.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QSettings>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>

namespace T = KX::TypeId;

namespace {

// Both keys are used for writing in closeEvent and for reading in the constructor; a renamed key
// makes the window open with its default layout.
const char* const GeometryKey = "programmer/geometry";
const char* const WindowStateKey = "programmer/windowState";
// Goes into saveState and is compared by restoreState. Qt refuses a stored layout whose version
// differs, so raising the number discards layouts saved with toolbars or docks that no longer fit.
constexpr int WindowStateVersion = 0;
constexpr int FullScreenCloseDelayMs = 1500;

} // namespace

// The order of the steps matters. The form must exist before any widget is touched, the models
// before the selection models they bring along, and the connections before the first
// updateAttributes and setCurrentIndex. The stored layout comes last, when the docks it describes
// are in place.
PresetProgrammer::PresetProgrammer(ShellServices& services, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_model(services.model())
{
    registerLightingResources();
    // 1. The state starts empty; the fog timer ends a shot.
    fogTimer.setSingleShot(true);
    connect(&fogTimer, &QTimer::timeout, this, &PresetProgrammer::timerFogDurationTimeout);

    // 2. The form.
    setupUi(this);
    // Closing deletes the window, so the destructor runs after an accepted closeEvent and no
    // caller may keep the pointer beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    m_panTiltPadShown = true;

    // 3. The output source: the fixture manager asks it for the live state every tick.
    outputSource = std::make_unique<KX::PresetOutputSource>();
    // The source is given the address of outputPreset, a member, so the window must withdraw the
    // source before that member is destroyed. The destructor does this first. Without a projector
    // manager the window still works, but its source is registered nowhere.
    outputSource->setPreset(&outputPreset);
    if (KX::ProjectorManager* projectors = m_services.projectorManager())
        projectors->addSource(outputSource.get());

    // 4. The cue list chooser over the setup's cue list folder.
    comboBoxCueList->setModel(m_model);
    fogDuration = 1000;
    updating = false;

    // 5. The master level, and a blackout left on by an earlier window.
    showMaster();

    // 6. The lists over the model; the fixtures and groups share one selection.
    fixtureSelection = new QItemSelectionModel(m_model, this);
    listViewFixtures->setModel(m_model);
    listViewFixtures->setItemDelegate(new PresetFixtureDelegate(this, 0));
    listViewFixtures->setSelectionModel(fixtureSelection);
    listViewGroups->setModel(m_model);
    listViewGroups->setItemDelegate(new PresetFixtureDelegate(this, 1));
    listViewGroups->setSelectionModel(fixtureSelection);
    listViewPresets->setModel(m_model);
    listViewCueList->setModel(m_model);
    for (QListView* list : {listViewFixtures, listViewGroups, listViewPresets, listViewCueList})
        FileDropGuard::watch(list);
    // Runs after every setModel, which puts a view's root back to the top of the model, and before
    // the chooser's signals are connected further down.
    rootViews();

    // 7. Connections.
    connect(actionLightingNew, &QAction::triggered, this, &PresetProgrammer::fileNew);
    connect(actionLightingOpen, &QAction::triggered, this, &PresetProgrammer::fileOpen);
    // The overload has to be named. The action's signal carries its checked flag, and
    // fileSave(bool) would take that flag as its "ask" argument; the version without arguments
    // drops it. The edit commands and clearPreset have overloads too and are picked the same way.
    connect(actionLightingSave, &QAction::triggered, this, qOverload<>(&PresetProgrammer::fileSave));
    connect(actionLightingSaveAs, &QAction::triggered, this, &PresetProgrammer::fileSaveAs);
    connect(actionClose, &QAction::triggered, this, &PresetProgrammer::closeTrig);
    connect(actionQuit, &QAction::triggered, this, [this] { m_services.quit(); });
    connect(actionCut, &QAction::triggered, this, qOverload<>(&PresetProgrammer::editCut));
    connect(actionCopy, &QAction::triggered, this, qOverload<>(&PresetProgrammer::editCopy));
    connect(actionPaste, &QAction::triggered, this, qOverload<>(&PresetProgrammer::editPaste));
    connect(actionRemove, &QAction::triggered, this, qOverload<>(&PresetProgrammer::editRemove));
    connect(actionInsert, &QAction::triggered, this, &PresetProgrammer::editInsert);
    connect(actionSelect_All, &QAction::triggered, this, qOverload<>(&PresetProgrammer::editSelectAll));
    connect(actionInvert_Selection, &QAction::triggered, this, &PresetProgrammer::editInvertSelection);
    connect(actionClear, &QAction::triggered, this, qOverload<>(&PresetProgrammer::clearPreset));
    // The menu's "Live" is the button's twin.
    connect(actionLive, &QAction::toggled, buttonLive, &QAbstractButton::setChecked);
    // The two connections do not chase each other: setChecked emits toggled only when the state
    // really changes, so the second call finds the state already set and ends the round.
    connect(buttonLive, &QAbstractButton::toggled, actionLive, &QAction::setChecked);
    connect(actionPatch, &QAction::triggered, this, [this] { m_services.showWindow(ShellServices::Window::PatchDialog); });
    connect(actionFog, &QAction::triggered, this, &PresetProgrammer::fog);
    connect(actionFogDuration, &QAction::triggered, this, &PresetProgrammer::setFogDuration);
    connect(actionArtNetSettings, &QAction::triggered, this, [this] { m_services.artNetSettings(); });
    connect(actionHelp, &QAction::triggered, this, &PresetProgrammer::help);
    connect(actionAbout, &QAction::triggered, this, [this] { m_services.about(); });

    connect(buttonFixtureNew, &QAbstractButton::clicked, this, &PresetProgrammer::fixtureNew);
    connect(buttonHIghlight, &QAbstractButton::toggled, this, &PresetProgrammer::updateAttributes);
    connect(buttonGroupFixtures, &QAbstractButton::clicked, this, &PresetProgrammer::fixtureGroup);
    connect(fixtureSelection, &QItemSelectionModel::selectionChanged, this,
            &PresetProgrammer::updateAttributes);
    connect(pushButtonClear, &QAbstractButton::clicked, this, qOverload<>(&PresetProgrammer::clearPreset));
    connect(buttonLive, &QAbstractButton::toggled, this, &PresetProgrammer::updateProgrammerOutput);
    outputStateLabel = new QLabel(this);
    outputStateLabel->setObjectName(QStringLiteral("labelOutputState"));
    // Its own width only: the bar's left part keeps room for what the commands report.
    statusBar()->addPermanentWidget(outputStateLabel);
    showOutputState();
    connect(checkBoxStoreAll, &QAbstractButton::toggled, this, &PresetProgrammer::storeAllToggled);
    connect(pushButtonStorePreset, &QAbstractButton::clicked, this, &PresetProgrammer::storePreset);
    connect(pushButtonNewPreset, &QAbstractButton::clicked, this, &PresetProgrammer::newPreset);
    connect(listViewPresets, &QAbstractItemView::doubleClicked, this, &PresetProgrammer::callPreset);
    connect(sliderMaster, &QSlider::valueChanged, this, &PresetProgrammer::masterSliderChanged);
    connect(doubleSpinBoxMaster, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &PresetProgrammer::masterSpinboxChanged);
    connect(pushButtonBlackout, &QAbstractButton::toggled, this, &PresetProgrammer::blackOutToggled);
    connect(pushButtonReset, &QAbstractButton::clicked, this, &PresetProgrammer::reset);
    connect(comboBoxCueList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PresetProgrammer::changeCueList);
    // A typed name is one rename when the typing ends (Return or focus out), not one per key;
    // Return renames the current list instead of adding an entry.
    comboBoxCueList->setInsertPolicy(QComboBox::NoInsert);
    // A combo box has a line edit only while it is editable; otherwise there is no name to type
    // and nothing to connect.
    if (QLineEdit* edit = comboBoxCueList->lineEdit())
        connect(edit, &QLineEdit::editingFinished, this, &PresetProgrammer::setCueListName);
    connect(toolButtonAddCueList, &QAbstractButton::clicked, this, &PresetProgrammer::insertCueList);
    connect(toolButtonRemoveCueList, &QAbstractButton::clicked, this, &PresetProgrammer::removeCueList);
    connect(listViewCueList, &QAbstractItemView::doubleClicked, this, &PresetProgrammer::callCue);
    connect(doubleSpinBoxFadeIn, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &PresetProgrammer::fadeInChanged);
    connect(doubleSpinBoxFadeOut, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &PresetProgrammer::fadeOutChanged);
    connect(doubleSpinBoxDelayIn, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &PresetProgrammer::delayInChanged);
    connect(doubleSpinBoxDelayOut, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &PresetProgrammer::delayOutChanged);
    connect(toolButtonLock, &QAbstractButton::toggled, this, &PresetProgrammer::lockToggled);
    connect(comboBoxPath, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PresetProgrammer::comboBoxPathChanged);
    connect(pushButtonStoreCue, &QAbstractButton::clicked, this, &PresetProgrammer::storeCue);
    connect(pushButtonAddStep, &QAbstractButton::clicked, this, &PresetProgrammer::addCueStep);
    connect(pushButtonRemoveCue, &QAbstractButton::clicked, this, &PresetProgrammer::removeCue);
    // A removed cue list, or a setup replaced under the window, must not stay current.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &PresetProgrammer::resolveCueList);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        rootViews();
        resolveCueList();
    });

    // The dock supplies its own checkable action, which stays in step with the dock however it is
    // shown or hidden.
    menuView->addAction(dockWidgetCueList->toggleViewAction());
    labelMasterImage->setPixmap(QIcon(QStringLiteral(":res/dimmer.svg")).pixmap(50, 50));
    scrollAreaAttributesContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaAttributesContents { background-color: transparent; }"));
    new QHBoxLayout(scrollAreaAttributesContents);
    menuProgrammer->removeAction(actionClear_Selected);
    menuProgrammer->removeAction(actionClear_Selection);
    listViewCueList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listViewCueList->setItemDelegate(new CueListDelegate(listViewCueList));
    TimeLine::fillWaveformComboBox(comboBoxPath);

    // What the commands can do follows the focus, the selections, the clipboard, the setup and
    // the output the fixture manager holds.
    connect(qApp, &QApplication::focusChanged, this, &PresetProgrammer::updateCommandStates);
    // The clipboard is parsed here, when it changes, and not in updateCommandStates, which also
    // runs on each universeUpdate and would otherwise decode the same items again and again.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        readClipboard();
        updateCommandStates();
    });
    readClipboard();
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(listViewPresets),
                                    static_cast<QAbstractItemView*>(listViewCueList)})
    {
        // The selection models exist only because setModel ran above. A later setModel or
        // setSelectionModel on these views would leave the connections on the old object, and the
        // commands would stop following the selection.
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &PresetProgrammer::updateCommandStates);
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &PresetProgrammer::updateCommandStates);
    }
    connect(comboBoxCueList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PresetProgrammer::updateCommandStates);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &PresetProgrammer::updateCommandStates);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &PresetProgrammer::updateCommandStates);
    connect(m_model, &QAbstractItemModel::modelReset, this, &PresetProgrammer::updateCommandStates);
    connect(checkBoxStoreAll, &QCheckBox::stateChanged, this, &PresetProgrammer::updateCommandStates);
    if (KX::FixtureManager* manager = m_services.fixtureManager())
        connect(manager, &KX::FixtureManager::universeUpdate, this, &PresetProgrammer::updateCommandStates);

    // 8. Faders for the (empty) selection, the first cue list, the stored window layout.
    updateAttributes();
    // Comes after the connections, so a change of index made here reaches changeCueList like a
    // choice by the user. With an empty folder there is no row 0 and the chooser stays without a
    // current entry.
    comboBoxCueList->setCurrentIndex(0);
    QSettings& settings = m_services.settings();
    const QVariant geometry = settings.value(QString::fromLatin1(GeometryKey));
    // On a first start neither key has a value, and the sizes and docks of the form stay as they
    // are.
    if (geometry.isValid())
        restoreGeometry(geometry.toByteArray());
    const QVariant state = settings.value(QString::fromLatin1(WindowStateKey));
    if (state.isValid())
        restoreState(state.toByteArray(), WindowStateVersion);
    updateCommandStates();
}

PresetProgrammer::~PresetProgrammer()
{
    // The source leaves the manager before it is destroyed, otherwise the manager would keep a
    // pointer to a deleted object.
    if (KX::ProjectorManager* projectors = m_services.projectorManager())
        projectors->removeSource(outputSource.get());
    outputSource.reset();
    // A shot under way ends with the window whose timer would have ended it.
    if (fogTimer.isActive() || actionFog->isChecked())
        if (KX::FixtureManager* manager = m_services.fixtureManager())
            manager->setFog(false);
    fogTimer.stop();
    // The child widgets go after this part of the window; what they signal on the way must not
    // reach it.
    m_model->disconnect(this);
    QObject::disconnect(qApp, nullptr, this, nullptr);
    QApplication::clipboard()->disconnect(this);
    listViewPresets->selectionModel()->disconnect(this);
    listViewCueList->selectionModel()->disconnect(this);
    checkBoxStoreAll->disconnect(this);
    if (KX::FixtureManager* manager = m_services.fixtureManager())
        manager->disconnect(this);
    fixtureSelection->disconnect(this);
    comboBoxCueList->disconnect(this);
    deleteFaders();
}

// --- Lookups ----------------------------------------------------------------------------------

KX::ShowFileItem* PresetProgrammer::setup() const
{
    return m_services.lightingSetup();
}

KX::ShowFileItem* PresetProgrammer::setupFolder(uint32_t typeId) const
{
    // Looked up again on each call and not cached, because New and Open replace the content of the
    // setup and with it the folders. Callers must expect null, both without a setup and for a
    // setup that lacks the folder.
    KX::ShowFileItem* lighting = setup();
    return lighting ? lighting->firstChildOfType(typeId) : nullptr;
}

QUndoStack* PresetProgrammer::lightingStack() const
{
    return m_model->undoStack(LightingStack);
}

// Must run again whenever the setup's folders may have been replaced, as a root index points into
// the old rows. The constructor, New, Open and a model reset call it. Lists whose folder is not
// found are disabled.
void PresetProgrammer::rootViews()
{
    auto rootOf = [this](uint32_t type) {
        KX::ShowFileItem* folder = setupFolder(type);
        return folder ? m_model->indexOfItem(folder) : QModelIndex();
    };
    // A view without a folder shows nothing rather than the whole tree.
    auto root = [&](QAbstractItemView* view, uint32_t type) {
        const QModelIndex index = rootOf(type);
        view->setRootIndex(index);
        view->setEnabled(index.isValid());
    };
    root(listViewFixtures, T::Fixtures);
    root(listViewGroups, T::FixtureGroups);
    root(listViewPresets, T::Presets);
    const QModelIndex lists = rootOf(T::CueLists);
    // The earlier value is put back rather than false, so that a caller which already raised the
    // flag still finds it raised after this method returns.
    const bool wasUpdating = updating;
    updating = true;
    comboBoxCueList->setRootModelIndex(lists);
    updating = wasUpdating;
    comboBoxCueList->setEnabled(lists.isValid());
}

KX::Lighting::CueList* PresetProgrammer::cueList() const
{
    // The shared flag is read before the pointer is handed out. Once the list has left the model
    // the pointer may dangle, and only the flag, which this window shares ownership of, can still
    // be read. Callers go through this method instead of using currentCueList directly.
    return currentCueList && currentCueListPresent && *currentCueListPresent ? currentCueList : nullptr;
}

void PresetProgrammer::setCurrentCueList(KX::Lighting::CueList* list)
{
    currentCueList = list;
    // Pointer and token change together here; setting one alone would let cueList() vouch for the
    // wrong object.
    currentCueListPresent = list ? m_model->presenceToken(list) : nullptr;
}

void PresetProgrammer::resolveCueList()
{
    // Removals elsewhere in the tree also arrive here. As long as the current list is still
    // present nothing changes, so the cue view keeps its root and its selection.
    if (cueList())
        return;
    // The chooser's entry now under the current index, when there is one.
    KX::ShowFileItem* lists = setupFolder(T::CueLists);
    const int i = comboBoxCueList->currentIndex();
    // The index may be -1 or lag behind the folder. With two lists left and an index of 2, the
    // test 2 < 2 fails, the item is null, and the cue view ends up without a root and disabled.
    KX::ShowFileItem* item =
        lists && i >= 0 && unsigned(i) < lists->childCount() ? lists->child(unsigned(i)) : nullptr;
    // The static_cast is allowed only because the type id was compared first; a child of another
    // type gives no current list.
    auto* list =
        item && item->typeId() == int(T::CueList) ? static_cast<KX::Lighting::CueList*>(item) : nullptr;
    setCurrentCueList(list);
    listViewCueList->setRootIndex(list ? m_model->indexOfItem(list) : QModelIndex());
    listViewCueList->setEnabled(list != nullptr);
}

// --- The controller's interface -----------------------------------------------------------------

void PresetProgrammer::selectLastCueList()
{
    // With no entries this passes -1, which for a combo box means no current entry.
    comboBoxCueList->setCurrentIndex(comboBoxCueList->count() - 1);
}

void PresetProgrammer::selectCueList(int index)
{
    comboBoxCueList->setCurrentIndex(index);
}

void PresetProgrammer::setCurrentCue(const QModelIndex& cue)
{
    listViewCueList->setCurrentIndex(cue);
}

// --- Closing ------------------------------------------------------------------------------------

void PresetProgrammer::closeTrig()
{
    if (isFullScreen()) {
        showNormal();
        // The close is delayed so that the window can leave full screen first; closeEvent then
        // saves its geometry after that change. The timer has the window as its context object, so
        // nothing is called if the window is destroyed within the 1500 ms.
        QTimer::singleShot(FullScreenCloseDelayMs, this, &QWidget::close);
        return;
    }
    close();
}

void PresetProgrammer::closeEvent(QCloseEvent* event)
{
    event->accept();
    QSettings& settings = m_services.settings();
    // The layout is saved here and not in the destructor, so a window that is deleted without
    // being closed leaves the stored layout unchanged.
    settings.setValue(QString::fromLatin1(GeometryKey), saveGeometry());
    settings.setValue(QString::fromLatin1(WindowStateKey), saveState(WindowStateVersion));
    QMainWindow::closeEvent(event);
}

// --- Lighting setup files -------------------------------------------------------------------

void PresetProgrammer::fileNew()
{
    // The setup object itself stays and only its content is replaced, so whoever holds a pointer
    // to the setup can keep it. Pointers and indexes to anything below it must be fetched again,
    // which is why the views, the cue list and the faders are all renewed at the end.
    KX::ShowFileItem* open = setup();
    if (!open)
        return;
    KX::Lighting::LightingSetup fresh;
    fresh.postLoad();
    open->assignAll(fresh);
    // With no name left, the next save does not start from the file of the setup just replaced.
    fileName.clear();
    // The stack's steps address items by position in the setup that is gone.
    if (QUndoStack* stack = lightingStack())
        stack->clear();
    rootViews();
    resolveCueList();
    comboBoxCueList->setCurrentIndex(0);
    updateAttributes();
}

void PresetProgrammer::fileOpen()
{
    KX::ShowFileItem* open = setup();
    if (!open)
        return;
    std::unique_ptr<KX::ShowFileItem> loaded(m_services.openItemFile(T::LightingSetup, fileName, this));
    // Without a loaded item the method stops before anything has been touched: the open setup, its
    // undo steps and the views stay as they were.
    if (!loaded)
        return;
    open->assignAll(*loaded);
    loaded.reset();
    // Links are resolved only once the new content sits in the open setup and the temporary item
    // is gone.
    open->resolveLinks();
    if (QUndoStack* stack = lightingStack())
        stack->clear();
    rootViews();
    resolveCueList();
    comboBoxCueList->setCurrentIndex(0);
    updateAttributes();
}

bool PresetProgrammer::fileSave()
{
    return fileSave(false);
}

bool PresetProgrammer::fileSave(bool ask)
{
    KX::ShowFileItem* open = setup();
    if (!open)
        return false;
    const bool saved = m_services.saveItemToFile(open, T::LightingSetup, fileName, ask, this);
    // A successful save also empties the undo history, so steps made before it can no longer be
    // taken back. After a failed save they remain. The result tells the caller whether the file
    // was written.
    if (saved) {
        if (QUndoStack* stack = lightingStack())
            stack->clear();
    }
    return saved;
}

bool PresetProgrammer::fileSaveAs()
{
    return fileSave(true);
}

void PresetProgrammer::help()
{
    m_services.goHelp(QStringLiteral("programmer"));
}

// --- Edit commands ------------------------------------------------------------------------------

QAbstractItemView* PresetProgrammer::focusedList() const
{
    // At most one view can have the focus, so the order of the candidates does not matter. Null
    // means that the focus is in the fader area, elsewhere in the window or in another window; the
    // edit commands then do nothing or turn to the faders.
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(listViewFixtures), static_cast<QAbstractItemView*>(listViewGroups),
          static_cast<QAbstractItemView*>(listViewPresets),
          static_cast<QAbstractItemView*>(listViewCueList)}) {
        if (view->hasFocus())
            return view;
    }
    return nullptr;
}

bool PresetProgrammer::faderAreaHasFocus() const
{
    // A fader's own widgets hold the focus inside the area.
    const QWidget* focus = QApplication::focusWidget();
    // The area is compared separately because isAncestorOf is false for the widget itself. The
    // focus widget is null while no window of the program is active.
    return focus && (focus == scrollAreaAttributes || scrollAreaAttributes->isAncestorOf(focus));
}

bool PresetProgrammer::holdsValues() const
{
    return !programmerPreset.isEmpty() || !recalledPreset.isEmpty();
}

void PresetProgrammer::readClipboard()
{
    // Cleared first, so text or anything else without the items format leaves an empty list and
    // Paste goes off.
    clipboardItems.clear();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const QLatin1String format(ShowFileItemMimeData::ItemsFormat);
    if (!data || !data->hasFormat(format))
        return;
    // The items read from the bytes belong to this loop. Only type and name are kept, which is all
    // canPaste asks for, and each item is deleted at once.
    for (KX::ShowFileItem* item : ShowFileModel::readItemsFromBytes(data->data(format), nullptr)) {
        clipboardItems.emplace_back(item->typeId(), item->name());
        delete item;
    }
}

bool PresetProgrammer::canPaste(QAbstractItemView* view) const
{
    KX::ShowFileItem* target = m_model->itemFromIndexOrNull(view->rootIndex());
    // A paste has to be undoable, so a folder without an undo stack takes none.
    if (!target || !m_model->undoStack(m_model->undoStackIndexFor(target)))
        return false;
    // What a paste here would insert: items the folder takes, or fixtures of the setup, which the
    // groups folder makes a group of.
    const KX::ShowFileItem* fixtures = setupFolder(T::Fixtures);
    // One usable item is enough to enable Paste. A copied fixture "Spot 1" is refused by the
    // groups folder itself, but it still counts there if the setup's fixtures folder has a child
    // of that name. If that fixture was deleted after copying, it no longer counts.
    for (const auto& item : clipboardItems) {
        if (target->acceptsChild(item.first))
            return true;
        if (target->typeId() == int(T::FixtureGroups) && item.first == int(T::Fixture) && fixtures &&
            fixtures->findChild(item.second))
            return true;
    }
    return false;
}

bool PresetProgrammer::canGroup() const
{
    KX::ShowFileItem* folder = m_model->itemFromIndexOrNull(listViewGroups->rootIndex());
    if (!folder || folder->typeId() != int(T::FixtureGroups))
        return false;
    std::vector<KX::ShowFileItem*> fixtures, groups;
    selectedFixturesAndGroups(fixtures, groups);
    // Selected groups alone do not count; at least one fixture has to be among the selection.
    return !fixtures.empty();
}

bool PresetProgrammer::canNewPreset() const
{
    KX::ShowFileItem* folder = m_model->itemFromIndexOrNull(listViewPresets->rootIndex());
    return folder && folder->typeId() == int(T::Presets) && !programmerPreset.isEmpty();
}

// Mirrors the dispatch in the edit slots below: the same focused list, the same fallback to the
// fader area. A command added to one side needs its condition on the other. It runs often, on
// focus changes and universe updates, so it should only read state.
void PresetProgrammer::updateCommandStates()
{
    QAbstractItemView* view = focusedList();
    const bool inFaders = !view && faderAreaHasFocus();
    QItemSelectionModel* selection = view ? view->selectionModel() : nullptr;
    const bool selected = selection && !selection->selectedIndexes().isEmpty();
    const QModelIndex root = view ? view->rootIndex() : QModelIndex();
    const int rows = root.isValid() ? m_model->rowCount(root) : 0;
    // Select All changes nothing once every row of the list is selected.
    int selectedRows = 0;
    if (selection && root.isValid())
        for (const QModelIndex& index : selection->selectedIndexes())
            if (index.column() == 0 && index.parent() == root)
                ++selectedRows;

    // "selected" does not look at the parent, so with the focus on the groups, selected fixtures
    // alone also enable Cut, Copy and Remove. That fits the commands, which work on the whole
    // shared selection and not just on the focused list.
    actionCut->setEnabled(selected && lightingStack());
    actionCopy->setEnabled(selected);
    actionPaste->setEnabled(view && canPaste(view));
    actionRemove->setEnabled(selected || (inFaders && holdsValues()));
    bool insert = false;
    if (view == listViewFixtures)
        insert = true;
    else if (view == listViewGroups)
        insert = canGroup();
    else if (view == listViewPresets)
        insert = canNewPreset();
    else if (view == listViewCueList)
        insert = cueList() != nullptr;
    actionInsert->setEnabled(insert);
    // In the fader area Select All means "store all", so it is off without faders and once the box
    // is fully checked. A partly checked box still leaves something to do.
    actionSelect_All->setEnabled((view && selection && selectedRows < rows) ||
                                 (inFaders && !faders.empty() && checkBoxStoreAll->checkState() != Qt::Checked));
    actionInvert_Selection->setEnabled(view && selection && rows > 0);

    actionClear->setEnabled(holdsValues());
    pushButtonClear->setEnabled(holdsValues());
    buttonGroupFixtures->setEnabled(canGroup());
    pushButtonNewPreset->setEnabled(canNewPreset());
    const QItemSelectionModel* presets = listViewPresets->selectionModel();
    KX::FixtureManager* manager = m_services.fixtureManager();
    const QModelIndex lists = comboBoxCueList->rootModelIndex();
    const int list = comboBoxCueList->currentIndex();
    // The row is checked against the model as well, since the chooser's index alone does not prove
    // that the entry is still there while rows are being removed.
    toolButtonRemoveCueList->setEnabled(lists.isValid() && list >= 0 && list < m_model->rowCount(lists));
    pushButtonAddStep->setEnabled(cueList() != nullptr);
    pushButtonRemoveCue->setEnabled(currentCue() != nullptr);
    // Reset stays available while anything is left to undo on stage or in the window: values held,
    // a selection, a preset in the fixture manager's output or highlighted fixtures.
    pushButtonReset->setEnabled(holdsValues() || fixtureSelection->hasSelection() || (presets && presets->hasSelection()) ||
                                (manager && (!manager->outputPreset().isEmpty() || !manager->highlightedFixtures().empty())));
}

void PresetProgrammer::editCut()
{
    if (QAbstractItemView* view = focusedList())
        editCut(view);
}

void PresetProgrammer::editCopy()
{
    if (QAbstractItemView* view = focusedList())
        editCopy(view);
}

void PresetProgrammer::editPaste()
{
    if (QAbstractItemView* view = focusedList())
        editPaste(view);
}

void PresetProgrammer::editSelectAll()
{
    if (QAbstractItemView* view = focusedList())
        editSelectAll(view, QItemSelectionModel::Select);
    else if (faderAreaHasFocus())
        storeAllToggled(true);
}

void PresetProgrammer::editInvertSelection()
{
    if (QAbstractItemView* view = focusedList())
        editSelectAll(view, QItemSelectionModel::Toggle);
}

void PresetProgrammer::editRemove()
{
    if (QAbstractItemView* view = focusedList())
        editRemove(view);
    else if (faderAreaHasFocus())
        clearPreset();
}

void PresetProgrammer::editInsert()
{
    QAbstractItemView* view = focusedList();
    if (view == listViewFixtures)
        fixtureNew();
    else if (view == listViewGroups)
        fixtureGroup();
    else if (view == listViewPresets)
        newPreset();
    else if (view == listViewCueList)
        addCueStep();
}

void PresetProgrammer::editCut(QAbstractItemView* view)
{
    QUndoStack* stack = lightingStack();
    QItemSelectionModel* selection = view->selectionModel();
    // Nothing selected: no empty step, which would also drop what Redo still holds.
    if (!stack || !selection || !selection->hasSelection())
        return;
    // The macro joins the steps recorded in between, so a single Undo brings the items back. Copy
    // must come first because it reads the items through the selection that Remove then takes
    // away. Every beginMacro needs its endMacro, so no early return may be placed between them.
    stack->beginMacro(tr("Cut Items"));
    editCopy(view);
    editRemove(view);
    stack->endMacro();
}

void PresetProgrammer::editCopy(QAbstractItemView* view)
{
    QItemSelectionModel* selection = view->selectionModel();
    const QModelIndexList indexes = selection ? selection->selectedIndexes() : QModelIndexList();
    if (indexes.isEmpty())
        return;
    // The clipboard takes ownership of the data. Its dataChanged signal then refreshes the cached
    // item list, so Paste is enabled without a further call here.
    if (QMimeData* data = m_model->mimeData(indexes))
        QApplication::clipboard()->setMimeData(data);
}

void PresetProgrammer::editPaste(QAbstractItemView* view)
{
    const QModelIndex root = view->rootIndex();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!root.isValid() || !data)
        return;
    // The fixtures and groups lists share one current index: only one of this list counts.
    const QModelIndex current = view->currentIndex();
    // Pasted items go directly below the current one: with row 2 current they are inserted at row
    // 3. Without a current row in this list they go to the top, at row 0.
    const int row = current.isValid() && current.parent() == root ? current.row() + 1 : 0;
    m_model->dropMimeData(data, Qt::CopyAction, row, 0, root);
}

void PresetProgrammer::editSelectAll(QAbstractItemView* view, QItemSelectionModel::SelectionFlags flags)
{
    const QModelIndex root = view->rootIndex();
    const int rows = m_model->rowCount(root);
    QItemSelectionModel* selection = view->selectionModel();
    if (rows <= 0 || !selection || !root.isValid())
        return;
    // The range covers only children of this list's root, so selected rows of the other list that
    // shares the selection stay selected. With Select the rows are added; with Toggle each row
    // changes its state. The earlier check on rows keeps the last index from becoming row -1.
    const QItemSelection range(m_model->index(0, 0, root), m_model->index(rows - 1, 0, root));
    selection->select(range, flags);
}

void PresetProgrammer::editRemove(QAbstractItemView* view)
{
    if (QItemSelectionModel* selection = view->selectionModel())
        m_model->removeSelected(LightingStack, selection);
}

EditorWindow* createPresetProgrammer()
{
    // The constructor needs the services, so a factory is passed along instead of a finished
    // window; makeWindow supplies the services when it calls it.
    return ControllerShellServices::makeWindow(
        WindowKind::Programmer, [](ShellServices& services) { return new PresetProgrammer(services); });
}
