/*
 * Draws one preview image into the framebuffer the host has bound. paint takes each projector's
 * frame, turns it into geometry, and for each placement lets placePreview set the matrix that
 * drawFrame then uses to add screen, beams and accents to renderTarget. The icons follow in the
 * host's framebuffer, and composite adds the blurred image and its glow on top. The quad buffer
 * lives only for one paint, so drawQuad and the methods that use it work only inside it; the
 * vertex scratch memory is reused from pass to pass. Nothing is drawn until initializeGL and
 * resizeGL have succeeded.
 */
#include "app/preview/previewpainter.h"

#include "engine/geometry/frames/frame.h"
#include "engine/model/previewprojector.h"
#include "engine/model/projectors.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/projector/projector.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>

#include <cmath>
#include <cstring>
#include <utility>

#ifndef GL_QUADS
#define GL_QUADS 0x0007
#endif
#ifndef GL_MULTISAMPLE
#define GL_MULTISAMPLE 0x809D
#endif
#ifndef GL_DEPTH_CLAMP
#define GL_DEPTH_CLAMP 0x864F
#endif
#ifndef GL_TEXTURE_3D
#define GL_TEXTURE_3D 0x806F
#endif

namespace {

// 1000 x tan(0.001): the beam's spread over the projection distance.
constexpr double kBeamSpread = 1.0000003333334668;

uint32_t floatBits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// The midpoint colour of two beam points: the common colour, else a near-even blend.
uint32_t midColour(uint32_t a, uint32_t b)
{
    if (a == b)
        return a;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t ca = (a >> shift) & 0xffu;
        const uint32_t cb = (b >> shift) & 0xffu;
        // The weights add up to 255, so no channel can overflow its byte. Channels 255 and 0 give
        // 128, while 0 and 255 give 127.
        out |= ((ca * 128u + cb * 127u) / 255u) << shift;
    }
    return out;
}

// An ARGB word as the bytes R, G, B, A in memory: vertex colours are read as four normalised
// bytes, and the B, G, R, A order would need an extension that plain OpenGL 2.1 lacks.
uint32_t rgbaBytes(uint32_t argb)
{
    const uint32_t r = (argb >> 16) & 0xffu, g = (argb >> 8) & 0xffu, b = argb & 0xffu;
    // 0xFF102030 becomes 0xFF302010, which a little-endian machine stores as the bytes 10 20 30
    // FF: red, green, blue, alpha.
    return (argb & 0xff000000u) | (b << 16) | (g << 8) | r;
}

// A colour whose light is zero: the beam pass adds its red, green and blue only.
bool dark(uint32_t colour)
{
    return (colour & 0x00ffffffu) == 0;
}

}  // namespace

float PreviewPainter::nextDither()
{
    // The generator yields 1 to 2147483646, so the result is above 0 and at most 1 once rounded to
    // float. Its seed is fixed, so every new painter runs through the same sequence.
    return float(double(dither() % 2147483647u) / 2147483647.0);
}

void PreviewPainter::bindHost()
{
    glBindFramebuffer(GL_FRAMEBUFFER, hostFramebuffer);
}

std::unique_ptr<KX::Frame> PreviewPainter::chooseFrame(KX::Projector& projector)
{
    // This test comes first, so a render at a position ignores both live output and the edited
    // item. Without a show the frame is empty, not null.
    if (renderAtPosition)
        return show ? projector.renderShowFrame(*show, position, true) : std::make_unique<KX::Frame>();
    // An edited item wins over live output: with live on and an item set, the item is rendered at
    // the position and the manager is not asked.
    if (!live || editItem) {
        if (!show)
            return std::make_unique<KX::Frame>();
        if (editItem)
            return projector.renderItemFrame(*show, *editItem, position);
        return projector.renderShowFrame(*show, position, true);
    }
    std::unique_ptr<KX::Frame> frame = projectorManager ? projectorManager->currentFrame(&projector) : nullptr;
    return frame ? std::move(frame) : std::make_unique<KX::Frame>();
}

