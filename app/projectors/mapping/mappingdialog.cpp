// The projector setup window: construction and wiring, settings, closing, the setup document's
// New, Open and Save, and the test frames.

#include "app/projectors/mapping/mappingdialog.h"

#include "app/projectors/mapping/projectorlistdelegate.h"
#include "app/projectors/mapping/projectionbusmappingdelegate.h"
#include "app/projectors/mapping/projectorlistview.h"
#include "app/projectors/mapping/regionsproxymodel.h"

#include "app/projectors/pages/settingspage.h"
#include "app/projectors/pages/settingspagehost.h"
#include "app/shell/controllershellservices.h"
#include "app/showtree/showfiledroprules.h"
#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/statusnotice.h"
#include "app/widgets/disabledreason.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/projector/projector.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QItemSelectionModel>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QListView>
#include <QScrollBar>
#include <QSettings>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QUndoStack>

// Builds the projector setup window and carries its setup document through New, Open and Save. The
// mapping table reads a RegionsProxyModel, the projector list reads the show file model directly,
// and their scroll bars drive each other. Commands first pass beginCommand, which puts back a page
// drag that is still running. Edits then reach the projectors' undo stack, either as items removed
// and inserted in one macro or as a comparison with an earlier snapshot of the mappings. Settings
// pages and test frames must let go of projectors before those are replaced, and the destructor
// keeps a similar order.
static void initProjectorsResources()
{
    // The macro declares a function where it is expanded, so it does not work inside a namespace.
    // This is why the helper stands outside Settings.
    Q_INIT_RESOURCE(projectors);
}

