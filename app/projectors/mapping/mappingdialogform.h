#pragma once

#include <QCoreApplication>

class QAction;
class QFrame;
class QHBoxLayout;
class QMainWindow;
class QMenu;
class QMenuBar;
class QScrollArea;
class QSplitter;
class QTableView;
class QToolBar;
class QVBoxLayout;
class QWidget;

namespace Settings {

class ProjectorListView;

// The projector setup window's form, built in code: every widget, layout and action under its
// object name, with the texts of the "Settings::MappingDialogForm" translation context.
// setupUi builds the tree, the menus and the tool bar; connections are the window's.
struct MappingDialogForm
{
    Q_DECLARE_TR_FUNCTIONS(Settings::MappingDialogForm)

  public:
    void setupUi(QMainWindow* window);
    // The look of the items of both views: tiles with rounded borders, red when selected.
    static QString itemViewStyle();
    void retranslateUi(QMainWindow* window);

    QAction* actionNew = nullptr;
    QAction* actionLoad = nullptr;
    QAction* actionSaveAs = nullptr;
    QAction* actionClose = nullptr;
    QAction* actionQuit = nullptr;
    QAction* actionTestFrames = nullptr;
    QAction* actionInsert = nullptr;
    QAction* actionDelete = nullptr;
    // Undo and Redo of the projectors' undo stack, as the other editor windows offer theirs.
    QAction* actionUndo = nullptr;
    QAction* actionRedo = nullptr;
    QAction* actionCut = nullptr;
    QAction* actionCopy = nullptr;
    QAction* actionPaste = nullptr;
    QAction* actionAddBusses = nullptr;
    QAction* actionAddProjector = nullptr;
    QAction* actionHelp = nullptr;
    QAction* actionAbout = nullptr;

    QWidget* centralwidget = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QSplitter* splitter = nullptr;
    QFrame* frame_2 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frame_3 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    ProjectorListView* projectorList = nullptr;
    QTableView* regionTable = nullptr;
    QFrame* frame = nullptr;
    QHBoxLayout* horizontalLayoutFrame = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QHBoxLayout* layoutScroll = nullptr;

    QMenuBar* menubar = nullptr;
    QMenu* menuMapping = nullptr;
    QMenu* menuEdit = nullptr;
    QMenu* menuProjectors = nullptr;
    QMenu* menuBusses = nullptr;
    QMenu* menu_Help = nullptr;
    QToolBar* toolBar = nullptr;
};

} // namespace Settings
