// The stage's projector icons and menus: snapping, adding by double click, dragging, the
// projector menu's entries, the device submenu and the icons' tool tips.

#include "app/timeline/stage/animateview.h"
#include "app/timeline/stage/projectoritem.h"
#include "app/timeline/stage/timelinescene.h"

#include "tests/app/timeline/stage/support/stagefixtures.h"
#include "tests/support/showfiletestutil.h"

#include "app/showtree/showfilemodel.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/previewprojector.h"
#include "engine/model/projectionbus.h"
#include "engine/model/projectionregion.h"
#include "engine/model/projectors.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice_virtual.h"
#include "engine/output/projector/projector.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QListView>
#include <QMenu>
#include <QUndoStack>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

using TimeLine::ProjectorItem;
using TimeLine::TimeLineScene;

constexpr double W = TimeLineScene::kSceneSize;

class RecordingHost : public KXStageTest::FakeStageHost
{
  public:
    void showMappingDialog(KX::ShowFileItem* projector) override { mappingOpenedFor.push_back(projector); }
    std::vector<KX::ShowFileItem*> mappingOpenedFor;
};

// The program's arrangement: the tree, its model, an items view over it and the scene
// following that view's model. The tree goes before its model, as in the program.
class StageProjectorsTest : public ::testing::Test
{
  public:
    StageProjectorsTest() : model(document.root.get())
    {
        itemsView.setModel(&model);
        scene = std::make_unique<TimeLineScene>(nullptr, &itemsView);
        scene->setHost(&host);
        scene->setAct(document.act);
    }
    ~StageProjectorsTest() override
    {
        scene.reset();
        document.root.reset();
    }

    KX::ShowFileItem* setup() const { return scene->projectorSetup(); }
    KX::Projector* projector(unsigned i) const { return dynamic_cast<KX::Projector*>(setup()->child(i)); }
    KX::PreviewProjector* preview(unsigned projectorIndex, unsigned i = 0) const
    {
        return dynamic_cast<KX::PreviewProjector*>(projector(projectorIndex)->previews()->child(i));
    }

    // Opens the icon menu of a preview and picks the entry with that text ("" picks none).
    void pickInProjectorMenu(KX::PreviewProjector* p, const QString& text)
    {
        scene->setMenuRunner([text](QMenu& menu, const QPoint&) -> QAction* {
            for (QAction* action : menu.actions()) {
                if (action->text() == text)
                    return action;
                if (QMenu* sub = action->menu())
                    for (QAction* inner : sub->actions())
                        if (inner->text() == text)
                            return inner;
            }
            return nullptr;
        });
        QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
        scene->execProjectorMenu(&event, p);
    }

    // Opens the device submenu of a preview's menu and triggers the entry holding that device
    // name ("" is "Not Connected"); answers the entries' texts and check marks seen.
    std::vector<std::pair<QString, bool>> chooseDevice(KX::PreviewProjector* p, const QString& device)
    {
        std::vector<std::pair<QString, bool>> seen;
        scene->setMenuRunner([&](QMenu&, const QPoint&) -> QAction* {
            QMenu* devices = scene->deviceMenu();
            emit devices->aboutToShow();
            for (QAction* entry : devices->actions())
                seen.emplace_back(entry->text(), entry->isChecked());
            for (QAction* entry : devices->actions())
                if (entry->data().toString() == device) {
                    entry->trigger();
                    break;
                }
            return nullptr;
        });
        QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
        scene->execProjectorMenu(&event, p);
        return seen;
    }

    void sendMouse(QEvent::Type type, const QPointF& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        event.setModifiers(modifiers);
        for (Qt::MouseButton b : {Qt::LeftButton})
            event.setButtonDownScenePos(b, at);
        QCoreApplication::sendEvent(scene.get(), &event);
    }

    KXStageTest::CircleDocument document;
    ShowFileModel model;
    QListView itemsView;
    RecordingHost host;
    std::unique_ptr<TimeLineScene> scene;
};

