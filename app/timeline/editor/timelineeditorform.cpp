#include "app/timeline/editor/timelineeditorform.h"

#include "app/timeline/stage/animateview.h"
#include "app/timeline/catalogue/effectlistview.h"
#include "app/timeline/catalogue/effecttree.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace TimeLine {

namespace {

const char* const Transparent = "background: transparent;";

QString transparentSheet(const char* name)
{
    return QStringLiteral("QWidget#%1 {\n  background: transparent;\n}").arg(QLatin1String(name));
}

QAction* makeAction(QMainWindow* window, const char* name, const char* icon = nullptr, bool checkable = false)
{
    auto* action = new QAction(window);
    action->setObjectName(QLatin1String(name));
    if (icon)
        action->setIcon(QIcon(QLatin1String(icon)));
    action->setCheckable(checkable);
    return action;
}

QWidget* transparentWidget(QWidget* parent, const char* name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setStyleSheet(transparentSheet(name));
    return w;
}

QToolButton* sourceButton(QWidget* parent, const char* name, const char* icon, const char* sheet = "margin: 5px;")
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumWidth(130);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(24, 24));
    button->setStyleSheet(QLatin1String(sheet));
    return button;
}

EffectListView* sourceList(QWidget* parent, const char* name)
{
    auto* list = new EffectListView(parent);
    list->setObjectName(QLatin1String(name));
    list->setIconSize(QSize(64, 64));
    list->setWordWrap(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setDragDropOverwriteMode(false);
    list->setDragEnabled(true);
    list->setAcceptDrops(true);
    return list;
}

// A source page: a row of buttons centred between two spacers, above the list.
QWidget* sourcePage(QTabWidget* tabs, const char* name, std::initializer_list<QToolButton**> buttons,
                    std::initializer_list<const char*> names, std::initializer_list<const char*> icons,
                    EffectListView** list, const char* listName)
{
    QWidget* page = transparentWidget(tabs, name);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto nameIt = names.begin();
    auto iconIt = icons.begin();
    for (QToolButton** button : buttons) {
        const bool cueList = QLatin1String(*nameIt) == QLatin1String("buttonCueListNew");
        *button = sourceButton(page, *nameIt++, *iconIt++, cueList ? "margin: 5px" : "margin: 5px;");
        row->addWidget(*button);
    }
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(row);
    *list = sourceList(page, listName);
    layout->addWidget(*list);
    return page;
}

} // namespace