bool PreviewPainter::placePreview(const KX::PreviewProjector& preview)
{
    const double x = preview.position.x, y = preview.position.y, z = preview.position.z;
    const double tx = preview.target.x, ty = preview.target.y, tz = preview.target.z;
    // Plane 0 of the scene is at z = 1000: a projector at z = 200 sits at -800 with a depth of
    // 800, so local z 0 is the projector and local z 1 lands on plane 0.
    const double zp = z - 1000.0;
    const double zt = tz - 500.0;
    const double distance = zt - zp;
    const double depth = 1000.0 - z;
    // A projector on its own aim plane or at the screen would make a singular placement.
    if (distance == 0.0 || depth == 0.0)
        return false;
    const double values[] = {x, y, z, tx, ty, tz, preview.scanX, preview.scanY, preview.rotation};
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    QMatrix4x4 m;
    m.translate(float(x), float(y), float(zp));
    QMatrix4x4 shear;
    // The shear moves the picture sideways with its distance from the projector, so that its
    // centre line passes through the target. With x = 0, tx = 100, z = 200 and tz = 500, distance
    // is 800, the factor is 0.125 and the shift at depth 800 is 100.
    shear(0, 2) = float((tx - x) / distance);
    shear(1, 2) = float((ty - y) / distance);
    m *= shear;
    // Points pass through these steps in reverse: centring, scale, rotation, shear, position.
    // Rotating before the shear turns the picture about its own axis without swinging the aim.
    m.rotate(float(-preview.rotation), 0.0f, 0.0f, 1.0f);
    m.scale(float(preview.scanX * 0.01), float(preview.scanY * 0.01), float(depth));
    m.translate(0.5f, 0.5f, 0.0f);
    // Finite doubles can still overflow to infinity when narrowed to float, so the finished matrix
    // is checked too before it replaces the last one.
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(m.constData()[i]))
            return false;
    projectorMatrix = m;
    screenScale = distance / depth;
    return std::isfinite(screenScale);
}

