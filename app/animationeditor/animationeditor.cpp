/*
 * Builds the animation editor's main window and routes its actions to the classes that carry them
 * out. The constructor creates the helpers, the form, the menus, the item view and the scene in a
 * fixed order, because later steps use pointers made by earlier ones. Command actions first pass
 * through beginCommand(), which ends half-made gestures, and then reach the file, object, layer or
 * frame list slots. One current tool is held at a time and swapped in selectTool(). The view
 * matrix, drawing depth, grid settings and colours kept here turn a mouse position into a node,
 * and the open selection change decides how often the status line is counted.
 */
#include "app/animationeditor/animationeditor.h"
#include "app/animationeditor/tools/toolfactory.h"
#include "app/animationeditor/dialogs/tiledcopiesdialog.h"
#include "app/animationeditor/tools/copiestool.h"
#include "app/animationeditor/tools/pathtool.h"
#include "app/animationeditor/tools/shapetools.h"

#include "app/animationeditor/animationeditorfiles.h"
#include "app/animationeditor/animationeditorframelist.h"
#include "app/animationeditor/animationeditorlayers.h"
#include "app/animationeditor/editorwidgets.h"
#include "app/animationeditor/lists/coloritemdelegate.h"
#include "app/animationeditor/lists/filterproxymodel.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/blankingitem.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/animationeditor/view/pathobject.h"
#include "app/animationeditor/view/tool.h"
#include "app/shell/shellservices.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "app/widgets/combomenudelegate.h"
#include "app/widgets/disabledreason.h"
#include "engine/model/palettecolor.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QConicalGradient>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QGraphicsRectItem>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QWidgetAction>

#include <cmath>

// The window's own icons and those it names of the shell and the show tree; the rest of the
// program's shared icons come with the timeline editor's resources.
static void initAnimationEditorResources()
{
    // Q_INIT_RESOURCE declares a function of its own, so Qt requires it to be used outside any
    // namespace. That is why this wrapper stands above the namespace and the constructor calls it.
    Q_INIT_RESOURCE(animationeditor);
    Q_INIT_RESOURCE(shell);
    Q_INIT_RESOURCE(icons);
}

namespace AnimationEditor {

namespace {

// Paints a black to white sweep around the centre of a 100 by 100 pixmap. Both ends of the
// gradient meet at angle 0, so a hard edge shows to the right of the centre. The square runs from
// 15 to 85 and leaves a clear margin of 15 pixels on each side.
QIcon conicalGradientIcon()
{
    QPixmap pixmap(100, 100);
    // A new pixmap holds undefined pixels, so the margin must be cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QConicalGradient gradient(50, 50, 0);
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, Qt::white);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRect(15, 15, 70, 70);
    return QIcon(pixmap);
}

// Hangs a menu with the given entries under the owner action. QAction::setMenu() does not take
// ownership, so the parent is what deletes the menu. It is returned so that callers can append
// separators and further entries.
QMenu* dropDown(QWidget* parent, QAction* owner, std::initializer_list<QAction*> entries)
{
    auto* menu = new QMenu(parent);
    for (QAction* entry : entries)
        menu->addAction(entry);
    owner->setMenu(menu);
    return menu;
}

// Puts the actions in a group and stores a number in each as its data. A QActionGroup is exclusive
// by default, so checking one checkable entry unchecks the others. Slots connected to the group
// read the number back from the action they are given, and any data set on the action before is
// overwritten.
QActionGroup* exclusiveGroup(QObject* parent, std::initializer_list<std::pair<QAction*, int>> entries)
{
    auto* group = new QActionGroup(parent);
    for (const auto& entry : entries) {
        entry.first->setData(entry.second);
        group->addAction(entry.first);
    }
    return group;
}

} // namespace

// Gives the text of one grid entry in the current language. The index must lie within
// gridEntries(). A fixed entry ignores the naming and joins its kind and step, so a square one
// with step 500 reads "Linear 500" in English.
QString gridEntryText(int index, int step, GridEntryNaming naming)
{
    const GridEntry& entry = gridEntries()[size_t(index)];
    const bool square = entry.kind == SquareGrid;
    const QString kind = square ? QCoreApplication::translate("AnimationEditor::AnimationEditor", "Linear")
                                : QCoreApplication::translate("AnimationEditor::AnimationEditor", "Radial");
    if (!entry.custom)
        return kind + QStringLiteral(" ") + QString::number(step);
    // Each way of naming a custom entry is its own text, so that a translation can word it whole.
    switch (naming) {
    case GridEntryNaming::Built:
        return (square ? QCoreApplication::translate("AnimationEditor::AnimationEditor", "Custom %1")
                       : QCoreApplication::translate("AnimationEditor::AnimationEditor", "Custom Radial %1"))
            .arg(step);
    case GridEntryNaming::Restored:
        // The marker is %2 although one value is filled in. QString::arg() replaces the lowest
        // numbered marker present, so a single arg(step) is enough here.
        return (square ? QCoreApplication::translate("AnimationEditor::AnimationEditor", "Custom Linear %2")
                       : QCoreApplication::translate("AnimationEditor::AnimationEditor", "Custom Radial %2"))
            .arg(step);
    // Leaves the switch for the text below it, which takes the word for the kind and the step
    // separately: "Custom Radial 500" for a radial entry with step 500.
    case GridEntryNaming::Entered:
        break;
    }
    return QCoreApplication::translate("AnimationEditor::AnimationEditor", "Custom %1 %2")
        .arg(kind)
        .arg(step);
}

