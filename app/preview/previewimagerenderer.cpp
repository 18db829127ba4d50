/*
 * Renders the show at a given position into an off-screen framebuffer and returns it as an image.
 * init must succeed first: it creates the surface, context and framebuffer, picks the pixel layout
 * for reading back and prepares the painter. render then makes the context current, sets up the
 * painter, paints, and has readBack copy the pixels out before the context is released. Without a
 * context or framebuffer, render returns a null image.
 */
#include "app/preview/previewimagerenderer.h"

#include "app/preview/previewpainter.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>
#include <QtGlobal>

#include <utility>

#ifndef GL_BGRA
// These fallbacks carry the standard OpenGL values, for platform headers that lack the names.
#define GL_BGRA 0x80E1
#endif
#ifndef GL_UNSIGNED_INT_8_8_8_8_REV
#define GL_UNSIGNED_INT_8_8_8_8_REV 0x8367
#endif
#ifndef GL_IMPLEMENTATION_COLOR_READ_TYPE
#define GL_IMPLEMENTATION_COLOR_READ_TYPE 0x8B9A
#endif
#ifndef GL_IMPLEMENTATION_COLOR_READ_FORMAT
#define GL_IMPLEMENTATION_COLOR_READ_FORMAT 0x8B9B
#endif
#ifndef GL_PACK_INVERT_MESA
#define GL_PACK_INVERT_MESA 0x8758
#endif

// The painter exists from the start, so setProjectors may be called before init.
PreviewImageRenderer::PreviewImageRenderer() : painter(std::make_unique<PreviewPainter>()) {}

PreviewImageRenderer::~PreviewImageRenderer()
{
    const bool current = context && surface && context->makeCurrent(surface.get());
    // The painter and the framebuffer free their objects while their context is still current.
    painter.reset();
    readTarget.reset();
    framebuffer.reset();
    if (current)
        context->doneCurrent();
    // The context goes before the surface it was made current on.
    context.reset();
    surface.reset();
}

// The sample count the framebuffer really got, which may differ from the one requested; 0 before
// init.
int PreviewImageRenderer::targetSamples() const
{
    return framebuffer ? framebuffer->format().samples() : 0;
}

void PreviewImageRenderer::setProjectors(KX::Projectors* document)
{
    painter->setProjectors(document);
}

// On failure this returns false and leaves a translated reason in `error`. On success the context
// stays current, until the next render releases it.
bool PreviewImageRenderer::init(const QSize& size)
{
    error.clear();
    QSurfaceFormat format;
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSamples(4);

    surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(format);
    // The format has to be set before create(), and Qt requires create() to run on the GUI thread.
    surface->create();

    context = std::make_unique<QOpenGLContext>();
    context->setFormat(format);
    if (!surface->isValid() || !context->create() || !context->makeCurrent(surface.get())) {
        error = tr("Cannot create the requested OpenGL context!");
        qWarning("%s", qPrintable(error));
        // Dropping the context makes a later render return a null image instead of using it.
        context.reset();
        return false;
    }
    if (size.width() <= 0 || size.height() <= 0) {
        error = tr("The preview image needs a size of at least 1 x 1.");
        qWarning("%s", qPrintable(error));
        context->doneCurrent();
        return false;
    }
    QOpenGLFramebufferObjectFormat targetFormat;
    // Single-sampled: the painter only adds full-size quads and the soft-edged icons here, so
    // multisampling showed no difference while every resolve and read-back paid for it.
    targetFormat.setSamples(imageSamples);
    targetFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    framebuffer = std::make_unique<QOpenGLFramebufferObject>(size, targetFormat);
    if (!framebuffer->isValid()) {
        error = tr("Cannot create a %1 x %2 preview framebuffer.").arg(size.width()).arg(size.height());
        qWarning("%s", qPrintable(error));
        framebuffer.reset();
        context->doneCurrent();
        return false;
    }
    QOpenGLFunctions* gl = context->functions();
    // glReadPixels cannot read a multisampled framebuffer, so such a target needs a single-sampled
    // one to resolve into.
    if (framebuffer->format().samples() > 0) {
        readTarget = std::make_unique<QOpenGLFramebufferObject>(size);
        if (!readTarget->isValid())
            readTarget.reset();
    }
    // Read in the layout the implementation holds the pixels in, so that it copies rather than
    // converts; the image then needs at most one swizzle of its own.
    GLint readAs = 0, readAsType = 0;
    (readTarget ? readTarget.get() : framebuffer.get())->bind();
    // The answer applies to the framebuffer bound at this moment, which is why the one readBack
    // reads from was bound first.
    gl->glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &readAs);
    gl->glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &readAsType);
    // An implementation without the query leaves an error behind; it must not reach the painter.
    for (int i = 0; i < 8 && gl->glGetError() != GL_NO_ERROR; ++i) {
    }
    // Both answers must match; anything else, including the zeros left by a missing query, falls
    // back to BGRA. With the reversed packed type, each pixel is then a 0xAARRGGBB word, as
    // QImage's ARGB32 holds it.
    const bool rgba = readAs == GL_RGBA && readAsType == GL_UNSIGNED_BYTE;
    readFormat = rgba ? GL_RGBA : GL_BGRA;
    readType = rgba ? GL_UNSIGNED_BYTE : GL_UNSIGNED_INT_8_8_8_8_REV;
    packInvert = context->hasExtension(QByteArrayLiteral("GL_MESA_pack_invert"));
    framebuffer->bind();

    painter->setDrawProjectorIcons(true);
    painter->initializeGL();
    painter->resizeGL(size.width(), size.height());
    gl->glViewport(0, 0, size.width(), size.height());
    return true;
}

