#pragma once

#include <cstdint>

namespace TimeLine {

// The vertical layout of the timeline items view: rows of `rowHeight` pixels (20..160) with a
// one-pixel gap, row 0 at content y 0. Content y above the first row belongs to negative rows.
class RowGeometry
{
  public:
    static constexpr int32_t MinRowHeight = 20;
    static constexpr int32_t MaxRowHeight = 160;
    static constexpr int32_t DefaultRowHeight = 40;

    int32_t rowHeight() const { return m_rowHeight; }
    // Each clamps the new height to 20..160.
    void setRowHeight(int32_t height);
    void increaseRowHeight();
    void decreaseRowHeight();

    // The row under content y, rounded toward minus infinity.
    int32_t rowAt(int32_t y) const;
    // First and last content y of a row.
    int32_t rowTop(int32_t row) const;
    int32_t rowBottom(int32_t row) const;
    // Height of `rows` rows with their gaps: the vertical extent of the content.
    int64_t contentHeight(int32_t rows) const;

  private:
    int32_t m_rowHeight = DefaultRowHeight;
};

}  // namespace TimeLine
