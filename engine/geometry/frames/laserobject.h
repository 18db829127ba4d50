#pragma once

#include "engine/geometry/kernel/boundingbox.h"
#include "engine/output/render/outputpoint.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/model/showfileitem.h"

#include <cstdint>
#include <memory>

namespace KX {

class ColorOperation;
class GradientFill;
class Layer;
struct Matrix4;
class Paintable;
class WarpFunction;
struct RenderSettings;

// Base of every object a frame holds (vector, raw and raster objects): a link to one layer of
// its animation, and the frame-object operations through which renderer, effects, editors and
// readers treat all objects of a frame alike.
//
// The layer link is an item link (the layer knows the object as a dependent). While unlinked
// (after reading, for copies) the object reports the saved layer id. Objects built for output
// (copy(), crops, masks, morphs) never link a layer, so render threads holding only the read
// lock do not touch the tree's layers.
class LaserObject : public ShowFileItem
{
public:
    LaserObject(int version, bool propagate);
    // The item's copy (children cloned); no layer, saved id 0. Concrete classes run copyData.
    LaserObject(const LaserObject& other);
    LaserObject& operator=(const LaserObject&) = delete;
    ~LaserObject() override;

    // --- Item operations ---
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    void linkRemoved(ShowFileItem* target) override;
    void resolveLinks() override;
    void unresolveLinks() override;
    bool acceptsChild(int typeId) const override;

    // --- Frame-object operations ---
    // A new unlinked object of the same class, made without the factory: name, own data, copies
    // of the children; it carries the source's layer id as its saved id.
    virtual std::unique_ptr<LaserObject> copy() const = 0;
    virtual void render(const RenderSettings& settings, OutputPartList& parts) const = 0;
    // An invalid clip box draws everything; otherwise pieces outside it in x-y are skipped.
    virtual void paint(const RenderSettings& settings, Paintable& painter, const BoundingBox& clip) const = 0;
    virtual void translate(const Vector& offset) = 0;
    virtual BoundingBox boundingBox() const = 0;
    virtual void transform(const Matrix4& m) = 0;
    virtual void warp(const WarpFunction& w) = 0;
    virtual void recolor(ColorOperation& op) = 0;
    // Blends an ARGB colour over the line colours, weighted by its alpha; box and inside are
    // passed along and not used for restricting.
    virtual void applyColor(const uint32_t& colour, const BoundingBox& box, bool inside) = 0;
    // The same over the accent colours of points inside (or outside) the box; all when empty.
    virtual void applyAccentColor(const uint32_t& colour, const BoundingBox& box, bool inside) = 0;
    // z of the centre of the bounding box; frames order masks by it.
    virtual double depth() const = 0;
    virtual void applyGradientFill(const GradientFill& fill) = 0;
    virtual void applyGradientFillToAccents(const GradientFill& fill, const BoundingBox& box, bool inside) = 0;
    // Centre of mass, colour 0xff000000, flags 0.
    virtual Vector centroid() const = 0;
    // The nodes (points) the object holds; effects that copy objects weigh them by it.
    virtual size_t nodeCount() const = 0;

    // --- Layer link ---
    Layer* layer() const { return m_layer; }
    // Drops the current link, links the given layer (or none), reports a change. The saved id
    // stays as it was.
    void setLayer(Layer* layer);
    // The linked layer's id, or the saved id while unlinked.
    int32_t layerId() const;
    int32_t savedLayerId() const { return m_savedLayerId; }
    // For readers and importers that assign layer ids before the object is in a tree.
    void setSavedLayerId(int32_t id) { m_savedLayerId = id; }
    // True when the object is linked to a layer that is not visible.
    bool isOnHiddenLayer() const;
    // Re-links a linked object to the layer at the same index of `layers` (a Layers folder);
    // an object whose index has no counterpart there ends unlinked with its layer's id saved.
    // Sends no change notification: a copied animation points its objects at its own layers.
    void relinkLayer(const ShowFileItem& layers);

    // Reports a change as the item does, except while the layer link is being moved quietly.
    void changed() override;

protected:
    // For copy(): the saved id becomes the source's current layer id; no link.
    void takeLayerIdFrom(const LaserObject& source) { m_savedLayerId = source.layerId(); }

private:
    // The pointer alone, when the item's links were dropped without telling us (assign, read).
    void forgetStaleLayer();

    Layer* m_layer = nullptr;
    int32_t m_savedLayerId = 0;
    bool m_quiet = false;  // relinkLayer's link changes report nothing
};

}  // namespace KX
