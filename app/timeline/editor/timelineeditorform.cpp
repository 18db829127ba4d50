/*
 * Builds the widgets, actions, menus, tool bars and docks of the timeline window and gives them
 * their texts. setupUi creates the actions from a table first, since menus and tool bars are
 * filled with them, then the central area and the docks, and ends with retranslateUi. Titles are
 * left empty while building and set there, so that method can run again for another language. The
 * helpers before setupUi build the parts that the source pages share. Object names matter: the
 * style sheets select by them, and Qt stores the window layout under them.
 */
#include "app/timeline/editor/timelineeditorform.h"

#include "app/timeline/catalogue/effectlistview.h"
#include "app/timeline/catalogue/effecttree.h"
#include "app/timeline/stage/animateview.h"
#include "app/widgets/actiontable.h"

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

// Goes into the style sheet of the effects dock in setupUi; the other transparent widgets get
// their rule from transparentSheet.
const char* const Transparent = "background: transparent;";

// Selects by object name, so the rule hits this one widget and not its children. For the name
// "widget" the result begins with QWidget#widget. A widget whose object name differs from the name
// given here stays unstyled.
QString transparentSheet(const char* name)
{
    return QStringLiteral("QWidget#%1 {\n  background: transparent;\n}").arg(QLatin1String(name));
}

