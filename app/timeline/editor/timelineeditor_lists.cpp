// The timeline editor's source lists: animations, patterns, media, cue lists and busses, and the tree of effect kinds.

#include "app/timeline/editor/timelineeditor.h"

#include "app/shell/shellservices.h"
#include "app/showtree/showfilemodel.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/stage/animateview.h"
#include "app/timeline/catalogue/animationlistdelegate.h"
#include "app/timeline/catalogue/effectlistview.h"
#include "app/timeline/stage/timelinescene.h"
#include "app/timeline/transport/transport.h"
#include "engine/model/projectionbus.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/typeids.h"
#include "engine/output/playback/transportclock.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>

namespace TimeLine {

namespace T = KX::TypeId;

// Connects the source lists to their commands and gives them delegates and a menu. Meant to run
// once, since a second run would double the connections and the menu entries.
void TimeLineEditor::wireLists()
{
    TimeLineEditorForm& f = m_form;
    // The connection is to the selection model the list has now, so the list needs its model
    // first. Setting another model gives the view a new selection model, and this connection would
    // not follow.
    connect(f.listViewBusses->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TimeLineEditor::updateCurrentBus);
    // No menu of its own until media can be loaded.
    f.listViewMedia->setContextMenuPolicy(Qt::CustomContextMenu);

    // An animation dragged out of its list while the animation editor floats a paste in one of
    // its frames would carry the floating copy.
    for (EffectListView* list :
         {f.listViewAnimations, f.listViewPatterns, f.listViewMedia, f.listViewPresets, f.listViewBusses})
        connect(list, &EffectListView::dragStarting, this, &TimeLineEditor::beginCommand);

    // The edit signals carry the index, which the slots check for its type; the insert signals go
    // to slots that take no item and start a new one.
    connect(f.listViewAnimations, &EffectListView::editItem, this, &TimeLineEditor::animationEdit);
    connect(f.listViewAnimations, &EffectListView::insertItem, this, &TimeLineEditor::animationNew);
    connect(f.listViewPresets, &EffectListView::insertItem, this, &TimeLineEditor::cueListNew);
    connect(f.listViewPresets, &EffectListView::editItem, this, &TimeLineEditor::cueListEdit);

    for (EffectListView* list : {f.listViewAnimations, f.listViewPatterns, f.listViewMedia, f.listViewPresets})
        list->setItemDelegate(new AnimationListDelegate(list));
    f.listViewBusses->setItemDelegate(new QStyledItemDelegate(f.listViewBusses));

    auto* remove = new QAction(tr("&Delete"), f.listViewAnimations);
    remove->setObjectName(QStringLiteral("actionAnimationDelete"));
    // Connected as a selection command, so the status line speaks up when there was nothing to
    // delete.
    connectSelectionCommand(remove, [this] { animationDelete(); });
    auto* add = new QAction(tr("New..."), f.listViewAnimations);
    add->setObjectName(QStringLiteral("actionAnimationNewInList"));
    add->setShortcutContext(Qt::WidgetShortcut);
    connect(add, &QAction::triggered, this, &TimeLineEditor::animationNew);
    f.listViewAnimations->addAction(remove);
    f.listViewAnimations->addAction(add);
    // With this policy the list's menu is made of its own actions in the order they were added:
    // Delete, then New.
    f.listViewAnimations->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// --- Source lists ----------------------------------------------------------------------------

ShowFileModel* TimeLineEditor::showModel() const
{
    return m_services.model();
}

// Gives null both without a model and for a section the model does not have; callers need not tell
// the two apart.
KX::ShowFileItem* TimeLineEditor::rootSection(uint32_t typeId) const
{
    ShowFileModel* model = showModel();
    return model ? model->rootSection(typeId) : nullptr;
}

void TimeLineEditor::help()
{
    // The manual's chapter on this window.
    m_services.goHelp(QStringLiteral("timeline"));
}

void TimeLineEditor::animationNew()
{
    m_services.editAnimation(nullptr);
}

void TimeLineEditor::animationEdit(QModelIndex index)
{
    KX::ShowFileItem* item = showModel() ? showModel()->itemFromIndexOrNull(index) : nullptr;
    // Only an animation is opened; a double meaning is avoided by the null check, because passing
    // null on would start a new animation instead of editing one.
    if (item && item->typeId() == int(T::Sequence))
        m_services.editAnimation(item);
}

// Works on the animation list whatever has the focus, unlike editDelete(), so it also serves the
// list's context menu.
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
    // As for animations: an index without an item must not reach the editor as null, which would
    // mean a new cue list.
    if (item && item->typeId() == int(T::CueList))
        m_services.editCueList(item);
}

// Nothing is stored, because currentBus() reads the list afresh on each call; the two views only
// need a repaint. The viewports are updated since a scroll area paints its content there, and
// updating the view itself would not redraw it.
void TimeLineEditor::updateCurrentBus()
{
    m_itemsView->viewport()->update();
    m_form.animateView->viewport()->update();
}

// The current bus is the one item that has the list's cursor, which is not the same as the
// selection read by selectedBusses(). Null without a model, without a current item, or when that
// item is not a projection bus.
KX::ProjectionBus* TimeLineEditor::currentBus() const
{
    ShowFileModel* model = showModel();
    const QModelIndex index = m_form.listViewBusses->currentIndex();
    if (!model || !index.isValid())
        return nullptr;
    return dynamic_cast<KX::ProjectionBus*>(model->itemFromIndexOrNull(index));
}

// Returns the selected items without checking their type; selectedProjectionBusses() narrows them
// down. The list is empty when there is no model or selection.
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
    // The scene pointer starts as null, so a call that comes before the scene exists is ignored.
    if (m_scene)
        m_scene->setAct(act);
}

