#include "app/animationeditor/tools/toolhost.h"

#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/showfileitem.h"

#include <QItemSelection>
#include <QPointF>
#include <QRectF>

namespace AnimationEditor {

const KX::Matrix4& ToolHost::viewMatrix() const
{
    static const KX::Matrix4 identity;
    return identity;
}

bool ToolHost::backgroundColorAt(const QPointF&, uint32_t&) const
{
    return false;
}

QItemSelection ToolHost::objectsIntersecting(const QRectF&) const
{
    return QItemSelection();
}

void ToolHost::setSelectionArea(const QRectF&, bool) {}

QPointF ToolHost::cursorScenePosition() const
{
    return QPointF();
}

const std::vector<KX::ShowFileItem*>& ToolHost::changeObjects() const
{
    static const std::vector<KX::ShowFileItem*> none;
    return none;
}

const std::vector<KX::ShowFileItem*>& ToolHost::changeSnapshots() const
{
    return changeObjects();
}

} // namespace AnimationEditor
