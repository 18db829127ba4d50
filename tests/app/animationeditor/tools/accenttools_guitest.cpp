// The beam, accentize and pipette tools against a fake host: what a press on empty space, on a
// path and on a node handle records, the accentize spacing and its live update from snapshots,
// and where the pipette takes its colour from.

#include "tests/support/widgetapplication.h"
#include "tests/app/animationeditor/tools/fakeaccenthost.h"

#include "app/animationeditor/tools/accentizetool.h"
#include "app/animationeditor/tools/beamtool.h"
#include "app/animationeditor/tools/pipettetool.h"
#include "app/animationeditor/tools/toolfactory.h"
#include "app/animationeditor/view/vectoritem.h"
#include "tests/app/animationeditor/support/toolidprint.h"

#include <QGraphicsRectItem>

#include <cmath>

namespace {

using namespace AccentToolsTest;

// A node counts by its intensity alone: one that has an accent colour but intensity 0 is left out.
int accentCount(const KX::Path& path)
{
    int n = 0;
    for (const KX::PathNode& node : path.nodes())
        n += node.accentIntensity > 0 ? 1 : 0;
    return n;
}

// A node handle as the overlay builds them: a child of the overlay with its indices, standing
// at the scene point.
VectorItem* addHandle(PathObject* overlay, int pathIndex, int nodeIndex, QPointF at)
{
    auto* handle = new VectorItem(pathIndex, nodeIndex);
    // From here on the overlay owns the handle and deletes it with its other children.
    handle->setParentItem(overlay);
    // A child's position is in its parent's coordinates, so the scene point has to be mapped
    // through the overlay, and only once the overlay is the parent.
    handle->setPos(overlay->mapFromScene(at));
    return handle;
}

TEST(AccentToolFactory, BuildsBeamPasteAccentizeAndPipetteWithTheirTypes)
{
    FakeHost host;
    for (ToolId id : {ToolId::PastePlacement, ToolId::Beam, ToolId::Accentize, ToolId::Pipette}) {
        // The factory hands the tool over to its caller, so the test has to delete it.
        std::unique_ptr<Tool> tool(createTool(host, id));
        ASSERT_NE(tool, nullptr) << id;
        EXPECT_EQ(tool->type(), id);
    }
}

TEST(ToolBeam, OnEmptySpaceIsOneAccentNodeInFrameCoordinates)
{
    FakeHost host;
    // The inverse view matrix carries a scene point into the frame, so the press at (1000, 2000)
    // must land at (1000 + 100, 2000 - 200) = (1100, 1800). The depth of 300 becomes z.
    host.inverse = KX::Matrix4::translation(KX::Vector(100, -200, 0));
    host.depth = 300;
    host.intensity = 0.5;
    host.accent = 0xff00ffffu;
    ToolBeam tool(host);
    // Creating the tool is enough to clear the selection; no press has come yet.
    EXPECT_EQ(host.selectionClears, 1);
    EXPECT_EQ(host.status, QStringLiteral("Click to place beam. Clicking on path will place accent on path."));
    EXPECT_TRUE(press(tool, 1000, 2000));
    ASSERT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Draw Beam")});
    ASSERT_EQ(host.frame->childCount(), 1u);
    const auto* beam = static_cast<const KX::VectorObject*>(host.frame->child(0));
    EXPECT_EQ(beam->name(), "Beam");
    EXPECT_EQ(beam->layer(), host.layer.get());
    ASSERT_EQ(beam->paths().size(), 1u);
    const KX::Path& path = *beam->paths()[0];
    EXPECT_EQ(path.name(), "Beam");
    ASSERT_EQ(path.nodeCount(), 1u);
    const KX::PathNode& n = path.node(0);
    EXPECT_DOUBLE_EQ(n.x, 1100);
    EXPECT_DOUBLE_EQ(n.y, 1800);
    EXPECT_DOUBLE_EQ(n.z, 300);
    // Both line colours are opaque black, so the colour set on the host appears in the accent
    // fields alone.
    EXPECT_EQ(n.colourIn, 0xff000000u);
    EXPECT_EQ(n.colourOut, 0xff000000u);
    EXPECT_EQ(n.accentColour, 0xff00ffffu);
    EXPECT_FLOAT_EQ(n.accentIntensity, 0.5f);
    EXPECT_EQ(n.flags, 0);
}

TEST(ToolBeam, AccentToolsStartWithAVisibleAccentAndEditIt)
{
    // An intensity of 0 would place accents that nobody sees, so starting either tool raises it to
    // 1. A value already above 0, such as 0.25 or 0.7, is kept.
    const struct
    {
        ToolId id;
        double before, after;
    } cases[] = {{ToolId::Beam, 0.0, 1.0},
                 {ToolId::Beam, 0.25, 0.25},
                 {ToolId::Accentize, 0.0, 1.0},
                 {ToolId::Accentize, 0.7, 0.7}};
    for (const auto& c : cases) {
        FakeHost host;
        host.intensity = c.before;
        std::unique_ptr<Tool> tool(createTool(host, c.id));
        EXPECT_DOUBLE_EQ(host.intensity, c.after) << c.id;
        EXPECT_TRUE(host.editAccent) << c.id;
    }
}

TEST(ToolBeam, ClickOnPathInsertsAnAccentNodeThere)
{
    FakeHost host;
    host.intensity = 1.0;
    // The overlay is hit along a band about its strokes.
    KX::VectorObject* object = host.addObject({{-10000, -5000}, {10000, -5000}, {0, 5000}});
    host.addOverlay(object);
    ToolBeam tool(host);
    // The press is 100 units off the edge that runs along y = -5000. The new node is put on the
    // edge itself, at (2000, -5000), and not where the click was.
    EXPECT_TRUE(press(tool, 2000, -4900));
    ASSERT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Insert Path Node")});
    ASSERT_EQ(host.replacements.size(), 1u);
    // The edit reaches the host as a pair, the path of the object and a changed copy to take its
    // place.
    EXPECT_EQ(host.replacements[0].item, object->paths()[0]);
    const auto& copy = static_cast<const KX::Path&>(*host.replacements[0].by);
    // Three corners and the inserted node, which has index 1 because the edge that was hit runs
    // from node 0 to node 1.
    ASSERT_EQ(copy.nodeCount(), 4u);
    EXPECT_NEAR(copy.node(1).x, 2000, 1);
    EXPECT_NEAR(copy.node(1).y, -5000, 1);
    EXPECT_EQ(copy.node(1).accentColour, 0xffff0000u);
    EXPECT_FLOAT_EQ(copy.node(1).accentIntensity, 1.0f);
    EXPECT_EQ(accentCount(copy), 1);
    // The frame still holds the one object, so no separate beam was drawn as well.
    EXPECT_EQ(host.frame->childCount(), 1u);
}

TEST(ToolBeam, ClickNearAnOpenLineHitsIt)
{
    // A straight open path encloses nothing; a click a few pixels beside it still meets it.
    FakeHost host;
    KX::VectorObject* object = host.addObject({{-10000, 0}, {10000, 0}});
    host.addOverlay(object);
    ToolBeam tool(host);
    EXPECT_TRUE(press(tool, 2000, 2));
    ASSERT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Insert Path Node")});
    EXPECT_EQ(host.frame->childCount(), 1u);
}

TEST(ToolBeam, LockedPathOrDisabledLayerGetsBeamOrMessage)
{
    // A hidden layer's path is passed over, so the press draws a beam as a second object. A
    // disabled layer refuses the press altogether, and the last case shows that this wins when the
    // layer is hidden too.
    const struct
    {
        bool visible, enabled;
        const char* expected; // undo text, or null for the disabled-layer message
    } cases[] = {{false, true, "Draw Beam"}, {true, false, nullptr}, {false, false, nullptr}};
    for (const auto& c : cases) {
        FakeHost host;
        KX::VectorObject* object = host.addObject({{-10000, -5000}, {10000, -5000}, {0, 5000}});
        host.addOverlay(object);
        host.layer->setVisible(c.visible);
        host.layer->setEnabled(c.enabled);
        ToolBeam tool(host);
        // The refused press is still reported as handled, so it does not go on to other receivers.
        EXPECT_TRUE(press(tool, 2000, -4900));
        EXPECT_TRUE(host.replacements.empty());
        if (c.expected) {
            EXPECT_EQ(host.undoTexts, std::vector<QString>{QString::fromLatin1(c.expected)});
            EXPECT_EQ(host.frame->childCount(), 2u);
        } else {
            EXPECT_TRUE(host.undoTexts.empty());
            EXPECT_EQ(host.status, QStringLiteral("Can't draw on disabled Layer."));
            EXPECT_EQ(host.frame->childCount(), 1u);
        }
    }
}

TEST(ToolBeam, ClickOnAnchorHandleSetsItsAccentAndBezierHandleIsPassedOver)
{
    FakeHost host;
    host.intensity = 0.75;
    KX::VectorObject* object = host.addObject({{-10000, -5000}, {0, -5000}, {10000, -5000}, {0, 5000}});
    KX::Path* path = object->paths()[0];
    // This changed copy of node 2 is written back only after the first press, which therefore
    // meets a path of four plain anchors.
    KX::PathNode bezier = path->node(2);
    bezier.flags = KX::PathNode::Handle;
    PathObject* overlay = host.addOverlay(object);
    addHandle(overlay, 0, 0, QPointF(-10000, -5000));
    addHandle(overlay, 0, 1, QPointF(0, -5000));
    ToolBeam tool(host);
    EXPECT_TRUE(press(tool, 0, -5000));
    ASSERT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Set Accent Color")});
    const auto& copy = static_cast<const KX::Path&>(*host.replacements[0].by);
    // Still four nodes: a press on a handle changes the node it stands for, where a press on the
    // line would insert a fifth.
    ASSERT_EQ(copy.nodeCount(), 4u);
    EXPECT_EQ(copy.node(1).accentColour, 0xffff0000u);
    EXPECT_FLOAT_EQ(copy.node(1).accentIntensity, 0.75f);
    EXPECT_EQ(accentCount(copy), 1);

    // A handle whose indices name nothing, or a Bezier handle, leaves the press to the path.
    path->setNodes({{2, bezier}});
    addHandle(overlay, 0, 2, QPointF(5000, -4900));
    addHandle(overlay, 3, 0, QPointF(-5000, -4900));
    // Both handles stand 100 units off the edge at y = -5000, close enough for the press to hit
    // the path once the handle is passed over.
    EXPECT_TRUE(press(tool, 5000, -4900));
    EXPECT_TRUE(press(tool, -5000, -4900));
    ASSERT_EQ(host.undoTexts.size(), 3u);
    EXPECT_EQ(host.undoTexts[1], QStringLiteral("Insert Path Node"));
    EXPECT_EQ(host.undoTexts[2], QStringLiteral("Insert Path Node"));
}

TEST(ToolBeam, PathlessOverlayLeavesPressToSceneAndRightOrEscapeLeaves)
{
    FakeHost host;
    auto* empty = new KX::VectorObject;
    empty->setLayer(host.layer.get());
    host.frame->appendChild(empty);
    PathObject* overlay = host.addOverlay(empty);
    ToolBeam tool(host);
    // The empty object has no shape to hit; hit it through a child area the scene reports.
    auto* area = new QGraphicsRectItem(-100, -100, 200, 200, overlay);
    area->setData(0, 0);
    overlay->setFlag(QGraphicsItem::ItemHasNoContents, false);
    (void)area;
    // The right button asks for the selection tool and Escape does the same, so the count of
    // requests goes from 1 to 2.
    EXPECT_TRUE(press(tool, 0, 0, Qt::RightButton));
    EXPECT_EQ(host.selectRequests, 1);
    key(tool, Qt::Key_Escape);
    EXPECT_EQ(host.selectRequests, 2);
    // With no frame to draw into, the left press is reported as not handled, which leaves it to
    // the scene.
    host.hasFrame = false;
    EXPECT_FALSE(press(tool, 0, 0));
    EXPECT_TRUE(host.undoTexts.empty());
}

TEST(ToolAccentize, SpacingIsAtLeastOneThousandAndUpdatesNeverPileUp)
{
    FakeHost host;
    host.intensity = 1.0;
    host.addObject({{-10000, 0}, {10000, 0}});
    ToolAccentize tool(host);
    EXPECT_EQ(host.status, QStringLiteral("Select first point to define accent distance."));
    mouse(tool, QEvent::GraphicsSceneMousePress, 0, 0);
    EXPECT_TRUE(host.splitRequested);
    // State 0 waits for the first point and state 1 for the second; applying or reverting goes
    // back to 0.
    EXPECT_EQ(tool.state(), 1);
    EXPECT_EQ(host.status, QStringLiteral("Select second point to define accent distance."));
    // The spacing is the distance from the first point at the origin, raised to 1000 when shorter:
    // 10 and 999 both give 1000, while 2500 stays. The last move comes back from 4000 to 500, so
    // the spacing is tried shrinking as well as growing.
    const struct
    {
        double x;
        double spacing;
    } moves[] = {{10, 1000}, {999, 1000}, {2500, 2500}, {4000, 4000}, {500, 1000}};
    // The object is looked up once and its path again for each check, so nothing here depends on
    // the path keeping its address.
    const auto* object = static_cast<const KX::VectorObject*>(host.frame->child(0));
    for (const auto& m : moves) {
        mouse(tool, QEvent::GraphicsSceneMouseMove, m.x, 0);
        EXPECT_DOUBLE_EQ(tool.spacing(), m.spacing);
        // The expected accents are worked out afresh from the snapshot. Equal counts after each
        // move show that the update starts there too; working on from the previous move's result
        // would leave old accents among the new ones.
        const auto expected = static_cast<const KX::VectorObject*>(host.snapshots[0])
                                  ->accentized(0xffff0000u, true, m.spacing, 1.0f);
        EXPECT_EQ(accentCount(*object->paths()[0]), accentCount(*expected->paths()[0])) << m.x;
    }
    // A 20000-unit line at 1000: the first node and every cut inside.
    EXPECT_GE(accentCount(*object->paths()[0]), 20);
    // The second press ends the preview and makes the whole run of moves a single undo step.
    mouse(tool, QEvent::GraphicsSceneMousePress, 500, 0);
    EXPECT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Accentize selected items")});
    EXPECT_EQ(tool.state(), 0);
    EXPECT_GE(accentCount(*object->paths()[0]), 20);
    // The accentized object stays on its layer (without one it would vanish from the editor).
    EXPECT_EQ(object->layer(), host.layer.get());
    // No overlay was added to this scene, so an item left over could only be one of the tool's own
    // guides.
    EXPECT_EQ(host.scene.items().size(), 0);
}

TEST(ToolAccentize, EscapeRevertsAndControlSwapsTheMode)
{
    FakeHost host;
    host.intensity = 1.0;
    host.addObject({{-10000, 0}, {10000, 0}});
    ToolAccentize tool(host);
    // Qt reports a modifier key's own event with that modifier flipped, as the window system does.
    key(tool, Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(host.status, QStringLiteral("Select first point to define accent distance. Accents are distributed along "
                                          "the path."));
    // The release arrives with the modifier still set, and the message must go back to the plain
    // mode all the same.
    key(tool, Qt::Key_Control, Qt::ControlModifier, true);
    EXPECT_EQ(host.status, QStringLiteral("Select first point to define accent distance."));
    // Control swaps whatever mode the host has set. Above, off with the key held gave distribution
    // along the path; from here on the host's mode is on, so holding the key turns it off.
    host.distribute = true;
    mouse(tool, QEvent::GraphicsSceneMousePress, 0, 0);
    EXPECT_EQ(host.status, QStringLiteral("Select second point to define accent distance. Accents are distributed "
                                          "along the path."));
    EXPECT_TRUE(tool.distributing());
    // The mouse event's own modifiers decide the mode, with no key event before it.
    mouse(tool, QEvent::GraphicsSceneMouseMove, 3000, 0, Qt::NoButton, Qt::ControlModifier);
    EXPECT_FALSE(tool.distributing());
    // The three guides exist while the second point is awaited and have to be gone after Escape.
    EXPECT_EQ(host.scene.items().size(), 3);
    const auto* object = static_cast<const KX::VectorObject*>(host.frame->child(0));
    EXPECT_GT(accentCount(*object->paths()[0]), 0);
    // The first Escape takes back the open change and stays in the tool, so no selection is
    // requested. With nothing left to revert, the second one leaves the tool.
    key(tool, Qt::Key_Escape);
    EXPECT_EQ(host.reverts, 1);
    EXPECT_EQ(tool.state(), 0);
    EXPECT_EQ(accentCount(*object->paths()[0]), 0);
    EXPECT_EQ(host.scene.items().size(), 0);
    EXPECT_EQ(host.selectRequests, 0);
    key(tool, Qt::Key_Escape);
    EXPECT_EQ(host.selectRequests, 1);
    EXPECT_TRUE(host.undoTexts.empty());
}

TEST(ToolAccentize, ShortReleaseWaitsLongDragApplies)
{
    FakeHost host;
    host.addObject({{-10000, 0}, {10000, 0}});
    ToolAccentize tool(host);
    mouse(tool, QEvent::GraphicsSceneMousePress, 0, 0, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    // A release this close to the press is the end of a click, so the tool goes on waiting for a
    // second point. The release at 3000 below ends a drag and applies the accents without another
    // press.
    mouse(tool, QEvent::GraphicsSceneMouseRelease, 10, 0, Qt::LeftButton, Qt::NoModifier, QPoint(1, 0));
    EXPECT_EQ(tool.state(), 1);
    mouse(tool, QEvent::GraphicsSceneMouseRelease, 3000, 0, Qt::LeftButton, Qt::NoModifier, QPoint(300, 0));
    EXPECT_EQ(tool.state(), 0);
    EXPECT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Accentize selected items")});
}

TEST(ToolPipette, TakesHandleAccentPathColourOrBackground)
{
    FakeHost host;
    KX::VectorObject* object = host.addObject({{-10000, -5000}, {0, -5000}, {10000, -5000}, {0, 5000}}, 0xff336699u);
    KX::Path* path = object->paths()[0];
    // The node gets an accent colour different from the path's 0xff336699, so that the two sources
    // can be told apart.
    KX::PathNode n = path->node(1);
    n.accentColour = 0xffaabbccu;
    path->setNodes({{1, n}});
    PathObject* overlay = host.addOverlay(object);
    addHandle(overlay, 0, 1, QPointF(0, -5000));
    ToolPipette tool(host);
    EXPECT_EQ(host.status, QStringLiteral("Click to get color from path or background image."));
    // Node handle: its accent colour, not the path's.
    mouse(tool, QEvent::GraphicsSceneMousePress, 0, -5000);
    ASSERT_EQ(host.picked.size(), 1u);
    EXPECT_EQ(host.picked[0], 0xffaabbccu);
    // Dragging on along the path keeps picking.
    mouse(tool, QEvent::GraphicsSceneMouseMove, 5000, -4900);
    mouse(tool, QEvent::GraphicsSceneMouseRelease, 5000, -4900);
    // The press, the move and the release have picked once each.
    ASSERT_EQ(host.picked.size(), 3u);
    EXPECT_EQ(host.picked[1], 0xff336699u);
    EXPECT_FALSE(tool.pressed());
    // Moves without a press pick nothing; empty space without an image neither.
    mouse(tool, QEvent::GraphicsSceneMouseMove, 0, 0);
    // This point is far outside the path, whose nodes reach no further than y = 5000, so the
    // background is the one source left.
    mouse(tool, QEvent::GraphicsSceneMousePress, 0, 20000);
    EXPECT_EQ(host.picked.size(), 3u);
    host.hasBackground = true;
    // The same height as the press that found nothing, now with an image to read from.
    mouse(tool, QEvent::GraphicsSceneMousePress, -100, 20000);
    ASSERT_EQ(host.picked.size(), 4u);
    EXPECT_EQ(host.picked[3], 0xff102030u);
    mouse(tool, QEvent::GraphicsSceneMousePress, 0, 0, Qt::RightButton);
    EXPECT_EQ(host.selectRequests, 1);
    // Picking changes the current colour and not the drawing, so none of these presses is an undo
    // step.
    EXPECT_TRUE(host.undoTexts.empty());
}

} // namespace
