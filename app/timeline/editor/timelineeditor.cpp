#include "app/timeline/editor/timelineeditor.h"

#include "app/io/timelineosc.h"
#include "app/widgets/addbussesdialog.h"
#include "app/widgets/disabledreason.h"
#include "app/shell/shellservices.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "app/timeline/composition/collections.h"
#include "app/timeline/composition/compositionfiles.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/items/trackinfo.h"
#include "app/timeline/panels/parameterswidget.h"
#include "app/timeline/stage/animateview.h"
#include "app/timeline/catalogue/effectlistview.h"
#include "app/timeline/catalogue/effecttree.h"
#include "app/timeline/catalogue/timelineeffectlist.h"
#include "app/timeline/stage/timelinescene.h"
#include "app/timeline/transport/clickablelabel.h"
#include "app/timeline/transport/timecodestatus.h"
#include "app/timeline/transport/transport.h"
#include "engine/io/timecode/timecodecontroller.h"
#include "engine/model/namedvaluelist.h"
#include "engine/model/projectionbusses.h"
#include "engine/model/typeids.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/playback/transportclock.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDataStream>
#include <QDockWidget>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <vector>

// The window's icons, and the shell's that it names too (projector setup, patch, lasers).
static void initTimeLineEditorResources()
{
    Q_INIT_RESOURCE(timelineeditor);
    Q_INIT_RESOURCE(shell);
}

namespace TimeLine {

namespace T = KX::TypeId;

namespace {

const char* const GeometryKey = "timelineeditor/geometry";
const char* const WindowStateKey = "timelineeditor/windowState";
const char* const TrackHeightKey = "timelineeditor/trackHeight";
const char* const ShowProjectorsKey = "timelineeditor/showProjectors";
constexpr int FullScreenCloseDelayMs = 1500;
constexpr int DefaultTrackHeight = 40;

// Qt takes a geometry record cut short as an empty rectangle (a window of 1 x 1 pixel): only a
// whole record, as the toolkit writes it, is handed on.
bool isWholeGeometry(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    stream >> magic >> major >> minor;
    if (magic != 0x1D9D0CB || major < 1 || major > 3)
        return false;
    QRect frame, normal, client;
    qint32 screen = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    stream >> frame >> normal >> screen >> maximized >> fullScreen;
    qint32 screenWidth = 0;
    if (major > 1)
        stream >> screenWidth;
    if (major > 2)
        stream >> client;
    return stream.status() == QDataStream::Ok && !normal.isEmpty();
}

// The status bar's timecode line, as the services give it.
class ServicesTimeCodeStatus : public TimeCodeStatus
{
  public:
    explicit ServicesTimeCodeStatus(ShellServices& services) : m_services(services) {}
    std::string statusText() override { return m_services.timeCodeStatusText(); }

