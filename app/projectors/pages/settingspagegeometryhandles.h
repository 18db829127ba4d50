#pragma once

#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QObject>
#include <QPointF>

class QDoubleSpinBox;

namespace Settings {

class SettingsPageGeometry;

// The three kinds of handle in the geometry page's preview. They never move themselves: a drag,
// an arrow key or a corner spin box becomes a move of the page's corners, and the page lays the
// handles out again. Main thread only.

// What a handle keeps of a left-button drag: deltas are handed on as they come, so the page
// sees the whole drag as a chain of small moves.
struct HandleDrag
{
    bool dragging = false;
    QPointF applied;

    void press(QGraphicsSceneMouseEvent* event, QGraphicsItem* item);
    // The part of the drag not handed on yet; (0, 0) when no drag runs.
    QPointF take(QGraphicsSceneMouseEvent* event);
    // True when the release ends a left-button drag (its last part is then in `rest`).
    bool release(QGraphicsSceneMouseEvent* event, QGraphicsItem* item, QPointF& rest);
};

// An arrow key's step: one five-hundredth of the output square, in output units.
constexpr double HandleKeyStep = 65536.0 / 500.0;
// The move for an arrow key, or (0, 0) for any other key.
QPointF arrowKeyDelta(int key);

// The whole output quadrilateral: dragging it moves all four corners; PageUp and PageDown step
// the page's rotation, wrapping around its range.
class SettingsPageGeometryPoly : public QObject, public QGraphicsPolygonItem
{
    Q_OBJECT

  public:
    explicit SettingsPageGeometryPoly(SettingsPageGeometry* page);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

  private:
    void colourAll(const QColor& colour);

    SettingsPageGeometry* m_page;
    HandleDrag m_drag;
};

// One corner: a square of ten view pixels, bound to the corner's two spin boxes on the page.
class SettingsPageGeometryDot : public QObject, public QGraphicsRectItem
{
    Q_OBJECT

  public:
    SettingsPageGeometryDot(SettingsPageGeometry* page, int index);

    int index() const { return m_index; }
    // The coordinate tip for this corner at its current position.
    QString toolTipText() const;
    void setColour(const QColor& colour);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  public slots:
    void resizeEvent(double w, double h);
    // A corner spin box was edited: the corner goes to the entered coordinates.
    void updatePos();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

  private:
    SettingsPageGeometry* m_page;
    int m_index;
    // Breaks the loop between the dot and its spin boxes.
    bool m_updating = false;
    QString m_format;
    QDoubleSpinBox* m_spinX;
    QDoubleSpinBox* m_spinY;
    HandleDrag m_drag;
};

// One edge, from corner index to corner (index + 1) % 4; its cursor points across it.
class SettingsPageGeometryLine : public QObject, public QGraphicsLineItem
{
    Q_OBJECT

  public:
    SettingsPageGeometryLine(SettingsPageGeometry* page, int index);

    int index() const { return m_index; }
    QString toolTipText() const;
    void setColour(const QColor& colour);
    // Sets the cursor for the edge's angle when that falls into another zone.
    void updateCursor();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  public slots:
    void resizeEvent(double w, double h);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    SettingsPageGeometry* m_page;
    int m_index;
    int m_zone = -1;
    QString m_format;
    HandleDrag m_drag;
};

} // namespace Settings
