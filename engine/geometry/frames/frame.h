#pragma once

#include "engine/model/showfileitem.h"

#include <memory>
#include <vector>
#include "engine/model/typeids.h"

namespace KX {

class GradientFill;
class Layer;
class LaserObject;
struct BoundingBox;

// One frame of an animation: its frame objects (vector, raw and raster objects) in drawing
// order, each on one layer of the animation or on none (then it counts as visible).
//
// plainCopy(), the frames of visible objects and morph() run on render threads that hold only the tree's read lock:
// they read the frames they are given and build new frames from plain copies that link no
// layer and register no dependent, so the tree is not changed and no write lock is taken.
class Frame : public ShowFileItem
{
public:
    static constexpr int kTypeId = TypeId::Frame;
    static constexpr int kClassVersion = 2;

    Frame();

    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // Colours the line colours of every object from the fill; one change of the frame.
    virtual void applyGradientFill(const GradientFill& fill);
    // The same for the accent colours, over the whole of each object.
    virtual void applyGradientFillToAccents(const GradientFill& fill);

    // The frame objects, in order (children of other classes left out).
    std::vector<LaserObject*> objects() const;
    // A new frame holding a plain copy of each object (no layer links, names as they are), made
    // in one insertion so that the copy stays linear in the number of objects.
    std::unique_ptr<Frame> plainCopy() const;

    // What is to be shown: objects on hidden layers left out, masks applied in depth order,
    // everything cut to the frame's limits. Non-vector objects come first. Owned by the caller.
    std::unique_ptr<Frame> visibleObjectsFrame() const;
    // What visibleObjectsFrame() gives for plainCopy(), without that copy: layer links are not
    // followed (plain copies have none), so nothing is left out as hidden, and the frame is
    // unnamed. One copy per object for the frame player's sequence pass.
    std::unique_ptr<Frame> plainVisibleObjectsFrame() const;
    // The frame between a (t = 0) and b (t = 1): objects paired by index and morphed, unpaired
    // ones faded out (a's) or in (b's) through black. t is clamped; NaN counts as 0.
    static std::unique_ptr<Frame> morph(const Frame& a, const Frame& b, double t);

    // Moves all objects of `other` to the end of this frame, in their order, in one insertion.
    void moveObjectsFrom(Frame& other);
    // Objects whose layer link is exactly `layer` (null: objects without link), and the others.
    std::vector<LaserObject*> objectsOnLayer(const Layer* layer) const;
    std::vector<LaserObject*> objectsNotOnLayer(const Layer* layer) const;
    // Replaces every vector object by its part inside the box (dropping those with nothing
    // inside); the parts keep the layer of the object they came from. Raw and raster objects
    // stay as they are.
    void cropToBox(const BoundingBox& box);

private:
    // Both frames of visible objects; `followLayers` false treats every object as unlinked.
    std::unique_ptr<Frame> visibleObjects(bool followLayers) const;
};

// The items appended to a frame that has no children, in one insertion; the list is left empty.
// Into an empty frame the names are not made unique against each other, so copies of a named
// object keep its name and the insertion stays linear however many copies there are.
template <class T> void appendToEmpty(ShowFileItem& frame, std::vector<std::unique_ptr<T>>& items)
{
    std::vector<ShowFileItem*> list;
    list.reserve(items.size());
    for (std::unique_ptr<T>& item : items) {
        if (item)
            list.push_back(item.release());
    }
    items.clear();
    frame.appendChildren(list);
}

}  // namespace KX
