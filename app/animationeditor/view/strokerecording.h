#pragma once

#include <QBrush>
#include <QLineF>
#include <QPainterPath>
#include <QPen>

#include <cstdint>
#include <vector>

class QPainter;

namespace AnimationEditor {

// The painter calls of one paint of an object, kept so that the next paint of the same strokes
// plays them back instead of walking the nodes and stroking every path again. Each call paints
// at once and, while recording, is kept in order. A stroked path is kept as its outline where
// filling that outline is exactly what the raster engine's stroke would have done (solid wide
// pens over straight pieces, antialiased); every other call is kept as it was made. The caller
// decides when a recording still stands for what it would paint. Main thread only.
class StrokeRecording
{
  public:
    void clear();
    // Forgets what was kept and keeps the calls from now on.
    void startRecording();
    // Ends the recording under way, if any: it is complete from now on.
    void stopRecording();
    bool isRecording() const { return m_recording; }
    // True once a recording has ended (and not been cleared since).
    bool isComplete() const { return m_complete; }

    void setPen(QPainter& painter, const QPen& pen);
    void setBrush(QPainter& painter, const QBrush& brush);
    void drawLine(QPainter& painter, const QLineF& line);
    void drawPoint(QPainter& painter, const QPointF& point);
    void drawEllipse(QPainter& painter, const QPointF& centre, double rx, double ry);
    void strokePath(QPainter& painter, const QPainterPath& path, const QPen& pen);

    void replay(QPainter& painter) const;

    // What the raster engine strokes the same way as it fills the stroker's outline: a solid,
    // non-cosmetic pen wider than two device pixels on an antialiased raster painter with no
    // rotation, over a path of straight pieces that is not only separate single lines (those
    // the engine draws with its line rasterizer).
    static bool outlineFillsAlike(const QPainter& painter, const QPainterPath& path, const QPen& pen);

  private:
    enum class Kind : uint8_t { Pen, Brush, Line, Point, Ellipse, Stroke, Fill };
    struct Call
    {
        Kind kind;
        QPen pen;
        QBrush brush;
        QPainterPath path;
        QLineF line;
    };
    std::vector<Call> m_calls;
    bool m_recording = false;
    bool m_complete = false;
};

} // namespace AnimationEditor