// The order of the steps matters throughout. The helpers come before the form, the form before the
// menus, the widgets before connectActions(), and the scene items before the first tool is chosen.
AnimationEditor::AnimationEditor(ShellServices& services, QWidget* parent)
    : QMainWindow(parent), m_services(services)
{
    // The icons must be registered before setupUi() looks them up by their resource paths.
    initAnimationEditorResources();
    // connectActions() takes raw pointers from m_files and m_objects, and updateStatusLine() uses
    // m_selection without a null check, so the helpers have to be in place before either runs.
    buildFiles();
    buildObjectOperations();
    buildSelectionSession();
    ui.setupUi(this);
    // This helper is handed references to widgets and actions of the form, so it can be made only
    // after setupUi().
    m_layers = std::make_unique<AnimationEditorLayers>(m_services, *ui.layerList, *ui.actionLayerVisible,
                                                       *ui.actionLayerLocked, *this);
    // An accepted close deletes the window, so it must live on the heap and nobody may keep using
    // a plain pointer to it after that.
    setAttribute(Qt::WA_DeleteOnClose);
    ui.frameList->setEditor(this);
    ui.frameList->morphInbetweens = 10;
    ui.pathColorFrame->isAccentPanel = false;
    ui.accentColorFrame->isAccentPanel = true;
    ui.pathColorFrame->setHost(this);
    ui.accentColorFrame->setHost(this);

    // The toggle actions belong to the docks and tool bars. Qt keeps their check marks in step
    // with what is shown, so no slot is needed here.
    for (QDockWidget* dock : {ui.colorDock, ui.framesDock, ui.layersDock, ui.gradientDock})
        ui.menuDocks->addAction(dock->toggleViewAction());
    for (QToolBar* bar : {ui.toolBarFile, ui.toolBarFrame, ui.toolBarDrawingTool, ui.toolBarView,
                          ui.toolBarPreview, ui.toolBarWindows})
        ui.menuToolbars->addAction(bar->toggleViewAction());

    // The menus and groups come first: the opacity slider below goes into m_backgroundImageMenu,
    // and connectActions() connects the groups.
    buildGroupsAndMenus();
    buildStatusBar();

    m_itemView = new AnimationEditorItemView(this, this, this);
    m_itemView->setDrawingView(ui.editorView);
    ui.editorView->setHost(this);
    ui.editorView->setScene(m_itemView->scene());

    auto* opacity = new QSlider(Qt::Horizontal);
    opacity->setRange(-100, 100);
    opacity->setTickInterval(10);
    opacity->setGeometry(0, 0, 35, 15);
    connect(opacity, &QSlider::valueChanged, ui.editorView, &AnimationEditorView::setBgImageOpacity);
    // The widget action takes ownership of the slider, and the menu owns the action as its parent,
    // so neither is deleted by hand.
    auto* opacityAction = new QWidgetAction(m_backgroundImageMenu);
    opacityAction->setDefaultWidget(opacity);
    m_backgroundImageMenu->addAction(opacityAction);

    ui.actionReverseFrames->setEnabled(false);
    ui.actionMorphFrames->setEnabled(false);
    ui.actionZoomIn->setShortcut(QKeySequence::ZoomIn);
    ui.actionZoomOut->setShortcut(QKeySequence::ZoomOut);

    buildGrid();

    m_previewProjectorCombo = new QComboBox(this);
    m_previewProjectorCombo->setEnabled(false);
    m_previewProjectorCombo->setFixedWidth(150);
    // The same action objects go into the tool bar and the menu. addAction() does not take
    // ownership, so they stay with the shell and their state is shared by both places.
    for (QAction* action : m_services.windowActions()) {
        ui.toolBarWindows->addAction(action);
        ui.menuWindows->addAction(action);
    }
    // The shell may have no such action and then returns null, in which case the preview tool bar
    // simply goes without it.
    if (QAction* laser = m_services.laserEnableAction())
        ui.toolBarPreview->addAction(laser);
    ui.toolBarPreview->addWidget(m_previewProjectorCombo);
    m_previewFpsSpin = new QDoubleSpinBox(this);
    // The lower limit keeps the rate above zero. The starting value of 4 fps means 250 ms for each
    // frame.
    m_previewFpsSpin->setRange(0.1, 100);
    m_previewFpsSpin->setSingleStep(1);
    m_previewFpsSpin->setValue(4);
    m_previewFpsSpin->setSuffix(tr(" fps"));
    ui.toolBarPreview->addWidget(m_previewFpsSpin);

    // Home and End are bound once, as these window shortcuts: the form's key texts on the first
    // and last frame actions would make every press ambiguous, so that neither fired.
    ui.actionGotoFirstFrame->setShortcut(QKeySequence());
    ui.actionGotoLastFrame->setShortcut(QKeySequence());
    // No slot is given here. connectActions() connects activated() twice, first to beginCommand()
    // and then to the frame list, and that order could not be kept if a slot were bound at this
    // point. The key text goes through tr(), so a translation can name the key in its own
    // language.
    m_firstFrameShortcut = new QShortcut(QKeySequence(tr("Home", "shortcut goto first frame")), this, nullptr,
                                         nullptr, Qt::WindowShortcut);
    m_lastFrameShortcut = new QShortcut(QKeySequence(tr("End", "shortcut goto last frame")), this, nullptr,
                                        nullptr, Qt::WindowShortcut);

    // Has to follow the shortcuts, the projector box and the rate box, since their signals are
    // connected inside.
    connectActions();

    ui.actionRecolorFromBackground->setEnabled(false);
    ui.actionTraceBitmap->setEnabled(false);
    // Called by hand because buildGrid() connects the box after filling it, so no index change
    // made while the entries went in reached this slot.
    comboBoxGridChanged(1);
    ui.actionToggleBitmap->setEnabled(true);
    ui.actionToggleBitmap->setChecked(false);

    // Each proxy is written through a pointer to its member. Without a show model this step is
    // passed over and the three members keep the value they had.
    if (ShowFileModel* model = m_services.model()) {
        for (FilterProxyModel** proxy : {&m_paletteProxy, &m_gradientProxy, &m_previewTargetProxy})
            *proxy = new FilterProxyModel(this, model->root(), model);
    }
    // The model is set before the selection signal is connected, since a Qt item view receives a
    // new selection model together with its model and an earlier connection would listen to the
    // old one.
    m_itemView->setModel(m_services.model());
    connect(m_itemView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { setEditingEnabled(m_itemView->selectionModel()->hasSelection()); });
    ui.frameList->setModel(m_services.model());
    ui.frameList->setRootIndex(QModelIndex());
    ui.frameList->setPreviewProjectorManager(m_services.projectorManager());
    ui.frameList->setPreviewTargetBox(m_previewProjectorCombo);
    // Called directly so that the frame list takes up the box it was just given without waiting
    // for an index change.
    ui.frameList->updatePreviewProjector();
    // The rate box was set to 4 before its signal was connected, so the starting value is handed
    // over here.
    ui.frameList->setPreviewFps(m_previewFpsSpin->value());
    ui.colorList->setItemDelegate(new ColorItemDelegate(ui.colorList));
    // The palette's context menu: Delete removes the colours selected in it.
    ui.colorList->addAction(ui.actionDeleteObjects);
    ui.colorList->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui.gradientList->setItemDelegate(new ColorItemDelegate(ui.gradientList));
    m_layers->attach(m_services.model());

    // An invisible catcher for the mouse. While it holds the scene's mouse grab, events go to it
    // and not to the objects under the pointer. selectTool() releases the grab for the select tool
    // and takes it again for the other tools. Its data marks it as a ghost, which tells it apart
    // from the drawn paths.
    m_mouseGrabItem = new QGraphicsRectItem;
    m_mouseGrabItem->setData(PathObject::KindKey, PathObject::GhostKind);
    m_itemView->scene()->addItem(m_mouseGrabItem);
    // An item can grab the mouse only while it is in a scene, so this must follow addItem().
    m_mouseGrabItem->grabMouse();
    m_selectionFrame = new SelectionTransformItem(this);
    m_itemView->scene()->addItem(m_selectionFrame);
    m_blankingItem = new BlankingItem(this);
    m_blankingItem->setVisible(false);
    m_itemView->scene()->addItem(m_blankingItem);
    // Chooses the first tool by way of the group's signal and selectTool(). It must come after the
    // connections and the scene items, and before any step that could disable the action, because
    // trigger() does nothing on a disabled one.
    ui.actionSelect->trigger();

    ui.pathColorFrame->setColor(KX::PaletteColor(m_pathColor));
    ui.accentColorFrame->setColor(KX::PaletteColor(m_accentColor));
    // The triangle edits one of the two colours at a time, and m_editAccentColor says which of
    // them it starts with.
    ui.colortriangle->setColor(QColor::fromRgba(m_editAccentColor ? m_accentColor : m_pathColor));

    // The drawing view takes the form's central widget's place.
    ui.editorView->setParent(nullptr);
    // QMainWindow has its former central widget deleted when another takes its place, children
    // included. The view therefore had to be detached first, and the form's pointer is cleared
    // next so that it does not dangle.
    setCentralWidget(ui.editorView);
    ui.centralwidget = nullptr;

    disableUnbuiltActions();
    wireFileActions();
    wireColorControls();
    m_layers->layerChanged();
    readSettings();
    // Runs after the connections and readSettings(), so that the window opens in the state that
    // fits an empty selection and no shown frame. The first selection change calls this again
    // through the connection made above.
    setEditingEnabled(false);
    setFrameActionsEnabled(false);
    // Without an animation there is no frame to duplicate, name, delete or go to.
    ui.frameList->updateFrameActions();
}

// The gestures are wound up while the scene, the helpers and the selection still exist, because
// members are destroyed only after this body has run. Then the objects held by plain pointers are
// deleted and set to null.
AnimationEditor::~AnimationEditor()
{
    // The view outlives this part of the window and may still hear a focus change.
    ui.editorView->setHost(nullptr);
    // A gesture under way (a path being continued, objects floating) puts back what it changed:
    // nothing is left in the document that the undo history does not know, and no step is
    // recorded by a window going away.
    revertSelectionChange();
    // Cancelling comes before the snapshot is dropped, and the tool is deleted only after both, so
    // it can still reach the document while it puts things back.
    if (m_currentTool)
        m_currentTool->cancel();
    // An open change leaves the document as it is now.
    discardSelectionSnapshot();
    delete m_currentTool;
    m_currentTool = nullptr;
    // The group was made without a parent, so this pointer is its one owner.
    m_toolGroup.reset();
    // A graphics item takes itself out of its scene when it is deleted, so the overlay and the
    // transform frame can go while the scene still stands.
    delete m_previousFrameOverlay;
    m_previousFrameOverlay = nullptr;
    delete m_selectionFrame;
    m_selectionFrame = nullptr;
}

// --- Construction ---------------------------------------------------------------------------

