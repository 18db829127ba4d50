#pragma once

#include "app/preview/previewgeometry.h"

#include <QImage>
#include <QMatrix4x4>
#include <QObject>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;
class QOpenGLTexture;

namespace KX {
class Act;
class Frame;
class PreviewProjector;
class Projector;
class ProjectorManager;
class Projectors;
class ShowFileItem;
class TrackItem;
}  // namespace KX

// Draws the 3-D stage preview of every projector of a "Projectors" document: the laser frame on
// the projection screen, beams through haze towards the audience, static accent beams, then a
// glow. It owns no window: a host makes an OpenGL context current and calls initializeGL,
// resizeGL and paint. Runs on the GUI thread only.
class PreviewPainter : public QObject, public PreviewGeometry, protected QOpenGLFunctions
{
    Q_OBJECT

public:
    explicit PreviewPainter(QObject* parent = nullptr);
    ~PreviewPainter() override;

    // --- Host calls, the context current ---
    // Creates every OpenGL resource; again whenever the context changes (cleans up first).
    void initializeGL();
    // Device pixels; sets the projection and rebuilds the viewport-sized framebuffers.
    void resizeGL(int width, int height);
    // Draws all projectors into the bound framebuffer, over what is there.
    void paint();

    // True when the resources exist and all five programs linked.
    bool isReady() const { return ready; }
    // Why the last initializeGL left the preview off (empty when it did not).
    const QString& lastError() const { return error; }
    // The version gate: 2.1 and anything from 3 on.
    static bool versionSupported(int major, int minor);

    // --- What is drawn ---
    void setProjectors(KX::Projectors* document);
    void setShow(KX::Act* act) { show = act; }
    void setPosition(int64_t microseconds) { position = microseconds; }
    void setEditItem(KX::TrackItem* item) { editItem = item; }
    void setRenderAtPosition(bool on) { renderAtPosition = on; }
    void setLive(bool on) { live = on; }
    void setDrawProjectorIcons(bool on) { drawProjectorIcons = on; }
    // Where live frames come from (the application's projector manager); none gives empty frames.
    void setProjectorManager(KX::ProjectorManager* manager) { projectorManager = manager; }

    // --- Haze ---
    // One step per interactive repaint.
    void advanceFog();
    // One step per 40 ms of show time.
    void setFogTime(int64_t microseconds);
    double fogOffset() const { return fogPhase; }
    // Off binds no volume, as when the volume could not be created: beams are not attenuated.
    void setHazeEnabled(bool on) { hazeEnabled = on; }

    // Where the shader sources are read ("<folder>/<file name>"); the resource folder by default.
    void setShaderFolder(const QString& folder) { shaderFolder = folder; }

    const QImage& projectorIconImage() const { return iconImage; }
    const QImage& beamProfileImage() const { return spotImage; }
    // The icon image of one preview placement with its label, as uploaded.
    QImage iconFor(const KX::PreviewProjector& preview, const QString& label) const;
    // The same picture for any host: the stored icon bytes (the standard icon when empty, pure
    // green when the picture rule refuses them), the label drawn in its lower part.
    static QImage labelledIcon(const std::string& iconBytes, const QString& label);
    // The labels of every placement, in document order (":n" only when a folder has several).
    static std::vector<QString> iconLabels(const KX::Projectors& document);

public slots:
    void cleanup();

private:
    // --- Set-up (previewpainter.cpp) ---
    bool buildPrograms();
    void deletePrograms();
    void deleteViewportTargets();
    void rebuildIconTextures();
    void deleteOwnTextures();
    static void drawIconLabel(QImage& image, const QString& label);

    // --- Passes (previewpainter_paint.cpp) ---
    std::unique_ptr<KX::Frame> chooseFrame(KX::Projector& projector);
    bool placePreview(const KX::PreviewProjector& preview);
    void drawIcon(const KX::PreviewProjector& preview, size_t iconIndex);
    void drawFrame(const KX::PreviewProjector& preview);
    void drawQuad(GLuint texture, QOpenGLShaderProgram& program);
    // A linear-filtered 2D texture of an RGBA8888 image; it is left bound.
    GLuint createTexture(const QImage& rgba, GLint wrap);
    void useBlur(int width, int height, float glowWeight);
    void blur(QOpenGLFramebufferObject& source, QOpenGLFramebufferObject& partner, int passes);
    void composite();
    void bindHost();
    float nextDither();

    double aspect = 0.5;
    double fogPhase = 0.0;
    double screenScale = 1.0;
    GLuint spotTexture = 0;
    const KX::PreviewProjector* currentPreview = nullptr;
    KX::Projectors* projectors = nullptr;
    std::unique_ptr<QOpenGLTexture> fogTexture;
    QMatrix4x4 worldMatrix;
    QMatrix4x4 projectorMatrix;
    QImage iconImage;
    QImage spotImage;
    std::vector<GLuint> iconTextures;
    std::unique_ptr<QOpenGLShaderProgram> screenProgram;
    std::unique_ptr<QOpenGLShaderProgram> beamProgram;
    std::unique_ptr<QOpenGLShaderProgram> accentProgram;
    std::unique_ptr<QOpenGLShaderProgram> plainProgram;
    std::unique_ptr<QOpenGLShaderProgram> blurProgram;
    int64_t position = 0;
    KX::Act* show = nullptr;
    KX::TrackItem* editItem = nullptr;
    bool iconsDirty = false;
    std::unique_ptr<QOpenGLFramebufferObject> A128, A32, A8, B128, B32, B8;
    std::unique_ptr<QOpenGLFramebufferObject> renderTarget, resolveTarget;
    // Samples of the frame target. The beams, lines and accents carry their own soft edges and
    // the composite blurs the image at full size, so multisampling changes little that can be
    // seen while it makes a software renderer blend every fragment four times.
    int renderSamples = 0;
    QSize viewportSize{-1, -1};
    bool renderAtPosition = false;
    bool live = false;
    bool drawProjectorIcons = false;
    GLuint scratchBuffer = 0;
    GLuint quadBuffer = 0;
    bool ready = false;
    float quadVertices[16] = {};

    KX::ProjectorManager* projectorManager = nullptr;
    GLuint hostFramebuffer = 0;
    bool hazeEnabled = true;
    QString shaderFolder;
    QString error;
    // The context the resources live in, and a surface of our own to make it current for clean-up.
    QPointer<QOpenGLContext> glContext;
    std::unique_ptr<QOffscreenSurface> cleanupSurface;
    // Dither offsets of the screen and accent passes; a generator of the painter's own, so that
    // no other user of random numbers is disturbed.
    std::minstd_rand dither{1};
    // Reused screen and beam vertex bytes.
    std::vector<float> vertexScratch;
};
