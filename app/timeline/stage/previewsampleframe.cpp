/*
 * Builds a fixed test figure from ten polylines, each held as one path inside its own vector
 * object under a single new frame, which is handed to the caller to own.
 */
#include "app/timeline/stage/previewsampleframe.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"

#include <utility>
#include <vector>

namespace TimeLine {

namespace {

void addPolyline(KX::Frame& frame, const std::vector<std::pair<double, double>>& points, uint32_t colour)
{
    auto path = std::make_unique<KX::Path>();
    for (const auto& [x, y] : points) {
        KX::PathNode node;
        node.x = x;
        node.y = y;
        // Both colours of a node get the same value, so each polyline has one even colour.
        node.colourIn = node.colourOut = colour;
        path->appendNode(node);
    }
    auto* object = new KX::VectorObject;
    object->appendPath(std::move(path));
    frame.appendChild(object);
}

} // namespace

std::unique_ptr<KX::Frame> makePreviewSampleFrame()
{
    auto frame = std::make_unique<KX::Frame>();
    const uint32_t colours[] = {0xFFFF5050u, 0xFF50FF50u, 0xFF5050FFu, 0xFFFF5050u};
    const double lines[] = {-24000.0, -8000.0, 8000.0, 24000.0};
    for (int i = 0; i < 4; ++i) {
        addPolyline(*frame, {{-30000.0, lines[i]}, {30000.0, lines[i]}}, colours[i]);
        // The vertical lines take the colours in reverse: at -8000 the horizontal line is green
        // and the vertical one blue, so the middle lines tell the two directions apart.
        addPolyline(*frame, {{lines[i], -30000.0}, {lines[i], 30000.0}}, colours[3 - i]);
    }
    addPolyline(*frame, {{26000.0, 4000.0}, {32000.0, 0.0}, {26000.0, -4000.0}}, 0xFFFFFFFFu);
    addPolyline(*frame, {{-4000.0, 26000.0}, {0.0, 32000.0}, {4000.0, 26000.0}}, 0xFFFFFFFFu);
    return frame;
}

} // namespace TimeLine
