#pragma once

#include <QRect>
#include <QVector>

// The patch grid's geometry: 512 addresses in 16 columns of `cellWidth` by 32 rows of RowHeight,
// in content coordinates.
namespace PatchGrid {

constexpr int Columns = 16;
constexpr int Rows = 32;
constexpr int RowHeight = 64;
constexpr int ContentHeight = Rows * RowHeight;

// One rectangle per grid row the addresses start .. start + span - 1 touch, from the first to the
// last covered cell of that row; empty for a span of 0.
QVector<QRect> entryRects(int start, int span, int cellWidth);
// The cell of a 0-based address.
QRect cellRect(int address, int cellWidth);

} // namespace PatchGrid
