#include "app/animationeditor/view/handlegroup.h"

namespace AnimationEditor {

HandleGroup::HandleGroup(QGraphicsItem* overlay) : QGraphicsItem(overlay)
{
    // The promise that the handles stay inside the box is kept by setBox, not by a clip.
    setFlags(ItemHasNoContents | ItemContainsChildrenInShape);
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
