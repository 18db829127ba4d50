/*
 * Walks a path's nodes, counts the handles between two anchors and draws each piece as a line,
 * quadratic or cubic. Pieces outside the visible box are skipped, and accents are drawn in a
 * second pass. Points-only paths are handed on before any of this.
 */
#include "engine/output/render/pathpainter.h"

#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/paintable.h"
#include "engine/geometry/kernel/pathnode.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/output/render/scannersimulation.h"

#include <cstdio>

namespace KX {

namespace {

constexpr int32_t ClosedFlag = 1;
constexpr int32_t PointsOnlyFlag = 2;
constexpr uint32_t Black = 0xff000000u;

} // namespace

void PathPainter::paint(const PathNode* nodes, size_t count, int32_t pathFlags, const GradientFill* fill,
                        Paintable& painter, const BoundingBox& visible)
{
    if (!nodes || count == 0)
        return;
    if (pathFlags & PointsOnlyFlag) {
        ScannerSimulation::paintPoints(nodes, count, painter);
        return;
    }
    auto shown = [&](const PathNode& n) { return !visible.valid || visible.contains2D(Vector(n.x, n.y)); };
    auto accent = [&](const PathNode& n) {
        painter.drawAccent(Vector(n.x, n.y, n.z, n.accentColour, n.flags), double(n.accentIntensity));
    };
    if (count == 1) {
        if (shown(nodes[0]) && nodes[0].accentIntensity != 0.0f)
            accent(nodes[0]);
        return;
    }
    // Node 0 counts as an anchor whatever its flags, also where a closed path comes back to it.
    auto isHandle = [&](size_t k) { return k != 0 && nodes[k].isHandle(); };
    // A closed path has one more piece, ending at node 0: with four nodes i runs to 4, and 4 % 4 =
    // 0.
    const size_t last = (pathFlags & ClosedFlag) ? count : count - 1;
    unsigned handles = 0;
    for (size_t i = 1; i <= last; ++i) {
        const size_t at = i % count;
        if (isHandle(at)) {
            ++handles;
            continue;
        }
        // The piece is dropped, but this anchor still starts the next one.
        if (handles > 2) {
            std::printf("error: bezier order too high!\n");
            handles = 0;
            continue;
        }
        // Steps back over the handles to the starting anchor: for i = 3 with two handles, from is
        // 0.
        const size_t from = i - 1 - handles;
        // A Bézier curve stays within the hull of its control points, so a box that includes the
        // handles cannot miss a visible part.
        if (visible.valid) {
            BoundingBox piece;
            for (size_t k = from; k <= i; ++k)
                piece.includeNode(nodes[k % count]);
            const bool overlaps = piece.max.x >= visible.min.x && piece.min.x <= visible.max.x &&
                                  piece.max.y >= visible.min.y && piece.min.y <= visible.max.y;
            if (!overlaps) {
                handles = 0;
                continue;
            }
        }
        const PathNode& s = nodes[from];
        const PathNode& e = nodes[at];
        // A node has separate colours for arriving and leaving, so a piece runs from colourOut to
        // colourIn.
        const Vector start(s.x, s.y, s.z, s.colourOut, s.flags);
        const Vector end(e.x, e.y, e.z, e.colourIn, e.flags);
        // No wrap is needed for k, as i - 1 is at most count - 1.
        auto control = [&](size_t k) {
            return Vector(nodes[k].x, nodes[k].y, nodes[k].z, Black, nodes[k].flags);
        };
        if (handles == 0)
            painter.drawLine(start, end, fill);
        else if (handles == 1)
            painter.drawQuadratic(start, control(i - 1), end, fill);
        else
            painter.drawCubic(start, control(i - 2), control(i - 1), end, fill);
        handles = 0;
    }
    for (size_t k = 0; k < count; ++k)
        if (!isHandle(k) && nodes[k].accentIntensity != 0.0f && shown(nodes[k]))
            accent(nodes[k]);
}

} // namespace KX
