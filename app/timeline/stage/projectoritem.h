#pragma once

#include "engine/model/previewprojector.h"

#include <QByteArray>
#include <QGraphicsPixmapItem>

namespace TimeLine {

// The icon of one preview projector on the stage: placed at the preview's stage point, turned by
// its rotation, labelled with its projector's name. Dragging moves the preview (or, with Shift,
// its aim point) on the snapped grid, in place and without an undo step, as the stage's own
// projector edits are. Owned by the stage scene, which keeps it in step with the preview.
class ProjectorItem : public QGraphicsPixmapItem
{
  public:
    // The scene's tag for projector icons in item data slot 0.
    static constexpr int kItemTag = 983;

    explicit ProjectorItem(KX::PreviewProjector* preview);

    KX::PreviewProjector* previewProjector() const { return preview; }
    const QByteArray& labelText() const { return label; }

    // Places and turns the icon; redraws its picture when the label (with checkLabel), the image
    // (with checkImage), the index or the more-than-one state changed.
    void updateProjector(const KX::PreviewProjector::StagePoint& position, const std::string& image,
                         const std::string& name, int count, int index, bool checkLabel, bool checkImage);
    // The HTML tip: the projector's name, the busses it shows and its device.
    void updateToolTip();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

  private:
    // Writes the snapped scene point into the preview (or its aim point) and notifies.
    void dragTo(const QPointF& scenePos, bool aim);

    bool dragging = false;
    bool dirty = true;
    bool multiple = false;
    int index = 0;
    KX::PreviewProjector* preview = nullptr;
    QByteArray label;
    QByteArray imageData;
};

} // namespace TimeLine
