#pragma once

#include <QAbstractItemModel>
#include <QGraphicsScene>
#include <QPointer>
#include <QTimer>

#include <vector>

class QGraphicsItem;
class QWidget;

namespace KX {
class Act;
} // namespace KX

namespace TimeLine {

class StageFrameItem;
class StageHost;

// The stage of the timeline window: the act's frame at the playhead in the square laser field on
// a dark background and, with show-projectors on, the outlines of the show's preview projectors
// at their stage places. The scene keeps a pointer to the act it shows; the window clears it
// before the act goes away. Main thread only.
class TimeLineScene : public QGraphicsScene
{
    Q_OBJECT

  public:
    // The scene rectangle: a square of this side from -kSceneHalf on both axes.
    static constexpr double kSceneSize = 196607.0;
    static constexpr double kSceneHalf = 98226.0;
    // The laser field: the frame square, output coordinates -32768..32767 (y up on screen).
    static constexpr int kFieldHalf = 32768;

    TimeLineScene(QObject* editor, QWidget* itemsView);
    ~TimeLineScene() override;

    // --- What is shown ---
    // The window that gives the bus and the playhead; without one the frame at 0 on no bus.
    void setHost(StageHost* host);
    StageHost* host() const { return m_host; }
    // Also rebuilds the projector outlines from the act's document.
    void setAct(KX::Act* act);
    KX::Act* act() const { return m_act; }
    // The display tick moved the playhead: the stage is repainted, unless its frame stays empty.
    void playheadMoved();
    QWidget* itemsView() const { return m_itemsView; }

    // --- Projectors ---
    // On: the projector items at full opacity; off: opacity 0, and mouse activity on the stage
    // shows them until they fade out again. Either repaints the whole scene.
    void setShowProjectors(bool show);
    bool showProjectors() const { return m_showProjectors; }
    float projectorOpacity() const { return m_opacity; }
    bool fading() const { return m_fadeTimer.isActive(); }
    // Rebuilds the projector outlines (projectors added, removed or moved). Done by itself when
    // the items view's show tree model reports a change in the projector setup.
    void rebuildProjectorItems();
    const std::vector<QGraphicsItem*>& projectorItems() const { return m_projectorItems; }
    // Where a stage point (x, y, depth z) is shown: the perspective seen from depth 1000.
    static QPointF stageToScene(double x, double y, double z);

    // --- Background ---
    // Drops and rebuilds the plain rectangle of the laser field behind everything (needed after
    // the view's GL context changed).
    void rebuildFieldRectangle();
    QGraphicsItem* fieldRectangle() const { return m_background; }

  public slots:
    // One step of the fade after mouse activity: 0.03 less opacity, every 33 ms.
    void fadeOut();

  protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

  private slots:
    // Projector changes rebuild the outlines; any other change repaints the frame.
    void treeRowsChanged(const QModelIndex& parent);
    void treeDataChanged(const QModelIndex& topLeft);

  private:
    void clearProjectorItems();
    void frameMayHaveChanged();
    void applyOpacity(float opacity);
    // Follows the model of the items view (set on the view after the scene was made).
    void watchModel();
    bool inProjectorSetup(const QModelIndex& index) const;

    QWidget* m_itemsView = nullptr;
    StageHost* m_host = nullptr;
    KX::Act* m_act = nullptr;
    bool m_showProjectors = true;
    float m_opacity = 1.0f;
    QTimer m_fadeTimer;
    QGraphicsItem* m_background = nullptr;
    StageFrameItem* m_frameItem = nullptr;
    std::vector<QGraphicsItem*> m_projectorItems;
    QPointer<QAbstractItemModel> m_watchedModel;
};

} // namespace TimeLine
