#include "app/preview/previewimagerenderer.h"

#include "app/preview/previewpainter.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>
#include <QtGlobal>

PreviewImageRenderer::PreviewImageRenderer() : painter(std::make_unique<PreviewPainter>()) {}

PreviewImageRenderer::~PreviewImageRenderer()
{
    const bool current = context && surface && context->makeCurrent(surface.get());
    // The painter and the framebuffer free their objects while their context is still current.
    painter.reset();
    framebuffer.reset();
    if (current)
        context->doneCurrent();
    context.reset();
    surface.reset();
}

void PreviewImageRenderer::setProjectors(KX::Projectors* document)
{
    painter->setProjectors(document);
}

bool PreviewImageRenderer::init(const QSize& size)
{
    error.clear();
    QSurfaceFormat format;
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSamples(4);

    surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(format);
    surface->create();

    context = std::make_unique<QOpenGLContext>();
    context->setFormat(format);
    if (!surface->isValid() || !context->create() || !context->makeCurrent(surface.get())) {
        error = QStringLiteral("Cannot create the requested OpenGL context!");
        qWarning("%s", qPrintable(error));
        context.reset();
        return false;
    }
    if (size.width() <= 0 || size.height() <= 0) {
        error = QStringLiteral("The preview image needs a size of at least 1 x 1.");
        qWarning("%s", qPrintable(error));
        context->doneCurrent();
        return false;
    }
    QOpenGLFramebufferObjectFormat targetFormat;
    targetFormat.setSamples(16);  // Qt caps this at what the implementation offers
    targetFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    framebuffer = std::make_unique<QOpenGLFramebufferObject>(size, targetFormat);
    if (!framebuffer->isValid()) {
        error = QStringLiteral("Cannot create a %1 x %2 preview framebuffer.").arg(size.width()).arg(size.height());
        qWarning("%s", qPrintable(error));
        framebuffer.reset();
        context->doneCurrent();
        return false;
    }
    painter->setDrawProjectorIcons(true);
    painter->initializeGL();
    painter->resizeGL(size.width(), size.height());
    context->functions()->glViewport(0, 0, size.width(), size.height());
    return true;
}

QImage PreviewImageRenderer::render(KX::Act* act, int64_t position, int64_t elapsed)
{
    if (!context || !framebuffer || !context->makeCurrent(surface.get()))
        return QImage();
    painter->setShow(act);
    painter->setPosition(position);
    painter->setRenderAtPosition(true);
    framebuffer->bind();
    painter->setFogTime(elapsed);
    QOpenGLFunctions* gl = context->functions();
    gl->glViewport(0, 0, framebuffer->width(), framebuffer->height());
    gl->glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    gl->glClearStencil(0);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    painter->paint();
    QImage image = framebuffer->toImage();
    painter->setRenderAtPosition(false);
    framebuffer->release();
    context->doneCurrent();
    return image;
}
