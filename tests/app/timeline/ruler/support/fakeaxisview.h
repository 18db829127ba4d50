#pragma once

#include "app/timeline/ruler/timeaxisview.h"
#include "engine/model/timeline/track.h"

#include <QContextMenuEvent>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace KXRulerTest {

// The items view as the ruler and the cursors see it: an axis of timeSpan microseconds per
// pixelSpan pixels, scroll values, rows of tracks and a clock. Counts the context menus that
// reach it.
class FakeAxisView : public QWidget, public TimeLine::TimeAxisView
{
  public:
    uint32_t timeToPixel(int64_t time) const override
    {
        const int64_t p = static_cast<int64_t>(pixelSpan) * time / timeSpan;
        if (p <= 0)
            return 0;
        return p >= 4294967296LL ? 4294967295u : static_cast<uint32_t>(p);
    }
    int64_t pixelToTime(int32_t column) const override { return column * timeSpan / pixelSpan; }
    double pixelsPerMillisecond() const override { return pixelSpan * 1000.0 / timeSpan; }
    int horizontalScrollValue() const override { return hScroll; }
    int verticalScrollValue() const override { return vScroll; }
    int rowHeight() const override { return rowHeightValue; }
    int rowCount() const override { return static_cast<int>(rows.size()); }
    KX::Track* trackAtRow(int row) const override { return rows.at(static_cast<size_t>(row)); }
    bool hasItemAt(int row, int32_t column) const override
    {
        return rows.at(static_cast<size_t>(row))->itemAt(pixelToTime(column)) != nullptr;
    }
    KX::TransportClock* clock() const override { return clockValue; }
    KX::ProjectionBus* currentBus() const override { return nullptr; }

    int64_t timeSpan = 60000000;
    int64_t pixelSpan = 1000;
    int hScroll = 0;
    int vScroll = 0;
    int rowHeightValue = 40;
    std::vector<KX::Track*> rows;
    KX::TransportClock* clockValue = nullptr;
    int contextMenus = 0;

  protected:
    void contextMenuEvent(QContextMenuEvent*) override { ++contextMenus; }
};

} // namespace KXRulerTest
