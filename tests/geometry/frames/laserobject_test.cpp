/*
 * Checks how objects in a frame stay linked to a layer, and which layer id they report once
 * linked, copied, stored, relinked or left without their layer. A linked object answers with its
 * layer's id and an unlinked one with its saved id, while the layer's list of dependents has to
 * follow the links. Scene gives the cases a common start in which the two ids differ, 12 and 5, so
 * an answer shows where it came from. Cases that watch notifications attach an observer once the
 * scene is built and detach it before the scene ends.
 */
#include "tests/geometry/frames/frame_fixtures.h"

#include "engine/geometry/frames/rasterobject.h"
#include "engine/geometry/frames/rawobject.h"
#include "tests/support/recordingobserver.h"

#include <gtest/gtest.h>

using namespace KX;
using namespace FrameFixtures;

namespace {

// One object of each kind on the animation's second layer (id 12), saved id 5 from a file.
struct Scene
{
    Sequence animation;
    Layer* layer = nullptr;
    Frame* frame = nullptr;
    // These pointers do not own the objects. The frame has them as children, so they are valid
    // only while the animation lives.
    std::vector<LaserObject*> objects;

    Scene()
    {
        layer = addLayer(animation, 12, "Twelve");
        frame = addFrame(animation);
        objects.push_back(addVector(*frame, {{0, 0, 0}, {1, 1, 0}}));
        auto* raw = new RawObject;
        raw->setPoints({Vector(3, 4)});
        frame->appendChild(raw);
        objects.push_back(raw);
        auto* raster = new RasterObject;
        frame->appendChild(raster);
        objects.push_back(raster);
        for (LaserObject* o : objects) {
            // The saved id survives linking, so afterwards layerId gives 12 while savedLayerId
            // still gives 5.
            o->setSavedLayerId(5);
            o->setLayer(layer);
        }
    }
};

}  // namespace

TEST(LaserObject, LinkAndSavedId)
{
    Scene s;
    for (LaserObject* o : s.objects) {
        EXPECT_EQ(o->layer(), s.layer);
        EXPECT_EQ(o->layerId(), 12);
        EXPECT_EQ(o->savedLayerId(), 5);
        EXPECT_TRUE(s.layer->hasDependent(o));
    }
    s.objects[0]->setLayer(nullptr);
    EXPECT_EQ(s.objects[0]->layerId(), 5);
    EXPECT_FALSE(s.layer->hasDependent(s.objects[0]));
}

TEST(LaserObject, CopiesAreUnlinkedAndClonesLinked)
{
    Scene s;
    const int expectedCopyId[] = {12, 12, 0};  // a raster object's copy has layer id 0
    for (size_t i = 0; i < s.objects.size(); ++i) {
        const LaserObject* o = s.objects[i];
        // A copy of a linked object takes the layer's id 12 as its saved id, not the source's 5,
        // and registers with no layer.
        std::unique_ptr<LaserObject> copy = o->copy();
        EXPECT_EQ(copy->typeId(), o->typeId());
        EXPECT_EQ(copy->layer(), nullptr);
        EXPECT_TRUE(copy->links().empty());
        EXPECT_EQ(copy->layerId(), expectedCopyId[i]);
        // Unlike a copy, a clone keeps both the link and the saved id 5, and becomes a dependent
        // itself. The unique_ptr deletes it at the end of each pass, which the count after the
        // loop relies on.
        std::unique_ptr<ShowFileItem> clone(o->clone());
        auto* linked = dynamic_cast<LaserObject*>(clone.get());
        ASSERT_NE(linked, nullptr);
        EXPECT_EQ(linked->layer(), s.layer);
        EXPECT_EQ(linked->savedLayerId(), 5);
        EXPECT_TRUE(s.layer->hasDependent(linked));
    }
    // Clones went away and took their dependents entries with them.
    EXPECT_EQ(s.layer->dependents().size(), 3u);
}

TEST(LaserObject, DeletingTheLayerClearsTheLinks)
{
    Scene s;
    // Removing the layer must reach its dependents, or they would keep a pointer to it. They fall
    // back to their saved 5, not to the lost layer's 12.
    s.animation.layers()->deleteChild(s.layer);
    for (LaserObject* o : s.objects) {
        EXPECT_EQ(o->layer(), nullptr);
        EXPECT_EQ(o->layerId(), 5);
    }
}

