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

// The parts of a cell, top to bottom, that never share a pixel: each text is drawn clipped to its
// own part, so a fixture's name never lies over an address, a value or an attribute's name.
struct CellParts
{
    QRect address;   // the address, counted from 1
    QRect fixture;   // a patch entry's fixture name, across the entry's run
    QRect icon;      // the attribute's icon, at the left of the value line
    QRect value;     // the last output value
    QRect attribute; // the attribute's name, two lines of the grid's font
};
CellParts cellParts(int address, int cellWidth);
// The fixture line of an entry's run in one grid row (a rectangle of entryRects), cut to the
// grid's width, so a run that goes on in the next row is named there too.
QRect fixtureLine(const QRect& run, int cellWidth);

} // namespace PatchGrid
