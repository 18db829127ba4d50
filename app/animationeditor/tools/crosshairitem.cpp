/*
 * Builds the whole guide as one path centred on the item's own origin, so moving it later takes
 * only setPos().
 */
#include "app/animationeditor/tools/crosshairitem.h"

#include "app/animationeditor/tools/toolguides.h"

#include <QPainterPath>

namespace AnimationEditor {

CrossHairItem::CrossHairItem(bool withCircle)
{
    QPainterPath path;
    path.moveTo(-1000, 0);
    path.lineTo(1000, 0);
    path.moveTo(0, -1000);
    path.lineTo(0, 1000);
    if (withCircle)
        path.addEllipse(QRectF(-500, -500, 1000, 1000));
    setPath(path);
    markAsGuide(*this);
}

} // namespace AnimationEditor
