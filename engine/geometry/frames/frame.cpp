#include "engine/geometry/frames/frame.h"

#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/typeids.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <typeinfo>

namespace KX {

namespace {

// One and a half units beyond the coordinate range on each side; z is not tested by the crop.
BoundingBox frameBox()
{
    return BoundingBox::fromCorners(Vector(-32769.5, -32769.5, -100000.0), Vector(32768.5, 32768.5, -100000.0));
}

// The frame object a child is, or null. Frames hold vector objects nearly only, and a
// dynamic_cast compares class names along the chain for each of the thousands of children of a
// frame of output; the exact class is one comparison.
template <class Item> auto laserObjectOf(Item* item)
{
    using Object = std::conditional_t<std::is_const_v<Item>, const LaserObject, LaserObject>;
    using Vector = std::conditional_t<std::is_const_v<Item>, const VectorObject, VectorObject>;
    if (item && typeid(*item) == typeid(VectorObject))
        return static_cast<Object*>(static_cast<Vector*>(item));
    return dynamic_cast<Object*>(item);
}

}  // namespace

Frame::Frame() : ShowFileItem(kClassVersion, true) {}

bool Frame::acceptsChild(int typeId) const
{
    return typeId == TypeId::RasterObject || typeId == TypeId::VectorObject || typeId == TypeId::RawObject;
}

int Frame::typeId() const
{
    return kTypeId;
}

std::vector<LaserObject*> Frame::objects() const
{
    std::vector<LaserObject*> out;
    out.reserve(childCount());
    for (ShowFileItem* c : children()) {
        if (LaserObject* o = laserObjectOf(c))
            out.push_back(o);
    }
    return out;
}

void Frame::applyGradientFill(const GradientFill& fill)
{
    beginBatch();
    for (LaserObject* o : objects())
        o->applyGradientFill(fill);
    endBatch();
    changed();
}

void Frame::applyGradientFillToAccents(const GradientFill& fill)
{
    beginBatch();
    for (LaserObject* o : objects())
        o->applyGradientFillToAccents(fill, BoundingBox(), true);
    endBatch();
    changed();
}

std::unique_ptr<Frame> Frame::plainCopy() const
{
    auto out = std::make_unique<Frame>();
    const std::vector<LaserObject*> list = objects();
    std::vector<std::unique_ptr<LaserObject>> copies;
    copies.reserve(list.size());
    for (const LaserObject* object : list)
        copies.push_back(object->copy());
    appendToEmpty(*out, copies);
    return out;
}

std::unique_ptr<Frame> Frame::visibleObjectsFrame() const
{
    return visibleObjects(true);
}

std::unique_ptr<Frame> Frame::plainVisibleObjectsFrame() const
{
    return visibleObjects(false);
}

std::unique_ptr<Frame> Frame::visibleObjects(bool followLayers) const
{
    auto out = std::make_unique<Frame>();
    std::vector<std::unique_ptr<LaserObject>> shown;
    shown.reserve(childCount());
    std::vector<const VectorObject*> vectors;
    vectors.reserve(childCount());
    bool anyMask = false;
    // The children read once, without a list of them first: frames of output hold thousands.
    for (const ShowFileItem* c : children()) {
        const LaserObject* o = laserObjectOf(c);
        if (!o || (followLayers && o->isOnHiddenLayer()))
            continue;
        if (o->typeId() == VectorObject::kTypeId) {
            const auto* v = static_cast<const VectorObject*>(o);
            vectors.push_back(v);
            anyMask = anyMask || v->masking() != VectorObject::NoMask;
        } else {
            // A plain copy: a clone would link the tree's layer from this thread.
            shown.push_back(o->copy());
        }
    }
    const BoundingBox box = frameBox();
    if (!anyMask) {
        for (const VectorObject* v : vectors) {
            // Hidden ones were left out above, or are not to be looked for.
            if (auto part = v->plainCropped(box, false))
                shown.push_back(std::move(part));
        }
        appendToEmpty(*out, shown);
        if (followLayers && hasName())
            out->setName(name());
        return out;
    }

    struct Entry
    {
        const VectorObject* source;
        double depth;
        std::unique_ptr<VectorObject> copy;
    };
    std::vector<Entry> sorted;
    sorted.reserve(vectors.size());
    for (const VectorObject* v : vectors) {
        std::unique_ptr<LaserObject> c = v->copy();
        sorted.push_back(Entry{v, v->depth(), std::unique_ptr<VectorObject>(static_cast<VectorObject*>(c.release()))});
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
    for (size_t i = 0; i < sorted.size(); ++i) {
        const VectorObject& mask = *sorted[i].source;
        if (mask.masking() == VectorObject::NoMask)
            continue;
        for (size_t j = i + 1; j < sorted.size(); ++j) {
            if (!sorted[j].copy || sorted[j].depth == sorted[i].depth)
                continue;
            sorted[j].copy = sorted[j].copy->maskedBy(mask);
        }
    }
    for (Entry& e : sorted) {
        if (!e.copy)
            continue;
        if (auto part = e.copy->cropped(box, false))
            shown.push_back(std::move(part));
    }
    appendToEmpty(*out, shown);
    return out;
}

std::unique_ptr<Frame> Frame::morph(const Frame& a, const Frame& b, double t)
{
    auto out = std::make_unique<Frame>();
    if (std::isnan(t))
        t = 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const std::vector<LaserObject*> oa = a.objects();
    const std::vector<LaserObject*> ob = b.objects();
    const size_t m = std::min(oa.size(), ob.size());
    const uint32_t k = static_cast<uint32_t>(std::trunc(t * 255.0));
    const uint32_t fadeOut = k << 24;
    const uint32_t fadeIn = (255u - k) << 24;
    std::vector<std::unique_ptr<LaserObject>> parts;
    parts.reserve(std::max(oa.size(), ob.size()));
    auto hasPaths = [](const LaserObject* o) {
        const auto* v = dynamic_cast<const VectorObject*>(o);
        return v && !v->paths().empty();
    };
    for (size_t i = 0; i < m; ++i) {
        const auto* va = dynamic_cast<const VectorObject*>(oa[i]);
        const auto* vb = dynamic_cast<const VectorObject*>(ob[i]);
        if (va && vb) {
            parts.push_back(va->morphed(*vb, t));
            continue;
        }
        // Any other object holds no paths and counts as empty, as in the vector morph: the
        // other side fades in (or out) through black rather than jumping at the half.
        const bool fromEmpty = !hasPaths(oa[i]);
        const double amount = fromEmpty ? 1.0 - t : t;
        std::unique_ptr<LaserObject> c = (fromEmpty ? ob[i] : oa[i])->copy();
        c->applyColor(static_cast<uint32_t>(std::trunc(amount * 255.0)) << 24, BoundingBox(), true);
        parts.push_back(std::move(c));
    }
    for (size_t i = m; i < oa.size(); ++i) {
        std::unique_ptr<LaserObject> c = oa[i]->copy();
        c->applyColor(fadeOut, BoundingBox(), true);
        parts.push_back(std::move(c));
    }
    for (size_t i = m; i < ob.size(); ++i) {
        std::unique_ptr<LaserObject> c = ob[i]->copy();
        c->applyColor(fadeIn, BoundingBox(), true);
        parts.push_back(std::move(c));
    }
    appendToEmpty(*out, parts);
    return out;
}

void Frame::moveObjectsFrom(Frame& other)
{
    if (&other == this)
        return;
    lockWrite();
    other.lockWrite();
    // One removal from `other`, one insertion here.
    appendChildrenOf(other);
    other.unlockWrite();
    unlockWrite();
}

std::vector<LaserObject*> Frame::objectsOnLayer(const Layer* layer) const
{
    std::vector<LaserObject*> out;
    for (LaserObject* o : objects()) {
        if (o->layer() == layer)
            out.push_back(o);
    }
    return out;
}

std::vector<LaserObject*> Frame::objectsNotOnLayer(const Layer* layer) const
{
    std::vector<LaserObject*> out;
    for (LaserObject* o : objects()) {
        if (o->layer() != layer)
            out.push_back(o);
    }
    return out;
}

void Frame::cropToBox(const BoundingBox& box)
{
    WriteLocker lock(this);
    beginBatch();
    std::vector<std::unique_ptr<ShowFileItem>> taken;
    while (childCount() > 0)
        taken.emplace_back(takeChildAt(0));
    for (auto& item : taken) {
        auto* v = dynamic_cast<VectorObject*>(item.get());
        if (!v) {
            appendChild(item.release());
            continue;
        }
        // Objects on hidden layers are cut too.
        std::unique_ptr<VectorObject> part = v->plainCropped(box, false);
        if (!part)
            continue;
        // Crops link no layer; in the tree the part stays on the layer of its object.
        if (v->layer())
            part->setLayer(v->layer());
        appendChild(part.release());
    }
    endBatch();
}

}  // namespace KX
