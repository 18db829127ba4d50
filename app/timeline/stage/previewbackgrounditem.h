#pragma once

#include <QGraphicsItem>

#include <memory>

class PreviewPainter;
class QOpenGLContext;

namespace KX {
class Projectors;
} // namespace KX

namespace TimeLine {

// The stage's 3-D preview: runs the preview painter inside the view's OpenGL paint, behind the
// projector icons. Its GL resources belong to the context it was first painted in; the painter
// is set up again when the view's context changes.
class PreviewBackgroundItem : public QGraphicsItem
{
  public:
    // Following the scene, it shows the scene's act at the host's playhead; otherwise the live
    // frames only.
    explicit PreviewBackgroundItem(bool followScene);
    ~PreviewBackgroundItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    PreviewPainter& previewPainter() { return *painter; }
    bool isInitialised() const { return initialised; }
    void setEnabled(bool on) { enabled = on; }

  private:
    std::unique_ptr<PreviewPainter> painter;
    QOpenGLContext* lastContext = nullptr;
    KX::Projectors* boundSetup = nullptr;
    bool initialised = false;
    bool followScene = true;
    bool enabled = true;
};

} // namespace TimeLine
