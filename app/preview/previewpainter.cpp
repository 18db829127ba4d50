/*
 * Sets up and tears down the OpenGL resources of the stage preview and makes the pictures they are
 * filled from. The constructor needs no context: it prepares the icon and the beam profile as
 * images, which are uploaded later. initializeGL has to run before resizeGL, which ignores calls
 * until the programs are linked and then makes the viewport-sized target. The ready flag and the
 * stored context tie the steps together, and cleanup resets both, whether it is reached from the
 * destructor, a new initializeGL or the end of the context itself.
 */
#include "app/preview/previewpainter.h"

#include "app/pictures/boundedpicture.h"
#include "app/preview/perlinnoise.h"
#include "engine/model/previewprojector.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"

#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLPixelTransferOptions>
#include <QOpenGLTexture>
#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

#ifndef GL_POLYGON_SMOOTH_HINT
#define GL_POLYGON_SMOOTH_HINT 0x0C53
#endif

// Outside any namespace: the resource initialiser is a global function.
static void registerPreviewResources()
{
    // The resources live in a static library: their initialiser is not linked in by itself.
    static const bool registered = [] {
        Q_INIT_RESOURCE(preview);
        return true;
    }();
    (void)registered;
}

namespace {

QImage makeIconImage()
{
    QImage image(256, 256, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/res/projector256.svg"));
    if (svg.isValid()) {
        QPainter p(&image);
        svg.render(&p);
    } else {
        image.fill(QColor(0, 255, 0));
    }
    return image;
}

QImage makeSpotImage()
{
    QImage image(16, 256, QImage::Format_ARGB32);
    for (int j = 0; j < 256; ++j) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(j));
        for (int i = 0; i < 16; ++i) {
            // The 16 columns form a bell curve centred between columns 7 and 8: column 0 gives x =
            // -2.34 and g = 16.4, column 7 gives x = -0.16 and g = 251.9.
            const double x = (i - 7.5) * 0.3125;
            const double g = 255.0 * std::exp(-0.5 * x * x);
            // Integer hash noise with 32-bit wrap-around, -1..1.
            uint32_t n = uint32_t(i) + 57u * uint32_t(j);
            n = (n << 13) ^ n;
            const uint32_t h = (n * (n * n * 60493u + 19990303u) + 1376312589u) & 0x7fffffffu;
            // At column 0, row 0, n is 0 and h is 1376312589, so noise is about -0.28 and the
            // alpha rises from 16.4 to 17.7, stored as 17. The arithmetic above must stay
            // unsigned, because it wraps and signed overflow would be undefined.
            const double noise = 1.0 - double(h) / 1073741824.0;
            const double v = std::clamp(g * (1.0 - 0.3 * noise), 0.0, 255.0);
            row[i] = qRgba(255, 255, 255, int(v));
        }
    }
    return image;
}

// The row order must match the program pointers in buildPrograms, and the vertex shader comes
// first in each row because the column index picks the shader type.
const char* const kProgramFiles[5][2] = {
    {"vertexshader.vert", "vignetteshader.frag"},
    {"beamshader.vert", "beamshader.frag"},
    {"accentshader.vert", "accentshader.frag"},
    {"plainshader.vert", "plainshader.frag"},
    {"plainshader.vert", "blurshader.frag"},
};

}  // namespace

PreviewPainter::PreviewPainter(QObject* parent)
    : QObject(parent), shaderFolder(QStringLiteral(":/res/shaders"))
{
    registerPreviewResources();
    // Rows stay top first: the quad's texture coordinates put row 0 at its top edge.
    iconImage = makeIconImage().convertToFormat(QImage::Format_RGBA8888);
    spotImage = makeSpotImage();
}

PreviewPainter::~PreviewPainter()
{
    // Must happen before the members are destroyed: their wrappers release OpenGL objects, and
    // cleanup first tries to make the context they belong to current.
    cleanup();
}

bool PreviewPainter::versionSupported(int major, int minor)
{
    if (major <= 1)
        return false;
    return !(major == 2 && minor == 0);
}

void PreviewPainter::setProjectors(KX::Projectors* document)
{
    // The pointer is kept but not owned, so the document has to outlive its use here. The icon
    // textures are only marked stale, since no context need be current in this call; paint
    // rebuilds them.
    projectors = document;
    iconsDirty = true;
}

void PreviewPainter::advanceFog()
{
    fogPhase -= 0.0006640625;
}

