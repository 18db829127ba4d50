#include "app/animationeditor/view/handlegroup.h"

namespace AnimationEditor {

HandleGroup::HandleGroup(QGraphicsItem* overlay) : QGraphicsItem(overlay)
{
    // The promise that the handles stay inside the box is kept by setBox, not by a clip. The
    // group counts as drawn (its paint draws nothing) because the scene skips the children of
    // such an item only when its box misses what is repainted: a repaint about a dragged node
    // then meets that node's few groups, not every handle of the object.
    setFlags(ItemContainsChildrenInShape);
    setAcceptedMouseButtons(Qt::NoButton);
}

void HandleGroup::setBox(const QRectF& box)
{
    if (box == m_box)
        return;
    prepareGeometryChange();
    m_box = box;
}

} // namespace AnimationEditor