void AnimationEditor::buildGroupsAndMenus()
{
    // This action is not part of the form. It has to exist before the loop, since toolAction()
    // hands out the member's current value and the group would otherwise be given a null pointer.
    m_pasteToolAction = new QAction(this);
    m_toolGroup = std::make_unique<QActionGroup>(nullptr);
    for (const ToolRow& row : toolTable()) {
        QAction* action = toolAction(row.id);
        // The data carries the tool's identity. toolIdOf() reads it back when the group reports
        // which action was triggered.
        action->setData(toolActionData(row.id));
        m_toolGroup->addAction(action);
    }
    // Works through the group's actions, so the group must be complete by now.
    nameToolsAndKeys();

    // The numbers are what is stored in the actions, not positions in the menu: radial comes
    // second here and carries 3. Reordering the entries is harmless, while renumbering them
    // changes what the readers of the data get.
    m_gradientShapeGroup = exclusiveGroup(
        this, {{ui.actionGradientLinear, 1}, {ui.actionGradientRadial, 3}, {ui.actionGradientConic, 2}});
    ui.actionGradientLinear->setChecked(true);
    ui.actionGradientConic->setIcon(conicalGradientIcon());
    // Spread is a second group next to the shape, so one of three shapes combines with one of
    // three spreads, which gives nine settings. Both groups share a single menu, divided by a
    // separator.
    m_gradientSpreadGroup = exclusiveGroup(
        this, {{ui.actionGradientPad, 1}, {ui.actionGradientRepeat, 2}, {ui.actionGradientReflect, 3}});
    ui.actionGradientPad->setChecked(true);
    m_gradientMenu = dropDown(this, ui.actionGradient,
                              {ui.actionGradientLinear, ui.actionGradientRadial, ui.actionGradientConic});
    m_gradientMenu->addSeparator();
    m_gradientMenu->addActions({ui.actionGradientPad, ui.actionGradientRepeat, ui.actionGradientReflect});

    m_accentizeMenu = dropDown(this, ui.actionAccentize, {ui.actionDistributeAccents});
    m_polygonMenu = dropDown(this, ui.actionDrawPolygon, {ui.actionPolygonNumberOfEdges});
    m_starMenu = dropDown(this, ui.actionDrawStar, {ui.actionStarNumberOfProngs});
    m_rotatedCopiesMenu = dropDown(this, ui.actionRotatedCopies, {ui.actionRotatedCopiesNumberOfCopies});
    m_tiledCopiesMenu = dropDown(this, ui.actionTiledCopies, {ui.actionTiledCopiesNumberOfCopies});

    m_gridStyleGroup = exclusiveGroup(this, {{ui.actionGridLines, GridLines}, {ui.actionGridDots, GridDots}});
    ui.actionGridLines->setChecked(true);
    m_gridMenu = dropDown(this, ui.actionShowGrid, {ui.actionGridLines, ui.actionGridDots});
    // setChecked() does not emit the group's triggered signal, so gridDisplayChanged() is not
    // called for the starting choice and the member is set here to match.
    m_gridStyle = GridLines;

    // The stored numbers travel with the action to
    // AnimationEditorFrameList::setPreviewSelectionMode(), so they have to agree with what it
    // expects. The direction group below works in the same way.
    m_previewSelectionGroup = exclusiveGroup(this, {{ui.actionPreviewCurrentFrame, 0},
                                                    {ui.actionPreviewSelectedFrames, 1},
                                                    {ui.actionPreviewAllFrames, 2}});
    ui.actionPreviewCurrentFrame->setChecked(true);
    m_previewDirectionGroup =
        exclusiveGroup(this, {{ui.actionPreviewForward, 0}, {ui.actionPreviewBackward, 1}});
    ui.actionPreviewForward->setChecked(true);
    // Loop and ping-pong belong to no group, so each is switched by itself and both can be on
    // together.
    ui.actionPreviewLoop->setChecked(true);
    m_previewMenu =
        dropDown(this, ui.actionLaserPreview,
                 {ui.actionPreviewCurrentFrame, ui.actionPreviewSelectedFrames, ui.actionPreviewAllFrames});
    m_previewMenu->addSeparator();
    m_previewMenu->addActions({ui.actionPreviewForward, ui.actionPreviewBackward});
    m_previewMenu->addSeparator();
    m_previewMenu->addActions({ui.actionPreviewLoop, ui.actionPreviewPingPong});

    // The constructor later appends the opacity slider to this menu.
    m_backgroundImageMenu = dropDown(
        this, ui.actionToggleBitmap,
        {ui.actionLoadBitmap, ui.actionBackgroundImageKeepAspect, ui.actionBackgroundImageMonochrome});
    // The numbers 0 to 5 are the view directions. setView() passes them to viewMatrixFor() and
    // depthAxisFor(), and turnView() lists the same actions in the same order, so the three places
    // must change together.
    m_viewGroup = exclusiveGroup(this, {{ui.actionViewFront, 0},
                                        {ui.actionViewRight, 1},
                                        {ui.actionViewTop, 2},
                                        {ui.actionViewBottom, 3},
                                        {ui.actionViewLeft, 4},
                                        {ui.actionViewRear, 5}});
    // The rear view is not checkable in the form; in the group it shows as chosen like the others.
    ui.actionViewRear->setCheckable(true);
    ui.actionViewFront->setChecked(true);
}

// Finds the action of a tool through a switch generated from the tool list. A tool added to the
// list gets its case without any change here. ToolId::None has no action and yields null.
QAction* AnimationEditor::toolAction(ToolId id) const
{
    switch (id) {
// The list passes five values for each tool and this use needs the first two; the others are named
// only to match the call. The action value is an expression such as a form member, so the list has
// to be expanded inside a member function.
#define KX_TOOL_ACTION(tool, action, build, key, needsSelection)                                             \
    case ToolId::tool:                                                                                       \
        return action;
        KX_ANIMATION_TOOLS(KX_TOOL_ACTION)
#undef KX_TOOL_ACTION
    case ToolId::None:
        break;
    }
    return nullptr;
}

// Expects the tool group to be filled. Keys are settled first, because the tool tips written in
// the second loop quote them.
void AnimationEditor::nameToolsAndKeys()
{
    // Every tool has a key of its own; the form gives the drawing tools theirs.
    for (const ToolRow& row : toolTable()) {
        QAction* action = toolAction(row.id);
        // The table's key is a fallback. It is used when the row has one and the form has given
        // the action no shortcut, so a key set in the form wins.
        if (row.key && action->shortcut().isEmpty())
            action->setShortcut(QKeySequence(row.key));
    }
    // The tool bar shows icons only: the tool tip names the tool and its key.
    for (QAction* action : m_toolGroup->actions()) {
        if (action == m_pasteToolAction)
            continue;
        // Without a tool tip of its own, QAction returns one made from its text, so there is a
        // name to work with even when the form sets none.
        QString name = action->toolTip();
        // "Draw Curve (K)" and the like name their key already.
        const int open = name.lastIndexOf(QStringLiteral(" ("));
        // For "Draw Curve (K)" the bracket part starts at 10 and the name is cut to "Draw Curve";
        // the key in force is then added again below. Testing for more than 0 covers a text
        // without brackets, where the position is -1, and never leaves an empty name.
        if (open > 0 && name.endsWith(QLatin1Char(')')))
            name.truncate(open);
        const QString key = action->shortcut().toString(QKeySequence::NativeText);
        // Both values go into one arg() call, so a percent sign inside the name is not taken for a
        // marker. A tool without a key shows its bare name.
        action->setToolTip(key.isEmpty() ? name : tr("%1 (%2)", "tool tip: tool name and its key").arg(name, key));
    }
}

void AnimationEditor::buildStatusBar()
{
    m_coordinatesLabel = new QLabel(tr("0.0 / 0.0 / 0.0"), ui.statusbar);
    // The width is fixed for the longest text expected, plus 9 pixels, so the neighbouring fields
    // do not shift while the mouse moves and the digits change.
    m_coordinatesLabel->setFixedWidth(m_coordinatesLabel->fontMetrics().horizontalAdvance(
                                          QStringLiteral("-32768.0 / -32768.0 / -32768.0")) +
                                      9);
    m_statusLabel = new QLabel(ui.statusbar);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_objectCountLabel = new QLabel(ui.statusbar);
    m_objectCountLabel->setFixedWidth(100);
    m_lengthLabel = new QLabel(ui.statusbar);
    // Wide enough for an eight-digit total in the language's words.
    const QString widestLength = tr("Total Length <font color=%1>%2</font>")
                                     .remove(QRegularExpression(QStringLiteral("<[^>]*>")))
                                     .arg(QStringLiteral("00000000"));
    // Removing the tags takes %1 away with them, so the single arg() fills %2, and in English
    // "Total Length 00000000" is measured. The field is never narrower than 150 pixels and has 8
    // to spare.
    m_lengthLabel->setFixedWidth(std::max(150, m_lengthLabel->fontMetrics().horizontalAdvance(widestLength) + 8));
    m_frameLabel = new QLabel(ui.statusbar);
    // At least as wide as the longest position text of the language, so that it is never cut.
    const QString widestPosition =
        QCoreApplication::translate("AnimationEditor::AnimationEditorFrameList", "Frame %1 of %2").arg(9999).arg(9999);
    // The text is looked up in the frame list's translation context, not in this class's own, and
    // measured as "Frame 9999 of 9999" in English.
    m_frameLabel->setFixedWidth(std::max(100, m_frameLabel->fontMetrics().horizontalAdvance(widestPosition) + 8));
    // Permanent widgets are not covered by the temporary messages of a status bar, such as status
    // tips. The status text has stretch 1 and takes the width the fixed fields leave over.
    ui.statusbar->addPermanentWidget(m_coordinatesLabel, 0);
    ui.statusbar->addPermanentWidget(m_statusLabel, 1);
    ui.statusbar->addPermanentWidget(m_objectCountLabel);
    ui.statusbar->addPermanentWidget(m_lengthLabel);
    ui.statusbar->addPermanentWidget(m_frameLabel);
}

