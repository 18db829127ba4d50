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

} // namespace PatchGrid
