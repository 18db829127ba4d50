/*
 * Tests how TimeLineScene draws the frame under the playhead and how it keeps, places and fades
 * the projector outlines. The drawing tests set a position in the fake host, paint the scene into
 * a square image and probe single pixels. Others read the outline items and their opacity without
 * painting. An act has to be set before outlines are looked at, since setting it builds them and
 * clearing it removes them. One test puts a real document model behind the scene to see the
 * outlines follow its changes.
 */
#include "app/timeline/stage/timelinescene.h"

#include "app/timeline/stage/previewbackgrounditem.h"

#include "tests/app/timeline/stage/support/stagefixtures.h"

#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "app/showtree/showfilemodel.h"
#include "engine/model/previewprojector.h"

#include <QListView>

#include <functional>

using TimeLine::TimeLineScene;

namespace {

constexpr int kSide = 400;

QImage renderStage(TimeLineScene& scene)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    // Magenta marks pixels the scene never painted, so a check for black proves that the black was
    // drawn.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    const double h = TimeLineScene::kFieldHalf * 1.25;
    scene.render(&painter, QRectF(0, 0, kSide, kSide), QRectF(-h, -h, 2 * h, 2 * h));
    return image;
}

// Where a frame point lands in the rendered image (frame y grows upwards).
QPoint imagePoint(double x, double y)
{
    // Must match the rectangle in renderStage, or each probe misses. With a field half of 32768, h
    // is 40960 and a pixel covers 204.8 units: (20000, 0) lands at 60960 / 81920 * 400 = 297
    // across and 200 down.
    const double h = TimeLineScene::kFieldHalf * 1.25;
    return QPoint(static_cast<int>((x + h) / (2 * h) * kSide), static_cast<int>((h - y) / (2 * h) * kSide));
}

bool isGreen(const QColor& c)
{
    // The circle's colour has red and blue at 48 and green at 255, so it passes; white and the red
    // border fail.
    return c.green() > 120 && c.red() < 120 && c.blue() < 120;
}

bool greenNear(const QImage& image, QPoint p)
{
    // Two pixels of slack each way absorb rounding and the thinness of the line.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (isGreen(image.pixelColor(p + QPoint(dx, dy))))
                return true;
    return false;
}

class StageSceneTest : public ::testing::Test
{
  protected:
    // The scene holds on to the host and the act, so it is declared last and destroyed first.
    StageSceneTest() : scene(nullptr, nullptr) { scene.setHost(&host); }

    KXStageTest::CircleDocument document;
    KXStageTest::FakeStageHost host;
    TimeLineScene scene;
};

TEST_F(StageSceneTest, ShowsTheActsFrameAtThePlayhead)
{
    scene.setAct(document.act);
    scene.setLiveMode(false);
    struct Case
    {
        const char* name;
        int64_t position;
        bool circle;
    };
    const Case cases[] = {{"inside the clip", 2 * KXTimelineTest::s, true},
                          {"after the clip", 12 * KXTimelineTest::s, false}};
    for (const Case& c : cases) {
        // Nothing tells the scene about the new position; the next render has to pick it up from
        // the host. The clip covers 0 to 10 s, so 2 s shows the circle and 12 s does not.
        host.position = c.position;
        const QImage image = renderStage(scene);
        EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(image, QStringLiteral("stage-") + QString::fromLatin1(c.name).replace(' ', '-')));
        EXPECT_EQ(greenNear(image, imagePoint(20000, 0)), c.circle) << c.name;
        EXPECT_EQ(greenNear(image, imagePoint(0, -20000)), c.circle) << c.name;
        // The stage is black inside the circle and around the field; with no current bus the
        // field's border is marked red.
        // (The white disc at the centre marks the setup's projector at the stage origin.)
        EXPECT_EQ(image.pixelColor(imagePoint(8000, 8000)), QColor(Qt::black)) << c.name;
        // Outside the field's border at 32768 but inside the rendered 40960, at pixel (14, 385).
        EXPECT_EQ(image.pixelColor(imagePoint(-38000, -38000)), QColor(Qt::black)) << c.name;
        bool red = false;
        // The border falls on column 40; its neighbours are tried too, in case the line is rounded
        // to one side.
        for (int x = imagePoint(-32768, 0).x() - 1; x <= imagePoint(-32768, 0).x() + 1; ++x) {
            const QColor border = image.pixelColor(x, imagePoint(0, 0).y());
            red = red || (border.red() > 100 && border.green() < 60 && border.blue() < 60);
        }
        EXPECT_TRUE(red) << c.name;
    }
}

