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
class VectorItem;

// What the accent and colour tools learn of the editor's overlays under a point: the path
// overlays of the shown frame's objects (ghosts left out) and their node handles.
namespace OverlayHit {

// The items whose shape holds the scene point, topmost first.
QList<QGraphicsItem*> itemsAt(const QGraphicsScene& scene, const QPointF& point);
// The item as the overlay of an object of the shown frame; null for anything else (a ghost too).
PathObject* overlayOf(QGraphicsItem* item);
// The item as a node handle; null for anything else.
VectorItem* handleOf(QGraphicsItem* item);
// The overlay's vector object; null for another kind of object.
KX::VectorObject* vectorObjectOf(const PathObject& overlay);
// An overlay is locked while its object's layer is missing, hidden or disabled.
bool isLocked(const PathObject& overlay);
// The path of the handle and, in `nodeIndex`, its node; null when the handle's indices do not
// name a node of its overlay's object.
KX::Path* handlePath(const VectorItem& handle, int& nodeIndex);

} // namespace OverlayHit
} // namespace AnimationEditor
