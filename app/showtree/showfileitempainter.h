#pragma once

#include "engine/geometry/kernel/paintable.h"

#include <QColor>
#include <QLinearGradient>
#include <QObject>
#include <QPainterPath>
#include <QPen>
#include <QSize>

#include <cstdint>
#include <memory>

class QImage;
class QPaintDevice;
class QPainter;
class QPixmap;
class QRect;

namespace KX {
class Frame;
class ShowFileItem;
struct Matrix4;
class VectorObject;
struct Vector;
} // namespace KX

// Draws frames with the toolkit's 2D painter wherever the interface shows one without the stage
// preview: thumbnails, delegates, cursors, overlays. Frame objects paint themselves through the
// Paintable side; this turns their segments into antialiased strokes, splitting segments whose
// colour changes until each piece is flat enough for one linear gradient. Items that are not
// frames draw nothing. Main thread only (it keeps the painter of the current call).
class ShowFileItemPainter : public QObject, public KX::Paintable
{
  public:
    ShowFileItemPainter();

    // Frame space (x -32768..32767 left to right, y upwards) mapped onto `rect`, clipped to it;
    // only objects on no layer or a visible layer. penWidth in frame units, 0 for a cosmetic pen.
    void paintItem(const KX::ShowFileItem* item, QPainter* painter, const QRect& rect, double penWidth);
    // The same on black, the clip intersected with the painter's; the pen width stays.
    void paintItemThumbnail(const KX::ShowFileItem* item, QPainter* painter, const QRect& rect);
    // The same mapping without clip or background, every object whatever its layer.
    void paintItemInRect(const KX::ShowFileItem* item, QPainter* painter, const QRect& rect);

    static void paintToDevice(QPaintDevice* device, const KX::ShowFileItem* item, const QSize& size);
    static std::unique_ptr<QImage> thumbnailImage(const KX::ShowFileItem* item, const QSize& size);
    static QPixmap thumbnailPixmap(const KX::ShowFileItem* item, const QSize& size);

    // The masking shapes of the frame's visible vector objects, deepest first, by invert flag and
    // fill rule.
    static void frameToPainterPaths(QPainterPath& oddEvenPaths, QPainterPath& windingPaths,
                                    QPainterPath& invertedOddEvenPaths, QPainterPath& invertedWindingPaths,
                                    const KX::Frame& frame);
    // The closed paths of a vector object as one painter path with the object's fill rule, their
    // nodes mapped through the transform (x and y from its first two rows).
    static QPainterPath vectorObjectPath(const KX::VectorObject& object, const KX::Matrix4& transform);

    double penWidth() const { return m_penWidth; }

    // --- Paintable -------------------------------------------------------------------------
    void drawAccent(const KX::Vector& point, double intensity) override;
    void drawLine(const KX::Vector& p0, const KX::Vector& p1, const KX::GradientFill* fill) override;
    void drawQuadratic(const KX::Vector& p0, const KX::Vector& control, const KX::Vector& p1,
                       const KX::GradientFill* fill) override;
    void drawCubic(const KX::Vector& p0, const KX::Vector& control1, const KX::Vector& control2,
                   const KX::Vector& p1, const KX::GradientFill* fill) override;

    // --- Pieces, open for the tests --------------------------------------------------------
    // The fill colour (ARGB) laid over a point's own colour.
    static QColor overlayColour(uint32_t fillColour, uint32_t ownColour);
    // The colour at a point: its own, or with the fill laid over it.
    static QColor colourAt(const KX::Vector& point, const KX::GradientFill* fill);
    // The gradient a line is stroked with when its colour changes or it has a fill.
    static QLinearGradient lineGradient(const KX::Vector& p0, const KX::Vector& p1, const KX::GradientFill* fill);
    // One cubic piece: a straight line when both handles sit (within a unit) on their anchors.
    static QPainterPath cubicPiecePath(const KX::Vector& p0, const KX::Vector& control1,
                                       const KX::Vector& control2, const KX::Vector& p1);

  protected:
    // The painter of the call under way (null outside one).
    QPainter* activePainter() const { return m_painter; }

  private:
    enum class Mapping { Clipped, Thumbnail, Unclipped };
    void paintFrame(const KX::ShowFileItem* item, QPainter* painter, const QRect& rect, Mapping mapping);
    QPen strokePen(const QBrush& brush) const;
    const QPen& solidPen(uint32_t colour);
    bool drawsLineDirectly(const KX::Vector& p0, const KX::Vector& p1) const;
    void strokeSolid(const QPainterPath& path, uint32_t colour);
    void strokeGradient(const QPainterPath& path, const KX::Vector& p0, const KX::Vector& p1,
                        const KX::GradientFill* fill);
    void drawQuadraticPiece(const KX::Vector& p0, const KX::Vector& control, const KX::Vector& p1,
                            const KX::GradientFill* fill, int depth);
    void drawCubicPiece(const KX::Vector& p0, const KX::Vector& control1, const KX::Vector& control2,
                        const KX::Vector& p1, const KX::GradientFill* fill, int depth);

    double m_penWidth = 0.0;
    QPainter* m_painter = nullptr;
    // The raster engine redoes its pen set-up whenever it is handed a pen it did not see last,
    // so a run of strokes in one colour shares one pen object.
    QPen m_solidPen;
    uint32_t m_solidPenColour = 0;
    bool m_hasSolidPen = false;
    // Cosmetic strokes on a raster device: a plain line draws the same pixels as a stroked path.
    bool m_directLines = false;
};
