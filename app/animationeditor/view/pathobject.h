#pragma once

#include "app/animationeditor/view/strokerecording.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/paintable.h"
#include "engine/geometry/kernel/pathnode.h"
#include "engine/geometry/kernel/vector.h"

#include <QGraphicsObject>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <cstdint>
#include <vector>

namespace KX {
struct BoundingBox;
class Path;
class ShowFileItem;
} // namespace KX

namespace AnimationEditor {

class EditorHost;
class HandleGroup;
class VectorItem;

namespace PathCommands {
struct Context;
}

// The scene item of one laser object of the shown frame, or, as a ghost, of a whole frame (the
// previous one). The object paints itself through this item (a Paintable on the scene's
// painter): blanked segments (both ends black) are grey and dashed, a one-node path is a dot,
// a ghost is all teal. It carries the node handles of its paths while the select tool is active
// and turns presses, drags, double clicks, the context menu and colour drops into edits.
// Item data key 0 tells the kind: 1 path overlay, 2 node handle, 33 ghost. Main thread only.
class PathObject : public QGraphicsObject, public KX::Paintable
{
  public:
    static constexpr int KindKey = 0;
    static constexpr int PathKind = 1;
    static constexpr int HandleKind = 2;
    static constexpr int GhostKind = 33;

    // The item is not owned; it must outlive the scene item or be followed by updateFromModel.
    PathObject(KX::ShowFileItem* item, bool ghost);
    ~PathObject() override;

    KX::ShowFileItem* item() const { return showItem; }
    bool isGhost() const { return ghost; }
    bool isInactive() const { return inactive; }
    // Re-reads visibility, activity and node handles from the object; the geometry is rebuilt
    // when next asked for. The view matrix is the editor's view transform.
    void updateFromModel(const KX::Matrix4& viewMatrix);
    // Shows the item as `source` moved by the offset (scene units) in the drawing plane, which it
    // must equal: nothing is rebuilt while only the offset changes. Any later updateFromModel
    // shows the item itself again.
    void showMovedCopyOf(const KX::ShowFileItem* source, const QPointF& offset,
                         const KX::Matrix4& viewMatrix);
    // Forgets the source (which may go away); what is shown stays until the next update.
    void forgetMovedSource();

    // The painter path of one path through the matrix, each node placed minus the origin.
    static QPainterPath painterPath(const KX::Matrix4& viewMatrix, const KX::Path& path,
                                    const QPointF& origin);

    // The editor the scene belongs to (null outside an editor scene).
    EditorHost* host() const;
    const KX::Matrix4& viewMatrix() const { return m_viewMatrix; }
    // What the path commands need of this overlay and its editor.
    PathCommands::Context commandContext() const;
    // True while handles are rebuilt (node edits are refused meanwhile).
    bool rebuildingHandles() const { return m_rebuildingHandles; }
    // The node handles: child items, one per node, in path and node order.
    int handleCount() const;
    VectorItem* handle(int i) const;
    // The hit reach of every handle (scene units, see VectorItem::setHitReach).
    void setHandleReach(double reach);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // --- Paintable ---
    void drawAccent(const KX::Vector& point, double intensity) override;
    void drawLine(const KX::Vector& a, const KX::Vector& b, const KX::GradientFill* fill) override;
    void drawQuadratic(const KX::Vector& p0, const KX::Vector& c, const KX::Vector& p1,
                       const KX::GradientFill* fill) override;
    void drawCubic(const KX::Vector& p0, const KX::Vector& c1, const KX::Vector& c2, const KX::Vector& p1,
                   const KX::GradientFill* fill) override;

    // Ends the overlay's segment or plain drag in progress, reverted, nothing recorded.
    void abortDrag();
    // Ends every path overlay and node handle drag in the scene that way.
    static void abortDrags(QGraphicsScene* scene);

  protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

