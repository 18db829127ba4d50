#include "app/projectors/mapping/mappingdialogform.h"

#include "app/projectors/mapping/projectorlistview.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace Settings {

namespace {

QAction* makeAction(QMainWindow* window, const char* name, const char* icon)
{
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    if (icon)
        action->setIcon(QIcon(QString::fromLatin1(icon)));
    return action;
}

// A menu of the menu bar, in the order made.
QMenu* makeMenu(QMenuBar* bar, const char* name)
{
    auto* menu = new QMenu(bar);
    menu->setObjectName(QString::fromLatin1(name));
    bar->addAction(menu->menuAction());
    return menu;
}

QFrame* makePane(QWidget* parent, const char* name, int stretch)
{
    auto* pane = new QFrame(parent);
    pane->setObjectName(QString::fromLatin1(name));
    pane->setFrameShape(QFrame::NoFrame);
    pane->setFrameShadow(QFrame::Raised);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setVerticalStretch(stretch);
    pane->setSizePolicy(policy);
    pane->setStyleSheet(QStringLiteral("background: transparent;"));
    return pane;
}

// Both views draw their items as raised tiles on the frame's background.
const char* const ViewStyle =
    "QAbstractItemView { background: transparent; selection-background-color: transparent; border: none; }\n"
    "QAbstractItemView::item:enabled:!selected { border: 1px outset #606060; border-radius: 5px; "
    "background: #707070; margin: 4px; }\n"
    "QAbstractItemView::item:enabled:selected { border: 1px outset #600000; border-radius: 5px; "
    "background: #703030; margin: 4px; }\n"
    "QAbstractItemView::item:disabled:!selected { border: none; background: transparent; }\n"
    "QAbstractItemView::item:disabled:selected { border: 1px outset #600000; border-radius: 5px; "
    "background: transparent; margin: 4px; }\n";

// The focus border shows while either view has the focus (the window sets the property).
const char* const FrameStyle =
    "QFrame#frame_3 { background-image: url(:/res/background1.jpg); border: 2px inset #101010; "
    "border-radius: 20px; padding: 5px; }\n"
    "QFrame#frame_3[viewFocus=\"true\"] { border-color: #AB7500; }\n";

} // namespace

QString MappingDialogForm::itemViewStyle()
{
    return QString::fromLatin1(ViewStyle);
}

