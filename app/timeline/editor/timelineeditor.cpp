#include "app/timeline/editor/timelineeditor.h"

#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "app/timeline/composition/compositionfiles.h"
#include "app/timeline/composition/recentfiles.h"
#include "app/timeline/editor/editorservices.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/items/trackinfo.h"
#include "app/timeline/stage/animateview.h"
#include "app/timeline/stage/animationlistdelegate.h"
#include "app/timeline/stage/applicationsettingsdialog.h"
#include "app/timeline/stage/effectlistview.h"
#include "app/timeline/stage/effecttree.h"
#include "app/timeline/stage/parameterswidget.h"
#include "app/timeline/stage/showsettingsdialog.h"
#include "app/timeline/stage/timecodesettingsdialog.h"
#include "app/timeline/stage/timelineeffectlist.h"
#include "app/timeline/stage/timelineosc.h"
#include "app/timeline/stage/timelinescene.h"
#include "app/timeline/transport/clickablelabel.h"
#include "app/timeline/transport/timecodestatus.h"
#include "app/timeline/transport/transport.h"
#include "engine/io/timecode/timecodecontroller.h"
#include "engine/model/namedvaluelist.h"
#include "engine/model/projectionbus.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/typeids.h"
#include "engine/output/playback/transportclock.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDataStream>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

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
constexpr int RecentFileCount = 10;
constexpr int FullScreenCloseDelayMs = 1500;
constexpr int LargeScreenshotSide = 4096;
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

} // namespace

// --- Construction ----------------------------------------------------------------------------

TimeLineEditor::TimeLineEditor(EditorServices& services) : QMainWindow(nullptr), m_services(services)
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
    m_timeCodeStatus = m_services.timeCodeStatus();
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
    wireActions();
    buildRecentFilesMenu();
    updateRecentFileActions();
    // 12. Listeners in this order: timecode, player, the window's transport.
    if (KX::TimeCodeController* timeCode = m_services.timeCodeController()) {
        m_clock->addListener(timeCode);
        connect(timeCode, &KX::TimeCodeController::tcChanged, this, &TimeLineEditor::updateTcLabel);
    }
    updateTcLabel();
    m_clock->addListener(&m_player);
    m_clock->addListener(m_transport.get());
    // 13.
    m_player.setVariables(KX::NamedValueList());
    // 14. Off until the user turns it on.
    m_timelineOsc = new TimelineOsc;
    m_timelineOsc->setEditor(this);
    // 15.
    if (QAction* laser = m_services.laserEnableAction())
        m_form.toolBarPlayback->addAction(laser);
    // 16.
    connect(m_form.actionMonitorSleep, &QAction::toggled, this, &TimeLineEditor::monitorSleep);
    // 17.
    m_scene = new TimeLineScene(this, m_itemsView);
    m_scene->setHost(this);
    m_form.animateView->setScene(m_scene);
    // 18, 19, 23.
    for (EffectListView* list : {m_form.listViewAnimations, m_form.listViewMedia, m_form.listViewPatterns,
                                 m_form.listViewPresets, m_form.listViewBusses})
        list->setModel(model);
    wireLists();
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
    // 27.
    m_transport->updateTimerTimeout();

    m_panelFactory = [this](KX::ShowFileItem* item) {
        return ParametersWidget::createWidgets(item, this, showModel());
    };
}