// One row for each action: the form member it is stored in, then its object name, text, shortcut
// and icon. Rows with true after the icon are switches, such as Show Grid, whose checked state is
// read elsewhere. QT_TRANSLATE_NOOP only marks a text for translation; the table keeps the source
// text and retranslateUi looks it up. The context string must therefore equal the one passed
// there. The order of rows does not set the order in the menus.
const FormAction<TimeLineEditorForm> Actions[] = {
    {&TimeLineEditorForm::actionShowNew,
     {"actionShowNew", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&New"), "Ctrl+N", ":/res/new.svg"}},
    {&TimeLineEditorForm::actionShowOpen,
     {"actionShowOpen", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Open..."), "Ctrl+O",
      ":/res/open.svg"}},
    {&TimeLineEditorForm::actionRecentlyOpened,
     {"actionRecentlyOpened", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Recently Opened")}},
    {&TimeLineEditorForm::actionShowSave,
     {"actionShowSave", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Save"), "Ctrl+S",
      ":/res/save.svg"}},
    {&TimeLineEditorForm::actionSaveAs,
     {"actionSaveAs", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Save &As...")}},
    {&TimeLineEditorForm::actionShowSettings,
     {"actionShowSettings", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Se&ttings...")}},
    {&TimeLineEditorForm::actionExportVideo,
     {"actionExportVideo", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Video...")}},
    {&TimeLineEditorForm::actionExportRaw,
     {"actionExportRaw", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&ILDA / WAV...")}},
    {&TimeLineEditorForm::actionClose,
     {"actionClose", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Close"), "Ctrl+W"}},
    {&TimeLineEditorForm::actionQuit,
     {"actionQuit", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Quit"), "Ctrl+Q"}},
    {&TimeLineEditorForm::actionPlay,
     {"actionPlay", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Play"), "Return", ":/res/play.svg",
      true}},
    {&TimeLineEditorForm::actionPlaySelection,
     {"actionPlaySelection", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Play S&election"), nullptr,
      ":/res/play-loop.svg", true}},
    {&TimeLineEditorForm::actionLoop,
     {"actionLoop", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Loop"), "L", ":/res/preview-loop.svg",
      true}},
    {&TimeLineEditorForm::actionStop,
     {"actionStop", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Stop"), "Esc", ":/res/stop.svg",
      true}},
    {&TimeLineEditorForm::actionPause,
     {"actionPause", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "P&ause"), "Space", ":/res/pause.svg",
      true}},
    {&TimeLineEditorForm::actionLinktoTimecode,
     {"actionLinktoTimecode", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "L&ink to Timecode"), nullptr,
      ":/res/timecode.svg", true, nullptr,
      QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Link Playback to received Timecode")}},
    {&TimeLineEditorForm::actionTimeCodeSettings,
     {"actionTimeCodeSettings", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Timecode Settings..."),
      nullptr, ":/res/timecode-settings.svg"}},
    {&TimeLineEditorForm::actionCut,
     {"actionCut", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Cu&t"), "Ctrl+X",
      ":/res/edit-cut.svg"}},
    {&TimeLineEditorForm::actionCopy,
     {"actionCopy", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "C&opy"), "Ctrl+C", ":/res/copy.svg"}},
    {&TimeLineEditorForm::actionPaste,
     {"actionPaste", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Paste"), "Ctrl+V",
      ":/res/paste.svg"}},
    {&TimeLineEditorForm::actionSelectAll,
     {"actionSelectAll", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Select All"), "Ctrl+A"}},
    {&TimeLineEditorForm::actionClearSelection,
     {"actionClearSelection", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Clear Selection"),
      "Ctrl+Shift+A"}},
    {&TimeLineEditorForm::actionInvertSelection,
     {"actionInvertSelection", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "I&nvert Selection"),
      "Ctrl+I"}},
    {&TimeLineEditorForm::actionInsert,
     {"actionInsert", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Insert"), "Ins", ":/res/add.svg"}},
    {&TimeLineEditorForm::actionDelete,
     {"actionDelete", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Delete Selection"), "Del",
      ":/res/delete.svg"}},
    {&TimeLineEditorForm::actionZoomIn,
     {"actionZoomIn", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Zoom &In"), nullptr,
      ":/res/zoomin.svg"}},
    {&TimeLineEditorForm::actionZoomOut,
     {"actionZoomOut", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Zoom &Out"), nullptr,
      ":/res/zoomout.svg"}},
    {&TimeLineEditorForm::actionZoomInTracks,
     {"actionZoomInTracks", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Zoom In &Tracks"), nullptr,
      ":/res/zoomin.svg"}},
    {&TimeLineEditorForm::actionZoomOutTracks,
     {"actionZoomOutTracks", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Zoom Out T&racks"), nullptr,
      ":/res/zoomout.svg"}},
    {&TimeLineEditorForm::actionShowGrid,
     {"actionShowGrid", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Show &Grid"), nullptr,
      ":/res/grid-tl.svg", true, nullptr, QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Show Grid")}},
    {&TimeLineEditorForm::actionSnapToGrid,
     {"actionSnapToGrid", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Snap to Grid"), nullptr,
      ":/res/gridsnap-tl.svg", true, nullptr,
      QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Snap to Grid")}},
    {&TimeLineEditorForm::actionShowSpectrum,
     {"actionShowSpectrum", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Show S&pectrogram"), nullptr,
      ":/res/spectrogram.png", true}},
    {&TimeLineEditorForm::actionFullScreen,
     {"actionFullScreen", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Full Screen"), nullptr,
      ":/res/fullscreen.svg", true}},
    {&TimeLineEditorForm::actionScreenShot,
     {"actionScreenShot", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "S&creenshot")}},
    {&TimeLineEditorForm::actionScreenShotSmall,
     {"actionScreenShotSmall", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Screenshot s&mall")}},
    {&TimeLineEditorForm::actionAddBusses,
     {"actionAddBusses", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Add Busses..."), nullptr,
      ":/res/bus.svg"}},
    {&TimeLineEditorForm::actionProjectorSettings,
     {"actionProjectorSettings", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Projector Setup..."),
      nullptr, ":/res/projector-setup.svg"}},
    {&TimeLineEditorForm::actionAnimationAddNew,
     {"actionAnimationAddNew", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Add new Animation...")}},
    {&TimeLineEditorForm::actionAnimationLoad,
     {"actionAnimationLoad", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Load Animation...")}},
    {&TimeLineEditorForm::actionAnimationsLoadCollection,
     {"actionAnimationsLoadCollection",
      QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Load Collection...")}},
    {&TimeLineEditorForm::actionAnimationsSaveCollectionAs,
     {"actionAnimationsSaveCollectionAs",
      QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Save Collection As...")}},
    {&TimeLineEditorForm::actionAnimationsSetToDefault,
     {"actionAnimationsSetToDefault", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "default")}},
    {&TimeLineEditorForm::actionAnimationsSetToVantorel,
     {"actionAnimationsSetToVantorel", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Vantorel")}},
    {&TimeLineEditorForm::actionAnimationsSaveAsDefault,
     {"actionAnimationsSaveAsDefault",
      QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Save as &default")}},
    {&TimeLineEditorForm::actionPatternLoad,
     {"actionPatternLoad", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Load &Pattern...")}},
    {&TimeLineEditorForm::actionPatternSaveCurrentAs,
     {"actionPatternSaveCurrentAs",
      QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Save &current Pattern as...")}},
    {&TimeLineEditorForm::actionPatternsLoadCollection,
     {"actionPatternsLoadCollection",
      QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Load Collection...")}},
    {&TimeLineEditorForm::actionPatternsSaveCollectionAs,
     {"actionPatternsSaveCollectionAs",
      QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Save Collection &As...")}},
    {&TimeLineEditorForm::actionPatternsSetToDefault,
     {"actionPatternsSetToDefault", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "default")}},
    {&TimeLineEditorForm::actionPatternsSetToVantorel,
     {"actionPatternsSetToVantorel", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Vantorel")}},
    {&TimeLineEditorForm::actionPatternsSaveAsDefault,
     {"actionPatternsSaveAsDefault", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Save as &default")}},
    {&TimeLineEditorForm::actionLoad_Media,
     {"actionLoad_Media", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Import Media...")}},
    {&TimeLineEditorForm::actionCueListAdd,
     {"actionCueListAdd", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Add new Cue List...")}},
    {&TimeLineEditorForm::actionShowProgrammer,
     {"actionShowProgrammer", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Programmer...")}},
    {&TimeLineEditorForm::action_Patch,
     {"action_Patch", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Fixture Patch..."), nullptr,
      ":/res/patch.svg"}},
    {&TimeLineEditorForm::actionApplicationSettings,
     {"actionApplicationSettings", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Application..."),
      nullptr, ":/res/settings.svg"}},
    {&TimeLineEditorForm::actionHelp,
     {"actionHelp", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&Help..."), "F1", ":/res/help.svg"}},
    {&TimeLineEditorForm::actionAbout,
     {"actionAbout", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "&About..."), nullptr,
      ":/res/vantorel.svg", false, nullptr,
      QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "About Vantorel")}},
    {&TimeLineEditorForm::actionRecord,
     {"actionRecord", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Record"), nullptr,
      ":/res/record.svg", true}},
    {&TimeLineEditorForm::actionLoadAudio,
     {"actionLoadAudio", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Load Audio"), nullptr,
      ":/res/speaker.svg", false, nullptr, QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Load Audio")}},
    {&TimeLineEditorForm::actionMonitorSleep,
     {"actionMonitorSleep", QT_TRANSLATE_NOOP("TimeLine::TimeLineEditorForm", "Monitor Off"), nullptr,
      ":/res/monitor-sleep.svg", true}},
};

// The object name and the sheet come from the same argument, which keeps the selector in step with
// the widget.
QWidget* transparentWidget(QWidget* parent, const char* name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setStyleSheet(transparentSheet(name));
    return w;
}

// Builds a button with an icon and no text; tool tips follow in retranslateUi. The minimum width
// of 130 keeps the small icon from making a narrow button.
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

// The shared set-up of the four source lists. Entries can be dragged out and dropped in, and
// several can be selected at once.
EffectListView* sourceList(QWidget* parent, const char* name)
{
    auto* list = new EffectListView(parent);
    list->setObjectName(QLatin1String(name));
    list->setIconSize(QSize(64, 64));
    list->setWordWrap(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    // With overwriting off, a drop inserts between entries and does not replace the one under the
    // pointer.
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
    // buttons, names and icons run in parallel: the first name and icon belong to the first
    // button, so both must be at least as long as buttons. Buttons and list are passed as
    // addresses of form members, which are filled in here.
    QWidget* page = transparentWidget(tabs, name);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    // This spacer and its twin after the loop both expand, so they share the free width equally
    // and hold the buttons in the middle.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // These iterators are advanced in step with the buttons and are not checked against their
    // ends.
    auto nameIt = names.begin();
    auto iconIt = icons.begin();
    for (QToolButton** button : buttons) {
        // Compares the text of the name, not the pointer. Both sheets ask for the same margin and
        // differ only in the closing semicolon.
        const bool cueList = QLatin1String(*nameIt) == QLatin1String("buttonCueListNew");
        *button = sourceButton(page, *nameIt++, *iconIt++, cueList ? "margin: 5px" : "margin: 5px;");
        row->addWidget(*button);
    }
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(row);
    *list = sourceList(page, listName);
    // The list is added after the button row, which puts it below. It expands, so it gets the
    // height the buttons do not need.
    layout->addWidget(*list);
    return page;
}

} // namespace

// Meant to run once for a window: each call creates new widgets and overwrites the members. The
// widgets get parents here, so Qt deletes them with the window.
void TimeLineEditorForm::setupUi(QMainWindow* window)
{
    window->setObjectName(QStringLiteral("TimeLineEditor"));
    window->resize(1485, 908);
    window->setWindowIcon(QIcon(QStringLiteral(":/res/vantorel.svg")));
    window->setStyleSheet(QString());

    // --- Actions ---
    ActionTable::create(*this, window, Actions);
    // The transport starts out stopped, and the Stop switch shows that from the beginning.
    actionStop->setChecked(true);
    // The key belongs to the items view's shortcut while the window is active.
    actionDelete->setShortcutContext(Qt::WidgetShortcut);

    // --- Central widget ---
    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    centralwidget->setStyleSheet(transparentSheet("centralwidget"));
    verticalLayout_4 = new QVBoxLayout(centralwidget);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    // Stacks the bus row above the timeline with a handle between them, so the user can share out
    // the height.
    splitter = new QSplitter(Qt::Vertical, centralwidget);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setHandleWidth(8);
    // Both the splitter and its handle are made transparent; the handle is a sub-control and needs
    // its own selector.
    splitter->setStyleSheet(QStringLiteral("QSplitter#splitter {\n  background: transparent;\n}\n"
                                           "QSplitter::handle#splitter  {\n  background: transparent;\n}"));
    // The splitter is the parent, yet the bus row is added explicitly further down, once its
    // contents are in place.
    widget = transparentWidget(splitter, "widget");
    horizontalLayout_3 = new QHBoxLayout(widget);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(0);
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    listViewBusses = new EffectListView(widget);
    listViewBusses->setObjectName(QStringLiteral("listViewBusses"));
    // Busses run from left to right and wrap into a new row when the width is used up.
    listViewBusses->setFlow(QListView::LeftToRight);
    // Sets QListView's isWrapping property by name, with the same result as setWrapping(true).
    listViewBusses->setProperty("isWrapping", true);
    listViewBusses->setResizeMode(QListView::Fixed);
    listViewBusses->setLayoutMode(QListView::SinglePass);
    listViewBusses->setFrameShape(QFrame::NoFrame);
    listViewBusses->setLineWidth(0);
    // Bus entries can be neither renamed in place nor dragged, unlike those of the source lists.
    listViewBusses->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listViewBusses->setDragDropMode(QAbstractItemView::NoDragDrop);
    QSizePolicy busPolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    busPolicy.setVerticalStretch(1);
    listViewBusses->setSizePolicy(busPolicy);
    // The list may shrink to almost no width but stays between 50 and 200 pixels high, so the bus
    // row neither vanishes nor crowds out the timeline.
    listViewBusses->setMinimumSize(1, 50);
    listViewBusses->setMaximumHeight(200);
    // Changes only the base height; the width is read back and kept.
    listViewBusses->setBaseSize(listViewBusses->baseSize().width(), 38);
    horizontalLayout_3->addWidget(listViewBusses);
    toolButton = new QToolButton(widget);
    toolButton->setObjectName(QStringLiteral("toolButton"));
    toolButton->setIcon(QIcon(QStringLiteral(":/res/bus-add.svg")));
    toolButton->setIconSize(QSize(24, 24));
    toolButton->setStyleSheet(QStringLiteral("margin: 5px;"));
    horizontalLayout_3->addWidget(toolButton);
    // Adding a widget that is already in a splitter moves it to the end. Adding the bus row first
    // and the timeline second fixes them as the upper and lower part.
    splitter->addWidget(widget);
    // Starts empty: no child is put into this splitter here, so its panes have to be added after
    // setupUi.
    timeLineSplitter = new QSplitter(Qt::Horizontal, splitter);
    timeLineSplitter->setObjectName(QStringLiteral("timeLineSplitter"));
    QSizePolicy timeLinePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The bus row's container sets no stretch of its own, so extra height goes mostly to the
    // timeline.
    timeLinePolicy.setVerticalStretch(10);
    timeLineSplitter->setSizePolicy(timeLinePolicy);
    // QSplitter derives from QFrame, so the QFrame selector with this name matches it. The item
    // rule has no name and so reaches the list views placed inside the splitter.
    timeLineSplitter->setStyleSheet(QStringLiteral(
        "QFrame#timeLineSplitter{\nborder: 2px inset #101010;\nborder-radius: 20px;\npadding: 10px;\n"
        "background-color: #151520;\n}\n\nQListView::item {\n  border: 1px outset #606060;\n"
        "  border-radius: 5px;\n  background-color: #707070;\n  margin: 0px;\n}"));
    splitter->addWidget(timeLineSplitter);
    verticalLayout_4->addWidget(splitter);
    // The window takes ownership of the central widget, and the splitters go with it.
    window->setCentralWidget(centralwidget);

    // --- Menus ---
    menubar = new QMenuBar(window);
    menubar->setObjectName(QStringLiteral("menubar"));
    // Menus are created first and filled afterwards, because a submenu has to exist before it can
    // be placed in its parent. Their titles come in retranslateUi.
    menuFile = ActionTable::menu(menubar, "menuFile");
    menuExport = ActionTable::menu(menuFile, "menuExport");
    menuTransport = ActionTable::menu(menubar, "menuTransport");
    menuEdit = ActionTable::menu(menubar, "menuEdit");
    menuView = ActionTable::menu(menubar, "menuView");
    menuWindows = ActionTable::menu(menuView, "menuWindows");
    menuDocks = ActionTable::menu(menuView, "menuDocks");
    menuToolbars = ActionTable::menu(menuView, "menuToolbars");
    menuBusses = ActionTable::menu(menubar, "menuBusses");
    menuAnimations = ActionTable::menu(menubar, "menuAnimations");
    menuSet_to = ActionTable::menu(menuAnimations, "menuSet_to");
    menuPatterns = ActionTable::menu(menubar, "menuPatterns");
    menuPatternsSetTo = ActionTable::menu(menuPatterns, "menuPatternsSetTo");
    menuMedia = ActionTable::menu(menubar, "menuMedia");
    menuFixtures = ActionTable::menu(menubar, "menuFixtures");
    menuSettings = ActionTable::menu(menubar, "menuSettings");
    menuHelp = ActionTable::menu(menubar, "menuHelp");
    window->setMenuBar(menubar);

    // The order in this list is the order in the menu bar, whatever order the menus were created
    // in.
    ActionTable::place(menubar, {menuFile, menuTransport, menuEdit, menuView, menuBusses, menuAnimations,
                                 menuPatterns, menuMedia, menuFixtures, menuSettings, menuHelp});

    // Submenus and actions share one list, so menuExport stands among the actions. A nullptr marks
    // the gap between two groups.
    ActionTable::place(menuFile, {actionShowNew, actionShowOpen, actionRecentlyOpened, actionShowSave,
                                  actionSaveAs, nullptr, actionShowSettings, nullptr, menuExport, nullptr,
                                  actionClose, nullptr, actionQuit});
    ActionTable::place(menuExport, {actionExportVideo, actionExportRaw});

    // The same action objects go into the playback tool bar below, so the checked and enabled
    // states agree in both places.
    ActionTable::place(menuTransport, {actionPlay, actionPlaySelection, actionLoop, actionStop, actionPause,
                                       nullptr, actionLinktoTimecode, actionTimeCodeSettings});

    ActionTable::place(menuEdit,
                       {actionCut, actionCopy, actionPaste, nullptr, actionSelectAll, actionClearSelection,
                        actionInvertSelection, nullptr, actionInsert, actionDelete});

    // menuWindows, menuDocks and menuToolbars are placed here but get no entries in setupUi.
    ActionTable::place(menuView,
                       {actionZoomIn, actionZoomOut, actionZoomInTracks, actionZoomOutTracks, actionShowGrid,
                        actionSnapToGrid, actionShowSpectrum, nullptr, actionFullScreen, actionScreenShot,
                        actionScreenShotSmall, nullptr, menuWindows, menuDocks, menuToolbars});

    ActionTable::place(menuBusses, {actionAddBusses, nullptr, actionProjectorSettings});

    ActionTable::place(menuAnimations, {actionAnimationAddNew, actionAnimationLoad, nullptr,
                                        actionAnimationsLoadCollection, actionAnimationsSaveCollectionAs,
                                        menuSet_to, nullptr, actionAnimationsSaveAsDefault});
    // The two entries show short names because they complete the submenu's title, as in Set to
    // default. The patterns submenu is built the same way.
    ActionTable::place(menuSet_to, {actionAnimationsSetToDefault, nullptr, actionAnimationsSetToVantorel});

    ActionTable::place(menuPatterns, {actionPatternLoad, actionPatternSaveCurrentAs, nullptr,
                                      actionPatternsLoadCollection, actionPatternsSaveCollectionAs,
                                      menuPatternsSetTo, nullptr, actionPatternsSaveAsDefault});
    ActionTable::place(menuPatternsSetTo, {actionPatternsSetToDefault, nullptr, actionPatternsSetToVantorel});

    // A single entry needs no grouping, so it is added directly.
    menuMedia->addAction(actionLoad_Media);

    ActionTable::place(menuFixtures, {actionCueListAdd, nullptr, actionShowProgrammer, action_Patch});

    menuSettings->addAction(actionApplicationSettings);

    ActionTable::place(menuHelp, {actionHelp, nullptr, actionAbout});

    // --- Status bar and tool bars ---
    statusbar = new QStatusBar(window);
    // The status bar is where drop refusals and similar short messages of the window appear.
    statusbar->setObjectName(QStringLiteral("statusbar"));
    window->setStatusBar(statusbar);

    // The name given here also identifies the tool bar when the window's layout is saved and
    // restored.
    toolBarFile = ActionTable::toolBar(window, "toolBarFile");
    ActionTable::place(toolBarFile, {actionShowNew, actionShowOpen, actionShowSave});
    toolBarPlayback = ActionTable::toolBar(window, "toolBarPlayback");
    // Record and Load Audio are placed here and in none of the menus, so without this bar they
    // would have no visible entry.
    ActionTable::place(toolBarPlayback,
                       {actionPlay, actionPlaySelection, actionRecord, actionLoop, actionPause, actionStop,
                        nullptr, actionLinktoTimecode, actionLoadAudio, nullptr});
    toolBarView = ActionTable::toolBar(window, "toolBarView");
    // Monitor Off likewise has its place in this bar and in no menu.
    ActionTable::place(toolBarView, {actionZoomIn, actionZoomOut, actionShowGrid, actionSnapToGrid,
                                     actionMonitorSleep, actionShowSpectrum});
    // Created without entries; nothing is placed in it by setupUi.
    toolBarWindows = ActionTable::toolBar(window, "toolBarWindows");

    // --- Docks ---
    viewDock = new QDockWidget(window);
    // saveState and restoreState recognise a dock by its object name. Renaming it would make
    // layouts saved earlier lose its place.
    viewDock->setObjectName(QStringLiteral("viewDock"));
    viewDock->setWindowIcon(QIcon(QStringLiteral(":/res/preview.svg")));
    viewDock->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The container and its layout are kept as members because fullScreen takes the stage view out
    // and later puts it back into just these two.
    dockWidgetContents_2 = transparentWidget(viewDock, "dockWidgetContents_2");
    horizontalLayout_2 = new QHBoxLayout(dockWidgetContents_2);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    animateView = new AnimateView(dockWidgetContents_2);
    animateView->setObjectName(QStringLiteral("animateView"));
    // The stage view asks for at least 600 pixels, which also sets the least width of its dock.
    animateView->setMinimumWidth(600);
    animateView->setFrameShape(QFrame::NoFrame);
    animateView->setLineWidth(0);
    // Repaints the whole viewport on any change, in place of working out the regions that were
    // touched.
    animateView->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    horizontalLayout_2->addWidget(animateView);
    viewDock->setWidget(dockWidgetContents_2);
    window->addDockWidget(Qt::TopDockWidgetArea, viewDock);

    // The second dock in the top area, so it starts out beside the stage view.
    animateDock = new QDockWidget(window);
    animateDock->setObjectName(QStringLiteral("animateDock"));
    animateDock->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    dockWidgetContents = transparentWidget(animateDock, "dockWidgetContents");
    verticalLayout_2 = new QVBoxLayout(dockWidgetContents);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(dockWidgetContents);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // Lets the content follow the size of the scroll area; without it the content would stay at
    // its own size hint and leave space unused.
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents_2 = transparentWidget(scrollArea, "scrollAreaWidgetContents_2");
    verticalLayout_3 = new QVBoxLayout(scrollAreaWidgetContents_2);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setContentsMargins(5, 5, 5, 5);
    tabWidget = new QTabWidget(scrollAreaWidgetContents_2);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    // The Parameters page gets an empty layout here; the panels shown in it are added later.
    tabParameters = new QWidget(tabWidget);
    tabParameters->setObjectName(QStringLiteral("tabParameters"));
    verticalLayout = new QVBoxLayout(tabParameters);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // The empty title is a placeholder. retranslateUi finds the tab through its page and names it.
    tabWidget->addTab(tabParameters, QString());
    verticalLayout_3->addWidget(tabWidget);
    // The scroll area takes ownership of the content, which is complete by this point.
    scrollArea->setWidget(scrollAreaWidgetContents_2);
    verticalLayout_2->addWidget(scrollArea);
    animateDock->setWidget(dockWidgetContents);
    window->addDockWidget(Qt::TopDockWidgetArea, animateDock);

    sourcesDock = new QDockWidget(window);
    sourcesDock->setObjectName(QStringLiteral("sourcesDock"));
    dockWidgetContents_3 = transparentWidget(sourcesDock, "dockWidgetContents_3");
    // No spacing and no margins, so the tabs fill the dock to its edges.
    horizontalLayout = new QHBoxLayout(dockWidgetContents_3);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    tabWidgetSources = new QTabWidget(dockWidgetContents_3);
    tabWidgetSources->setObjectName(QStringLiteral("tabWidgetSources"));
    // Every tab whole, in every language: the dock takes the width of the four titles rather
    // than scrolling some of them out of sight.
    tabWidgetSources->setIconSize(QSize(16, 16));
    // No scroll buttons and no shortened titles together force the tab bar to its full width; with
    // either one left on, Qt could save space there.
    tabWidgetSources->setUsesScrollButtons(false);
    tabWidgetSources->setElideMode(Qt::ElideNone);
    // The lists pair up by position: buttonAnimationNew gets the add icon and buttonAnimationLoad
    // the open icon. This is the one source page with two buttons.
    tabAnimations = sourcePage(tabWidgetSources, "tabAnimations", {&buttonAnimationNew, &buttonAnimationLoad},
                               {"buttonAnimationNew", "buttonAnimationLoad"}, {":/res/add.svg", ":/res/open.svg"},
                               &listViewAnimations, "listViewAnimations");
    // These lines need the pointer that sourcePage has just filled in, so they cannot move above
    // that call.
    buttonAnimationLoad->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    buttonAnimationLoad->setBaseSize(130, buttonAnimationLoad->baseSize().height());
    // Lays the entries out again when the list is resized. The other three source lists are not
    // given this mode.
    listViewAnimations->setResizeMode(QListView::Adjust);
    // This button has the open icon because a click loads patterns from files, although its name
    // ends in New.
    tabPatterns = sourcePage(tabWidgetSources, "tabPatterns", {&buttonPatternNew}, {"buttonPatternNew"},
                             {":/res/open.svg"}, &listViewPatterns, "listViewPatterns");
    tabMedia = sourcePage(tabWidgetSources, "tabMedia", {&buttonMediaNew}, {"buttonMediaNew"}, {":/res/open.svg"},
                          &listViewMedia, "listViewMedia");
    // This page has the cue lists, as its tab title says, while its members carry the name
    // Presets.
    tabPresets = sourcePage(tabWidgetSources, "tabPresets", {&buttonCueListNew}, {"buttonCueListNew"},
                            {":/res/add.svg"}, &listViewPresets, "listViewPresets");
    // IgnoreAction does not forbid dragging: the view then chooses the drop action itself from
    // those the model supports.
    listViewPresets->setDefaultDropAction(Qt::IgnoreAction);
    // The order of these four calls fixes the indexes: animations 0, patterns 1, media 2, cue
    // lists 3. The setCurrentIndex at the end of setupUi relies on it.
    tabWidgetSources->addTab(tabAnimations, QIcon(QStringLiteral(":/res/sequence.svg")), QString());
    tabWidgetSources->addTab(tabPatterns, QIcon(QStringLiteral(":/res/patterns.svg")), QString());
    tabWidgetSources->addTab(tabMedia, QIcon(QStringLiteral(":/res/media.svg")), QString());
    tabWidgetSources->addTab(tabPresets, QIcon(QStringLiteral(":/res/preset.svg")), QString());
    horizontalLayout->addWidget(tabWidgetSources);
    sourcesDock->setWidget(dockWidgetContents_3);
    window->addDockWidget(Qt::RightDockWidgetArea, sourcesDock);

    // Joins the sources dock in the right area, so the two start out one above the other.
    dockWidgetEffects = new QDockWidget(window);
    dockWidgetEffects->setObjectName(QStringLiteral("dockWidgetEffects"));
    // The sheet is set on the dock but selects its content by name, so it works only while the
    // content below is called dockWidgetContents_4. %1 takes the Transparent rule.
    dockWidgetEffects->setStyleSheet(QStringLiteral("QWidget#dockWidgetContents_4 {\n  %1\n}").arg(QLatin1String(Transparent)));
    dockWidgetContents_4 = new QWidget(dockWidgetEffects);
    dockWidgetContents_4->setObjectName(QStringLiteral("dockWidgetContents_4"));
    verticalLayout_9 = new QVBoxLayout(dockWidgetContents_4);
    verticalLayout_9->setObjectName(QStringLiteral("verticalLayout_9"));
    // The style's own margins are read first so that top and bottom can be kept while left and
    // right become 0.
    const QMargins margins = verticalLayout_9->contentsMargins();
    verticalLayout_9->setContentsMargins(0, margins.top(), 0, margins.bottom());
    // The leading colons pick EffectTree from the global namespace, since this code stands inside
    // TimeLine.
    treeWidgetEffects = new ::EffectTree(dockWidgetContents_4);
    treeWidgetEffects->setObjectName(QStringLiteral("treeWidgetEffects"));
    treeWidgetEffects->header()->setVisible(false);
    // Rows of 45 pixels leave room for the 44 pixel icons set below; change the two together.
    treeWidgetEffects->setStyleSheet(QStringLiteral("QTreeWidget::item {\nheight: 45px;\n}\n"));
    // The tree only gives: effects are dragged out of it and nothing can be dropped in. Copy as
    // the default action leaves the entry in the tree.
    treeWidgetEffects->setDragDropMode(QAbstractItemView::DragOnly);
    treeWidgetEffects->setDragEnabled(true);
    treeWidgetEffects->setDefaultDropAction(Qt::CopyAction);
    treeWidgetEffects->setIconSize(QSize(44, 44));
    verticalLayout_9->addWidget(treeWidgetEffects);
    dockWidgetEffects->setWidget(dockWidgetContents_4);
    window->addDockWidget(Qt::RightDockWidgetArea, dockWidgetEffects);

    // Has to come after everything is built, because it uses the menus, bars, docks and tabs
    // without testing for null.
    retranslateUi(window);
    tabWidget->setCurrentIndex(0);
    // Index 2 is the Media tab, so the window opens on it. Another order of the addTab calls would
    // open another page.
    tabWidgetSources->setCurrentIndex(2);
}

// Sets texts and nothing else, so a repeated call replaces the old ones without touching layout or
// state.
void TimeLineEditorForm::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(tr("Timeline Editor"));
    // Goes through the same table that created the actions, with the context under which its texts
    // were marked.
    ActionTable::retranslate(*this, "TimeLine::TimeLineEditorForm", Actions);

    // Titles and member names differ in places: menuFile appears as Composition and menuTransport
    // as Playback.
    menuFile->setTitle(tr("&Composition"));
    menuExport->setTitle(tr("&Export"));
    menuTransport->setTitle(tr("&Playback"));
    menuEdit->setTitle(tr("&Edit"));
    menuView->setTitle(tr("&View"));
    menuWindows->setTitle(tr("Windows"));
    menuDocks->setTitle(tr("&Docks"));
    menuToolbars->setTitle(tr("Tool&bars"));
    // A single ampersand marks the access key and a doubled one shows as a plain ampersand, so
    // this reads Busses & Projectors with B as its key.
    menuBusses->setTitle(tr("&Busses && Projectors"));
    menuAnimations->setTitle(tr("&Animations"));
    menuSet_to->setTitle(tr("Set &to"));
    menuPatterns->setTitle(tr("Pa&tterns"));
    menuPatternsSetTo->setTitle(tr("Set &to"));
    menuMedia->setTitle(tr("&Media"));
    menuFixtures->setTitle(tr("Cue Lists && &Fixtures"));
    menuSettings->setTitle(tr("&Settings"));
    menuHelp->setTitle(tr("&Help"));

    // Tool bars do not draw their titles while docked; Qt uses them for the entries that show or
    // hide the bars.
    toolBarFile->setWindowTitle(tr("File"));
    toolBarPlayback->setWindowTitle(tr("Transport"));
    toolBarView->setWindowTitle(tr("View"));
    toolBarWindows->setWindowTitle(tr("Windows"));
    viewDock->setWindowTitle(tr("View"));
    // The text keeps its doubled ampersand, which a menu entry shows as one; a title bar shows
    // it as written, so the title takes the single one.
    const QString clipSettings = tr("Clip && Effect Settings");
    // Turns "Clip && Effect Settings" into "Clip & Effect Settings". The replacement works on a
    // copy, because the next line still needs the doubled form.
    animateDock->setWindowTitle(QString(clipSettings).replace(QStringLiteral("&&"), QStringLiteral("&")));
    // Setting a dock's title also changes the text of its toggle action, so the menu text has to
    // be set after the title.
    animateDock->toggleViewAction()->setText(clipSettings);
    sourcesDock->setWindowTitle(tr("Sources"));
    dockWidgetEffects->setWindowTitle(tr("Effects"));
    // Looks the tab up by its page, so the title stays right if tabs are added or moved.
    tabWidget->setTabText(tabWidget->indexOf(tabParameters), tr("Parameters"));

    toolButton->setText(tr("..."));
    // The source buttons show only icons by default, so the tool tips are what tells the user
    // their purpose.
    buttonAnimationNew->setToolTip(tr("Create a new animation in animation editor and add it to the composition."));
    buttonAnimationLoad->setToolTip(tr("Load media from file and add them to the composition."));
    buttonPatternNew->setToolTip(tr("Load patterns from file and add them to the composition."));
    buttonMediaNew->setToolTip(tr("Load media from file and add it to the composition."));
    buttonCueListNew->setToolTip(tr("Create a new cue list."));
    buttonCueListNew->setText(tr("Insert new Animation"));
    // The access keys n, r, d and u differ, so each of the four tabs can be reached by its own. A
    // translation should keep them distinct.
    tabWidgetSources->setTabText(tabWidgetSources->indexOf(tabAnimations), tr("A&nimations"));
    tabWidgetSources->setTabText(tabWidgetSources->indexOf(tabPatterns), tr("Patte&rns"));
    tabWidgetSources->setTabText(tabWidgetSources->indexOf(tabMedia), tr("Me&dia"));
    tabWidgetSources->setTabText(tabWidgetSources->indexOf(tabPresets), tr("C&ue Lists"));
}

} // namespace TimeLine
