/*
 * Maps between rows and content y at a pitch of the row height plus one; the gap pixel below a row
 * counts as part of that row in rowAt.
 */
#include "app/timeline/rowgeometry.h"

#include <algorithm>

namespace TimeLine {

void RowGeometry::setRowHeight(int32_t height)
{
    m_rowHeight = std::clamp(height, MinRowHeight, MaxRowHeight);
}

void RowGeometry::increaseRowHeight()
{
    setRowHeight(2 * m_rowHeight);
}

void RowGeometry::decreaseRowHeight()
{
    setRowHeight(m_rowHeight / 2);
}

int32_t RowGeometry::rowAt(int32_t y) const
{
    const int32_t pitch = m_rowHeight + 1;
    // Plain division rounds toward zero, so negative y is shifted first. At pitch 41, y -1 and -41
    // both give row -1, and -42 gives row -2.
    return y >= 0 ? y / pitch : (y + 1) / pitch - 1;
}

int32_t RowGeometry::rowTop(int32_t row) const
{
    return row * (m_rowHeight + 1);
}

int32_t RowGeometry::rowBottom(int32_t row) const
{
    return rowTop(row) + m_rowHeight - 1;
}

int64_t RowGeometry::contentHeight(int32_t rows) const
{
    return int64_t(m_rowHeight + 1) * rows;
}

}  // namespace TimeLine
