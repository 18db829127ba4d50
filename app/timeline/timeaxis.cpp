#include "app/timeline/timeaxis.h"

#include "engine/base/saturating.h"

#include <algorithm>
#include <limits>

namespace TimeLine {

namespace {

// a * b / c truncated toward zero, without the overflow of the 64-bit product; c > 0. The result
// saturates where it leaves the 64-bit range.
int64_t mulDiv(int64_t a, int64_t b, int64_t c)
{
    return KX::saturateToInt64(static_cast<KX::Int128>(a) * b / c);
}

} // namespace

bool TimeAxis::setSpans(int64_t timeSpan, int64_t pixelSpan)
{
    if (timeSpan <= 0 || pixelSpan <= 0 || pixelSpan > std::numeric_limits<uint32_t>::max())
        return false;
    m_timeSpan = timeSpan;
    m_pixelSpan = static_cast<uint32_t>(pixelSpan);
    return true;
}

uint32_t TimeAxis::timeToPixel(int64_t time) const
{
    const int64_t p = mulDiv(m_pixelSpan, time, m_timeSpan);
    if (p <= 0)
        return 0;
    if (p >= int64_t(4294967296))
        return 4294967295u;
    return static_cast<uint32_t>(p);
}

int64_t TimeAxis::pixelToTime(int32_t column) const
{
    return mulDiv(column, m_timeSpan, m_pixelSpan);
}

int64_t TimeAxis::widthToDuration(int32_t width) const
{
    return pixelToTime(width);
}

int64_t TimeAxis::pickTolerance() const
{
    return mulDiv(3, m_timeSpan, m_pixelSpan);
}

double TimeAxis::pixelsPerMillisecond() const
{
    return m_pixelSpan * 1000.0 / static_cast<double>(m_timeSpan);
}

void TimeAxis::zoomIn()
{
    const int64_t half = static_cast<int64_t>(m_timeSpan * 0.5);
    m_timeSpan = std::max(half, int64_t(m_pixelSpan) * FinestTimePerPixel);
}

void TimeAxis::zoomOut()
{
    // Compared in double: just below half the range the doubled span rounds up to 2^63.
    const double doubled = m_timeSpan * 2.0;
    if (doubled < 9223372036854775807.0)
        m_timeSpan = static_cast<int64_t>(doubled);
}

bool TimeAxis::fitToView(int64_t showStart, int64_t showEnd, int32_t viewportWidth)
{
    if (showEnd <= showStart || viewportWidth <= 0)
        return false;
    // An end and a start so far apart that the difference leaves the 64-bit range are refused too.
    if (showStart < 0 && showEnd > std::numeric_limits<int64_t>::max() + showStart)
        return false;
    return setSpans(showEnd - showStart, viewportWidth);
}

bool TimeAxis::showNarrowerThan(int64_t duration, int32_t viewportWidth) const
{
    return static_cast<int64_t>(timeToPixel(duration)) < viewportWidth;
}

} // namespace TimeLine
