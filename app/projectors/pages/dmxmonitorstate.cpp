/*
 * Tracks when DMX data arrives at a port and how the monitor's channel cells flash and fade. The
 * port watch passes its times between threads through atomics, while the cell state has no locking
 * and belongs to one thread. Each refresh reads the channels, compares them with the last values
 * and lists only the cells whose look changed.
 */
#include "app/projectors/pages/dmxmonitorstate.h"

#include "engine/output/devices/dmxdevice.h"

#include <algorithm>

namespace Settings {

DmxPortWatch::DmxPortWatch()
{
    m_clock.start();
}

void DmxPortWatch::dmxReceived(KX::DmxDevice*)
{
    const int64_t now = m_clock.elapsed();
    // Swaps in the new time and fetches the previous one in a single step; -1 means nothing has
    // arrived yet.
    const int64_t last = m_last.exchange(now);
    if (last >= 0)
        m_interval = unsigned(std::max<int64_t>(now - last, 0));
}

bool DmxPortWatch::receivedRecently() const
{
    const int64_t last = m_last;
    return last >= 0 && m_clock.elapsed() - last <= SignalTimeoutMs;
}

unsigned DmxPortWatch::refreshInterval() const
{
    return m_interval;
}

void DmxMonitorState::reset(int count)
{
    values.assign(size_t(std::max(count, 0)), 0);
    levels.assign(values.size(), 0);
    m_read.assign(values.size(), 0);
    forceRepaint = true;
}

void DmxMonitorState::refresh(KX::DmxDevice* port, bool active, std::vector<int>& repaint)
{
    repaint.clear();
    const int n = count();
    const bool reading = port && active;
    if (reading) {
        // A port with fewer channels copies only those.
        std::fill(m_read.begin(), m_read.end(), uint8_t(0));
        port->readChannels(0, n, m_read.data());
    }
    for (int i = 0; i < n; ++i) {
        // When the port goes away, cells that were not at 0 count as changed and flash once.
        const int v = reading ? m_read[size_t(i)] : 0;
        int& level = levels[size_t(i)];
        // A change sets 245; the next 24 refreshes bring it down to 5 and the 25th to 0. That last
        // step is listed too, so the cell is painted once without its flash.
        if (v != values[size_t(i)])
            level = FlashLevel;
        else if (level > 0)
            level = std::max(level - FadeStep, 0);
        else if (!forceRepaint)
            continue;
        values[size_t(i)] = v;
        repaint.push_back(i);
    }
    forceRepaint = false;
}

} // namespace Settings
