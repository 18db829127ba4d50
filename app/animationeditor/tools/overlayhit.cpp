#include "app/animationeditor/tools/overlayhit.h"

#include "app/animationeditor/view/pathobject.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/typeids.h"

#include <QGraphicsItem>

#include <vector>

namespace AnimationEditor {
namespace OverlayHit {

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