  private:
    ShellServices& m_services;
};

} // namespace

// --- Construction ----------------------------------------------------------------------------

TimeLineEditor::TimeLineEditor(ShellServices& services) : QMainWindow(nullptr), m_services(services)
{
    initTimeLineEditorResources();

    // 2. The form, its texts, the first pages.
    m_form.setupUi(this);
    // 3.
    setAttribute(Qt::WA_DeleteOnClose);
    // 4. Its pages from now on are the parameter panels.
    m_form.tabWidget->removeTab(m_form.tabWidget->indexOf(m_form.tabParameters));
    delete m_form.tabParameters;
    m_form.tabParameters = nullptr;
    m_form.tabWidget->hide();
    // 5.
    m_clock = std::make_unique<KX::TransportClock>(m_services.timeSource());
    m_timeCodeStatus = std::make_unique<ServicesTimeCodeStatus>(m_services);
    m_transport = std::make_unique<Transport>(m_clock.get(), this, m_timeCodeStatus.get());
    // 6.
    buildStatusBar();
    // 7.
    buildItemsView();
    // 8, 9.
    fillDockAndToolBarMenus();
    // 10. Track headers and rows scroll together.
    connect(m_itemsView->verticalScrollBar(), &QScrollBar::valueChanged, m_trackInfo->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(m_trackInfo->verticalScrollBar(), &QScrollBar::valueChanged, m_itemsView->verticalScrollBar(),
            &QScrollBar::setValue);
    // 11.
    ShowFileModel* model = m_services.model();
    m_files = std::make_unique<CompositionFiles>(*model, *this, m_services.prompt(), this, *this,
                                                 m_services.settings(),
                                                 m_services.applicationFolder());
    m_collections = std::make_unique<Collections>(*model, m_services.prompt(), this, *this, m_services.settings());
    m_mediaLoader = std::make_unique<MediaLoader>(*model, m_services.prompt(), this, m_services.settings(), *this);
    wireActions();
    buildRecentFilesMenu();
    updateRecentFileActions();
    // 12. Listeners in this order: timecode, player, the window's transport.
    if (KX::TimeCodeController* timeCode = m_services.timeCodeController()) {
        m_clock->addListener(timeCode);
        connect(timeCode, &KX::TimeCodeController::tcChanged, m_transport.get(), &Transport::updateTcLabel);
    }
    m_transport->updateTcLabel();
    m_clock->addListener(&m_player);
    m_clock->addListener(m_transport.get());
    // 13.
    m_player.setVariables(KX::NamedValueList());
    // 14. Off until the user turns it on.
    m_timelineOsc = new TimelineOsc(m_services.oscNode(), &m_services.settings());
    m_timelineOsc->setEditor(this, {[this] { return viewRootItem(m_itemsView); }, m_clock.get(), &m_player});
    // 15.
    if (QAction* laser = m_services.laserEnableAction())
        m_form.toolBarPlayback->addAction(laser);
    // 16.
    // 17.
    m_scene = new TimeLineScene(this, m_itemsView);
    m_scene->setHost(this);
    m_form.animateView->setScene(m_scene);
    // The stage shows "Live" and the projectors' own frames while projectors output.
    AnimateView* stageView = m_form.animateView;
    m_services.watchProjectorsRunning(stageView, [stageView](bool on) { stageView->projectorsRunning(on); });
    if (KX::ProjectorManager* manager = m_services.projectorManager(); manager && manager->hasSources())
        stageView->projectorsRunning(true);
    // 18, 19, 23.
    for (EffectListView* list : {m_form.listViewAnimations, m_form.listViewMedia, m_form.listViewPatterns,
                                 m_form.listViewPresets, m_form.listViewBusses})
        list->setModel(model);
    wireLists();
    wireMedia();
    // 20.
    m_player.setProjectorManager(m_services.projectorManager());
    // 21.
    m_form.actionStop->setChecked(true);
    m_currentItem = nullptr;
    // 22.
    m_effectCatalogue.reset(TimeLineEffectList::build());
    if (m_effectCatalogue)
        TimeLineEffectList::fillTreeItem(m_form.treeWidgetEffects->invisibleRootItem(), m_effectCatalogue.get());
    // 24.
    if (KX::TimeCodeController* timeCode = m_services.timeCodeController())
        connect(m_form.actionLinktoTimecode, &QAction::toggled, timeCode, &KX::TimeCodeController::setLockTc);
    // 25.
    m_form.animateView->setRenderHints(QPainter::Antialiasing | QPainter::HighQualityAntialiasing);
    // 26.
    restoreSettings();
    disableUnbuiltActions();
    disableCommandsWithoutWindow();
    // 27.
    m_transport->updateTimerTimeout();

    m_panelFactory = [this](KX::ShowFileItem* item) {
        // The panels edit through the model the items view shows.
        return ParametersWidget::createWidgets(item, this, m_itemsView->showModel());
    };
}

void TimeLineEditor::buildStatusBar()
{
    m_positionLabel = new ClickableLabel(m_form.statusbar);
    m_positionLabel->setObjectName(QStringLiteral("positionLabel"));
    Transport::styleStatusLabel(m_positionLabel, Transport::widestPositionText());
    m_timeCodeLabel = new ClickableLabel(m_form.statusbar);
    m_timeCodeLabel->setObjectName(QStringLiteral("timeCodeLabel"));
    Transport::styleStatusLabel(m_timeCodeLabel, Transport::widestTimeCodeText());
    m_messageLabel = new QLabel(m_form.statusbar);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_form.statusbar->addPermanentWidget(m_positionLabel, 0);
    m_form.statusbar->addPermanentWidget(m_timeCodeLabel, 0);
    m_form.statusbar->addPermanentWidget(m_messageLabel, 1);
    // The label's clicked() reaches positionLabelClicked through the transport.
    m_transport->setLabels(m_positionLabel, m_timeCodeLabel);
}

void TimeLineEditor::buildItemsView()
{
    m_trackInfo = new TrackInfo(m_form.timeLineSplitter);
    m_itemsView = new TimeLineScroll(m_form.timeLineSplitter, m_clock.get(), this);
    m_form.timeLineSplitter->addWidget(m_trackInfo);
    m_form.timeLineSplitter->addWidget(m_itemsView);
    m_itemsView->setTrackInfo(m_trackInfo);
    m_trackInfo->setItemsView(m_itemsView);
    m_itemsView->setStyleSheet(
        QStringLiteral("border: none; padding: 0px; padding-left: 0px; background:transparent;"));
    m_itemsView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_form.timeLineSplitter->setStretchFactor(0, 0);
    m_form.timeLineSplitter->setStretchFactor(1, 10000);
}

void TimeLineEditor::fillDockAndToolBarMenus()
{
    for (QDockWidget* dock : {m_form.viewDock, m_form.animateDock, m_form.sourcesDock, m_form.dockWidgetEffects})
        m_form.menuDocks->addAction(dock->toggleViewAction());
    for (QToolBar* bar : {m_form.toolBarFile, m_form.toolBarPlayback, m_form.toolBarView, m_form.toolBarWindows})
        m_form.menuToolbars->addAction(bar->toggleViewAction());
    const QList<QAction*> windows = m_services.windowActions();
    m_form.toolBarWindows->addActions(windows);
    m_form.menuWindows->addActions(windows);
}

void TimeLineEditor::beginCommand()
{
    endGesture();
    // The other windows edit the same documents: the animation editor's floating paste or shape
    // would be saved, asked about or copied along with the composition.
    m_services.endOtherGestures();
}

void TimeLineEditor::endGesture()
{
    // A gesture of the items view (a move, a scale, a key drag, a floating paste) ends first, its
    // reset putting back what it changed, so no command meets it. Nothing a gesture holds is work
    // that this loses: the items go back where they were and the clipboard keeps a paste. A key
    // frame dragged on the stage goes back too.
    m_itemsView->endGesture();
    endPanelGestures();
}

void TimeLineEditor::endPanelGestures()
{
    for (ParametersWidget* panel : m_parameterPanels)
        panel->endGesture();
}

void TimeLineEditor::connectCommand(QAction* action, std::function<void()> command)
{
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
        beginCommand();
        command();
    });
}