// Draws the four numbered corners as one quad with the given program, which the caller must have
// bound with its uniforms set. The texture goes to unit 0, which stays active afterwards, so the
// image sampler has to be 0.
void PreviewPainter::drawQuad(GLuint texture, QOpenGLShaderProgram& program)
{
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
    // A location is -1 when the linked program does not use the attribute; it is then skipped,
    // since the cast would turn it into a huge invalid index.
    const int positions = program.attributeLocation("positions");
    const int vecId = program.attributeLocation("vecId");
    if (positions >= 0) {
        glEnableVertexAttribArray(GLuint(positions));
        glVertexAttribPointer(GLuint(positions), 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    }
    if (vecId >= 0) {
        glEnableVertexAttribArray(GLuint(vecId));
        glVertexAttribPointer(GLuint(vecId), 1, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<const void*>(12));
    }
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    if (positions >= 0)
        glDisableVertexAttribArray(GLuint(positions));
    if (vecId >= 0)
        glDisableVertexAttribArray(GLuint(vecId));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void PreviewPainter::paint()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || context != glContext || !ready || !projectors)
        return;
    if (viewportSize.width() <= 0 || viewportSize.height() <= 0 || !renderTarget)
        return;
    if (iconsDirty)
        rebuildIconTextures();

    glEnable(GL_MULTISAMPLE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);

    glGenBuffers(1, &quadBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof quadVertices, quadVertices, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    GLint bound = 0;
    // The host's binding must be read before renderTarget is bound, or the final image would be
    // sent back into the render target.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    hostFramebuffer = bound ? GLuint(bound) : context->defaultFramebufferObject();
    // Every frame goes into the render target in one go and the icons into the host afterwards:
    // the two targets do not read each other, and each switch of target costs a software
    // renderer a full flush.
    renderTarget->bind();
    glViewport(0, 0, viewportSize.width(), viewportSize.height());
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // Stays false when no placement is usable; composite is then skipped and the host's picture is
    // left as it was.
    bool drawn = false;
    size_t iconBase = 0;
    std::vector<std::pair<const KX::PreviewProjector*, size_t>> icons;
    for (KX::ShowFileItem* child : projectors->children()) {
        auto* projector = dynamic_cast<KX::Projector*>(child);
        if (!projector)
            continue;
        const KX::ShowFileItem* folder = projector->previews();
        const size_t folderCount = folder ? folder->childCount() : 0;
        std::unique_ptr<KX::Frame> frame = chooseFrame(*projector);
        if ((!frame || frame->objects().empty()) && !drawProjectorIcons) {
            // Skipped projectors still count their folder entries: if the first has two and is
            // skipped, the second projector's first icon must still be number 2.
            iconBase += folderCount;
            continue;
        }
        // The geometry does not depend on the placement, so it is collected once and shared by all
        // of this projector's previews.
        if (frame)
            collectFrame(*frame);
        else
            clearGeometry();
        for (size_t j = 0; j < folderCount; ++j) {
            const auto* preview = dynamic_cast<const KX::PreviewProjector*>(folder->child(unsigned(j)));
            if (!preview || !placePreview(*preview))
                continue;
            currentPreview = preview;
            if (drawProjectorIcons)
                icons.emplace_back(preview, iconBase + j);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            glBlendEquation(GL_FUNC_ADD);
            drawFrame(*preview);
            drawn = true;
        }
        iconBase += folderCount;
    }
    renderTarget->release();
    bindHost();
    for (const auto& icon : icons)
        drawIcon(*icon.first, icon.second);
    currentPreview = nullptr;
    if (drawn)
        composite();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDeleteBuffers(1, &quadBuffer);
    quadBuffer = 0;
}

void PreviewPainter::drawIcon(const KX::PreviewProjector& preview, size_t iconIndex)
{
    if (iconIndex >= iconTextures.size() || iconTextures[iconIndex] == 0)
        return;
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    plainProgram->bind();
    plainProgram->setUniformValue("worldMatrix", worldMatrix);
    plainProgram->setUniformValue("cofs", 0.0f);
    plainProgram->setUniformValue("alpha", 1.0f);
    plainProgram->setUniformValue("image", 0);
    QMatrix4x4 placement;
    placement.translate(float(preview.position.x), float(preview.position.y), float(preview.position.z - 1000.0));
    placement.rotate(float(-preview.rotation), 0.0f, 0.0f, 1.0f);
    placement.scale(85.0f, 85.0f, 0.0f);
    plainProgram->setUniformValue("projectorMatrix", placement);
    drawQuad(iconTextures[iconIndex], *plainProgram);
    plainProgram->release();
    glDisable(GL_TEXTURE_2D);
}

void PreviewPainter::drawFrame(const KX::PreviewProjector& preview)
{
    const size_t n = segmentPoints.size();
    const GLuint fogName = hazeEnabled && fogTexture ? fogTexture->textureId() : 0;
    // The pointer call records the buffer bound at that moment, so upload has to run before
    // enable, and release only after the draw.
    auto enable = [this](QOpenGLShaderProgram& program, const char* name, GLint size, GLenum type,
                         GLboolean normalise, int stride, size_t offset, std::vector<GLuint>& enabled) {
        const int location = program.attributeLocation(name);
        if (location < 0)
            return;
        glEnableVertexAttribArray(GLuint(location));
        glVertexAttribPointer(GLuint(location), size, type, normalise, stride, reinterpret_cast<const void*>(offset));
        enabled.push_back(GLuint(location));
    };
    auto upload = [this](const void* data, size_t bytes) {
        glGenBuffers(1, &scratchBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, scratchBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), data, GL_STREAM_DRAW);
    };
    auto release = [this](std::vector<GLuint>& enabled) {
        for (GLuint location : enabled)
            glDisableVertexAttribArray(location);
        enabled.clear();
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glDeleteBuffers(1, &scratchBuffer);
        scratchBuffer = 0;
    };
    std::vector<GLuint> enabled;

    if (preview.showScreen && n >= 2) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, spotTexture);
        // Four 16-byte vertices per point: x, y, colour, corner number.
        vertexScratch.resize(n * 16);
        auto* words = reinterpret_cast<uint32_t*>(vertexScratch.data());
        for (size_t i = 0; i < n; ++i) {
            const PreviewSegmentPoint& p = segmentPoints[i];
            for (uint32_t k = 0; k < 4; ++k) {
                uint32_t* v = words + (4 * i + k) * 4;
                v[0] = floatBits(p.x);
                v[1] = floatBits(p.y);
                v[2] = rgbaBytes(p.colour);
                v[3] = floatBits(float(4 * i + k));
            }
        }
        upload(vertexScratch.data(), n * 64);
        screenProgram->bind();
        screenProgram->setUniformValue("worldMatrix", worldMatrix);
        screenProgram->setUniformValue("projectorMatrix", projectorMatrix);
        screenProgram->setUniformValue("cofs", nextDither());
        screenProgram->setUniformValue("screenScale", float(screenScale));
        screenProgram->setUniformValue("beamSize", float(screenScale * kBeamSpread + 2.0));
        enable(*screenProgram, "positions", 2, GL_FLOAT, GL_FALSE, 16, 0, enabled);
        enable(*screenProgram, "colorin", 4, GL_UNSIGNED_BYTE, GL_TRUE, 16, 8, enabled);
        enable(*screenProgram, "vecId", 1, GL_FLOAT, GL_FALSE, 16, 12, enabled);
        // The next point's corner sits four vertices further on.
        enable(*screenProgram, "next", 2, GL_FLOAT, GL_FALSE, 16, 64, enabled);
        enable(*screenProgram, "nextColor", 4, GL_UNSIGNED_BYTE, GL_TRUE, 16, 72, enabled);
        // The last point has no successor, so only n - 1 quads are drawn. With 3 points the buffer
        // holds 192 bytes and 8 vertices are drawn; the last of them reads its next colour at
        // bytes 184 to 187, still inside.
        glDrawArrays(GL_QUADS, 0, GLsizei(4 * n - 4));
        release(enabled);
        screenProgram->release();
    }

    // Written as a negation so that a NaN intensity also ends here. The accents below are skipped
    // along with the beams.
    if (!preview.showBeams || !(preview.intensity > 0.0))
        return;
    const QVector3D cameraPos(0.0f, 0.0f, 3.0f);
    // Without this, beam parts in front of the near plane at distance 1 would be clipped away.
    glEnable(GL_DEPTH_CLAMP);
    glEnable(GL_TEXTURE_3D);
    beamProgram->bind();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_3D, fogName);
    beamProgram->setUniformValue("worldMatrix", worldMatrix);
    beamProgram->setUniformValue("projectorMatrix", projectorMatrix);
    beamProgram->setUniformValue("cofs", float(10.0 * fogPhase));
    beamProgram->setUniformValue("projectorPos", QVector3D(float(preview.position.x), float(preview.position.y), -1000.0f));
    beamProgram->setUniformValue("cameraPos", cameraPos);
    beamProgram->setUniformValue("intensity", float(preview.intensity));
    beamProgram->setUniformValue("fogTexture", 0);
    if (n >= 2) {
        // 24-byte vertices: x, y, dx, dy, colour, vertex number; odd ones go to the apex.
        const size_t count = 2 * n - 1;
        // Three points make 5 vertices: 0, 2 and 4 are the points, 1 and 3 lie between them, so
        // triangle 0, 1, 2 is the sheet of the first join and 2, 3, 4 that of the second.
        vertexScratch.resize(count * 6);
        auto* words = reinterpret_cast<uint32_t*>(vertexScratch.data());
        auto put = [&](size_t index, float x, float y, float dx, float dy, uint32_t colour) {
            uint32_t* v = words + index * 6;
            v[0] = floatBits(x);
            v[1] = floatBits(y);
            v[2] = floatBits(dx);
            v[3] = floatBits(dy);
            v[4] = rgbaBytes(colour);
            v[5] = floatBits(float(index));
        };
        const PreviewSegmentPoint& first = segmentPoints[0];
        put(0, first.x, first.y, first.dx, first.dy, first.colour);
        for (size_t i = 0; i + 1 < n; ++i) {
            const PreviewSegmentPoint& a = segmentPoints[i];
            const PreviewSegmentPoint& b = segmentPoints[i + 1];
            put(2 * i + 1, (a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f, (a.dx + b.dx) / 2.0f, (a.dy + b.dy) / 2.0f,
                midColour(a.colour, b.colour));
            put(2 * i + 2, b.x, b.y, b.dx, b.dy, b.colour);
        }
        upload(vertexScratch.data(), count * 24);
        enable(*beamProgram, "positions", 2, GL_FLOAT, GL_FALSE, 24, 0, enabled);
        enable(*beamProgram, "dir", 2, GL_FLOAT, GL_FALSE, 24, 8, enabled);
        enable(*beamProgram, "color", 4, GL_UNSIGNED_BYTE, GL_TRUE, 24, 16, enabled);
        enable(*beamProgram, "vecId", 1, GL_FLOAT, GL_FALSE, 24, 20, enabled);
        // A sheet between two points without light (a blank join) adds nothing to the colours
        // but would still be shaded across much of the view: the strip is drawn in pieces that
        // leave those sheets out. A piece starts on an even vertex, so its triangles are the
        // strip's own.
        size_t piece = 0;
        for (size_t i = 0; i + 1 < n; ++i) {
            if (!dark(segmentPoints[i].colour) || !dark(segmentPoints[i + 1].colour))
                continue;
            // Draws the points from piece to i as 2 * (i - piece) + 1 vertices. With 5 points of
            // which only 2 and 3 are dark, the loop draws 5 vertices from 0 and the call after it
            // 3 from 6. In a run of dark joins i equals piece, and nothing is drawn.
            if (i > piece)
                glDrawArrays(GL_TRIANGLE_STRIP, GLint(2 * piece), GLsizei(2 * (i - piece) + 1));
            piece = i + 1;
        }
        if (piece + 1 < n)
            glDrawArrays(GL_TRIANGLE_STRIP, GLint(2 * piece), GLsizei(2 * (n - 1 - piece) + 1));
        release(enabled);
    }
    beamProgram->release();
    glDisable(GL_TEXTURE_3D);

    if (!accentVertices.empty()) {
        accentProgram->bind();
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, spotTexture);
        // The beam profile takes unit 0 here, so the haze volume moves to unit 1; the sampler
        // uniforms below have to agree with these units.
        glActiveTexture(GL_TEXTURE1);
        glEnable(GL_TEXTURE_3D);
        glBindTexture(GL_TEXTURE_3D, fogName);
        accentProgram->setUniformValue("worldMatrix", worldMatrix);
        accentProgram->setUniformValue("projectorMatrix", projectorMatrix);
        accentProgram->setUniformValue("cofs", nextDither());
        accentProgram->setUniformValue("projectorPos",
                                       QVector3D(float(preview.position.x), float(preview.position.y),
                                                 float(preview.position.z - 1000.0)));
        accentProgram->setUniformValue("cameraPos", cameraPos);
        accentProgram->setUniformValue("beamTexture", 0);
        accentProgram->setUniformValue("fogTexture", 1);
        accentProgram->setUniformValue("inten", float(preview.intensity));
        vertexScratch.resize(accentVertices.size() * 5);
        // The copy relies on PreviewAccentVertex being 20 bytes, five words with the colour in
        // word 3; a larger struct would overrun the scratch memory and shift the attributes.
        std::memcpy(vertexScratch.data(), accentVertices.data(), accentVertices.size() * sizeof(PreviewAccentVertex));
        auto* accentWords = reinterpret_cast<uint32_t*>(vertexScratch.data());
        for (size_t i = 0; i < accentVertices.size(); ++i)
            accentWords[5 * i + 3] = rgbaBytes(accentVertices[i].colour);
        upload(vertexScratch.data(), accentVertices.size() * sizeof(PreviewAccentVertex));
        enable(*accentProgram, "positions", 2, GL_FLOAT, GL_FALSE, 20, 0, enabled);
        enable(*accentProgram, "intensity", 1, GL_FLOAT, GL_FALSE, 20, 8, enabled);
        enable(*accentProgram, "color", 4, GL_UNSIGNED_BYTE, GL_TRUE, 20, 12, enabled);
        enable(*accentProgram, "vecId", 1, GL_FLOAT, GL_FALSE, 20, 16, enabled);
        glDrawArrays(GL_QUADS, 0, GLsizei(accentVertices.size()));
        release(enabled);
        accentProgram->release();
        glBindTexture(GL_TEXTURE_3D, 0);
        glDisable(GL_TEXTURE_3D);
    }
    // Later code binds textures without naming a unit, as the screen pass of the next placement
    // does, so unit 0 has to be active again.
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
}

