/*
 * Keeps a flat list of points that is drawn as one connected line, each point joined to the one
 * before it. The geometric edits and recolor rewrite the list in place, point by point, and then
 * call changed(). Area colouring and gradients leave it alone, and render emits nothing. Saving
 * puts the points after the base data, and loading follows the same order.
 */
#include "engine/geometry/frames/rawobject.h"

#include "engine/geometry/kernel/coloroperation.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/paintable.h"
#include "engine/geometry/frames/kernelblocks.h"
#include "engine/geometry/kernel/warpfunction.h"
#include "engine/model/container/blockfile.h"

#include <algorithm>
#include <cstdio>

namespace KX {

RawObject::RawObject() : LaserObject(kClassVersion, true) {}

RawObject::RawObject(const RawObject& other) : LaserObject(other)
{
    copyData(other);
}

RawObject::~RawObject() = default;

void RawObject::setPoints(std::vector<Vector> points)
{
    m_points = std::move(points);
    changed();
}

void RawObject::writeData(BlockFile& file) const
{
    LaserObject::writeData(file);
    writePointListV2(file, m_points);
}

void RawObject::readData(BlockFile& file)
{
    LaserObject::readData(file);
    // Emptied before the loop, so a block without a point list leaves no points from an earlier
    // state.
    m_points.clear();
    // A negative id ends the sub-blocks.
    for (int id = file.nextBlock(); id >= 0; id = file.nextBlock()) {
        if (id == PointListBlockId) {
            // Cleared for each list, so if a block holds several, the last one replaces the
            // earlier ones instead of adding to them.
            m_points.clear();
            readPointList(file, m_points);
        } else {
            std::printf("error: unknown objects in raw object\n");
        }
        // Left on both branches, so an unknown sub-block is passed over and the loop goes on with
        // its next sibling.
        file.leaveBlock();
    }
}

ShowFileItem* RawObject::clone() const
{
    return new RawObject(*this);
}

void RawObject::copyData(const ShowFileItem& other)
{
    const auto* source = dynamic_cast<const RawObject*>(&other);
    if (!source)
        return;
    m_points = source->m_points;
    LaserObject::copyData(other);
}

bool RawObject::acceptsChild(int) const
{
    return false;
}

int RawObject::typeId() const
{
    return kTypeId;
}

std::unique_ptr<LaserObject> RawObject::copy() const
{
    auto out = std::make_unique<RawObject>();
    if (hasName())
        out->setName(name());
    // Needed because the copy starts as a default object, which knows nothing of this object's
    // layer.
    out->takeLayerIdFrom(*this);
    out->m_points = m_points;
    out->appendChildCopies(*this);
    return out;
}

void RawObject::render(const RenderSettings&, OutputPartList&) const {}

void RawObject::paint(const RenderSettings&, Paintable& painter, const BoundingBox& clip) const
{
    // Starting at 1 keeps i - 1 in range; an empty list or a single point draws nothing.
    for (size_t i = 1; i < m_points.size(); ++i) {
        const Vector& a = m_points[i - 1];
        const Vector& b = m_points[i];
        if (clip.valid) {
            // On each axis the segment and the clip are apart when the larger of the two lows
            // exceeds the smaller of the two highs. A segment spanning x 2 to 5 against a clip
            // from 6 to 9 gives 6 > 5 and is skipped. Touching edges still count as overlap, and a
            // diagonal that merely passes a corner may be drawn, since its box is tested, not the
            // line itself.
            const bool apart = std::max(std::min(a.x, b.x), clip.min.x) > std::min(std::max(a.x, b.x), clip.max.x) ||
                               std::max(std::min(a.y, b.y), clip.min.y) > std::min(std::max(a.y, b.y), clip.max.y);
            if (apart)
                continue;
        }
        // Both ends in the colour of the later point.
        Vector from = a;
        from.colour = b.colour;
        painter.drawLine(from, b);
    }
}

void RawObject::translate(const Vector& offset)
{
    for (Vector& p : m_points) {
        // Changed by component, so the point's colour stays as it is.
        p.x += offset.x;
        p.y += offset.y;
        p.z += offset.z;
    }
    changed();
}

BoundingBox RawObject::boundingBox() const
{
    BoundingBox box;
    for (const Vector& p : m_points)
        box.include(p);
    return box;
}

void RawObject::transform(const Matrix4& m)
{
    for (Vector& p : m_points)
        p = m.map(p);
    changed();
}

void RawObject::warp(const WarpFunction& w)
{
    for (Vector& p : m_points)
        p = w.warpPoint(p);
    changed();
}

void RawObject::recolor(ColorOperation& op)
{
    for (Vector& p : m_points)
        p.colour = op.applyToColor(p.colour);
    changed();
}

void RawObject::applyColor(const uint32_t&, const BoundingBox&, bool) {}

void RawObject::applyAccentColor(const uint32_t&, const BoundingBox&, bool) {}

double RawObject::depth() const
{
    return 0.0;
}

void RawObject::applyGradientFill(const GradientFill&) {}

void RawObject::applyGradientFillToAccents(const GradientFill&, const BoundingBox&, bool) {}

Vector RawObject::centroid() const
{
    return Vector();
}

size_t RawObject::nodeCount() const
{
    return m_points.size();
}

}  // namespace KX
