#pragma once

#include <cstdint>

namespace KX {
class ProjectionBus;
class Track;
class TransportClock;
} // namespace KX

namespace TimeLine {

class TimeAxis;

// What the ruler and the cursors read from the timeline items view that hosts them: its time
// axis, scroll values, rows and clock. Content columns are view pixels plus the horizontal
// scroll value. Main thread only.
class RulerHost
{
  public:
    virtual ~RulerHost() = default;

    // --- Time axis ---
    virtual const TimeAxis& timeAxis() const = 0;
    virtual int horizontalScrollValue() const = 0;
    virtual int verticalScrollValue() const = 0;

    // --- Rows ---
    virtual int rowHeight() const = 0;
    virtual int rowCount() const = 0;
    virtual KX::Track* trackAtRow(int row) const = 0;
    // The row's track has an item at the content column (the view's item pick on one track).
    virtual bool hasItemAt(int row, int32_t column) const = 0;

    // --- Transport and output ---
    virtual KX::TransportClock* clock() const = 0;
    // The window's current projection bus; may be null.
    virtual KX::ProjectionBus* currentBus() const = 0;

    // --- Change tracking ---
    // Grows whenever the rows, the row height or anything in the show tree changes (clips refer
    // to animations and busses outside the act); what was rendered at an older count is stale.
    virtual uint64_t treeGeneration() const = 0;
};

} // namespace TimeLine