TEST_F(StageProjectorsTest, SnapTakesTheNearestGridPointTiesToEven)
{
    struct Case
    {
        QPointF in;
        QPointF out;
    };
    const Case cases[] = {
        {{30000, 10000}, {40000, 0}},
        {{-30000, -10000}, {-40000, 0}},
        {{50000, 70000}, {40000, 80000}},
        {{29999, 10001}, {20000, 20000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scene->snapToGrid(c.in), c.out) << c.in.x() << "," << c.in.y();
    scene->setSnapToGrid(false);
    EXPECT_EQ(scene->snapToGrid(QPointF(30000, 10000)), QPointF(30000, 10000));
}

TEST_F(StageProjectorsTest, DoubleClickOnTheGroundAddsAProjectorThereAndOnAnIconNothing)
{
    ASSERT_EQ(setup()->childCount(), 1u);
    ASSERT_EQ(scene->projectorItems().size(), 1u);
    const QPointF iconAt = scene->projectorItems().front()->pos();
    sendMouse(QEvent::GraphicsSceneMouseDoubleClick, iconAt);
    sendMouse(QEvent::GraphicsSceneMouseRelease, iconAt);
    EXPECT_EQ(setup()->childCount(), 1u) << "the icon takes the double click";
    EXPECT_EQ(host.mappingOpenedFor.size(), 1u) << "the icon opens the mapping window";

    // On an empty stage the new projector is the first.
    delete setup()->takeChild(setup()->child(0));
    ASSERT_TRUE(scene->projectorItems().empty());
    const QPointF ground(W / 4, -W / 8);
    sendMouse(QEvent::GraphicsSceneMouseDoubleClick, ground);
    sendMouse(QEvent::GraphicsSceneMouseRelease, ground);
    ASSERT_EQ(setup()->childCount(), 1u);
    KX::Projector* added = projector(0);
    EXPECT_EQ(added->name(), "Projector 1");
    KX::PreviewProjector* p = preview(0);
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->position.x, 250.0);
    EXPECT_DOUBLE_EQ(p->position.y, -125.0);
    EXPECT_DOUBLE_EQ(p->position.z, 0.0);
    EXPECT_TRUE(p->showBeams);
    EXPECT_FALSE(p->showScreen);
    ASSERT_EQ(host.mappingOpenedFor.size(), 2u);
    EXPECT_EQ(host.mappingOpenedFor.back(), added);
    // The icon followed the tree through the model.
    ASSERT_NE(scene->projectorItem(p), nullptr);
    EXPECT_EQ(scene->projectorItem(p)->pos(), ground);
}

TEST_F(StageProjectorsTest, DraggingAnIconMovesItsPreviewInPlaceWithoutUndo)
{
    KX::PreviewProjector* p = preview(0);
    ProjectorItem* icon = scene->projectorItem(p);
    ASSERT_NE(icon, nullptr);
    QUndoStack* stack = model.undoStack(model.undoStackIndexFor(p));
    const int undoBefore = stack ? stack->count() : 0;
    struct Case
    {
        const char* what;
        bool snap;
        Qt::KeyboardModifiers modifiers;
        QPointF to;
        double x, y;   // the position afterwards
        double tx;     // the aim point's x afterwards
    };
    const double snapped = 1000.0 * 60000.0 / W;
    const Case cases[] = {
        {"to the stage's half, unsnapped", false, Qt::NoModifier, {W / 2, W / 2}, 500.0, 500.0, 0.0},
        // 0.3 W lies nearest to the grid line at 60000.
        {"snapped to the grid", true, Qt::NoModifier, {0.3 * W, 0.1 * W}, snapped, 1000.0 * 20000.0 / W, 0.0},
        // Shift aims instead, with the aim point under the pointer (eye distance 500).
        {"aiming with Shift", false, Qt::ShiftModifier, {W / 2, 0}, snapped, 1000.0 * 20000.0 / W, 250.0},
    };
    for (const Case& c : cases) {
        scene->setSnapToGrid(c.snap);
        sendMouse(QEvent::GraphicsSceneMousePress, icon->pos(), c.modifiers);
        EXPECT_TRUE(scene->dragging()) << c.what;
        sendMouse(QEvent::GraphicsSceneMouseMove, c.to, c.modifiers);
        sendMouse(QEvent::GraphicsSceneMouseRelease, c.to, c.modifiers);
        EXPECT_FALSE(scene->dragging()) << c.what;
        EXPECT_DOUBLE_EQ(p->position.x, c.x) << c.what;
        EXPECT_DOUBLE_EQ(p->position.y, c.y) << c.what;
        EXPECT_DOUBLE_EQ(p->target.x, c.tx) << c.what;
        EXPECT_EQ(icon->pos(), TimeLineScene::stageToScene(p->position.x, p->position.y, 0)) << c.what;
    }
    EXPECT_EQ(stack ? stack->count() : 0, undoBefore);
}

TEST_F(StageProjectorsTest, ProjectorMenuEntriesChangeTheSetup)
{
    KX::PreviewProjector* first = preview(0);
    struct Case
    {
        const char* entry;
        unsigned projectors;
        unsigned previewsOfFirst;
    };
    // Applied in order on one setup.
    const Case cases[] = {
        {"&Clone", 1, 2},
        {"&Add", 2, 2},
        {"&Remove", 2, 1},
    };
    for (const Case& c : cases) {
        pickInProjectorMenu(first, QString::fromLatin1(c.entry));
        EXPECT_EQ(setup()->childCount(), c.projectors) << c.entry;
        EXPECT_EQ(projector(0)->previews()->childCount(), c.previewsOfFirst) << c.entry;
        size_t previews = 0;
        for (KX::ShowFileItem* child : setup()->children())
            previews += dynamic_cast<KX::Projector*>(child)->previews()->childCount();
        EXPECT_EQ(scene->projectorItems().size(), previews) << c.entry;
    }
    // "Projector 1" was taken: the tree numbers the new one on.
    EXPECT_EQ(projector(1)->name(), "Projector 2");
    // The clone came at the stage origin; removing the first left it as the only preview.
    EXPECT_DOUBLE_EQ(preview(0)->position.x, 0.0);
    // Removing the only preview of a projector removes the projector.
    pickInProjectorMenu(preview(1), QStringLiteral("&Remove"));
    EXPECT_EQ(setup()->childCount(), 1u);

    // The switches write the flags back, the rest of the placement as it was.
    KX::PreviewProjector* p = preview(0);
    const bool beams = p->showBeams, screen = p->showScreen;
    pickInProjectorMenu(p, QStringLiteral("Beams"));
    EXPECT_EQ(p->showBeams, !beams);
    pickInProjectorMenu(p, QStringLiteral("Screen"));
    EXPECT_EQ(p->showScreen, !screen);
    pickInProjectorMenu(p, QStringLiteral("Projectors"));
    EXPECT_FALSE(scene->showProjectors());
    EXPECT_FLOAT_EQ(scene->projectorOpacity(), 0.0f);
    // Nothing chosen changes nothing.
    pickInProjectorMenu(p, QString());
    EXPECT_EQ(p->showBeams, !beams);
    EXPECT_EQ(scene->deviceMenu(), nullptr);
}

TEST_F(StageProjectorsTest, ADeviceMovesBetweenProjectorsAndNotConnectedUnbinds)
{
    KX::DeviceRegistry registry;
    KX::DeviceRegistry* previous = KX::DeviceRegistry::instance();
    KX::DeviceRegistry::setInstance(&registry);

    // No device: only "Not Connected", checked.
    auto seen = chooseDevice(preview(0), QStringLiteral("none"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].second);

    registry.addLaserDevice(new KX::VirtualLaserDevice("Alpha"));
    pickInProjectorMenu(preview(0), QStringLiteral("&Add"));
    ASSERT_EQ(setup()->childCount(), 2u);
    struct Case
    {
        unsigned menuOf;
        const char* device;
        const char* boundFirst;
        const char* boundSecond;
    };
    const Case cases[] = {
        {0, "Alpha", "Alpha", ""},
        {1, "Alpha", "", "Alpha"},
        {1, "", "", ""},
    };
    for (const Case& c : cases) {
        chooseDevice(preview(c.menuOf), QString::fromLatin1(c.device));
        EXPECT_EQ(projector(0)->deviceName(), c.boundFirst) << c.menuOf << c.device;
        EXPECT_EQ(projector(1)->deviceName(), c.boundSecond) << c.menuOf << c.device;
    }
    projector(0)->setDeviceName("Alpha");
    seen = chooseDevice(preview(1), QStringLiteral("none"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].second) << "the second projector has no device";
    EXPECT_TRUE(seen[1].first.contains(QStringLiteral("(Alpha)")));
    EXPECT_TRUE(seen[1].first.contains(QStringLiteral("[Assigned to Projector 1]")));
    EXPECT_FALSE(seen[1].second);
    KX::DeviceRegistry::setInstance(previous);
}

TEST_F(StageProjectorsTest, ToolTipsNameTheProjectorEscapedItsBussesAndDevice)
{
    projector(0)->setName("<Left & Right>");
    projector(0)->mappings()->clearChildren();
    struct Case
    {
        const char* what;
        std::function<void(StageProjectorsTest&)> arrange;
        unsigned preview;
        QString tip;
    };
    const QString name = QStringLiteral("<b>&lt;Left &amp; Right&gt;");
    const Case cases[] = {
        {"no busses, no device", [](StageProjectorsTest&) {}, 0, name + QStringLiteral("\n</b><br>Not connected.<br>")},
        {"second of two with a bus and a device",
         [](StageProjectorsTest& t) {
             t.projector(0)->previews()->appendChild(new KX::PreviewProjector);
             auto* region = new KX::ProjectionRegion;
             region->setName("Main");
             t.projector(0)->mappings()->appendChild(region);
             t.projector(0)->setDeviceName("Dev<1>");
         },
         1,
         name + QStringLiteral(":2\n</b><br>Showing<br><img width=10 height=10 src=\":/res/bus.svg\">Main<br>"
                               "<img width=10 height=10 src=\":/res/isp.svg\">Connected to Dev&lt;1&gt;.<br>")},
    };
    for (const Case& c : cases) {
        c.arrange(*this);
        ProjectorItem* icon = scene->projectorItem(preview(0, c.preview));
        ASSERT_NE(icon, nullptr) << c.what;
        icon->updateToolTip();
        EXPECT_EQ(icon->toolTip(), c.tip) << c.what;
    }
}

TEST_F(StageProjectorsTest, RotationAloneTurnsTheIconWithoutRedrawingIt)
{
    KX::PreviewProjector* p = preview(0);
    ProjectorItem* icon = scene->projectorItem(p);
    ASSERT_NE(icon, nullptr);
    const qint64 before = icon->pixmap().cacheKey();
    p->rotation = 30.0;
    p->changed();
    EXPECT_DOUBLE_EQ(icon->rotation(), 30.0);
    EXPECT_EQ(icon->pixmap().cacheKey(), before);
    // A second preview of the same projector redraws both labels with their index.
    projector(0)->previews()->appendChild(new KX::PreviewProjector);
    EXPECT_NE(icon->pixmap().cacheKey(), before);
}

TEST_F(StageProjectorsTest, ProjectorTransformPlacesTheOutputSquareOnTheScreen)
{
    auto* bus = new KX::ProjectionBus;
    bus->setName("Main");
    document.show->firstChildOfType(KX::TypeId::ProjectionBusses)->appendChild(bus);
    projector(0)->mappings()->clearChildren();
    auto* region = new KX::ProjectionRegion;
    projector(0)->mappings()->appendChild(region);
    // The region is named like the bus, whatever name the tree gave the bus.
    region->setName(bus->name());
    ASSERT_EQ(region->name(), bus->name());
    KX::PreviewProjector* p = preview(0);
    p->target.x = 100.0;
    p->target.z = 0.0;
    p->scanX = p->scanY = 1.0;
    const QTransform t = scene->projectorTransform(bus);
    // The centre of the output square lands on the aim point: 100 stage units at eye distance 500.
    const QPointF centre = t.map(QPointF(0, 0));
    EXPECT_NEAR(centre.x(), (100.0 + 0.005 * 0.5) * W * 1.005 / 500.0, 1.0);
    // A screen at the eye's distance has no transform, and the outline is skipped.
    p->target.z = 500.0;
    EXPECT_TRUE(scene->projectorTransform(bus).isIdentity());
    EXPECT_FALSE(TimeLineScene::screenTransform(*p, KX::Matrix4()).has_value());
    // Scan scale 0 flattens the square: not invertible.
    p->target.z = 0.0;
    p->scanX = 0.0;
    EXPECT_FALSE(TimeLineScene::screenTransform(*p, KX::Matrix4())->isInvertible());
    // Depths at or behind the eye are clamped, never divided by zero.
    for (double z : {999.5, 1000.0, 1500.0}) {
        const QPointF at = TimeLineScene::stageToScene(1, 1, z);
        EXPECT_TRUE(std::isfinite(at.x()) && std::isfinite(at.y())) << z;
    }
}

TEST_F(StageProjectorsTest, TheGridShowsInTheViewOnlyWhileAnIconIsDragged)
{
    TimeLine::AnimateView view;
    view.setScene(scene.get());
    view.resize(400, 300);
    view.show();
    auto gridPixels = [&view]() {
        const QImage image = view.grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                // The grid's grey, softened by antialiasing.
                const QColor c = image.pixelColor(x, y);
                count += c.red() == c.green() && c.green() == c.blue() && c.red() >= 30 && c.red() <= 110;
            }
        return count;
    };
    struct Case
    {
        bool dragging;
        bool grid;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}, Case{false, false}}) {
        scene->setDragging(c.dragging);
        const int pixels = gridPixels();
        EXPECT_EQ(pixels > 100, c.grid) << "dragging " << c.dragging << ": " << pixels;
    }
    scene->setDragging(true);
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(view.grab().toImage(), QStringLiteral("stage-dragging-grid")));
}

} // namespace

