#pragma once

#include "engine/geometry/kernel/matrix4.h"

#include <QGraphicsItem>
#include <QPainterPath>
#include <QPolygonF>

#include <cstdint>
#include <vector>

namespace KX {
class ShowFileItem;
}

namespace AnimationEditor {

// The scene item of one laser object of the shown frame, or, as a ghost, of a whole frame (the
// previous one). It records the object's strokes once per model change, in drawing-scene
// coordinates and one painter path per colour, so a repaint only strokes what it kept. Blanked
// segments (both ends black) show as a translucent grey dashed line; a ghost is all teal.
// Item data key 0 tells the kind: 1 path overlay, 33 ghost.
class PathObject : public QGraphicsItem
{
  public:
    static constexpr int KindKey = 0;
    static constexpr int PathKind = 1;
    static constexpr int GhostKind = 33;

    // The item is not owned; it must outlive the scene item or be followed by updateFromModel.
    PathObject(KX::ShowFileItem* item, bool ghost);

    KX::ShowFileItem* item() const { return m_item; }
    bool isGhost() const { return m_ghost; }
    // Records the strokes again from the item, through the view matrix.
    void updateFromModel(const KX::Matrix4& viewMatrix);
    // Shows the item as `source` moved by the offset (scene units) in the drawing plane, which it
    // must equal: the strokes are recorded from the source once and then only moved. Any later
    // updateFromModel records from the item again.
    void showMovedCopyOf(const KX::ShowFileItem* source, const QPointF& offset, const KX::Matrix4& viewMatrix);
    // Forgets the source (which may go away); what is shown stays.
    void forgetMovedSource() { m_movedSource = nullptr; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    // Straight runs are kept as polylines, which the raster engine strokes much faster than
    // general painter paths; curves stay paths.
    struct Stroke
    {
        uint32_t colour = 0;
        std::vector<QPolygonF> lines;
        QPainterPath curves;
    };
    // Records the strokes of `source` through the view matrix.
    void record(const KX::ShowFileItem* source, const KX::Matrix4& viewMatrix);

    KX::ShowFileItem* m_item;
    const KX::ShowFileItem* m_movedSource = nullptr;
    bool m_ghost;
    std::vector<Stroke> m_strokes;
    std::vector<QPolygonF> m_blanked;
    QPainterPath m_accents;
    QRectF m_bounds;
};

} // namespace AnimationEditor