namespace Settings {

namespace {

// restoreSettings reads these three keys and closeEvent writes them; a renamed key loses what
// users have stored under it.
const char* const GeometryKey = "mapping/geometry";
const char* const WindowStateKey = "mapping/windowState";
const char* const TestFramesKey = "mapping/testframes";
// 50 ms makes about 20 repaints of the projector list a second while the projectors run.
constexpr int RepaintIntervalMs = 50;
constexpr int FullScreenCloseDelayMs = 1500;

} // namespace

// The order counts: setupUi comes before any use of ui, the models before the views' selection
// models are connected, and restoreSettings last, when every connection it triggers is in place.
MappingDialog::MappingDialog(ShellServices& services, QWidget* parent)
    : QMainWindow(parent), m_services(services),
      m_testFrames(std::make_unique<TestFrames>(services.projectorManager()))
{
    initProjectorsResources();
    ui.setupUi(this);
    // Closing also deletes the window, so the destructor runs after each accepted close and a
    // pointer kept elsewhere does not outlive it.
    setAttribute(Qt::WA_DeleteOnClose);
    ShowFileModel* model = m_services.model();

    // The proxy gets functions instead of pointers because the setup document and the current
    // composition can change while the window is open.
    regionsModel = new RegionsProxyModel(
        this, [this]() -> KX::ShowFileItem* { return projectors(); }, [this] { return bussesFolder(); });
    regionsModel->setSourceModel(model);
    pageHost = new SettingsPageHost(ui.scrollAreaWidgetContents, *this, this);
    pageHost->watch(model);

    // This model has no parent, so the destructor deletes it. The "Not Connected" row goes in
    // while the model is empty, which makes it row 0 before updateDevicesList runs.
    deviceModel = new QStandardItemModel;
    auto* notConnected = new QStandardItem(QIcon(QStringLiteral(":/res/warning.svg")), tr("Not Connected"));
    deviceModel->appendRow(notConnected);
    updateDevicesList();

    // The frame's focus border follows both views; they keep the keyboard themselves.
    ui.regionTable->installEventFilter(this);
    ui.projectorList->installEventFilter(this);
    // Files dragged over either view are refused there; the status line says why.
    ui.regionTable->viewport()->installEventFilter(this);
    ui.projectorList->viewport()->installEventFilter(this);

    // A view does not own its delegate; the window as parent does, here and for the list below.
    mappingDelegate = new ProjectionBusMappingDelegate(this);
    ui.regionTable->setItemDelegate(mappingDelegate);
    setRegionsModel(regionsModel);
    ui.projectorList->setItemDelegate(new ProjectorListDelegate(*this, this));
    // The list shows the show file model itself, narrowed by the root index to the children of the
    // setup document.
    ui.projectorList->setModel(model);
    if (KX::Projectors* document = projectors())
        ui.projectorList->setRootIndex(model->indexOfItem(document));

    // connectCommand takes only a QAction, so signals of the views and the header call
    // beginCommand by hand before their command.
    connect(ui.regionTable, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        beginCommand();
        mappingDoubleClicked(index);
    });
    ui.regionTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui.regionTable, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        beginCommand();
        tableContextMenu(pos);
    });
    connectCommand(ui.actionAddProjector, [this] { addProjector(); });
    connectCommand(ui.actionAddBusses, [this] { addBusses(); });
    connect(ui.regionTable->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int section) {
        beginCommand();
        importBus(section);
    });

    ui.regionTable->horizontalHeader()->show();
    ui.projectorList->setRowMargins(16, 14);
    // The two connections do not run in circles: setValue with the value a scroll bar already has
    // emits nothing.
    connect(ui.regionTable->verticalScrollBar(), &QScrollBar::valueChanged,
            ui.projectorList->verticalScrollBar(), &QScrollBar::setValue);
    connect(ui.projectorList->verticalScrollBar(), &QScrollBar::valueChanged,
            ui.regionTable->verticalScrollBar(), &QScrollBar::setValue);

    // Setting a model gives the view a new selection model, so this has to follow setModel or it
    // would be bound to the wrong object.
    connect(ui.projectorList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MappingDialog::projectorSelectionChanged);
    connect(&updateTimer, &QTimer::timeout, ui.projectorList->viewport(), qOverload<>(&QWidget::update));
    m_services.watchProjectorsRunning(this, [this](bool on) { projectorsRunning(on); });
    // The projectors may already have sources when the window opens; the repaint timer then starts
    // here without waiting for a change to be reported.
    if (m_services.projectorManager() && m_services.projectorManager()->hasSources())
        updateTimer.start(RepaintIntervalMs);
    // Whatever removes a projector, its test pattern goes first.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &MappingDialog::rowsAboutToBeRemoved);
    // Queued, so the player is taken off only when control is back in the event loop and not
    // inside the model's signal. With the window as context, the call is dropped if the window is
    // gone by then.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { m_testFrames->takeOff(); }, Qt::QueuedConnection);
    });

    // The same signal also feeds projectorSelectionChanged, which runs first because slots are
    // called in the order of their connection.
    connect(ui.projectorList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MappingDialog::updateEditActions);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MappingDialog::updateEditActions);
    updateEditActions();
    DisabledReason::set(ui.actionCut, "Settings::MappingDialog",
                        QT_TRANSLATE_NOOP("Settings::MappingDialog", "Projectors are not cut: Delete removes one."));
    connectCommand(ui.actionCut, [this] { editCut(); });
    connectCommand(ui.actionCopy, [this] { editCopy(); });
    connectCommand(ui.actionPaste, [this] { editPaste(); });
    connectCommand(ui.actionDelete, [this] { removeSelection(); });
    connectCommand(ui.actionInsert, [this] { insertSelection(); });
    // Bound to toggled and not to triggered, so the setChecked in restoreSettings takes effect as
    // a click does.
    connect(ui.actionTestFrames, &QAction::toggled, this, &MappingDialog::testFramesToggled);
    connectCommand(ui.actionNew, [this] { fileNew(); });
    connectCommand(ui.actionSaveAs, [this] { fileSaveAs(); });
    connectCommand(ui.actionLoad, [this] { fileOpen(); });
    connect(ui.actionHelp, &QAction::triggered, this, &MappingDialog::help);
    connect(ui.actionAbout, &QAction::triggered, this, [this] { m_services.about(); });
    // The projectors' stack, as the other editor windows offer theirs.
    QUndoStack* stack = model->undoStack(ShowFileModel::ProjectorsStack);
    // A running drag is put back by the command entry before the stack moves, so undo and redo
    // start from the values the stack knows.
    connectCommand(ui.actionUndo, [stack] { stack->undo(); });
    connectCommand(ui.actionRedo, [stack] { stack->redo(); });
    // The stack's signals report only later changes; the state at opening has to be set by hand.
    ui.actionUndo->setEnabled(stack->canUndo());
    ui.actionRedo->setEnabled(stack->canRedo());
    connect(stack, &QUndoStack::canUndoChanged, ui.actionUndo, &QAction::setEnabled);
    connect(stack, &QUndoStack::canRedoChanged, ui.actionRedo, &QAction::setEnabled);

    // An action added to the window itself answers its shortcut there, whether or not a menu or
    // toolbar shows it.
    addAction(ui.actionDelete);
    addAction(ui.actionInsert);
    addAction(ui.actionUndo);
    addAction(ui.actionRedo);
    // The laser enable action comes from the services and may be null; the toolbar then goes
    // without it.
    if (QAction* master = m_services.laserEnableAction())
        ui.toolBar->insertAction(ui.actionTestFrames, master);
    connectCommand(ui.actionQuit, [this] { m_services.quit(); });
    connectCommand(ui.actionClose, [this] { closeTrig(); });

    // Must stay last: checking the test frames action emits toggled, which is lost if nothing is
    // connected yet.
    restoreSettings();
}

