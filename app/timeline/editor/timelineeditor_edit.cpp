// The timeline editor's Edit commands: Insert, Delete, Cut, Copy and Paste go to the view that
// has the keyboard focus, whose model does the work as undo steps.

#include "app/timeline/editor/timelineeditor.h"

#include "app/shell/shellservices.h"
#include "app/showtree/showfilemodel.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/items/trackinfo.h"
#include "app/timeline/catalogue/effectlistview.h"
#include "app/timeline/catalogue/effecttree.h"
#include "engine/model/projectionbus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QUndoStack>

namespace TimeLine {

namespace {

// The clipboard's payload becomes the model's payload of the view's selected items.
void copyOf(QAbstractItemView* view)
{
    // A view without a model or selection model leaves the clipboard as it was.
    QAbstractItemModel* model = view->model();
    QItemSelectionModel* selection = view->selectionModel();
    if (!model || !selection)
        return;
    // The clipboard takes ownership of the data, so nothing is deleted here. A null result,
    // meaning the model has nothing to offer for the selection, keeps the earlier clipboard
    // contents.
    if (QMimeData* data = model->mimeData(selection->selectedIndexes()))
        QApplication::clipboard()->setMimeData(data);
}

// The clipboard dropped into the view's folder: after its current item, else at the top.
void pasteInto(QAbstractItemView* view)
{
    QAbstractItemModel* model = view->model();
    // The root is the folder the list shows, set by setShow(). An invalid one would name the
    // model's top level as the drop's parent, so the paste is given up instead.
    const QModelIndex root = view->rootIndex();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!model || !root.isValid() || !data)
        return;
    const QModelIndex current = view->currentIndex();
    // With the current item at row 2 the paste goes in at row 3, directly below it; with no
    // current item it goes in at row 0.
    const int row = current.isValid() ? current.row() + 1 : 0;
    model->dropMimeData(data, Qt::CopyAction, row, 0, root);
}

} // namespace

// Answers by keyboard focus alone, not by selection. hasFocus() is true for the widget itself and
// not for a child, so an editor opened inside a list does not count as that list. Callers take
// null as "not a source list" and go on to the track headers or the items view.
QAbstractItemView* TimeLineEditor::focusedSourceList() const
{
    const TimeLineEditorForm& f = m_form;
    // The dock itself counts as its first list.
    if (f.listViewAnimations->hasFocus() || f.sourcesDock->hasFocus())
        return f.listViewAnimations;
    for (QAbstractItemView* list :
         {static_cast<QAbstractItemView*>(f.listViewPatterns), static_cast<QAbstractItemView*>(f.listViewPresets),
          static_cast<QAbstractItemView*>(f.listViewMedia), static_cast<QAbstractItemView*>(f.listViewBusses)})
        if (list->hasFocus())
            return list;
    return nullptr;
}

// The stack argument picks the undo stack that records the removal, so it must fit the section the
// view shows. Without a model nothing happens.
void TimeLineEditor::removeSelectionOf(QAbstractItemView* view, int stack)
{
    if (ShowFileModel* model = showModel())
        model->removeSelected(stack, view->selectionModel());
}

// The focused view decides what is inserted. A null item asks the animation or cue list editor for
// a new one, as in animationNew() and cueListNew(). Patterns, media and busses go through their
// actions, so whatever is connected to the action does the work. With the focus anywhere else, the
// items view included, nothing is inserted.
void TimeLineEditor::editInsert()
{
    const TimeLineEditorForm& f = m_form;
    if (f.listViewAnimations->hasFocus() || f.sourcesDock->hasFocus())
        m_services.editAnimation(nullptr);
    else if (f.listViewPatterns->hasFocus())
        f.actionPatternLoad->trigger();
    else if (f.listViewPresets->hasFocus())
        m_services.editCueList(nullptr);
    else if (f.listViewMedia->hasFocus())
        f.actionLoad_Media->trigger();
    else if (f.listViewBusses->hasFocus())
        f.actionAddBusses->trigger();
    else if (m_trackInfo->hasFocus())
        m_trackInfo->insertTrack();
}

