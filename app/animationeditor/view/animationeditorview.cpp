/*
 * Turns the zoom actions, the wheel and drags on empty space into a scale and a centre, and paints
 * what lies behind the scene's items. Zooming by steps, panning and resizing end in
 * centerOnClamped, which limits the centre, stores it in m_center and emits resize; zoomToRect
 * stores its centre without those limits. The scene sees a press first, and a pan starts if
 * nothing there accepts it. Qt caches the background, so the setters that change it finish with
 * refreshBackground. drawBackground then layers labels, image, grid and frame in that order.
 */
#include "app/animationeditor/view/animationeditorview.h"

#include "app/animationeditor/view/animationeditorscene.h"

#include "app/animationeditor/grid/drawinggrid.h"
#include "app/animationeditor/view/editorhost.h"
#include "app/animationeditor/view/tool.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace AnimationEditor {

namespace {

// Zooming out multiplies by the inverse, so a step in and a step out cancel unless a limit cuts
// one short.
constexpr double ZoomStep = 1.15;
constexpr double Pi = 3.14159265358979323846;

struct DirectionLabels
{
    const char* title;
    const char* top;
    const char* bottom;
    const char* left;
    const char* right;
};

// Indexed by view direction, so the order of the rows matters. The macro only marks the titles for
// extraction; viewDirectionName looks them up at run time and must use the same context.
const DirectionLabels Labels[] = {
    {QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "Front"), "Y+", "Y-", "X-", "X+"},
    {QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "Right"), "Y+", "Y-", "Z+", "Z-"},
    {QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "Top"), "Z-", "Z+", "X-", "X+"},
    {QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "Bottom"), "Z-", "Z+", "X+", "X-"},
    {QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "Left"), "Y+", "Y-", "Z-", "Z+"},
    {QT_TRANSLATE_NOOP("AnimationEditor::AnimationEditor", "Back"), "Y+", "Y-", "X+", "X-"},
};

// Directions 0 to 4 pick their own row and all other values the last one: 5, 9 and -1 give Back,
// so the index stays inside the table.
const DirectionLabels& labelsFor(int direction)
{
    return Labels[direction >= 0 && direction <= 4 ? direction : 5];
}

} // namespace

