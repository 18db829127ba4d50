// A host that plays none of the roles itself: every tool of the table is built on it and runs a
// whole gesture, the tools that work on the selection leave the frame as it was, and copies handed
// to the default selection change leave the frame and are freed.

#include "tests/support/widgetapplication.h"

#include "app/animationeditor/tools/toolfactory.h"
#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/tool.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace AnimationEditor;

// Only what ToolHost itself asks for; every role is the default one.
class CoreHost : public ToolHost
{
  public:
    // Gives the frame one object whose path runs from (-3000, 500) to (3000, 500), so that a
    // selection tool has something it could alter. The members are declared further down, yet they
    // are already built when this body runs.
    CoreHost()
    {
        // With a fixed rectangle the scene bounds stay put. Otherwise QGraphicsScene derives them
        // from its items, and they would grow as a tool adds some.
        scene.setSceneRect(-32768, -32768, 65536, 65536);
        auto* object = new KX::VectorObject;
        object->setLayer(layer.get());
        auto* path = new KX::Path;
        object->appendChild(path);
        for (double x : {-3000.0, 3000.0}) {
            KX::PathNode n;
            n.x = x;
            n.y = 500;
            path->appendNode(n);
        }
        frame->appendChild(object);
    }
    // The destructor body runs before any member is destroyed, so the scene's items are deleted
    // while the frame and the layer still exist.
    ~CoreHost() override { scene.clear(); }

    KX::Frame* currentFrame() const override { return frame.get(); }
    KX::Layer* currentLayer() const override { return layer.get(); }
    QGraphicsScene* drawingScene() const override { return const_cast<QGraphicsScene*>(&scene); }
    void clipToDrawingArea(KX::VectorObject*) override {}
    void setStatusText(const QString&) override {}
    void layerDisabledMessage() override {}
    void startDrawing() override {}
    void endDrawing() override {}
    void requestSelectTool() override {}
    // Counts the edit but does not carry it out, so the count is the trace a commit leaves here.
    void pushEdit(EditRecord edit) override
    {
        ++edits;
        edit.discard();
    }
    KX::Path* findPathEndAt(const KX::Vector&, bool&, const KX::Path*) const override { return nullptr; }
    void connectPathEnds(const KX::Vector&, KX::Path*, bool& joined, const QString&) override
    {
        // The caller reads this flag after the call, so it has to be set: false says that no paths
        // were joined.
        joined = false;
    }
    void endUndoMacro() override {}

    std::unique_ptr<KX::Frame> frame = std::make_unique<KX::Frame>();
    std::unique_ptr<KX::Layer> layer = std::make_unique<KX::Layer>();
    QGraphicsScene scene;
    int edits = 0;
};

// Comparing two dumps covers everything dump() writes, so a moved node is noticed as well as an
// added or removed one.
std::string textOf(const KX::ShowFileItem& item)
{
    std::ostringstream out;
    KX::ShowFileItem::dump(out, item);
    return out.str();
}

// Screen positions are a tenth of the scene positions: the step of (300, 200) used in the gesture
// becomes (30, 20) pixels.
void mouse(Tool& tool, QEvent::Type type, double x, double y)
{
    QGraphicsSceneMouseEvent e(type);
    e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    e.setScenePos(QPointF(x, y));
    e.setScreenPos(QPoint(int(x / 10), int(y / 10)));
    const Node p(x, y, 0, 0xffffffffu);
    if (type == QEvent::GraphicsSceneMousePress)
        tool.mousePressEvent(&e, p);
    else if (type == QEvent::GraphicsSceneMouseMove)
        tool.mouseMoveEvent(&e, p);
    else if (type == QEvent::GraphicsSceneMouseRelease)
        tool.mouseReleaseEvent(&e, p);
    else
        tool.mouseDoubleClickEvent(&e, p);
}

// Three clicks with moves between them, a double click, Escape and a reset: enough to finish
// every tool's gesture at least once.
void runGesture(Tool& tool)
{
    tool.activated();
    // The points don't lie on one line, so shapes built from three points get a real third
    // direction.
    const QPointF points[] = {{0, 0}, {2000, 1000}, {-1500, 2500}};
    for (const QPointF& p : points) {
        mouse(tool, QEvent::GraphicsSceneMouseMove, p.x(), p.y());
        mouse(tool, QEvent::GraphicsSceneMousePress, p.x(), p.y());
        mouse(tool, QEvent::GraphicsSceneMouseMove, p.x() + 300, p.y() + 200);
        mouse(tool, QEvent::GraphicsSceneMouseRelease, p.x() + 300, p.y() + 200);
    }
    mouse(tool, QEvent::GraphicsSceneMouseDoubleClick, 500, 500);
    // A tool may still be drawing here. Escape and then reset() end that from both sides, by the
    // user and by the window.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    tool.keyPressEvent(&escape);
    tool.reset();
}

TEST(ToolHostRoles, EveryToolRunsOnAHostWithoutRolesAndSelectionToolsChangeNothing)
{
    for (const ToolRow& row : toolTable()) {
        if (!row.build)
            continue;
        CoreHost host;
        // Taken before the tool is built, so a change made on construction or activation would be
        // noticed too.
        const std::string before = textOf(*host.frame);
        {
            // The tool lives in an inner block: its destructor runs before the comparison below,
            // so whatever it does to the frame is included, and the host outlives it.
            std::unique_ptr<Tool> tool(createTool(host, row.id));
            ASSERT_TRUE(tool) << int(row.id);
            runGesture(*tool);
        }
        // Tools that need no selection may well push edits in this gesture, so they only have to
        // get through it.
        if (row.needsSelection) {
            EXPECT_EQ(host.edits, 0) << int(row.id);
            EXPECT_EQ(textOf(*host.frame), before) << int(row.id);
        }
    }
}

TEST(ToolHostRoles, DefaultSelectionChangeFreesTheCopiesItIsHanded)
{
    KX::Frame frame;
    auto* shown = new KX::VectorObject;
    frame.appendChild(shown);
    // One copy is a child of the frame and the other has no parent, so both situations go through
    // the same call.
    std::vector<KX::ShowFileItem*> copies{shown, new KX::VectorObject};
    SelectionChange none;
    none.commitCopies(copies, QStringLiteral("Rotated Copies"));
    // The list is emptied for the caller, who would otherwise keep pointers to freed objects.
    EXPECT_TRUE(copies.empty());
    // The freed copy must also be gone from its parent, or the frame would reach it again on its
    // own destruction.
    EXPECT_EQ(frame.childCount(), 0u);
}

} // namespace
