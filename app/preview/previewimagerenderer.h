#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

class PreviewPainter;
class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace KX {
class Act;
class Projectors;
}  // namespace KX

// Renders the stage preview of a show without a window, one show position per image: the video
// export's source of frames. Owns its surface, context, framebuffer and painter; the
// context is current only inside init and render, so interactive previews keep their own.
class PreviewImageRenderer : public QObject
{
    Q_OBJECT

public:
    PreviewImageRenderer();
    ~PreviewImageRenderer() override;

    void setProjectors(KX::Projectors* document);
    // False, with errorString() set, when no context or framebuffer of that size can be made;
    // render then returns null images. A painter whose checks fail gives transparent black images.
    bool init(const QSize& size);
    // Samples asked for the image target at the next init (the driver may give fewer).
    void setImageSamples(int samples) { imageSamples = samples; }
    int targetSamples() const;
    // The stage at the position with the icons drawn and the haze advanced by the elapsed time.
    QImage render(KX::Act* act, int64_t position, int64_t elapsed);

    const QString& errorString() const { return error; }
    PreviewPainter& previewPainter() { return *painter; }

private:
    QImage readBack();

    std::unique_ptr<QOpenGLFramebufferObject> framebuffer;
    // Single-sample copy of a multisampled framebuffer for reading it back; made once in init.
    std::unique_ptr<QOpenGLFramebufferObject> readTarget;
    // Pixel format and type the implementation reads the framebuffer in without converting.
    unsigned readFormat = 0;
    unsigned readType = 0;
    bool packInvert = false;
    int imageSamples = 0;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<PreviewPainter> painter;
    std::unique_ptr<QOffscreenSurface> surface;
    QString error;
};
