#include "engine/geometry/frames/sharednodelist.h"

#include <atomic>
#include <utility>

namespace KX {

const PathNodeList& SharedNodeList::emptyList()
{
    static const PathNodeList none;
    return none;
}

PathNodeList& SharedNodeList::edit()
{
    if (!m_list) {
        m_list = std::make_shared<PathNodeList>();
    } else if (m_list.use_count() != 1) {
        m_list = std::make_shared<PathNodeList>(*m_list);
    } else {
        // The last other holder let go on another thread: its reads come before our writes.
        std::atomic_thread_fence(std::memory_order_acquire);
    }
    return *m_list;
}

SharedNodeList& SharedNodeList::operator=(const PathNodeList& nodes)
{
    if (m_list && m_list.use_count() == 1) {
        std::atomic_thread_fence(std::memory_order_acquire);
        *m_list = nodes;
    } else {
        m_list = std::make_shared<PathNodeList>(nodes);
    }
    return *this;
}

SharedNodeList& SharedNodeList::operator=(PathNodeList&& nodes)
{
    if (m_list && m_list.use_count() == 1) {
        std::atomic_thread_fence(std::memory_order_acquire);
        *m_list = std::move(nodes);
    } else {
        m_list = std::make_shared<PathNodeList>(std::move(nodes));
    }
    return *this;
}

void SharedNodeList::clear()
{
    // A shared list is let go rather than copied only to be emptied.
    if (m_list && m_list.use_count() == 1) {
        std::atomic_thread_fence(std::memory_order_acquire);
        m_list->clear();
    } else {
        m_list.reset();
    }
}

}  // namespace KX
