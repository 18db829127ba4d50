#pragma once

#include "app/timeline/ruler/rulerhost.h"
#include "app/timeline/timeaxis.h"
#include "engine/model/timeline/track.h"

#include <QContextMenuEvent>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace KXRulerTest {

// The items view as the ruler and the cursors see it: a time axis, scroll values, rows of
// tracks and a clock. Counts the context menus that
// reach it.
class FakeRulerHost : public QWidget, public TimeLine::RulerHost
{
  public:
    const TimeLine::TimeAxis& timeAxis() const override { return axis; }
    int horizontalScrollValue() const override { return hScroll; }
    int verticalScrollValue() const override { return vScroll; }
    int rowHeight() const override { return rowHeightValue; }
    int rowCount() const override { return static_cast<int>(rows.size()); }
    KX::Track* trackAtRow(int row) const override { return rows.at(static_cast<size_t>(row)); }
    bool hasItemAt(int row, int32_t column) const override
    {
        return rows.at(static_cast<size_t>(row))->itemAt(axis.pixelToTime(column)) != nullptr;
    }
    KX::TransportClock* clock() const override { return clockValue; }
    KX::ProjectionBus* currentBus() const override { return nullptr; }
    uint64_t treeGeneration() const override { return generation; }

    TimeLine::TimeAxis axis;
    int hScroll = 0;
    int vScroll = 0;
    int rowHeightValue = 40;
    std::vector<KX::Track*> rows;
    KX::TransportClock* clockValue = nullptr;
    // Tests that change the rows' tracks bump it, as the view does.
    uint64_t generation = 0;
    int contextMenus = 0;

  protected:
    void contextMenuEvent(QContextMenuEvent*) override { ++contextMenus; }
};

} // namespace KXRulerTest