UserPrompt& MappingDialog::prompt() const
{
    return m_services.prompt();
}

// Pages go first, then the test frames, then the models, so that each part is taken down while
// what it uses still exists.
MappingDialog::~MappingDialog()
{
    // A page's destructor may still send its clearing pattern: the window is whole here.
    pageHost->clear();
    clearTestFrame();
    // Nothing that reads the setup plays once the window is gone.
    m_testFrames->takeOff();
    delete deviceModel;
    deviceModel = nullptr;
    // Its look-ups reach into this window: it goes while the window is whole.
    setRegionsModel(nullptr);
    delete regionsModel;
    // event() and importBus() test this pointer before using it, so it must not be left dangling.
    regionsModel = nullptr;
}

KX::Projectors* MappingDialog::projectors() const
{
    return m_services.projectorsSection();
}

// Also called with null by the destructor, to detach the proxy before it is deleted.
void MappingDialog::setRegionsModel(QAbstractItemModel* model)
{
    // setModel makes a new selection model but does not delete the old one. The old one is fetched
    // first and deleted only when the view no longer uses it; currentChanged is then connected
    // anew, since that connection went with it.
    QItemSelectionModel* previous = ui.regionTable->selectionModel();
    ui.regionTable->setModel(model);
    delete previous;
    if (QItemSelectionModel* selection = ui.regionTable->selectionModel()) {
        connect(selection, &QItemSelectionModel::currentChanged, this, &MappingDialog::currentChanged);
    }
}

// --- Settings and closing -------------------------------------------------------------------

void MappingDialog::restoreSettings()
{
    QSettings& settings = m_services.settings();
    // On a first start the stored values are empty byte arrays, which Qt refuses to restore, so
    // the form's own layout stays.
    restoreGeometry(settings.value(QString::fromLatin1(GeometryKey)).toByteArray());
    // The version 0 has to match the one given to saveState in closeEvent, or Qt rejects the
    // stored state.
    restoreState(settings.value(QString::fromLatin1(WindowStateKey)).toByteArray(), 0);
    // Emits toggled when on, which arms the test frames.
    ui.actionTestFrames->setChecked(settings.value(QString::fromLatin1(TestFramesKey), true).toBool());
}

void MappingDialog::closeEvent(QCloseEvent* event)
{
    // A drag still running is put back first, so closing does not leave half-dragged mappings in
    // the show file.
    beginCommand();
    event->accept();
    QSettings& settings = m_services.settings();
    settings.setValue(QString::fromLatin1(GeometryKey), saveGeometry());
    settings.setValue(QString::fromLatin1(WindowStateKey), saveState(0));
    settings.setValue(QString::fromLatin1(TestFramesKey), ui.actionTestFrames->isChecked());
    QMainWindow::closeEvent(event);
}

// From full screen the window returns to normal at once and closes 1500 ms later, so closeEvent
// saves the geometry after the change. The timer is bound to the window and does nothing if the
// window is deleted earlier.
void MappingDialog::closeTrig()
{
    if (isFullScreen()) {
        showNormal();
        QTimer::singleShot(FullScreenCloseDelayMs, this, &QWidget::close);
    } else {
        close();
    }
}

// Acts on two window events and still hands every event to the base class. The regions model is
// tested because it is null until the constructor makes it and again once the destructor has
// deleted it.
bool MappingDialog::event(QEvent* event)
{
    // Leaving the window takes the pattern of the current mapping off.
    if (event->type() == QEvent::WindowDeactivate && ui.regionTable->selectionModel())
        ui.regionTable->setCurrentIndex(QModelIndex());
    // The timeline editor may have switched to another composition meanwhile.
    if (event->type() == QEvent::WindowActivate && regionsModel)
        regionsModel->updateColumns();
    return QMainWindow::event(event);
}