// Fills the grid box from gridEntries() and connects it last, so that filling it does not call
// comboBoxGridChanged().
void AnimationEditor::buildGrid()
{
    m_gridCombo = new QComboBox(this);
    ComboMenuDelegate::install(m_gridCombo);
    ui.toolBarView->insertWidget(ui.actionSnapToGrid, m_gridCombo);
    const std::vector<GridEntry>& entries = gridEntries();
    // A separator takes up a row of the box too, so each row number equals the entry's index in
    // gridEntries(). The slot receives that row number, so skipping an entry here would shift the
    // ones after it. The step is kept as the row's data.
    for (int i = 0; i < GridEntryCount; ++i) {
        const GridEntry& entry = entries[size_t(i)];
        if (entry.separator)
            m_gridCombo->insertSeparator(i);
        else
            m_gridCombo->addItem(gridEntryText(i, entry.step, GridEntryNaming::Built), entry.step);
    }
    // The drop-down is wide enough for the longest custom entry with the largest step, drawn as a
    // menu item, so no entry is cut short.
    int widest = 0;
    for (int index : {CustomLinearEntry, CustomRadialEntry}) {
        for (GridEntryNaming naming : {GridEntryNaming::Restored, GridEntryNaming::Entered})
            widest = std::max(widest, m_gridCombo->fontMetrics().horizontalAdvance(
                                          gridEntryText(index, MaxCustomStep, naming)));
    }
    // The measured width covers the text alone, and the 48 pixels leave room for what is drawn
    // beside it.
    m_gridCombo->view()->setMinimumWidth(widest + 48);
    connect(m_gridCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AnimationEditor::comboBoxGridChanged);
}

// Meant to run once, when the groups, shortcuts, preview widgets and helpers all exist. A second
// call would connect the slots again and make each command run twice.
void AnimationEditor::connectActions()
{
    // First, so that it runs before every other slot of these actions.
    connectCommandEntry();
    connect(ui.actionShowGrid, &QAction::toggled, this, &AnimationEditor::toggleGrid);
    connect(ui.actionToggleBitmap, &QAction::toggled, this, &AnimationEditor::toggleBackgroundImage);
    connect(ui.actionShowBlanking, &QAction::toggled, this, &AnimationEditor::toggleShowBlanking);
    connect(ui.actionShowPrevious, &QAction::toggled, this, &AnimationEditor::checkBoxDrawLastPictureClick);
    connect(ui.actionAbout, &QAction::triggered, this, &AnimationEditor::aboutVantorelClick);
    connect(ui.actionHelp, &QAction::triggered, this, &AnimationEditor::helpClick);
    connect(ui.actionClose, &QAction::triggered, this, &AnimationEditor::closeTrig);
    connect(ui.actionPolygonNumberOfEdges, &QAction::triggered, this,
            &AnimationEditor::polygonNumberOfCorners);
    connect(ui.actionStarNumberOfProngs, &QAction::triggered, this, &AnimationEditor::starNumberOfProngs);
    connect(ui.actionRotatedCopiesNumberOfCopies, &QAction::triggered, this,
            &AnimationEditor::rotatedCopiesNumberOfCopies);
    connect(ui.actionTiledCopiesNumberOfCopies, &QAction::triggered, this,
            &AnimationEditor::tiledCopiesNumberOfCopies);
    connect(m_viewGroup, &QActionGroup::triggered, this, &AnimationEditor::setView);
    // Choosing a tool by key, menu, tool bar or trigger() ends up in this one slot.
    connect(m_toolGroup.get(), &QActionGroup::triggered, this, &AnimationEditor::selectTool);
    connect(m_gridStyleGroup, &QActionGroup::triggered, this, &AnimationEditor::gridDisplayChanged);

    // The window's own commands.
    struct Wire
    {
        QAction* action;
        void (AnimationEditor::*slot)();
    };
    // Adding a command of the window means adding a row here. If it must not run in the middle of
    // a gesture, its action belongs in commandActions() as well.
    const Wire wires[] = {
        {ui.actionNew, &AnimationEditor::fileNew},
        {ui.actionExport, &AnimationEditor::fileExport},
        {ui.actionAnimationSettings, &AnimationEditor::sequenceSettings},
        {ui.actionPaletteLoad, &AnimationEditor::paletteLoad},
        {ui.actionPaletteSaveAs, &AnimationEditor::paletteSaveAs},
        {ui.actionPaletteImport, &AnimationEditor::paletteImport},
        {ui.actionPaletteExport, &AnimationEditor::paletteExport},
        {ui.actionPaletteSaveAsDefault, &AnimationEditor::saveDefaultPalette},
        {ui.actionPaletteSetToDefault, &AnimationEditor::paletteSetToDefault},
        {ui.actionPaletteSetToVantorel, &AnimationEditor::paletteSetToVantorel},
        {ui.actionPaletteSetToILDA, &AnimationEditor::paletteSetToILDA},
        {ui.actionPaletteSetToILDAStandard, &AnimationEditor::paletteSetToILDAStandard},
        {ui.actionGradientsLoad, &AnimationEditor::gradientsLoad},
        {ui.actionGradientsSaveAs, &AnimationEditor::gradientsSaveAs},
        {ui.actionGradientsSaveAsDefault, &AnimationEditor::saveDefaultGradients},
        {ui.actionGradientsSetToDefault, &AnimationEditor::gradientsSetToDefault},
        {ui.actionGradientsSetToVantorel, &AnimationEditor::gradientsSetToVantorel},
        {ui.actionLoadGradient, &AnimationEditor::gradientLoad},
        {ui.actionSaveCurrentGradient, &AnimationEditor::gradientSaveAs},
        {ui.actionLoadBitmap, &AnimationEditor::loadBackgroundImage},
        {ui.actionRecolorFromBackground, &AnimationEditor::recolorFromBackground},
        {ui.actionRaster, &AnimationEditor::createRaster},
        {ui.editCutAction, &AnimationEditor::editCut},
        {ui.editCopyAction, &AnimationEditor::editCopy},
        {ui.editPasteAction, &AnimationEditor::editPaste},
        {ui.actionDeleteObjects, &AnimationEditor::editDelete},
        {ui.actionSelectAll, &AnimationEditor::editSelectAll},
        {ui.editClearSelectionAction, &AnimationEditor::editClearSelection},
        {ui.editInvertSelectionAction, &AnimationEditor::editInvertSelection},
        {ui.actionBooleanDivision, &AnimationEditor::booleanDivision},
        {ui.actionTraceBitmap, &AnimationEditor::traceBitmap},
        {ui.actionPathExplorer, &AnimationEditor::pathExplorer},
    };
    for (const Wire& wire : wires)
        connect(wire.action, &QAction::triggered, this, wire.slot);
    struct Operation
    {
        QAction* action;
        void (ObjectOperations::*operation)();
    };
    // These commands act on the objects through ObjectOperations, so their rows hold member
    // functions of that class and need a loop of their own.
    const Operation operations[] = {
        {ui.actionWrapAroundSphere, &ObjectOperations::wrapAroundSphere},
        {ui.actionWrapAroundCylinder, &ObjectOperations::wrapAroundCylinder},
        {ui.actionWrapAroundCone, &ObjectOperations::wrapAroundCone},
        {ui.actionBooleanUnion, &ObjectOperations::booleanUnion},
        {ui.actionBooleanDifference, &ObjectOperations::booleanDifference},
        {ui.actionBooleanIntersection, &ObjectOperations::booleanIntersection},
        {ui.actionBooleanExclusion, &ObjectOperations::booleanExclusion},
        {ui.actionMirrorHorizontally, &ObjectOperations::mirrorHorizontally},
        {ui.actionMirrorVertically, &ObjectOperations::mirrorVertically},
        {ui.actionMirrorBoth, &ObjectOperations::mirrorBoth},
        {ui.actionGroup, &ObjectOperations::groupSelectedItems},
        {ui.actionUngroup, &ObjectOperations::ungroupSelectedItems},
        {ui.actionChangeColors, &ObjectOperations::changeColors},
        {ui.actionShiftColors, &ObjectOperations::shiftColors},
        {ui.actionInvertColors, &ObjectOperations::invertColors},
        {ui.actionRemoveAccents, &ObjectOperations::removeAccents},
        {ui.actionRemoveGradients, &ObjectOperations::removeGradients},
        {ui.actionFlatten, &ObjectOperations::flatten},
        {ui.actionCenterHorizontally, &ObjectOperations::centerHorizontally},
        {ui.actionCenterVertically, &ObjectOperations::centerVertically},
        {ui.actionCenterBoth, &ObjectOperations::centerBoth},
        {ui.actionMaximizeHorizontally, &ObjectOperations::maximizeHorizontally},
        {ui.actionMaximizeVertically, &ObjectOperations::maximizeVertically},
        {ui.actionMaximizeBoth, &ObjectOperations::maximizeBoth},
        {ui.actionMaximizeBothKeepAspect, &ObjectOperations::maximizeBothKeepAspect},
        {ui.actionOptimize, &ObjectOperations::optimize},
    };
    ObjectOperations* objects = m_objects.get();
    // The lambda copies the member pointer out of the row, because the table is a local array that
    // is gone when this function returns. With the window as context the connections end when it
    // is destroyed.
    for (const Operation& o : operations)
        connect(o.action, &QAction::triggered, this, [objects, operation = o.operation] { (objects->*operation)(); });
    AnimationEditorFiles* files = m_files.get();
    connect(ui.actionOpen, &QAction::triggered, files, &AnimationEditorFiles::fileOpen);
    connect(ui.actionImport, &QAction::triggered, files, &AnimationEditorFiles::fileImport);
    connect(ui.actionPrint, &QAction::triggered, files, &AnimationEditorFiles::filePrint);
    connect(ui.actionClearFrame, &QAction::triggered, files, &AnimationEditorFiles::clearFrame);
    AnimationEditorLayers* layers = m_layers.get();
    connect(ui.actionNewLayer, &QAction::triggered, layers, &AnimationEditorLayers::layerNew);
    connect(ui.actionLayerVisible, &QAction::triggered, layers, &AnimationEditorLayers::layerVisibleToggled);
    connect(ui.actionLayerLocked, &QAction::triggered, layers, &AnimationEditorLayers::layerLockedToggled);
    // The lambda keeps the signal's checked flag from being passed on as an argument. The same
    // holds for saving under another name.
    connect(ui.actionSave, &QAction::triggered, files, [files] { files->fileSave(); });
    connect(ui.actionSaveAs, &QAction::triggered, files, [files] { files->fileSaveAs(); });

    AnimationEditorFrameList* frames = ui.frameList;
    connect(ui.actionInsertFrame, &QAction::triggered, frames, &AnimationEditorFrameList::insertNewFrame);
    connect(ui.actionDuplicateFrame, &QAction::triggered, frames, &AnimationEditorFrameList::duplicateFrame);
    connect(ui.actionDeleteFrame, &QAction::triggered, frames, &AnimationEditorFrameList::deleteFrame);
    connect(ui.actionReverseFrames, &QAction::triggered, frames,
            &AnimationEditorFrameList::reverseSelectedFrames);
    connect(ui.actionMorphFrames, &QAction::triggered, frames,
            &AnimationEditorFrameList::morphSelectedFrames);
    connect(ui.actionNameFrame, &QAction::triggered, frames, &AnimationEditorFrameList::setFrameName);
    // The menu action and the window shortcut lead to the same slot. The constructor has cleared
    // the action's own key, so one press of Home arrives once, through the shortcut.
    connect(ui.actionGotoFirstFrame, &QAction::triggered, frames, &AnimationEditorFrameList::gotoFirstFrame);
    connect(m_firstFrameShortcut, &QShortcut::activated, frames, &AnimationEditorFrameList::gotoFirstFrame);
    connect(ui.actionGotoLastFrame, &QAction::triggered, frames, &AnimationEditorFrameList::gotoLastFrame);
    connect(m_lastFrameShortcut, &QShortcut::activated, frames, &AnimationEditorFrameList::gotoLastFrame);
    connect(ui.actionNextFrame, &QAction::triggered, frames, &AnimationEditorFrameList::gotoNextFrame);
    connect(ui.actionPreviousFrame, &QAction::triggered, frames,
            &AnimationEditorFrameList::gotoPreviousFrame);
    connect(m_previewDirectionGroup, &QActionGroup::triggered, frames,
            &AnimationEditorFrameList::setPreviewDirection);
    connect(m_previewSelectionGroup, &QActionGroup::triggered, frames,
            &AnimationEditorFrameList::setPreviewSelectionMode);
    connect(ui.actionPreviewLoop, &QAction::toggled, frames, &AnimationEditorFrameList::setPreviewLoop);
    connect(ui.actionPreviewPingPong, &QAction::toggled, frames,
            &AnimationEditorFrameList::setPreviewPingPong);
    // Follows toggled and not triggered, so switching the preview off in code, as
    // shownAnimationRemoved() does, reaches the frame list as well.
    connect(ui.actionLaserPreview, &QAction::toggled, frames, &AnimationEditorFrameList::updatePreview);
    connect(m_previewProjectorCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), frames,
            &AnimationEditorFrameList::updatePreviewProjector);
    connect(m_previewFpsSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), frames,
            &AnimationEditorFrameList::setPreviewFps);

    AnimationEditorView* view = ui.editorView;
    connect(ui.actionZoomIn, &QAction::triggered, view, &AnimationEditorView::zoomIn);
    connect(ui.actionZoomOut, &QAction::triggered, view, &AnimationEditorView::zoomOut);
    connect(ui.actionZoomToSelectedObjects, &QAction::triggered, view,
            &AnimationEditorView::zoomToSelectedObjects);
    connect(ui.actionZoomToDrawingArea, &QAction::triggered, view, &AnimationEditorView::zoomToDrawingArea);
    connect(ui.actionBackgroundImageKeepAspect, &QAction::toggled, view,
            &AnimationEditorView::toggleKeepAspect);
    connect(ui.actionBackgroundImageMonochrome, &QAction::toggled, view,
            &AnimationEditorView::toggleMonochrome);

    connect(ui.actionQuit, &QAction::triggered, this, [this] { m_services.quit(); });
    connect(ui.actionProjectorSettings, &QAction::triggered, this,
            [this] { m_services.showWindow(ShellServices::Window::MappingDialog); });
}

