/*
 * Builds the preset programmer window by hand: a grid of lists and attribute controls, a master
 * column, a cue list dock and a menu bar. setupUi creates each object, stores its address in a
 * public field of the form and ends by calling retranslateUi, which sets the visible texts. The
 * small factory functions give widgets of one kind the same settings, while the action table is
 * read twice, once to create the actions and once to translate them. Fields hold nothing usable
 * until setupUi has run, so it must come before retranslateUi or any other use of them.
 */
#include "app/lighting/programmer/presetprogrammerform.h"

#include "app/lighting/keys/digicheck.h"
#include "app/lighting/keys/digipush.h"
#include "app/lighting/keys/lightingkeys.h"
#include "app/lighting/keys/vertlabel.h"
#include "app/widgets/actiontable.h"
#include "app/widgets/multislider.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each row ties a pointer-to-member of the form to the data of one action, so a helper given the
// form can reach the right QAction field without a switch. QT_TRANSLATE_NOOP only marks the text
// for extraction and leaves it untranslated; the lookup happens at run time, and its context must
// be the same "PresetProgrammer" that retranslateUi passes, or the source text stays on screen.
// Shortcuts must stay distinct, since Qt treats two equal ones active in the same window as
// ambiguous and triggers neither. A nullptr keeps the place of an unused value when a later one
// follows.
const FormAction<Ui_PresetProgrammer> Actions[] = {
    {&Ui_PresetProgrammer::actionLightingNew,
     {"actionLightingNew", QT_TRANSLATE_NOOP("PresetProgrammer", "&New"), "Ctrl+N", ":/res/new.svg"}},
    {&Ui_PresetProgrammer::actionLightingOpen,
     {"actionLightingOpen", QT_TRANSLATE_NOOP("PresetProgrammer", "&Open..."), "Ctrl+O", ":/res/open.svg"}},
    {&Ui_PresetProgrammer::actionLightingSave,
     {"actionLightingSave", QT_TRANSLATE_NOOP("PresetProgrammer", "&Save"), "Ctrl+S", ":/res/save.svg"}},
    {&Ui_PresetProgrammer::actionLightingSaveAs,
     {"actionLightingSaveAs", QT_TRANSLATE_NOOP("PresetProgrammer", "Save &As...")}},
    {&Ui_PresetProgrammer::actionClose,
     {"actionClose", QT_TRANSLATE_NOOP("PresetProgrammer", "&Close"), "Ctrl+W"}},
    {&Ui_PresetProgrammer::actionQuit,
     {"actionQuit", QT_TRANSLATE_NOOP("PresetProgrammer", "&Quit"), "Ctrl+Q"}},
    {&Ui_PresetProgrammer::actionCut,
     {"actionCut", QT_TRANSLATE_NOOP("PresetProgrammer", "Cut"), "Ctrl+X", ":/res/edit-cut.svg"}},
    {&Ui_PresetProgrammer::actionCopy,
     {"actionCopy", QT_TRANSLATE_NOOP("PresetProgrammer", "Copy"), "Ctrl+C", ":/res/copy.svg"}},
    {&Ui_PresetProgrammer::actionPaste,
     {"actionPaste", QT_TRANSLATE_NOOP("PresetProgrammer", "Paste"), "Ctrl+V", ":/res/paste.svg"}},
    {&Ui_PresetProgrammer::actionRemove,
     {"actionRemove", QT_TRANSLATE_NOOP("PresetProgrammer", "Remove"), "Del", ":/res/delete.svg"}},
    {&Ui_PresetProgrammer::actionInsert,
     {"actionInsert", QT_TRANSLATE_NOOP("PresetProgrammer", "Insert..."), "Ins"}},
    {&Ui_PresetProgrammer::actionSelect_All,
     {"actionSelect_All", QT_TRANSLATE_NOOP("PresetProgrammer", "Select All"), "Ctrl+A"}},
    {&Ui_PresetProgrammer::actionInvert_Selection,
     {"actionInvert_Selection", QT_TRANSLATE_NOOP("PresetProgrammer", "Invert Selection"), "Ctrl+I"}},
    {&Ui_PresetProgrammer::actionClear, {"actionClear", QT_TRANSLATE_NOOP("PresetProgrammer", "Clear All")}},
    {&Ui_PresetProgrammer::actionClear_Selected,
     {"actionClear_Selected", QT_TRANSLATE_NOOP("PresetProgrammer", "Clear Selected")}},
    {&Ui_PresetProgrammer::actionClear_Selection,
     {"actionClear_Selection", QT_TRANSLATE_NOOP("PresetProgrammer", "Clear Selection")}},
    {&Ui_PresetProgrammer::actionLive,
     {"actionLive", QT_TRANSLATE_NOOP("PresetProgrammer", "Live"), nullptr, nullptr, true}},
    {&Ui_PresetProgrammer::actionPatch,
     {"actionPatch", QT_TRANSLATE_NOOP("PresetProgrammer", "Patch..."), nullptr, ":/res/patch.svg"}},
    {&Ui_PresetProgrammer::actionFog,
     {"actionFog", QT_TRANSLATE_NOOP("PresetProgrammer", "Fog"), "F7", ":/res/fog.svg", true}},
    {&Ui_PresetProgrammer::actionFogDuration,
     {"actionFogDuration", QT_TRANSLATE_NOOP("PresetProgrammer", "&Fog Duration...")}},
    {&Ui_PresetProgrammer::actionArtNetSettings,
     {"actionArtNetSettings", QT_TRANSLATE_NOOP("PresetProgrammer", "ArtNET Settings..."), nullptr,
      ":/res/artnet.svg"}},
    {&Ui_PresetProgrammer::actionHelp,
     {"actionHelp", QT_TRANSLATE_NOOP("PresetProgrammer", "Help..."), nullptr, ":/res/help.svg"}},
    {&Ui_PresetProgrammer::actionAbout,
     {"actionAbout", QT_TRANSLATE_NOOP("PresetProgrammer", "About..."), nullptr, ":/res/vantorel.svg"}},
};

