// The text tool against a fake host: the template from the dialog's settings, placing it in a
// dragged rectangle as one insert, and what happens without a usable text or font.

#include "tests/support/widgetapplication.h"

#include "app/animationeditor/tools/texttool.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/text/texttemplate.h"
#include "engine/model/layer.h"
#include "engine/model/sequencefolder.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace AnimationEditor;

// Checks the text tool from outside: one object answers all the tool's requests from plain public
// fields, and the tests set those fields, run the tool and read back what was recorded. The text
// options and the dialog's answer must be in place before activated(), because the template is
// expected right after that call. Mouse events then go in through the two free helpers. A finished
// text comes back through pushEdit(), which puts it in the host's frame, while status texts and
// select-tool requests are kept for the checks.
class TextHost : public ToolHost, public ToolView, public ToolStyle, public ToolSelection, public ToolSettings
{
  public:
    KX::Frame* currentFrame() const override { return frame.get(); }
    KX::Layer* currentLayer() const override { return layer.get(); }
    const KX::Matrix4& inverseViewMatrix() const override { return inverse; }
    double drawingDepth() const override { return 0; }
    uint32_t pathColor() const override { return 0xff00ff00u; }
    uint32_t accentColor() const override { return 0; }
    double accentIntensity() const override { return 0; }
    // The accessor is const, but its callers get a scene they may change. The cast is allowed
    // because the tests create their hosts as non-const objects.
    QGraphicsScene* drawingScene() const override { return const_cast<QGraphicsScene*>(&scene); }
    void setStatusText(const QString& text) override { status = text; }
    void clearSelection() override {}
    void layerDisabledMessage() override { status = QStringLiteral("Can't draw on disabled Layer."); }
    void startDrawing() override {}
    void endDrawing() override {}
    void clipToDrawingArea(KX::VectorObject*) override {}
    // Carries out an insert at once, so the frame's child count tells the tests what the tool has
    // really handed over. Other kinds of edit are discarded and return early, which keeps them out
    // of undoTexts.
    void pushEdit(EditRecord edit) override
    {
        if (edit.kind != EditRecord::Kind::Insert) {
            edit.discard();
            return;
        }
        undoTexts.push_back(edit.text);
        // The item goes into the frame named by the edit, not into the host's own member, so an
        // edit made for another frame would show up as a missing child.
        edit.frame->appendChild(edit.ownedItem());
    }
    KX::Path* findPathEndAt(const KX::Vector&, bool&, const KX::Path*) const override { return nullptr; }
    void connectPathEnds(const KX::Vector&, KX::Path*, bool&, const QString&) override {}
    void endUndoMacro() override {}
    void zoomToArea(const QPointF&, const QPointF&) override {}
    // As the window does it: the select tool takes over once the handler has returned, with
    // its own prompt.
    void requestSelectTool() override
    {
        ++selectRequests;
        // The scene is the timer's context object: it dies with the host, and Qt then drops the
        // pending call, so the lambda can't touch a dead host. The prompt is set when events are
        // processed; until then status still holds the tool's own text.
        QTimer::singleShot(0, &scene, [this] { status = QStringLiteral("select prompt"); });
    }
    ToolView& view() override { return *this; }
    ToolStyle& style() override { return *this; }
    ToolSelection& selection() override { return *this; }
    ToolSettings& settings() override { return *this; }
    bool runTextDialog() override { return accept; }
    const KX::TextOptions* textOptionsRecord() const override { return &options; }
    const KX::ShowFileItem* laserFontLibrary() override { return &library; }

    std::unique_ptr<KX::Frame> frame = std::make_unique<KX::Frame>();
    std::unique_ptr<KX::Layer> layer = std::make_unique<KX::Layer>();
    KX::Matrix4 inverse;
    QGraphicsScene scene;
    KX::SequenceFolder library;
    KX::TextOptions options;
    // What runTextDialog() reports back: true stands for a confirmed dialog, false for a cancelled
    // one.
    bool accept = true;
    QString status;
    std::vector<QString> undoTexts;
    int selectRequests = 0;
};

// The scene position serves as the screen position too, so one scene unit counts as one pixel
// wherever a tool measures drag distance. A type other than press or move ends up as a release.
void mouse(Tool& tool, QEvent::Type type, double x, double y, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QGraphicsSceneMouseEvent e(type);
    // In Qt, button() names the button that caused the event, and a move is caused by none.
    e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    e.setModifiers(mods);
    e.setScenePos(QPointF(x, y));
    e.setScreenPos(QPoint(int(x), int(y)));
    const Node point(x, y, 0, 0xff00ff00u);
    if (type == QEvent::GraphicsSceneMousePress)
        tool.mousePressEvent(&e, point);
    else if (type == QEvent::GraphicsSceneMouseMove)
        tool.mouseMoveEvent(&e, point);
    else
        tool.mouseReleaseEvent(&e, point);
}

