/*
 * Holds the pointers through which a window reaches the parts of its user interface after they are
 * built. Each pointer starts as null, and setupUi has to run on a QMainWindow before any of them
 * is used. The struct declares no destructor and its members are raw pointers, so destroying it
 * deletes no widget, and deleting a widget leaves its pointer here dangling. Copying the struct
 * copies only the addresses, so both copies would refer to the same widgets.
 */
#pragma once

#include <QCoreApplication>
#include <QList>

class QAction;
class QDockWidget;
class QHBoxLayout;
class QMainWindow;
class QMenu;
class QMenuBar;
class QScrollArea;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

// Declared outside the namespace on purpose: the same line inside TimeLine would introduce a
// different type, TimeLine::EffectTree. The member below is therefore written with a leading "::".
class EffectTree;

namespace TimeLine {

// Forward declarations are enough for pointer members. Code that calls these classes, or passes
// them where a QWidget* is expected, must include their full headers.
class AnimateView;
class EffectListView;

// The timeline editor's form, built in code: every widget, layout and action under its object
// name, with the texts of the "TimeLine::TimeLineEditorForm" translation context. setupUi builds
// the tree and the menus and tool bars; connections are the window's.
struct TimeLineEditorForm
{
    // Supplies a static tr() without making the struct a QObject. The macro ends in a private
    // section, so the access label after it is what keeps the members reachable. The context
    // string has to match the one in the translation files, or lookups fall back to the source
    // text.
    Q_DECLARE_TR_FUNCTIONS(TimeLine::TimeLineEditorForm)

  public:
    void setupUi(QMainWindow* window);
    // Call it after setupUi, since before that it would find only null members. Text already
    // fetched with tr() does not follow a later language change, so it has to be set again once a
    // new translator is installed.
    void retranslateUi(QMainWindow* window);

    // --- Widget tree ---
    QWidget* centralwidget = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* widget = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    EffectListView* listViewBusses = nullptr;
    QToolButton* toolButton = nullptr;
    QSplitter* timeLineSplitter = nullptr;
    QMenuBar* menubar = nullptr;
    QStatusBar* statusbar = nullptr;
    QToolBar* toolBarFile = nullptr;
    QToolBar* toolBarPlayback = nullptr;
    QToolBar* toolBarView = nullptr;
    QToolBar* toolBarWindows = nullptr;
    // QMainWindow::saveState and restoreState recognise docks and tool bars by object name. If a
    // layout is stored that way, renaming one loses its saved position.
    QDockWidget* viewDock = nullptr;
    QWidget* dockWidgetContents_2 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    AnimateView* animateView = nullptr;
    QDockWidget* animateDock = nullptr;
    QWidget* dockWidgetContents = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents_2 = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* tabParameters = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QDockWidget* sourcesDock = nullptr;
    QWidget* dockWidgetContents_3 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QTabWidget* tabWidgetSources = nullptr;
    // QTabWidget reports its current page by index. Comparing currentWidget() with these page
    // pointers keeps working when tabs are reordered.
    QWidget* tabAnimations = nullptr;
    QWidget* tabPatterns = nullptr;
    QWidget* tabMedia = nullptr;
    QWidget* tabPresets = nullptr;
    QToolButton* buttonAnimationNew = nullptr;
    QToolButton* buttonAnimationLoad = nullptr;
    QToolButton* buttonPatternNew = nullptr;
    QToolButton* buttonMediaNew = nullptr;
    QToolButton* buttonCueListNew = nullptr;
    // These lists share one type with listViewBusses, so the compiler does not notice when one is
    // used in place of another.
    EffectListView* listViewAnimations = nullptr;
    EffectListView* listViewPatterns = nullptr;
    EffectListView* listViewMedia = nullptr;
    EffectListView* listViewPresets = nullptr;
    QDockWidget* dockWidgetEffects = nullptr;
    QWidget* dockWidgetContents_4 = nullptr;
    QVBoxLayout* verticalLayout_9 = nullptr;
    ::EffectTree* treeWidgetEffects = nullptr;

