/*
 * Builds the widgets, menus, tool bar and actions of the projector setup window and sets their
 * texts. A table of actions drives both creation and translation, so an action's name, text,
 * shortcut and icon are kept in one place. setupUi creates the actions first, then the splitter
 * with the projector list and region table above and the scrolling page area below, then the menus
 * and tool bar that use the actions. It ends with retranslateUi, which needs all of these to exist
 * and can be run again to change the language.
 */
#include "app/projectors/mapping/mappingdialogform.h"

#include "app/projectors/mapping/projectorlistview.h"
#include "app/widgets/actiontable.h"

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

// Each row ties a member of the form to its object name, text, shortcut and icon.
// QT_TRANSLATE_NOOP only marks the text for translation; the lookup happens in retranslateUi, and
// the context written here must be the same as the one used there. A nullptr shortcut means the
// action has none.
const FormAction<MappingDialogForm> Actions[] = {
    {&MappingDialogForm::actionNew,
     {"actionNew", QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "&New"), "Ctrl+N", ":/res/new.svg"}},
    {&MappingDialogForm::actionLoad,
     {"actionLoad", QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "&Open..."), "Ctrl+O",
      ":/res/open.svg"}},
    {&MappingDialogForm::actionSaveAs,
     {"actionSaveAs", QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "&Save As..."), "Ctrl+S",
      ":/res/save.svg", false, nullptr, QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "Save As...")}},
    {&MappingDialogForm::actionClose,
     {"actionClose", QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "&Close"), "Ctrl+W"}},
    {&MappingDialogForm::actionQuit,
     {"actionQuit", QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "&Quit"), "Ctrl+Q"}},
    {&MappingDialogForm::actionTestFrames,
     {"actionTestFrames", QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "Test Frames Enabled"), nullptr,
      ":/res/testframe.svg", true}},
    {&MappingDialogForm::actionInsert,
     {"actionInsert", QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "&Insert"), "Ins", ":/res/add.svg"}},
    {&MappingDialogForm::actionDelete,
     {"actionDelete", QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "&Delete"), "Del",
      ":/res/delete.svg"}},
    {&MappingDialogForm::actionUndo,
     {"actionUndo", QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "&Undo"), "Ctrl+Z", ":/res/undo.svg"}},
    {&MappingDialogForm::actionRedo,
     {"actionRedo", QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "&Redo"), "Ctrl+Shift+Z",
      ":/res/redo.svg"}},
    {&MappingDialogForm::actionCut,
     {"actionCut", QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "&Cut"), "Ctrl+X", ":/res/edit-cut.svg"}},
    {&MappingDialogForm::actionCopy,
     {"actionCopy", QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "C&opy"), "Ctrl+C", ":/res/copy.svg"}},
    {&MappingDialogForm::actionPaste,
     {"actionPaste", QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "&Paste"), "Ctrl+V",
      ":/res/paste.svg"}},
    {&MappingDialogForm::actionAddBusses,
     {"actionAddBusses", QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "&Add Busses..."), nullptr,
      ":/res/bus-add.svg"}},
    {&MappingDialogForm::actionAddProjector,
     {"actionAddProjector", QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "&Add Projector"), nullptr,
      ":/res/projector-add.svg"}},
    {&MappingDialogForm::actionHelp,
     {"actionHelp", QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "&Help"), "F1", ":/res/help.svg"}},
    {&MappingDialogForm::actionAbout,
     {"actionAbout", QT_TRANSLATE_NOOP("Settings::MappingDialogForm", "&About..."), nullptr,
      ":/res/vantorel.svg"}},
};

