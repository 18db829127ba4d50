#pragma once

#include <QAbstractItemModel>
#include <QGraphicsScene>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QTransform>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QAction;
class QGraphicsItem;
class QGraphicsSceneContextMenuEvent;
class QMenu;
class QWidget;
class ShowFileModel;

namespace KX {
class Act;
class PreviewProjector;
class ProjectionBus;
class Projector;
class Projectors;
class ShowFileItem;
struct Matrix4;
} // namespace KX

namespace TimeLine {

class PreviewBackgroundItem;
class ProjectorItem;
class StageFrameItem;
class StageHost;

// The stage of the timeline window: a perspective view of the venue seen from depth 1000, with
// the OpenGL preview of the show behind one icon per preview projector, and the projection
// areas of the window's current bus outlined on every projector that maps it. Adding, cloning
// and removing projectors are steps on the projectors' undo stack, as in the projector window;
// an icon drag and the menu's switches edit the setup in place.
// The scene keeps a pointer to the act it shows; the window clears it before the act goes
// away. Main thread only.
class TimeLineScene : public QGraphicsScene
{
    Q_OBJECT

  public:
    // The scene rectangle: a square of this side from -kSceneHalf on both axes (y up in the view).
    static constexpr double kSceneSize = 196607.0;
    static constexpr double kSceneHalf = 98226.0;
    // The laser field: the frame square, output coordinates -32768..32767.
    static constexpr int kFieldHalf = 32768;
    // The eye's depth; stage points at or behind it are clamped to this much before it.
    static constexpr double kStageDepth = 1000.0;
    static constexpr double kNearestDepth = 1.0;

    TimeLineScene(QObject* editor, QWidget* itemsView);
    ~TimeLineScene() override;

    // --- What is shown ---
    // The window that gives the bus, the playhead and the services of the menus.
    void setHost(StageHost* host);
    StageHost* host() const { return m_host; }
    void setAct(KX::Act* act);
    KX::Act* act() const { return m_act; }
    // The clip whose key frames are edited on the stage; null when none.
    void setEditedClip(KX::ShowFileItem* clip);
    KX::ShowFileItem* editedClip() const { return m_editedClip; }
    // The display tick moved the playhead: the stage is repainted, unless its frame stays empty.
    void playheadMoved();
    // Whether a repaint at the playhead shows anything new: false while an empty frame stays
    // empty on a shown stage.
    bool stageFrameChanges();
    QWidget* itemsView() const { return m_itemsView; }
    // The projector setup the stage shows and edits; null without a document.
    KX::Projectors* projectorSetup() const;

    // --- Perspective ---
    // Where a stage point (x, y, depth z) is shown.
    static QPointF stageToScene(double x, double y, double z);
    // A divisor of depth kept in front of the eye.
    static double clampedDepth(double depth) { return depth < kNearestDepth ? kNearestDepth : depth; }
    // Output coordinates of the region matrix on preview P to scene coordinates; none when P's
    // screen lies at the eye's distance.
    static std::optional<QTransform> screenTransform(const KX::PreviewProjector& preview, const KX::Matrix4& m);
    // For the key framer: output to scene coordinates on the first projector mapping the bus.
    QTransform projectorTransform(const KX::ShowFileItem* bus) const;

    // --- Projector icons ---
    // On: the icons at full opacity; off: opacity 0, and mouse activity shows them until they
    // fade out again. Either repaints the whole scene.
    void setLiveMode(bool on);
    bool showProjectors() const { return m_showProjectors; }
    float projectorOpacity() const { return m_opacity; }
    bool fading() const { return m_fadeTimer.isActive(); }
    void rebuildProjectorItems();
    std::vector<QGraphicsItem*> projectorItems() const;
    ProjectorItem* projectorItem(const KX::PreviewProjector* preview) const;
    // A new projector "Projector 1" with one preview at the scene point (depth 0); the mapping
    // window opens with it.
    KX::Projector* addProjectorAt(const QPointF& p);

    // --- Dragging ---
    void setDragging(bool on);
    bool dragging() const { return m_dragging; }
    void setSnapToGrid(bool on);
    QPointF snapToGrid(const QPointF& p) const;

    // --- Menus ---
    // The icon's menu for preview P.
    void execProjectorMenu(QGraphicsSceneContextMenuEvent* event, KX::PreviewProjector* preview);
    // Runs a built menu at a screen point and answers the chosen entry; QMenu::exec by default.
    using MenuRunner = std::function<QAction*(QMenu& menu, const QPoint& at)>;
    void setMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }
    QMenu* deviceMenu() const { return m_deviceMenu; }
    KX::Projector* menuProjector() const { return m_menuProjector; }

    // --- Background ---
    // A new preview item: the old one's GL resources belong to the view's former context.
    void recreateBackgroundItem();
    PreviewBackgroundItem* backgroundItem() const { return m_background; }

  public slots:
    void projectorsRowsInserted(const QModelIndex& parent, int start, int end);
    void projectorsRowsAboutToBeRemoved(const QModelIndex& parent, int start, int end);
    void projectorsDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void projectorsRowsRemoved(const QModelIndex& parent, int start, int end);
    void updateDeviceMenu();
    void selectDevice(QAction* action);
    // One step of the fade after mouse activity: 0.03 less opacity, every 33 ms.
    void fadeOut();

  protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void helpEvent(QGraphicsSceneHelpEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

  private:
    void drawBusOutlines(QPainter* painter, const KX::ProjectionBus* bus) const;
    void frameMayHaveChanged();
    void applyOpacity(float opacity);
    // Follows the model of the items view (set on the view after the scene was made).
    void watchModel();
    ShowFileModel* showModel() const;
    KX::ShowFileItem* modelItem(const QModelIndex& index) const;
    bool underSetup(const KX::ShowFileItem* item) const;
    void deleteIcon(KX::ShowFileItem* preview);
    QAction* runMenu(QMenu& menu, const QPoint& at);
    bool running() const;

    QWidget* m_itemsView = nullptr;
    StageHost* m_host = nullptr;
    KX::Act* m_act = nullptr;
    KX::ShowFileItem* m_editedClip = nullptr;
    float m_opacity = 1.0f;
    std::map<const KX::PreviewProjector*, ProjectorItem*> m_projectorItems;
    PreviewBackgroundItem* m_background = nullptr;
    // The flat frame where the view paints without OpenGL, and the tick's probe of a change.
    StageFrameItem* m_frameItem = nullptr;
    KX::Projector* m_menuProjector = nullptr;
    QMenu* m_deviceMenu = nullptr;
    double m_gridStep = 20000.0;
    bool m_snap = true;
    bool m_dragging = false;
    bool m_showProjectors = true;
    QTimer m_fadeTimer;
    QImage m_vignette;
    QPointer<QAbstractItemModel> m_watchedModel;
    MenuRunner m_menuRunner;
};

} // namespace TimeLine