// Lists the actions that must find no gesture under way. connectCommandEntry() ties each of them
// to beginCommand(). A new command that changes the document, the selection or the shown frame
// belongs here, or it could run while a path is half drawn.
std::vector<QAction*> AnimationEditor::commandActions() const
{
    // Tool choices reset the tool themselves; zoom, grid, display and preview settings change
    // nothing a gesture holds and may be used in the middle of one.
    // clang-format off
    return {
        // File
        ui.actionNew, ui.actionOpen, ui.actionImport, ui.actionExport, ui.actionSave, ui.actionSaveAs,
        ui.actionPrint, ui.actionAnimationSettings, ui.actionClose, ui.actionQuit,
        // Palettes and gradients
        ui.actionPaletteLoad, ui.actionPaletteSaveAs, ui.actionPaletteImport, ui.actionPaletteExport,
        ui.actionPaletteSaveAsDefault, ui.actionPaletteSetToDefault, ui.actionPaletteSetToVantorel,
        ui.actionPaletteSetToILDA, ui.actionPaletteSetToILDAStandard, ui.actionGradientsLoad,
        ui.actionGradientsSaveAs, ui.actionGradientsSaveAsDefault, ui.actionGradientsSetToDefault,
        ui.actionGradientsSetToVantorel, ui.actionLoadGradient, ui.actionSaveCurrentGradient,
        // Frames and their navigation
        ui.actionInsertFrame, ui.actionDuplicateFrame, ui.actionDeleteFrame, ui.actionClearFrame,
        ui.actionNameFrame, ui.actionReverseFrames, ui.actionMorphFrames, ui.actionGotoFirstFrame,
        ui.actionPreviousFrame, ui.actionNextFrame, ui.actionGotoLastFrame,
        // Edit
        ui.editCutAction, ui.editCopyAction, ui.editPasteAction, ui.actionDeleteObjects, ui.actionSelectAll,
        ui.editClearSelectionAction, ui.editInvertSelectionAction,
        // Layers
        ui.actionNewLayer, ui.actionLayerClear, ui.actionDelete, ui.actionLayerVisible, ui.actionLayerLocked,
        // Objects
        ui.actionWrapAroundSphere, ui.actionWrapAroundCylinder, ui.actionWrapAroundCone, ui.actionBooleanUnion,
        ui.actionBooleanDifference, ui.actionBooleanIntersection, ui.actionBooleanExclusion,
        ui.actionBooleanDivision, ui.actionMirrorHorizontally, ui.actionMirrorVertically, ui.actionMirrorBoth,
        ui.actionGroup, ui.actionUngroup, ui.actionChangeColors, ui.actionShiftColors, ui.actionInvertColors,
        ui.actionRemoveAccents, ui.actionRemoveGradients, ui.actionFlatten, ui.actionTraceBitmap,
        ui.actionCenterHorizontally, ui.actionCenterVertically, ui.actionCenterBoth,
        ui.actionMaximizeHorizontally, ui.actionMaximizeVertically, ui.actionMaximizeBoth,
        ui.actionMaximizeBothKeepAspect, ui.actionPathExplorer, ui.actionOptimize, ui.actionRaster,
        ui.actionRecolorFromBackground, ui.actionLoadBitmap,
    };
    // clang-format on
}

// Qt calls the slots of a signal in the order they were connected, so this has to run before any
// other connection to these signals. The view group gets endGesture() here, ahead of setView(),
// and so leaves the gestures of other windows alone.
void AnimationEditor::connectCommandEntry()
{
    for (QAction* action : commandActions())
        connect(action, &QAction::triggered, this, &AnimationEditor::beginCommand);
    for (QShortcut* shortcut : {m_firstFrameShortcut, m_lastFrameShortcut})
        connect(shortcut, &QShortcut::activated, this, &AnimationEditor::beginCommand);
    // The view direction too, through its group, whose own answer to an action comes first: a
    // shape's points were taken in the view being left.
    connect(m_viewGroup, &QActionGroup::triggered, this, &AnimationEditor::endGesture);
}