void PreviewPainter::useBlur(int width, int height, float glowWeight)
{
    QMatrix4x4 full;
    // At distance 2 the view reaches 2 * aspect to each side and 1 up and down, which is the scale
    // used here. The negative height flips the picture, because framebuffer textures start at the
    // bottom row and the quad puts row 0 at its top.
    full.translate(0.0f, 0.0f, -2.0f);
    full.scale(float(2.0 * aspect), -1.0f, 0.0f);
    blurProgram->bind();
    blurProgram->setUniformValue("worldMatrix", worldMatrix);
    blurProgram->setUniformValue("cofs", 0.0f);
    blurProgram->setUniformValue("alpha", 1.0f);
    blurProgram->setUniformValue("projectorMatrix", full);
    blurProgram->setUniformValue("image", 0);
    blurProgram->setUniformValue("glowNear", 1);
    blurProgram->setUniformValue("glowFar", 2);
    // The sample spacing is 1.2 texels of the texture being read: 0.009375 at a width of 128.
    blurProgram->setUniformValue("offsetx", 1.2f / float(width));
    blurProgram->setUniformValue("offsety", 1.2f / float(height));
    blurProgram->setUniformValue("glowWeight", glowWeight);
}

// Each pass blurs across x and y in one draw; an even number of passes ends in the source.
void PreviewPainter::blur(QOpenGLFramebufferObject& source, QOpenGLFramebufferObject& partner, int passes)
{
    // The partner must have the same size, since the viewport is taken from the source alone.
    const int w = source.width();
    const int h = source.height();
    useBlur(w, h, 0.0f);
    QOpenGLFramebufferObject* from = &source;
    QOpenGLFramebufferObject* to = &partner;
    for (int pass = 0; pass < passes; ++pass) {
        to->bind();
        glViewport(0, 0, w, h);
        // Blending stays on, so what an earlier frame left in the target would show through
        // without the clear.
        glClear(GL_COLOR_BUFFER_BIT);
        drawQuad(from->texture(), *blurProgram);
        // With two passes the source goes into the partner and the partner back into the source.
        // Swapping keeps the texture being read apart from the one being drawn into, since reading
        // and writing the same one is undefined in OpenGL.
        std::swap(from, to);
    }
    blurProgram->release();
}

