// The timeline editor's side of the transport: what the transport asks of the window.

#include "app/timeline/editor/timelineeditor.h"

#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/panels/parameterswidget.h"
#include "app/timeline/catalogue/effectlistview.h"
#include "app/timeline/stage/timelinescene.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDockWidget>
#include <QItemSelectionModel>

namespace TimeLine {

// --- Transport -------------------------------------------------------------------------------

void TimeLineEditor::clearCurrentItem()
{
    // NoUpdate clears the current index and leaves the selection alone, the opposite of
    // editClearSelection.
    if (QItemSelectionModel* selection = m_itemsView->selectionModel())
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void TimeLineEditor::movePlayhead(int64_t position)
{
    m_itemsView->movePlayhead(position);
}

// The position is not passed on; each parameter panel is only told that the playhead changed.
void TimeLineEditor::playheadChanged(int64_t)
{
    for (ParametersWidget* panel : m_parameterPanels)
        panel->playheadChanged();
}

void TimeLineEditor::repaintScene()
{
    // The scene may not exist, so a repaint request without one does nothing.
    if (m_scene)
        m_scene->playheadMoved();
}

void TimeLineEditor::editClearSelection()
{
    // Clears one view, chosen by focus in the same order as selectInFocusedView. Focus on the
    // sources dock itself counts as the animations list, and focus anywhere else changes nothing.
    const TimeLineEditorForm& f = m_form;
    if (f.listViewAnimations->hasFocus() || f.sourcesDock->hasFocus())
        f.listViewAnimations->clearSelection();
    else if (f.listViewPatterns->hasFocus())
        f.listViewPatterns->clearSelection();
    else if (f.listViewPresets->hasFocus())
        f.listViewPresets->clearSelection();
    else if (f.listViewMedia->hasFocus())
        f.listViewMedia->clearSelection();
    else if (m_itemsView->hasFocus())
        m_itemsView->clearSelection();
}


} // namespace TimeLine
