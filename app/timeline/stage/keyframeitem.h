#pragma once

#include "engine/effects/keyframestate.h"

#include <QGraphicsPolygonItem>
#include <QPointF>

#include <array>
#include <cstdint>

namespace TimeLine {

class KeyFrameCornerItem;
class KeyFrameItemHost;

// The marker: the outline of the clip's frame in its key-frame state at the playhead, filled
// with the clip's content there. Its item coordinates are frame coordinates (it sits at the
// origin of the key framer's root item). Dragging it moves the key frame at the playhead.
class KeyFrameItem : public QGraphicsPolygonItem
{
  public:
    explicit KeyFrameItem(KeyFrameItemHost* keyFramer);

    // Places the outline and the corners for the state.
    void setKeyFrame(bool rotateAlongPath, const KX::KeyFrameState& state);

    KeyFrameItemHost* keyFramer() const { return m_keyFramer; }
    KeyFrameCornerItem* corner(int i) const { return i >= 0 && i < 4 ? m_corners[size_t(i)] : nullptr; }

    // The time whose state is shown; set by the key framer.
    int64_t time = 0;
    // The key frame the last press found or inserted; the corners use it too.
    int32_t keyIndex = -1;

  protected:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

  private:
    void moveTo(const QPointF& at);

    KeyFrameItemHost* m_keyFramer;
    QPointF m_pressPosition;
    bool m_pressed = false;
    std::array<KeyFrameCornerItem*, 4> m_corners{};
};

} // namespace TimeLine
