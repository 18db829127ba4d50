#include "app/lighting/patch/patchgrid.h"

#include <algorithm>

namespace PatchGrid {

QVector<QRect> entryRects(int start, int span, int cellWidth)
{
    QVector<QRect> rects;
    if (span <= 0)
        return rects;
    // Runs longer than the grid add rows no one can see; the cap keeps a damaged span cheap.
    const long long last = static_cast<long long>(start) + std::min(span, Rows * Columns + Columns) - 1;
    long long first = start;
    for (;;) {
        const long long row = first / Columns;
        const long long rowStart = row * Columns;
        const long long rowEnd = rowStart + Columns - 1;
        const long long segmentEnd = std::min(last, rowEnd);
        rects.append(QRect(QPoint(int((first - rowStart) * cellWidth), int(row * RowHeight)),
                           QPoint(int((segmentEnd - rowStart + 1) * cellWidth - 1), int(row * RowHeight + RowHeight - 1))));
        if (last <= rowEnd)
            break;
        first = rowEnd + 1;
    }
    return rects;
}

QRect cellRect(int address, int cellWidth)
{
    return QRect((address % Columns) * cellWidth, (address / Columns) * RowHeight, cellWidth, RowHeight);
}

namespace {

// The lines of a 64-pixel row: one of the grid's 7-point font each for the address, the fixture
// and the value, and the last 25 pixels for two lines of an attribute's name.
constexpr int AddressTop = 0;
constexpr int FixtureTop = 13;
constexpr int ValueTop = 26;
constexpr int AttributeTop = 39;
constexpr int IconSize = 13;
// Kept clear at a cell's left and right so texts of neighbouring cells do not touch.
constexpr int Inset = 1;

} // namespace

CellParts cellParts(int address, int cellWidth)
{
    const QRect cell = cellRect(address, cellWidth);
    const int left = cell.left() + Inset;
    const int width = std::max(0, cell.width() - 2 * Inset);
    const int top = cell.top();
    CellParts parts;
    parts.address = QRect(left, top + AddressTop, width, FixtureTop - AddressTop);
    parts.fixture = QRect(left, top + FixtureTop, width, ValueTop - FixtureTop);
    const int icon = std::min(IconSize, width);
    parts.icon = QRect(left, top + ValueTop, icon, icon);
    parts.value = QRect(left + icon, top + ValueTop, width - icon, AttributeTop - ValueTop);
    parts.attribute = QRect(left, top + AttributeTop, width, RowHeight - AttributeTop);
    return parts;
}

QRect fixtureLine(const QRect& run, int cellWidth)
{
    const int left = std::max(run.left(), 0) + Inset;
    const int right = std::min(run.right(), Columns * cellWidth - 1) - Inset;
    return QRect(QPoint(left, run.top() + FixtureTop), QPoint(right, run.top() + ValueTop - 1));
}

} // namespace PatchGrid
