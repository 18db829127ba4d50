#pragma once

#include "app/timeline/ruler/playheadpreviews.h"

#include <QWidget>

#include <cstdint>

class QPainter;

namespace TimeLine {

class RulerHost;

// A vertical marker over the ruler and the rows: the playhead (with a preview of what each
// track produces at it), the loop start or the loop end. Its line is 5 pixels right of its left
// edge; it takes no mouse input, so clicks reach the view beneath. Its parent is the items view.
class Cursor : public QWidget
{
    Q_OBJECT

  public:
    // The view is not owned and must outlive the cursor.
    Cursor(RulerHost* view, QWidget* parent, bool isLoopStart, bool isLoopEnd);

    bool isLoopStart() const { return m_isLoopStart; }
    bool isLoopEnd() const { return m_isLoopEnd; }
    bool isPlayhead() const { return !m_isLoopStart && !m_isLoopEnd; }
    // The playhead's per-row previews, kept between paints.
    const PlayheadPreviews& previews() const { return m_previews; }

    // Fixed width: the row height plus room for the mark and the previews.
    void updateWidth();
    // The line onto column x of the parent.
    void moveTo(int x);
    // The line by dx columns. The line's column is kept in 64 bits; the widget itself stays
    // within the toolkit's coordinate range, parked at its edge while the line lies beyond.
    void moveBy(int dx);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void paintPreviews(QPainter& painter, int lineX);
    void placeLine(int64_t x);

    RulerHost* m_view;
    bool m_isLoopStart;
    bool m_isLoopEnd;
    PlayheadPreviews m_previews;
    // The line's column in the parent; valid once placed.
    int64_t m_lineX = 0;
    bool m_placed = false;
};

} // namespace TimeLine
