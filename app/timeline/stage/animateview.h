#pragma once

#include <QGraphicsView>

namespace TimeLine {

// The stage view of the timeline window: an OpenGL viewport when a context can be made, else
// the plain raster viewport (offscreen platform).
class AnimateView : public QGraphicsView
{
    Q_OBJECT

  public:
    explicit AnimateView(QWidget* parent = nullptr);

    bool usesOpenGL() const { return m_openGL; }
    // Tells the scene to rebuild its background after the GL context changed (re-parenting).
    void recreateBackgroundItem();

  private:
    bool m_openGL = false;
};

} // namespace TimeLine