AnimationEditorView::AnimationEditorView(QWidget* parent) : QGraphicsView(parent)
{
    // The negative y scale makes scene y point up on the screen. Text and images painted in the
    // background have to be flipped to match.
    setTransform(QTransform::fromScale(1.0 / 65536.0, -1.0 / 65536.0));
    setCacheMode(CacheBackground);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setInteractive(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both anchors off Qt does not reposition the scene itself when the scale or the widget's
    // size changes; zoomBy and resizeEvent choose the centre.
    setTransformationAnchor(NoAnchor);
    setResizeAnchor(NoAnchor);
    viewport()->setCursor(Qt::CrossCursor);
    // Click-move-click drawing needs the pointer without a button held; the view tracks it on
    // its own only while some item takes hover events.
    viewport()->setMouseTracking(true);
}

QString AnimationEditorView::viewDirectionName(int direction)
{
    return QCoreApplication::translate("AnimationEditor::AnimationEditor", labelsFor(direction).title);
}

void AnimationEditorView::refreshBackground()
{
    resetCachedContent();
    viewport()->update();
}

double AnimationEditorView::horizontalScale() const
{
    return transform().m11();
}

QPointF AnimationEditorView::contentsCentre() const
{
    return QPointF(viewport()->rect().center());
}

// --- Zoom and centring ----------------------------------------------------------------------------

void AnimationEditorView::zoomIn()
{
    zoomBy(ZoomStep, contentsCentre().toPoint());
}

void AnimationEditorView::zoomOut()
{
    zoomBy(1.0 / ZoomStep, contentsCentre().toPoint());
}

// The tiny factor makes the view larger than the drawing area in both directions, which sends
// centerOnClamped into its branch that fits the whole area. At scale 1 an 800 pixel view would
// span 800 million units before that fit.
void AnimationEditorView::zoomToDrawingArea()
{
    zoomBy(1e-6, contentsCentre().toPoint());
}

void AnimationEditorView::zoomToSelectedObjects()
{
    if (!m_host)
        return;
    const KX::BoundingBox b = m_host->selectedObjectsBoundingRect();
    if (!b.valid)
        return;
    // The margin is 5 % of the longer side, added on all four sides: a selection of 2000 by 1000
    // gets 100 each way and is shown as 2200 by 1200.
    const double m = 0.05 * std::max(b.width(), b.height());
    zoomToRect(QPointF(b.min.x - m, b.min.y - m), QPointF(b.max.x + m, b.max.y + m));
}

// The scene point under q is read before and after the scale changes, and the centre moves by the
// difference so that the point stays near q. The limits in centerOnClamped can still override this
// at the edge of the area.
void AnimationEditorView::zoomBy(double factor, const QPoint& q)
{
    const QPointF p0 = mapToScene(q);
    double s = factor * horizontalScale();
    // Scale 1, one scene unit per pixel, is the closest zoom: from 0.9 a step gives 1.035, which
    // is cut to 1, and the host's zoom-in is switched off.
    if (s > 1.0) {
        s = 1.0;
        if (m_host)
            m_host->setZoomInEnabled(false);
    } else if (m_host) {
        m_host->setZoomInEnabled(true);
    }
    setTransform(QTransform::fromScale(s, -s));
    const QPointF p1 = mapToScene(q);
    centerOnClamped(m_center + p0 - p1);
}

// The two corners may come in either order, as the rectangle is normalized. The same closest scale
// applies as in zoomBy.
void AnimationEditorView::zoomToRect(const QPointF& p1, const QPointF& p2)
{
    fitInView(QRectF(p1, QSizeF(p2.x() - p1.x(), p2.y() - p1.y())).normalized(), Qt::KeepAspectRatio);
    if (horizontalScale() > 1.0) {
        setTransform(QTransform::fromScale(1.0, -1.0));
        if (m_host)
            m_host->setZoomInEnabled(false);
    } else if (m_host) {
        m_host->setZoomInEnabled(true);
    }
    // Later pans and zooms start from m_center, so it has to follow this jump too. The centre is
    // taken as asked; the next call of centerOnClamped brings it back within the limits.
    m_center = (p1 + p2) / 2;
    centerOn(m_center);
    if (auto* s = qobject_cast<AnimationEditorScene*>(scene()))
        s->followViewScale(this);
}

// Here v is the visible part of the scene and m the drawing area with its 5 % margin. Both depend
// on the current transform and size, so a new scale must be set before the call.
void AnimationEditorView::centerOnClamped(const QPointF& p)
{
    const QRectF v = mapToScene(viewport()->rect()).boundingRect();
    const QRectF s = sceneRect();
    const QRectF m(s.x() - 0.05 * s.width(), s.y() - 0.05 * s.height(), 1.1 * s.width(), 1.1 * s.height());
    // The centres that keep the view inside m, for an area centred on the origin. With an area
    // 65536 wide, m is 72089.6 wide; a view showing 20000 units may then have its centre at x from
    // -26046.8 to 26042.8.
    const QRectF c((v.width() - m.width()) / 2 - 2, (v.height() - m.height()) / 2 - 2, m.width() - v.width(),
                   m.height() - v.height());
    // When the view is larger than m both ways there is nothing left to pan to: the area is fitted
    // around the origin and zooming out is disabled until a later call finds the view smaller.
    if (v.width() > m.width() && v.height() > m.height()) {
        if (m_host)
            m_host->setZoomOutEnabled(false);
        m_center = QPointF(0, 0);
        fitInView(m, Qt::KeepAspectRatio);
        // fitInView leaves a positive y scale; the drawing keeps y up.
        const double scale = std::fabs(transform().m11());
        setTransform(QTransform::fromScale(scale, -scale));
    } else {
        if (m_host)
            m_host->setZoomOutEnabled(true);
        if (c.contains(p)) {
            m_center = p;
        } else if (v.contains(m)) {
            m_center = m.center();
        } else {
            m_center = QPointF(std::min(std::max(p.x(), c.x()), c.x() + c.width()),
                               std::min(std::max(p.y(), c.y()), c.y() + c.height()));
        }
    }
    centerOn(m_center);
    // The node handles' hit squares keep their size in pixels.
    if (auto* s = qobject_cast<AnimationEditorScene*>(scene()))
        s->followViewScale(this);
    // The signal takes a non-const reference, so it needs a named variable and not a temporary.
    QPointF size = pixelSize();
    emit resize(size);
}

// Measures ten viewport pixels along each axis in scene units, without sign: at a scale of 0.01 it
// returns 1000 by 1000.
QPointF AnimationEditorView::pixelSize() const
{
    const QPointF a = mapToScene(QPoint(10, 10));
    const QPointF b = mapToScene(QPoint(0, 0));
    return QPointF(std::fabs(a.x() - b.x()), std::fabs(a.y() - b.y()));
}

// --- Settings ---------------------------------------------------------------------------------------

void AnimationEditorView::setGrid(bool shown, int step, int type, int display)
{
    m_gridShown = shown;
    m_gridStep = step;
    m_gridType = type;
    m_gridDisplay = display;
    refreshBackground();
}

void AnimationEditorView::setDrawingAreaActive(bool active)
{
    if (active == m_drawingAreaActive)
        return;
    m_drawingAreaActive = active;
    refreshBackground();
}

void AnimationEditorView::toggleKeepAspect(bool on)
{
    m_keepAspect = on;
    refreshBackground();
}

void AnimationEditorView::toggleMonochrome(bool on)
{
    m_monochrome = on;
    // The grey copy has to be rebuilt before the repaint, which reads it.
    updateMonochromeImage();
    refreshBackground();
}

// Takes percent. A negative value is kept as such and makes drawImage show the image inverted: -30
// becomes -0.3.
void AnimationEditorView::setBgImageOpacity(int opaque)
{
    m_opacity = opaque * 0.01;
    refreshBackground();
}

void AnimationEditorView::setBackgroundImage(QImage image)
{
    // Stored upside down, because the view's negative y scale turns it over again when it is
    // drawn. Row 0 thus lies at the lowest y, which backgroundColorAt relies on.
    m_image = std::move(image).mirrored(false, true);
    updateMonochromeImage();
    m_hasImage = true;
    m_imageShown = true;
    refreshBackground();
}

void AnimationEditorView::setBackgroundImageShown(bool shown)
{
    m_imageShown = shown;
    refreshBackground();
}

void AnimationEditorView::clearBackgroundImage()
{
    if (!m_hasImage)
        return;
    // Only the flags change; m_image keeps its pixels, so readers must test m_hasImage.
    m_hasImage = false;
    m_imageShown = false;
    refreshBackground();
}

// Leaves m_displayImage null when no grey copy is needed, and drawImage then falls back to the
// colour image. Must run after each change of m_image or m_monochrome.
void AnimationEditorView::updateMonochromeImage()
{
    if (!m_monochrome || m_image.isNull()) {
        m_displayImage = QImage();
        return;
    }
    // One pass into a grey image: a quarter of the memory of a colour copy, and no second pass.
    const bool direct = m_image.format() == QImage::Format_RGB32 || m_image.format() == QImage::Format_ARGB32;
    // The loop reads pixels as QRgb, which fits 32-bit RGB32 and ARGB32 rows; other formats are
    // converted first.
    const QImage source = direct ? m_image : m_image.convertToFormat(QImage::Format_ARGB32);
    m_displayImage = QImage(source.size(), QImage::Format_Grayscale8);
    const int width = source.width();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = m_displayImage.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb c = in[x];
            // The weights add up to 100, so white stays 255; the division drops the fraction, and
            // pure red gives 7650 / 100 = 76.
            out[x] = uchar(uint32_t(30 * qRed(c) + 59 * qGreen(c) + 11 * qBlue(c)) / 100);
        }
    }
}