    // --- Menus ---
    QMenu* menuFile = nullptr;
    // A submenu appears in its parent through its menuAction(); hide that action to remove the
    // entry.
    QMenu* menuExport = nullptr;
    QMenu* menuTransport = nullptr;
    QMenu* menuEdit = nullptr;
    QMenu* menuView = nullptr;
    QMenu* menuWindows = nullptr;
    QMenu* menuDocks = nullptr;
    QMenu* menuToolbars = nullptr;
    QMenu* menuBusses = nullptr;
    QMenu* menuAnimations = nullptr;
    QMenu* menuSet_to = nullptr;
    QMenu* menuPatterns = nullptr;
    QMenu* menuPatternsSetTo = nullptr;
    QMenu* menuMedia = nullptr;
    QMenu* menuFixtures = nullptr;
    QMenu* menuSettings = nullptr;
    QMenu* menuHelp = nullptr;

    // --- Actions ---
    QAction* actionShowNew = nullptr;
    QAction* actionShowOpen = nullptr;
    QAction* actionRecentlyOpened = nullptr;
    QAction* actionShowSave = nullptr;
    QAction* actionSaveAs = nullptr;
    QAction* actionShowSettings = nullptr;
    QAction* actionExportVideo = nullptr;
    QAction* actionExportRaw = nullptr;
    QAction* actionClose = nullptr;
    QAction* actionQuit = nullptr;
    QAction* actionPlay = nullptr;
    QAction* actionPlaySelection = nullptr;
    QAction* actionLoop = nullptr;
    QAction* actionStop = nullptr;
    QAction* actionPause = nullptr;
    QAction* actionLinktoTimecode = nullptr;
    QAction* actionTimeCodeSettings = nullptr;
    // Two enabled actions with the same shortcut in one window make it ambiguous, and Qt then
    // triggers neither.
    QAction* actionCut = nullptr;
    QAction* actionCopy = nullptr;
    QAction* actionPaste = nullptr;
    QAction* actionSelectAll = nullptr;
    QAction* actionClearSelection = nullptr;
    QAction* actionInvertSelection = nullptr;
    QAction* actionInsert = nullptr;
    QAction* actionDelete = nullptr;
    QAction* actionZoomIn = nullptr;
    QAction* actionZoomOut = nullptr;
    QAction* actionZoomInTracks = nullptr;
    QAction* actionZoomOutTracks = nullptr;
    QAction* actionShowGrid = nullptr;
    QAction* actionSnapToGrid = nullptr;
    QAction* actionShowSpectrum = nullptr;
    QAction* actionFullScreen = nullptr;
    QAction* actionScreenShot = nullptr;
    QAction* actionScreenShotSmall = nullptr;
    QAction* actionAddBusses = nullptr;
    QAction* actionProjectorSettings = nullptr;
    QAction* actionAnimationAddNew = nullptr;
    QAction* actionAnimationLoad = nullptr;
    QAction* actionAnimationsLoadCollection = nullptr;
    QAction* actionAnimationsSaveCollectionAs = nullptr;
    QAction* actionAnimationsSetToDefault = nullptr;
    QAction* actionAnimationsSetToVantorel = nullptr;
    QAction* actionAnimationsSaveAsDefault = nullptr;
    QAction* actionPatternLoad = nullptr;
    QAction* actionPatternSaveCurrentAs = nullptr;
    QAction* actionPatternsLoadCollection = nullptr;
    QAction* actionPatternsSaveCollectionAs = nullptr;
    QAction* actionPatternsSetToDefault = nullptr;
    QAction* actionPatternsSetToVantorel = nullptr;
    QAction* actionPatternsSaveAsDefault = nullptr;
    QAction* actionLoad_Media = nullptr;
    QAction* actionCueListAdd = nullptr;
    QAction* actionShowProgrammer = nullptr;
    QAction* action_Patch = nullptr;
    QAction* actionApplicationSettings = nullptr;
    QAction* actionHelp = nullptr;
    QAction* actionAbout = nullptr;
    QAction* actionRecord = nullptr;
    QAction* actionLoadAudio = nullptr;
    // Give a new member the nullptr initializer too; otherwise it may hold an indeterminate
    // address that a null check cannot detect.
    QAction* actionMonitorSleep = nullptr;
};

} // namespace TimeLine
