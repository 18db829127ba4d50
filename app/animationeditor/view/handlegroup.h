#pragma once

#include <QGraphicsItem>
#include <QRectF>

namespace AnimationEditor {

// A run of consecutive node handles of one path overlay, drawn by nothing itself. Its box holds
// every handle of the run with its handle lines, so the scene skips the whole run when a repaint
// or a dirty pass does not reach the box: an overlay of thousands of handles is then not walked
// handle by handle for the small area a node drag repaints. The scene's index leaves out items
// inside such a box: they are found from their overlay down (scene item queries do that, the
// collision query of an item does not). Main thread only.
class HandleGroup : public QGraphicsItem
{
  public:
    explicit HandleGroup(QGraphicsItem* overlay);

    // The box of the handles in this group's coordinates; a change is announced to the scene.
    void setBox(const QRectF& box);
    const QRectF& box() const { return m_box; }

    QRectF boundingRect() const override { return m_box; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

  private:
    QRectF m_box;
};

} // namespace AnimationEditor