// With the aspect kept, the image is scaled to the tighter side and centred on the origin: 2000 by
// 1000 pixels in a 65536 square give a factor of 32.768 and a rectangle of 65536 by 32768.
// Otherwise it is stretched over the scene rectangle.
QRectF AnimationEditorView::backgroundImageRect() const
{
    const QRectF r = sceneRect();
    if (m_keepAspect && m_hasImage && m_image.width() > 0 && m_image.height() > 0) {
        const double s = std::min(r.width() / m_image.width(), r.height() / m_image.height());
        const QSizeF size(m_image.width() * s, m_image.height() * s);
        return QRectF(QPointF(-size.width() / 2, -size.height() / 2), size);
    }
    return r;
}

// Reads the colour image even in monochrome mode, and gives opaque black without an image.
uint32_t AnimationEditorView::backgroundColorAt(const QPointF& p) const
{
    if (!m_hasImage || m_image.isNull())
        return 0xff000000u;
    const QRectF r = backgroundImageRect();
    int column = int(m_image.width() * (p.x() - r.x()) / r.width());
    int row = int(m_image.height() * (p.y() - r.y()) / r.height());
    // A point on the right edge of a 100 pixel wide image computes column 100, so the index is
    // clamped to 99. Points outside the image take the nearest edge pixel.
    column = std::min(std::max(column, 0), m_image.width() - 1);
    row = std::min(std::max(row, 0), m_image.height() - 1);
    return m_image.pixel(column, row);
}

