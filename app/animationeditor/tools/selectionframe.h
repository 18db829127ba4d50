#pragma once

#include "app/animationeditor/grid/drawinggrid.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/matrix4.h"

#include <QGraphicsItem>
#include <QGraphicsPolygonItem>
#include <QObject>

#include <memory>

class QString;

namespace AnimationEditor {

// What the transform frame uses of the editor: the grid, and the selection change its drags run
// in. All boxes and points are in scene coordinates. Main thread only.
class SelectionFrameHost
{
  public:
    // Snapped to the grid and clamped to the drawing area.
    virtual Node constrainPoint(double x, double y) = 0;
    virtual void beginSelectionChange(bool splitAtArea) = 0;
    // The bounds of the snapshot copies: the selection as it was when the change began.
    virtual KX::BoundingBox selectionBoundingRect() const = 0;
    // Every object under change becomes its snapshot moved by the matrix.
    virtual void transformSelection(const KX::Matrix4& m) = 0;
    virtual KX::BoundingBox selectedObjectsBoundingRect() const = 0;
    virtual void commitSelectionChange(const QString& text) = 0;
    virtual void discardSelectionSnapshot() = 0;
    virtual void revertSelectionChange() = 0;

  protected:
    SelectionFrameHost() = default;
    ~SelectionFrameHost() = default;
};

class SelectionTransformItem;

// One of the frame's eight square handles. Its press, moves and release are one drag; its key
// events re-read the modifiers mid-drag. Item data 0 is 11.
class SelectionTransformHandle : public QGraphicsItem
{
  public:
    // Corners are named by the box side they sit on in x, then in y.
    enum Role { MinXMaxY, MaxXMaxY, MinXMinY, MaxXMinY, MinXEdge, MaxXEdge, MaxYEdge, MinYEdge };
    static constexpr int Kind = 11;

    SelectionTransformHandle(SelectionTransformItem* frame, Role role);
    ~SelectionTransformHandle() override;

    Role role() const { return m_role; }
    bool isCorner() const { return m_role <= MaxXMinY; }
    bool dragging() const { return m_dragging; }
    void setDragging(bool on) { m_dragging = on; }
    // Half the side of the square a press hits (scene units): at least the drawn square's.
    void setHitReach(double reach);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

  private:
    QPointF targetFor(QGraphicsSceneMouseEvent* event) const;
    void readModifiers(Qt::KeyboardModifiers modifiers);

    SelectionTransformItem* m_frame;
    Role m_role;
    bool m_shift = false;
    bool m_ctrl = false;
    bool m_dragging = false;
    bool m_rightButton = false;
    double m_hitReach = 0;
};

// The dotted outline with eight handles around the selection: a left drag scales the selected
// objects, a right drag on a corner rotates them, on an edge shears them. A drag is one selection
// change of the host, committed as one undo step at the release. Item data 0 is 10.
class SelectionTransformItem : public QGraphicsPolygonItem
{
  public:
    static constexpr int Kind = 10;

    // The host is not owned and outlives the frame. Built hidden.
    explicit SelectionTransformItem(SelectionFrameHost* host);
    ~SelectionTransformItem() override;

    // Fits the frame to the box (scene coordinates), or hides it when the box has no extent or
    // lies outside the scene.
    void setBounds(const KX::BoundingBox& box);
    // Applies the drag of one handle towards the target.
    void dragHandle(SelectionTransformHandle* handle, const QPointF& handleStart, bool shift, bool ctrl,
                    bool rightButton, double targetX, double targetY);

    // The matrices of the three drags (scene coordinates), from the selection's box at the start
    // of the drag.
    static KX::Matrix4 scaleToBox(const KX::BoundingBox& box, SelectionTransformHandle::Role role,
                                  const QPointF& target, bool shift, bool ctrl);
    static KX::Matrix4 rotateFromCorner(const KX::BoundingBox& box, const QPointF& handleStart,
                                        const QPointF& target, bool shift, bool ctrl);
    static KX::Matrix4 shearFromEdge(const KX::BoundingBox& box, SelectionTransformHandle::Role role,
                                     const QPointF& handleStart, const QPointF& target, bool shift,
                                     bool ctrl);

    // Escape in the middle of a drag: the objects go back to their state at its start, and the
    // rest of the drag does nothing. False when no handle is being dragged.
    bool cancelDrag();
    bool isDragging() const;

    SelectionTransformHandle* handle(SelectionTransformHandle::Role role) const { return m_handles[role]; }
    SelectionFrameHost* host() const { return m_host; }

  protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

  private:
    // Places the corner handles and, from them, the edge handles and the outline.
    void placeCorners(const QPointF& minXMinY, const QPointF& maxXMinY, const QPointF& maxXMaxY,
                      const QPointF& minXMaxY);

    SelectionFrameHost* m_host;
    SelectionTransformHandle* m_handles[8] = {};
    bool m_busy = false;
    // Follows the drawing scene's hit reach while the frame is in one.
    std::unique_ptr<QObject> m_reachListener;
};

} // namespace AnimationEditor