// Takes only an object name; the wording arrives later through setText in retranslateUi. A new
// title therefore needs a line there too.
VertLabel* makeTitle(QWidget* parent, const char* name)
{
    VertLabel* label = makeSideTitle(parent, QString::fromLatin1(name), QString());
    label->setStyleSheet(QStringLiteral("background-color: none;"));
    return label;
}

// Sets the checkable state explicitly in both cases, so a key is momentary unless the caller asks
// for a toggle. As with the titles, the caption comes from retranslateUi.
DigiPush* makeKey(QWidget* parent, const char* name, bool checkable = false)
{
    DigiPush* key = makeLightingKey(parent, QString::fromLatin1(name), QString());
    key->setCheckable(checkable);
    return key;
}

// The three lists of the grid lay their items out in wrapped rows.
QListView* makeList(QWidget* parent, const char* name)
{
    auto* list = new QListView(parent);
    list->setObjectName(QString::fromLatin1(name));
    // Left-to-right flow with wrapping fills a row and then starts the next one. Adjust repeats
    // that layout whenever the view is resized; Qt's default, Fixed, would keep the row breaks of
    // the first layout.
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setWordWrap(true);
    // Word wrap can give items different heights, so the view has to measure each one rather than
    // reuse the size of the first.
    list->setUniformItemSizes(false);
    list->setDragEnabled(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    // Ctrl and Shift extend the selection, so several items can be picked and dragged together.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

// Produces the same editor for all four transition times: 0.00 to 1000.00 in steps of 0.1,
// starting at 1.00. The range is set before the value because a spin box clamps its value to the
// range in force at that moment.
QDoubleSpinBox* makeTime(QWidget* parent, const char* name)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(0.0, 1000.0);
    box->setDecimals(2);
    box->setSingleStep(0.1);
    box->setValue(1.0);
    // A typed time is one step of the cue when it is confirmed, not one per key.
    box->setKeyboardTracking(false);
    return box;
}

// Leaves the label blank; its text, where it has one, is set in retranslateUi.
QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Stacks keys from the top down, with a null entry standing for an expanding gap. The returned
// layout has no parent yet: the caller must add it to another layout, which then takes ownership
// and places the keys in its own widget.
QVBoxLayout* keyColumn(std::initializer_list<QWidget*> keys)
{
    auto* column = new QVBoxLayout;
    for (QWidget* key : keys) {
        if (key)
            column->addWidget(key);
        else
            column->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
    // This closing spacer takes the height left below the last key; without it the keys would be
    // spread over the whole cell. When the list also holds a null entry, the two gaps share the
    // spare height.
    column->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return column;
}

// Two keys side by side, closed by a spacer below: a pair stacked would make its row 144 pixels
// high and leave the faders' row too little height at the window's first size.
QVBoxLayout* keyPair(QWidget* first, QWidget* second)
{
    // The inner row starts without a parent and is adopted by the column's addLayout below, so the
    // caller has only the column to place.
    auto* pair = new QHBoxLayout;
    pair->addWidget(first);
    pair->addWidget(second);
    auto* column = new QVBoxLayout;
    column->addLayout(pair);
    column->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return column;
}

} // namespace

// The order matters at both ends: the actions come first because the menus built near the end read
// their pointers, and the texts come last because retranslateUi dereferences widgets from every
// section. It is meant to run once per window; a second call would build a second set of widgets
// and overwrite the fields pointing to the first.
void Ui_PresetProgrammer::setupUi(QMainWindow* window)
{
    window->setObjectName(QStringLiteral("PresetProgrammer"));
    // The opening size, which the row heights of the grid have to fit into.
    window->resize(1184, 706);
    window->setWindowIcon(QIcon(QStringLiteral(":/res/vantorel.svg")));

    // Nothing else here assigns the action fields, so this has to come before any menu is filled.
    ActionTable::create(*this, window, Actions);

    centralwidget = new QWidget(window);
    // The style sheet below selects by this object name, so the two must be renamed together.
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    // Only the central widget itself: a plain property would reach every child.
    centralwidget->setStyleSheet(QStringLiteral("QWidget#centralwidget { background-color: none; }"));
    horizontalLayout_5 = new QHBoxLayout(centralwidget);
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout_5->setSpacing(4);

    // Created without a parent, because horizontalLayout_5 adopts it once the grid is filled.
    gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    labelFixtures = makeTitle(centralwidget, "labelFixtures");
    labelGroups = makeTitle(centralwidget, "labelGroups");
    label_3 = makeTitle(centralwidget, "label_3");
    labelPresets = makeTitle(centralwidget, "labelPresets");
    labelPresets->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    listViewFixtures = makeList(centralwidget, "listViewFixtures");
    listViewFixtures->setIconSize(QSize(32, 32));
    listViewGroups = makeList(centralwidget, "listViewGroups");
    // A drag from this list proposes a copy where its model supports one. After a move, the item
    // view would remove the dragged items from the source.
    listViewGroups->setDefaultDropAction(Qt::CopyAction);
    listViewPresets = makeList(centralwidget, "listViewPresets");
    scrollAreaAttributes = new QScrollArea(centralwidget);
    scrollAreaAttributes->setObjectName(QStringLiteral("scrollAreaAttributes"));
    // The content widget is created bare, without parent or layout: setWidget takes ownership, and
    // the resizable flag makes it follow the viewport instead of staying at its initial size.
    scrollAreaAttributes->setWidgetResizable(true);
    scrollAreaAttributesContents = new QWidget;
    scrollAreaAttributesContents->setObjectName(QStringLiteral("scrollAreaAttributesContents"));
    scrollAreaAttributes->setWidget(scrollAreaAttributesContents);

    buttonFixtureNew = makeKey(centralwidget, "buttonFixtureNew");
    buttonHIghlight = makeKey(centralwidget, "buttonHIghlight", true);
    buttonGroupFixtures = makeKey(centralwidget, "buttonGroupFixtures");
    pushButtonClear = makeKey(centralwidget, "pushButtonClear");
    buttonLive = makeKey(centralwidget, "buttonLive", true);
    // Not a DigiPush, so makeKey cannot create it; its name and key size are set by hand to line
    // it up with its neighbours.
    checkBoxStoreAll = new DigiCheck(centralwidget);
    checkBoxStoreAll->setObjectName(QStringLiteral("checkBoxStoreAll"));
    sizeLightingKey(checkBoxStoreAll);
    // Code reading this box should use checkState(): in a Qt check box isChecked() is also true
    // for the partial state, so it cannot tell partial from full.
    checkBoxStoreAll->setTristate(true);
    pushButtonStorePreset = makeKey(centralwidget, "pushButtonStorePreset");
    pushButtonNewPreset = makeKey(centralwidget, "pushButtonNewPreset");

    // Each of the four rows reads title, content, keys from left to right, in columns 0, 1 and 2.
    gridLayout->addWidget(labelFixtures, 0, 0);
    gridLayout->addWidget(listViewFixtures, 0, 1);
    gridLayout->addLayout(keyPair(buttonFixtureNew, buttonHIghlight), 0, 2);
    gridLayout->addWidget(labelGroups, 1, 0);
    gridLayout->addWidget(listViewGroups, 1, 1);
    gridLayout->addLayout(keyColumn({buttonGroupFixtures}), 1, 2);
    gridLayout->addWidget(label_3, 2, 0);
    gridLayout->addWidget(scrollAreaAttributes, 2, 1);
    // The null entry puts one gap between Live and Store, and keyColumn adds another below. With
    // 100 spare pixels each gap gets about 50, so the Store box sits between the upper keys and
    // the bottom edge rather than on it.
    gridLayout->addLayout(keyColumn({pushButtonClear, buttonLive, nullptr, checkBoxStoreAll}), 2, 2);
    gridLayout->addWidget(labelPresets, 3, 0);
    gridLayout->addWidget(listViewPresets, 3, 1);
    gridLayout->addLayout(keyPair(pushButtonStorePreset, pushButtonNewPreset), 3, 2);
    // The stretch factors add up to 13, of which the attribute row has 10. Of 650 pixels to share
    // out, that row would get 500 and the others 50 each, before minimum heights, such as those of
    // the key columns, shift the result.
    gridLayout->setRowStretch(0, 1);
    gridLayout->setRowStretch(1, 1);
    gridLayout->setRowStretch(2, 10);
    gridLayout->setRowStretch(3, 1);
    // Stretch 1 against the default 0 of the line and the master column sends additional window
    // width to the grid.
    horizontalLayout_5->addLayout(gridLayout, 1);

    line = new QFrame(centralwidget);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    horizontalLayout_5->addWidget(line);

    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(4);
    verticalLayout->setContentsMargins(0, 0, 0, 6);
    // Although this spacer may expand, it stays at its 10 pixel hint: the fader below is the one
    // item in the column with a stretch factor and so takes the extra height.
    verticalLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* imageRow = new QHBoxLayout;
    // Equal expanding spacers on either side keep the fixed-size image centred.
    imageRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    labelMasterImage = makeLabel(centralwidget, "labelMasterImage");
    labelMasterImage->setFixedSize(50, 50);
    imageRow->addWidget(labelMasterImage);
    imageRow->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(imageRow);
    labelMaster = makeLabel(centralwidget, "labelMaster");
    labelMaster->setFixedHeight(45);
    // Works on a copy of the label's font, so the family is kept; the changes take effect only
    // through setFont.
    QFont masterFont = labelMaster->font();
    masterFont.setPointSize(12);
    masterFont.setBold(true);
    labelMaster->setFont(masterFont);
    labelMaster->setAlignment(Qt::AlignCenter);
    labelMaster->setMinimumWidth(80);
    verticalLayout->addWidget(labelMaster);
    doubleSpinBoxMaster = new QDoubleSpinBox(centralwidget);
    doubleSpinBoxMaster->setObjectName(QStringLiteral("doubleSpinBoxMaster"));
    // Decimals, range and suffix must all be set before the sizeHint() call below, because the
    // spin box measures the text of its limits including the suffix.
    doubleSpinBoxMaster->setDecimals(1);
    doubleSpinBoxMaster->setRange(0.0, 100.0);
    doubleSpinBoxMaster->setSuffix(QStringLiteral("%"));
    // "100.0%" whole in the program's font.
    doubleSpinBoxMaster->setMinimumWidth(doubleSpinBoxMaster->sizeHint().width());
    verticalLayout->addWidget(doubleSpinBoxMaster, 0, Qt::AlignHCenter);
    sliderMaster = new MultiSlider(centralwidget);
    sliderMaster->setObjectName(QStringLiteral("sliderMaster"));
    sliderMaster->setOrientation(Qt::Vertical);
    sliderMaster->setFixedWidth(80);
    // The fader counts in whole numbers up to a million, while the spin box above runs from 0.0 to
    // 100.0, so linking them needs a conversion: at full scale on both, one percent is 10000 fader
    // units. The single step of 50000 is then 5% and the page step 10%.
    sliderMaster->setRange(0, 1000000);
    sliderMaster->setSingleStep(50000);
    sliderMaster->setPageStep(100000);
    // The fader takes the column's spare height.
    verticalLayout->addWidget(sliderMaster, 1, Qt::AlignHCenter);
    // Built directly instead of through makeKey, so the object name, the toggle behaviour and the
    // key size are each set here.
    pushButtonBlackout = new DigiPush(centralwidget);
    pushButtonBlackout->setObjectName(QStringLiteral("pushButtonBlackout"));
    pushButtonBlackout->setCheckable(true);
    pushButtonBlackout->setChecked(false);
    sizeLightingKey(pushButtonBlackout);
    verticalLayout->addWidget(pushButtonBlackout, 0, Qt::AlignHCenter);
    pushButtonReset = makeKey(centralwidget, "pushButtonReset");
    verticalLayout->addWidget(pushButtonReset, 0, Qt::AlignHCenter);
    horizontalLayout_5->addLayout(verticalLayout);
    // The window takes ownership of the central widget, and with it everything parented below.
    window->setCentralWidget(centralwidget);

    dockWidgetCueList = new QDockWidget(window);
    // QMainWindow::saveState and restoreState identify a dock by its object name; renaming it
    // would make a previously saved layout miss this dock.
    dockWidgetCueList->setObjectName(QStringLiteral("dockWidgetCueList"));
    dockWidgetCueList->setWindowIcon(QIcon(QStringLiteral(":/res/preset.svg")));
    // Has no parent until setWidget hands it to the dock further down.
    dockWidgetContents = new QWidget;
    dockWidgetContents->setObjectName(QStringLiteral("dockWidgetContents"));
    dockWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#dockWidgetContents { background-color: transparent; }"));
    auto* dockLayout = new QVBoxLayout(dockWidgetContents);
    auto* cueListRow = new QHBoxLayout;
    comboBoxCueList = new QComboBox(dockWidgetContents);
    comboBoxCueList->setObjectName(QStringLiteral("comboBoxCueList"));
    // The name can be typed over in place. With QComboBox's default insert policy, which is not
    // changed here, pressing Enter on an unknown text also appends it as a new entry.
    comboBoxCueList->setEditable(true);
    comboBoxCueList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    toolButtonAddCueList = new QToolButton(dockWidgetContents);
    toolButtonAddCueList->setObjectName(QStringLiteral("toolButtonAddCueList"));
    toolButtonAddCueList->setIcon(QIcon(QStringLiteral(":/res/add.svg")));
    toolButtonAddCueList->setIconSize(QSize(16, 16));
    toolButtonRemoveCueList = new QToolButton(dockWidgetContents);
    toolButtonRemoveCueList->setObjectName(QStringLiteral("toolButtonRemoveCueList"));
    toolButtonRemoveCueList->setIcon(QIcon(QStringLiteral(":/res/remove.svg")));
    toolButtonRemoveCueList->setIconSize(QSize(16, 16));
    cueListRow->addWidget(comboBoxCueList);
    cueListRow->addWidget(toolButtonAddCueList);
    cueListRow->addWidget(toolButtonRemoveCueList);
    dockLayout->addLayout(cueListRow);
    // Set up separately from makeList: it keeps the list view defaults of one item per line and
    // single selection.
    listViewCueList = new QListView(dockWidgetContents);
    listViewCueList->setObjectName(QStringLiteral("listViewCueList"));
    listViewCueList->setDragEnabled(true);
    listViewCueList->setDragDropMode(QAbstractItemView::DragDrop);
    listViewCueList->setResizeMode(QListView::Adjust);
    dockLayout->addWidget(listViewCueList);

    groupBox = new QGroupBox(dockWidgetContents);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setMinimumHeight(150);
    gridLayout_2 = new QGridLayout(groupBox);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    toolButtonLock = new QToolButton(groupBox);
    toolButtonLock->setObjectName(QStringLiteral("toolButtonLock"));
    toolButtonLock->setIcon(QIcon(QStringLiteral(":/res/locked.svg")));
    toolButtonLock->setCheckable(true);
    // The numbered labels are the headings of the transition grid: label_2 and label_4 head the
    // fade and delay columns, label_5 and label_6 the in and out rows, and label names the path
    // row.
    label_2 = makeLabel(groupBox, "label_2");
    label_4 = makeLabel(groupBox, "label_4");
    label_5 = makeLabel(groupBox, "label_5");
    label_6 = makeLabel(groupBox, "label_6");
    label = makeLabel(groupBox, "label");
    doubleSpinBoxFadeIn = makeTime(groupBox, "doubleSpinBoxFadeIn");
    doubleSpinBoxDelayIn = makeTime(groupBox, "doubleSpinBoxDelayIn");
    doubleSpinBoxFadeOut = makeTime(groupBox, "doubleSpinBoxFadeOut");
    doubleSpinBoxDelayOut = makeTime(groupBox, "doubleSpinBoxDelayOut");
    // Starts without entries; only its place in the grid is fixed here.
    comboBoxPath = new QComboBox(groupBox);
    comboBoxPath->setObjectName(QStringLiteral("comboBoxPath"));
    // Column 0 holds the row headings, fade spans columns 1 and 2, and delay is in column 3. Rows
    // 0 and 3 stay empty. The path box spans three columns to line up with both time fields.
    gridLayout_2->addWidget(toolButtonLock, 1, 0);
    gridLayout_2->addWidget(label_2, 1, 1, 1, 2);
    gridLayout_2->addWidget(label_4, 1, 3);
    gridLayout_2->addWidget(label_5, 2, 0);
    gridLayout_2->addWidget(doubleSpinBoxFadeIn, 2, 1, 1, 2);
    gridLayout_2->addWidget(doubleSpinBoxDelayIn, 2, 3);
    gridLayout_2->addWidget(label_6, 4, 0);
    gridLayout_2->addWidget(doubleSpinBoxFadeOut, 4, 1, 1, 2);
    gridLayout_2->addWidget(doubleSpinBoxDelayOut, 4, 3);
    gridLayout_2->addWidget(label, 5, 0);
    gridLayout_2->addWidget(comboBoxPath, 5, 1, 1, 3);
    dockLayout->addWidget(groupBox);

    auto* cueKeys = new QHBoxLayout;
    pushButtonStoreCue = makeKey(dockWidgetContents, "pushButtonStoreCue");
    pushButtonAddStep = makeKey(dockWidgetContents, "pushButtonAddStep");
    pushButtonRemoveCue = makeKey(dockWidgetContents, "pushButtonRemoveCue");
    cueKeys->addWidget(pushButtonStoreCue);
    cueKeys->addWidget(pushButtonAddStep);
    cueKeys->addWidget(pushButtonRemoveCue);
    dockLayout->addLayout(cueKeys);
    dockWidgetCueList->setWidget(dockWidgetContents);
    // The dock starts on the left; the user may still drag it elsewhere, as its default features
    // are left untouched.
    window->addDockWidget(Qt::LeftDockWidgetArea, dockWidgetCueList);

    menubar = new QMenuBar(window);
    menubar->setObjectName(QStringLiteral("menubar"));
    // Menus are created with an object name only; their titles follow in retranslateUi.
    menuFixtures = ActionTable::menu(menubar, "menuFixtures");
    menuEdit = ActionTable::menu(menubar, "menuEdit");
    menuProgrammer = ActionTable::menu(menubar, "menuProgrammer");
    menuPatch = ActionTable::menu(menubar, "menuPatch");
    menuFog = ActionTable::menu(menubar, "menuFog");
    menuSettings = ActionTable::menu(menubar, "menuSettings");
    menuView = ActionTable::menu(menubar, "menuView");
    menuHelp = ActionTable::menu(menubar, "menuHelp");
    // The sequence of this list is the order intended for the menu bar. menuView is placed as
    // well, though no actions are added to it here.
    ActionTable::place(menubar, {menuFixtures, menuEdit, menuProgrammer, menuPatch, menuFog, menuSettings,
                                 menuView, menuHelp});
    window->setMenuBar(menubar);

    // The null entries mark the breaks between groups of related actions. The field name differs
    // from the title: menuFixtures is shown as "Lighting", while menuPatch is the one shown as
    // "Fixtures".
    ActionTable::place(menuFixtures, {actionLightingNew, actionLightingOpen, actionLightingSave,
                                      actionLightingSaveAs, nullptr, actionClose, nullptr, actionQuit});
    ActionTable::place(menuEdit, {actionCut, actionCopy, actionPaste, actionRemove, actionInsert, nullptr,
                                  actionSelect_All, actionInvert_Selection});
    ActionTable::place(menuProgrammer,
                       {actionClear, actionClear_Selected, actionClear_Selection, nullptr, actionLive});
    menuPatch->addAction(actionPatch);
    ActionTable::place(menuFog, {actionFog, actionFogDuration});
    menuSettings->addAction(actionArtNetSettings);
    ActionTable::place(menuHelp, {actionHelp, actionAbout});

    // Must stay last: a widget created after this call would have no text, and its field would be
    // read before it was assigned.
    retranslateUi(window);
}

// Creates no widgets itself, it just writes texts over existing ones, so it can be called again
// after a new translator is installed. Every lookup uses the context "PresetProgrammer"; a text
// without a translation comes back as its English source.
void Ui_PresetProgrammer::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(QCoreApplication::translate("PresetProgrammer", "Preset Programmer"));
    // Goes through the same table that created the actions, so a new row needs no line of its own
    // here.
    ActionTable::retranslate(*this, "PresetProgrammer", Actions);

    labelFixtures->setText(QCoreApplication::translate("PresetProgrammer", "Fixtures"));
    labelGroups->setText(QCoreApplication::translate("PresetProgrammer", "Groups"));
    label_3->setText(QCoreApplication::translate("PresetProgrammer", "Attributes"));
    labelPresets->setText(QCoreApplication::translate("PresetProgrammer", "Presets"));
    buttonFixtureNew->setText(QCoreApplication::translate("PresetProgrammer", "Add..."));
    // The caption differs from the field name: this toggle reads "Locate" on screen.
    buttonHIghlight->setText(QCoreApplication::translate("PresetProgrammer", "Locate"));
    buttonGroupFixtures->setText(QCoreApplication::translate("PresetProgrammer", "Group"));
    pushButtonClear->setText(QCoreApplication::translate("PresetProgrammer", "Clear"));
    buttonLive->setText(QCoreApplication::translate("PresetProgrammer", "Live"));
    checkBoxStoreAll->setText(QCoreApplication::translate("PresetProgrammer", "Store"));
    // The line break is part of the source text and of the lookup key. It splits the caption over
    // two lines, and translations need a break of their own to do the same.
    pushButtonStorePreset->setText(QCoreApplication::translate("PresetProgrammer", "Store\nPreset"));
    pushButtonNewPreset->setText(QCoreApplication::translate("PresetProgrammer", "New\nPreset"));
    labelMaster->setText(QCoreApplication::translate("PresetProgrammer", "Master"));
    pushButtonBlackout->setText(QCoreApplication::translate("PresetProgrammer", "Black\nout"));
    pushButtonReset->setText(QCoreApplication::translate("PresetProgrammer", "Reset"));

    dockWidgetCueList->setWindowTitle(QCoreApplication::translate("PresetProgrammer", "Cue List"));
    groupBox->setTitle(QCoreApplication::translate("PresetProgrammer", "Transition"));
    // Left untranslated because a tool button shows only its icon by default; the dots appear just
    // when no icon is available.
    toolButtonLock->setText(QStringLiteral("..."));
    label_2->setText(QCoreApplication::translate("PresetProgrammer", "Fade"));
    label_4->setText(QCoreApplication::translate("PresetProgrammer", "Delay"));
    label_5->setText(QCoreApplication::translate("PresetProgrammer", "In"));
    label_6->setText(QCoreApplication::translate("PresetProgrammer", "Out"));
    label->setText(QCoreApplication::translate("PresetProgrammer", "Path"));
    // The leading space belongs to the suffix, so a value of 1 is shown as "1.00 s". The master
    // box gets its "%" in setupUi instead, because its width is measured there.
    for (QDoubleSpinBox* box :
         {doubleSpinBoxFadeIn, doubleSpinBoxDelayIn, doubleSpinBoxFadeOut, doubleSpinBoxDelayOut})
        box->setSuffix(QCoreApplication::translate("PresetProgrammer", " s"));
    pushButtonStoreCue->setText(QCoreApplication::translate("PresetProgrammer", "Store\nCue"));
    pushButtonAddStep->setText(QCoreApplication::translate("PresetProgrammer", "Insert\nCue"));
    pushButtonRemoveCue->setText(QCoreApplication::translate("PresetProgrammer", "Remove\nCue"));

    // The letter after each ampersand opens the menu with Alt, so the letters must differ. Fog
    // uses "o" because Fixtures already has "F"; the full set is L, E, P, F, O, S, V and H.
    menuFixtures->setTitle(QCoreApplication::translate("PresetProgrammer", "&Lighting"));
    menuEdit->setTitle(QCoreApplication::translate("PresetProgrammer", "&Edit"));
    menuProgrammer->setTitle(QCoreApplication::translate("PresetProgrammer", "&Programmer"));
    menuPatch->setTitle(QCoreApplication::translate("PresetProgrammer", "&Fixtures"));
    menuFog->setTitle(QCoreApplication::translate("PresetProgrammer", "F&og"));
    menuSettings->setTitle(QCoreApplication::translate("PresetProgrammer", "&Settings"));
    menuView->setTitle(QCoreApplication::translate("PresetProgrammer", "&View"));
    menuHelp->setTitle(QCoreApplication::translate("PresetProgrammer", "&Help"));
}
