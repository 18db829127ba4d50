#include "app/preview/previewimagerenderer.h"
#include "app/preview/previewpainter.h"
#include "engine/model/timeline/trackitem.h"
#include "tests/app/preview/support/glapplication.h"
#include "tests/app/preview/support/previewscene.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr uint32_t kRed = 0xffff0000u;
constexpr uint32_t kGreen = 0xff00ff00u;

// Where the preview shows frame points: the default placement puts the apex at stage depth -1000
// and the screen at depth -500 with the frame halved; the camera's frustum has a half-height of
// 0.5 at distance 1.
int screenRow(double frameY)
{
    const double stageY = 0.01 * (0.5 * frameY + 0.5);
    const double ndc = stageY / 500.0 / 0.5;
    return int((1.0 - ndc) / 2.0 * kHeight);
}

int screenColumn(double frameX)
{
    const double aspect = double(kWidth) / double(kHeight) * 0.5;
    const double stageX = 0.01 * (0.5 * frameX + 0.5);
    const double ndc = stageX / 500.0 / aspect;
    return int((1.0 + ndc) / 2.0 * kWidth);
}

int brightness(const QImage& image, int x, int y)
{
    const QRgb c = image.pixel(x, y);
    return std::max({qRed(c), qGreen(c), qBlue(c)});
}

// The brightest pixel of a column within rows [from, to).
int columnPeak(const QImage& image, int x, int from, int to)
{
    int best = 0;
    for (int y = std::max(0, from); y < std::min(image.height(), to); ++y)
        best = std::max(best, brightness(image, x, y));
    return best;
}

int litPixels(const QImage& image, const QRect& outside = QRect())
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!outside.contains(x, y) && brightness(image, x, y) > 0)
                ++n;
    return n;
}

long long sumRegion(const QImage& image, const QRect& r)
{
    long long sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            sum += brightness(image, x, y);
    return sum;
}

void save(const QImage& image, const char* name)
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/preview-%1.png").arg(name);
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

class PreviewRendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        stage = KXPreviewTest::buildStage(1);
        renderer = std::make_unique<PreviewImageRenderer>();
        renderer->setProjectors(stage.scene.setup.get());
    }

    // The renderer set up at the test size; skips when no context can be made here.
    bool start()
    {
        if (!renderer->init(QSize(kWidth, kHeight))) {
            skipReason = renderer->errorString().toStdString();
            return false;
        }
        return true;
    }

    // One red line across the upper half and a green accent below the centre.
    void lineAndAccent()
    {
        KXPreviewTest::addLine(*stage.scene.frame, -20000, 20000, 10000, kRed);
        KXPreviewTest::addAccent(*stage.scene.frame, 0, -15000, kGreen, 1.0f);
    }

    QImage render(int64_t elapsed = 0) { return renderer->render(stage.scene.act, 1000000, elapsed); }

    KXPreviewTest::Stage stage;
    std::unique_ptr<PreviewImageRenderer> renderer;
    std::string skipReason;
};

#define START_OR_SKIP()                                                  \
    do {                                                                 \
        if (!start())                                                    \
            GTEST_SKIP() << "no OpenGL context here: " << skipReason;    \
    } while (0)

TEST_F(PreviewRendererTest, AllProgramsLink)
{
    START_OR_SKIP();
    EXPECT_TRUE(renderer->previewPainter().isReady()) << renderer->previewPainter().lastError().toStdString();
    EXPECT_TRUE(renderer->previewPainter().lastError().isEmpty());
}