void PreviewPainter::setFogTime(int64_t microseconds)
{
    // Sets the phase from the show time alone, so the same position gives the same haze, whereas
    // advanceFog adds to the phase. 1000000 microseconds are 1000 ms, or 25 steps, and give
    // -0.0166015625; fractions of a millisecond are dropped.
    const int64_t ms = microseconds / 1000;
    fogPhase = -(double(ms) / 40.0) * 0.0006640625;
}

void PreviewPainter::initializeGL()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) {
        error = tr("The stage preview needs a current OpenGL context.");
        qWarning("%s", qPrintable(error));
        return;
    }
    // Resources of an earlier context go first (that context is made current for it).
    if (ready || glContext)
        cleanup();
    // Comes after cleanup, which still deletes through the functions resolved for the earlier
    // context.
    initializeOpenGLFunctions();
    error.clear();
    viewportSize = QSize(-1, -1);
    glContext = context;
    // The signal comes while the context can still be made current, so cleanup can delete its
    // objects; once the context is gone the QPointer is null.
    connect(context, &QOpenGLContext::aboutToBeDestroyed, this, &PreviewPainter::cleanup, Qt::UniqueConnection);
    // cleanup may run when the host's own surface is gone or another context is current, so an
    // offscreen surface of the same format is kept for it.
    cleanupSurface = std::make_unique<QOffscreenSurface>();
    cleanupSurface->setFormat(context->format());
    cleanupSurface->create();

    const QSurfaceFormat format = context->format();
    if (!versionSupported(format.majorVersion(), format.minorVersion())) {
        error = tr("The stage preview needs OpenGL 2.1; the context offers %1.%2.")
                    .arg(format.majorVersion())
                    .arg(format.minorVersion());
        qWarning("%s", qPrintable(error));
        return;
    }
    ready = true;
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);

    // The haze volume; without it the beams are simply not attenuated.
    fogTexture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target3D);
    fogTexture->setFormat(QOpenGLTexture::R8_UNorm);
    fogTexture->setSize(32, 32, 32);
    fogTexture->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
    fogTexture->setWrapMode(QOpenGLTexture::MirroredRepeat);
    fogTexture->allocateStorage(QOpenGLTexture::Red, QOpenGLTexture::UInt8);
    if (!fogTexture->isStorageAllocated() || fogTexture->textureId() == 0) {
        fogTexture.reset();
    } else {
        QOpenGLPixelTransferOptions options;
        options.setAlignment(1);
        fogTexture->setData(QOpenGLTexture::Red, QOpenGLTexture::UInt8, PerlinNoise::hazeVolume().data(), &options);
    }

    const QImage spot = spotImage.convertToFormat(QImage::Format_RGBA8888);
    spotTexture = createTexture(spot, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);

    iconsDirty = true;

    if (!buildPrograms()) {
        ready = false;
        deletePrograms();
        qWarning("%s", qPrintable(error));
        return;
    }

    // Making framebuffer objects can change the current binding, so the host's is put back below.
    // A binding of 0 is replaced by the context's default framebuffer, which is not 0 on every
    // platform.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    // Each A has a B of its own size because blur draws to and fro between the two; 128, 32 and 8
    // are the glow levels that composite fills in turn.
    A128 = std::make_unique<QOpenGLFramebufferObject>(128, 128);
    A32 = std::make_unique<QOpenGLFramebufferObject>(32, 32);
    A8 = std::make_unique<QOpenGLFramebufferObject>(8, 8);
    B128 = std::make_unique<QOpenGLFramebufferObject>(128, 128);
    B32 = std::make_unique<QOpenGLFramebufferObject>(32, 32);
    B8 = std::make_unique<QOpenGLFramebufferObject>(8, 8);
    glBindFramebuffer(GL_FRAMEBUFFER, bound ? GLuint(bound) : context->defaultFramebufferObject());

    // All four corners share the position 0, 0 and differ only in the number in the fourth float,
    // which drawQuad hands to the shader as vecId from byte 12.
    for (int corner = 0; corner < 4; ++corner) {
        quadVertices[4 * corner + 0] = 0.0f;
        quadVertices[4 * corner + 1] = 0.0f;
        quadVertices[4 * corner + 2] = 0.0f;
        quadVertices[4 * corner + 3] = float(corner);
    }
}

