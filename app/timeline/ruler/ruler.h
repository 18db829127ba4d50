#pragma once

#include <QFrame>

#include <cstdint>
#include <vector>

namespace TimeLine {

class RulerHost;

// The 20-pixel time scale above the track rows: ticks and time labels spaced by the zoom; a
// press or a drag on it moves the playhead. Its parent is the items view.
class Ruler : public QFrame
{
    Q_OBJECT

  public:
    // The view is not owned and must outlive the ruler.
    Ruler(RulerHost* view, QWidget* parent);

    struct Tick
    {
        int32_t m; // milliseconds
        int x;     // ruler column
        bool labelled;
    };
    // The ticks that reach into ruler columns [left, right], from the right one down, spaced and
    // labelled by the zoom.
    static std::vector<Tick> ticksIn(const RulerHost& view, int left, int right);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // Labels sit on this row; ticks under a label end there.
    static constexpr int LabelBaseline = 10;
    static QString labelText(const Tick& tick);
    void seekTo(int x);
    // The view's contents rectangle in ruler coordinates; all of the ruler without a parent.
    QRect viewContents() const;

    RulerHost* m_view;
};

} // namespace TimeLine