// Runs ahead of the command's own slot. This window's gestures end first and those of the other
// windows next, so the command finds a document with nothing half changed.
void AnimationEditor::beginCommand()
{
    endGesture();
    // The timeline shows and saves the same animations: its gestures end too.
    m_services.endOtherGestures();
}

// Ends drags of handles first, then a drag of the transform frame, then whatever the tool has
// under way. The tool itself stays chosen and can start afresh. The null checks allow a call
// before the item view, the frame or a tool exists.
void AnimationEditor::endGesture()
{
    if (m_itemView) {
        PathObject::abortDrags(m_itemView->scene());
        if (m_selectionFrame)
            m_selectionFrame->cancelDrag();
    }
    if (m_currentTool)
        m_currentTool->reset();
}

// Has to follow the choice of the select tool in the constructor, since a disabled action cannot
// be triggered. setEditingEnabled() repeats the toolIsBuilt() test, so a selection does not switch
// these tools on again.
void AnimationEditor::disableUnbuiltActions()
{
    // Every tool but the select tool comes with the drawing tools; the commands below with the
    // file, colour, palette, gradient, layer, object and background-image parts of the editor.
    for (QAction* action : m_toolGroup->actions())
        action->setEnabled(toolIsBuilt(toolIdOf(action)));
    for (QAction* action : {ui.actionExport,
                            ui.actionBusMappings,
                            ui.actionLayerClear,
                            ui.actionDelete})
        action->setEnabled(false);
    // This one depends on the shell: it is offered where the shell can open that window.
    ui.actionProjectorSettings->setEnabled(m_services.opens(ShellServices::Window::MappingDialog));
    giveDisabledReasons();
}

// Stores with each action the reason to be given while it is disabled. The texts have to match the
// conditions under which other methods disable the actions, so change the two together.
void AnimationEditor::giveDisabledReasons()
{
    // Goes with each reason so that its text can be looked up for translation later.
    // QT_TRANSLATE_NOOP marks a text for the translators without translating it and needs the
    // context as a literal, so the name is repeated there and must stay the same.
    const char* const context = "AnimationEditor::AnimationEditor";
    for (QAction* action : m_toolGroup->actions())
        if (!toolIsBuilt(toolIdOf(action)))
            DisabledReason::set(action, context, QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor",
                                                                   "This tool is not part of this version."));
    // Two more actions than disableUnbuiltActions() turns off: Boolean division is disabled in
    // setEditingEnabled() and bitmap tracing in the constructor.
    for (QAction* action : {ui.actionExport, ui.actionBusMappings, ui.actionLayerClear, ui.actionDelete,
                            ui.actionBooleanDivision, ui.actionTraceBitmap})
        DisabledReason::set(action, context, QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor",
                                                               "This command is not part of this version."));
    for (QAction* action : {ui.actionReverseFrames, ui.actionMorphFrames})
        DisabledReason::set(action, context,
                            QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "Select two or more frames first."));
    // Matches updateBackgroundActions(), which enables this with a picture and a current frame.
    // The reason below goes with a picture and a selection.
    DisabledReason::set(ui.actionRaster, context,
                        QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor",
                                          "Load a background picture and show a frame first."));
    DisabledReason::set(ui.actionRecolorFromBackground, context,
                        QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor",
                                          "Load a background picture and select objects first."));
}

// --- Editing context ------------------------------------------------------------------------------

ShowFileModel* AnimationEditor::showModel() const
{
    return m_services.model();
}

// The shown frame is the item view's root. The result is null before the item view exists, without
// a model, with no root set and when the root is something other than a frame, so callers have to
// test it.
KX::Frame* AnimationEditor::currentFrame() const
{
    const QModelIndex root = m_itemView ? m_itemView->rootIndex() : QModelIndex();
    if (!root.isValid() || !showModel())
        return nullptr;
    KX::ShowFileItem* item = showModel()->itemFromIndexOrNull(root);
    // The type id is compared before the cast, because static_cast does not check anything itself.
    // The null test guards against an index without an item.
    return item && uint32_t(item->typeId()) == KX::TypeId::Frame ? static_cast<KX::Frame*>(item) : nullptr;
}

KX::Layer* AnimationEditor::currentLayer() const
{
    return m_layers->currentLayer();
}

void AnimationEditor::setStatusText(const QString& text)
{
    m_statusLabel->setText(text);
}

// With a tool object its own type decides. Without one, which selectTool() allows for when
// createTool() returns null, the last chosen id answers.
bool AnimationEditor::isSelectToolActive() const
{
    return m_currentTool ? m_currentTool->type() == ToolId::Select : m_currentToolId == ToolId::Select;
}

bool AnimationEditor::snapsToPolarGrid() const
{
    return m_gridKind == 2 && ui.actionSnapToGrid->isChecked();
}

Node AnimationEditor::snapToGrid(double x, double y) const
{
    // The leading colons are needed. Inside this class the plain name finds this member, and
    // AnimationEditor alone means the class, so the free function has to be named from the global
    // scope.
    return ::AnimationEditor::snapToGrid(x, y, ui.actionSnapToGrid->isChecked(), m_gridStep, m_gridKind);
}

// Turns a position in the view into a finished node with depth, path colour and cleared flags. It
// also writes the coordinates into the status bar, so the label shows the point after snapping and
// not the raw mouse position.
Node AnimationEditor::constrainPoint(double x, double y)
{
    const QRectF r = m_itemView->scene()->sceneRect();
    // Snapping comes first and clamping second, so a grid point beyond the edge is still brought
    // back into the scene. In the opposite order snapping could move the point out again.
    Node p = clampToArea(snapToGrid(x, y), AreaRect{r.x(), r.y(), r.width(), r.height()});
    // The mouse gives two coordinates only; the third is the depth that setView() kept for the
    // current direction.
    p.z = m_drawingDepth;
    m_coordinatesLabel->setText(
        QStringLiteral("%1 / %2 / %3").arg(p.x, 0, 'f', 1).arg(p.y, 0, 'f', 1).arg(p.z, 0, 'f', 1));
    p.colour = m_pathColor;
    p.flags = 0;
    return p;
}

// Unites the boxes of the selected objects as they appear in the current view. The box comes back
// as it was constructed when there is no model, no selection or no object with a valid box, so
// callers should check its valid flag.
KX::BoundingBox AnimationEditor::selectedObjectsBoundingRect() const
{
    KX::BoundingBox box;
    ShowFileModel* model = showModel();
    if (!model || !m_itemView->selectionModel())
        return box;
    for (const QModelIndex& index : m_itemView->selectionModel()->selectedIndexes()) {
        // Selected rows need not be laser objects. The cast gives null for other items and for a
        // missing one, and both are passed over.
        auto* object = dynamic_cast<KX::LaserObject*>(model->itemFromIndexOrNull(index));
        if (!object)
            continue;
        KX::BoundingBox b = object->boundingBox();
        if (!b.valid)
            continue;
        // A view can reverse an axis, so the mapped minimum may turn out larger than the mapped
        // maximum: x from 10 to 30, seen from behind, becomes -10 to -30. The new box is therefore
        // built from both corners and not by taking them as minimum and maximum.
        const KX::Vector a = m_viewMatrix.map(b.min), c = m_viewMatrix.map(b.max);
        box.unite(KX::BoundingBox::fromCorners(a, c));
    }
    return box;
}

void AnimationEditor::setZoomInEnabled(bool on)
{
    ui.actionZoomIn->setEnabled(on);
}

void AnimationEditor::setZoomOutEnabled(bool on)
{
    ui.actionZoomOut->setEnabled(on);
}

void AnimationEditor::zoomToArea(const QPointF& a, const QPointF& b)
{
    ui.editorView->zoomToRect(a, b);
}

void AnimationEditor::dropColor(const QColor& colour)
{
    ui.colortriangle->setColor(colour);
}

void AnimationEditor::checkBoxDrawLastPictureClick(bool)
{
    // The flag is not needed, since the method reads the action's checked state itself and leaves
    // no overlay when it is off.
    updatePreviousFrameOverlay(0);
}

