#pragma once

#include <QGraphicsItem>
#include <QRectF>

namespace AnimationEditor {

// A run of consecutive node handles of one path overlay, drawn by nothing itself. Its box holds
// every handle of the run with its handle lines. The scene's index leaves out items inside such a
// box and finds them from their overlay down, skipping whole runs whose box misses the point or
// area asked for (the collision query of an item does not look there: ask the scene by area).
// So a press or a join test meets a few dozen handles, not thousands, and the index is not
// rebuilt for thousands of handles when an overlay's box changes. Main thread only.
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