void TimeLineEditor::adoptServices(std::unique_ptr<EditorServices> services)
{
    if (services.get() == &m_services)
        m_ownServices = std::move(services);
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

void TimeLineEditor::wireActions()
{
    TimeLineEditorForm& f = m_form;
    auto on = [this](QAction* action, void (TimeLineEditor::*slot)()) {
        connect(action, &QAction::triggered, this, slot);
    };
    auto onToggled = [this](QAction* action, void (TimeLineEditor::*slot)()) {
        connect(action, &QAction::toggled, this, slot);
    };

    // Composition.
    on(f.actionShowNew, &TimeLineEditor::fileNew);
    on(f.actionShowOpen, &TimeLineEditor::fileOpen);
    connect(f.actionShowSave, &QAction::triggered, this, [this] { fileSave(); });
    connect(f.actionSaveAs, &QAction::triggered, this, [this] { fileSaveAs(); });
    on(f.actionShowSettings, &TimeLineEditor::showSettings);
    on(f.actionExportVideo, &TimeLineEditor::exportVideo);
    on(f.actionExportRaw, &TimeLineEditor::exportRaw);
    on(f.actionClose, &TimeLineEditor::closeTrig);
    connect(f.actionQuit, &QAction::triggered, this, [this] { m_services.quit(); });

    // Playback: the transport takes the six actions; Stop also abandons an item move.
    m_transport->setActions({f.actionPlay, f.actionPlaySelection, f.actionLoop, f.actionStop, f.actionPause,
                             f.actionRecord});
    connect(f.actionStop, &QAction::triggered, m_itemsView, &TimeLineScroll::restoreSelectedTrackItems);
    f.menuTransport->removeAction(f.actionTimeCodeSettings);
    auto* timeCodeMenu = new QMenu(this);
    timeCodeMenu->setObjectName(QStringLiteral("menuLinktoTimecode"));
    timeCodeMenu->addAction(f.actionTimeCodeSettings);
    f.actionLinktoTimecode->setMenu(timeCodeMenu);
    on(f.actionTimeCodeSettings, &TimeLineEditor::timeCodeSettings);

    // Edit.
    on(f.actionCut, &TimeLineEditor::editCut);
    on(f.actionCopy, &TimeLineEditor::editCopy);
    on(f.actionPaste, &TimeLineEditor::editPaste);
    on(f.actionSelectAll, &TimeLineEditor::editSelectAll);
    on(f.actionClearSelection, &TimeLineEditor::editClearSelection);
    on(f.actionInvertSelection, &TimeLineEditor::editInvertSelection);
    on(f.actionInsert, &TimeLineEditor::editInsert);
    on(f.actionDelete, &TimeLineEditor::editDelete);

    // View.
    f.actionZoomIn->setShortcut(QKeySequence::ZoomIn);
    f.actionZoomOut->setShortcut(QKeySequence::ZoomOut);
    on(f.actionZoomIn, &TimeLineEditor::viewZoomIn);
    on(f.actionZoomOut, &TimeLineEditor::viewZoomOut);
    on(f.actionZoomInTracks, &TimeLineEditor::zoomInTracks);
    on(f.actionZoomOutTracks, &TimeLineEditor::zoomOutTracks);
    onToggled(f.actionShowGrid, &TimeLineEditor::showGrid);
    onToggled(f.actionSnapToGrid, &TimeLineEditor::snapToGrid);
    onToggled(f.actionShowSpectrum, &TimeLineEditor::showSpectrum);
    connect(f.actionFullScreen, &QAction::toggled, this, &TimeLineEditor::fullScreen);
    on(f.actionScreenShot, &TimeLineEditor::screenShot);
    on(f.actionScreenShotSmall, &TimeLineEditor::screenShotSmall);

    // Busses, animations, patterns, media, cue lists, settings, help.
    on(f.actionAddBusses, &TimeLineEditor::addBusses);
    connect(f.actionProjectorSettings, &QAction::triggered, this, [this] { m_services.showMappingDialog(); });
    on(f.actionAnimationAddNew, &TimeLineEditor::animationNew);
    on(f.actionAnimationLoad, &TimeLineEditor::animationLoad);
    on(f.actionAnimationsLoadCollection, &TimeLineEditor::animationsLoadCollection);
    on(f.actionAnimationsSaveCollectionAs, &TimeLineEditor::animationsSaveCollectionAs);
    on(f.actionAnimationsSetToDefault, &TimeLineEditor::animationsSetToDefault);
    on(f.actionAnimationsSetToVantorel, &TimeLineEditor::animationsSetToVantorel);
    on(f.actionAnimationsSaveAsDefault, &TimeLineEditor::animationsSaveAsDefault);
    on(f.actionPatternLoad, &TimeLineEditor::patternLoad);
    on(f.actionPatternSaveCurrentAs, &TimeLineEditor::patternSaveCurrentAs);
    on(f.actionPatternsLoadCollection, &TimeLineEditor::patternsLoadCollection);
    on(f.actionPatternsSaveCollectionAs, &TimeLineEditor::patternsSaveCollectionAs);
    on(f.actionPatternsSetToDefault, &TimeLineEditor::patternsSetToDefault);
    on(f.actionPatternsSetToVantorel, &TimeLineEditor::patternsSetToVantorel);
    on(f.actionPatternsSaveAsDefault, &TimeLineEditor::patternsSaveAsDefault);
    on(f.actionLoad_Media, &TimeLineEditor::mediaLoad);
    on(f.actionCueListAdd, &TimeLineEditor::cueListNew);
    connect(f.actionShowProgrammer, &QAction::triggered, this, [this] { m_services.showProgrammer(); });
    connect(f.action_Patch, &QAction::triggered, this, [this] { m_services.showPatch(); });
    on(f.actionApplicationSettings, &TimeLineEditor::applicationSettings);
    on(f.actionHelp, &TimeLineEditor::help);
    connect(f.actionAbout, &QAction::triggered, this, [this] { m_services.about(); });
    on(f.actionLoadAudio, &TimeLineEditor::audioFileOpen);

    // Window shortcuts: F10 and F11 come with the transport; F9 is the controller's laser enable
    // alone (one key, one action).
    m_transport->installShortcuts(this);
    m_deleteShortcut = new QShortcut(
        QKeySequence(QCoreApplication::translate("TimeLine::TimeLineScroll", "Del", "delete timeline items")),
        m_itemsView);
    m_deleteShortcut->setContext(Qt::WindowShortcut);
    connect(m_deleteShortcut, &QShortcut::activated, this, &TimeLineEditor::editDelete);

    // Buttons.
    connect(f.toolButton, &QToolButton::clicked, this, &TimeLineEditor::addBusses);
    connect(f.buttonAnimationNew, &QToolButton::clicked, this, &TimeLineEditor::animationNew);
    connect(f.buttonAnimationLoad, &QToolButton::clicked, f.actionAnimationLoad, &QAction::trigger);
    connect(f.buttonPatternNew, &QToolButton::clicked, this, &TimeLineEditor::patternLoad);
    connect(f.buttonMediaNew, &QToolButton::clicked, this, &TimeLineEditor::mediaLoad);
    connect(f.buttonCueListNew, &QToolButton::clicked, this, &TimeLineEditor::cueListNew);
    connect(f.treeWidgetEffects, &QTreeWidget::clicked, this, &TimeLineEditor::toggleExpand);
}

void TimeLineEditor::buildRecentFilesMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("menuRecentlyOpened"));
    for (int i = 0; i < RecentFileCount; ++i) {
        auto* action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &TimeLineEditor::openRecentFile);
        menu->addAction(action);
        m_recentFileActions.append(action);
    }
    m_form.actionRecentlyOpened->setMenu(menu);
}

