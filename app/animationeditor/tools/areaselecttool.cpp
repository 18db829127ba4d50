#include "app/animationeditor/tools/areaselecttool.h"

#include "app/animationeditor/tools/selecttoolhost.h"

#include <QItemSelectionModel>
#include <QRectF>

namespace AnimationEditor {

ToolSelectArea::ToolSelectArea(ToolHost& host) : SelectingTool(host)
{
    // Choosing the tool starts a new area.
    m_host.clearSelection();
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
    if (!m_select)
        return;
    const QRectF rect = QRectF(QPointF(m_first.x, m_first.y), QPointF(m_second.x, m_second.y)).normalized();
    if (QItemSelectionModel* selection = m_select->objectSelection())
        selection->select(m_select->objectsIntersecting(rect), QItemSelectionModel::ClearAndSelect);
    m_select->setSelectionArea(rect, m_select->areaSelectionInverted());
}

void ToolSelectArea::dragStarted()
{
    if (m_select)
        m_select->selectArea(false);
}

} // namespace AnimationEditor