TEST_F(PreviewRendererTest, LineBeamAccentAndGlow)
{
    START_OR_SKIP();
    lineAndAccent();
    const QImage image = render();
    save(image, "line-beam-accent");
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    const int lineRow = screenRow(10000);
    const int lineColumn = screenColumn(10000);
    const int accentRow = screenRow(-25000);
    // The screen line: bright red in its row, in a column away from the beam axis.
    const QRgb onLine = image.pixel(lineColumn, lineRow);
    EXPECT_GT(columnPeak(image, lineColumn, lineRow - 2, lineRow + 3), 150);
    EXPECT_GT(qRed(onLine), 2 * qGreen(onLine));
    // The beam: the sheet of light above the screen line, red through the haze, and the dark
    // side of the stage below it away from the accent.
    const QRgb inBeam = image.pixel(lineColumn, lineRow / 2);
    EXPECT_GT(qRed(inBeam), 20);
    EXPECT_LT(qGreen(inBeam), qRed(inBeam) / 2);
    EXPECT_LT(brightness(image, kWidth / 8, accentRow), 8);
    // The accent: a thin green beam below the centre, with dark on both sides.
    const QRgb inAccent = image.pixel(kWidth / 2, accentRow);
    EXPECT_GT(qGreen(inAccent), 25);
    EXPECT_GT(qGreen(inAccent), 2 * qRed(inAccent));
    EXPECT_LT(brightness(image, kWidth / 2 - 30, accentRow), 8);
}

// The image target stays single-sampled: everything with edges is drawn into the painter's own
// target, so a multisampled image target (16 asked, as many as the driver gives) shows the
// same picture at the cost of a resolve per frame.
TEST_F(PreviewRendererTest, AMultisampledImageTargetShowsTheSamePicture)
{
    START_OR_SKIP();
    lineAndAccent();
    const QImage single = render();
    PreviewImageRenderer multi;
    multi.setProjectors(stage.scene.setup.get());
    multi.setImageSamples(16);
    ASSERT_TRUE(multi.init(QSize(kWidth, kHeight))) << multi.errorString().toStdString();
    const QImage sampled = multi.render(stage.scene.act, 1000000, 0);
    save(sampled, "line-beam-accent-multisampled");
    ASSERT_EQ(sampled.size(), single.size());
    int differing = 0, largest = 0;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x) {
            const QRgb a = single.pixel(x, y), b = sampled.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            differing += d > 0;
            largest = std::max(largest, d);
        }
    std::printf("image target: %d samples given for 16 asked; %d of %d pixels differ, by at most %d\n",
                multi.targetSamples(), differing, single.width() * single.height(), largest);
    EXPECT_EQ(differing, 0);
}

// Two separate lines: the sheets on both sides of the blank join between them are lit, each in
// its own colour, while the join itself adds no light.
TEST_F(PreviewRendererTest, SheetsOnBothSidesOfABlankJoin)
{
    START_OR_SKIP();
    constexpr uint32_t kBlue = 0xff0000ffu;
    KXPreviewTest::addLine(*stage.scene.frame, -20000, 20000, 10000, kRed);
    KXPreviewTest::addLine(*stage.scene.frame, 20000, -20000, -10000, kBlue);
    const QImage image = render();
    save(image, "blank-join");
    const int column = screenColumn(10000);
    const int redRow = screenRow(10000);
    const int blueRow = screenRow(-10000);
    const QRgb above = image.pixel(column, redRow / 2);
    EXPECT_GT(qRed(above), 20);
    EXPECT_LT(qBlue(above), qRed(above) / 2);
    const QRgb below = image.pixel(column, (blueRow + kHeight) / 2);
    EXPECT_GT(qBlue(below), 20);
    EXPECT_LT(qRed(below), qBlue(below) / 2);
}

TEST_F(PreviewRendererTest, GlowSpreadsAroundTheScreenLine)
{
    START_OR_SKIP();
    lineAndAccent();
    stage.previews[0]->showBeams = false;
    const QImage image = render();
    save(image, "screen-only");
    const int lineRow = screenRow(10000);
    const int x = screenColumn(10000);
    const int onLine = columnPeak(image, x, lineRow - 2, lineRow + 3);
    // The spot itself is about a pixel wide; light several pixels off is the glow, fading out.
    const int near = brightness(image, x, lineRow + 6);
    const int further = brightness(image, x, lineRow + 14);
    EXPECT_GT(onLine, 150);
    EXPECT_GT(near, 0);
    EXPECT_LT(near, onLine);
    EXPECT_LE(further, near);
    EXPECT_EQ(brightness(image, kWidth / 8, kHeight - 10), 0);
}

