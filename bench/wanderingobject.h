#pragma once

// A wandering open polyline in one of the given laser colours, every `blankEvery`-th segment
// blanked: the busy hand-drawn content of the animation editor's benchmarks.
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

inline KX::VectorObject* wanderingObject(std::mt19937& random, int nodes, double stepSize, int blankEvery,
                                         const std::vector<uint32_t>& colours)
{
    std::uniform_real_distribution<double> start(-30000, 30000), step(-stepSize, stepSize);
    auto path = std::make_unique<KX::Path>();
    double x = start(random), y = start(random);
    const uint32_t colour = colours[random() % colours.size()];
    for (int i = 0; i < nodes; ++i) {
        KX::PathNode node;
        node.x = x;
        node.y = y;
        node.colourIn = node.colourOut = i % blankEvery == 0 ? 0xff000000u : colour;
        path->appendNode(node);
        x = std::clamp(x + step(random), -32000.0, 32000.0);
        y = std::clamp(y + step(random), -32000.0, 32000.0);
    }
    auto* object = new KX::VectorObject;
    object->appendPath(std::move(path));
    return object;
}
