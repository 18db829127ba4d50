#pragma once

#include <QColor>
#include <QFrame>

#include <cstdint>
#include <vector>

namespace TimeLine {

class TimeAxisView;

// The 20-pixel time scale above the track rows: ticks and time labels spaced by the zoom; a
// press or a drag on it moves the playhead. Its parent is the items view.
class Ruler : public QFrame
{
    Q_OBJECT

  public:
    // The view is not owned and must outlive the ruler.
    Ruler(TimeAxisView* view, QWidget* parent);

    struct Spacing
    {
        int64_t tick;  // milliseconds
        int64_t label; // milliseconds
    };
    // From the milliseconds that 5 pixels cover.
    static Spacing spacingFor(double millisecondsPer5Pixels);

    struct TickStyle
    {
        QColor colour;
        int length; // pixels
    };
    // The tick at m milliseconds in a repainted band of the given height (bottom - top).
    static TickStyle tickStyle(int64_t m, int bandHeight);

    struct Tick
    {
        int64_t m; // milliseconds
        int x;     // ruler column
        bool labelled;
    };
    // The ticks that reach into ruler columns [left, right], from the right one down.
    static std::vector<Tick> ticksIn(const TimeAxisView& view, int left, int right);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void seekTo(int x);
    // The view's contents rectangle in ruler coordinates; all of the ruler without a parent.
    QRect viewContents() const;

    TimeAxisView* m_view;
};

} // namespace TimeLine