bool PreviewPainter::buildPrograms()
{
    std::unique_ptr<QOpenGLShaderProgram>* programs[5] = {&screenProgram, &beamProgram, &accentProgram,
                                                          &plainProgram, &blurProgram};
    bool ok = true;
    QStringList problems;
    // The loop carries on after a failure so that the error text lists the problems of all five
    // programs at once. Programs that failed are stored too; initializeGL deletes them.
    for (int i = 0; i < 5; ++i) {
        auto program = std::make_unique<QOpenGLShaderProgram>();
        for (int stage = 0; stage < 2; ++stage) {
            const QString file = shaderFolder + QLatin1Char('/') + QLatin1String(kProgramFiles[i][stage]);
            const auto type = stage == 0 ? QOpenGLShader::Vertex : QOpenGLShader::Fragment;
            if (!program->addShaderFromSourceFile(type, file)) {
                ok = false;
                problems << QStringLiteral("%1: %2").arg(file, program->log().trimmed());
            }
        }
        if (!program->link()) {
            ok = false;
            problems << QStringLiteral("program %1 + %2: %3")
                            .arg(QLatin1String(kProgramFiles[i][0]), QLatin1String(kProgramFiles[i][1]),
                                 program->log().trimmed());
        }
        *programs[i] = std::move(program);
    }
    if (!ok)
        error = tr("The stage preview's shaders failed; the preview stays off.\n") +
                problems.join(QLatin1Char('\n'));
    return ok;
}

void PreviewPainter::deletePrograms()
{
    screenProgram.reset();
    beamProgram.reset();
    accentProgram.reset();
    plainProgram.reset();
    blurProgram.reset();
}

void PreviewPainter::deleteViewportTargets()
{
    renderTarget.reset();
    resolveTarget.reset();
}

void PreviewPainter::resizeGL(int width, int height)
{
    // Before a successful initializeGL the size is not even recorded, so the host has to call
    // again afterwards.
    if (!ready || QOpenGLContext::currentContext() != glContext)
        return;
    const QSize size(width, height);
    if (size == viewportSize)
        return;
    viewportSize = size;
    deleteViewportTargets();
    // An empty viewport paints nothing; no framebuffer of that size is made.
    if (width <= 0 || height <= 0)
        return;
    // aspect is half the width-to-height ratio, which is the half width of the view at the near
    // plane: 1600 x 800 gives 1.0, against a half height of 0.5. At distance 2 the view is
    // therefore 4 wide and 2 high, which the full-view quads of the composite rely on.
    aspect = double(float(width) / float(height)) * 0.5;
    worldMatrix.setToIdentity();
    worldMatrix.frustum(float(-aspect), float(aspect), -0.5f, 0.5f, 1.0f, 1000.0f);

    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    // No depth: the passes never test depth, and a depth buffer only costs a clear per frame.
    QOpenGLFramebufferObjectFormat target;
    target.setSamples(renderSamples);
    target.setAttachment(QOpenGLFramebufferObject::NoAttachment);
    renderTarget = std::make_unique<QOpenGLFramebufferObject>(size, target);
    // A single-sample target is read by the composite directly; only a multisampled one needs
    // a resolved copy.
    if (renderTarget->format().samples() > 0)
        resolveTarget = std::make_unique<QOpenGLFramebufferObject>(size);
    glBindFramebuffer(GL_FRAMEBUFFER, bound ? GLuint(bound) : glContext->defaultFramebufferObject());
}

void PreviewPainter::deleteOwnTextures()
{
    if (!iconTextures.empty())
        glDeleteTextures(GLsizei(iconTextures.size()), iconTextures.data());
    iconTextures.clear();
    if (spotTexture)
        glDeleteTextures(1, &spotTexture);
    spotTexture = 0;
    fogTexture.reset();
}

void PreviewPainter::cleanup()
{
    ready = false;
    // The member is a QPointer, so this is null once the context has been destroyed, which leads
    // to the branch that makes no OpenGL calls.
    QOpenGLContext* context = glContext;
    QOpenGLContext* previous = QOpenGLContext::currentContext();
    QSurface* previousSurface = previous ? previous->surface() : nullptr;
    bool current = false;
    if (context) {
        if (previous == context)
            current = true;
        else if (cleanupSurface && cleanupSurface->isValid())
            current = context->makeCurrent(cleanupSurface.get());
    }
    if (current) {
        deletePrograms();
        deleteViewportTargets();
        A128.reset(), A32.reset(), A8.reset(), B128.reset(), B32.reset(), B8.reset();
        deleteOwnTextures();
        // The caller's context comes back, which initializeGL depends on when it replaces an old
        // context and then goes on creating resources in the new one.
        if (previous != context) {
            context->doneCurrent();
            if (previous && previousSurface)
                previous->makeCurrent(previousSurface);
        }
    } else {
        // No context to delete in: its objects went with it, so only the wrappers and names are
        // dropped, without any OpenGL call.
        deletePrograms();
        deleteViewportTargets();
        A128.reset(), A32.reset(), A8.reset(), B128.reset(), B32.reset(), B8.reset();
        // Without a current context of its share group the texture wrapper frees no name.
        fogTexture.reset();
        iconTextures.clear();
        spotTexture = 0;
    }
    if (context)
        disconnect(context, &QOpenGLContext::aboutToBeDestroyed, this, &PreviewPainter::cleanup);
    glContext = nullptr;
    cleanupSurface.reset();
    viewportSize = QSize(-1, -1);
    iconsDirty = true;
}