// The move and the release come at the same point, so the tool has already seen the final corner
// when the release ends the drag.
void drag(Tool& tool, QPointF a, QPointF b, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    mouse(tool, QEvent::GraphicsSceneMousePress, a.x(), a.y(), mods);
    mouse(tool, QEvent::GraphicsSceneMouseMove, b.x(), b.y(), mods);
    mouse(tool, QEvent::GraphicsSceneMouseRelease, b.x(), b.y(), mods);
}

TEST(ToolText, SystemFontTextFillsTheRectangleWithClosedOutlinesAndEndsTheTool)
{
    TextHost host;
    host.options.text = QStringLiteral("Hi\n\nthere");
    host.options.fontFamily = QStringLiteral("DejaVu Sans");
    ToolText tool(host);
    tool.activated();
    ASSERT_NE(tool.textObject(), nullptr);
    // Without a usable font the template object still exists but has no paths. That is a matter of
    // the machine, not of the tool, so the test is skipped instead of failing.
    if (tool.textObject()->paths().empty())
        GTEST_SKIP() << "no system font gives outlines here";
    // The text has three lines with an empty one in the middle; the object is named after the
    // first line alone.
    EXPECT_EQ(tool.textObject()->name(), "Hi");
    EXPECT_EQ(host.selectRequests, 0);
    EXPECT_EQ(host.status, QStringLiteral("Select first corner of text."));
    // The rectangle is 8000 wide and 5000 high. The box checks below hold on both axes, so the
    // text must be stretched separately in x and y and does not keep its proportions.
    drag(tool, QPointF(-3000, -1000), QPointF(5000, 4000));
    ASSERT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Draw Text")});
    ASSERT_EQ(host.frame->childCount(), 1u);
    const auto* drawn = dynamic_cast<const KX::VectorObject*>(host.frame->child(0));
    ASSERT_NE(drawn, nullptr);
    ASSERT_FALSE(drawn->paths().empty());
    const KX::BoundingBox box = drawn->boundingBox();
    EXPECT_NEAR(box.min.x, -3000, 1);
    EXPECT_NEAR(box.max.x, 5000, 1);
    EXPECT_NEAR(box.min.y, -1000, 1);
    EXPECT_NEAR(box.max.y, 4000, 1);
    for (const KX::Path* path : drawn->paths())
        EXPECT_TRUE(path->isClosed());
    EXPECT_EQ(tool.state(), 0);
    EXPECT_EQ(tool.preview(), nullptr);
    EXPECT_EQ(host.selectRequests, 1);
}

// Cancel, an empty text or a laser font that is not there: nothing to place, the select tool next.
TEST(ToolText, NoTemplateLeavesTheTool)
{
    struct Case
    {
        bool accept;
        QString text;
        bool laser;
    };
    // The third case has a confirmed dialog and a text, so the missing laser font is the one thing
    // left that can stop it: the library is an empty folder, and no font named "gone" can be found
    // there.
    for (const Case& c : {Case{false, QStringLiteral("a"), false}, Case{true, QString(), false},
                          Case{true, QStringLiteral("a"), true}}) {
        TextHost host;
        host.accept = c.accept;
        host.options.text = c.text;
        host.options.laserFont = c.laser;
        host.options.fontFamily = QStringLiteral("gone");
        ToolText tool(host);
        tool.activated();
        EXPECT_EQ(tool.textObject(), nullptr);
        // The request is counted directly, while the prompt that belongs to it waits for the event
        // loop. That is why the status is looked at after processEvents() and not here.
        EXPECT_EQ(host.selectRequests, 1);
        // The report stays in view after the select tool has taken over.
        QCoreApplication::processEvents();
        if (c.laser)
            EXPECT_TRUE(host.status.contains(QStringLiteral("gone"))) << host.status.toStdString();
        // A whole drag on a tool without a template: press, move and release must all cope with
        // the missing text object and insert nothing.
        drag(tool, QPointF(0, 0), QPointF(500, 500));
        EXPECT_EQ(host.frame->childCount(), 0u);
    }
}

TEST(ToolText, EscapeWhilePlacingKeepsTheTemplateForTheNextRectangle)
{
    TextHost host;
    host.options.text = QStringLiteral("Hi");
    host.options.fontFamily = QStringLiteral("DejaVu Sans");
    ToolText tool(host);
    tool.activated();
    ASSERT_NE(tool.textObject(), nullptr);
    if (tool.textObject()->paths().empty())
        GTEST_SKIP() << "no system font gives outlines here";
    mouse(tool, QEvent::GraphicsSceneMousePress, 0, 0);
    mouse(tool, QEvent::GraphicsSceneMouseMove, 100, 100);
    EXPECT_NE(tool.preview(), nullptr);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    tool.keyPressEvent(&escape);
    EXPECT_EQ(tool.preview(), nullptr);
    EXPECT_EQ(host.frame->childCount(), 0u);
    // This Escape drops the rectangle being dragged but does not leave the tool.
    EXPECT_EQ(host.selectRequests, 0);
    // There is no second activated() call, so this insert can come from nothing but the template
    // built before the Escape.
    drag(tool, QPointF(0, 0), QPointF(800, 300));
    EXPECT_EQ(host.frame->childCount(), 1u);
}

} // namespace
