#pragma once

#include <QList>

class QGraphicsItem;
class QGraphicsScene;
class QPointF;

namespace KX {
class Path;
class VectorObject;
} // namespace KX

namespace AnimationEditor {

class PathObject;

// What the accent and colour tools learn of the editor's overlays under a point. A node handle
// (item data key 0 = 2) is a child of its path overlay and carries its path index under data
// key 1 and its node index under data key 2.
namespace OverlayHit {

constexpr int HandleKind = 2;
constexpr int PathIndexKey = 1;
constexpr int NodeIndexKey = 2;

// The items whose shape meets a square a few screen pixels wide around the scene point,
// topmost first: an open path encloses no area, so a bare point would never hit its line.
QList<QGraphicsItem*> itemsAt(const QGraphicsScene& scene, const QPointF& point);
// The item's kind (data key 0): 1 path overlay, 2 node handle; 0 for anything else.
int kindOf(const QGraphicsItem& item);
// The overlay's vector object; null for another kind of object.
KX::VectorObject* vectorObjectOf(const PathObject& overlay);
// An overlay is locked while its object's layer is missing, hidden or disabled.
bool isLocked(const PathObject& overlay);
// The path of the handle and, in `nodeIndex`, its node; null when the handle's indices do not
// name a node of its overlay's object.
KX::Path* handlePath(const QGraphicsItem& handle, int& nodeIndex);

} // namespace OverlayHit
} // namespace AnimationEditor
