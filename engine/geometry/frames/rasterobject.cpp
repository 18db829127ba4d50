/*
 * Carries a picture reference through the frame-object interface without yielding geometry:
 * drawing, warping and recolouring do nothing. Edits reach just two values, the placement matrix,
 * changed by translate and transform, and the alpha, scaled by applyColor. The copy constructor,
 * clone and copy all end up in copyMediaFrom, so a new media field must be added there or
 * duplicates lose it.
 */
#include "engine/geometry/frames/rasterobject.h"

#include "engine/model/container/blockfile.h"

namespace KX {

RasterObject::RasterObject() : LaserObject(kClassVersion, true) {}

RasterObject::RasterObject(const RasterObject& other) : LaserObject(other)
{
    copyData(other);
}

RasterObject::~RasterObject() = default;

void RasterObject::copyMediaFrom(const RasterObject& source)
{
    m_alpha = source.m_alpha;
    m_transform = source.m_transform;
    m_mediaObject = source.m_mediaObject;
    m_mediaClip = source.m_mediaClip;
    m_mediaTime = source.m_mediaTime;
    m_playMode = source.m_playMode;
}

ShowFileItem* RasterObject::clone() const
{
    return new RasterObject(*this);
}

void RasterObject::copyData(const ShowFileItem& other)
{
    // An item of another class leaves this object untouched, base part included.
    const auto* source = dynamic_cast<const RasterObject*>(&other);
    if (!source)
        return;
    copyMediaFrom(*source);
    LaserObject::copyData(other);
}

void RasterObject::readData(BlockFile& file)
{
    LaserObject::readData(file);
    // The length check lets a block without these four bytes load as well.
    if (file.blockVersion() <= 1 && file.immediateLeft() >= 4)
        file.readInt32();
}

bool RasterObject::acceptsChild(int) const
{
    return false;
}

int RasterObject::typeId() const
{
    return kTypeId;
}

std::unique_ptr<LaserObject> RasterObject::copy() const
{
    // Starts from a default object, not the copy constructor, so base state beyond the name and
    // children is not carried over.
    auto out = std::make_unique<RasterObject>();
    if (hasName())
        out->setName(name());
    out->copyMediaFrom(*this);
    out->appendChildCopies(*this);
    return out;
}

void RasterObject::render(const RenderSettings&, OutputPartList&) const {}

void RasterObject::paint(const RenderSettings&, Paintable&, const BoundingBox&) const {}

void RasterObject::translate(const Vector& offset)
{
    m_transform = Matrix4::multiply(Matrix4::translation(offset), m_transform);
}

BoundingBox RasterObject::boundingBox() const
{
    return BoundingBox();
}

void RasterObject::transform(const Matrix4& m)
{
    // The new matrix goes on the left, as in translate, so it acts on the already placed picture.
    m_transform = Matrix4::multiply(m, m_transform);
}

void RasterObject::warp(const WarpFunction&) {}

void RasterObject::recolor(ColorOperation&) {}

void RasterObject::applyColor(const uint32_t& colour, const BoundingBox&, bool)
{
    // The top byte works as transparency: 0 changes nothing, 255 gives alpha 0. With 0x33000000,
    // 51 leaves 204 / 255 = 0.8, so an alpha of 0.5 becomes 0.4. Repeated calls multiply.
    m_alpha = static_cast<double>(255u - (colour >> 24)) / 255.0 * m_alpha;
}

void RasterObject::applyAccentColor(const uint32_t&, const BoundingBox&, bool) {}

double RasterObject::depth() const
{
    return 0.0;
}

void RasterObject::applyGradientFill(const GradientFill&) {}

void RasterObject::applyGradientFillToAccents(const GradientFill&, const BoundingBox&, bool) {}

Vector RasterObject::centroid() const
{
    return Vector();
}

// A picture placed as a whole, drawn by the preview only.
size_t RasterObject::nodeCount() const
{
    return 1;
}

}  // namespace KX
