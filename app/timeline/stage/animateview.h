#pragma once

#include <QGraphicsView>

namespace TimeLine {

// The stage view of the timeline window: an OpenGL viewport when a context can be made, else the
// plain raster viewport (the offscreen platform). It keeps the laser field fitted in the view.
class AnimateView : public QGraphicsView
{
    Q_OBJECT

  public:
    explicit AnimateView(QWidget* parent = nullptr);

    bool usesOpenGL() const { return m_openGL; }
    // True when this process can make and use an OpenGL context; probed once per process.
    static bool openGLAvailable();
    // Tells the scene to rebuild its background, whose GL resources belong to the old context
    // (after the view moved between the dock and full screen).
    void rebuildFieldRectangle();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void fitField();

    bool m_openGL = false;
};

} // namespace TimeLine