namespace {

std::string bytesOf(KX::ShowFileItem& setup)
{
    setup.unresolveLinks();
    std::string bytes = KXTest::plainBlockBytes(setup);
    setup.resolveLinks();
    return bytes;
}

} // namespace

// The menu's Add, Clone and Remove are each one step on the projectors' stack: Undo gives the
// setup back byte for byte (a projector removed with its last preview comes back with its
// mappings), Redo does the edit again.
TEST_F(StageProjectorsTest, AddCloneAndRemoveAreStepsOnTheProjectorsStack)
{
    QUndoStack* stack = model.undoStack(ShowFileModel::ProjectorsStack);
    ASSERT_NE(stack, nullptr);
    auto* mapping = new KX::ProjectionRegion;
    mapping->setName("Main");
    mapping->setPathIntensity(0.25);
    projector(0)->mappings()->appendChild(mapping);
    struct Case
    {
        const char* entry;
        unsigned projectorsAfter;
        unsigned previewsOfFirstAfter;
        const char* stepText;
    };
    const Case cases[] = {
        {"&Add", 2, 1, "Add Projector"},
        {"&Clone", 1, 2, "Clone Projector"},
        // The only preview: the projector goes, with its mapping.
        {"&Remove", 0, 0, "Remove Projector"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        stack->clear();
        const std::string before = bytesOf(*setup());
        pickInProjectorMenu(preview(0), QString::fromLatin1(c.entry));
        ASSERT_EQ(stack->count(), 1);
        EXPECT_EQ(stack->text(0).toStdString(), c.stepText);
        EXPECT_EQ(setup()->childCount(), c.projectorsAfter);
        if (c.projectorsAfter > 0)
            EXPECT_EQ(projector(0)->previews()->childCount(), c.previewsOfFirstAfter);
        const std::string after = bytesOf(*setup());
        stack->undo();
        EXPECT_TRUE(bytesOf(*setup()) == before);
        EXPECT_EQ(scene->projectorItems().size(), projector(0)->previews()->childCount());
        stack->redo();
        EXPECT_TRUE(bytesOf(*setup()) == after);
        stack->undo();
    }
    ASSERT_NE(projector(0)->mappings()->findChild("Main"), nullptr);
    EXPECT_DOUBLE_EQ(static_cast<KX::ProjectionRegion*>(projector(0)->mappings()->findChild("Main"))->pathIntensity(),
                     0.25);

    // Of two previews, Remove takes the clicked one only.
    pickInProjectorMenu(preview(0), QStringLiteral("&Clone"));
    stack->clear();
    pickInProjectorMenu(preview(0, 1), QStringLiteral("&Remove"));
    EXPECT_EQ(setup()->childCount(), 1u);
    EXPECT_EQ(projector(0)->previews()->childCount(), 1u);
    EXPECT_EQ(stack->count(), 1);

    // Adding by double click on the ground is a step too.
    stack->clear();
    sendMouse(QEvent::GraphicsSceneMouseDoubleClick, QPointF(W / 4, W / 8));
    sendMouse(QEvent::GraphicsSceneMouseRelease, QPointF(W / 4, W / 8));
    EXPECT_EQ(setup()->childCount(), 2u);
    EXPECT_EQ(stack->count(), 1);
    stack->undo();
    EXPECT_EQ(setup()->childCount(), 1u);
}

// The "&Show" submenu's title toggles nothing and carries no check mark.
TEST_F(StageProjectorsTest, TheShowSubmenuTitleIsNoSwitch)
{
    int found = 0;
    bool checkable = false;
    scene->setMenuRunner([&](QMenu& menu, const QPoint&) -> QAction* {
        for (QAction* action : menu.actions())
            if (action->menu() && action->menu()->title() == QStringLiteral("&Show")) {
                ++found;
                checkable = action->isCheckable();
            }
        return nullptr;
    });
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    scene->execProjectorMenu(&event, preview(0));
    EXPECT_EQ(found, 1);
    EXPECT_FALSE(checkable);
}
