#pragma once

#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/pathnode.h"

#include <QBrush>
#include <QGraphicsItem>
#include <QObject>
#include <QPen>

#include <cstdint>

class QGraphicsLineItem;

namespace KX {
class Path;
class ShowFileItem;
} // namespace KX

namespace AnimationEditor {

class PathObject;

// The handle of one node of a path of a vector object, a child of the object's overlay: a
// square for an anchor, a circle for a control node, outlined green at the first node of an
// open path, red at its last, yellow at a lone node or node 0 of a closed path. It is dragged
// (snapped, control nodes mirrored unless Shift is held), dropped onto path ends to join or
// close, and carries the node's menu (delete, colour, split, rewind, accent slider) and colour
// drops. Main thread only; one handle drag at a time.
class VectorItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

  public:
    VectorItem(int pathIndex, int nodeIndex);
    ~VectorItem() override;

    void setIndexes(int pathIndex, int nodeIndex);
    int pathIndex() const { return m_pathIndex; }
    int nodeIndex() const { return m_nodeIndex; }
    bool isAnchor() const { return m_isAnchor; }
    const QPen& outlinePen() const { return m_outlinePen; }
    const QBrush& fill() const { return m_fill; }
    bool hasNextHandleLine() const { return m_nextHandleLine != nullptr; }
    bool hasPreviousHandleLine() const { return m_previousHandleLine != nullptr; }

    // Configures the handle from its node and neighbours (an empty node at the ends of an open
    // path). False when it was set up so already. The parent's origin (the scene origin in the
    // parent's coordinates) may be passed by a caller that configures many handles.
    bool setNode(const KX::Matrix4& viewMatrix, const KX::PathNode& previous, const KX::PathNode& node,
                 const KX::PathNode& next, bool first, bool last, bool pointsOnly,
                 const QPointF* parentOrigin = nullptr);

    // Half the side of the square a press hits, in scene units: at least the drawn square's,
    // more when the view is zoomed out so far that the square is only a few pixels wide.
    void setHitReach(double reach);
    double hitReach() const { return m_hitReach; }
    // What paint may touch: the square or circle with its pen and antialiasing.
    static QRectF drawnBox();
    // The box of the handle and its handle lines in the parent's coordinates.
    QRectF boxInParent() const;

    // The drag shared by all handles.
    static bool isDragging() { return dragHandle != nullptr; }
    // Ends the handle drag in progress, if any: the object returns to its state at the press
    // and nothing is recorded. Handles may be rebuilt meanwhile.
    static void abortDrag();
    static VectorItem* highlighted() { return highlightedHandle; }

    PathObject* overlay() const;
    KX::Path* path() const;
    // True when the node is node 0 or the last node of an open path.
    bool isOpenEnd() const;
    // The handle of an open path end colliding with this one; null when none.
    VectorItem* joinTarget() const;
    // The handle of a control node under the scene point, topmost first; null when none.
    VectorItem* controlHandleAt(const QPointF& scenePos) const;
    // Of the handles whose hit square holds the scene point, the one whose node lies nearest
    // (a control node before an anchor at the same place); null when none.
    VectorItem* nearestHandleAt(const QPointF& scenePos) const;

    // Node edits, each one undo step (none when nothing changes).
    void setNodeColor(uint32_t argb);
    void splitPathAtNode();
    void rewindPathToNode();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  public slots:
    void accentSliderValueChanged(int value);

  protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

  private:
    void contextMenu(QGraphicsSceneMouseEvent* event);
    QPointF dragTarget(const QPointF& scenePos) const;
    void moveTo(const QPointF& target);
    void setHighlighted(VectorItem* item);
    void removeNode();

    int m_nodeIndex;
    int m_pathIndex;
    double m_hitReach = 90.5;
    bool m_isAnchor = false;
    QBrush m_fill;
    QPen m_outlinePen;
    QGraphicsLineItem* m_nextHandleLine = nullptr;
    QGraphicsLineItem* m_previousHandleLine = nullptr;
    // What the last setNode was given.
    bool m_configured = false;
    bool m_first = false, m_last = false, m_pointsOnly = false;
    QPointF m_parentOrigin;
    KX::Matrix4 m_viewMatrix;
    KX::PathNode m_node, m_previous, m_next;

    // The handle being dragged and the object the snapshot was taken of.
    static VectorItem* dragHandle;
    static KX::ShowFileItem* dragObject;
    static QPointF pressScenePos;
    static QPointF pressHandlePos;
    static KX::ShowFileItem* dragSnapshot;
    static bool dragShift;
    static VectorItem* highlightedHandle;
};

} // namespace AnimationEditor