void TimeLineEditor::wireLists()
{
    TimeLineEditorForm& f = m_form;
    connect(f.listViewBusses->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TimeLineEditor::updateCurrentBus);
    f.listViewMedia->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(f.listViewMedia, &QWidget::customContextMenuRequested, this, &TimeLineEditor::mediaListContextMenu);

    connect(f.listViewBusses, &EffectListView::insertItem, this, &TimeLineEditor::addBusses);
    connect(f.listViewAnimations, &EffectListView::editItem, this, &TimeLineEditor::animationEdit);
    connect(f.listViewAnimations, &EffectListView::insertItem, this, &TimeLineEditor::animationNew);
    connect(f.listViewPatterns, &EffectListView::insertItem, this, &TimeLineEditor::patternLoad);
    connect(f.listViewMedia, &EffectListView::insertItem, this, &TimeLineEditor::mediaLoad);
    connect(f.listViewPresets, &EffectListView::insertItem, this, &TimeLineEditor::cueListNew);
    connect(f.listViewPresets, &EffectListView::editItem, this, &TimeLineEditor::cueListEdit);

    for (EffectListView* list : {f.listViewAnimations, f.listViewPatterns, f.listViewMedia, f.listViewPresets})
        list->setItemDelegate(new AnimationListDelegate(list));
    f.listViewBusses->setItemDelegate(new QStyledItemDelegate(f.listViewBusses));

    auto* remove = new QAction(tr("&Delete"), f.listViewAnimations);
    remove->setObjectName(QStringLiteral("actionAnimationDelete"));
    connect(remove, &QAction::triggered, this, &TimeLineEditor::animationDelete);
    auto* add = new QAction(tr("New..."), f.listViewAnimations);
    add->setObjectName(QStringLiteral("actionAnimationNewInList"));
    add->setShortcutContext(Qt::WidgetShortcut);
    connect(add, &QAction::triggered, this, &TimeLineEditor::animationNew);
    f.listViewAnimations->addAction(remove);
    f.listViewAnimations->addAction(add);
    f.listViewAnimations->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TimeLineEditor::disableUnbuiltActions()
{
    // Collections, audio and media, edit actions and video export come with later work: their
    // entries stand in the menus and tool bars, disabled, so nothing pretends to work.
    const TimeLineEditorForm& f = m_form;
    for (QAction* action :
         {f.actionAnimationLoad, f.actionAnimationsLoadCollection, f.actionAnimationsSaveCollectionAs,
          f.actionAnimationsSetToDefault, f.actionAnimationsSetToVantorel, f.actionAnimationsSaveAsDefault,
          f.actionPatternLoad, f.actionPatternSaveCurrentAs, f.actionPatternsLoadCollection,
          f.actionPatternsSaveCollectionAs, f.actionPatternsSetToDefault, f.actionPatternsSetToVantorel,
          f.actionPatternsSaveAsDefault, f.actionLoadAudio, f.actionLoad_Media, f.actionAddBusses, f.actionCut,
          f.actionCopy, f.actionPaste, f.actionInsert, f.actionDelete, f.actionExportVideo, f.actionExportRaw})
        action->setEnabled(false);
    for (QWidget* button : {static_cast<QWidget*>(f.toolButton), static_cast<QWidget*>(f.buttonAnimationLoad),
                            static_cast<QWidget*>(f.buttonPatternNew), static_cast<QWidget*>(f.buttonMediaNew)})
        button->setEnabled(false);
    m_deleteShortcut->setEnabled(false);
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

void TimeLineEditor::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
}

void TimeLineEditor::closeEvent(QCloseEvent* event)
{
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
    m_scene->setShowProjectors(settings.value(QLatin1String(ShowProjectorsKey), true).toBool());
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
}

void TimeLineEditor::clearParameterPanels()
{
    m_currentItem = nullptr;
    while (!m_parameterPanels.isEmpty())
        delete m_parameterPanels.takeLast();
}

// --- Source lists ----------------------------------------------------------------------------

ShowFileModel* TimeLineEditor::showModel() const
{
    return m_services.model();
}

KX::ShowFileItem* TimeLineEditor::rootSection(uint32_t typeId) const
{
    ShowFileModel* model = showModel();
    return model && model->root() ? model->root()->firstChildOfType(typeId) : nullptr;
}

void TimeLineEditor::help()
{
    m_services.goHelp(QStringLiteral("qthelp://org.vantorel.manual/doc/animationeditor.html"));
}

void TimeLineEditor::animationNew()
{
    m_services.editAnimation(nullptr);
}

void TimeLineEditor::animationEdit(QModelIndex index)
{
    KX::ShowFileItem* item = showModel() ? showModel()->itemFromIndexOrNull(index) : nullptr;
    if (item && item->typeId() == int(T::Sequence))
        m_services.editAnimation(item);
}

void TimeLineEditor::animationDelete()
{
    if (ShowFileModel* model = showModel())
        model->removeSelected(ShowFileModel::ShowsStack, m_form.listViewAnimations->selectionModel());
}

void TimeLineEditor::cueListNew()
{
    m_services.editCueList(nullptr);
}

void TimeLineEditor::cueListEdit(QModelIndex index)
{
    KX::ShowFileItem* item = showModel() ? showModel()->itemFromIndexOrNull(index) : nullptr;
    if (item && item->typeId() == int(T::CueList))
        m_services.editCueList(item);
}

void TimeLineEditor::updateCurrentBus()
{
    m_itemsView->viewport()->update();
    m_form.animateView->viewport()->update();
}

KX::ProjectionBus* TimeLineEditor::currentBus() const
{
    ShowFileModel* model = showModel();
    const QModelIndex index = m_form.listViewBusses->currentIndex();
    if (!model || !index.isValid())
        return nullptr;
    return dynamic_cast<KX::ProjectionBus*>(model->itemFromIndexOrNull(index));
}

QList<KX::ShowFileItem*> TimeLineEditor::selectedBusses() const
{
    QList<KX::ShowFileItem*> busses;
    ShowFileModel* model = showModel();
    QItemSelectionModel* selection = m_form.listViewBusses->selectionModel();
    if (!model || !selection)
        return busses;
    for (const QModelIndex& index : selection->selectedIndexes())
        if (KX::ShowFileItem* item = model->itemFromIndexOrNull(index))
            busses.append(item);
    return busses;
}

void TimeLineEditor::clearSourceLists()
{
    // The model offers nothing below the invalid index, so the lists show nothing.
    m_form.listViewBusses->setRootIndex(QModelIndex());
    m_form.listViewAnimations->setRootIndex(QModelIndex());
}

void TimeLineEditor::actShown(KX::Act* act)
{
    if (m_scene)
        m_scene->setAct(act);
}

void TimeLineEditor::updateScene()
{
    if (m_scene)
        m_scene->update();
}

void TimeLineEditor::setViewSwitches(bool gridVisible, bool snapEnabled, bool spectrumVisible)
{
    m_form.actionSnapToGrid->setChecked(snapEnabled);
    m_form.actionShowGrid->setChecked(gridVisible);
    m_form.actionShowSpectrum->setChecked(spectrumVisible);
}

int64_t TimeLineEditor::playheadPosition() const
{
    return m_clock ? m_clock->position() : 0;
}

// --- Transport -------------------------------------------------------------------------------

void TimeLineEditor::clearCurrentItem()
{
    if (QItemSelectionModel* selection = m_itemsView->selectionModel())
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void TimeLineEditor::movePlayhead(int64_t position)
{
    m_itemsView->movePlayhead(position);
}

void TimeLineEditor::playheadChanged(int64_t)
{
    for (ParametersWidget* panel : m_parameterPanels)
        panel->playheadChanged();
}

void TimeLineEditor::repaintScene()
{
    if (m_scene)
        m_scene->update();
}

void TimeLineEditor::updateTcLabel()
{
    m_transport->updateTcLabel();
}

void TimeLineEditor::transportPlay()
{
    m_transport->transportPlay();
}

void TimeLineEditor::transportPlayLoop()
{
    m_transport->transportPlayLoop();
}

void TimeLineEditor::transportLoop()
{
    m_transport->transportLoop();
}

void TimeLineEditor::transportRecord()
{
    m_transport->transportRecord();
}

void TimeLineEditor::transportStop()
{
    m_transport->transportStop();
}

void TimeLineEditor::transportPause()
{
    m_transport->transportPause();
}

void TimeLineEditor::mp3search(TCTime t)
{
    m_transport->mp3search(t);
}

void TimeLineEditor::updateTimerTimeout()
{
    m_transport->updateTimerTimeout();
}

void TimeLineEditor::updateTransportActions()
{
    m_transport->updateTransportActions();
}

void TimeLineEditor::editClearSelection()
{
    const TimeLineEditorForm& f = m_form;
    if (f.listViewAnimations->hasFocus() || f.sourcesDock->hasFocus())
        f.listViewAnimations->clearSelection();
    else if (f.listViewPatterns->hasFocus())
        f.listViewPatterns->clearSelection();
    else if (f.listViewPresets->hasFocus())
        f.listViewPresets->clearSelection();
    else if (f.listViewMedia->hasFocus())
        f.listViewMedia->clearSelection();
    else if (m_itemsView->hasFocus())
        m_itemsView->clearSelection();
}

void TimeLineEditor::positionLabelClicked()
{
    m_transport->positionLabelClicked();
}

// --- Composition files -----------------------------------------------------------------------

QString TimeLineEditor::fileName() const
{
    return m_files->fileName();
}

void TimeLineEditor::triggerStop()
{
    m_form.actionStop->trigger();
}

void TimeLineEditor::restoreSelectedTrackItems()
{
    m_itemsView->restoreSelectedTrackItems();
}

KX::ShowFileItem* TimeLineEditor::currentShow() const
{
    ShowFileModel* model = showModel();
    const QModelIndex root = m_itemsView->rootIndex();
    KX::ShowFileItem* trackGroup = model && root.isValid() ? model->itemFromIndexOrNull(root) : nullptr;
    return trackGroup ? trackGroup->parent() : nullptr;
}

KX::Show* TimeLineEditor::shownShow() const
{
    ShowFileModel* model = showModel();
    const QModelIndex root = m_itemsView->rootIndex();
    if (!model || !root.isValid())
        return nullptr;
    KX::ShowFileItem* act = model->itemFromIndexOrNull(root);
    return act ? dynamic_cast<KX::Show*>(act->parent()) : nullptr;
}

std::unique_ptr<KX::ShowFileItem> TimeLineEditor::defaultAnimationCollection()
{
    // The default collections come with the collection files; until then a new composition
    // keeps the empty folders its show is built with.
    return nullptr;
}

std::unique_ptr<KX::ShowFileItem> TimeLineEditor::defaultPatternCollection()
{
    return nullptr;
}

void TimeLineEditor::decodeShowMedia(KX::Show*, const QString&)
{
    // Media audio is decoded with the audio and media loading, which is not built yet.
}

bool TimeLineEditor::saveItemToFile(KX::ShowFileItem* item, uint32_t kind, QString& path, bool ask)
{
    return m_services.saveItemToFile(item, kind, path, ask, this);
}

void TimeLineEditor::fileNew()
{
    m_files->fileNew();
}

bool TimeLineEditor::fileSave()
{
    return fileSave(false);
}

bool TimeLineEditor::fileSave(bool ask)
{
    return m_files->fileSave(ask);
}

bool TimeLineEditor::fileSaveAs()
{
    return fileSave(true);
}

void TimeLineEditor::fileOpen()
{
    m_files->fileOpen();
}

void TimeLineEditor::loadFile(QString openFileName)
{
    m_files->loadFile(openFileName);
}

void TimeLineEditor::openRecentFile()
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        loadFile(action->data().toString());
}

void TimeLineEditor::patternSent(KX::Show* show, QString basePath)
{
    m_files->patternSent(show, basePath);
}

void TimeLineEditor::setShow(KX::Show* show)
{
    ShowFileModel* model = showModel();
    if (!show || !model)
        return;
    TimeLineEditorForm& f = m_form;
    auto rootOf = [model](KX::ShowFileItem* item) { return item ? model->indexOfItem(item) : QModelIndex(); };
    f.listViewAnimations->setRootIndex(rootOf(show->firstChildOfType(T::SequenceFolder)));
    f.listViewPatterns->setRootIndex(rootOf(show->firstChildOfType(T::Patterns)));
    f.listViewMedia->setRootIndex(rootOf(show->firstChildOfType(T::MediaFolder)));
    KX::ShowFileItem* lighting = rootSection(T::LightingSetup);
    f.listViewPresets->setRootIndex(rootOf(lighting ? lighting->firstChildOfType(T::CueLists) : nullptr));
    KX::ShowFileItem* busses = show->firstChildOfType(T::ProjectionBusses);
    f.listViewBusses->setRootIndex(rootOf(busses));
    if (busses && busses->childCount() > 0)
        f.listViewBusses->setCurrentIndex(model->indexOfItem(busses->child(0)));

    auto* act = dynamic_cast<KX::Act*>(show->firstChildOfType(T::Act));
    if (!act)
        return;
    f.actionSnapToGrid->setChecked(act->snapToGrid);
    f.actionShowGrid->setChecked(act->showGrid);
    f.actionShowSpectrum->setChecked(act->showSpectrum);
    m_itemsView->setGridSettings(*act);
    m_itemsView->setRootIndex(model->indexOfItem(act));
    m_player.setAct(act);
    CompositionFiles::applyShowRange(*act, *m_clock);
}

void TimeLineEditor::updateRecentFileActions()
{
    const std::vector<RecentFiles::MenuEntry> entries = RecentFiles::menuEntries(m_files->recentFileList());
    for (int i = 0; i < m_recentFileActions.size(); ++i) {
        QAction* action = m_recentFileActions[i];
        if (i < static_cast<int>(entries.size())) {
            action->setText(entries[size_t(i)].text);
            action->setData(entries[size_t(i)].path);
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
}

// --- Not built yet: the actions are disabled and the slots do nothing ------------------------

void TimeLineEditor::animationsLoadCollection() {}
void TimeLineEditor::animationsSaveCollectionAs() {}
void TimeLineEditor::animationsSetToDefault() {}
void TimeLineEditor::animationsSetToVantorel() {}
void TimeLineEditor::animationsSaveAsDefault() {}
void TimeLineEditor::animationLoad() {}
void TimeLineEditor::patternsLoadCollection() {}
void TimeLineEditor::patternsSaveCollectionAs() {}
void TimeLineEditor::patternsSetToDefault() {}
void TimeLineEditor::patternsSetToVantorel() {}
void TimeLineEditor::patternsSaveAsDefault() {}
void TimeLineEditor::patternSaveCurrentAs() {}
void TimeLineEditor::audioFileOpen() {}
void TimeLineEditor::decodePos(uint) {}
void TimeLineEditor::patternLoad() {}
void TimeLineEditor::mediaLoad() {}
void TimeLineEditor::addBusses() {}
void TimeLineEditor::mediaListContextMenu(QPoint) {}
void TimeLineEditor::editDelete() {}
void TimeLineEditor::editInsert() {}
void TimeLineEditor::editPaste() {}
void TimeLineEditor::editCopy() {}
void TimeLineEditor::editCut() {}
void TimeLineEditor::exportVideo() {}
void TimeLineEditor::exportRaw() {}

namespace {

// Every row under the list's root, given to its selection model with the flags.
void selectRange(QAbstractItemView* list, QItemSelectionModel::SelectionFlags flags)
{
    QAbstractItemModel* model = list->model();
    QItemSelectionModel* selection = list->selectionModel();
    if (!model || !selection)
        return;
    const QModelIndex root = list->rootIndex();
    const int rows = model->rowCount(root);
    if (rows <= 0)
        return;
    selection->select(QItemSelection(model->index(0, 0, root), model->index(rows - 1, 0, root)), flags);
}

} // namespace

void TimeLineEditor::selectInFocusedView(bool invert)
{
    const TimeLineEditorForm& f = m_form;
    const QItemSelectionModel::SelectionFlags flags = invert ? QItemSelectionModel::Toggle : QItemSelectionModel::Select;
    if (f.listViewAnimations->hasFocus() || f.sourcesDock->hasFocus())
        selectRange(f.listViewAnimations, flags);
    else if (f.listViewPatterns->hasFocus())
        selectRange(f.listViewPatterns, flags);
    else if (f.listViewPresets->hasFocus())
        selectRange(f.listViewPresets, flags);
    else if (f.listViewMedia->hasFocus())
        selectRange(f.listViewMedia, flags);
    else if (m_itemsView->hasFocus())
        invert ? m_itemsView->invertSelection() : m_itemsView->selectAll();
}

void TimeLineEditor::editSelectAll()
{
    selectInFocusedView(false);
}

void TimeLineEditor::editInvertSelection()
{
    selectInFocusedView(true);
}

// --- View options, settings dialogs, screenshots, full screen --------------------------------

void TimeLineEditor::showSettings()
{
    auto* act = dynamic_cast<KX::Act*>(viewRootItem(m_itemsView));
    if (!act)
        return;
    {
        ShowSettingsDialog dialog(this, act);
        m_services.prompt().runDialog(dialog);
    }
    // Accepted or not, a duration changed in the dialog reaches the transport.
    m_clock->setLength(&act->endTime);
}

void TimeLineEditor::viewZoomIn()
{
    m_itemsView->zoomIn();
}

void TimeLineEditor::viewZoomOut()
{
    m_itemsView->zoomOut();
}

void TimeLineEditor::zoomInTracks()
{
    m_itemsView->increaseRowHeight();
}

void TimeLineEditor::zoomOutTracks()
{
    m_itemsView->decreaseRowHeight();
}

void TimeLineEditor::monitorSleep(bool) {}

void TimeLineEditor::showGrid()
{
    m_itemsView->setGridVisible(m_form.actionShowGrid->isChecked());
}

void TimeLineEditor::snapToGrid()
{
    m_itemsView->setSnapEnabled(m_form.actionSnapToGrid->isChecked());
}

void TimeLineEditor::showSpectrum()
{
    m_itemsView->setSpectrumVisible(m_form.actionShowSpectrum->isChecked());
}

void TimeLineEditor::timeCodeSettings()
{
    TimeCodeSettingsDialog dialog(this, m_services.timeCodeController());
    m_services.prompt().runDialog(dialog);
}

void TimeLineEditor::applicationSettings()
{
    ApplicationSettingsDialog dialog(this);
    m_services.prompt().runDialog(dialog);
}

void TimeLineEditor::exitFullScreenMode()
{
    if (m_form.actionFullScreen->isChecked())
        m_form.actionFullScreen->trigger();
}

void TimeLineEditor::fullScreen(bool on)
{
    TimeLineEditorForm& f = m_form;
    if (on) {
        f.viewDock->toggleViewAction()->setChecked(false);
        f.viewDock->setEnabled(false);
        f.viewDock->hide();
        const QRect geometry = f.viewDock->geometry();
        f.animateView->setParent(nullptr);
        f.animateView->setEnabled(true);
        f.animateView->setWindowFlags(Qt::Window);
        f.animateView->setGeometry(geometry);
        f.animateView->showFullScreen();
        f.animateView->update();
        f.animateView->show();
        f.animateView->addActions({f.actionPlay, f.actionStop, f.actionPause, f.actionLoop});
        f.animateView->rebuildFieldRectangle();
        return;
    }
    f.viewDock->toggleViewAction()->setChecked(true);
    f.animateView->setParent(f.dockWidgetContents_2);
    f.horizontalLayout_2->addWidget(f.animateView);
    f.animateView->show();
    f.animateView->update();
    f.viewDock->setEnabled(true);
    f.viewDock->show();
    f.animateView->rebuildFieldRectangle();
}

QImage TimeLineEditor::renderStage(int side) const
{
    const QRectF target(0, 0, side, side);
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    if (context.create() && surface.isValid() && context.makeCurrent(&surface)) {
        QOpenGLFramebufferObject framebuffer(side, side, QOpenGLFramebufferObject::NoAttachment, GL_TEXTURE_2D);
        if (framebuffer.isValid() && framebuffer.bind()) {
            QOpenGLPaintDevice device(side, side);
            QPainter painter(&device);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::HighQualityAntialiasing);
            m_scene->render(&painter, target, m_scene->sceneRect(), Qt::KeepAspectRatio);
            painter.end();
            QImage image = framebuffer.toImage();
            framebuffer.release();
            context.doneCurrent();
            return image;
        }
        context.doneCurrent();
    }
    // No OpenGL here: the raster painter draws the same scene.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::HighQualityAntialiasing);
    m_scene->render(&painter, target, m_scene->sceneRect(), Qt::KeepAspectRatio);
    return image;
}

void TimeLineEditor::screenShot()
{
    QApplication::clipboard()->setImage(renderStage(LargeScreenshotSide), QClipboard::Clipboard);
}

void TimeLineEditor::screenShotSmall()
{
    QApplication::clipboard()->setImage(m_form.animateView->grab().toImage(), QClipboard::Clipboard);
}

void TimeLineEditor::toggleExpand(QModelIndex index)
{
    QTreeWidget* tree = m_form.treeWidgetEffects;
    tree->setExpanded(index, !tree->isExpanded(index));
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

} // namespace TimeLine
