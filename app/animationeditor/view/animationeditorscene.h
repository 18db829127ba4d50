#pragma once

#include "app/animationeditor/grid/drawinggrid.h"

#include <QGraphicsScene>

#include <vector>

class QGraphicsView;
class QMimeData;

namespace KX {
class Frame;
class ShowFileItem;
} // namespace KX

namespace AnimationEditor {

class AnimationEditorItemView;
class EditorHost;

// The scene of the drawing area: hands mouse and key events with the constrained pointer to the
// current tool, remembers the last left press in frame coordinates, and takes drops (show items
// previewed in the shown frame and inserted as one undo step, colours, images).
class AnimationEditorScene : public QGraphicsScene
{
    Q_OBJECT

  public:
    static constexpr const char* InternalFormat = "application/kxlib-internal";

    // The host and the item view are not owned and outlive the scene.
    AnimationEditorScene(QObject* parent, EditorHost* host, AnimationEditorItemView* itemView);
    ~AnimationEditorScene() override;

    void setAspectRatio(double aspectRatio);
    double aspectRatio() const { return m_aspectRatio; }
    // The rectangle again from the stored ratio and the host's view matrix.
    void updateSceneRect();

    EditorHost* host() const { return m_host; }
    AnimationEditorItemView* itemView() const { return m_itemView; }
    const Node& pressPoint() const { return m_pressPoint; }
    // Half the side of a node handle's hit square in scene units: this many pixels of the view
    // showing the scene (0 before a view is known). Presses and zoom steps follow the view.
    static constexpr double HandleHitPixels = 6;
    double handleReach() const { return m_handleReach; }
    void followViewScale(const QGraphicsView* view);

  signals:
    // The reach changed: other small targets (the transform frame's handles) follow it.
    void handleReachChanged(double reach);

  public:
    // Items previewed by an internal drag in progress.
    const std::vector<KX::ShowFileItem*>& dragItems() const { return m_dragItems; }

    // The frame objects the payload carries (a dragged frame gives its objects); new items owned
    // by the caller. The anchor becomes the centre of their vector objects. Everything decoded
    // that a frame cannot hold is deleted.
    static std::vector<KX::ShowFileItem*> decodeDropItems(const KX::Frame* frame, Node& anchor,
                                                          const QMimeData* data);

  protected:
    bool event(QEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

  private:
    Node pointOf(QGraphicsSceneMouseEvent* event);
    void moveDragItems(const QPointF& scenePos);
    // Takes the previewed items out of the frame and deletes them.
    void discardDragItems();

    EditorHost* m_host;
    AnimationEditorItemView* m_itemView;
    Node m_pressPoint;
    std::vector<KX::ShowFileItem*> m_dragItems;
    Node m_dragAnchor;
    double m_aspectRatio = 1.0;
    double m_handleReach = 0;
};

} // namespace AnimationEditor
