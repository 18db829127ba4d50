#include "app/animationeditor/tools/overlayhit.h"

#include "app/animationeditor/view/pathobject.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/typeids.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <algorithm>
#include <cmath>
#include <vector>

namespace AnimationEditor {
namespace OverlayHit {

QList<QGraphicsItem*> itemsAt(const QGraphicsScene& scene, const QPointF& point)
{
    // Half the square's side, in screen pixels.
    constexpr double kReach = 3.0;
    double scale = 1.0;
    const QList<QGraphicsView*> views = scene.views();
    if (!views.isEmpty())
        scale = std::max(std::abs(views.first()->transform().m11()), 1e-9);
    const double r = kReach / scale;
    return scene.items(QRectF(point.x() - r, point.y() - r, 2 * r, 2 * r), Qt::IntersectsItemShape,
                       Qt::DescendingOrder);
}

int kindOf(const QGraphicsItem& item)
{
    const int kind = item.data(PathObject::KindKey).toInt();
    return kind == PathObject::PathKind || kind == HandleKind ? kind : 0;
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

KX::Path* handlePath(const QGraphicsItem& handle, int& nodeIndex)
{
    const QGraphicsItem* parent = handle.parentItem();
    if (!parent || kindOf(*parent) != PathObject::PathKind)
        return nullptr;
    KX::VectorObject* object = vectorObjectOf(*static_cast<const PathObject*>(parent));
    if (!object)
        return nullptr;
    bool pathOk = false, nodeOk = false;
    const int pathIndex = handle.data(PathIndexKey).toInt(&pathOk);
    nodeIndex = handle.data(NodeIndexKey).toInt(&nodeOk);
    const std::vector<KX::Path*> paths = object->paths();
    // Handles are built from the object's paths, but a stale one must not reach past them.
    if (!pathOk || !nodeOk || pathIndex < 0 || size_t(pathIndex) >= paths.size())
        return nullptr;
    KX::Path* path = paths[size_t(pathIndex)];
    if (nodeIndex < 0 || size_t(nodeIndex) >= path->nodeCount())
        return nullptr;
    return path;
}

} // namespace OverlayHit
} // namespace AnimationEditor
