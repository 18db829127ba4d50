#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace TimeLine {

// The mapping between signed 64-bit microsecond times and pixel columns of the timeline items
// view: `pixelSpan` columns cover `timeSpan` µs, column 0 is time 0. Both spans stay positive:
// the operations that set them refuse values that would make the conversions divide by zero.
//
// The conversions are integer multiply-and-divide on the two spans, allocate nothing and take
// no lock; painting calls them for every item and tick it draws. Main thread.
class TimeAxis
{
  public:
    static constexpr int64_t DefaultTimeSpan = 60000000;
    static constexpr uint32_t DefaultPixelSpan = 1000;
    // Zooming in stops at one millisecond per pixel.
    static constexpr int64_t FinestTimePerPixel = 1000;

    int64_t timeSpan() const { return m_timeSpan; }
    uint32_t pixelSpan() const { return m_pixelSpan; }
    // False, nothing changed, unless both are positive.
    bool setSpans(int64_t timeSpan, int64_t pixelSpan);

    // The column of a time, truncated toward zero and clamped to 0 .. 4294967295; callers take
    // it as a signed pixel coordinate.
    uint32_t timeToPixel(int64_t time) const;
    // The time of a column, truncated toward zero; negative columns give negative times.
    int64_t pixelToTime(int32_t column) const;
    int64_t widthToDuration(int32_t width) const;
    // The time that 3 pixels cover: the hit tolerance for edges and key frames.
    int64_t pickTolerance() const;
    double pixelsPerMillisecond() const;

    // Halves the time span, never below one millisecond per pixel.
    void zoomIn();
    // Doubles the time span; the view's fit rule bounds it. Refused when doubling would overflow.
    void zoomOut();
    // The show [showStart, showEnd) across `viewportWidth` columns. False, spans kept, for a show
    // that ends at or before its start or a viewport without width.
    bool fitToView(int64_t showStart, int64_t showEnd, int32_t viewportWidth);
    // True when a show of that duration would end left of the viewport's right edge: the view
    // then fits it, so that the show is never narrower than the viewport.
    bool showNarrowerThan(int64_t duration, int32_t viewportWidth) const;

  private:
    int64_t m_timeSpan = DefaultTimeSpan;
    uint32_t m_pixelSpan = DefaultPixelSpan;
};

} // namespace TimeLine