// Watches without consuming: the result comes from the base class, so the views still handle focus
// and drags themselves. The cast to QDropEvent holds because Qt derives both the drag enter and
// the drag move event from it.
bool MappingDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.regionTable || watched == ui.projectorList) {
        if (event->type() == QEvent::FocusIn)
            setViewFocus(true);
        else if (event->type() == QEvent::FocusOut)
            setViewFocus(false);
    }
    // The type first: the views are not asked for their viewports while they are torn down.
    if ((event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) &&
        (watched == ui.regionTable->viewport() || watched == ui.projectorList->viewport())) {
        // Both views take only projectors and mappings dragged from a window of the program.
        const QMimeData* data = static_cast<QDropEvent*>(event)->mimeData();
        // Items dragged within the program carry ItemsFormat and get no notice here; for other
        // data an empty reason means there is nothing to show.
        if (data && !data->hasFormat(QString::fromLatin1(ShowFileItemMimeData::ItemsFormat))) {
            const QString why = ShowFileDropRules::refusal(data, projectors(), windowTitle());
            if (!why.isEmpty())
                StatusNotice::show(this, why);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MappingDialog::setViewFocus(bool on)
{
    ui.frame_3->setProperty("viewFocus", on);
    // Style sheet rules that depend on a property are not evaluated again when it changes;
    // unpolish and polish force that, and without them the border would keep its old look.
    ui.frame_3->style()->unpolish(ui.frame_3);
    ui.frame_3->style()->polish(ui.frame_3);
}

void MappingDialog::projectorsRunning(bool on)
{
    if (on) {
        updateTimer.start(RepaintIntervalMs);
    } else {
        updateTimer.stop();
        // One last repaint after the timer stops, since otherwise the list would keep the picture
        // of the last tick.
        ui.projectorList->viewport()->update();
    }
}

void MappingDialog::help()
{
    m_services.goHelp(QStringLiteral("projectors"));
}

// --- The setup document ---------------------------------------------------------------------

void MappingDialog::releaseProjectors()
{
    // Pages first, as a page may still send its clearing pattern while it is destroyed; the test
    // frames then come off after that.
    pageHost->clear();
    m_testFrames->takeOff();
}

ShowFileModel* MappingDialog::model() const
{
    return m_services.model();
}

void MappingDialog::beginCommand()
{
    // No snapshot means that no drag is running, which is the usual case.
    if (!m_gestureStart)
        return;
    // The drag gives up: the mappings as it found them, the page reading them again.
    std::unique_ptr<RegionFieldsCommand::Snapshot> start = std::move(m_gestureStart);
    // The member is already empty at this point, so a call that comes back here during the restore
    // does nothing, and a later gestureFinished finds no start and records no step.
    RegionFieldsCommand::restore(model(), *start);
    if (SettingsPage* page = pageHost->currentPage())
        page->endGesture();
}

// The command is moved into the connection and lives as long as it does; the connection ends with
// the window or the action.
void MappingDialog::connectCommand(QAction* action, std::function<void()> command)
{
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
        beginCommand();
        command();
    });
}

// Call it after the change, since it compares the snapshot with the present values. The push hands
// the command to the stack, which runs its redo at once, on values already in place. An empty
// command is deleted here and leaves no step.
void MappingDialog::recordRegionChanges(const RegionFieldsCommand::Snapshot& before, const QString& text)
{
    QUndoStack* stack = model()->undoStack(ShowFileModel::ProjectorsStack);
    auto command = std::make_unique<RegionFieldsCommand>(model(), text);
    command->addChanges(before);
    if (stack && !command->isEmpty())
        stack->push(command.release());
}

// The snapshot marks the drag as running: beginCommand puts it back, gestureFinished turns it into
// an undo step. A new start replaces a snapshot still held.
void MappingDialog::gestureStarted()
{
    // A drag moves the page's mapping and, through setSelectedItems, the other selected ones.
    m_gestureStart = std::make_unique<RegionFieldsCommand::Snapshot>(RegionFieldsCommand::take(model(), projectors()));
}

// If Undo is chosen in the middle of a drag, beginCommand has taken the snapshot, so the finish
// that follows records nothing.
void MappingDialog::gestureFinished(const std::string& text)
{
    std::unique_ptr<RegionFieldsCommand::Snapshot> start = std::move(m_gestureStart);
    if (start)
        recordRegionChanges(*start, QString::fromStdString(text));
}