// Called on each selection change. The two gradient connections are dropped before they are made
// again; without that, every further selection would add another pair and one click would trigger
// the action many times.
void AnimationEditor::setEditingEnabled(bool on)
{
    // While objects are selected, choosing a gradient in the list picks the gradient tool.
    disconnect(m_gradientClickConnection);
    disconnect(m_gradientCurrentConnection);
    if (on) {
        // The click covers a gradient that is already current, and the change of the current row
        // covers the keyboard. Clicking another gradient sends both signals, and the second
        // trigger then finds the gradient tool already chosen, which selectTool() answers with
        // reselected().
        m_gradientClickConnection =
            connect(ui.gradientList, &QAbstractItemView::clicked, ui.actionGradient, &QAction::trigger);
        // The list has no selection model as long as it has no model.
        if (QItemSelectionModel* selection = ui.gradientList->selectionModel())
            m_gradientCurrentConnection =
                connect(selection, &QItemSelectionModel::currentChanged, ui.actionGradient, &QAction::trigger);
    }
    // Commands and tools on the selected objects follow the selection.
    for (QAction* action : {ui.actionMirrorHorizontally,  ui.actionMirrorVertically,     ui.actionMirrorBoth,
                            ui.actionGroup,               ui.actionUngroup,              ui.actionWrapAroundSphere,
                            ui.actionWrapAroundCylinder,  ui.actionWrapAroundCone,       ui.actionCenterHorizontally,
                            ui.actionCenterVertically,    ui.actionCenterBoth,           ui.actionMaximizeHorizontally,
                            ui.actionMaximizeVertically,  ui.actionMaximizeBoth,         ui.actionMaximizeBothKeepAspect,
                            ui.actionBooleanUnion,        ui.actionBooleanDifference,    ui.actionBooleanIntersection,
                            ui.actionBooleanExclusion,    ui.actionChangeColors,         ui.actionShiftColors,
                            ui.actionDistributeAccents,   ui.actionGradientPad,          ui.actionGradientRepeat,
                            ui.actionGradientReflect,     ui.actionGradientLinear,       ui.actionGradientConic,
                            ui.actionGradientRadial,      ui.actionRotatedCopiesNumberOfCopies,
                            ui.actionTiledCopiesNumberOfCopies,
                            // These act on the selected objects only and do nothing without them.
                            ui.actionInvertColors,        ui.actionRemoveAccents,        ui.actionRemoveGradients,
                            ui.actionFlatten})
        action->setEnabled(on);
    // Tools that work on objects need two things, a selection and an implementation, so a
    // selection alone does not enable one that is not built.
    for (const ToolRow& row : toolTable()) {
        if (row.needsSelection)
            toolAction(row.id)->setEnabled(on && toolIsBuilt(row.id));
    }
    ui.menuMirror->setEnabled(on);
    // This comes with a later tool; until then it stays disabled.
    ui.actionBooleanDivision->setEnabled(false);
    updateBackgroundActions();
}

// To be called whenever the picture, the shown frame or the selection changes, because the two
// commands depend on different pairs of these: creating a raster needs a picture and a frame,
// recolouring needs a picture and selected objects.
void AnimationEditor::updateBackgroundActions()
{
    const bool image = ui.editorView->hasImage();
    ui.actionRaster->setEnabled(image && currentFrame() != nullptr);
    ui.actionRecolorFromBackground->setEnabled(image && m_itemView && m_itemView->selectionModel() &&
                                               m_itemView->selectionModel()->hasSelection());
}

// The flag tells whether a frame is shown; whether an animation is shown is read from the frame
// list's root. For an animation without a shown frame the flag is false and the root valid, so
// inserting a frame stays possible while optimizing and the eyedropper are off.
void AnimationEditor::setFrameActionsEnabled(bool on)
{
    // The file commands follow the shown animation.
    ui.actionEyedropper->setEnabled(on);
    ui.actionAnimationSettings->setEnabled(ui.frameList->rootIndex().isValid());
    ui.actionLaserPreview->setEnabled(ui.frameList->rootIndex().isValid());
    updateFileActions();
    ui.actionNewLayer->setEnabled(on || ui.layerList->rootIndex().isValid());
    ui.actionInsertFrame->setEnabled(on || ui.frameList->rootIndex().isValid());
    ui.actionOptimize->setEnabled(on);
}

// --- Tools ------------------------------------------------------------------------------------------

void AnimationEditor::selectTool(QAction* tool)
{
    // Ends open drags, then takes one of three ways: switch the mode of a path under way, tell the
    // same tool it was chosen again, or replace the tool by a new one.
    const ToolId id = toolIdOf(tool);
    const ToolId previous = m_currentTool ? m_currentTool->type() : ToolId::None;
    // The handles and the transform frame are rebuilt, hidden or removed with the tool: a drag
    // of one must not outlive it, nor leave its half-made change unrecorded.
    if (m_itemView)
        PathObject::abortDrags(m_itemView->scene());
    if (m_selectionFrame)
        m_selectionFrame->cancelDrag();
    // The other path action only switches the mode: the path under way goes on.
    if ((id == ToolId::Polyline || id == ToolId::Curve) && previous == ToolId::Polyline) {
        // Polyline and curve share one ToolPath, whose type() answers Polyline in both modes. That
        // makes the test above and this cast correct, and the nodes already set are kept.
        static_cast<ToolPath*>(m_currentTool)
            ->setMode(id == ToolId::Polyline ? ToolPath::Polyline : ToolPath::Curve);
        return;
    }
    if (m_currentTool) {
        // Reset before the comparison, so the gesture ends both when the same tool is chosen again
        // and when the tool is about to be deleted.
        m_currentTool->reset();
        if (m_currentTool->type() == id) {
            // The object is kept, and with it whatever settings it holds.
            m_currentTool->reselected();
            return;
        }
        delete m_currentTool;
        m_currentTool = nullptr;
    }
    // The result may be null, which the check before activated() allows for. The id is remembered
    // separately, so isSelectToolActive() still has an answer.
    m_currentTool = createTool(m_toolHost, id);
    m_currentToolId = id;
    if (id == ToolId::Select) {
        // Qt warns when an item releases a grab it does not hold, so the current grabber is
        // compared first. The branch for the other tools makes the opposite check before grabbing.
        if (m_mouseGrabItem && m_itemView->scene()->mouseGrabberItem() == m_mouseGrabItem)
            m_mouseGrabItem->ungrabMouse();
        // The items are refreshed when the choice crosses between the select tool and another, not
        // when one drawing tool follows another.
        if (previous != ToolId::Select)
            m_itemView->refreshItems();
    } else {
        // A drawing tool needs a frame to draw into, so one is provided before the tool is
        // activated.
        ensureCurrentFrame();
        if (m_mouseGrabItem && m_itemView->scene()->mouseGrabberItem() != m_mouseGrabItem)
            m_mouseGrabItem->grabMouse();
        if (previous == ToolId::Select)
            m_itemView->refreshItems();
    }
    // Told last, when the frame, the mouse grab and the items already fit the new tool.
    if (m_currentTool)
        m_currentTool->activated();
    updateSelectionFrame();
}

// Leaves a shown frame alone. When an animation is open but shows no frame, a new frame is
// inserted into it; with no animation at all a new one is started.
void AnimationEditor::ensureCurrentFrame()
{
    if (m_itemView->rootIndex().isValid())
        return;
    if (ui.frameList->rootIndex().isValid())
        ui.frameList->insertFrame(new KX::Frame);
    else
        fileNew();
}

// Triggering the action selects the tool through selectTool(). The type is checked afterwards
// because a disabled action does nothing and the previous tool, or none, would still be there; the
// cast relies on this check. The three methods below follow the same pattern.
void AnimationEditor::polygonNumberOfCorners()
{
    ui.actionDrawPolygon->trigger();
    if (m_currentTool && m_currentTool->type() == ToolId::Polygon)
        static_cast<ToolPolygon*>(m_currentTool)->askNumberOfCorners(this, polygonCorners);
}

void AnimationEditor::starNumberOfProngs()
{
    ui.actionDrawStar->trigger();
    if (m_currentTool && m_currentTool->type() == ToolId::Star)
        static_cast<ToolStar*>(m_currentTool)->askNumberOfProngs(this, starProngs);
}

void AnimationEditor::rotatedCopiesNumberOfCopies()
{
    ui.actionRotatedCopies->trigger();
    if (m_currentTool && m_currentTool->type() == ToolId::RotatedCopies)
        static_cast<ToolRotatedCopies*>(m_currentTool)->askNumberOfCopies();
}

void AnimationEditor::tiledCopiesNumberOfCopies()
{
    ui.actionTiledCopies->trigger();
    if (m_currentTool && m_currentTool->type() == ToolId::TiledCopies)
        static_cast<ToolTiledCopies*>(m_currentTool)->askNumberOfTiles();
}

// The two numbers are both the dialog's starting values and its result. After a cancel they are
// unchanged and false is returned.
bool AnimationEditor::askNumberOfTiles(int& across, int& down)
{
    TiledCopiesDialog dialog(this);
    dialog.setTiles(across, down);
    if (prompt().runDialog(dialog) != QDialog::Accepted)
        return false;
    across = dialog.tilesAcross();
    down = dialog.tilesDown();
    return true;
}

// While a shape is being drawn, clicking a colour or a layer must not take the keyboard away from
// the drawing view. endDrawing() has to follow, or the two lists stay out of reach of the
// keyboard.
void AnimationEditor::startDrawing()
{
    ui.colorList->setFocusPolicy(Qt::NoFocus);
    ui.layerList->setFocusPolicy(Qt::NoFocus);
    ui.editorView->setFocus();
}

// Sets the fixed policy StrongFocus and does not restore a remembered one, so calling it without a
// startDrawing() before it does no harm.
void AnimationEditor::endDrawing()
{
    ui.colorList->setFocusPolicy(Qt::StrongFocus);
    ui.layerList->setFocusPolicy(Qt::StrongFocus);
}