void TimeLineEditorForm::setupUi(QMainWindow* window)
{
    window->setObjectName(QStringLiteral("TimeLineEditor"));
    window->resize(1485, 908);
    window->setWindowIcon(QIcon(QStringLiteral(":/res/vantorel.svg")));
    window->setStyleSheet(QString());

    // --- Actions ---
    actionShowNew = makeAction(window, "actionShowNew", ":/res/new.svg");
    actionShowOpen = makeAction(window, "actionShowOpen", ":/res/open.svg");
    actionRecentlyOpened = makeAction(window, "actionRecentlyOpened");
    actionShowSave = makeAction(window, "actionShowSave", ":/res/save.svg");
    actionSaveAs = makeAction(window, "actionSaveAs");
    actionShowSettings = makeAction(window, "actionShowSettings");
    actionExportVideo = makeAction(window, "actionExportVideo");
    actionExportRaw = makeAction(window, "actionExportRaw");
    actionClose = makeAction(window, "actionClose");
    actionQuit = makeAction(window, "actionQuit");
    actionPlay = makeAction(window, "actionPlay", ":/res/play.svg", true);
    actionPlaySelection = makeAction(window, "actionPlaySelection", ":/res/play-loop.svg", true);
    actionLoop = makeAction(window, "actionLoop", ":/res/preview-loop.svg", true);
    actionStop = makeAction(window, "actionStop", ":/res/stop.svg", true);
    actionStop->setChecked(true);
    actionPause = makeAction(window, "actionPause", ":/res/pause.svg", true);
    actionLinktoTimecode = makeAction(window, "actionLinktoTimecode", ":/res/timecode.svg", true);
    actionTimeCodeSettings = makeAction(window, "actionTimeCodeSettings", ":/res/timecode-settings.svg");
    actionCut = makeAction(window, "actionCut", ":/res/edit-cut.svg");
    actionCopy = makeAction(window, "actionCopy", ":/res/copy.svg");
    actionPaste = makeAction(window, "actionPaste", ":/res/paste.svg");
    actionSelectAll = makeAction(window, "actionSelectAll");
    actionClearSelection = makeAction(window, "actionClearSelection");
    actionInvertSelection = makeAction(window, "actionInvertSelection");
    actionInsert = makeAction(window, "actionInsert", ":/res/add.svg");
    actionDelete = makeAction(window, "actionDelete", ":/res/delete.svg");
    // The key belongs to the items view's shortcut while the window is active.
    actionDelete->setShortcutContext(Qt::WidgetShortcut);
    actionZoomIn = makeAction(window, "actionZoomIn", ":/res/zoomin.svg");
    actionZoomOut = makeAction(window, "actionZoomOut", ":/res/zoomout.svg");
    actionZoomInTracks = makeAction(window, "actionZoomInTracks", ":/res/zoomin.svg");
    actionZoomOutTracks = makeAction(window, "actionZoomOutTracks", ":/res/zoomout.svg");
    actionShowGrid = makeAction(window, "actionShowGrid", ":/res/grid-tl.svg", true);
    actionSnapToGrid = makeAction(window, "actionSnapToGrid", ":/res/gridsnap-tl.svg", true);
    actionShowSpectrum = makeAction(window, "actionShowSpectrum", ":/res/spectrogram.png", true);
    actionFullScreen = makeAction(window, "actionFullScreen", ":/res/fullscreen.svg", true);
    actionScreenShot = makeAction(window, "actionScreenShot");
    actionScreenShotSmall = makeAction(window, "actionScreenShotSmall");
    actionAddBusses = makeAction(window, "actionAddBusses", ":/res/bus.svg");
    actionProjectorSettings = makeAction(window, "actionProjectorSettings", ":/res/projector-setup.svg");
    actionAnimationAddNew = makeAction(window, "actionAnimationAddNew");
    actionAnimationLoad = makeAction(window, "actionAnimationLoad");
    actionAnimationsLoadCollection = makeAction(window, "actionAnimationsLoadCollection");
    actionAnimationsSaveCollectionAs = makeAction(window, "actionAnimationsSaveCollectionAs");
    actionAnimationsSetToDefault = makeAction(window, "actionAnimationsSetToDefault");
    actionAnimationsSetToVantorel = makeAction(window, "actionAnimationsSetToVantorel");
    actionAnimationsSaveAsDefault = makeAction(window, "actionAnimationsSaveAsDefault");
    actionPatternLoad = makeAction(window, "actionPatternLoad");
    actionPatternSaveCurrentAs = makeAction(window, "actionPatternSaveCurrentAs");
    actionPatternsLoadCollection = makeAction(window, "actionPatternsLoadCollection");
    actionPatternsSaveCollectionAs = makeAction(window, "actionPatternsSaveCollectionAs");
    actionPatternsSetToDefault = makeAction(window, "actionPatternsSetToDefault");
    actionPatternsSetToVantorel = makeAction(window, "actionPatternsSetToVantorel");
    actionPatternsSaveAsDefault = makeAction(window, "actionPatternsSaveAsDefault");
    actionLoad_Media = makeAction(window, "actionLoad_Media");
    actionCueListAdd = makeAction(window, "actionCueListAdd");
    actionShowProgrammer = makeAction(window, "actionShowProgrammer");
    action_Patch = makeAction(window, "action_Patch", ":/res/patch.svg");
    actionApplicationSettings = makeAction(window, "actionApplicationSettings", ":/res/settings.svg");
    actionHelp = makeAction(window, "actionHelp", ":/res/help.svg");
    actionAbout = makeAction(window, "actionAbout", ":/res/vantorel.svg");
    actionRecord = makeAction(window, "actionRecord", ":/res/record.svg", true);
    actionLoadAudio = makeAction(window, "actionLoadAudio", ":/res/speaker.svg");
    actionMonitorSleep = makeAction(window, "actionMonitorSleep", ":/res/monitor-sleep.svg", true);

    // --- Central widget ---
    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    centralwidget->setStyleSheet(transparentSheet("centralwidget"));
    verticalLayout_4 = new QVBoxLayout(centralwidget);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    splitter = new QSplitter(Qt::Vertical, centralwidget);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setHandleWidth(8);
    splitter->setStyleSheet(QStringLiteral("QSplitter#splitter {\n  background: transparent;\n}\n"
                                           "QSplitter::handle#splitter  {\n  background: transparent;\n}"));
    widget = transparentWidget(splitter, "widget");
    horizontalLayout_3 = new QHBoxLayout(widget);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(0);
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    listViewBusses = new EffectListView(widget);
    listViewBusses->setObjectName(QStringLiteral("listViewBusses"));
    listViewBusses->setFlow(QListView::LeftToRight);
    listViewBusses->setProperty("isWrapping", true);
    listViewBusses->setResizeMode(QListView::Fixed);
    listViewBusses->setLayoutMode(QListView::SinglePass);
    listViewBusses->setFrameShape(QFrame::NoFrame);
    listViewBusses->setLineWidth(0);
    listViewBusses->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listViewBusses->setDragDropMode(QAbstractItemView::NoDragDrop);
    QSizePolicy busPolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    busPolicy.setVerticalStretch(1);
    listViewBusses->setSizePolicy(busPolicy);
    listViewBusses->setMinimumSize(1, 50);
    listViewBusses->setMaximumHeight(200);
    listViewBusses->setBaseSize(listViewBusses->baseSize().width(), 38);
    horizontalLayout_3->addWidget(listViewBusses);
    toolButton = new QToolButton(widget);
    toolButton->setObjectName(QStringLiteral("toolButton"));
    toolButton->setIcon(QIcon(QStringLiteral(":/res/bus-add.svg")));
    toolButton->setIconSize(QSize(24, 24));
    toolButton->setStyleSheet(QStringLiteral("margin: 5px;"));
    horizontalLayout_3->addWidget(toolButton);
    splitter->addWidget(widget);
    timeLineSplitter = new QSplitter(Qt::Horizontal, splitter);
    timeLineSplitter->setObjectName(QStringLiteral("timeLineSplitter"));
    QSizePolicy timeLinePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    timeLinePolicy.setVerticalStretch(10);
    timeLineSplitter->setSizePolicy(timeLinePolicy);
    timeLineSplitter->setStyleSheet(QStringLiteral(
        "QFrame#timeLineSplitter{\nborder: 2px inset #101010;\nborder-radius: 20px;\npadding: 10px;\n"
        "background-color: #151520;\n}\n\nQListView::item {\n  border: 1px outset #606060;\n"
        "  border-radius: 5px;\n  background-color: #707070;\n  margin: 0px;\n}"));
    splitter->addWidget(timeLineSplitter);
    verticalLayout_4->addWidget(splitter);
    window->setCentralWidget(centralwidget);

    // --- Menus ---
    menubar = new QMenuBar(window);
    menubar->setObjectName(QStringLiteral("menubar"));
    auto menu = [&](QWidget* parent, const char* name) {
        auto* m = new QMenu(parent);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    menuFile = menu(menubar, "menuFile");
    menuExport = menu(menuFile, "menuExport");
    menuTransport = menu(menubar, "menuTransport");
    menuEdit = menu(menubar, "menuEdit");
    menuView = menu(menubar, "menuView");
    menuWindows = menu(menuView, "menuWindows");
    menuDocks = menu(menuView, "menuDocks");
    menuToolbars = menu(menuView, "menuToolbars");
    menuBusses = menu(menubar, "menuBusses");
    menuAnimations = menu(menubar, "menuAnimations");
    menuSet_to = menu(menuAnimations, "menuSet_to");
    menuPatterns = menu(menubar, "menuPatterns");
    menuPatternsSetTo = menu(menuPatterns, "menuPatternsSetTo");
    menuMedia = menu(menubar, "menuMedia");
    menuFixtures = menu(menubar, "menuFixtures");
    menuSettings = menu(menubar, "menuSettings");
    menuHelp = menu(menubar, "menuHelp");
    window->setMenuBar(menubar);

    for (QMenu* m : {menuFile, menuTransport, menuEdit, menuView, menuBusses, menuAnimations, menuPatterns,
                     menuMedia, menuFixtures, menuSettings, menuHelp})
        menubar->addAction(m->menuAction());

    menuFile->addAction(actionShowNew);
    menuFile->addAction(actionShowOpen);
    menuFile->addAction(actionRecentlyOpened);
    menuFile->addAction(actionShowSave);
    menuFile->addAction(actionSaveAs);
    menuFile->addSeparator();
    menuFile->addAction(actionShowSettings);
    menuFile->addSeparator();
    menuFile->addAction(menuExport->menuAction());
    menuExport->addAction(actionExportVideo);
    menuExport->addAction(actionExportRaw);
    menuFile->addSeparator();
    menuFile->addAction(actionClose);
    menuFile->addSeparator();
    menuFile->addAction(actionQuit);

    menuTransport->addAction(actionPlay);
    menuTransport->addAction(actionPlaySelection);
    menuTransport->addAction(actionLoop);
    menuTransport->addAction(actionStop);
    menuTransport->addAction(actionPause);
    menuTransport->addSeparator();
    menuTransport->addAction(actionLinktoTimecode);
    menuTransport->addAction(actionTimeCodeSettings);

    menuEdit->addAction(actionCut);
    menuEdit->addAction(actionCopy);
    menuEdit->addAction(actionPaste);
    menuEdit->addSeparator();
    menuEdit->addAction(actionSelectAll);
    menuEdit->addAction(actionClearSelection);
    menuEdit->addAction(actionInvertSelection);
    menuEdit->addSeparator();
    menuEdit->addAction(actionInsert);
    menuEdit->addAction(actionDelete);

    menuView->addAction(actionZoomIn);
    menuView->addAction(actionZoomOut);
    menuView->addAction(actionZoomInTracks);
    menuView->addAction(actionZoomOutTracks);
    menuView->addAction(actionShowGrid);
    menuView->addAction(actionSnapToGrid);
    menuView->addAction(actionShowSpectrum);
    menuView->addSeparator();
    menuView->addAction(actionFullScreen);
    menuView->addAction(actionScreenShot);
    menuView->addAction(actionScreenShotSmall);
    menuView->addSeparator();
    menuView->addAction(menuWindows->menuAction());
    menuView->addAction(menuDocks->menuAction());
    menuView->addAction(menuToolbars->menuAction());

    menuBusses->addAction(actionAddBusses);
    menuBusses->addSeparator();
    menuBusses->addAction(actionProjectorSettings);

    menuAnimations->addAction(actionAnimationAddNew);
    menuAnimations->addAction(actionAnimationLoad);
    menuAnimations->addSeparator();
    menuAnimations->addAction(actionAnimationsLoadCollection);
    menuAnimations->addAction(actionAnimationsSaveCollectionAs);
    menuAnimations->addAction(menuSet_to->menuAction());
    menuSet_to->addAction(actionAnimationsSetToDefault);
    menuSet_to->addSeparator();
    menuSet_to->addAction(actionAnimationsSetToVantorel);
    menuAnimations->addSeparator();
    menuAnimations->addAction(actionAnimationsSaveAsDefault);

    menuPatterns->addAction(actionPatternLoad);
    menuPatterns->addAction(actionPatternSaveCurrentAs);
    menuPatterns->addSeparator();
    menuPatterns->addAction(actionPatternsLoadCollection);
    menuPatterns->addAction(actionPatternsSaveCollectionAs);
    menuPatterns->addAction(menuPatternsSetTo->menuAction());
    menuPatternsSetTo->addAction(actionPatternsSetToDefault);
    menuPatternsSetTo->addSeparator();
    menuPatternsSetTo->addAction(actionPatternsSetToVantorel);
    menuPatterns->addSeparator();
    menuPatterns->addAction(actionPatternsSaveAsDefault);

    menuMedia->addAction(actionLoad_Media);

    menuFixtures->addAction(actionCueListAdd);
    menuFixtures->addSeparator();
    menuFixtures->addAction(actionShowProgrammer);
    menuFixtures->addAction(action_Patch);

    menuSettings->addAction(actionApplicationSettings);

    menuHelp->addAction(actionHelp);
    menuHelp->addSeparator();
    menuHelp->addAction(actionAbout);

    // --- Status bar and tool bars ---
    statusbar = new QStatusBar(window);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    window->setStatusBar(statusbar);

    auto toolBar = [&](const char* name) {
        auto* bar = new QToolBar(window);
        bar->setObjectName(QLatin1String(name));
        window->addToolBar(Qt::TopToolBarArea, bar);
        return bar;
    };
    toolBarFile = toolBar("toolBarFile");
    toolBarFile->addAction(actionShowNew);
    toolBarFile->addAction(actionShowOpen);
    toolBarFile->addAction(actionShowSave);
    toolBarPlayback = toolBar("toolBarPlayback");
    for (QAction* a : {actionPlay, actionPlaySelection, actionRecord, actionLoop, actionPause, actionStop})
        toolBarPlayback->addAction(a);
    toolBarPlayback->addSeparator();
    toolBarPlayback->addAction(actionLinktoTimecode);
    toolBarPlayback->addAction(actionLoadAudio);
    toolBarPlayback->addSeparator();
    toolBarView = toolBar("toolBarView");
    for (QAction* a : {actionZoomIn, actionZoomOut, actionShowGrid, actionSnapToGrid, actionMonitorSleep,
                       actionShowSpectrum})
        toolBarView->addAction(a);
    toolBarWindows = toolBar("toolBarWindows");

    // --- Docks ---
    viewDock = new QDockWidget(window);
    viewDock->setObjectName(QStringLiteral("viewDock"));
    viewDock->setWindowIcon(QIcon(QStringLiteral(":/res/preview.svg")));
    viewDock->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    dockWidgetContents_2 = transparentWidget(viewDock, "dockWidgetContents_2");
    horizontalLayout_2 = new QHBoxLayout(dockWidgetContents_2);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    animateView = new AnimateView(dockWidgetContents_2);
    animateView->setObjectName(QStringLiteral("animateView"));
    animateView->setMinimumWidth(600);
    animateView->setFrameShape(QFrame::NoFrame);
    animateView->setLineWidth(0);
    animateView->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    horizontalLayout_2->addWidget(animateView);
    viewDock->setWidget(dockWidgetContents_2);
    window->addDockWidget(Qt::TopDockWidgetArea, viewDock);

    animateDock = new QDockWidget(window);
    animateDock->setObjectName(QStringLiteral("animateDock"));
    animateDock->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    dockWidgetContents = transparentWidget(animateDock, "dockWidgetContents");
    verticalLayout_2 = new QVBoxLayout(dockWidgetContents);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(dockWidgetContents);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents_2 = transparentWidget(scrollArea, "scrollAreaWidgetContents_2");
    verticalLayout_3 = new QVBoxLayout(scrollAreaWidgetContents_2);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setContentsMargins(5, 5, 5, 5);
    tabWidget = new QTabWidget(scrollAreaWidgetContents_2);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    tabParameters = new QWidget(tabWidget);
    tabParameters->setObjectName(QStringLiteral("tabParameters"));
    verticalLayout = new QVBoxLayout(tabParameters);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    tabWidget->addTab(tabParameters, QString());
    verticalLayout_3->addWidget(tabWidget);
    scrollArea->setWidget(scrollAreaWidgetContents_2);
    verticalLayout_2->addWidget(scrollArea);
    animateDock->setWidget(dockWidgetContents);
    window->addDockWidget(Qt::TopDockWidgetArea, animateDock);

    sourcesDock = new QDockWidget(window);
    sourcesDock->setObjectName(QStringLiteral("sourcesDock"));
    dockWidgetContents_3 = transparentWidget(sourcesDock, "dockWidgetContents_3");
    horizontalLayout = new QHBoxLayout(dockWidgetContents_3);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    tabWidgetSources = new QTabWidget(dockWidgetContents_3);
    tabWidgetSources->setObjectName(QStringLiteral("tabWidgetSources"));
    // Every tab whole, in every language: the dock takes the width of the four titles rather
    // than scrolling some of them out of sight.
    tabWidgetSources->setIconSize(QSize(16, 16));
    tabWidgetSources->setUsesScrollButtons(false);
    tabWidgetSources->setElideMode(Qt::ElideNone);
    tabAnimations = sourcePage(tabWidgetSources, "tabAnimations", {&buttonAnimationNew, &buttonAnimationLoad},
                               {"buttonAnimationNew", "buttonAnimationLoad"}, {":/res/add.svg", ":/res/open.svg"},
                               &listViewAnimations, "listViewAnimations");
    buttonAnimationLoad->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    buttonAnimationLoad->setBaseSize(130, buttonAnimationLoad->baseSize().height());
    listViewAnimations->setResizeMode(QListView::Adjust);
    tabPatterns = sourcePage(tabWidgetSources, "tabPatterns", {&buttonPatternNew}, {"buttonPatternNew"},
                             {":/res/open.svg"}, &listViewPatterns, "listViewPatterns");
    tabMedia = sourcePage(tabWidgetSources, "tabMedia", {&buttonMediaNew}, {"buttonMediaNew"}, {":/res/open.svg"},
                          &listViewMedia, "listViewMedia");
    tabPresets = sourcePage(tabWidgetSources, "tabPresets", {&buttonCueListNew}, {"buttonCueListNew"},
                            {":/res/add.svg"}, &listViewPresets, "listViewPresets");
    listViewPresets->setDefaultDropAction(Qt::IgnoreAction);
    tabWidgetSources->addTab(tabAnimations, QIcon(QStringLiteral(":/res/sequence.svg")), QString());
    tabWidgetSources->addTab(tabPatterns, QIcon(QStringLiteral(":/res/patterns.svg")), QString());
    tabWidgetSources->addTab(tabMedia, QIcon(QStringLiteral(":/res/media.svg")), QString());
    tabWidgetSources->addTab(tabPresets, QIcon(QStringLiteral(":/res/preset.svg")), QString());
    horizontalLayout->addWidget(tabWidgetSources);
    sourcesDock->setWidget(dockWidgetContents_3);
    window->addDockWidget(Qt::RightDockWidgetArea, sourcesDock);

    dockWidgetEffects = new QDockWidget(window);
    dockWidgetEffects->setObjectName(QStringLiteral("dockWidgetEffects"));
    dockWidgetEffects->setStyleSheet(QStringLiteral("QWidget#dockWidgetContents_4 {\n  %1\n}").arg(QLatin1String(Transparent)));
    dockWidgetContents_4 = new QWidget(dockWidgetEffects);
    dockWidgetContents_4->setObjectName(QStringLiteral("dockWidgetContents_4"));
    verticalLayout_9 = new QVBoxLayout(dockWidgetContents_4);
    verticalLayout_9->setObjectName(QStringLiteral("verticalLayout_9"));
    const QMargins margins = verticalLayout_9->contentsMargins();
    verticalLayout_9->setContentsMargins(0, margins.top(), 0, margins.bottom());
    treeWidgetEffects = new ::EffectTree(dockWidgetContents_4);
    treeWidgetEffects->setObjectName(QStringLiteral("treeWidgetEffects"));
    treeWidgetEffects->header()->setVisible(false);
    treeWidgetEffects->setStyleSheet(QStringLiteral("QTreeWidget::item {\nheight: 45px;\n}\n"));
    treeWidgetEffects->setDragDropMode(QAbstractItemView::DragOnly);
    treeWidgetEffects->setDragEnabled(true);
    treeWidgetEffects->setDefaultDropAction(Qt::CopyAction);
    treeWidgetEffects->setIconSize(QSize(44, 44));
    verticalLayout_9->addWidget(treeWidgetEffects);
    dockWidgetEffects->setWidget(dockWidgetContents_4);
    window->addDockWidget(Qt::RightDockWidgetArea, dockWidgetEffects);

    retranslateUi(window);
    tabWidget->setCurrentIndex(0);
    tabWidgetSources->setCurrentIndex(2);
}

void TimeLineEditorForm::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(tr("Timeline Editor"));
    struct Text
    {
        QAction* action;
        const char* text;
        const char* shortcut;
        const char* toolTip;
    };
    const Text texts[] = {
        {actionShowNew, QT_TR_NOOP("&New"), "Ctrl+N", nullptr},
        {actionShowOpen, QT_TR_NOOP("&Open..."), "Ctrl+O", nullptr},
        {actionRecentlyOpened, QT_TR_NOOP("&Recently Opened"), nullptr, nullptr},
        {actionShowSave, QT_TR_NOOP("&Save"), "Ctrl+S", nullptr},
        {actionSaveAs, QT_TR_NOOP("Save &As..."), nullptr, nullptr},
        {actionShowSettings, QT_TR_NOOP("Se&ttings..."), nullptr, nullptr},
        {actionExportVideo, QT_TR_NOOP("&Video..."), nullptr, nullptr},
        {actionExportRaw, QT_TR_NOOP("&ILDA / WAV..."), nullptr, nullptr},
        {actionClose, QT_TR_NOOP("&Close"), "Ctrl+W", nullptr},
        {actionQuit, QT_TR_NOOP("&Quit"), "Ctrl+Q", nullptr},
        {actionPlay, QT_TR_NOOP("&Play"), "Return", nullptr},
        {actionPlaySelection, QT_TR_NOOP("P&lay Selection"), nullptr, nullptr},
        {actionLoop, QT_TR_NOOP("&Loop"), "L", nullptr},
        {actionStop, QT_TR_NOOP("&Stop"), "Esc", nullptr},
        {actionPause, QT_TR_NOOP("P&ause"), "Space", nullptr},
        {actionLinktoTimecode, QT_TR_NOOP("L&ink to Timecode"), nullptr,
         QT_TR_NOOP("Link Playback to received Timecode")},
        {actionTimeCodeSettings, QT_TR_NOOP("&Timecode Settings..."), nullptr, nullptr},
        {actionCut, QT_TR_NOOP("&Cut"), "Ctrl+X", nullptr},
        {actionCopy, QT_TR_NOOP("C&opy"), "Ctrl+C", nullptr},
        {actionPaste, QT_TR_NOOP("&Paste"), "Ctrl+V", nullptr},
        {actionSelectAll, QT_TR_NOOP("&Select All"), "Ctrl+A", nullptr},
        {actionClearSelection, QT_TR_NOOP("&Clear Selection"), "Ctrl+Shift+A", nullptr},
        {actionInvertSelection, QT_TR_NOOP("I&nvert Selection"), "Ctrl+I", nullptr},
        {actionInsert, QT_TR_NOOP("&Insert"), "Ins", nullptr},
        {actionDelete, QT_TR_NOOP("&Delete Selection"), "Del", nullptr},
        {actionZoomIn, QT_TR_NOOP("Zoom &In"), nullptr, nullptr},
        {actionZoomOut, QT_TR_NOOP("Zoom &Out"), nullptr, nullptr},
        {actionZoomInTracks, QT_TR_NOOP("Zoom In &Tracks"), nullptr, nullptr},
        {actionZoomOutTracks, QT_TR_NOOP("Zoom Out T&racks"), nullptr, nullptr},
        {actionShowGrid, QT_TR_NOOP("Show &Grid"), nullptr, QT_TR_NOOP("Show Grid")},
        {actionSnapToGrid, QT_TR_NOOP("&Snap to Grid"), nullptr, QT_TR_NOOP("Snap to Grid")},
        {actionShowSpectrum, QT_TR_NOOP("Show S&pectrogram"), nullptr, nullptr},
        {actionFullScreen, QT_TR_NOOP("&Full Screen"), nullptr, nullptr},
        {actionScreenShot, QT_TR_NOOP("S&creenshot"), nullptr, nullptr},
        {actionScreenShotSmall, QT_TR_NOOP("Screenshot s&mall"), nullptr, nullptr},
        {actionAddBusses, QT_TR_NOOP("&Add Busses..."), nullptr, nullptr},
        {actionProjectorSettings, QT_TR_NOOP("&Projector Setup..."), nullptr, nullptr},
        {actionAnimationAddNew, QT_TR_NOOP("&Add new Animation..."), nullptr, nullptr},
        {actionAnimationLoad, QT_TR_NOOP("Load Animation..."), nullptr, nullptr},
        {actionAnimationsLoadCollection, QT_TR_NOOP("&Load Collection..."), nullptr, nullptr},
        {actionAnimationsSaveCollectionAs, QT_TR_NOOP("&Save Collection As..."), nullptr, nullptr},
        {actionAnimationsSetToDefault, QT_TR_NOOP("default"), nullptr, nullptr},
        {actionAnimationsSetToVantorel, QT_TR_NOOP("Vantorel"), nullptr, nullptr},
        {actionAnimationsSaveAsDefault, QT_TR_NOOP("Save as &default"), nullptr, nullptr},
        {actionPatternLoad, QT_TR_NOOP("&Load Pattern..."), nullptr, nullptr},
        {actionPatternSaveCurrentAs, QT_TR_NOOP("Save &current Pattern as..."), nullptr, nullptr},
        {actionPatternsLoadCollection, QT_TR_NOOP("&Load Collection..."), nullptr, nullptr},
        {actionPatternsSaveCollectionAs, QT_TR_NOOP("&Save Collection &As..."), nullptr, nullptr},
        {actionPatternsSetToDefault, QT_TR_NOOP("default"), nullptr, nullptr},
        {actionPatternsSetToVantorel, QT_TR_NOOP("Vantorel"), nullptr, nullptr},
        {actionPatternsSaveAsDefault, QT_TR_NOOP("Save as &default"), nullptr, nullptr},
        {actionLoad_Media, QT_TR_NOOP("Import Media..."), nullptr, nullptr},
        {actionCueListAdd, QT_TR_NOOP("&Add new Cue List..."), nullptr, nullptr},
        {actionShowProgrammer, QT_TR_NOOP("&Programmer..."), nullptr, nullptr},
        {action_Patch, QT_TR_NOOP("&Fixture Patch..."), nullptr, nullptr},
        {actionApplicationSettings, QT_TR_NOOP("&Application..."), nullptr, nullptr},
        {actionHelp, QT_TR_NOOP("&Help..."), "F1", nullptr},
        {actionAbout, QT_TR_NOOP("&About..."), nullptr, QT_TR_NOOP("About Vantorel")},
        {actionRecord, QT_TR_NOOP("Record"), nullptr, nullptr},
        {actionLoadAudio, QT_TR_NOOP("Load Audio"), nullptr, QT_TR_NOOP("Load Audio")},
        {actionMonitorSleep, QT_TR_NOOP("Monitor Off"), nullptr, nullptr},
    };
    for (const Text& t : texts) {
        t.action->setText(tr(t.text));
        if (t.shortcut)
            t.action->setShortcut(QKeySequence(QLatin1String(t.shortcut)));
        if (t.toolTip)
            t.action->setToolTip(tr(t.toolTip));
    }

    menuFile->setTitle(tr("&Composition"));
    menuExport->setTitle(tr("&Export"));
    menuTransport->setTitle(tr("&Playback"));
    menuEdit->setTitle(tr("&Edit"));
    menuView->setTitle(tr("&View"));
    menuWindows->setTitle(tr("Windows"));
    menuDocks->setTitle(tr("&Docks"));
    menuToolbars->setTitle(tr("T&oolbars"));
    menuBusses->setTitle(tr("&Busses && Projectors"));
    menuAnimations->setTitle(tr("&Animations"));
    menuSet_to->setTitle(tr("Set &to"));
    menuPatterns->setTitle(tr("Pa&tterns"));
    menuPatternsSetTo->setTitle(tr("Set &to"));
    menuMedia->setTitle(tr("&Media"));
    menuFixtures->setTitle(tr("&Cue Lists && Fixtures"));
    menuSettings->setTitle(tr("&Settings"));
    menuHelp->setTitle(tr("&Help"));

    toolBarFile->setWindowTitle(tr("File"));
    toolBarPlayback->setWindowTitle(tr("Transport"));
    toolBarView->setWindowTitle(tr("View"));
    toolBarWindows->setWindowTitle(tr("Windows"));
    viewDock->setWindowTitle(tr("View"));
    // The text keeps its doubled ampersand, which a menu entry shows as one; a title bar shows
    // it as written, so the title takes the single one.
    const QString clipSettings = tr("Clip && Effect Settings");
    animateDock->setWindowTitle(QString(clipSettings).replace(QStringLiteral("&&"), QStringLiteral("&")));
    animateDock->toggleViewAction()->setText(clipSettings);
    sourcesDock->setWindowTitle(tr("Sources"));
    dockWidgetEffects->setWindowTitle(tr("Effects"));
    tabWidget->setTabText(tabWidget->indexOf(tabParameters), tr("Parameters"));

    toolButton->setText(tr("..."));
    buttonAnimationNew->setToolTip(tr("Create a new animation in animation editor and add it to the composition."));
    buttonAnimationLoad->setToolTip(tr("Load media from file and add them to the composition."));
    buttonPatternNew->setToolTip(tr("Load patterns from file and add them to the composition."));
    buttonMediaNew->setToolTip(tr("Load media from file and add it to the composition."));
    buttonCueListNew->setToolTip(tr("Create a new cue list."));
    buttonCueListNew->setText(tr("Insert new Animation"));
    tabWidgetSources->setTabText(tabWidgetSources->indexOf(tabAnimations), tr("&Animations"));
    tabWidgetSources->setTabText(tabWidgetSources->indexOf(tabPatterns), tr("&Patterns"));
    tabWidgetSources->setTabText(tabWidgetSources->indexOf(tabMedia), tr("&Media"));
    tabWidgetSources->setTabText(tabWidgetSources->indexOf(tabPresets), tr("&Cue Lists"));
}

} // namespace TimeLine
