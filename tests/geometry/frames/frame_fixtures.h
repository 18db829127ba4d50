/*
 * Builds small sequences, frames, layers and vector objects for tests, and passes items through an
 * in-memory container and back. The add functions allocate an item, append it to its parent and
 * return a plain pointer for further set-up; the item then belongs to the tree, so the caller must
 * not delete it. What written() returns can be given to readBack(), which yields a separately
 * owned item.
 */
#pragma once

// Small builders shared by the frame, animation and frame-object tests.

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/defaultkeyprovider.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"

#include <memory>
#include <string>
#include <vector>

namespace FrameFixtures {

struct Pt
{
    double x, y, z;
};

// The colour goes into both sides of a node, so a segment has one colour whichever end it is read
// from. Closing sets a flag and adds no node: four points stay four nodes.
inline std::unique_ptr<KX::Path> polyline(const std::vector<Pt>& points, bool closed = false,
                                          uint32_t colour = 0xffffffffu)
{
    auto path = std::make_unique<KX::Path>();
    for (const Pt& p : points) {
        KX::PathNode n;
        n.x = p.x;
        n.y = p.y;
        n.z = p.z;
        n.colourIn = n.colourOut = colour;
        path->appendNode(n);
    }
    if (closed)
        path->setFlags(KX::Path::Closed);
    return path;
}

// Lists the four corners in order round the rectangle without repeating the first, so an outline
// needs closed = true in addVector().
inline std::vector<Pt> rect(double x0, double y0, double x1, double y1, double z = 0.0)
{
    return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
}

inline KX::VectorObject* addVector(KX::Frame& frame, const std::vector<Pt>& points, bool closed = false,
                                   uint32_t colour = 0xffffffffu)
{
    auto* object = new KX::VectorObject;
    object->appendPath(polyline(points, closed, colour));
    frame.appendChild(object);
    return object;
}

inline KX::Frame* addFrame(KX::Sequence& animation)
{
    auto* frame = new KX::Frame;
    animation.frames()->appendChild(frame);
    return frame;
}

inline KX::Layer* addLayer(KX::Sequence& animation, int32_t id, const std::string& name)
{
    auto* layer = new KX::Layer(id);
    layer->setName(name);
    animation.layers()->appendChild(layer);
    return layer;
}

// Gives null when the child is not a Layer. Index 0 is the layer a new Sequence already has;
// layers added by addLayer() come after it.
inline KX::Layer* layerAt(const KX::Sequence& animation, unsigned i)
{
    return dynamic_cast<KX::Layer*>(animation.layers()->child(i));
}

// The item written as the only block of an in-memory container.
inline std::string written(const KX::ShowFileItem& item)
{
    KX::DefaultKeyProvider provider;
    KX::BlockFile file;
    file.createBuffer("", &provider);
    item.write(file);
    std::string bytes;
    file.closeBuffer(bytes);
    return bytes;
}

// A new object of the block's type, read from the first block; null when there is none.
inline std::unique_ptr<KX::ShowFileItem> readBack(const std::string& bytes)
{
    // Declared before the file, which holds on to its address, so that it is destroyed after the
    // file.
    KX::DefaultKeyProvider provider;
    KX::BlockFile file;
    if (file.openBuffer(bytes, "", &provider) != 0)
        return nullptr;
    const int id = file.nextBlock();
    if (id < 0)
        return nullptr;
    std::unique_ptr<KX::ShowFileItem> item(KX::ShowFileItem::create(static_cast<uint32_t>(id)));
    if (!item)
        return nullptr;
    item->read(file);
    file.leaveBlock();
    return item;
}

// The comma expression registers the types during static initialisation. Being inline, the
// variable is one object shared by the including sources, so registration runs once per program.
inline const bool registered = (KX::registerGeometryTypes(), true);

}  // namespace FrameFixtures