void TimeLineEditor::connectSelectionCommand(QAction* action, std::function<void()> command)
{
    connect(action, &QAction::triggered, this, [this, action, command = std::move(command)] {
        beginCommand();
        const std::vector<int> before = selectionCommandEffects();
        const QString messageBefore = m_messageLabel->text();
        command();
        // A command that started something (a paste to place) says so itself.
        if (selectionCommandEffects() == before && m_messageLabel->text() == messageBefore) {
            QString name = action->text();
            name.remove(QLatin1Char('&'));
            while (name.endsWith(QLatin1Char('.')))
                name.chop(1);
            showStatusMessage(tr("%1 found nothing to act on.").arg(name));
        }
    });
}

std::vector<int> TimeLineEditor::selectionCommandEffects() const
{
    std::vector<int> effects{m_clipboardChanges};
    if (ShowFileModel* model = showModel())
        for (int i = 0; i < ShowFileModel::StackCount; ++i)
            if (QUndoStack* stack = model->undoStack(i))
                effects.insert(effects.end(), {stack->index(), stack->count()});
    const TimeLineEditorForm& f = m_form;
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(m_itemsView), static_cast<QAbstractItemView*>(f.listViewAnimations),
          static_cast<QAbstractItemView*>(f.listViewPatterns), static_cast<QAbstractItemView*>(f.listViewMedia),
          static_cast<QAbstractItemView*>(f.listViewPresets), static_cast<QAbstractItemView*>(f.listViewBusses)})
        if (QItemSelectionModel* selection = view ? view->selectionModel() : nullptr)
            effects.push_back(selection->selectedIndexes().size());
    for (QWidget* window : QApplication::topLevelWidgets())
        effects.push_back(window->isVisible() ? 1 : 0);
    return effects;
}

