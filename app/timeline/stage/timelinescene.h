#pragma once

#include <QGraphicsScene>

#include <vector>

class QGraphicsItem;
class QGraphicsRectItem;
class QWidget;

namespace KX {
class Act;
} // namespace KX

namespace TimeLine {

class StageFrameItem;
class StageHost;

// The stage of the timeline window: the act's frame at the playhead in a square laser field on a
// dark background and, with show-projectors on, the outlines of the show's projectors. The scene
// keeps a pointer to the act it shows; the window clears it before the act goes away.
class TimeLineScene : public QGraphicsScene
{
    Q_OBJECT

  public:
    // Scene coordinates of the laser field: a square of this side centred on the origin.
    static constexpr double kFieldSize = 1000.0;

    TimeLineScene(QObject* editor, QWidget* itemsView);
    ~TimeLineScene() override;

    // --- What is shown ---
    void setHost(StageHost* host);
    StageHost* host() const { return m_host; }
    void setAct(KX::Act* act);
    KX::Act* act() const { return m_act; }
    QWidget* itemsView() const { return m_itemsView; }

    // --- Projectors ---
    void setShowProjectors(bool show);
    bool showProjectors() const { return m_showProjectors; }
    // Rebuilds the projector outlines from the act's show (projectors added or moved).
    void rebuildProjectorItems();
    const std::vector<QGraphicsItem*>& projectorItems() const { return m_projectorItems; }

    // --- Background ---
    // Drops and rebuilds the background item (needed after the view's GL context changed).
    void recreateBackgroundItem();
    QGraphicsItem* backgroundItem() const;

  private:
    QWidget* m_itemsView = nullptr;
    StageHost* m_host = nullptr;
    KX::Act* m_act = nullptr;
    bool m_showProjectors = true;
    QGraphicsRectItem* m_background = nullptr;
    StageFrameItem* m_frameItem = nullptr;
    std::vector<QGraphicsItem*> m_projectorItems;
};

} // namespace TimeLine