// Makes a frame without a border for one half of the splitter. The stretch is its share of the
// height against the other half.
QFrame* makePane(QWidget* parent, const char* name, int stretch)
{
    auto* pane = new QFrame(parent);
    pane->setObjectName(QString::fromLatin1(name));
    pane->setFrameShape(QFrame::NoFrame);
    pane->setFrameShadow(QFrame::Raised);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setVerticalStretch(stretch);
    pane->setSizePolicy(policy);
    // A style sheet also applies to child widgets, so what is placed in the pane is transparent
    // too unless it has a style of its own.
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

// Gives the projector list and the region table the same tiles, so that a row of the list and its
// cells look alike.
QString MappingDialogForm::itemViewStyle()
{
    return QString::fromLatin1(ViewStyle);
}

// The order matters: actions before the menus and tool bar that hold them, all widgets before the
// texts. Qt's parent and child ownership deletes the widgets together with the window.
void MappingDialogForm::setupUi(QMainWindow* window)
{
    // A name the caller has already given to the window is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MappingDialog"));
    window->resize(966, 776);
    window->setWindowIcon(QIcon(QStringLiteral(":/res/projector-setup.svg")));

    // Fills the action members from the table; until then the action pointers used further down
    // are not set.
    ActionTable::create(*this, window, Actions);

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
    // FrameStyle selects by this object name. Under another name the frame would lose its
    // background and the focus border.
    frame_3->setObjectName(QStringLiteral("frame_3"));
    frame_3->setFrameShape(QFrame::StyledPanel);
    frame_3->setFrameShadow(QFrame::Sunken);
    // The frame takes the focus by tab, click and mouse wheel, also where neither view covers it.
    frame_3->setFocusPolicy(Qt::WheelFocus);
    // The style depends on the viewFocus property. Qt does not evaluate such a selector again by
    // itself when the property changes, so whoever sets it must have the style applied anew.
    frame_3->setStyleSheet(QString::fromLatin1(FrameStyle));
    horizontalLayout_2 = new QHBoxLayout(frame_3);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addWidget(frame_3);

    projectorList = new ProjectorListView(frame_3);
    projectorList->setObjectName(QStringLiteral("projectorList"));
    projectorList->setMinimumWidth(350);
    // Minimum and maximum are equal, so the list stays 350 wide and the region table takes up all
    // further width.
    projectorList->setMaximumWidth(350);
    projectorList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    projectorList->setFrameShape(QFrame::NoFrame);
    // Without scroll bars the list takes no space for them; it can still be scrolled from code, by
    // the wheel and by dragging near its edge.
    projectorList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    projectorList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    projectorList->setAutoScroll(true);
    projectorList->setAutoScrollMargin(16);
    projectorList->setDragEnabled(true);
    // A drop is meant to insert rows and not to overwrite the item under it.
    projectorList->setDragDropOverwriteMode(false);
    projectorList->setDragDropMode(QAbstractItemView::DragDrop);
    // A plain drag proposes a copy, in keeping with paste, which drops with CopyAction too.
    projectorList->setDefaultDropAction(Qt::CopyAction);
    projectorList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Both views scroll by pixels, so their vertical offsets are in the same unit.
    projectorList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    projectorList->setResizeMode(QListView::Adjust);
    // The view measures one item and assumes that size for the rest, so all items must have the
    // same size.
    projectorList->setUniformItemSizes(true);
    projectorList->setStyleSheet(itemViewStyle());
    horizontalLayout_2->addWidget(projectorList);

    regionTable = new QTableView(frame_3);
    regionTable->setObjectName(QStringLiteral("regionTable"));
    regionTable->setFrameShape(QFrame::NoFrame);
    // Always shown, so the height of the visible rows does not jump when the columns begin or
    // cease to fit.
    regionTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No click or key opens an editor in a cell, which leaves the double click free for creating
    // and resetting mappings.
    regionTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    regionTable->setDragEnabled(true);
    regionTable->setDragDropMode(QAbstractItemView::DragDrop);
    regionTable->setDefaultDropAction(Qt::CopyAction);
    regionTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Single cells are selected, not rows or columns, because each cell stands for a mapping of
    // its own.
    regionTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    regionTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    regionTable->setShowGrid(false);
    // The header is only hidden. Its sections still set the column widths, and the model's header
    // texts are still read as bus names.
    regionTable->horizontalHeader()->setVisible(false);
    regionTable->horizontalHeader()->setDefaultSectionSize(120);
    regionTable->horizontalHeader()->setMinimumSectionSize(120);
    regionTable->verticalHeader()->setVisible(false);
    regionTable->verticalHeader()->setDefaultSectionSize(120);
    // Rows and columns are 120 each, which makes square cells, and the equal minimum keeps them
    // from getting smaller.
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
    // Created without a parent, since setWidget below hands it to the scroll area.
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setStyleSheet(QStringLiteral("background: transparent;"));
    layoutScroll = new QHBoxLayout(scrollAreaWidgetContents);
    layoutScroll->setObjectName(QStringLiteral("layoutScroll"));
    // Set only after the contents have their layout, as QScrollArea requires. Being resizable, the
    // area fits the contents to the visible space and scrolls once they need more.
    scrollArea->setWidget(scrollAreaWidgetContents);
    horizontalLayoutFrame->addWidget(scrollArea);
    // Adding the panes here fixes their order in the splitter: the views are index 0, the page
    // area index 1. The stretch factors below go by these indexes.
    splitter->addWidget(frame_2);
    splitter->addWidget(frame);
    splitter->setStretchFactor(0, 1);
    // Extra height is shared about 1 to 3, so of 400 more pixels the views get some 100 and the
    // page area 300. These are the values makePane was given.
    splitter->setStretchFactor(1, 3);

    window->setCentralWidget(centralwidget);

    menubar = new QMenuBar(window);
    menubar->setObjectName(QStringLiteral("menubar"));
    // The menus have only object names so far; their titles come from retranslateUi.
    menuMapping = ActionTable::menu(menubar, "menuMapping");
    menuEdit = ActionTable::menu(menubar, "menuEdit");
    menuProjectors = ActionTable::menu(menubar, "menuProjectors");
    menuBusses = ActionTable::menu(menubar, "menuBusses");
    menu_Help = ActionTable::menu(menubar, "menu_Help");
    ActionTable::place(menubar, {menuMapping, menuEdit, menuProjectors, menuBusses, menu_Help});
    window->setMenuBar(menubar);

    toolBar = ActionTable::toolBar(window, "toolBar");

    // The nullptr entries stand between groups of actions that belong together.
    ActionTable::place(menuMapping,
                       {actionNew, actionLoad, actionSaveAs, nullptr, actionClose, nullptr, actionQuit});
    ActionTable::place(menuEdit, {actionUndo, actionRedo, nullptr, actionCut, actionCopy, actionPaste,
                                  nullptr, actionInsert, actionDelete});
    menuProjectors->addAction(actionAddProjector);
    menuBusses->addAction(actionAddBusses);
    ActionTable::place(menu_Help, {actionHelp, nullptr, actionAbout});
    ActionTable::place(toolBar, {actionTestFrames, actionAddProjector, actionAddBusses, nullptr});

    // Must stay last: it sets titles on the menus and the tool bar through members that are
    // assigned only above.
    retranslateUi(window);
}

// Sets texts only and creates nothing, so it can be repeated whenever the language changes.
void MappingDialogForm::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(tr("Projectors"));
    // The context must match the one in the action table letter for letter, or the actions' texts
    // are not found in the translation.
    ActionTable::retranslate(*this, "Settings::MappingDialogForm", Actions);
    menuMapping->setTitle(tr("&Projectors"));
    menuEdit->setTitle(tr("&Edit"));
    // The letter r is marked here because P already opens the first menu; the five menus have
    // different letters.
    menuProjectors->setTitle(tr("P&rojector"));
    menuBusses->setTitle(tr("&Busses"));
    menu_Help->setTitle(tr("&Help"));
    // Qt shows this title in the main window's context menu for switching tool bars on and off.
    toolBar->setWindowTitle(tr("Mapping"));
}

} // namespace Settings