// Tries the source lists first, then the track headers. Any other focus, even outside the items
// view, falls through to the items view's selection.
void TimeLineEditor::editDelete()
{
    const TimeLineEditorForm& f = m_form;
    QAbstractItemView* list = focusedSourceList();
    // The bus list is kept apart because it removes by current row, while the other lists remove
    // by selection. Cue lists live under the lighting section rather than under the show, so their
    // removal is recorded on the lighting stack.
    if (list && list != f.listViewBusses) {
        removeSelectionOf(list, list == f.listViewPresets ? ShowFileModel::LightingStack : ShowFileModel::ShowsStack);
    } else if (list) {
        // Only the current bus goes, whatever else is selected.
        ShowFileModel* model = showModel();
        const QModelIndex current = f.listViewBusses->currentIndex();
        if (!model || !current.isValid())
            return;
        QUndoStack* stack = model->undoStack(ShowFileModel::ShowsStack);
        // The macro gathers what the removal pushes on this stack into one undo step. The begin
        // and end must stay paired, or later commands would be swallowed by the open macro.
        stack->beginMacro(tr("Remove bus"));
        model->removeRows(current.row(), 1, current.parent());
        stack->endMacro();
    } else if (m_trackInfo->hasFocus()) {
        m_trackInfo->removeSelectedTracks();
    } else {
        // The panels belong to the current clip or effect, which may be among the items removed
        // next, so they go first.
        clearParameterPanels();
        removeSelectionOf(m_itemsView, ShowFileModel::ShowsStack);
    }
}

void TimeLineEditor::editCut()
{
    if (QAbstractItemView* list = focusedSourceList()) {
        // The copy has to come before the removal, which takes away the selection it reads.
        copyOf(list);
        editDelete();
    } else if (m_itemsView->hasFocus()) {
        // The items view copies and removes by itself, so editDelete() is not called as well.
        m_itemsView->cutItems();
    } else {
        copyOf(m_itemsView);
        editDelete();
    }
}

// The items view's own copy is used only while it has the focus. From elsewhere, such as a
// parameter panel, its selection is still copied, but through the model's plain payload.
void TimeLineEditor::editCopy()
{
    if (QAbstractItemView* list = focusedSourceList())
        copyOf(list);
    else if (m_itemsView->hasFocus())
        m_itemsView->copyItems();
    else
        copyOf(m_itemsView);
}

void TimeLineEditor::editPaste()
{
    if (QAbstractItemView* list = focusedSourceList()) {
        pasteInto(list);
    } else if (m_itemsView->hasFocus()) {
        m_itemsView->pasteItems();
    } else {
        // The clipboard as it is: copying the selection first would replace what the user put there.
        ShowFileModel* model = showModel();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        const QModelIndex current = m_itemsView->currentIndex();
        // The current item is the parent here and the row is 0, so the payload becomes its first
        // child. pasteInto() differs: there the payload lands beside the current item, in the same
        // folder.
        if (model && data && current.isValid())
            model->dropMimeData(data, Qt::CopyAction, 0, 0, current);
    }
}

// --- The items view's host -------------------------------------------------------------------

std::vector<KX::ProjectionBus*> TimeLineEditor::selectedProjectionBusses() const
{
    std::vector<KX::ProjectionBus*> busses;
    // Selected items that are not projection busses are dropped by the cast, so the result can be
    // shorter than the selection and never holds null.
    for (KX::ShowFileItem* item : selectedBusses())
        if (auto* bus = dynamic_cast<KX::ProjectionBus*>(item))
            busses.push_back(bus);
    return busses;
}

// The effect tree counts as a source, the bus list does not. A null source gives false; Qt reports
// null for a drag that began in another program.
bool TimeLineEditor::isSourceView(const QObject* source) const
{
    const TimeLineEditorForm& f = m_form;
    return source && (source == f.treeWidgetEffects || source == f.listViewAnimations ||
                      source == f.listViewPatterns || source == f.listViewMedia || source == f.listViewPresets);
}

// The same service call opens a whole animation from animationEdit(); here it is handed a frame.
// Null would ask for a new animation.
void TimeLineEditor::editAnimationFrame(KX::ShowFileItem* frame)
{
    m_services.editAnimation(frame);
}

void TimeLineEditor::editCue(KX::ShowFileItem* cue)
{
    m_services.editCueList(cue);
}

} // namespace TimeLine
