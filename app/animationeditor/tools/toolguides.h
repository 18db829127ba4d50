#pragma once

#include <QPointer>
#include <QPointF>

#include <vector>

class QAbstractGraphicsShapeItem;
class QGraphicsEllipseItem;
class QGraphicsItem;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QRectF;
class QGraphicsScene;
class QPen;

namespace AnimationEditor {

class CrossHairItem;
class RayItem;
class ToolHost;

// Translucent white, one device pixel at any zoom.
QPen guidePen();
// Gives a guide the guide pen and item data 0 = 0, so the scene's press tests never take it
// for an editable item.
void markAsGuide(QAbstractGraphicsShapeItem& item);
void markAsGuide(QGraphicsLineItem& item);

// The construction guides one tool shows, by slot: each item is made and put into the host's
// drawing scene on first use and moved on every later use; clear() takes them all out and
// deletes them. A tool keeps to one kind of item per slot.
class ToolGuides
{
  public:
    explicit ToolGuides(ToolHost& host) : m_host(host) {}
    ~ToolGuides();
    ToolGuides(const ToolGuides&) = delete;
    ToolGuides& operator=(const ToolGuides&) = delete;

    CrossHairItem* cross(int slot, bool withCircle, const QPointF& at);
    RayItem* ray(int slot, const QPointF& origin, double angle);
    QGraphicsEllipseItem* circle(int slot, const QPointF& centre, double radius);
    QGraphicsLineItem* line(int slot, const QPointF& a, const QPointF& b);
    QGraphicsRectItem* rect(int slot, const QRectF& r);
    void clear();
    bool isEmpty() const;

  private:
    QGraphicsItem* at(int slot) const;
    void put(int slot, QGraphicsItem* item);

    ToolHost& m_host;
    // The scene deletes its items when it goes first; the pointer tells.
    QPointer<QGraphicsScene> m_scene;
    bool m_inScene = false;
    std::vector<QGraphicsItem*> m_items;
};

} // namespace AnimationEditor
