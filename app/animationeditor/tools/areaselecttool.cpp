/*
 * Turns the band between two corners into both the object selection and the area selection, and
 * asks for a non-inverted area when a drag starts.
 */
#include "app/animationeditor/tools/areaselecttool.h"


#include <QItemSelectionModel>
#include <QRectF>

namespace AnimationEditor {

ToolSelectArea::ToolSelectArea(ToolHost& host) : SelectingTool(host)
{
    // Choosing the tool starts a new area.
    m_host.selection().clearSelection();
    showPrompt();
}

ToolSelectArea::~ToolSelectArea()
{
    reset();
}

void ToolSelectArea::showPrompt()
{
    m_host.setStatusText(m_dragging ? tr("Select second corner to select area.")
                                    : tr("Select first corner to select area."));
}

void ToolSelectArea::reset()
{
    showPrompt();
}

void ToolSelectArea::applyBand()
{
    // Corners may come in any order: (500, 400) to (100, 100) gives the same rectangle as the
    // reverse.
    const QRectF rect = QRectF(QPointF(m_first.x, m_first.y), QPointF(m_second.x, m_second.y)).normalized();
    // Replaces the selection, so objects a shrinking band no longer meets drop out.
    if (QItemSelectionModel* selection = m_host.selection().objectSelection())
        selection->select(m_host.selection().objectsIntersecting(rect), QItemSelectionModel::ClearAndSelect);
    m_host.selection().setSelectionArea(rect, m_host.selection().areaSelectionInverted());
}

void ToolSelectArea::dragStarted()
{
    m_host.selection().selectArea(false);
}

} // namespace AnimationEditor