TEST_F(PreviewRendererTest, IntensityZeroKeepsOnlyTheScreen)
{
    START_OR_SKIP();
    lineAndAccent();
    const QImage full = render();
    stage.previews[0]->intensity = 0.0;
    const QImage screen = render();
    save(screen, "intensity-zero");
    const int lineRow = screenRow(10000);
    const int x = screenColumn(10000);
    const int accentRow = screenRow(-25000);
    EXPECT_GT(columnPeak(screen, x, lineRow - 2, lineRow + 3), 150);
    // No beam sheet and no accent: what is left there is at most the faint glow of the line.
    EXPECT_GT(brightness(full, x, lineRow / 2), 20);
    EXPECT_LT(brightness(screen, x, lineRow / 2), 6);
    EXPECT_GT(brightness(full, kWidth / 2, accentRow), 25);
    EXPECT_LT(brightness(screen, kWidth / 2, accentRow), 6);
}

TEST_F(PreviewRendererTest, BlankFrameLightsOnlyTheIcon)
{
    START_OR_SKIP();
    const QImage withIcon = render();
    save(withIcon, "blank-frame");
    // The icon is a square of 170 stage units at the apex, 1000 units away.
    const int half = int(85.0 / 1000.0 / 0.5 * kHeight / 2.0) + 3;
    const QRect icon(kWidth / 2 - half, kHeight / 2 - half, 2 * half, 2 * half);
    EXPECT_GT(litPixels(withIcon), 0);
    EXPECT_EQ(litPixels(withIcon, icon), 0);
    // Without icons nothing is drawn at all: the image stays transparent black.
    renderer->previewPainter().setDrawProjectorIcons(false);
    const QImage none = render();
    EXPECT_EQ(litPixels(none), 0);
    EXPECT_EQ(qAlpha(none.pixel(kWidth / 2, kHeight / 2)), 0);
}

TEST_F(PreviewRendererTest, HazeAttenuatesAndMovesWithShowTime)
{
    START_OR_SKIP();
    // Beams only: no dithered pass, so equal inputs give equal images.
    KXPreviewTest::addLine(*stage.scene.frame, -20000, 20000, 10000, kRed);
    stage.previews[0]->showScreen = false;
    const QRect beam(kWidth / 4, 10, kWidth / 2, screenRow(10000) / 2);
    const QImage hazy = render(0);
    save(hazy, "haze-on");
    EXPECT_EQ(render(0), hazy);
    const QImage later = render(2000000);
    EXPECT_NE(later, hazy);
    renderer->previewPainter().setHazeEnabled(false);
    const QImage clear = render(0);
    save(clear, "haze-off");
    EXPECT_GT(sumRegion(clear, beam), sumRegion(hazy, beam));
    // Without haze the show time changes nothing.
    EXPECT_EQ(render(2000000), clear);
}

