#pragma once

#include "engine/geometry/kernel/vector.h"

namespace KX {

struct PathNode;

// Axis-aligned box of two corners; an empty box is not valid. Only the corners' coordinates
// carry meaning.
struct BoundingBox
{
    Vector min{0.0, 0.0, 0.0};
    Vector max{0.0, 0.0, 0.0};
    bool valid = false;

    BoundingBox() = default;

    static BoundingBox fromCorners(const Vector& a, const Vector& b);
    static BoundingBox fromNodes(const PathNode& a, const PathNode& b);

    void include(const Vector& v);
    void includeNode(const PathNode& n);
    void unite(const BoundingBox& other);

    bool contains2D(const Vector& v) const;
    bool contains(const BoundingBox& other) const;
    Vector center() const;
    double width() const { return max.x - min.x; }
    double height() const { return max.y - min.y; }
};

}  // namespace KX
