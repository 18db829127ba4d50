#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QTimer>

#include <cstdint>
#include <functional>

class QAbstractItemView;

namespace TimeLine {

// The preview clock of a list or tree of items: while the pointer rests on a row it counts
// the time since the pointer came and repaints that row on every tick, so that the row's
// delegate can animate its preview.
class HoverPreviewClock : public QObject
{
    Q_OBJECT

  public:
    // Which index a tick repaints for the hovered one; by default the hovered index itself.
    using RepaintIndex = std::function<QModelIndex(const QPersistentModelIndex& hovered)>;

    explicit HoverPreviewClock(QAbstractItemView* view, RepaintIndex repaintIndex = {});

    // Microseconds since the pointer came onto the hovered row (0 while none is hovered).
    int64_t time() const { return m_time; }
    // A delegate winds the clock back when a preview has played to its end.
    void setTime(int64_t time) { m_time = time; }
    const QPersistentModelIndex& hoveredIndex() const { return m_hovered; }

    void enter(const QModelIndex& index);
    void tick();
    void leave();

  private:
    QAbstractItemView* m_view;
    RepaintIndex m_repaintIndex;
    QTimer m_timer;
    QPersistentModelIndex m_hovered;
    int64_t m_time = 0;
};

} // namespace TimeLine
