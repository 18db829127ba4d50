#include "app/animationeditor/tools/overlayhit.h"

#include "app/animationeditor/view/pathobject.h"
#include "app/animationeditor/view/vectoritem.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/typeids.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <vector>

namespace AnimationEditor {
namespace OverlayHit {

QList<QGraphicsItem*> itemsAt(const QGraphicsScene& scene, const QPointF& point)
{
    // The overlays carry their own hit band about their strokes, so the bare point is enough;
    // a reach in screen pixels would swallow the whole drawing in a view not laid out yet.
    return scene.items(point, Qt::IntersectsItemShape, Qt::DescendingOrder);
}

PathObject* overlayOf(QGraphicsItem* item)
{
    auto* overlay = dynamic_cast<PathObject*>(item);
    return overlay && !overlay->isGhost() ? overlay : nullptr;
}

VectorItem* handleOf(QGraphicsItem* item)
{
    return dynamic_cast<VectorItem*>(item);
}

KX::VectorObject* vectorObjectOf(const PathObject& overlay)
{
    KX::ShowFileItem* item = overlay.item();
    if (!item || uint32_t(item->typeId()) != KX::TypeId::VectorObject)
        return nullptr;
    return static_cast<KX::VectorObject*>(item);
}

bool isLocked(const PathObject& overlay)
{
    if (overlay.isGhost())
        return true;
    const KX::VectorObject* object = vectorObjectOf(overlay);
    const KX::Layer* layer = object ? object->layer() : nullptr;
    return !layer || !layer->isVisible() || !layer->isEnabled();
}

KX::Path* handlePath(const VectorItem& handle, int& nodeIndex)
{
    // The handle checks its indices against its overlay's object: a stale one names nothing.
    nodeIndex = handle.nodeIndex();
    return handle.path();
}

} // namespace OverlayHit
} // namespace AnimationEditor
