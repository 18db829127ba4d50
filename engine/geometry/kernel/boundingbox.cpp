/*
 * Builds, grows and queries an axis-aligned box. The valid flag separates an empty box from one at
 * the origin: the first point or box taken in replaces the zero corners instead of being merged
 * with them. Growth and centre use all three axes, containment only x and y.
 */
#include "engine/geometry/kernel/boundingbox.h"

#include "engine/geometry/kernel/pathnode.h"

#include <algorithm>

namespace KX {

// Sorts each axis separately, so any two opposite corners will do: (3, 1) and (0, 2) give min (0,
// 1) and max (3, 2).
BoundingBox BoundingBox::fromCorners(const Vector& a, const Vector& b)
{
    BoundingBox box;
    box.min = Vector(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
    box.max = Vector(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
    box.valid = true;
    return box;
}

BoundingBox BoundingBox::fromNodes(const PathNode& a, const PathNode& b)
{
    return fromCorners(Vector(a.x, a.y, a.z), Vector(b.x, b.y, b.z));
}

void BoundingBox::include(const Vector& v)
{
    if (!valid) {
        min = v;
        max = v;
        valid = true;
        return;
    }
    min.x = std::min(min.x, v.x);
    min.y = std::min(min.y, v.y);
    min.z = std::min(min.z, v.z);
    max.x = std::max(max.x, v.x);
    max.y = std::max(max.y, v.y);
    max.z = std::max(max.z, v.z);
}

void BoundingBox::includeNode(const PathNode& n)
{
    include(Vector(n.x, n.y, n.z, 0xff000000u, n.flags));
}

void BoundingBox::unite(const BoundingBox& other)
{
    if (!other.valid)
        return;
    if (!valid) {
        // Seeded from one real corner so the origin does not leak in; the include calls below then
        // stretch max.
        min = other.min;
        max = other.min;
        valid = true;
    }
    include(other.min);
    include(other.max);
}

bool BoundingBox::contains2D(const Vector& v) const
{
    return valid && min.x <= v.x && v.x <= max.x && min.y <= v.y && v.y <= max.y;
}

bool BoundingBox::contains(const BoundingBox& other) const
{
    return contains2D(other.min) && contains2D(other.max);
}

Vector BoundingBox::center() const
{
    if (!valid)
        return Vector();
    return Vector((min.x + max.x) / 2.0, (min.y + max.y) / 2.0, (min.z + max.z) / 2.0);
}

}  // namespace KX