void PreviewPainter::composite()
{
    QMatrix4x4 full;
    full.translate(0.0f, 0.0f, -2.0f);
    full.scale(float(2.0 * aspect), -1.0f, 0.0f);
    auto clearTarget = [&](QOpenGLFramebufferObject& target) {
        target.bind();
        glViewport(0, 0, target.width(), target.height());
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    };
    auto copyInto = [&](QOpenGLFramebufferObject& target, GLuint texture, float alpha) {
        plainProgram->bind();
        plainProgram->setUniformValue("worldMatrix", worldMatrix);
        plainProgram->setUniformValue("projectorMatrix", full);
        plainProgram->setUniformValue("cofs", 0.0f);
        plainProgram->setUniformValue("alpha", alpha);
        plainProgram->setUniformValue("image", 0);
        clearTarget(target);
        drawQuad(texture, *plainProgram);
        plainProgram->release();
    };
    auto bindLinear = [&](GLenum unit, GLuint texture) {
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    };

    glEnable(GL_TEXTURE_2D);
    // On a target cleared to zero this stores the source as it is, without a multiplication by its
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A multisampled target has no texture that the blur program can read, so its colours are
    // first resolved into the single-sample copy.
    if (resolveTarget)
        QOpenGLFramebufferObject::blitFramebuffer(resolveTarget.get(), renderTarget.get(), GL_COLOR_BUFFER_BIT,
                                                  GL_NEAREST);
    const GLuint image = (resolveTarget ? resolveTarget : renderTarget)->texture();
    const int w = viewportSize.width();
    const int h = viewportSize.height();
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    // The full-size blur is never stored: the first level and the final draw take the image
    // through the blur kernel as they read it.
    useBlur(w, h, 0.0f);
    clearTarget(*A128);
    drawQuad(image, *blurProgram);
    blurProgram->release();
    // Each level is blurred twice, which ends in the A buffer again, and that is what the next
    // level down reads: 128 to 32 to 8.
    blur(*A128, *B128, 2);
    copyInto(*A32, A128->texture(), 0.5f);
    blur(*A32, *B32, 2);
    copyInto(*A8, A32->texture(), 0.5f);
    blur(*A8, *B8, 2);

    // One draw adds the blurred image and half of each of the two small levels, as three
    // additive draws of them would.
    useBlur(w, h, 0.5f);
    bindHost();
    // The last level left the viewport at 8 x 8, so it is set back to the full size.
    glViewport(0, 0, w, h);
    // The blur's colours are opaque: adding them as they are is what weighing them by their
    // alpha gives, without the multiply per sample of the host's multisampled target.
    glBlendFunc(GL_ONE, GL_ONE);
    // The two glow levels can be bound ahead of the draw because drawQuad selects unit 0 for the
    // image and leaves units 1 and 2 alone.
    bindLinear(GL_TEXTURE1, A32->texture());
    bindLinear(GL_TEXTURE2, A8->texture());
    drawQuad(image, *blurProgram);
    // These textures are render targets again in the next frame, so they do not stay bound for
    // reading.
    for (GLenum unit : {GL_TEXTURE2, GL_TEXTURE1}) {
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    blurProgram->release();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_TEXTURE_2D);
}