TEST_F(StageSceneTest, ShowProjectorsFlagSetsTheProjectorOpacity)
{
    scene.setAct(document.act);
    ASSERT_FALSE(scene.projectorItems().empty()) << "the document's preview projector has an outline";
    for (const bool show : {false, true, false}) {
        scene.setLiveMode(show);
        EXPECT_EQ(scene.showProjectors(), show);
        // The icons paint themselves with the scene's opacity.
        EXPECT_FLOAT_EQ(scene.projectorOpacity(), show ? 1.0f : 0.0f);
    }
    // Icons built later follow the flag as well.
    scene.setLiveMode(false);
    scene.rebuildProjectorItems();
    EXPECT_FLOAT_EQ(scene.projectorOpacity(), 0.0f);
}

TEST_F(StageSceneTest, WithProjectorsOffMouseActivityShowsThemUntilTheyFade)
{
    scene.setAct(document.act);
    scene.setLiveMode(false);
    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    move.setScenePos(QPointF(100, 100));
    QCoreApplication::sendEvent(&scene, &move);
    EXPECT_FLOAT_EQ(scene.projectorOpacity(), 1.0f);
    EXPECT_TRUE(scene.fading());
    int ticks = 0;
    // Calls the fade step directly instead of waiting for a timer. The limit of 100 ends the loop
    // if the fade never finishes.
    while (scene.fading() && ticks < 100) {
        scene.fadeOut();
        ++ticks;
    }
    // Pins the length of the fade. For an even fade from 1 to 0, 34 calls mean a step of at least
    // 1/34 but less than 1/33, such as 0.03.
    EXPECT_EQ(ticks, 34);
    EXPECT_FLOAT_EQ(scene.projectorOpacity(), 0.0f);
    // Turning them on ends a fade at once.
    QCoreApplication::sendEvent(&scene, &move);
    scene.setLiveMode(true);
    EXPECT_FALSE(scene.fading());
    EXPECT_FLOAT_EQ(scene.projectorOpacity(), 1.0f);
    // With projectors on, the mouse changes nothing.
    QCoreApplication::sendEvent(&scene, &move);
    EXPECT_FALSE(scene.fading());
}

// Any lit pixel in a ring around p, outside the white disc that marks an icon's centre.
bool iconNear(const QImage& image, QPoint p)
{
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx) {
            // Skips offsets closer than 5 pixels: (4, 2) gives 20 and is left out, (3, 4) gives 25
            // and is tested.
            if (dx * dx + dy * dy < 25)
                continue;
            const QColor c = image.pixelColor(p + QPoint(dx, dy));
            if (c.red() + c.green() + c.blue() > 90 && c != QColor(Qt::magenta))
                return true;
        }
    return false;
}

TEST_F(StageSceneTest, ProjectorOutlineSitsAtItsStagePlace)
{
    KX::ShowFileItem* preview = nullptr;
    std::function<void(KX::ShowFileItem*)> find = [&](KX::ShowFileItem* node) {
        for (KX::ShowFileItem* child : node->children()) {
            if (child->typeId() == KX::TypeId::PreviewProjector)
                preview = child;
            else
                find(child);
        }
    };
    find(document.root->firstChildOfType(KX::TypeId::Projectors));
    auto* projector = dynamic_cast<KX::PreviewProjector*>(preview);
    ASSERT_NE(projector, nullptr);
    // Written before setAct, so that the outline is built at this place from the start.
    projector->position.x = -120;
    projector->position.y = 190;
    scene.setAct(document.act);
    host.position = 2 * KXTimelineTest::s;
    const QPointF at = TimeLineScene::stageToScene(-120, 190, 0);
    ASSERT_EQ(scene.projectorItems().size(), 1u);
    EXPECT_EQ(scene.projectorItems().front()->pos(), at);
    const QImage shown = renderStage(scene);
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(shown, QStringLiteral("stage-with-projectors")));
    // The render maps scene y straight to image rows (the view, not the scene, flips y).
    const QPoint centre = imagePoint(at.x(), -at.y());
    // imagePoint flips y, and the negated argument cancels that. The centre comes to about (84,
    // 382), so the search covers rows 370 to 394 and stays clear of the field's lower border near
    // row 360.
    EXPECT_TRUE(iconNear(shown, centre));
    scene.setLiveMode(false);
    EXPECT_FALSE(iconNear(renderStage(scene), centre));
}