void MappingDialogForm::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MappingDialog"));
    window->resize(966, 776);
    window->setWindowIcon(QIcon(QStringLiteral(":/res/projector-setup.svg")));

    actionNew = makeAction(window, "actionNew", ":/res/new.svg");
    actionLoad = makeAction(window, "actionLoad", ":/res/open.svg");
    actionSaveAs = makeAction(window, "actionSaveAs", ":/res/save.svg");
    actionClose = makeAction(window, "actionClose", nullptr);
    actionQuit = makeAction(window, "actionQuit", nullptr);
    actionTestFrames = makeAction(window, "actionTestFrames", ":/res/testframe.svg");
    actionTestFrames->setCheckable(true);
    actionInsert = makeAction(window, "actionInsert", ":/res/add.svg");
    actionDelete = makeAction(window, "actionDelete", ":/res/delete.svg");
    actionUndo = makeAction(window, "actionUndo", ":/res/undo.svg");
    actionRedo = makeAction(window, "actionRedo", ":/res/redo.svg");
    actionCut = makeAction(window, "actionCut", ":/res/edit-cut.svg");
    actionCopy = makeAction(window, "actionCopy", ":/res/copy.svg");
    actionPaste = makeAction(window, "actionPaste", ":/res/paste.svg");
    actionAddBusses = makeAction(window, "actionAddBusses", ":/res/bus-add.svg");
    actionAddProjector = makeAction(window, "actionAddProjector", ":/res/projector-add.svg");
    actionHelp = makeAction(window, "actionHelp", ":/res/help.svg");
    actionAbout = makeAction(window, "actionAbout", ":/res/vantorel.svg");

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    centralwidget->setStyleSheet(QStringLiteral("background: transparent;"));
    verticalLayout_2 = new QVBoxLayout(centralwidget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    splitter = new QSplitter(Qt::Vertical, centralwidget);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setStyleSheet(QStringLiteral("background: transparent;"));
    verticalLayout_2->addWidget(splitter);

    frame_2 = makePane(splitter, "frame_2", 1);
    verticalLayout = new QVBoxLayout(frame_2);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    frame_3 = new QFrame(frame_2);
    frame_3->setObjectName(QStringLiteral("frame_3"));
    frame_3->setFrameShape(QFrame::StyledPanel);
    frame_3->setFrameShadow(QFrame::Sunken);
    frame_3->setFocusPolicy(Qt::WheelFocus);
    frame_3->setStyleSheet(QString::fromLatin1(FrameStyle));
    horizontalLayout_2 = new QHBoxLayout(frame_3);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addWidget(frame_3);

    projectorList = new ProjectorListView(frame_3);
    projectorList->setObjectName(QStringLiteral("projectorList"));
    projectorList->setMinimumWidth(350);
    projectorList->setMaximumWidth(350);
    projectorList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    projectorList->setFrameShape(QFrame::NoFrame);
    projectorList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    projectorList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    projectorList->setAutoScroll(true);
    projectorList->setAutoScrollMargin(16);
    projectorList->setDragEnabled(true);
    projectorList->setDragDropOverwriteMode(false);
    projectorList->setDragDropMode(QAbstractItemView::DragDrop);
    projectorList->setDefaultDropAction(Qt::CopyAction);
    projectorList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    projectorList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    projectorList->setResizeMode(QListView::Adjust);
    projectorList->setUniformItemSizes(true);
    projectorList->setStyleSheet(itemViewStyle());
    horizontalLayout_2->addWidget(projectorList);

    regionTable = new QTableView(frame_3);
    regionTable->setObjectName(QStringLiteral("regionTable"));
    regionTable->setFrameShape(QFrame::NoFrame);
    regionTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    regionTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    regionTable->setDragEnabled(true);
    regionTable->setDragDropMode(QAbstractItemView::DragDrop);
    regionTable->setDefaultDropAction(Qt::CopyAction);
    regionTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    regionTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    regionTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    regionTable->setShowGrid(false);
    regionTable->horizontalHeader()->setVisible(false);
    regionTable->horizontalHeader()->setDefaultSectionSize(120);
    regionTable->horizontalHeader()->setMinimumSectionSize(120);
    regionTable->verticalHeader()->setVisible(false);
    regionTable->verticalHeader()->setDefaultSectionSize(120);
    regionTable->verticalHeader()->setMinimumSectionSize(120);
    regionTable->verticalHeader()->setHighlightSections(false);
    regionTable->setStyleSheet(itemViewStyle());
    horizontalLayout_2->addWidget(regionTable);

    frame = makePane(splitter, "frame", 3);
    horizontalLayoutFrame = new QHBoxLayout(frame);
    horizontalLayoutFrame->setObjectName(QStringLiteral("horizontalLayoutFrame"));
    scrollArea = new QScrollArea(frame);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setStyleSheet(QStringLiteral("background: transparent;"));
    layoutScroll = new QHBoxLayout(scrollAreaWidgetContents);
    layoutScroll->setObjectName(QStringLiteral("layoutScroll"));
    scrollArea->setWidget(scrollAreaWidgetContents);
    horizontalLayoutFrame->addWidget(scrollArea);
    splitter->addWidget(frame_2);
    splitter->addWidget(frame);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);

    window->setCentralWidget(centralwidget);

    menubar = new QMenuBar(window);
    menubar->setObjectName(QStringLiteral("menubar"));
    menuMapping = makeMenu(menubar, "menuMapping");
    menuEdit = makeMenu(menubar, "menuEdit");
    menuProjectors = makeMenu(menubar, "menuProjectors");
    menuBusses = makeMenu(menubar, "menuBusses");
    menu_Help = makeMenu(menubar, "menu_Help");
    window->setMenuBar(menubar);

    toolBar = new QToolBar(window);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    window->addToolBar(Qt::TopToolBarArea, toolBar);

    menuMapping->addAction(actionNew);
    menuMapping->addAction(actionLoad);
    menuMapping->addAction(actionSaveAs);
    menuMapping->addSeparator();
    menuMapping->addAction(actionClose);
    menuMapping->addSeparator();
    menuMapping->addAction(actionQuit);
    menuEdit->addAction(actionUndo);
    menuEdit->addAction(actionRedo);
    menuEdit->addSeparator();
    menuEdit->addAction(actionCut);
    menuEdit->addAction(actionCopy);
    menuEdit->addAction(actionPaste);
    menuEdit->addSeparator();
    menuEdit->addAction(actionInsert);
    menuEdit->addAction(actionDelete);
    menuProjectors->addAction(actionAddProjector);
    menuBusses->addAction(actionAddBusses);
    menu_Help->addAction(actionHelp);
    menu_Help->addSeparator();
    menu_Help->addAction(actionAbout);
    toolBar->addAction(actionTestFrames);
    toolBar->addAction(actionAddProjector);
    toolBar->addAction(actionAddBusses);
    toolBar->addSeparator();

    retranslateUi(window);
}

void MappingDialogForm::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(tr("Projectors"));
    actionNew->setText(tr("&New"));
    actionNew->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    actionLoad->setText(tr("&Open..."));
    actionLoad->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    actionSaveAs->setText(tr("&Save As..."));
    actionSaveAs->setToolTip(tr("Save As..."));
    actionSaveAs->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    actionClose->setText(tr("&Close"));
    actionClose->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    actionQuit->setText(tr("&Quit"));
    actionQuit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    actionTestFrames->setText(tr("Test Frames Enabled"));
    actionInsert->setText(tr("&Insert"));
    actionInsert->setShortcut(QKeySequence(QStringLiteral("Ins")));
    actionDelete->setText(tr("&Delete"));
    actionDelete->setShortcut(QKeySequence(QStringLiteral("Del")));
    actionUndo->setText(tr("&Undo"));
    actionUndo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    actionRedo->setText(tr("&Redo"));
    actionRedo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    actionCut->setText(tr("&Cut"));
    actionCut->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    actionCopy->setText(tr("C&opy"));
    actionCopy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    actionPaste->setText(tr("&Paste"));
    actionPaste->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    actionAddBusses->setText(tr("&Add Busses..."));
    actionAddProjector->setText(tr("&Add Projector"));
    actionHelp->setText(tr("&Help"));
    actionHelp->setShortcut(QKeySequence(QStringLiteral("F1")));
    actionAbout->setText(tr("&About..."));
    menuMapping->setTitle(tr("&Projectors"));
    menuEdit->setTitle(tr("&Edit"));
    menuProjectors->setTitle(tr("&Projector"));
    menuBusses->setTitle(tr("&Busses"));
    menu_Help->setTitle(tr("&Help"));
    toolBar->setWindowTitle(tr("Mapping"));
}

} // namespace Settings
