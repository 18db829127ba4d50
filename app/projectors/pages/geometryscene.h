#pragma once

#include <QGraphicsScene>
#include <QImage>

namespace Settings {

class SettingsPageGeometry;

// The scene of the geometry page's preview, in output coordinates: the handles, the grid, and a
// picture the user drops on the view to line the output up against (a photograph of the venue).
// The picture lives only here: it is stored nowhere and goes with the page.
class GeometryScene : public QGraphicsScene
{
    Q_OBJECT

  public:
    explicit GeometryScene(SettingsPageGeometry* page);

    const QImage& picture() const { return m_picture; }
    // Where the picture is drawn: its longer side spans the output square, centred, aspect kept;
    // empty without picture.
    QRectF pictureRect() const;
    // The coordinate tip of the topmost corner or edge at a scene point; empty elsewhere.
    QString toolTipAt(const QPointF& scenePos) const;

  protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void helpEvent(QGraphicsSceneHelpEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

  private:
    SettingsPageGeometry* m_page;
    QImage m_picture;
};

} // namespace Settings