  private:
    const KX::ShowFileItem* shown() const;
    void makeInactive();
    void updateNodeHandles();
    void updateGroupBox(size_t group);
    void removeNodeHandles();
    void updateGeometry() const;
    void updateHitShape() const;
    // Lets the shown object (or the ghost frame's visible objects) render through this item.
    void renderShown(const KX::BoundingBox& clip) const;
    void drawPointLinks(const KX::Path& path);
    KX::Vector toFrame(const QPointF& scenePoint, bool snap) const;
    QPointF toItem(const KX::Vector& v) const;
    double penWidth(double width) const;
    QPen strokePen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) const;
    // Solid strokes of one pen are gathered into one path: stroking thousands of short pieces
    // one by one is what makes a long path slow to draw.
    QPainterPath& batchFor(const QPen& pen, const QPointF& start);
    void flushBatch();
    void drawPieces(const KX::Vector* points, int count, const KX::GradientFill* fill, int depth);
    bool previewPathColor(const QPointF& scenePos, const QColor& colour);
    void undoPathColorPreview();
    bool selectionTakesDrop() const;
    bool handleNear(const QPointF& scenePos) const;

    KX::ShowFileItem* objectSnapshot = nullptr;
    KX::Path* editedPath = nullptr;
    QPainter* painter = nullptr;
    KX::ShowFileItem* showItem;
    const KX::ShowFileItem* movedSource = nullptr;
    bool ghost;
    // The hit band: rebuilt lazily, apart from the outline and bounds, since stroking a long
    // path is what a drag would otherwise pay on every step.
    mutable QPainterPath outline;
    mutable QPainterPath hitShape;
    mutable QPainterPath accentDiscs;
    // What the render of points-only paths adds to the hit area.
    mutable QPainterPath collectedShape;
    mutable double strokeFactor = 1;
    // The largest accent intensity of the shown nodes.
    mutable double maxAccent = 0;
    // The dashed band as last painted outside a handle drag.
    QPainterPath paintedBand;
    mutable bool geometryDirty = true;
    mutable bool hitShapeDirty = true;
    mutable QRectF bounds;
    mutable bool collectingShape = false;
    bool paintSelected = false;
    bool inactive;
    bool m_rebuildingHandles = false;
    KX::Vector lastDragOffset;
    KX::Vector dragStart;
    bool moveStarted = false;
    int32_t dragSegment = 0;
    bool segmentDrag = false;
    bool m_pressed = false;
    KX::Matrix4 m_viewMatrix;
    QPainterPath batch;
    QPen batchPen;
    // What the last handle update changed: a few nodes (the area around them) or everything.
    bool m_changedAll = true;
    // Device pixels per item unit in the running paint.
    double deviceScale = 1;
    QRectF m_changedArea;
    // The largest accent intensity of the nodes about the changed ones.
    double m_changedAccent = 0;
    // The handles in path and node order (the child items are asked for nothing on a rebuild),
    // in groups of this many consecutive handles.
    static constexpr size_t HandlesPerGroup = 64;
    std::vector<VectorItem*> m_handles;
    std::vector<HandleGroup*> m_groups;
    // The paths as the handles were last configured from them.
    struct NodeRecord {
        std::vector<KX::PathNode> nodes;
        bool closed = false;
        bool pointsOnly = false;
    };
    std::vector<NodeRecord> m_handleNodes;
    KX::Matrix4 m_handleMatrix;
    QPointF m_handleOrigin;
    double m_handleReach = 0;
    // The last paint of the whole object, played back while what it was painted from stays:
    // the shown object and its nodes, the place, the zoom and the selection.
    struct StrokeKey {
        const KX::ShowFileItem* item = nullptr;
        uint64_t fingerprint = 0;
        QPointF origin;
        KX::Matrix4 viewMatrix;
        QTransform scale;
        bool antialiased = false;
        bool selected = false;
        bool operator==(const StrokeKey& o) const;
    };
    bool wholeObjectIn(const KX::BoundingBox& clip) const;
    mutable StrokeRecording m_strokes;
    StrokeKey m_strokeKey;
    // After a moved copy is taken over, the geometry moved along is kept for as long as the
    // object's nodes stay as they were then (stroking the hit band again is the slow part).
    bool m_geometryKept = false;
    uint64_t m_keptFingerprint = 0;
};

} // namespace AnimationEditor