// --- Input ------------------------------------------------------------------------------------------

void AnimationEditorView::mousePressEvent(QMouseEvent* event)
{
    // Cleared first so that, after the base class has offered the press to the scene, the flag
    // tells whether something took it.
    event->setAccepted(false);
    QGraphicsView::mousePressEvent(event);
    if (event->isAccepted())
        return;
    m_panStart = event->pos();
    m_panning = true;
    viewport()->setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void AnimationEditorView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_panning) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    // The scene moves with the pointer, so the centre goes the opposite way: 10 pixels to the
    // right at a scale of 0.01 move it by -1000 in x. The start is then reset, as each move adds
    // only its own part.
    centerOnClamped(m_center + (mapToScene(m_panStart) - mapToScene(event->pos())));
    m_panStart = event->pos();
}

void AnimationEditorView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_panning) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    viewport()->setCursor(Qt::CrossCursor);
    centerOnClamped(m_center + (mapToScene(m_panStart) - mapToScene(event->pos())));
    m_panning = false;
}

// One step per event, however large the delta, around the point under the pointer. The base class
// is not called, so the scene gets no wheel events from here.
void AnimationEditorView::wheelEvent(QWheelEvent* event)
{
    const QPoint at = event->position().toPoint();
    zoomBy(event->angleDelta().y() > 0 ? ZoomStep : 1.0 / ZoomStep, at);
    event->accept();
}

void AnimationEditorView::focusOutEvent(QFocusEvent* event)
{
    // A menu opening keeps the focus here: picking the other path mode from it must not end
    // the path under way.
    if (m_host && m_host->currentTool() && event->reason() != Qt::PopupFocusReason)
        m_host->currentTool()->reset();
    QGraphicsView::focusOutEvent(event);
}

void AnimationEditorView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // Starts from the centre now visible, then clamps again because the allowed range depends on
    // the view's size.
    centerOnClamped(mapToScene(viewport()->rect()).boundingRect().center());
}

// --- Background ---------------------------------------------------------------------------------------

void AnimationEditorView::drawBackground(QPainter* painter, const QRectF& exposed)
{
    QGraphicsView::drawBackground(painter, exposed);
    painter->save();
    painter->fillRect(exposed, Qt::black);
    if (!m_drawingAreaActive) {
        painter->restore();
        return;
    }
    const QRectF r = sceneRect();
    // The labels lie mostly outside the area and must come before the grid, whose clip rectangle
    // would cut them off.
    drawLabels(painter, r);
    // The image belongs to the front and back views only; without a host the front is assumed.
    const int direction = m_host ? m_host->viewDirection() : 0;
    if (m_hasImage && m_imageShown && (direction == 0 || direction == 5))
        drawImage(painter);
    if (m_gridShown)
        drawGrid(painter, exposed);
    painter->restore();
    // Drawn after the restore, which removes the grid's clip; otherwise the outer half of the line
    // on the border could be lost. A cosmetic pen stays one pixel wide at any zoom.
    QPen frame(Qt::white, 0);
    frame.setCosmetic(true);
    painter->setPen(frame);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r);
}

void AnimationEditorView::drawLabels(QPainter* painter, const QRectF& r)
{
    const DirectionLabels& labels = labelsFor(m_host ? m_host->viewDirection() : 0);
    painter->setRenderHint(QPainter::Antialiasing, true);
    QFont font = painter->font();
    font.setPointSize(18);
    painter->save();
    painter->setFont(font);
    painter->setPen(Qt::white);
    // The second flip of y makes the text upright. One unit is now 80 scene units, hence the
    // factor 0.0125 below, and the text grows with the zoom.
    painter->scale(80, -80);
    // Unclipped: Korean and Chinese glyphs stand taller than the box.
    painter->drawText(QRectF((r.x() + 200) * 0.0125, (r.y() - 2000) * 0.0125, 125, 25),
                      Qt::AlignLeft | Qt::TextDontClip, viewDirectionName(m_host ? m_host->viewDirection() : 0));
    font.setPointSize(14);
    painter->setFont(font);
    const int centred = Qt::AlignHCenter | Qt::AlignVCenter;
    // The box is 3000 by 2000 scene units. For an area from -32768 to 32768 it spans y from 32768
    // to 34768 after the flip, just above the top edge.
    painter->drawText(QRectF(-18.75, (r.y() - 2000) * 0.0125, 37.5, 25), centred,
                      QString::fromLatin1(labels.top));
    painter->drawText(QRectF(-18.75, (r.y() + r.height()) * 0.0125, 37.5, 25), centred,
                      QString::fromLatin1(labels.bottom));
    painter->drawText(QRectF((r.x() - 3000) * 0.0125, -12.5, 37.5, 25), centred,
                      QString::fromLatin1(labels.left));
    painter->drawText(QRectF((r.x() + r.width()) * 0.0125, -12.5, 37.5, 25), centred,
                      QString::fromLatin1(labels.right));
    painter->restore();
}

