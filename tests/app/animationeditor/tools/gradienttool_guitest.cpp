// The gradient tool against a recording host: when it begins, recolours, commits and reverts the
// selection change, how the fill is laid along the line, the area's accent box, the prompts and
// the preview items it leaves in (and takes out of) the scene.

#include "tests/support/widgetapplication.h"

#include "app/animationeditor/tools/crosshairitem.h"
#include "app/animationeditor/tools/gradienttool.h"
#include "app/animationeditor/tools/toolfactory.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/layer.h"
#include "tests/app/animationeditor/support/toolidprint.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStandardItemModel>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace AnimationEditor;

// Logs the calls that matter to the gradient tool as strings, in the order they arrive, and leaves
// the objects under change alone. It also stands in for the gradient controls, with action groups
// for shape and spread and a selection model for the gradient list.
class RecordingHost : public ToolHost,
                      public ToolView,
                      public ToolStyle,
                      public ToolSelection,
                      public SelectionChange,
                      public GradientChoice
{
  public:
    RecordingHost() : frame(std::make_unique<KX::Frame>()), layer(std::make_unique<KX::Layer>())
    {
        scene.setSceneRect(-32768, -32768, 65536, 65536);
        gradientRows.setModel(&model);
        for (int shape : {1, 2, 3}) {
            // A group given as parent also takes the action in, so actions()[0] to [2] carry the
            // shape numbers 1 to 3. The group is exclusive by default, so checking one unchecks
            // the others.
            auto* a = new QAction(&shapes);
            a->setCheckable(true);
            a->setData(shape);
        }
        // One action in each group must be checked, because gradientShape and gradientSpread
        // dereference checkedAction() directly.
        shapes.actions()[0]->setChecked(true);
        auto* pad = new QAction(&spreads);
        pad->setCheckable(true);
        pad->setData(1);
        pad->setChecked(true);
        // Opaque red at the start and opaque blue at the end, so the colour of a point tells how
        // far along the line it lies.
        gradient.setStops({{0.0, 0xffff0000u}, {1.0, 0xff0000ffu}});
    }

    // --- ToolHost ---
    KX::Frame* currentFrame() const override { return hasFrame ? frame.get() : nullptr; }
    KX::Layer* currentLayer() const override { return layer.get(); }
    const KX::Matrix4& inverseViewMatrix() const override { return inverse; }
    double drawingDepth() const override { return 0; }
    uint32_t pathColor() const override { return 0xffffffffu; }
    uint32_t accentColor() const override { return 0xffff0000u; }
    double accentIntensity() const override { return 0; }
    QGraphicsScene* drawingScene() const override { return const_cast<QGraphicsScene*>(&scene); }
    void setStatusText(const QString& text) override { status = text; }
    void clearSelection() override {}
    void layerDisabledMessage() override {}
    void startDrawing() override {}
    void endDrawing() override {}
    void clipToDrawingArea(KX::VectorObject*) override {}
    void pushEdit(EditRecord edit) override { edit.discard(); }
    KX::Path* findPathEndAt(const KX::Vector&, bool&, const KX::Path*) const override { return nullptr; }
    void connectPathEnds(const KX::Vector&, KX::Path*, bool& joined, const QString&) override { joined = false; }
    void endUndoMacro() override {}
    void zoomToArea(const QPointF&, const QPointF&) override {}
    void requestSelectTool() override { calls.push_back("select"); }
    ToolView& view() override { return *this; }
    ToolStyle& style() override { return *this; }
    ToolSelection& selection() override { return *this; }
    SelectionChange& selectionChange() override { return *this; }
    GradientChoice& gradients() override { return *this; }

    // --- The roles ---
    const KX::Matrix4& viewMatrix() const override { return toScene; }
    // A fresh copy per call, owned by the caller; changing it leaves the host's gradient as it
    // was.
    std::unique_ptr<KX::Gradient> currentGradient() override { return std::make_unique<KX::Gradient>(gradient); }
    int gradientShape() const override { return shapes.checkedAction()->data().toInt(); }
    int gradientSpread() const override { return spreads.checkedAction()->data().toInt(); }
    void ensureCurrentGradient() override {}
    QItemSelectionModel* gradientSelection() const override
    {
        return const_cast<QItemSelectionModel*>(&gradientRows);
    }
    QActionGroup* gradientShapeGroup() const override { return const_cast<QActionGroup*>(&shapes); }
    QActionGroup* gradientSpreadGroup() const override { return const_cast<QActionGroup*>(&spreads); }
    bool applyToPaths() const override { return paths; }
    QRectF selectionArea() const override { return area; }
    bool areaSelectionInverted() const override { return inverted; }
    void beginSelectionChange(bool split) override { calls.push_back(split ? "begin split" : "begin"); }
    void applyGradientFillToSelection(const KX::GradientFill& fill, const KX::BoundingBox& box, bool inside) override
    {
        calls.push_back("apply");
        lastFill = fill;
        lastBox = box;
        lastInside = inside;
    }
    const std::vector<KX::ShowFileItem*>& changeObjects() const override { return objects; }
    void commitSelectionChange(const QString& text) override { calls.push_back("commit " + text.toStdString()); }
    void revertSelectionChange() override { calls.push_back("revert"); }

    int applies() const { return int(std::count(calls.begin(), calls.end(), std::string("apply"))); }

    std::unique_ptr<KX::Frame> frame;
    std::unique_ptr<KX::Layer> layer;
    bool hasFrame = true;
    KX::Matrix4 toScene, inverse;
    QGraphicsScene scene;
    QStandardItemModel model;
    QItemSelectionModel gradientRows;
    QActionGroup shapes{nullptr};
    QActionGroup spreads{nullptr};
    KX::Gradient gradient;
    bool paths = true;
    QRectF area;
    bool inverted = false;
    // Declared after layer, because members are initialised in that order and this takes its
    // pointer. The layer merely makes the list non-empty; a test clears the list to see how the
    // tool ends a change with nothing in it.
    std::vector<KX::ShowFileItem*> objects{layer.get()};
    KX::GradientFill lastFill;
    KX::BoundingBox lastBox;
    bool lastInside = false;
    QString status;
    std::vector<std::string> calls;
};

