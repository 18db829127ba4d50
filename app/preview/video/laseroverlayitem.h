#pragma once

#include <QGraphicsItem>
#include <QPainterPath>

#include <memory>

namespace KX {
class Frame;
}

// Over the media of the video surface: blacks out what the frame's mask objects exclude and
// draws the source projector's laser frame as lines. The mask paths are rebuilt when a frame
// arrives, never while painting. Main thread.
class LaserOverlayItem : public QGraphicsItem
{
  public:
    LaserOverlayItem();
    ~LaserOverlayItem() override;

    void setMasking(bool on) { m_masking = on; }
    bool masking() const { return m_masking; }
    // Switching it off releases the held frame at once.
    void setDrawing(bool on);
    bool drawing() const { return m_drawing; }
    // Takes the frame; kept only while drawing.
    void setFrame(std::unique_ptr<KX::Frame> frame);
    const KX::Frame* frame() const { return m_frame.get(); }

    float lineWidth = 300.0f; // frame units

    const QPainterPath& oddEvenMask() const { return m_oddEven; }
    const QPainterPath& windingMask() const { return m_winding; }
    const QPainterPath& inverseOddEvenMask() const { return m_inverseOddEven; }
    const QPainterPath& inverseWindingMask() const { return m_inverseWinding; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    QPainterPath m_oddEven;
    QPainterPath m_winding;
    QPainterPath m_inverseOddEven;
    QPainterPath m_inverseWinding;
    std::unique_ptr<KX::Frame> m_frame;
    bool m_masking = false;
    bool m_drawing = false;
};