// Owns the replacements on every path: they go into the document or are deleted here. New on an
// empty setup adds no undo step.
void MappingDialog::replaceProjectors(std::vector<KX::ShowFileItem*> replacements, const QString& text)
{
    KX::Projectors* document = projectors();
    QUndoStack* stack = model()->undoStack(ShowFileModel::ProjectorsStack);
    if (!document || !stack || (document->childCount() == 0 && replacements.empty())) {
        for (KX::ShowFileItem* item : replacements)
            delete item;
        return;
    }
    // Done before the removal starts, where the player can be taken off directly;
    // rowsAboutToBeRemoved could only queue it.
    releaseProjectors();
    // The projectors go and come as items: a page edit of a projector made after the step is
    // kept by the undo that takes the projector away, and comes back with the redo.
    stack->beginMacro(text);
    // Replacing three projectors by two removes rows 0 to 2 and then inserts at 0 and 1, all of it
    // undone in one step.
    if (document->childCount() > 0)
        model()->removeRows(0, int(document->childCount()), model()->indexOfItem(document));
    for (KX::ShowFileItem* item : replacements)
        model()->insertItem(document, int(document->childCount()), item, text);
    stack->endMacro();
}

void MappingDialog::fileNew()
{
    if (!projectors())
        return;
    // The name is forgotten even if the setup is already empty, and undoing New does not bring it
    // back.
    fileName.clear();
    replaceProjectors({}, tr("New Projector Setup"));
}

void MappingDialog::fileOpen()
{
    KX::Projectors* document = projectors();
    if (!document)
        return;
    std::unique_ptr<KX::ShowFileItem> loaded(m_services.openItemFile(KX::TypeId::Projectors, fileName, this));
    if (!loaded)
        return;
    // The children are detached from the front, which keeps their order and leaves them in no
    // tree, as replaceProjectors requires. The emptied root is deleted on return.
    std::vector<KX::ShowFileItem*> children;
    while (loaded->childCount() > 0)
        children.push_back(loaded->takeChildAt(0));
    replaceProjectors(std::move(children), tr("Open Projector Setup"));
}

bool MappingDialog::fileSave(bool ask)
{
    KX::Projectors* document = projectors();
    if (!document)
        return false;
    if (!m_services.saveItemToFile(document, KX::TypeId::Projectors, fileName, ask, this))
        return false;
    // Only a successful save gets here. It empties the projectors' stack, so edits made before a
    // save can no longer be undone.
    if (QUndoStack* stack = m_services.model()->undoStack(ShowFileModel::ProjectorsStack))
        stack->clear();
    return true;
}

bool MappingDialog::fileSaveAs()
{
    return fileSave(true);
}

bool MappingDialog::fileSave()
{
    return fileSave(false);
}

// --- Test frames ----------------------------------------------------------------------------

void MappingDialog::testFrame(KX::Projector* pro, KX::Sequence* seq, std::string bus, bool disableGeometry)
{
    m_testFrames->testFrame(pro, seq, bus, disableGeometry);
}

void MappingDialog::testFramesToggled(bool on)
{
    m_testFrames->setEnabled(on);
}

// Does nothing while the test frames action is unchecked; code that must have the player off in
// any case calls takeOff itself.
void MappingDialog::clearTestFrame()
{
    if (ui.actionTestFrames->isChecked())
        m_testFrames->takeOff();
}

std::unique_ptr<KX::Frame> MappingDialog::outputFrame(KX::Projector* projector) const
{
    KX::ProjectorManager* manager = m_services.projectorManager();
    return manager && projector ? manager->currentFrame(projector) : nullptr;
}

void MappingDialog::showProjectorTestFrame(KX::Projector* projector)
{
    // The row is picked first because that clears the table's current cell, which takes its
    // pattern off; the other way round, the new pattern could go with it.
    pickProjectorRow(projector);
    std::unique_ptr<KX::Sequence> sequence = TestFrames::createProjectorTestSequence();
    testFrame(projector, sequence.get(), std::string(), false);
}

void MappingDialog::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    // Removals made elsewhere (an undo): the tree's write lock is held here, under which the
    // player cannot leave the projector manager, which joins threads that may be waiting for
    // that lock. Until it leaves, no projector thread is fed the player: no projector is bound
    // to it any more.
    const KX::ShowFileItem* folder = m_services.model()->itemFromIndex(parent);
    // Both ends of the range are included. A parent without an item ends the loop at once.
    for (int row = first; folder && row <= last; ++row) {
        if (m_testFrames->showsWithin(folder->child(unsigned(row)))) {
            QMetaObject::invokeMethod(
                this, [this] { m_testFrames->takeOff(); }, Qt::QueuedConnection);
            // One takeOff covers the whole range, so the first hit is enough.
            return;
        }
    }
}

// --- Factory --------------------------------------------------------------------------------

MappingDialogWindow* createMappingDialog()
{
    // The window is made without a parent; WA_DeleteOnClose, set in its constructor, is what frees
    // it.
    return ControllerShellServices::makeWindow(
        WindowKind::MappingDialog, [](ShellServices& services) { return new MappingDialog(services); });
}

} // namespace Settings
