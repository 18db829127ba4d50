#include "app/timeline/catalogue/hoverpreviewclock.h"

#include <QAbstractItemView>

#include <utility>

namespace TimeLine {

namespace {
constexpr int kPreviewTickMs = 25;
}

HoverPreviewClock::HoverPreviewClock(QAbstractItemView* view, RepaintIndex repaintIndex)
    : QObject(view), m_view(view), m_repaintIndex(std::move(repaintIndex))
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
    if (!m_hovered.isValid())
        return;
    const QModelIndex index = m_repaintIndex ? m_repaintIndex(m_hovered) : QModelIndex(m_hovered);
    if (index.isValid())
        m_view->viewport()->update(m_view->visualRect(index));
}

void HoverPreviewClock::leave()
{
    m_time = 0;
    m_timer.stop();
    m_hovered = QPersistentModelIndex();
    m_view->viewport()->update();
}

} // namespace TimeLine