// Screen position = scene position / 100, so a move of 100 scene units is one pixel.
bool mouse(Tool& tool, QEvent::Type type, double x, double y, Qt::MouseButton button = Qt::LeftButton)
{
    QGraphicsSceneMouseEvent e(type);
    e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    e.setScenePos(QPointF(x, y));
    e.setScreenPos(QPoint(int(x / 100), int(y / 100)));
    e.setAccepted(false);
    const Node p(x, y, 0, 0xffffffffu);
    if (type == QEvent::GraphicsSceneMousePress)
        tool.mousePressEvent(&e, p);
    else if (type == QEvent::GraphicsSceneMouseMove)
        tool.mouseMoveEvent(&e, p);
    else
        tool.mouseReleaseEvent(&e, p);
    return e.isAccepted();
}

void key(Tool& tool, int k)
{
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    tool.keyPressEvent(&e);
}

// Builds the tool through the factory and passes ownership to the caller. The type check backs the
// static_cast. The tool calls into the host, so the host has to outlive it; the tests declare the
// host first.
std::unique_ptr<ToolGradient> gradientTool(RecordingHost& host)
{
    Tool* tool = createTool(host, ToolId::Gradient);
    EXPECT_NE(tool, nullptr);
    EXPECT_EQ(tool->type(), ToolId::Gradient);
    return std::unique_ptr<ToolGradient>(static_cast<ToolGradient*>(tool));
}