std::vector<QString> PreviewPainter::iconLabels(const KX::Projectors& document)
{
    std::vector<QString> labels;
    for (const KX::ShowFileItem* projector : document.children()) {
        const KX::ShowFileItem* folder = projector->firstChildOfType(KX::TypeId::PreviewProjectors);
        if (!folder)
            continue;
        const QString name = QString::fromStdString(projector->pathName());
        // Every folder child gets a label, whatever its type, so that the indexes match the count
        // in rebuildIconTextures. A projector called Left yields Left with one child, and Left:1
        // and Left:2 with two.
        for (unsigned j = 0; j < folder->childCount(); ++j)
            labels.push_back(folder->childCount() > 1 ? name + QLatin1Char(':') + QString::number(j + 1) : name);
    }
    return labels;
}

// The image must be RGBA8888, whose four-byte pixels match the upload format and keep each row on
// the default four-byte alignment. The caller owns the returned name and has to delete it.
GLuint PreviewPainter::createTexture(const QImage& rgba, GLint wrap)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba.width(), rgba.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.constBits());
    return name;
}

QImage PreviewPainter::iconFor(const KX::PreviewProjector& preview, const QString& label) const
{
    if (preview.icon.empty()) {
        // The copy shares its pixels until drawIconLabel paints on it and detaches it, so
        // iconImage itself stays without a label.
        QImage image = iconImage;
        drawIconLabel(image, label);
        return image;
    }
    return labelledIcon(preview.icon, label).convertToFormat(QImage::Format_RGBA8888);
}

QImage PreviewPainter::labelledIcon(const std::string& iconBytes, const QString& label)
{
    registerPreviewResources();
    QImage image;
    if (iconBytes.empty()) {
        image = makeIconImage();
    } else {
        // Kept at its own size, as the dialog stored it.
        image = readBoundedPicture(iconBytes, QSize());
        if (image.isNull()) {
            image = QImage(256, 256, QImage::Format_ARGB32);
            image.fill(QColor(0, 255, 0));
        }
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    drawIconLabel(image, label);
    return image;
}

void PreviewPainter::drawIconLabel(QImage& image, const QString& label)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::white);
    p.setBrush(Qt::white);
    QFont font = p.font();
    font.setPixelSize(20);
    p.setFont(font);
    // Both corner points are inclusive, so the text box is 256 x 102 pixels starting at row 154; a
    // long label wraps at its width.
    p.drawText(QRect(QPoint(0, 154), QPoint(255, 255)), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, label);
}

void PreviewPainter::rebuildIconTextures()
{
    if (!projectors)
        return;
    if (!iconTextures.empty())
        glDeleteTextures(GLsizei(iconTextures.size()), iconTextures.data());
    iconTextures.clear();
    const std::vector<QString> labels = iconLabels(*projectors);
    size_t index = 0;
    for (const KX::ShowFileItem* projector : projectors->children()) {
        const KX::ShowFileItem* folder = projector->firstChildOfType(KX::TypeId::PreviewProjectors);
        if (!folder)
            continue;
        const size_t base = iconTextures.size();
        // Each folder entry gets a slot, filled with 0 first, because paint finds an icon by
        // counting entries, including those that are no placements.
        iconTextures.resize(base + folder->childCount(), 0);
        for (unsigned j = 0; j < folder->childCount(); ++j, ++index) {
            const auto* preview = dynamic_cast<const KX::PreviewProjector*>(folder->child(j));
            if (!preview)
                continue;
            const QImage image = iconFor(*preview, labels[index]);
            iconTextures[base + j] = createTexture(image, GL_CLAMP_TO_EDGE);
        }
    }
    // Names of folder entries that are no placements stay 0; glDeleteTextures ignores them.
    glBindTexture(GL_TEXTURE_2D, 0);
    iconsDirty = false;
}
