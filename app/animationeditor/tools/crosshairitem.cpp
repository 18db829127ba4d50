#include "app/animationeditor/tools/crosshairitem.h"

#include <QBrush>
#include <QPainterPath>

namespace AnimationEditor {

QPen guidePen()
{
    return QPen(QBrush(QColor(255, 255, 255, 100)), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

CrossHairItem::CrossHairItem(bool circle)
{
    QPainterPath path;
    path.moveTo(-1000, 0);
    path.lineTo(1000, 0);
    path.moveTo(0, -1000);
    path.lineTo(0, 1000);
    if (circle)
        path.addEllipse(QRectF(-500, -500, 1000, 1000));
    setPath(path);
    setPen(guidePen());
    setData(0, 0);
}

} // namespace AnimationEditor