void TimeLineEditor::wireActions()
{
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { ++m_clipboardChanges; });
    TimeLineEditorForm& f = m_form;
    auto on = [this](QAction* action, void (TimeLineEditor::*slot)()) {
        connectCommand(action, [this, slot] { (this->*slot)(); });
    };
    // View switches, zoom, full screen and screenshots change no document and leave a gesture be.
    auto onView = [this](QAction* action, void (TimeLineEditor::*slot)()) {
        connect(action, &QAction::triggered, this, slot);
    };
    auto onToggled = [this](QAction* action, void (TimeLineEditor::*slot)()) {
        connect(action, &QAction::toggled, this, slot);
    };

    // Composition.
    on(f.actionShowNew, &TimeLineEditor::fileNew);
    on(f.actionShowOpen, &TimeLineEditor::fileOpen);
    connectCommand(f.actionShowSave, [this] { fileSave(); });
    connectCommand(f.actionSaveAs, [this] { fileSaveAs(); });
    on(f.actionShowSettings, &TimeLineEditor::showSettings);
    on(f.actionClose, &TimeLineEditor::closeTrig);
    connectCommand(f.actionQuit, [this] { m_services.quit(); });
    connectCommand(f.actionAddBusses, [this] {
        KX::ShowFileItem* show = currentShow();
        auto* busses = show ? static_cast<KX::ProjectionBusses*>(show->firstChildOfType(KX::TypeId::ProjectionBusses))
                            : nullptr;
        if (!busses)
            return;
        AddBussesDialog dialog(nullptr, busses, m_services.model());
        m_services.prompt().runDialog(dialog);
    });

    // Playback: the transport takes the six actions; Stop also abandons an item move.
    m_transport->setActions({f.actionPlay, f.actionPlaySelection, f.actionLoop, f.actionStop, f.actionPause,
                             f.actionRecord});
    connect(f.actionStop, &QAction::triggered, m_itemsView, &TimeLineScroll::restoreSelectedTrackItems);
    // Stop is the window's Escape: a key frame dragged on the stage goes back too.
    connect(f.actionStop, &QAction::triggered, this, &TimeLineEditor::endPanelGestures);
    // The Playback menu keeps the link as a check entry and the settings after it: an action
    // carrying a menu shows as a submenu there, whose check mark no click can reach. The tool
    // button alone carries the settings as its drop-down.
    auto* timeCodeMenu = new QMenu(this);
    timeCodeMenu->setObjectName(QStringLiteral("menuLinktoTimecode"));
    timeCodeMenu->addAction(f.actionTimeCodeSettings);
    if (auto* button = qobject_cast<QToolButton*>(f.toolBarPlayback->widgetForAction(f.actionLinktoTimecode))) {
        button->setMenu(timeCodeMenu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    on(f.actionTimeCodeSettings, &TimeLineEditor::timeCodeSettings);

    // Edit.
    for (const auto& edit : {std::make_pair(f.actionInsert, &TimeLineEditor::editInsert),
                             std::make_pair(f.actionDelete, &TimeLineEditor::editDelete),
                             std::make_pair(f.actionCut, &TimeLineEditor::editCut),
                             std::make_pair(f.actionCopy, &TimeLineEditor::editCopy),
                             std::make_pair(f.actionPaste, &TimeLineEditor::editPaste),
                             std::make_pair(f.actionSelectAll, &TimeLineEditor::editSelectAll),
                             std::make_pair(f.actionClearSelection, &TimeLineEditor::editClearSelection),
                             std::make_pair(f.actionInvertSelection, &TimeLineEditor::editInvertSelection)})
        connectSelectionCommand(edit.first, [this, slot = edit.second] { (this->*slot)(); });

    // View.
    f.actionZoomIn->setShortcut(QKeySequence::ZoomIn);
    f.actionZoomOut->setShortcut(QKeySequence::ZoomOut);
    onView(f.actionZoomIn, &TimeLineEditor::viewZoomIn);
    onView(f.actionZoomOut, &TimeLineEditor::viewZoomOut);
    onView(f.actionZoomInTracks, &TimeLineEditor::zoomInTracks);
    onView(f.actionZoomOutTracks, &TimeLineEditor::zoomOutTracks);
    onToggled(f.actionShowGrid, &TimeLineEditor::showGrid);
    onToggled(f.actionSnapToGrid, &TimeLineEditor::snapToGrid);
    onToggled(f.actionShowSpectrum, &TimeLineEditor::showSpectrum);
    connect(f.actionFullScreen, &QAction::toggled, this, &TimeLineEditor::fullScreen);
    onView(f.actionScreenShot, &TimeLineEditor::screenShot);
    onView(f.actionScreenShotSmall, &TimeLineEditor::screenShotSmall);

    // Busses, animations, patterns, media, cue lists, settings, help: each opens a window or a
    // dialog that edits the document, so the gesture ends first.
    connectCommand(f.actionProjectorSettings, [this] { m_services.showWindow(ShellServices::Window::MappingDialog); });
    on(f.actionAnimationAddNew, &TimeLineEditor::animationNew);
    on(f.actionCueListAdd, &TimeLineEditor::cueListNew);
    connectCommand(f.actionShowProgrammer, [this] { m_services.showWindow(ShellServices::Window::Programmer); });
    connectCommand(f.action_Patch, [this] { m_services.showWindow(ShellServices::Window::PatchDialog); });
    on(f.actionApplicationSettings, &TimeLineEditor::applicationSettings);
    onView(f.actionHelp, &TimeLineEditor::help);
    connect(f.actionAbout, &QAction::triggered, this, [this] { m_services.about(); });

    // Window shortcuts: F10 and F11 come with the transport; F9 is the controller's laser enable
    // alone (one key, one action).
    m_transport->installShortcuts(this);
    m_deleteShortcut = new QShortcut(
        QKeySequence(QCoreApplication::translate("TimeLine::TimeLineScroll", "Del", "delete timeline items")),
        m_itemsView);
    m_deleteShortcut->setContext(Qt::WindowShortcut);
    connect(m_deleteShortcut, &QShortcut::activated, this, [this] {
        beginCommand();
        editDelete();
    });

    // Buttons.
    connect(f.buttonAnimationNew, &QToolButton::clicked, this, &TimeLineEditor::animationNew);
    // The bus strip's "+" is the menu's Add Busses..., enabled with it.
    f.toolButton->setToolTip(QString(f.actionAddBusses->text()).remove(QLatin1Char('&')));
    connect(f.toolButton, &QToolButton::clicked, f.actionAddBusses, &QAction::trigger);
    connect(f.actionAddBusses, &QAction::changed, f.toolButton,
            [&f] { f.toolButton->setEnabled(f.actionAddBusses->isEnabled()); });
    connect(f.buttonCueListNew, &QToolButton::clicked, this, &TimeLineEditor::cueListNew);
    connect(f.treeWidgetEffects, &QTreeWidget::clicked, this, &TimeLineEditor::toggleExpand);
}

void TimeLineEditor::disableUnbuiltActions()
{
    // The raw export comes with later work: its entry stands in the menu, disabled, so nothing
    // pretends to work.
    const TimeLineEditorForm& f = m_form;
    // The program's own collections in the Set to menus have nothing behind them.
    for (QAction* action : {f.actionAnimationsSetToVantorel, f.actionPatternsSetToVantorel, f.actionExportRaw})
        action->setEnabled(false);
    DisabledReason::set(f.actionExportRaw, "TimeLine::TimeLineEditor",
                        QT_TRANSLATE_NOOP("TimeLine::TimeLineEditor", "ILDA and WAV export is not part of this version."));
    for (QAction* action : {f.actionAnimationsSetToVantorel, f.actionPatternsSetToVantorel})
        DisabledReason::set(action, "TimeLine::TimeLineEditor",
                            QT_TRANSLATE_NOOP("TimeLine::TimeLineEditor",
                                              "The program's own collection is not part of this version."));
}

void TimeLineEditor::disableCommandsWithoutWindow()
{
    const TimeLineEditorForm& f = m_form;
    QAction* newInList = f.listViewAnimations->findChild<QAction*>(QStringLiteral("actionAnimationNewInList"));
    const struct
    {
        ShellServices::Window window;
        std::vector<QAction*> actions;
        std::vector<QWidget*> buttons;
    } commands[] = {
        {ShellServices::Window::AnimationEditor, {f.actionAnimationAddNew, newInList}, {f.buttonAnimationNew}},
        {ShellServices::Window::Programmer, {f.actionCueListAdd, f.actionShowProgrammer}, {f.buttonCueListNew}},
        {ShellServices::Window::PatchDialog, {f.action_Patch}, {}},
        {ShellServices::Window::MappingDialog, {f.actionProjectorSettings}, {}},
    };
    for (const auto& command : commands) {
        if (m_services.opens(command.window))
            continue;
        for (QAction* action : command.actions)
            if (action) {
                action->setEnabled(false);
                DisabledReason::set(action, "TimeLine::TimeLineEditor",
                                    QT_TRANSLATE_NOOP("TimeLine::TimeLineEditor",
                                                      "The window this opens is not part of this program."));
            }
        for (QWidget* button : command.buttons)
            button->setEnabled(false);
    }
}

// --- Destruction -----------------------------------------------------------------------------

TimeLineEditor::~TimeLineEditor()
{
    // 1. Full screen took the stage view out of its dock.
    if (m_form.animateView && !m_form.animateView->parent())
        delete m_form.animateView;
    // 2.
    m_player.stop();
    // 3.
    delete m_timelineOsc;
    m_timelineOsc = nullptr;
    // The scene must not keep the act, nor the panels the item, past this point.
    if (m_scene)
        m_scene->setAct(nullptr);
    // 4. Detaches every listener; the transport first, so nothing calls it back.
    m_transport.reset();
    m_clock.reset();
    // 6.
    m_effectCatalogue.reset();
}

// --- Qt overrides ----------------------------------------------------------------------------

bool TimeLineEditor::event(QEvent* event)
{
    return QMainWindow::event(event);
}

bool TimeLineEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (filterSourceDrop(watched, event))
        return true;
    // Closing the stage window while it is full screen (as a window manager's close button does)
    // leaves full screen; the window closes with the editor.
    if (watched == m_form.animateView && event->type() == QEvent::Close && m_form.actionFullScreen->isChecked()) {
        event->ignore();
        // Queued: the stage view is reparented, which must not happen inside its own close.
        QTimer::singleShot(0, this, &TimeLineEditor::exitFullScreenMode);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TimeLineEditor::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
}

void TimeLineEditor::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_fitSettingsDockOnShow)
        return;
    m_fitSettingsDockOnShow = false;
    // Measured on a stand-in page as wide as the widest panel, taken out again at once.
    QTabWidget* tabs = m_form.tabWidget;
    if (tabs->count() > 0) {
        fitSettingsDock();
        return;
    }
    auto* standIn = new QWidget;
    standIn->setMinimumWidth(ParametersWidget::widestPanelWidth(this, m_itemsView->showModel()));
    tabs->addTab(standIn, QString());
    tabs->show();
    fitSettingsDock();
    delete standIn;
    tabs->hide();
}

