/*
 * Checks the structure of a Sequence: its standard folders, the layer links of its objects, and
 * what survives storing and cloning. Trees are built with the fixtures or written as raw blocks,
 * then passed through written and readBack or through clone, and the result is compared by child
 * names, types and layer pointers. Objects hold a pointer to a layer in memory but only its id in
 * the file, so the link checks after a read come after resolveLinks.
 */
#include "tests/geometry/frames/frame_fixtures.h"

#include "engine/geometry/frames/rawobject.h"
#include "engine/model/typeids.h"

#include <gtest/gtest.h>

using namespace KX;
using namespace FrameFixtures;

namespace {

// Lists the names in child order, so that one comparison covers order and number as well.
std::vector<std::string> childNames(const ShowFileItem& item)
{
    std::vector<std::string> out;
    for (const ShowFileItem* c : item.children())
        out.push_back(c->name());
    return out;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(Sequence, NewAnimationHasItsStandardChildren)
{
    ASSERT_TRUE(registered);
    std::unique_ptr<ShowFileItem> made(ShowFileItem::create(TypeId::Sequence));
    auto* animation = dynamic_cast<Sequence*>(made.get());
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(childNames(*animation), (Names{"Frames", "Layers", "Palette", "Gradients"}));
    // The types are checked besides the names, because a child of the wrong type could still carry
    // the right name.
    EXPECT_EQ(animation->child(0)->typeId(), TypeId::Frames);
    EXPECT_EQ(animation->child(1)->typeId(), TypeId::Layers);
    EXPECT_EQ(animation->child(2)->typeId(), TypeId::ColorPalette);
    EXPECT_EQ(animation->child(3)->typeId(), TypeId::GradientCollection);
    EXPECT_TRUE(animation->layers()->isFixed());
    ASSERT_EQ(animation->layers()->childCount(), 1u);
    const Layer* layer = layerAt(*animation, 0);
    EXPECT_EQ(layer->name(), "Default Layer");
    EXPECT_EQ(layer->layerId(), 0);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(layer->isEnabled());
    EXPECT_EQ(animation->frames()->aspectRatio(), 1.0);
    EXPECT_EQ(animation->frames()->childCount(), 0u);
}

TEST(Sequence, OldAnimationBlockGetsItsFramesWrapped)
{
    DefaultKeyProvider provider;
    BlockFile file;
    file.createBuffer("", &provider);
    file.beginBlock(TypeId::Sequence, 2);
    file.writeString("Old");
    file.writeBool(false);
    for (int i = 0; i < 3; ++i) {
        // The frames sit directly in the sequence block, with no folder around them and no layers,
        // palette or gradients beside them. The reader has to supply the four standard children
        // and move the frames into the first in their stored order.
        file.beginBlock(TypeId::Frame, 2);
        file.writeString("F" + std::to_string(i));
        file.writeBool(false);
        file.endBlock();
    }
    file.endBlock();
    std::string bytes;
    file.closeBuffer(bytes);

    auto item = readBack(bytes);
    auto* animation = dynamic_cast<Sequence*>(item.get());
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(childNames(*animation), (Names{"Frames", "Layers", "Palette", "Gradients"}));
    EXPECT_EQ(childNames(*animation->frames()), (Names{"F0", "F1", "F2"}));
    // The block holds neither text, so both come back empty.
    EXPECT_EQ(animation->author(), "");
    EXPECT_EQ(animation->info(), "");
}

TEST(Sequence, StoredChildOrderIsKept)
{
    Sequence animation;
    animation.setAuthor("Ann");
    animation.setInfo("<p>info</p>");
    // The folder is detached before it goes back in at index 0. This gives an order that a new
    // sequence does not have, so a reader that kept its own standard order would fail.
    ShowFileItem* layers = animation.takeChild(animation.layers());
    animation.insertChild(0, layers);
    ASSERT_EQ(childNames(animation), (Names{"Layers", "Frames", "Palette", "Gradients"}));
    auto item = readBack(written(animation));
    auto* read = dynamic_cast<Sequence*>(item.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(childNames(*read), (Names{"Layers", "Frames", "Palette", "Gradients"}));
    EXPECT_EQ(read->author(), "Ann");
    EXPECT_EQ(read->info(), "<p>info</p>");
    // Flags are not stored: the folder read from the file is not fixed.
    EXPECT_FALSE(read->layers()->isFixed());
}

TEST(Sequence, CloneLinksObjectsToTheCopysLayers)
{
    Sequence animation;
    // The default layer takes index 0, so this one is at index 1 although its id is 5; layerAt
    // goes by index, not by id.
    Layer* second = addLayer(animation, 5, "Second");
    Frame* frame = addFrame(animation);
    VectorObject* object = addVector(*frame, {{0, 0, 0}, {10, 0, 0}});
    object->setLayer(second);

    std::unique_ptr<ShowFileItem> copy(animation.clone());
    auto* animationCopy = dynamic_cast<Sequence*>(copy.get());
    ASSERT_NE(animationCopy, nullptr);
    auto* copiedObject = dynamic_cast<LaserObject*>(animationCopy->frames()->child(0)->child(0));
    ASSERT_NE(copiedObject, nullptr);
    EXPECT_EQ(copiedObject->layer(), layerAt(*animationCopy, 1));
    // A link still pointing here would tie the copy's object to a layer of another sequence.
    EXPECT_NE(copiedObject->layer(), second);
    EXPECT_TRUE(animationCopy->layers()->isFixed());
    // The source's layer lost the copy's temporary link again.
    EXPECT_EQ(second->dependents().size(), 1u);
}

TEST(Sequence, WriteReadKeepsFramesAndLayerLinks)
{
    Sequence animation;
    animation.setName("Show Intro");
    Layer* seven = addLayer(animation, 7, "Seven");
    Frame* first = addFrame(animation);
    first->setName("Start");
    VectorObject* onSeven = addVector(*first, rect(-100, -100, 100, 100), true, 0xffff0000u);
    onSeven->setLayer(seven);
    onSeven->setMasking(VectorObject::EvenOddMask);
    auto* raw = new RawObject;
    raw->setPoints({Vector(1, 2), Vector(3, 4, 0, 0xff00ff00u)});
    first->appendChild(raw);
    raw->setLayer(layerAt(animation, 0));
    // This object gets no layer on purpose, beside one on id 7 and one on id 0, so that the three
    // cases go through the file together.
    addVector(*first, {{5, 5, 0}, {6, 6, 0}});
    addFrame(animation);
    animation.frames()->setAspectRatio(2.0);

    auto item = readBack(written(animation));
    auto* read = dynamic_cast<Sequence*>(item.get());
    ASSERT_NE(read, nullptr);
    // What an object brings back from the file is a layer id. This call turns the ids into the
    // layer pointers compared below, so it has to come first.
    read->resolveLinks();
    EXPECT_EQ(read->name(), "Show Intro");
    ASSERT_EQ(read->frames()->childCount(), 2u);
    EXPECT_EQ(read->frames()->aspectRatio(), 2.0);
    auto* frame = dynamic_cast<Frame*>(read->frames()->child(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->name(), "Start");
    const std::vector<LaserObject*> objects = frame->objects();
    ASSERT_EQ(objects.size(), 3u);
    // The layer with id 7 was added after the default one and is therefore at index 1.
    EXPECT_EQ(objects[0]->layer(), layerAt(*read, 1));
    EXPECT_EQ(objects[0]->layerId(), 7);
    EXPECT_EQ(objects[1]->layer(), layerAt(*read, 0));
    // The stored form has no "no layer": an object without link is stored with id 0 and comes
    // back on the layer of id 0.
    EXPECT_EQ(objects[2]->layer(), layerAt(*read, 0));
    auto* vector = dynamic_cast<VectorObject*>(objects[0]);
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(vector->masking(), VectorObject::EvenOddMask);
    ASSERT_EQ(vector->paths().size(), 1u);
    // The closing edge is a property of the path and not a repeated start node, so a rectangle has
    // four nodes and not five.
    EXPECT_EQ(vector->paths()[0]->nodeCount(), 4u);
    EXPECT_TRUE(vector->paths()[0]->isClosed());
    auto* rawRead = dynamic_cast<RawObject*>(objects[1]);
    ASSERT_NE(rawRead, nullptr);
    ASSERT_EQ(rawRead->points().size(), 2u);
    EXPECT_EQ(rawRead->points()[1].colour, 0xff00ff00u);
}
