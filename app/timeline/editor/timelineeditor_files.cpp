// The timeline editor's composition files: new, open, save, the recent list and the shown show.

#include "app/timeline/editor/timelineeditor.h"

#include "app/shell/shellservices.h"
#include "app/showtree/showfilemodel.h"
#include "app/timeline/composition/compositionfiles.h"
#include "app/timeline/composition/recentfiles.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/items/trackinfo.h"
#include "app/timeline/catalogue/effectlistview.h"
#include "app/timeline/stage/timelinescene.h"
#include "app/timeline/transport/transport.h"
#include "engine/model/projectionbus.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/typeids.h"
#include "engine/output/playback/transportclock.h"

#include <QAction>
#include <QMenu>

namespace TimeLine {

namespace T = KX::TypeId;

namespace {

// The number of menu entries built. Recent files beyond the tenth get no action and are not shown.
constexpr int RecentFileCount = 10;

} // namespace

// Builds a fixed set of hidden actions once; updateRecentFileActions() later fills and shows them.
// It must run before that call, which only walks the actions found in the list.
void TimeLineEditor::buildRecentFilesMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("menuRecentlyOpened"));
    for (int i = 0; i < RecentFileCount; ++i) {
        auto* action = new QAction(this);
        action->setVisible(false);
        // The actions share one slot, which tells them apart by sender(). No command entry is
        // needed here, since loadFile() passes through it.
        connect(action, &QAction::triggered, this, &TimeLineEditor::openRecentFile);
        menu->addAction(action);
        m_recentFileActions.append(action);
    }
    // setMenu() does not take ownership; the menu belongs to the window, its parent.
    m_form.actionRecentlyOpened->setMenu(menu);
}

// --- Composition files -----------------------------------------------------------------------

QString TimeLineEditor::fileName() const
{
    return m_files->fileName();
}

// Goes through the Stop action, so a stop asked for by code takes the same path as the user's.
void TimeLineEditor::triggerStop()
{
    m_form.actionStop->trigger();
}

// No pointer to the show is kept: the items view's root is the act, and the act's parent is the
// show. The answer therefore changes when setShow() sets a new root, and is null while the view
// has none.
KX::Show* TimeLineEditor::shownShow() const
{
    ShowFileModel* model = showModel();
    const QModelIndex root = m_itemsView->rootIndex();
    if (!model || !root.isValid())
        return nullptr;
    KX::ShowFileItem* act = model->itemFromIndexOrNull(root);
    return act ? dynamic_cast<KX::Show*>(act->parent()) : nullptr;
}

bool TimeLineEditor::saveItemToFile(KX::ShowFileItem* item, uint32_t kind, QString& path, bool ask)
{
    return m_services.saveItemToFile(item, kind, path, ask, this);
}

void TimeLineEditor::fileNew()
{
    // Gestures in progress end before the composition under them is replaced.
    beginCommand();
    m_files->fileNew();
}

bool TimeLineEditor::fileSave()
{
    return fileSave(false);
}

// The other two save commands end here: fileSave() passes false and fileSaveAs() passes true for
// ask. The result is handed back unchanged.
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
    beginCommand();
    m_files->loadFile(openFileName);
}

void TimeLineEditor::openRecentFile()
{
    // sender() is null when the slot is called directly instead of by a signal; then nothing is
    // opened. The path comes from the action's data, not from its text.
    if (auto* action = qobject_cast<QAction*>(sender()))
        loadFile(action->data().toString());
}

void TimeLineEditor::patternSent(KX::Show* show, QString basePath)
{
    m_files->patternSent(show, basePath);
}

// Points the lists, the items view, the player and the clock at one show. A null show or a missing
// model changes nothing. The lists come first, so a show without an act still gets its lists,
// while the items view, player and clock stay as they were.
void TimeLineEditor::setShow(KX::Show* show)
{
    ShowFileModel* model = showModel();
    if (!show || !model)
        return;
    TimeLineEditorForm& f = m_form;
    // A section the show lacks gives the invalid index, which leaves its list empty instead of
    // showing the previous show's items.
    auto rootOf = [model](KX::ShowFileItem* item) { return item ? model->indexOfItem(item) : QModelIndex(); };
    f.listViewAnimations->setRootIndex(rootOf(show->firstChildOfType(T::SequenceFolder)));
    f.listViewPatterns->setRootIndex(rootOf(show->firstChildOfType(T::Patterns)));
    f.listViewMedia->setRootIndex(rootOf(show->firstChildOfType(T::MediaFolder)));
    // Cue lists hang under the lighting section at the model's root, not under the show, so this
    // list does not depend on which show is passed.
    KX::ShowFileItem* lighting = rootSection(T::LightingSetup);
    f.listViewPresets->setRootIndex(rootOf(lighting ? lighting->firstChildOfType(T::CueLists) : nullptr));
    KX::ShowFileItem* busses = show->firstChildOfType(T::ProjectionBusses);
    f.listViewBusses->setRootIndex(rootOf(busses));
    // Makes the first bus current, so currentBus() has an answer as soon as the show appears. This
    // has to follow the new root, since the index lies below it.
    if (busses && busses->childCount() > 0)
        f.listViewBusses->setCurrentIndex(model->indexOfItem(busses->child(0)));

    auto* act = dynamic_cast<KX::Act*>(show->firstChildOfType(T::Act));
    if (!act)
        return;
    // The switches take the state stored in the act. setChecked() emits toggled but not triggered.
    f.actionSnapToGrid->setChecked(act->snapToGrid);
    f.actionShowGrid->setChecked(act->showGrid);
    f.actionShowSpectrum->setChecked(act->showSpectrum);
    m_itemsView->setGridSettings(*act);
    // From here on shownShow() answers with the new show.
    m_itemsView->setRootIndex(model->indexOfItem(act));
    m_player.setAct(act);
    CompositionFiles::applyShowRange(*act, *m_clock);
    // A pause belongs to the composition it was made in: the next one's first Play plays.
    if (m_clock->held()) {
        // The transport actions are updated after the hold is released, so that they show the
        // released state.
        m_clock->setHold(false);
        m_transport->updateTransportActions();
    }
    // So does the playhead: the composition shown now starts at its beginning.
    if (!m_clock->isRunning() && m_clock->position() != 0) {
        const int64_t start = 0;
        m_clock->setPosition(&start);
    }
}

// With three entries, actions 0 to 2 are filled and shown and 3 to 9 are hidden. A hidden action
// keeps its old text and path, but the menu does not offer it.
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


} // namespace TimeLine