void TimeLineEditor::fitSettingsDock()
{
    QScrollArea* scroll = m_form.scrollArea;
    QWidget* content = scroll->widget();
    if (!content)
        return;
    const QSize needed = content->minimumSizeHint().expandedTo(content->sizeHint());
    int missing = needed.width() - scroll->viewport()->width();
    // A vertical scroll bar still to come takes its width from the panel.
    if (!scroll->verticalScrollBar()->isVisible() && content->minimumSizeHint().height() > scroll->viewport()->height())
        missing += scroll->verticalScrollBar()->sizeHint().width();
    if (missing <= 0)
        return;
    QDockWidget* dock = m_form.animateDock;
    if (dock->isFloating()) {
        dock->resize(dock->width() + missing, dock->height());
        return;
    }
    // The toolkit shares the sizes out by their weights among the docks it is given: the widest
    // other dock of the area gives the room, so the settings dock gets all of it.
    QList<QDockWidget*> docks{dock};
    QList<int> widths{dock->width() + missing};
    QDockWidget* giver = nullptr;
    for (QDockWidget* other : findChildren<QDockWidget*>()) {
        if (other != dock && !other->isFloating() && other->isVisible() &&
            dockWidgetArea(other) == dockWidgetArea(dock) && (!giver || other->width() > giver->width()))
            giver = other;
    }
    if (giver) {
        docks << giver;
        widths << std::max(giver->minimumSizeHint().width(), giver->width() - missing);
    }
    resizeDocks(docks, widths, Qt::Horizontal);
}

