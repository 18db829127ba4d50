#pragma once

#include <QGraphicsView>
#include <QImage>

namespace AnimationEditor {

class EditorHost;

// The view of the drawing scene, y up: zoom with actions and the wheel, pan by dragging on
// empty space, kept on the drawing area plus a 5 % margin. It paints the background: the view
// direction's name and axis labels, the background image, the grid and the area's white frame.
class AnimationEditorView : public QGraphicsView
{
    Q_OBJECT

  public:
    // A grid step is thinned until its lines are at least this many pixels apart.
    static constexpr double MinGridPixels = 4.0;

    explicit AnimationEditorView(QWidget* parent = nullptr);

    // The host is not owned and outlives the view (null until the window sets it).
    void setHost(EditorHost* host) { m_host = host; }

    void zoomBy(double factor, const QPoint& viewportPoint);
    void zoomToRect(const QPointF& p1, const QPointF& p2);
    void centerOnClamped(const QPointF& p);
    void setGrid(bool shown, int step, int type, int display);
    void setDrawingAreaActive(bool active);
    bool isDrawingAreaActive() const { return m_drawingAreaActive; }
    uint32_t backgroundColorAt(const QPointF& p) const;
    // Taken by value: a temporary handed in is mirrored in place, without a copy.
    void setBackgroundImage(QImage image);
    void setBackgroundImageShown(bool shown);
    void clearBackgroundImage();
    QRectF backgroundImageRect() const;
    void updateMonochromeImage();
    bool hasImage() const { return m_hasImage; }
    const QImage& image() const { return m_image; }
    double opacity() const { return m_opacity; }
    // Drops the cached background and repaints.
    void refreshBackground();
    QPointF pixelSize() const;

    static QString viewDirectionName(int direction);

  public slots:
    void zoomIn();
    void zoomOut();
    void zoomToDrawingArea();
    void zoomToSelectedObjects();
    void toggleKeepAspect(bool on);
    void toggleMonochrome(bool on);
    void setBgImageOpacity(int opaque);

  signals:
    void resize(QPointF& p);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

  private:
    QPointF contentsCentre() const;
    double horizontalScale() const;
    void drawLabels(QPainter* painter, const QRectF& r);
    void drawImage(QPainter* painter);
    void drawGrid(QPainter* painter, const QRectF& exposed);

    EditorHost* m_host = nullptr;
    QPointF m_center;
    QPoint m_panStart;
    int m_gridType = 1;
    int m_gridDisplay = 1;
    int m_gridStep = 8192;
    bool m_gridShown = false;
    bool m_drawingAreaActive = false;
    bool m_hasImage = false;
    bool m_imageShown = false;
    QImage m_displayImage;
    QImage m_image;
    bool m_panning = false;
    bool m_keepAspect = false;
    bool m_monochrome = false;
    double m_opacity = 1.0;
};

} // namespace AnimationEditor
