#pragma once

#include <QGraphicsItem>
#include <QLineF>

#include <vector>

namespace KX {
class Frame;
struct Matrix4;
} // namespace KX

namespace AnimationEditor {

class EditorHost;

// The moves the laser makes dark between the paths of the shown frame: dashed from each path's
// end to the next path's start, dotted from the last end back to the first start (the move that
// closes the loop when the frame is drawn again). Hidden until the editor's "Show Blanking".
class BlankingItem : public QGraphicsItem
{
  public:
    struct Moves
    {
        std::vector<QLineF> between;
        QLineF back;
        bool hasBack = false;
    };

    // The host is not owned and outlives the item.
    explicit BlankingItem(EditorHost* host);

    // The moves of the frame's vector objects, in scene coordinates through the view matrix.
    static Moves blankedMoves(const KX::Frame& frame, const KX::Matrix4& viewMatrix);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    EditorHost* m_host;
};

} // namespace AnimationEditor
