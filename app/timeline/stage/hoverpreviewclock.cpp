#include "app/timeline/stage/hoverpreviewclock.h"

#include <QAbstractItemView>

namespace TimeLine {

namespace {
constexpr int kPreviewTickMs = 25;
}

HoverPreviewClock::HoverPreviewClock(QAbstractItemView* view) : QObject(view), m_view(view)
{
    connect(&m_timer, &QTimer::timeout, this, &HoverPreviewClock::tick);
}

void HoverPreviewClock::enter(const QModelIndex& index)
{
    m_hovered = index;
    // The first tick adds the timer's interval, which is 0 until the clock first ran: the first
    // hover starts at 0 and later ones one tick in.
    m_time = 0;
    tick();
    m_timer.start(kPreviewTickMs);
}

void HoverPreviewClock::tick()
{
    m_time += static_cast<int64_t>(m_timer.interval()) * 1000;
    if (m_hovered.isValid())
        m_view->viewport()->update(m_view->visualRect(m_hovered));
}

void HoverPreviewClock::leave()
{
    m_time = 0;
    m_timer.stop();
    m_hovered = QPersistentModelIndex();
    m_view->viewport()->update();
}

} // namespace TimeLine