void TimeLineEditor::closeEvent(QCloseEvent* event)
{
    beginCommand();
    // A loading slot is processing events further up the stack and still uses the window.
    if (m_mediaBusy > 0) {
        event->ignore();
        return;
    }
    if (!m_files->maybeSave()) {
        event->ignore();
        return;
    }
    event->accept();
    // The stored layout is the docked one: the stage view goes back into its dock first.
    exitFullScreenMode();
    saveSettings();
    QMainWindow::closeEvent(event);
}

void TimeLineEditor::closeTrig()
{
    if (isFullScreen()) {
        showNormal();
        QTimer::singleShot(FullScreenCloseDelayMs, this, &QWidget::close);
        return;
    }
    close();
}

// --- Settings --------------------------------------------------------------------------------

void TimeLineEditor::restoreSettings()
{
    QSettings& settings = m_services.settings();
    const QByteArray geometry = settings.value(QLatin1String(GeometryKey)).toByteArray();
    if (isWholeGeometry(geometry))
        restoreGeometry(geometry);
    const QByteArray state = settings.value(QLatin1String(WindowStateKey)).toByteArray();
    if (!state.isEmpty())
        restoreState(state, 0);
    m_fitSettingsDockOnShow = state.isEmpty();
    m_scene->setLiveMode(settings.value(QLatin1String(ShowProjectorsKey), true).toBool());
    // A stored height that is no number counts as none; the view clamps the others.
    bool number = false;
    const int trackHeight = settings.value(QLatin1String(TrackHeightKey), DefaultTrackHeight).toInt(&number);
    m_itemsView->setRowHeight(number ? trackHeight : DefaultTrackHeight);
}

