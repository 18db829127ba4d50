// The scene's index files an overlay under the box it had when indexed. A change of the object
// must be announced while that box still stands, or the index keeps an entry under the old box
// that outlives the overlay, and the next paint or look-up there reads a deleted item.

#include "app/animationeditor/view/pathobject.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/layer.h"
#include "engine/model/modeltypes.h"
#include "tests/support/widgetapplication.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

#include <memory>

namespace {

KX::VectorObject* square(KX::Frame& frame, KX::Layer& layer, double x, double y)
{
    auto path = std::make_unique<KX::Path>();
    for (const auto& corner : {std::pair{0.0, 0.0}, {2000.0, 0.0}, {2000.0, 2000.0}, {0.0, 2000.0}, {0.0, 0.0}}) {
        KX::PathNode node;
        node.x = x + corner.first;
        node.y = y + corner.second;
        node.colourIn = node.colourOut = 0xff00ff00u;
        path->appendNode(node);
    }
    auto* object = new KX::VectorObject;
    object->appendPath(std::move(path));
    frame.appendChild(object);
    object->setLayer(&layer);
    return object;
}

TEST(PathObjectIndex, AnOverlayMovedAwayAndDeletedLeavesNothingUnderItsOldBox)
{
    static const bool registered = [] {
        KX::registerModelTypes();
        KX::registerGeometryTypes();
        return true;
    }();
    (void)registered;
    KX::Layer layer;
    KX::Frame frame;
    // Many items in the lower half, so that the index splits the area; the moved one goes along the
    // empty upper half.
    QGraphicsScene scene(-40000, -40000, 80000, 80000);
    const KX::Matrix4 identity;
    for (int i = 0; i < 200; ++i) {
        auto* item = new AnimationEditor::PathObject(
            square(frame, layer, -36000 + (i % 20) * 3600, 4000 + (i / 20) * 3600), false);
        scene.addItem(item);
        item->updateFromModel(identity);
    }
    KX::VectorObject* moved = square(frame, layer, -30000, -30000);
    auto* item = new AnimationEditor::PathObject(moved, false);
    scene.addItem(item);
    item->updateFromModel(identity);
    const QRectF oldBox = item->sceneBoundingRect();
    // A look-up makes the scene index what it holds.
    EXPECT_TRUE(scene.items(oldBox).contains(item));

    moved->translate(KX::Vector(60000, 0, 0));
    item->updateFromModel(identity);
    EXPECT_FALSE(item->sceneBoundingRect().intersects(oldBox));
    delete item;
    EXPECT_TRUE(scene.items(oldBox).isEmpty());
    scene.clear();
}

} // namespace