void AnimationEditorView::drawImage(QPainter* painter)
{
    const int direction = m_host ? m_host->viewDirection() : 0;
    painter->save();
    // From behind, left and right are swapped, so the image is mirrored about x = 0.
    if (direction == 5)
        painter->scale(-1, 1);
    const QImage& source = m_monochrome && !m_displayImage.isNull() ? m_displayImage : m_image;
    const QRectF target = backgroundImageRect();
    if (m_opacity < 0) {
        // Negative opacity: the inverted image is drawn in full, then covered with black. At -0.3
        // the black has an opacity of 0.7, which leaves 30 % of the inverted image.
        painter->setCompositionMode(QPainter::RasterOp_NotSource);
        painter->setOpacity(1.0);
        painter->drawImage(target, source);
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->setOpacity(1.0 + m_opacity);
        painter->fillRect(target, Qt::black);
    } else {
        painter->setOpacity(m_opacity);
        painter->drawImage(target, source);
    }
    painter->setOpacity(1.0);
    painter->restore();
}

void AnimationEditorView::drawGrid(QPainter* painter, const QRectF& exposed)
{
    const QRectF r = sceneRect();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setClipRect(r);
    // The lower bound keeps the division defined if the scale is zero.
    const double unitsPerPixel = 1.0 / std::max(1e-12, std::fabs(horizontalScale()));
    const int step = drawnGridStep(m_gridStep, unitsPerPixel, MinGridPixels);
    // The polar loops below advance by step and would not end with zero.
    if (step <= 0)
        return;
    const std::vector<int> values = gridValues(step);
    auto pen = [](const QColor& c) {
        QPen p(c, 0);
        p.setCosmetic(true);
        return p;
    };
    const QColor dim(50, 50, 50), axis(100, 100, 100), dot(100, 100, 100), dotAxis(200, 200, 200);
    // Widened by one unit so that lines right on the border of the exposed part are not skipped.
    const QRectF area = exposed.intersected(r).adjusted(-1, -1, 1, 1);
    if (m_gridType == SquareGrid) {
        if (m_gridDisplay == GridLines) {
            for (int v : values) {
                painter->setPen(pen(v == 0 ? axis : dim));
                if (v >= area.top() && v <= area.bottom())
                    painter->drawLine(QPointF(-32768, v), QPointF(32767, v));
                if (v >= area.left() && v <= area.right())
                    painter->drawLine(QPointF(v, -32768), QPointF(v, 32767));
            }
        } else {
            for (int y : values) {
                if (y < area.top() || y > area.bottom())
                    continue;
                for (int x : values) {
                    if (x < area.left() || x > area.right())
                        continue;
                    painter->setPen(pen(x == 0 || y == 0 ? dotAxis : dot));
                    painter->drawPoint(QPointF(x, y));
                }
            }
        }
        return;
    }
    const int rmax = polarRadiusLimit(step);
    if (m_gridDisplay == GridLines) {
        painter->setPen(pen(dim));
        for (int radius = 0; radius <= rmax; radius += step)
            painter->drawEllipse(QRect(-radius, -radius, 2 * radius, 2 * radius));
        for (int v : values) {
            // Maps -32768 to 32768 onto a full turn, measured from the y axis towards x: 0 points
            // up and 16384, a quarter turn, to the right.
            const double theta = v * Pi / 32768.0;
            // The length slightly exceeds 32768 times the square root of 2, so the spoke at 45
            // degrees reaches the corner at (32768, 32768); the clip cuts the others.
            painter->drawLine(QPointF(0, 0),
                              QPointF(int(46341 * std::sin(theta)), int(46341 * std::cos(theta))));
        }
    } else {
        painter->setPen(pen(dot));
        for (int radius = 0; radius <= rmax; radius += step) {
            for (int v : values) {
                const double theta = v * Pi / 32768.0;
                painter->drawPoint(QPointF(int(radius * std::sin(theta)), int(radius * std::cos(theta))));
            }
        }
    }
}

} // namespace AnimationEditor
