#pragma once

#include "engine/output/devices/dmxdevicelistener.h"

#include <QElapsedTimer>

#include <atomic>
#include <cstdint>
#include <vector>

namespace KX {
class DmxDevice;
}

namespace Settings {

// What the DMX monitor knows of the port it watches: input ports tell it of every universe they
// take, from which it keeps the time between the last two and when the last one came. Told on
// the delivering thread, read on the user-interface thread.
class DmxPortWatch : public KX::DmxDeviceListener
{
  public:
    // An input without a universe for this long shows no signal.
    static constexpr int64_t SignalTimeoutMs = 1000;

    DmxPortWatch();
    void dmxReceived(KX::DmxDevice* device) override;

    bool receivedRecently() const;
    // Milliseconds between the last two universes received; 0 before the second.
    unsigned refreshInterval() const;

  private:
    QElapsedTimer m_clock;
    std::atomic<int64_t> m_last{-1};
    std::atomic<unsigned> m_interval{0};
};

// The channel cells' values and flash levels: a changed value flashes at FlashLevel and fades by
// FadeStep a refresh. Widget-free so that a refresh is measured without painting.
class DmxMonitorState
{
  public:
    static constexpr int FlashLevel = 245;
    static constexpr int FadeStep = 10;

    // `count` cells at value 0 and level 0; the next refresh repaints all.
    void reset(int count);
    int count() const { return int(values.size()); }

    // One refresh from the port's channels (null or inactive: every value goes to 0); the indices
    // of the cells to repaint are put into `repaint`.
    void refresh(KX::DmxDevice* port, bool active, std::vector<int>& repaint);

    std::vector<int> values;
    std::vector<int> levels;
    bool forceRepaint = true;

  private:
    std::vector<uint8_t> m_read;
};

} // namespace Settings