TEST(StageSceneModel, OutlinesFollowChangesOfTheProjectorSetupInTheModel)
{
    KXStageTest::CircleDocument document;
    ShowFileModel model(document.root.get());
    {
        QListView itemsView;
        itemsView.setModel(&model);
        // The scene reaches the model through the view, which therefore has to outlive it. No host
        // is needed because nothing is rendered.
        TimeLineScene scene(nullptr, &itemsView);
        scene.setAct(document.act);
        const size_t before = scene.projectorItems().size();
        ASSERT_GT(before, 0u);
        KX::ShowFileItem* previews = nullptr;
        std::function<void(KX::ShowFileItem*)> find = [&](KX::ShowFileItem* node) {
            for (KX::ShowFileItem* child : node->children()) {
                if (child->typeId() == KX::TypeId::PreviewProjectors)
                    previews = child;
                else
                    find(child);
            }
        };
        find(document.root->firstChildOfType(KX::TypeId::Projectors));
        ASSERT_NE(previews, nullptr);
        previews->appendChild(new KX::PreviewProjector);
        // The append alone must update the outlines, as setAct is not called again. The new
        // projector adds as many as the first one had.
        EXPECT_EQ(scene.projectorItems().size(), 2 * before);
        // A change elsewhere in the document leaves the outlines as they are.
        const std::vector<QGraphicsItem*> kept = scene.projectorItems();
        document.clip->setName("Renamed");
        // Compares addresses, so the same items must remain, not just the same number.
        EXPECT_EQ(scene.projectorItems(), kept);
    }
    // The tree goes before its model, as in the program.
    document.root.reset();
}

TEST_F(StageSceneTest, WithoutAnActNothingIsDrawnAndNoOutlinesRemain)
{
    scene.setAct(document.act);
    scene.setAct(nullptr);
    EXPECT_TRUE(scene.projectorItems().empty());
    // Inside the clip, so a missing circle is due to the missing act and not to the playhead.
    host.position = 2 * KXTimelineTest::s;
    EXPECT_FALSE(greenNear(renderStage(scene), imagePoint(20000, 0)));
}

TEST_F(StageSceneTest, RecreatedBackgroundIsANewItemInTheScene)
{
    const int count = scene.items().size();
    // The old item is marked rather than remembered by address: a freed item's address may be
    // handed to the next one.
    constexpr int kMark = 0x4b58;
    ASSERT_NE(scene.backgroundItem(), nullptr);
    static_cast<QGraphicsItem*>(scene.backgroundItem())->setData(kMark, true);
    scene.recreateBackgroundItem();
    ASSERT_NE(scene.backgroundItem(), nullptr);
    const QGraphicsItem* created = scene.backgroundItem();
    // data() returns an invalid variant for a key that was never set, which tells a new item from
    // the marked one.
    EXPECT_FALSE(created->data(kMark).isValid()) << "the old item was kept";
    EXPECT_EQ(created->scene(), &scene);
    EXPECT_EQ(scene.items().size(), count);
    for (const QGraphicsItem* item : scene.items())
        EXPECT_FALSE(item->data(kMark).isValid()) << "the old item is still in the scene";
}

TEST(StageScene, PerspectiveMapping)
{
    struct Case { double x, y, z; QPointF scene; };
    // The scale grows with z: 196.607 at 0 and 393.214 at 500, which fits 196607 / (1000 - z). The
    // last case thus gives y = 250 * 393.214 = 98303.5.
    const Case cases[] = {
        {0, 0, 0, {0, 0}},
        {500, 0, 0, {500 * 196.607, 0}},
        {0, 250, 500, {0, 250 * 196607.0 / 500}},
    };
    for (const Case& c : cases) {
        const QPointF p = TimeLineScene::stageToScene(c.x, c.y, c.z);
        EXPECT_NEAR(p.x(), c.scene.x(), 1e-6);
        EXPECT_NEAR(p.y(), c.scene.y(), 1e-6);
    }
}

} // namespace
