#pragma once

#include <QGraphicsView>
#include <QTimer>

namespace TimeLine {

// The stage view of the timeline window: an OpenGL viewport (4 samples when the display offers
// them) when a context can be made, else the plain raster viewport (the offscreen platform).
// y grows upwards; the whole stage is always fitted into the view.
class AnimateView : public QGraphicsView
{
    Q_OBJECT

  public:
    explicit AnimateView(QWidget* parent = nullptr);

    bool usesOpenGL() const { return m_openGL; }
    // True when this process can make and use an OpenGL context; probed once per process.
    static bool openGLAvailable();
    // Tells the scene to make a new preview item, whose GL resources belong to the new context
    // (after the view moved between the dock and full screen).
    void recreateBackgroundItem();
    // Projectors are outputting: the stage shows "Live" and the preview their live frames.
    bool running() const { return m_running; }

  public slots:
    void projectorsRunning(bool on);

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void fitStage();

    bool m_openGL = false;
    bool m_running = false;
    // Off in this program: the window's own tick repaints the stage.
    bool m_animate = false;
    QTimer m_repaintTimer;
};

} // namespace TimeLine