TEST(LaserObject, HiddenLayerChangeReachesTheObject)
{
    Scene s;
    KXTest::RecordingObserver observer;
    observer.attach(&s.animation);
    // Drops whatever attaching recorded, so that the count below comes from setVisible alone.
    observer.clear();
    s.layer->setVisible(false);
    EXPECT_TRUE(s.objects[0]->isOnHiddenLayer());
    int objectChanges = 0;
    for (const auto& e : observer.events())
        objectChanges += (e.kind == KXTest::RecordingObserver::Kind::Changed && e.item == s.objects[0]) ? 1 : 0;
    EXPECT_EQ(objectChanges, 1);
    // The observer is declared after the scene and so destroyed first. Detaching it keeps the
    // animation from notifying it during its own teardown.
    s.animation.setItemModel(nullptr);
}

TEST(LaserObject, ResolvingFindsTheLayerBySavedId)
{
    Scene s;
    // Unresolving puts the linked layer's id in the saved id before it drops the link. The 5
    // becomes 12, and that is what resolveLinks searches for.
    for (LaserObject* o : s.objects)
        o->unresolveLinks();
    for (LaserObject* o : s.objects) {
        EXPECT_EQ(o->layer(), nullptr);
        EXPECT_EQ(o->savedLayerId(), 12);
    }
    s.animation.resolveLinks();
    for (LaserObject* o : s.objects)
        EXPECT_EQ(o->layer(), s.layer);

    // No layer with the saved id: unlinked, still one change.
    s.objects[0]->setLayer(nullptr);
    s.objects[0]->setSavedLayerId(77);
    KXTest::RecordingObserver observer;
    observer.attach(&s.animation);
    observer.clear();
    s.objects[0]->resolveLinks();
    EXPECT_EQ(s.objects[0]->layer(), nullptr);
    EXPECT_EQ(s.objects[0]->layerId(), 77);
    EXPECT_EQ(observer.count(KXTest::RecordingObserver::Kind::Changed) >= 1, true);
    s.animation.setItemModel(nullptr);

    // Outside an animation nothing is found.
    VectorObject loose;
    // Id 12 does exist in the scene, but this object has no parent through which to find it.
    loose.setSavedLayerId(12);
    loose.resolveLinks();
    EXPECT_EQ(loose.layer(), nullptr);
}

TEST(LaserObject, StoredLayerIdByBlockVersion)
{
    Scene s;
    // A raster object is written in version 1, which carries no layer id.
    struct Case
    {
        size_t object;
        int expected;
    };
    const Case cases[] = {{0, 12}, {1, 12}, {2, 0}};
    for (const Case& c : cases) {
        // The block gets the linked layer's 12, not the saved 5. The object read back has no link
        // yet and holds the id as its saved one.
        auto item = readBack(written(*s.objects[c.object]));
        auto* read = dynamic_cast<LaserObject*>(item.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->layer(), nullptr);
        EXPECT_EQ(read->layerId(), c.expected) << c.object;
    }
}

TEST(LaserObject, RelinkToAShorterLayersFolderLeavesUnlinked)
{
    Scene s;
    Layers shorter;
    shorter.postLoad();
    // The folder has one layer, while the object's layer is the second in its own folder, so it
    // has no counterpart here.
    ASSERT_EQ(shorter.childCount(), 1u);
    s.objects[0]->relinkLayer(shorter);
    EXPECT_EQ(s.objects[0]->layer(), nullptr);
    // The old layer's id was saved before the link went, hence 12 and not 5.
    EXPECT_EQ(s.objects[0]->layerId(), 12);
}

TEST(LaserObject, RelinkSendsNoNotification)
{
    Scene s;
    // A second animation's Layers folder with as many layers: the object moves to its second.
    Sequence copy;
    Layer* counterpart = addLayer(copy, 12, "Twelve");
    KXTest::RecordingObserver observer;
    observer.attach(&s.animation);
    observer.clear();
    for (LaserObject* o : s.objects)
        o->relinkLayer(*copy.layers());
    for (LaserObject* o : s.objects) {
        EXPECT_EQ(o->layer(), counterpart);
        EXPECT_TRUE(counterpart->hasDependent(o));
        EXPECT_FALSE(s.layer->hasDependent(o));
    }
    EXPECT_EQ(observer.count(KXTest::RecordingObserver::Kind::Changed), 0) << observer.text();
    // Later changes are reported again.
    s.objects[0]->setLayer(nullptr);
    EXPECT_GE(observer.count(KXTest::RecordingObserver::Kind::Changed), 1);
    s.animation.setItemModel(nullptr);
    // The second animation is destroyed before the scene, so the objects let go of its layer while
    // both still exist.
    for (LaserObject* o : s.objects)
        o->setLayer(nullptr);
}