TEST_F(PreviewRendererTest, SingularPlacementsAreSkipped)
{
    START_OR_SKIP();
    lineAndAccent();
    struct Case
    {
        const char* name;
        double z;
        double targetZ;
    };
    // Aim plane on the apex (no scan distance), and a projector standing at the screen plane.
    const Case cases[] = {{"zero scan distance", 0.0, -500.0}, {"at the screen plane", 1000.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage.previews[0]->position.z = c.z;
        stage.previews[0]->target.z = c.targetZ;
        EXPECT_EQ(litPixels(render()), 0);
    }
}

TEST_F(PreviewRendererTest, ShaderFailureLeavesThePreviewOffWithAReason)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QString& name : QDir(QStringLiteral(":/res/shaders")).entryList(QDir::Files)) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(":/res/shaders/") + name, folder.filePath(name)));
        QFile::setPermissions(folder.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
    }
    QFile broken(folder.filePath(QStringLiteral("blurshader.frag")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("#version 120\nvoid main() { gl_FragColor = undefinedThing; }\n");
    broken.close();
    renderer->previewPainter().setShaderFolder(folder.path());
    START_OR_SKIP();
    lineAndAccent();
    EXPECT_FALSE(renderer->previewPainter().isReady());
    EXPECT_TRUE(renderer->previewPainter().lastError().contains(QStringLiteral("blurshader.frag")))
        << renderer->previewPainter().lastError().toStdString();
    const QImage image = render();
    EXPECT_EQ(litPixels(image), 0);
    EXPECT_EQ(qAlpha(image.pixel(10, 10)), 0);
}

TEST(PreviewPainterContext, ContextGoingFirstCleansUpInIt)
{
    QOffscreenSurface surface;
    surface.create();
    auto context = std::make_unique<QOpenGLContext>();
    if (!context->create() || !context->makeCurrent(&surface))
        GTEST_SKIP() << "no OpenGL context here";
    PreviewPainter painter;
    painter.initializeGL();
    ASSERT_TRUE(painter.isReady()) << painter.lastError().toStdString();
    painter.resizeGL(64, 32);
    context->doneCurrent();
    // Destroying the context runs the clean-up, which makes it current on a surface of its own.
    context.reset();
    EXPECT_FALSE(painter.isReady());
    // Without a context every call is a no-op.
    painter.paint();
    painter.resizeGL(10, 10);
    painter.cleanup();
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}

TEST(PreviewPainterContext, ZeroSizedViewportPaintsNothing)
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        GTEST_SKIP() << "no OpenGL context here";
    KXPreviewTest::Stage stage = KXPreviewTest::buildStage(1);
    KXPreviewTest::addLine(*stage.scene.frame, -20000, 20000, 10000, kRed);
    {
        PreviewPainter painter;
        painter.setProjectors(stage.scene.setup.get());
        painter.setShow(stage.scene.act);
        painter.setPosition(1000000);
        painter.initializeGL();
        ASSERT_TRUE(painter.isReady());
        for (const QSize size : {QSize(0, 100), QSize(100, 0), QSize(0, 0)}) {
            painter.resizeGL(size.width(), size.height());
            painter.paint();
        }
        // Cleaned up in the context it was made in, which is still current afterwards.
        painter.cleanup();
        EXPECT_EQ(QOpenGLContext::currentContext(), &context);
    }
    context.doneCurrent();
}

TEST(PreviewPainterContext, LiveModeDrawsTheEditedItemOrTheOutputFrames)
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        GTEST_SKIP() << "no OpenGL context here";
    KXPreviewTest::Stage stage = KXPreviewTest::buildStage(1);
    KXPreviewTest::addLine(*stage.scene.frame, -20000, 20000, 10000, kRed);
    auto* clip = dynamic_cast<KX::TrackItem*>(stage.scene.act->child(0)->child(0)->child(0));
    ASSERT_NE(clip, nullptr);
    {
        QOpenGLFramebufferObject target(kWidth, kHeight);
        PreviewPainter painter;
        painter.setProjectors(stage.scene.setup.get());
        painter.setShow(stage.scene.act);
        painter.setPosition(1000000);
        painter.setLive(true);
        painter.initializeGL();
        ASSERT_TRUE(painter.isReady());
        painter.resizeGL(kWidth, kHeight);
        auto paintOnce = [&] {
            target.bind();
            context.functions()->glClearColor(0, 0, 0, 0);
            context.functions()->glClear(GL_COLOR_BUFFER_BIT);
            painter.paint();
            target.release();
            return target.toImage();
        };
        // Live without projector threads: no output frame, nothing drawn.
        EXPECT_EQ(litPixels(paintOnce()), 0);
        // An item being edited is drawn through the projector instead.
        painter.setEditItem(clip);
        const QImage edited = paintOnce();
        save(edited, "live-edit-item");
        EXPECT_GT(columnPeak(edited, screenColumn(10000), screenRow(10000) - 2, screenRow(10000) + 3), 150);
        painter.cleanup();
    }
    context.doneCurrent();
}

}  // namespace

int main(int argc, char** argv)
{
    return KXPreviewTest::runGlTests(argc, argv);
}