void AnimationEditor::toggleShowBlanking(bool on)
{
    // The toggle is connected in the constructor before this item is made, hence the check.
    if (m_blankingItem)
        m_blankingItem->setVisible(on);
    ui.frameList->setShowBlanking(on);
}

// --- Views --------------------------------------------------------------------------------------------

void AnimationEditor::setView(QAction* action)
{
    // Zero, the front view, also serves when no action is given.
    const int d = action ? action->data().toInt() : 0;
    m_viewMatrix = viewMatrixFor(d);
    bool ok = false;
    m_inverseViewMatrix = KX::Matrix4::inverted(m_viewMatrix, ok);
    // Drawing goes on at the depth of the last pressed point. If that was (100, 200, 300) and the
    // new view looks along axis 2, the depth is 300; along axis 0 it is 100.
    const Node& press = m_itemView->scene()->pressPoint();
    const double coordinates[3] = {press.x, press.y, press.z};
    m_drawingDepth = coordinates[depthAxisFor(d)];
    m_viewDirection = d;
    // The matrices, the depth and the direction are set by now. What follows redraws with them and
    // would show the former view if it ran earlier.
    m_itemView->scene()->updateSceneRect();
    m_itemView->refreshItems();
    if (m_previousFrameOverlay)
        m_previousFrameOverlay->updateFromModel(m_viewMatrix);
    ui.editorView->refreshBackground();
    updateSelectionFrame();
}

// Acts as if the user had chosen the view, so the group's check mark moves, gestures end and
// setView() runs. The order of the array follows the direction numbers, and numbers outside 0 to 5
// are ignored.
void AnimationEditor::turnView(int direction)
{
    QAction* const actions[] = {ui.actionViewFront, ui.actionViewRight, ui.actionViewTop,
                                ui.actionViewBottom, ui.actionViewLeft, ui.actionViewRear};
    if (direction >= 0 && direction < 6)
        actions[direction]->activate(QAction::Trigger);
}

// The background picture moves on by the difference of the rows: from row 2 to row 5 by 3, and
// back again by -3. Between frames of different animations, or when one index is invalid, it stays
// as it is.
void AnimationEditor::currentFrameChanged(const QModelIndex& previous, const QModelIndex& current)
{
    if (m_currentTool)
        m_currentTool->reset();
    // A numbered background image follows the frames of one animation.
    if (previous.isValid() && current.isValid() && previous.parent() == current.parent())
        advanceBackgroundImg(current.row() - previous.row());
    updateStatusLine();
    updatePreviousFrameOverlay(0);
}

void AnimationEditor::updatePreviousFrameOverlay(int skip)
{
    // The old overlay goes first, so each early return below leaves none on show.
    delete m_previousFrameOverlay;
    m_previousFrameOverlay = nullptr;
    KX::Frame* frame = currentFrame();
    if (!ui.actionShowPrevious->isChecked() || !frame || !frame->parent())
        return;
    // The overlay shows child n - 1. For the frame at index 4, a skip of 0 gives child 3 and a
    // skip of 1 gives child 2. The first frame has n = 0 and no frame before it.
    const int n = int(frame->index()) - skip;
    if (n < 1)
        return;
    KX::ShowFileItem* before = frame->parent()->child(unsigned(n - 1));
    // A neighbour of a frame need not be a frame, so its type is checked before it is drawn.
    if (!before || uint32_t(before->typeId()) != KX::TypeId::Frame)
        return;
    m_previousFrameOverlay = new PathObject(before, true);
    m_itemView->scene()->addItem(m_previousFrameOverlay);
    m_previousFrameOverlay->updateFromModel(m_viewMatrix);
}

void AnimationEditor::updateStatusLine()
{
    // Live edits change every object under change on each mouse move; the totals are counted
    // once when the event loop is idle again rather than once per object.
    if (m_selection->selectionChangeOpen()) {
        // The blanked moves are repainted at once, so they keep up with the drag even though the
        // totals wait.
        if (m_blankingItem && m_blankingItem->isVisible())
            m_blankingItem->update();
        // The flag lets one timer stand for any number of changes. A timer of 0 ms fires when the
        // waiting events are done, and with the window as its context it does not fire after the
        // window is gone.
        if (!m_statusLinePending) {
            m_statusLinePending = true;
            QTimer::singleShot(0, this, [this] {
                // Cleared before the count, so a change that arrives during it can ask for another
                // one.
                m_statusLinePending = false;
                refreshStatusLine();
            });
        }
        return;
    }
    refreshStatusLine();
}

void AnimationEditor::refreshStatusLine()
{
    // The blanked moves follow every change of the frame's paths.
    if (m_blankingItem && m_blankingItem->isVisible())
        m_blankingItem->update();
    KX::Frame* frame = currentFrame();
    if (!frame) {
        m_objectCountLabel->setText(tr("No Objects"));
        m_lengthLabel->clear();
        return;
    }
    // The number counts all children of the frame, while the length below adds up vector objects
    // only. A frame can therefore show several objects and a length of 0.
    const int n = int(frame->childCount());
    // One object has a text of its own, so that languages can word singular and plural
    // differently.
    m_objectCountLabel->setText(n == 0   ? tr("No Objects")
                                : n == 1 ? tr("%1 Object").arg(1)
                                         : tr("%1 Objects").arg(n));
    double total = 0;
    for (KX::LaserObject* object : frame->objects()) {
        if (uint32_t(object->typeId()) == KX::TypeId::VectorObject)
            total += static_cast<KX::VectorObject*>(object)->totalLength();
    }
    // The colour is chosen by the total length and put into the text as an HTML colour name. The
    // length is rounded to a whole number, so 1234.6 appears as 1235.
    const Rgb c = lengthColour(total);
    m_lengthLabel->setText(
        tr("Total Length <font color=%1>%2</font>").arg(QColor(c.r, c.g, c.b).name()).arg(total, 0, 'f', 0));
}

// Takes every list off the animation that is gone, since an invalid root means that nothing is
// shown. The frame list is cleared first, so that what follows already finds no animation.
void AnimationEditor::shownAnimationRemoved()
{
    ui.frameList->setRootIndex(QModelIndex());
    ui.frameList->setCurrentIndex(QModelIndex());
    ui.layerList->setRootIndex(QModelIndex());
    ui.layerList->setCurrentIndex(QModelIndex());
    ui.colorList->setRootIndex(QModelIndex());
    ui.gradientList->setRootIndex(QModelIndex());
    // If the preview was running, this emits toggled and the frame list updates its preview with
    // the root already cleared.
    ui.actionLaserPreview->setChecked(false);
    ui.actionInsertFrame->setEnabled(false);
    m_frameLabel->setText(ui.frameList->positionText());
    // The file commands depend on the shown animation, so they are brought up to date after the
    // roots are cleared.
    updateFileActions();
}

// --- Selection and undo -------------------------------------------------------------------------------

void AnimationEditor::editClearSelection()
{
    // With another tool active, the drawing first goes back to the select tool. When a list is the
    // edit target, the tool stays as it is.
    if (editTarget() == EditTarget::Drawing && !isSelectToolActive())
        ui.actionSelect->trigger();
    clearSelection();
}

// Clears the selection where the user is working. When a list is the target, the objects selected
// in the drawing keep their selection.
void AnimationEditor::clearSelection()
{
    if (QAbstractItemView* list = targetList(editTarget())) {
        if (list->selectionModel())
            list->selectionModel()->clearSelection();
        return;
    }
    if (m_itemView->selectionModel())
        m_itemView->selectionModel()->clearSelection();
    setSelectionArea(QRectF(), false);
}

// Has to be called before an undo step runs. Drags end first, then the open selection change is
// reverted, then the tool is cancelled.
void AnimationEditor::undoAbort()
{
    // Before the undo changes anything: a drag's release would record a snapshot from before
    // it, and a drag of a path the undo removes would edit freed memory.
    if (m_itemView)
        PathObject::abortDrags(m_itemView->scene());
    // First: the tool's own ending may record what it keeps, and no step may be pushed while the
    // undo runs.
    revertSelectionChange();
    if (m_currentTool)
        m_currentTool->cancel();
    // The undo may remove objects that are selected now, so nothing is left selected that might
    // not exist afterwards.
    if (m_itemView->selectionModel())
        m_itemView->selectionModel()->clearSelection();
}

// --- Window
// -------------------------------------------------------------------------------------------------

void AnimationEditor::closeTrig()
{
    if (isFullScreen()) {
        showNormal();
        // Leaving full screen is carried out by the window system after showNormal() has returned,
        // so closing waits 1.5 seconds. The timer is bound to the window and does nothing if the
        // window has been deleted in the meantime.
        QTimer::singleShot(1500, this, &QWidget::close);
        return;
    }
    close();
}

void AnimationEditor::aboutVantorelClick()
{
    m_services.about();
}

void AnimationEditor::helpClick()
{
    // The manual is one page; its animation editor chapter has this anchor.
    m_services.goHelp(QStringLiteral("animationeditor"));
}

} // namespace AnimationEditor