QImage PreviewImageRenderer::render(KX::Act* act, int64_t position, int64_t elapsed)
{
    if (!context || !framebuffer || !context->makeCurrent(surface.get()))
        return QImage();
    painter->setShow(act);
    painter->setPosition(position);
    // Switched on for this one paint and off again after the read-back.
    painter->setRenderAtPosition(true);
    framebuffer->bind();
    painter->setFogTime(elapsed);
    QOpenGLFunctions* gl = context->functions();
    gl->glViewport(0, 0, framebuffer->width(), framebuffer->height());
    // Clearing to zero alpha leaves the image transparent wherever nothing is painted.
    gl->glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    gl->glClearStencil(0);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    painter->paint();
    // Must come before release() and doneCurrent(), since it needs the context current.
    QImage image = readBack();
    painter->setRenderAtPosition(false);
    framebuffer->release();
    context->doneCurrent();
    return image;
}

// The framebuffer's contents as toImage() gives them (premultiplied ARGB, top row first), without
// a temporary framebuffer per call and without a separate mirrored copy.
QImage PreviewImageRenderer::readBack()
{
    QOpenGLFunctions* gl = context->functions();
    const QSize size = framebuffer->size();
    if (readTarget) {
        // Resolves the samples; the resolved copy is then bound because glReadPixels reads the
        // bound framebuffer.
        QOpenGLFramebufferObject::blitFramebuffer(readTarget.get(), framebuffer.get(), GL_COLOR_BUFFER_BIT,
                                                  GL_NEAREST);
        readTarget->bind();
    }
    const bool rgba = readFormat == GL_RGBA;
    QImage image(size, rgba ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // Both image formats use 4 bytes per pixel, so QImage's rows have no padding and match this
    // alignment.
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // OpenGL delivers the bottom row first and QImage starts at the top. Either the driver flips
    // while copying or the image is mirrored afterwards.
    if (packInvert)
        gl->glPixelStorei(GL_PACK_INVERT_MESA, GL_TRUE);
    gl->glReadPixels(0, 0, size.width(), size.height(), readFormat, readType, image.bits());
    // This setting is context state, so it is restored or later reads would come out flipped.
    if (packInvert)
        gl->glPixelStorei(GL_PACK_INVERT_MESA, GL_FALSE);
    else
        image = std::move(image).mirrored();
    // Callers get one format whichever layout was read: the bytes 10 20 30 FF become the word
    // 0xFF102030.
    if (rgba)
        image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Rebinds the drawing target in case readTarget was bound above.
    framebuffer->bind();
    return image;
}
