// The paste placement tool against a fake host: the pasted objects float in the frame under the
// pointer outside the undo history, a click lands them as one step, and Escape, the right button
// or a reset leave the frame as it was.

#include "tests/support/widgetapplication.h"
#include "tests/app/animationeditor/tools/fakeaccenthost.h"

#include "app/animationeditor/tools/pasteplacementtool.h"
#include "engine/geometry/frames/rawobject.h"

#include <sstream>

namespace {

using namespace AccentToolsTest;

// Renders an item through its own dump, so two states of a frame can be compared as plain text and
// a leftover child or a changed attribute shows up as a difference.
std::string textOf(const KX::ShowFileItem& item)
{
    std::ostringstream out;
    KX::ShowFileItem::dump(out, item);
    return out.str();
}

// The cast is unchecked: the item must be a vector object whose first path has at least one node.
QPointF firstNode(const KX::ShowFileItem* item)
{
    const KX::PathNode& n = static_cast<const KX::VectorObject*>(item)->paths()[0]->node(0);
    return QPointF(n.x, n.y);
}

TEST(ToolFloatingSelection, FloatsUnderThePointerAndOneClickLandsAll)
{
    FakeHost host;
    host.addObject({{0, 0}, {100, 0}});
    // The cursor has to be set before setItems, because the first placement happens inside that
    // call, with no mouse event yet.
    host.cursor = QPointF(1000, 2000);
    ToolFloatingSelection tool(host);
    EXPECT_EQ(host.status, QStringLiteral("Idle."));
    KX::VectorObject* a = vectorObject({{0, 0}, {500, 0}}, host.layer.get());
    KX::VectorObject* b = vectorObject({{-300, 400}, {0, 0}}, host.layer.get());
    ASSERT_TRUE(tool.setItems({a, b}));
    EXPECT_EQ(tool.state(), 1);
    // The drawing takes the keyboard, so Escape reaches the tool.
    EXPECT_TRUE(host.drawing);
    EXPECT_EQ(host.status, QStringLiteral("Click to place pasted items."));
    // In the frame at once, at the cursor, keeping their places to each other.
    ASSERT_EQ(host.frame->childCount(), 3u);
    // The shift is (1000, 2000) for both objects, so the node of b at (-300, 400) comes out at
    // (700, 2400).
    EXPECT_EQ(firstNode(a), QPointF(1000, 2000));
    EXPECT_EQ(firstNode(b), QPointF(700, 2400));
    EXPECT_EQ(a->layer(), host.layer.get());
    mouse(tool, QEvent::GraphicsSceneMouseMove, -4000, 3000);
    EXPECT_EQ(firstNode(a), QPointF(-4000, 3000));
    // Floating objects are already children of the frame, but no edit has been recorded for them.
    EXPECT_TRUE(host.undoTexts.empty());
    // The press lies elsewhere than the last move, which shows that the press position decides: b
    // ends at (-300 - 5000, 400 + 1000).
    mouse(tool, QEvent::GraphicsSceneMousePress, -5000, 1000);
    ASSERT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Paste items into frame")});
    // One batch of two objects, so a single undo takes back the whole paste.
    ASSERT_EQ(host.pastedBatches, std::vector<size_t>{2});
    EXPECT_EQ(host.frame->childCount(), 3u);
    // Child 0 is the object that was there before; the pasted ones follow in the order given to
    // setItems.
    EXPECT_EQ(host.frame->child(1), a);
    EXPECT_EQ(host.frame->child(2), b);
    EXPECT_EQ(firstNode(a), QPointF(-5000, 1000));
    EXPECT_EQ(firstNode(b), QPointF(-5300, 1400));
    EXPECT_EQ(tool.state(), 0);
    EXPECT_FALSE(host.drawing);
    EXPECT_TRUE(tool.items().empty());
    EXPECT_EQ(host.selectRequests, 1);
    EXPECT_EQ(host.status, QStringLiteral("Idle."));
}

TEST(ToolFloatingSelection, EscapeRightButtonAndResetLeaveTheFrameAsBefore)
{
    enum Way { Escape, RightButton, Reset, Destroy };
    for (Way way : {Escape, RightButton, Reset, Destroy}) {
        FakeHost host;
        host.addObject({{0, 0}, {100, 0}});
        const std::string before = textOf(*host.frame);
        // Held by pointer so that the Destroy case can end the tool while the host lives on to be
        // inspected.
        auto tool = std::make_unique<ToolFloatingSelection>(host);
        // A RawObject floats beside the vector object, so the tool must also cope with an item
        // that has no paths to move.
        tool->setItems({vectorObject({{0, 0}, {500, 0}}, host.layer.get()), new KX::RawObject});
        EXPECT_EQ(host.frame->childCount(), 3u) << way;
        mouse(*tool, QEvent::GraphicsSceneMouseMove, 2000, 2000);
        // The last two branches differ by one character: tool->reset() cancels within a living
        // tool, tool.reset() destroys it.
        if (way == Escape)
            key(*tool, Qt::Key_Escape);
        else if (way == RightButton)
            mouse(*tool, QEvent::GraphicsSceneMousePress, 0, 0, Qt::RightButton);
        else if (way == Reset)
            tool->reset();
        else
            tool.reset();
        EXPECT_EQ(textOf(*host.frame), before) << way;
        EXPECT_FALSE(host.drawing) << way;
        EXPECT_TRUE(host.undoTexts.empty()) << way;
        // Of the four ways, Escape alone also asks the host for the select tool.
        EXPECT_EQ(host.selectRequests, way == Escape ? 1 : 0) << way;
        if (tool) {
            EXPECT_EQ(tool->state(), 0) << way;
            // A left click after the cancel must find nothing left to place.
            mouse(*tool, QEvent::GraphicsSceneMousePress, 0, 0);
            EXPECT_TRUE(host.undoTexts.empty()) << way;
        }
    }
}

TEST(ToolFloatingSelection, GridStepsOutsideObjectsVanishAndNoFrameRefuses)
{
    FakeHost host;
    host.grid = 1000;
    host.cursor = QPointF(1400, -600);
    ToolFloatingSelection tool(host);
    KX::VectorObject* inside = vectorObject({{0, 0}, {500, 0}}, host.layer.get());
    KX::VectorObject* outside = vectorObject({{31000, 0}, {32000, 0}}, host.layer.get());
    tool.setItems({inside, outside});
    // With a grid of 1000 the cursor (1400, -600) rounds to (1000, -1000); the move below to
    // (2600, 2400) rounds to (3000, 2000).
    EXPECT_EQ(firstNode(inside), QPointF(1000, -1000));
    mouse(tool, QEvent::GraphicsSceneMouseMove, 2600, 2400);
    EXPECT_EQ(firstNode(inside), QPointF(3000, 2000));
    mouse(tool, QEvent::GraphicsSceneMousePress, 2600, 2400);
    // The stand-in area cuts away what lies right of x = 30000: that object is not pasted.
    ASSERT_EQ(host.pastedBatches, std::vector<size_t>{1});
    ASSERT_EQ(host.frame->childCount(), 1u);
    EXPECT_EQ(host.frame->child(0), inside);

    FakeHost none;
    none.hasFrame = false;
    ToolFloatingSelection idle(none);
    // With no frame to hold the objects, setItems reports false and the state stays 0, so the
    // press that follows is not taken either.
    EXPECT_FALSE(idle.setItems({vectorObject({{0, 0}}, nullptr)}));
    EXPECT_EQ(idle.state(), 0);
    EXPECT_FALSE(press(idle, 0, 0));
}

} // namespace
