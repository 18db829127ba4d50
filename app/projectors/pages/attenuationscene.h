#pragma once

#include "engine/geometry/kernel/boundingbox.h"

#include <QBrush>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <vector>

namespace KX {
class AttenuationArea;
}

namespace Settings {

class SettingsPageAttenuation;

// Bits of a zone's stored shape that a drag moves.
enum AttenuationDragMask : unsigned {
    DragFirstX = 0x001,
    DragSecondX = 0x002,
    DragFirstY = 0x100,
    DragSecondY = 0x200,
    DragWhole = 0x303,
};

// Half the side of a zone's drag handles, in frame units; also how far outside a zone a press
// still hits it.
constexpr double AttenuationHandleReach = 400.0;

// The zone rectangle with its minimum corner first, whatever order the corners are stored in.
QRectF normalisedZoneRect(const KX::BoundingBox& shape);
// Which coordinates a press at `pos` on a zone with rectangle `r` moves: the corner handles
// first, then the edge midpoints, which win where both are hit; the whole zone otherwise.
unsigned attenuationDragMask(const QRectF& r, const QPointF& pos);
// The start shape with the masked coordinates moved by the delta, corners normalised so a zone
// dragged inside out keeps attenuating.
KX::BoundingBox draggedZoneShape(const KX::BoundingBox& start, unsigned mask, const QPointF& delta);

// One zone drawn as its darkening over the scene's yellow, with a dotted outline and eight
// handles. Item data 0 holds its zone index.
class AttenuationAreaItem : public QGraphicsItem
{
  public:
    AttenuationAreaItem() = default;
    ~AttenuationAreaItem() override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setArea(const KX::AttenuationArea& area);

    QRectF rect;
    QBrush brush = Qt::NoBrush;
    QPainterPath path;
};

// The whole frame of one projector (scene units are frame units, y up) with one item per zone
// of the page's folder; drags write zone shapes directly, a double click on empty space adds a
// zone. Main thread only.
class AttenuationScene : public QGraphicsScene
{
    Q_OBJECT

  public:
    AttenuationScene(QObject* parent, SettingsPageAttenuation* page);

    const std::vector<AttenuationAreaItem*>& items() const { return m_items; }
    AttenuationAreaItem* grabbedItem() const { return m_grabbed; }
    unsigned dragMask() const { return m_mask; }

  public slots:
    void createItems();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;

  private:
    AttenuationAreaItem* zoneItemAt(const QPointF& pos) const;
    KX::AttenuationArea* zoneOf(const AttenuationAreaItem* item) const;
    // Writes the start shape moved to `pos`; false when the grabbed zone is gone.
    bool applyDrag(const QPointF& pos);

    SettingsPageAttenuation* m_page;
    std::vector<AttenuationAreaItem*> m_items;
    AttenuationAreaItem* m_grabbed = nullptr;
    unsigned m_mask = 0;
    KX::BoundingBox m_startShape;
    QPointF m_pressPos;
};

} // namespace Settings