void TimeLineEditor::updateScene()
{
    if (m_scene)
        m_scene->update();
}

// Sets only the menu switches; the act's own settings are not written here. Mind the order of the
// arguments: grid, snap, spectrum, three bools that the compiler would let a caller swap.
void TimeLineEditor::setViewSwitches(bool gridVisible, bool snapEnabled, bool spectrumVisible)
{
    m_form.actionSnapToGrid->setChecked(snapEnabled);
    m_form.actionShowGrid->setChecked(gridVisible);
    m_form.actionShowSpectrum->setChecked(spectrumVisible);
}

int64_t TimeLineEditor::playheadPosition() const
{
    // Before the clock exists the playhead counts as standing at 0.
    return m_clock ? m_clock->position() : 0;
}

int64_t TimeLineEditor::snapTime(int64_t time) const
{
    // Without an items view the time comes back unsnapped, so callers can use the result either
    // way.
    return m_itemsView ? m_itemsView->snapTime(time) : time;
}

int64_t TimeLineEditor::widthToDuration(int pixels) const
{
    // The items view knows the scale between pixels and time; without it a width counts as no
    // duration.
    return m_itemsView ? m_itemsView->widthToDuration(pixels) : 0;
}

// Goes through the transport instead of setting the clock directly. It can be const because only
// the object behind the pointer changes, not the window's own members.
void TimeLineEditor::seekPlayhead(int64_t time) const
{
    if (m_transport)
        m_transport->mp3search(TCTime(time));
}

int64_t TimeLineEditor::pickTolerance() const
{
    return m_itemsView ? m_itemsView->pickTolerance() : 0;
}

void TimeLineEditor::selectBus(KX::ShowFileItem* bus)
{
    ShowFileModel* model = showModel();
    // A null bus, or one the model does not know, gives the invalid index. That must not reach
    // setCurrentIndex(), which would clear the current bus instead of keeping it.
    const QModelIndex index = model && bus ? model->indexOfItem(bus) : QModelIndex();
    // When the bus differs from the current one, the list's currentChanged signal runs
    // updateCurrentBus(), so no repaint is asked for here.
    if (index.isValid())
        m_form.listViewBusses->setCurrentIndex(index);
}

void TimeLineEditor::showMappingDialog(KX::ShowFileItem*)
{
    // The mapping window offers no way yet to pick its current projector from outside.
    if (m_services.opens(ShellServices::Window::MappingDialog))
        m_services.showWindow(ShellServices::Window::MappingDialog);
}

QAction* TimeLineEditor::fullScreenAction() const
{
    return m_form.actionFullScreen;
}

KX::ProjectorManager* TimeLineEditor::projectorManager() const
{
    return m_services.projectorManager();
}


} // namespace TimeLine
