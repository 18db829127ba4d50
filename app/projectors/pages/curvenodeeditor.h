#pragma once

#include "engine/output/projector/curvevalue.h"

#include <QFrame>
#include <QPointF>

class QPainter;

namespace KX {
class LaserSettings;
}

namespace Settings {

// The node editing both curve editors share: a press on empty space adds a node, a press on a
// node grabs it (a right-button press removes it where allowed), a drag moves the grabbed node,
// and the release ends the drag after one last move. The laser keeps its curve sorted; during a
// drag the editor edits its own copy in press-time order, so the grabbed node stays the one
// that moves when it passes a neighbour.
class CurveNodeEditor : public QFrame
{
    Q_OBJECT

  public:
    explicit CurveNodeEditor(QWidget* parent = nullptr) : QFrame(parent) {}

    int selectedNode() const { return m_selected; }
    // Index of the first node of the stored curve whose square holds the point, or -1.
    int nodeAt(const QPoint& pos) const;

  protected:
    // The laser edited (null: the editor ignores the mouse) and its curve.
    virtual KX::LaserSettings* laser() const = 0;
    virtual const KX::CurvePointList& curveOf(const KX::LaserSettings& laser) const = 0;
    virtual void storeCurve(KX::LaserSettings& laser, const KX::CurvePointList& curve) = 0;
    // Between curve points and pixels of the contents rectangle.
    virtual QPointF curvePoint(const KX::LaserSettings& laser, const QPoint& pixel) const = 0;
    virtual QPointF nodePixel(const KX::LaserSettings& laser, const std::pair<double, double>& point) const = 0;
    // Where a new node goes in a curve of that many nodes; whether a node may be removed; how a
    // dragged node is held.
    virtual size_t newNodeIndex(size_t count) const = 0;
    virtual bool removable(size_t index, size_t count) const = 0;
    virtual void constrain(QPointF& point, size_t index, size_t count) const;
    // After a press that grabbed or made a node, and after every move, at the mouse's curve point.
    virtual void pressed(const KX::LaserSettings& laser, const QPointF& point) = 0;
    virtual void moved(const KX::LaserSettings& laser, const QPointF& point) = 0;

    // The stored curve's nodes as 7 x 7 squares, the selected one yellow.
    void paintNodes(QPainter& painter, const KX::LaserSettings& laser) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool m_dragging = false;
    int m_selected = -1;
    KX::CurvePointList m_working;
};

} // namespace Settings