// Runs each gesture on a new host and tool and compares the whole call log, so a missing, extra or
// misplaced call fails the row.
TEST(GradientToolTest, PressesReleasesAndKeysDriveTheSelectionChange)
{
    struct Case
    {
        const char* name;
        std::function<void(Tool&)> gesture;
        std::vector<std::string> calls;
    };
    // One pixel past and one pixel short of Qt's drag distance, in scene units. With a distance of
    // 10, far is 1100 units or 11 pixels and near is 900 units or 9 pixels.
    const int far = 100 * (QApplication::startDragDistance() + 1);
    const int near = 100 * (QApplication::startDragDistance() - 1);
    const Case cases[] = {
        {"drag", [&](Tool& t) { mouse(t, QEvent::GraphicsSceneMousePress, 0, 0);
                                // Press, move and release each recolour once, which makes three
                                // applies before the commit.
                                mouse(t, QEvent::GraphicsSceneMouseMove, far, 0);
                                mouse(t, QEvent::GraphicsSceneMouseRelease, far, 0); },
         {"begin split", "apply", "apply", "apply", "commit Apply Gradient"}},
        {"short release waits", [&](Tool& t) { mouse(t, QEvent::GraphicsSceneMousePress, 0, 0);
                                               // Released within the drag distance, the press
                                               // counts as a click: no recolour and no commit, and
                                               // the line stays open for a second point.
                                               mouse(t, QEvent::GraphicsSceneMouseRelease, near, 0); },
         {"begin split", "apply"}},
        {"two clicks", [&](Tool& t) { mouse(t, QEvent::GraphicsSceneMousePress, 0, 0);
                                      mouse(t, QEvent::GraphicsSceneMouseRelease, 0, 0);
                                      // The second press sets the end point and commits without
                                      // waiting for its release.
                                      mouse(t, QEvent::GraphicsSceneMousePress, 5000, 0); },
         {"begin split", "apply", "apply", "commit Apply Gradient"}},
        {"escape started", [&](Tool& t) { mouse(t, QEvent::GraphicsSceneMousePress, 0, 0); key(t, Qt::Key_Escape); },
         {"begin split", "apply", "revert"}},
        {"escape idle", [&](Tool& t) { key(t, Qt::Key_Escape); }, {"select"}},
        {"right started", [&](Tool& t) { mouse(t, QEvent::GraphicsSceneMousePress, 0, 0);
                                         // The right button acts like Escape: it reverts a started
                                         // line, and with no line it asks for the select tool.
                                         mouse(t, QEvent::GraphicsSceneMousePress, 0, 0, Qt::RightButton); },
         {"begin split", "apply", "revert"}},
        {"right idle", [&](Tool& t) { mouse(t, QEvent::GraphicsSceneMousePress, 0, 0, Qt::RightButton); },
         {"select"}},
        {"middle button starts", [&](Tool& t) { mouse(t, QEvent::GraphicsSceneMousePress, 0, 0, Qt::MiddleButton); },
         {"begin split", "apply"}},
        {"other buttons do not", [&](Tool& t) { mouse(t, QEvent::GraphicsSceneMousePress, 0, 0, Qt::BackButton); },
         {}},
        {"other key updates", [&](Tool& t) { mouse(t, QEvent::GraphicsSceneMousePress, 0, 0); key(t, Qt::Key_Shift); },
         {"begin split", "apply", "apply"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        auto tool = gradientTool(host);
        EXPECT_EQ(host.status, QStringLiteral("Select first point for gradient."));
        c.gesture(*tool);
        EXPECT_EQ(host.calls, c.calls);
    }
}

TEST(GradientToolTest, PromptsSplitFlagAndNothingToCommit)
{
    RecordingHost host;
    host.paths = false;
    // With no changed objects the finishing press still recolours but ends in a revert instead of
    // a commit.
    host.objects.clear();
    auto tool = gradientTool(host);
    EXPECT_TRUE(mouse(*tool, QEvent::GraphicsSceneMousePress, 0, 0));
    EXPECT_EQ(host.status, QStringLiteral("Select second point for gradient."));
    mouse(*tool, QEvent::GraphicsSceneMousePress, 4000, 0);
    EXPECT_EQ(host.status, QStringLiteral("Select first point for gradient."));
    // Accent mode does not cut at the area; with nothing under change nothing is committed.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"begin", "apply", "apply", "revert"}));

    // Without a current frame the press is not accepted and opens no selection change.
    host.hasFrame = false;
    host.calls.clear();
    EXPECT_FALSE(mouse(*tool, QEvent::GraphicsSceneMousePress, 0, 0));
    EXPECT_TRUE(host.calls.empty());
}

TEST(GradientToolTest, ChoiceChangesRecolourOnlyWhileTheLineIsStarted)
{
    RecordingHost host;
    auto tool = gradientTool(host);
    // No line is started yet, so the new shape first shows in the fill laid by the press below.
    host.shapes.actions()[2]->trigger();
    EXPECT_EQ(host.applies(), 0);
    mouse(*tool, QEvent::GraphicsSceneMousePress, 0, 0);
    mouse(*tool, QEvent::GraphicsSceneMouseMove, 3000, 0);
    EXPECT_EQ(host.applies(), 2);
    EXPECT_EQ(host.lastFill.mode(), KX::GradientFill::Radial);
    host.shapes.actions()[1]->trigger();
    EXPECT_EQ(host.applies(), 3);
    EXPECT_EQ(host.lastFill.mode(), KX::GradientFill::Angular);
    // This action is the sole one in its group and already checked. Triggering it still emits the
    // signal, and the tool recolours though the spread is the same.
    host.spreads.actions()[0]->trigger();
    EXPECT_EQ(host.applies(), 4);
    host.model.appendRow(new QStandardItem(QStringLiteral("g")));
    // NoUpdate moves the current row without selecting it, so it is the current item the tool has
    // to follow.
    host.gradientRows.setCurrentIndex(host.model.index(0, 0), QItemSelectionModel::NoUpdate);
    EXPECT_EQ(host.applies(), 5);
}

TEST(GradientToolTest, FillRunsFromStartToEndThroughTheViewMatrix)
{
    RecordingHost host;
    // A view that shifts: scene = frame + (1000, 0).
    host.toScene = KX::Matrix4::translation(KX::Vector(1000, 0, 0));
    // The host does not derive one matrix from the other, so both are set. The press at scene
    // (2000, 0) is frame (1000, 0) and the move to (2000, 4000) is frame (1000, 4000), which makes
    // (1000, 2000) the middle of the line.
    host.inverse = KX::Matrix4::translation(KX::Vector(-1000, 0, 0));
    auto tool = gradientTool(host);
    mouse(*tool, QEvent::GraphicsSceneMousePress, 2000, 0);
    mouse(*tool, QEvent::GraphicsSceneMouseMove, 2000, 4000);
    EXPECT_NEAR(host.lastFill.positionAt(KX::Vector(1000, 0, 0)), 0.0, 1e-9);
    EXPECT_NEAR(host.lastFill.positionAt(KX::Vector(1000, 2000, 0)), 0.5, 1e-9);
    // One unit short of the end the position is 3999 / 4000 = 0.99975, so the colour is almost
    // pure blue; the limits leave a few levels of slack.
    const uint32_t end = host.lastFill.colorAt(KX::Vector(1000, 3999, 0));
    EXPECT_GT(end & 0xffu, 250u);
    EXPECT_LT((end >> 16) & 0xffu, 5u);
    EXPECT_FALSE(host.lastBox.valid);
    EXPECT_TRUE(host.lastInside);

    // With an area the accent box is the area in frame coordinates, inside unless inverted.
    host.area = QRectF(0, 0, 3000, 2000);
    host.inverted = true;
    // Changing the area in the host recolours nothing by itself; the next move picks it up.
    mouse(*tool, QEvent::GraphicsSceneMouseMove, 2000, 5000);
    ASSERT_TRUE(host.lastBox.valid);
    // Scene x from 0 to 3000 less the shift of 1000 gives -1000 to 2000; y is not shifted.
    EXPECT_NEAR(host.lastBox.min.x, -1000, 1e-3);
    EXPECT_NEAR(host.lastBox.max.x, 2000, 1e-3);
    EXPECT_NEAR(host.lastBox.max.y, 2000, 1e-3);
    // The area is flat, so the box is given a great depth to take in points off the z = 0 plane.
    EXPECT_DOUBLE_EQ(host.lastBox.min.z, -1000000);
    EXPECT_FALSE(host.lastInside);
}

TEST(GradientToolTest, PreviewCoversTheAreaWhileStartedAndLeavesWithTheLine)
{
    RecordingHost host;
    auto tool = gradientTool(host);
    mouse(*tool, QEvent::GraphicsSceneMousePress, 0, 0);
    mouse(*tool, QEvent::GraphicsSceneMouseMove, 0, 8000);
    ASSERT_NE(tool->shade(), nullptr);
    EXPECT_EQ(tool->shade()->scene(), &host.scene);
    EXPECT_DOUBLE_EQ(tool->shade()->opacity(), 0.3);
    EXPECT_DOUBLE_EQ(tool->shade()->zValue(), -1000);
    // No selection area is set, so the shade covers the whole scene rectangle. It is the fourth
    // item in the count below.
    EXPECT_EQ(tool->shade()->rect(), host.scene.sceneRect());
    // Linear: two crosses and the line.
    EXPECT_EQ(host.scene.items().size(), 4);

    // The angular shade is mirrored in the x axis. The scene rectangle is symmetric about 0, so
    // the mirrored shade still covers it.
    host.shapes.actions()[1]->trigger();
    EXPECT_EQ(tool->shade()->transform(), QTransform::fromScale(1, -1));
    QGraphicsLineItem* line = nullptr;
    for (QGraphicsItem* item : host.scene.items()) {
        if (auto* l = qgraphicsitem_cast<QGraphicsLineItem*>(item))
            line = l;
        EXPECT_EQ(item->data(0).toInt(), 0) << "guides are never editable items";
    }
    ASSERT_NE(line, nullptr);
    // The line keeps the direction from (0, 0) to (0, 8000) but is drawn out to 60000, well past
    // the pointer.
    EXPECT_NEAR(line->line().p2().y(), 60000, 1e-6);
    EXPECT_NEAR(line->line().p2().x(), 0, 1e-6);

    // Going from angular to radial must leave no mirroring behind.
    host.shapes.actions()[2]->trigger();
    EXPECT_EQ(tool->shade()->transform(), QTransform());
    // Radial: the shade, the cross with its circle and the radius circle.
    EXPECT_EQ(host.scene.items().size(), 3);

    // The second press ends the line, and the shade and guides must leave the scene with it.
    mouse(*tool, QEvent::GraphicsSceneMousePress, 0, 9000);
    EXPECT_EQ(tool->shade(), nullptr);
    EXPECT_TRUE(host.scene.items().isEmpty());
}

TEST(GradientToolTest, CrossHairGuideShape)
{
    for (bool circle : {false, true}) {
        CrossHairItem cross(circle);
        // The arms reach 1000 from the centre and the circle stays within that, so the bounds are
        // the same with and without it.
        EXPECT_EQ(cross.path().boundingRect(), QRectF(-1000, -1000, 2000, 2000));
        EXPECT_EQ(cross.pen().color(), QColor(255, 255, 255, 100));
        EXPECT_TRUE(cross.pen().isCosmetic());
        EXPECT_EQ(cross.data(0).toInt(), 0);
        // (300, 300) is off both arms and about 424 from the centre, so the path contains it only
        // when the circle is there.
        EXPECT_EQ(cross.path().contains(QPointF(300, 300)), circle);
    }
}

} // namespace