void TimeLineEditor::saveSettings()
{
    QSettings& settings = m_services.settings();
    settings.setValue(QLatin1String(GeometryKey), saveGeometry());
    settings.setValue(QLatin1String(WindowStateKey), saveState(0));
    settings.setValue(QLatin1String(TrackHeightKey), m_itemsView->rowHeight());
    settings.setValue(QLatin1String(ShowProjectorsKey), m_scene->showProjectors());
}

// --- Title, panels, messages -----------------------------------------------------------------

void TimeLineEditor::setTitleName(const QString& name)
{
    if (name == m_titleName)
        return;
    m_titleName = name;
    // The product name's first letter as its circled capital.
    QString title = QString(QChar(0x24B6 + ('V' - 'A'))) + tr("antorel Timeline Editor");
    if (!name.isEmpty())
        title += QStringLiteral(" - ") + name;
    setWindowTitle(title);
}

void TimeLineEditor::setMessage(QString message)
{
    m_messageLabel->setText(message);
}

void TimeLineEditor::showStatusMessage(const QString& text)
{
    setMessage(text);
}

void TimeLineEditor::currentTrackItemChanged()
{
    ShowFileModel* model = showModel();
    QItemSelectionModel* selection = m_itemsView->selectionModel();
    const QModelIndex index = selection ? selection->currentIndex() : QModelIndex();
    const bool valid = index.isValid() && index.model() && model;
    KX::ShowFileItem* item = valid ? model->itemFromIndexOrNull(index) : nullptr;

    if (valid && item == m_currentItem) {
        for (ParametersWidget* panel : m_parameterPanels) {
            panel->refresh();
            panel->playheadChanged();
        }
        m_scene->update();
        return;
    }
    m_currentItem = item;
    while (!m_parameterPanels.isEmpty())
        delete m_parameterPanels.takeLast();
    if (m_currentItem && m_panelFactory)
        m_parameterPanels = m_panelFactory(m_currentItem);
    for (ParametersWidget* panel : m_parameterPanels) {
        m_form.tabWidget->addTab(panel, panel->windowIcon(), panel->windowTitle());
        panel->setItem(m_currentItem);
        panel->playheadChanged();
    }
    m_form.tabWidget->setVisible(!m_parameterPanels.isEmpty());
    // Once the new panels are laid out.
    if (!m_parameterPanels.isEmpty())
        QTimer::singleShot(0, this, &TimeLineEditor::fitSettingsDock);
}

