/*
 * Defaults for a host with an unchanging view, where scene and frame coordinates coincide.
 */
#include "app/animationeditor/tools/toolview.h"

#include "engine/geometry/kernel/matrix4.h"

#include <QPointF>

namespace AnimationEditor {

const KX::Matrix4& ToolView::viewMatrix() const
{
    static const KX::Matrix4 identity;
    return identity;
}

const KX::Matrix4& ToolView::inverseViewMatrix() const
{
    // Holds for the identity; a host overriding viewMatrix() normally needs its own inverse.
    return viewMatrix();
}

QPointF ToolView::cursorScenePosition() const
{
    return QPointF();
}

void ToolView::zoomToArea(const QPointF&, const QPointF&) {}

} // namespace AnimationEditor