void TimeLineEditor::clearParameterPanels()
{
    m_currentItem = nullptr;
    while (!m_parameterPanels.isEmpty())
        delete m_parameterPanels.takeLast();
}

// --- The shell's interface ----------------------------------------------------------------------

void TimeLineEditor::restoreSelectedTrackItems()
{
    // Called inside every undo and redo, where every window hears the undo itself: only the
    // items view's gesture ends here, not the other windows'.
    m_itemsView->endGesture();
}

KX::ShowFileItem* TimeLineEditor::currentShow() const
{
    ShowFileModel* model = showModel();
    const QModelIndex root = m_itemsView->rootIndex();
    KX::ShowFileItem* trackGroup = model && root.isValid() ? model->itemFromIndexOrNull(root) : nullptr;
    return trackGroup ? trackGroup->parent() : nullptr;
}

void TimeLineEditor::setModel(QAbstractItemModel* model)
{
    m_itemsView->setModel(model);
}

void TimeLineEditor::setSelectionModel(QItemSelectionModel* selectionModel)
{
    m_itemsView->setSelectionModel(selectionModel);
    connect(selectionModel, &QItemSelectionModel::currentChanged, this, &TimeLineEditor::currentTrackItemChanged);
}

// Before the system sleeps the transport stops (the Stop action, as the user's Esc); a playing
// one plays on from the same place after wake.
void TimeLineEditor::suspendOutput()
{
    m_resumeAfterWake = m_clock->isRunning();
    m_resumePosition = m_clock->position();
    m_form.actionStop->trigger();
}

void TimeLineEditor::resumeOutput()
{
    if (!m_resumeAfterWake)
        return;
    m_resumeAfterWake = false;
    m_clock->setPosition(&m_resumePosition);
    m_clock->start();
}

} // namespace TimeLine
