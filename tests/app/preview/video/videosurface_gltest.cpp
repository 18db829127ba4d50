/*
 * The tests work upwards from the parts of a video surface to the whole: a MediaLayer on a bare
 * scene, the laser overlay's masks, the view's fitting, then VideoWindow with its settings,
 * labels, clock and media. The window tests run on a fixture that supplies a transport clock, a
 * show with an act, and a `frames` callback acting as the renderer. Most call open(), then move
 * the clock or trigger menu actions and read the outcome from layers, overlay, label and settings.
 * Saved settings are checked after the window has closed. Tests that need a clip have ffmpeg make
 * one and are skipped where it cannot be made or played.
 */
#include "app/preview/video/laseroverlayitem.h"
#include "app/preview/video/medialayer.h"
#include "app/preview/video/timecodelabelitem.h"
#include "app/preview/video/videoview.h"
#include "app/preview/video/videowindow.h"
#include "app/shell/controllershellservices.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/rasterobject.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/io/tctime.h"
#include "engine/io/timecode/timecodecontroller.h"
#include "engine/model/mediaobject.h"
#include "engine/model/projectors.h"
#include "engine/model/show.h"
#include "engine/model/typeids.h"
#include "engine/model/timeline/act.h"
#include "engine/model/videosurfacesettings.h"
#include "engine/output/playback/transportclock.h"
#include "engine/output/projector/projector.h"
#include "tests/app/shell/support/shellfixture.h"
#include "tests/support/faketimesource.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsVideoItem>
#include <QImage>
#include <QInputDialog>
#include <QMediaPlayer>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QString screenshotFolder()
{
    // Kept in the build tree, to be looked at.
    QDir dir(QDir::current());
    // mkpath() also succeeds when the folder exists. Its result is ignored, as are those of the
    // saves into the folder, so an unwritable build tree costs the pictures but fails no test.
    dir.mkpath(QStringLiteral("video-screenshots"));
    return dir.filePath(QStringLiteral("video-screenshots"));
}

// A short clip without sound: seconds of the ffmpeg test pattern (or a plain colour).
QString makeVideo(const QTemporaryDir& folder, const QString& source, double seconds)
{
    // The name is fixed, so a second clip in the same folder would replace the first. An empty
    // return value means that no clip could be made, and the callers skip on it.
    const QString path = folder.filePath(QStringLiteral("clip.mp4"));
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        return QString();
    QProcess ffmpeg;
    // With -y ffmpeg overwrites instead of asking, which would stall here. With -g 5 at most five
    // pictures separate key frames, 200 ms at 25 pictures a second, so that a seek has little to
    // decode.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"), source, QStringLiteral("-t"),
                  QString::number(seconds), QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-g"),
                  QStringLiteral("5"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), path});
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0)
        return QString();
    return path;
}

// Bounded wait until the player can be positioned.
bool waitLoaded(QMediaPlayer& player)
{
    // The player loads asynchronously and reports through the event loop, so the wait has to run
    // that loop rather than sleep. A loaded status alone does not end it: until the player is
    // seekable too, polling goes on. Invalid media or a player error gives up at once instead of
    // using up the 15 s.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 15000) {
        const QMediaPlayer::MediaStatus s = player.mediaStatus();
        if (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::BufferingMedia)
            if (player.isSeekable())
                return true;
        if (s == QMediaPlayer::InvalidMedia || player.error() != QMediaPlayer::NoError)
            return false;
        QTest::qWait(20);
    }
    return false;
}

// Bounded poll of the event loop until the condition holds.
bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the deadline, so one that already holds returns true without
    // turning the event loop, and one that came true during the last wait still counts.
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// Polls for up to 5 s until the player is within `tolerance` ms of `ms`, on either side. The
// default of 40 ms is one picture at 25 pictures a second; callers that look at a running player
// pass more, as the position moves on between polls.
bool waitPosition(QMediaPlayer& player, qint64 ms, qint64 tolerance = 40)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
        if (qAbs(player.position() - ms) <= tolerance)
            return true;
        QTest::qWait(10);
    }
    return false;
}

// Four white corners at plus and minus `half` around the origin, counter-clockwise with y up. The
// Closed flag supplies the fourth side, so no fifth node repeats the first.
std::unique_ptr<KX::Path> square(double half)
{
    auto path = std::make_unique<KX::Path>();
    for (auto [x, y] : {std::pair{-half, -half}, {half, -half}, {half, half}, {-half, half}}) {
        KX::PathNode node;
        node.x = x;
        node.y = y;
        node.colourIn = node.colourOut = 0xffffffffu;
        path->appendNode(node);
    }
    path->setFlags(KX::Path::Closed);
    return path;
}

// Returns the act after adding it to the show, so that the fixture can bind its `act` reference in
// a member initialiser.
KX::Act* addAct(KX::Show& show)
{
    auto* act = new KX::Act;
    show.appendChild(act);
    return act;
}

// Declaration order matters among the members: the clock is built on `time`, and `act` and
// `footage` are references into `show`, so each must follow what it uses. `shellServices` is made
// on first use because the controller exists only after start().
class VideoSurface : public KXShellTest::ShellFixture
{
  protected:
    void SetUp() override
    {
        // The fatal assertion after it keeps the test body from running without a folder for its
        // media; TearDown() still runs.
        ShellFixture::SetUp();
        ASSERT_TRUE(media.isValid());
    }
    void TearDown() override
    {
        // The window works through services over the controller, so it goes before the base
        // fixture is torn down. After closeWindow() the pointer is null and the delete does
        // nothing.
        delete window.data();
        // Objects passed to deleteLater() wait for an event that processEvents() does not deliver
        // outside an event loop; sending that event type explicitly frees them now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ShellFixture::TearDown();
    }

    // The controller with one projector of the test's own, and a window on it and a clock on
    // the fake time; the window's frames come from `frames`.
    VideoWindow* open()
    {
        // The order counts: the controller must run before it can take the projector, and the
        // setting must name that projector before the window is constructed, or the constructor
        // would open the projector chooser.
        start();
        auto* projector = new KX::Projector;
        projector->setName("Video Source");
        controller->projectorsSection()->appendChild(projector);
        settings->setValue(QStringLiteral("vsurface0/projector"), QStringLiteral("Video Source"));
        auto* made = new VideoWindow(nullptr, services());
        window = made;
        // `frames` is looked up at each call, so a test may set or replace it before or after
        // open(). While it is unset, the window receives a null frame.
        made->setFrameSource([this](KX::Projector*) {
            return frames ? frames() : std::unique_ptr<KX::Frame>();
        });
        made->attachTo(&act, &clock);
        return made;
    }

    // The window's services over the started controller.
    ShellServices* services()
    {
        // One object serves all windows of a test. start() must have run first, as the controller
        // is dereferenced here.
        if (!shellServices)
            shellServices = std::make_unique<ControllerShellServices>(*controller, WindowKind::VideoSurface);
        return shellServices.get();
    }

    void closeWindow()
    {
        // The window has WA_DeleteOnClose, so close() merely schedules its deletion and the next
        // statement carries it out. On return `window` is null and the settings hold what the
        // window saved.
        if (window)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir media;
    // Must stay above the clock, which keeps reading its time through this object's address.
    KXTest::FakeTimeSource time{1000000};
    KX::TransportClock clock{&time};
    // The act in a show, whose "Footage" folder holds the media the window may read.
    KX::Show show;
    // Bound to an act that is already a child of `show`, so `show` has to be declared first.
    KX::Act& act = *addAct(show);
    KX::ShowFileItem& footage = *show.firstChildOfType(KX::TypeId::MediaFolder);
    std::function<std::unique_ptr<KX::Frame>()> frames;
    // A QPointer because the window can delete itself, on close or by its own shortcut; it then
    // reads null instead of dangling.
    QPointer<VideoWindow> window;
    std::unique_ptr<ControllerShellServices> shellServices;
};

// --- Media layers ---------------------------------------------------------------------------

TEST_F(VideoSurface, ImagesOfAnyShapeFillTheLaserSquare)
{
    // The pictures are 4:1 and 1:3, so both must be stretched out of proportion to fill the same
    // square.
    QImage wide(200, 50, QImage::Format_RGB32);
    wide.fill(Qt::red);
    const QString file = media.filePath(QStringLiteral("wide.png"));
    ASSERT_TRUE(wide.save(file));
    QByteArray tallBytes;
    {
        QImage tall(30, 90, QImage::Format_RGB32);
        tall.fill(Qt::green);
        QBuffer buffer(&tallBytes);
        buffer.open(QIODevice::WriteOnly);
        tall.save(&buffer, "PNG");
    }
    // A picture can come from a file path or from bytes embedded in the media object. Undecodable
    // bytes and a missing file must give a layer that is alive but has no item, not a failure.
    struct Case
    {
        std::string path;
        std::string embedded;
        bool shown;
    } cases[] = {{file.toStdString(), "", true},
                 {"", tallBytes.toStdString(), true},
                 {"", "not a picture", false},
                 {media.filePath(QStringLiteral("missing.png")).toStdString(), "", false}};
    for (const Case& c : cases) {
        QGraphicsScene scene;
        KX::MediaObject object;
        object.kind = KX::MediaObject::Image;
        object.path = c.path;
        object.embeddedData = c.embedded;
        KX::RasterObject raster;
        raster.setMediaObject(&object);
        MediaLayer layer;
        layer.build(&object, &scene);
        // The two flags are seek and playing, followed by the z value for the item; a still
        // picture ignores neither its placement nor its z when the clock stands.
        layer.update(raster, raster.mediaObject(), true, false, 3, &scene);
        EXPECT_TRUE(layer.alive);
        ASSERT_EQ(layer.item != nullptr, c.shown) << c.path;
        if (!c.shown)
            continue;
        // The scene counts y upwards while QRectF calls the smaller y its top, so top() is the
        // lower edge of the picture as seen and bottom() the upper one. The square is 65535 units
        // wide, from -32768 to 32767.
        const QRectF r = layer.item->sceneBoundingRect();
        EXPECT_NEAR(r.left(), -32768, 1);
        EXPECT_NEAR(r.right(), 32767, 1);
        EXPECT_NEAR(r.top(), -32767, 1);
        EXPECT_NEAR(r.bottom(), 32768, 1);
        // Upright: the image's top row lies at the top of the square (y up).
        EXPECT_NEAR(layer.item->sceneTransform().map(QPointF(0, 0)).y(), 32768, 1);
        EXPECT_EQ(layer.item->zValue(), 3);
    }
}

TEST_F(VideoSurface, RasterPlacementAndAlphaFollowTheFrame)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString file = media.filePath(QStringLiteral("square.png"));
    ASSERT_TRUE(picture.save(file));
    QGraphicsScene scene;
    KX::MediaObject object;
    object.kind = KX::MediaObject::Image;
    object.path = file.toStdString();
    KX::RasterObject raster;
    raster.setMediaObject(&object);
    // Half size, moved right by 1000 and up by 2000.
    KX::Matrix4 m;
    // The matrix is row by row: elements 0 and 5 scale x and y, elements 3 and 7 move them.
    m.m[0] = 0.5;
    m.m[5] = 0.5;
    m.m[3] = 1000;
    m.m[7] = 2000;
    raster.setPlacement(m);
    raster.setAlpha(0.25);
    MediaLayer layer;
    layer.build(&object, &scene);
    layer.update(raster, raster.mediaObject(), false, false, 0, &scene);
    ASSERT_NE(layer.item, nullptr);
    const QRectF r = layer.item->sceneBoundingRect();
    // The left edge goes from -32768 to -16384 by the scale and to -15384 by the move; the upper
    // edge goes from 32768 to 16384 and then to 18384.
    EXPECT_NEAR(r.left(), -16384 + 1000, 1);
    EXPECT_NEAR(r.bottom(), 16384 + 2000, 1);
    EXPECT_DOUBLE_EQ(layer.item->opacity(), 0.25);

    // Another media object behind the same layer rebuilds it in place.
    KX::MediaObject other;
    // Audio has nothing to show, so the rebuild must take the old picture out of the scene and
    // leave no item. The layer notices the change from the media object passed to update().
    other.kind = KX::MediaObject::Audio;
    raster.setMediaObject(&other);
    layer.update(raster, raster.mediaObject(), false, false, 0, &scene);
    EXPECT_EQ(layer.item, nullptr);
    EXPECT_EQ(layer.mediaObject, &other);
    EXPECT_TRUE(scene.items().isEmpty());
}

TEST_F(VideoSurface, VideoIsSeekedKeptWithin80MsAndStopsOnItsLastPicture)
{
    const QString file = makeVideo(media, QStringLiteral("testsrc=size=160x120:rate=25"), 2);
    if (file.isEmpty())
        GTEST_SKIP() << "ffmpeg could not make a test video";
    QGraphicsScene scene;
    KX::MediaObject object;
    object.kind = KX::MediaObject::Video;
    object.path = file.toStdString();
    // Media times and durations are in microseconds while QMediaPlayer counts milliseconds, so
    // this 2 s clip ends at player position 2000.
    object.duration = 2000000;
    KX::RasterObject raster;
    raster.setMediaObject(&object);
    MediaLayer layer;
    layer.build(&object, &scene);
    ASSERT_NE(layer.player, nullptr);
    ASSERT_NE(dynamic_cast<QGraphicsVideoItem*>(layer.item), nullptr);
    // The player is silent and starts as soon as the layer is built, before any update().
    EXPECT_EQ(layer.player->volume(), 0);
    EXPECT_EQ(layer.player->state(), QMediaPlayer::PlayingState);
    if (!waitLoaded(*layer.player))
        GTEST_SKIP() << "the media back end cannot play the test video";

    // Seek while the clock stands: positioned and paused.
    raster.setMediaTime(1000000);
    // Seek is set and playing is not, so the player leaves its initial playing state and is parked
    // at 1000 ms.
    layer.update(raster, raster.mediaObject(), true, false, 0, &scene);
    EXPECT_EQ(layer.player->state(), QMediaPlayer::PausedState);
    ASSERT_TRUE(waitPosition(*layer.player, 1000)) << layer.player->position();

    // Playing, 79 ms behind the media time: left alone (still paused, not re-positioned).
    const qint64 p = layer.player->position();
    // The actual position is used as the base, since the seek may land up to 40 ms off. With p at
    // 1000 the media time is 1079000, a lag of 79 ms and just inside the 80 ms limit.
    raster.setMediaTime(p * 1000 + 79000);
    layer.update(raster, raster.mediaObject(), false, true, 0, &scene);
    EXPECT_EQ(layer.player->state(), QMediaPlayer::PausedState);
    EXPECT_EQ(layer.player->position(), p);
    // 81 ms behind: set to the media time and played.
    raster.setMediaTime(p * 1000 + 81000);
    layer.update(raster, raster.mediaObject(), false, true, 0, &scene);
    EXPECT_EQ(layer.player->state(), QMediaPlayer::PlayingState);
    // From here the player runs, so by the time it is polled it may have passed p + 81; hence the
    // wider tolerance of 300 ms.
    EXPECT_TRUE(waitPosition(*layer.player, p + 81, 300)) << layer.player->position();

    // Past the end: paused on the last picture, and not restarted while the time stays beyond.
    for (int64_t t : {3000000, 3500000}) {
        // Both times lie beyond the 2 s clip. The second pass shows that an advancing time does
        // not start the player again.
        raster.setMediaTime(t);
        layer.update(raster, raster.mediaObject(), false, true, 0, &scene);
        EXPECT_EQ(layer.player->state(), QMediaPlayer::PausedState) << t;
    }
    // At 25 pictures a second the last one begins at 1960 ms, which the tolerance of 100 ms allows
    // for.
    EXPECT_TRUE(waitPosition(*layer.player, 2000, 100)) << layer.player->position();

    // Not playing, no seek: paused.
    layer.player->play();
    // The player was started by hand just before, so the pause seen next must come from this
    // update.
    layer.update(raster, raster.mediaObject(), false, false, 0, &scene);
    EXPECT_EQ(layer.player->state(), QMediaPlayer::PausedState);
    layer.release();
    EXPECT_EQ(layer.player, nullptr);
    EXPECT_TRUE(scene.items().isEmpty());
}

// --- Overlay --------------------------------------------------------------------------------

TEST_F(VideoSurface, InvertedWindingMaskBlacksOutTheOutside)
{
    // Builds a new frame for each call, because setFrame() takes ownership of the one it is given.
    auto maskFrame = [] {
        auto frame = std::make_unique<KX::Frame>();
        auto* object = new KX::VectorObject;
        object->appendPath(square(10000));
        object->setMasking(KX::VectorObject::NonZeroMask);
        object->setInverted(true);
        frame->appendChild(object);
        return frame;
    };
    // Masking without drawing: the masks still come from the frame that is then let go.
    for (bool drawing : {false, true}) {
        QGraphicsScene scene(QRectF(-32768, -32768, 65536, 65536));
        scene.setBackgroundBrush(Qt::black);
        scene.addRect(QRectF(-32768, -32768, 65536, 65536), Qt::NoPen, Qt::white);
        auto* overlay = new LaserOverlayItem;
        scene.addItem(overlay);
        overlay->setMasking(true);
        overlay->setDrawing(drawing);
        overlay->setFrame(maskFrame());
        // With drawing off the overlay gives up the frame once the masks have been taken from it,
        // so the masks below must stand without it.
        EXPECT_EQ(overlay->frame() != nullptr, drawing);
        const QPainterPath& outside = overlay->inverseWindingMask();
        EXPECT_FALSE(outside.contains(QPointF(0, 0))) << drawing;
        EXPECT_TRUE(outside.contains(QPointF(20000, -20000))) << drawing;
        // The mask reaches far beyond the 65536 unit scene, so an inverted mask also blacks out
        // whatever a view shows around the square.
        EXPECT_TRUE(outside.contains(QPointF(-999000, 999000))) << drawing;
        // The path belongs to the inverted winding mask alone and must not turn up in the other
        // two.
        EXPECT_TRUE(overlay->windingMask().isEmpty());
        EXPECT_TRUE(overlay->oddEvenMask().isEmpty());

        QImage image(200, 200, QImage::Format_RGB32);
        // Red occurs nowhere in the scene, so a pixel that was not painted fails both the white
        // and the black checks.
        image.fill(Qt::red);
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 200, 200), scene.sceneRect());
        painter.end();
        if (!drawing)
            image.save(QDir(screenshotFolder()).filePath(QStringLiteral("inverted-mask.png")));
        // 65536 units on 200 pixels make about 328 units a pixel, so the square of half width
        // 10000 reaches some 30 pixels from the centre. Pixel (100, 100) lies inside it and stays
        // white; (10, 10) and (190, 100) lie outside.
        EXPECT_EQ(QColor(image.pixel(100, 100)), QColor(Qt::white));
        EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(Qt::black));
        EXPECT_EQ(QColor(image.pixel(190, 100)), QColor(Qt::black));

        // A refresh without a frame leaves no masks; drawing off lets the held frame go.
        overlay->setFrame(std::make_unique<KX::Frame>());
        EXPECT_TRUE(overlay->inverseWindingMask().isEmpty());
        overlay->setFrame(maskFrame());
        // The frame set just before is held because drawing is on in the second pass; switching it
        // off must release that frame at once, without waiting for another setFrame().
        overlay->setDrawing(false);
        EXPECT_EQ(overlay->frame(), nullptr);
    }
}

TEST_F(VideoSurface, ViewFitsTheSquareByAspectMode)
{
    QGraphicsScene scene(QRectF(-32768, -32768, 65536, 65536));
    struct Case
    {
        // In a 400 by 200 view, mode 1 fits the whole square in (200 by 200), mode 2 fills the
        // view and crops (400 by 400), and mode 0 stretches (400 by 200). An unknown mode such as
        // 7 stretches too.
        int mode;
        double width;
        double height;
    } cases[] = {{1, 200, 200}, {2, 400, 400}, {0, 400, 200}, {7, 400, 200}};
    for (const Case& c : cases) {
        VideoView view;
        // Without frame and scroll bars the viewport is exactly the size given to resize(), which
        // the expected numbers rely on.
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setScene(&scene);
        // Turns the scene y up, as the laser coordinates need. Fitting has to keep this sign when
        // it replaces the scale.
        view.scale(1, -1);
        view.resize(400, 200);
        // The view asks this source for the mode when it refits itself; the direct call to
        // fitSceneRect() below passes the mode instead.
        view.setAspectModeSource([&c] { return c.mode; });
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.fitSceneRect(scene.sceneRect(), c.mode);
        const QRectF mapped = view.transform().mapRect(scene.sceneRect());
        EXPECT_NEAR(mapped.width(), c.width, 0.5) << c.mode;
        EXPECT_NEAR(mapped.height(), c.height, 0.5) << c.mode;
        // The vertical flip stays.
        EXPECT_LT(view.transform().m22(), 0) << c.mode;
        // Resizing refits with the mode.
        view.resize(300, 300);
        QCoreApplication::processEvents();
        // In a square view each mode gives a width of 300, so this proves that the refit took
        // place, not which mode it used.
        EXPECT_NEAR(view.transform().mapRect(scene.sceneRect()).width(), 300, 0.5) << c.mode;
    }
}

// --- Window ---------------------------------------------------------------------------------

TEST_F(VideoSurface, FirstStartDefaultsAndASavedAspectOfFiveIsLetterbox)
{
    // start() is used instead of open(), so that no projector is saved and the window meets empty
    // settings.
    start();
    {
        QPointer<VideoWindow> first = new VideoWindow(nullptr, services());
        EXPECT_EQ(first->windowTitle(), QStringLiteral("Video"));
        EXPECT_TRUE(first->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_TRUE(first->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(first->findChild<QAction*>(QStringLiteral("actionZoom"))->isChecked());
        EXPECT_TRUE(first->findChild<QAction*>(QStringLiteral("actionNone"))->isChecked());
        EXPECT_EQ(first->surfaceSettings().aspectMode, 2u);
        ASSERT_NE(first->overlay(), nullptr);
        EXPECT_TRUE(first->overlay()->drawing());
        EXPECT_FALSE(first->overlay()->masking());
        EXPECT_EQ(first->timeLabel(), nullptr);
        EXPECT_EQ(first->lineWidth(), 300.0);
        // No saved projector: the chooser opened at once.
        ASSERT_EQ(prompt.ranDialogs.size(), 1u);
        EXPECT_EQ(prompt.ranDialogs[0], QStringLiteral("Select Projector for Video Surface"));
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(first.isNull());
    }
    // Closing wrote the default back, so the next window reads a stored value and not the absence
    // of one.
    EXPECT_EQ(settings->value(QStringLiteral("vsurface0/aspectMode")).toInt(), 2);
    settings->setValue(QStringLiteral("vsurface0/aspectMode"), 5);
    auto* second = new VideoWindow(nullptr, services());
    window = second;
    EXPECT_TRUE(second->findChild<QAction*>(QStringLiteral("actionLetterBox"))->isChecked());
    // The window turns the stored 5 into 1 while loading, and saves 1 on closing. The view by
    // itself would stretch for an unknown mode, so this correction belongs to the settings.
    EXPECT_EQ(second->surfaceSettings().aspectMode, 1u);
    closeWindow();
    EXPECT_EQ(settings->value(QStringLiteral("vsurface0/aspectMode")).toInt(), 1);
}

TEST_F(VideoSurface, ProjectorAndLineWidthChoosers)
{
    VideoWindow* w = open();
    EXPECT_EQ(w->projectorName(), "Video Source");
    // The saved name matched a projector, so the constructor had no reason to ask.
    EXPECT_TRUE(prompt.ranDialogs.empty());
    // Both entries open the same chooser; cancelling keeps the entry offered.
    for (const char* name : {"actionLaserSelectBus", "actionMediaSelectBus"}) {
        prompt.ranDialogs.clear();
        // The script runs in place of the user; its return value is the dialog's result.
        prompt.dialogScript = [](QDialog&) { return int(QDialog::Rejected); };
        w->findChild<QAction*>(QString::fromLatin1(name))->trigger();
        ASSERT_EQ(prompt.ranDialogs.size(), 1u) << name;
        EXPECT_EQ(prompt.ranDialogs[0], QStringLiteral("Select Projector for Video Surface"));
        EXPECT_EQ(w->projectorName(), "Video Source") << name;
    }
    prompt.dialogScript = [](QDialog& dialog) {
        // The cast relies on the line width entry opening a QInputDialog. 512.5 is exact in float
        // as well as double, so the overlay's float can be compared for equality.
        static_cast<QInputDialog&>(dialog).setDoubleValue(512.5);
        return int(QDialog::Accepted);
    };
    w->findChild<QAction*>(QStringLiteral("actionLaserLineWidth"))->trigger();
    EXPECT_EQ(w->lineWidth(), 512.5);
    EXPECT_EQ(w->surfaceSettings().lineWidth, 512.5);
    ASSERT_NE(w->overlay(), nullptr);
    EXPECT_EQ(w->overlay()->lineWidth, 512.5f);
    // Masking and Draw both off delete the overlay; one on again makes a fresh one.
    w->findChild<QAction*>(QStringLiteral("actionDraw"))->setChecked(false);
    EXPECT_EQ(w->overlay(), nullptr);
    w->findChild<QAction*>(QStringLiteral("actionMasking"))->setChecked(true);
    ASSERT_NE(w->overlay(), nullptr);
    EXPECT_TRUE(w->overlay()->masking());
    EXPECT_FALSE(w->overlay()->drawing());
    // A new overlay must receive the width chosen earlier, which the window keeps in its settings
    // while there is no overlay.
    EXPECT_EQ(w->overlay()->lineWidth, 512.5f);
    closeWindow();
    EXPECT_EQ(settings->value(QStringLiteral("vsurface0/lineWidth")).toDouble(), 512.5);
    EXPECT_FALSE(settings->value(QStringLiteral("vsurface0/drawLaser")).toBool());
    EXPECT_TRUE(settings->value(QStringLiteral("vsurface0/maskLaser")).toBool());
}

TEST_F(VideoSurface, LabelsReadPositionAndTimeCodeByClockState)
{
    VideoWindow* w = open();
    const int64_t at = 3723456;
    clock.setPosition(&at);
    // The expected text uses the same formatter as the label, so this checks which time is shown
    // and not how it is written.
    const QString pos = QStringLiteral("Pos ") + QString::fromStdString(KX::TCTime::toString(at));
    auto* showPosition = w->findChild<QAction*>(QStringLiteral("actionShowPosition"));
    auto* showTimeCode = w->findChild<QAction*>(QStringLiteral("actionShowTimeCode"));

    showPosition->setChecked(true);
    ASSERT_NE(w->timeLabel(), nullptr);
    EXPECT_EQ(w->timeLabel()->text(), pos);
    // A high z keeps the label in front of the media layers.
    EXPECT_EQ(w->timeLabel()->zValue(), 1000);

    showPosition->setChecked(false);
    showTimeCode->setChecked(true);
    // The prefix tells the clock's state: TC* while it is stopped, TCR once it has been started.
    EXPECT_TRUE(w->timeLabel()->text().startsWith(QStringLiteral("TC*  "))) << w->timeLabel()->text().toStdString();
    EXPECT_FALSE(w->timeLabel()->text().contains(QLatin1Char('\n')));
    clock.start();
    EXPECT_TRUE(w->refreshing());
    // Refreshes by hand so that the check need not wait for the window's timer.
    w->updateVideo();
    EXPECT_TRUE(w->timeLabel()->text().startsWith(QStringLiteral("TCR  "))) << w->timeLabel()->text().toStdString();
    clock.setHold(true);
    // Holding ends the periodic refresh but does not count as stopping: the label keeps TCR.
    EXPECT_FALSE(w->refreshing());
    w->updateVideo();
    EXPECT_TRUE(w->timeLabel()->text().startsWith(QStringLiteral("TCR  ")));

    showPosition->setChecked(true);
    // With both entries on, one label carries both texts, position first, parted by a line break.
    const QStringList lines = w->timeLabel()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Pos ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("TCR  ")));
    EXPECT_TRUE(w->surfaceSettings().showPosition);
    EXPECT_TRUE(w->surfaceSettings().showTimeCode);

    showPosition->setChecked(false);
    showTimeCode->setChecked(false);
    EXPECT_EQ(w->timeLabel(), nullptr);
    clock.stopAndNotify();
    closeWindow();
}

TEST_F(VideoSurface, AttachesToTheTimelineEditorsClock)
{
    start();
    auto* editor = dynamic_cast<TimeLineEditorStandIn*>(controller->timeLineEditor());
    ASSERT_NE(editor, nullptr);
    // attachToShow() finds its clock through the editor, so both pointers must be set before it is
    // called.
    editor->composition = &show;
    editor->playClock = &clock;
    // The timecode controller follows a clock of its own here: the window does not take that one.
    KX::TransportClock other{&time};
    // Starting this clock reaches the timecode controller. If the window took its clock from
    // there, refreshing() would become true below.
    other.addListener(controller->timeCodeController());
    auto* w = new VideoWindow(nullptr, services());
    window = w;
    w->attachToShow();
    other.start();
    EXPECT_FALSE(w->refreshing());
    other.stopAndNotify();
    clock.start();
    EXPECT_TRUE(w->refreshing());
    clock.stopAndNotify();
    EXPECT_FALSE(w->refreshing());
    // `other` ends with this test, so the listener is taken off before the clock goes.
    other.removeListener(controller->timeCodeController());
    closeWindow();
    // The editor belongs to the controller while the show and the clock belong to the test, so it
    // must not keep their addresses.
    editor->composition = nullptr;
    editor->playClock = nullptr;
}

TEST_F(VideoSurface, CtrlWInFullScreenClosesAfter1500Ms)
{
    VideoWindow* w = open();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Esc outside full screen does nothing.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("actionFullScreen"))->isChecked());
    EXPECT_TRUE(w->isVisible());

    w->findChild<QAction*>(QStringLiteral("actionFullScreen"))->setChecked(true);
    EXPECT_TRUE(w->windowState() & Qt::WindowFullScreen);
    EXPECT_FALSE(w->menuBar()->isVisible());
    // Shortcuts reach only the active window; the bare X server has no window manager to make it so.
    QApplication::setActiveWindow(w);
    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    // 1200 ms is short of the 1500 ms delay, so the window must still exist; the poll that follows
    // allows another 2 s for it to go.
    QTest::qWait(1200);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(waitFor([this] { return window.isNull(); }, 2000));
}

TEST_F(VideoSurface, PlayingClockShowsTheVideoAndStoppingRemovesIt)
{
    const QString file = makeVideo(media, QStringLiteral("testsrc=size=320x240:rate=25"), 3);
    if (file.isEmpty())
        GTEST_SKIP() << "ffmpeg could not make a test video";
    // The medium has to be in the act's show, as the window reads only media it finds there.
    auto* medium = new KX::MediaObject;
    footage.appendChild(medium);
    KX::MediaObject& object = *medium;
    object.kind = KX::MediaObject::Video;
    object.path = file.toStdString();
    object.duration = 3000000;
    KX::Act clip; // stands for the media clip: only its identity is used
    frames = [&] {
        auto frame = std::make_unique<KX::Frame>();
        auto* raster = new KX::RasterObject;
        raster->setMediaObject(&object);
        raster->setMediaClip(&clip);
        // The clip begins at 1 s of show time, so its media time is the clock's position less
        // 1000000.
        raster->setMediaTime(clock.position() - 1000000);
        frame->appendChild(raster);
        return frame;
    };
    VideoWindow* w = open();
    w->resize(480, 400);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->findChild<QAction*>(QStringLiteral("actionShowPosition"))->setChecked(true);

    // Stopped: nothing fetched, nothing shown.
    w->updateVideo();
    EXPECT_TRUE(w->mediaLayers().isEmpty());
    // The clock reports the start before it counts as playing: the timer's refresh shows it.
    clock.start();
    // No updateVideo() is called here: the layer must come from the window's own refresh.
    ASSERT_TRUE(waitFor([w] { return w->mediaLayers().size() == 1; }, 1000));
    MediaLayer* layer = *w->mediaLayers().begin();
    ASSERT_NE(layer->player, nullptr);
    if (!waitLoaded(*layer->player))
        GTEST_SKIP() << "the media back end cannot play the test video";

    // Locating the playing clock seeks at once: 2.5 s of show time is 1.5 s into the clip.
    const int64_t at = 2500000;
    clock.setPosition(&at);
    EXPECT_TRUE(waitPosition(*layer->player, 1500, 300)) << layer->player->position();
    // The same layer object must survive the jump; a rebuilt one would have to load the file
    // again.
    EXPECT_EQ(*w->mediaLayers().begin(), layer);
    // Gives the back end time to deliver a picture for the new position before the window is
    // captured.
    QTest::qWait(400);
    const QImage shot = w->grab().toImage();
    shot.save(QDir(screenshotFolder()).filePath(QStringLiteral("video-window.png")));
    // The video shows inside the black surround: some pixel in the middle is not black.
    w->screenShot();
    const QImage viewImage = QApplication::clipboard()->image();
    viewImage.save(QDir(screenshotFolder()).filePath(QStringLiteral("video-viewport.png")));
    int lit = 0;
    // Samples each seventh pixel in the middle half of the centre row. A brightness above 40 of
    // 255 counts as lit, which leaves room for a black that is not quite zero.
    for (int x = viewImage.width() / 4; x < viewImage.width() * 3 / 4; x += 7)
        if (QColor(viewImage.pixel(x, viewImage.height() / 2)).value() > 40)
            ++lit;
    EXPECT_GT(lit, 0);

    // Stopping removes the media at the next turn of the event loop.
    clock.stopAndNotify();
    // Refreshing ends at once, but the layers go later, so their removal is polled for.
    EXPECT_FALSE(w->refreshing());
    EXPECT_TRUE(waitFor([w] { return w->mediaLayers().isEmpty(); }, 1000));
    closeWindow();
}

} // namespace

TEST_F(VideoSurface, MediumRemovedWhilePlayingIsNeverReadAgain)
{
    // An image medium in the show, shown by the window from frames that keep naming it after it
    // is gone (as the last rendered frame copy does); under ASan any read of it fails the test.
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    const QString file = media.filePath(QStringLiteral("removed.png"));
    ASSERT_TRUE(picture.save(file));
    auto* medium = new KX::MediaObject;
    medium->kind = KX::MediaObject::Image;
    medium->path = file.toStdString();
    medium->duration = 5000000;
    footage.appendChild(medium);
    // Keeps the bare address after the medium is freed, so that later frames can carry a pointer
    // that must be compared but not followed.
    const KX::MediaObject* named = medium;
    // Stand for media clips: only their identity is used.
    KX::Act clip, otherClip;
    // The frame callback reads this variable by reference, so changing it makes the next frame
    // belong to another clip.
    const KX::ShowFileItem* showing = &clip;
    frames = [&] {
        auto frame = std::make_unique<KX::Frame>();
        auto* raster = new KX::RasterObject;
        raster->setMediaObject(named);
        raster->setMediaClip(showing);
        frame->appendChild(raster);
        return frame;
    };
    VideoWindow* w = open();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    clock.start();
    ASSERT_TRUE(waitFor([w] { return w->mediaLayers().size() == 1; }, 1000));
    MediaLayer* layer = *w->mediaLayers().begin();
    EXPECT_NE(layer->item, nullptr);
    // The duration is held in the layer itself and so does not have to be read from the medium
    // again.
    EXPECT_EQ(layer->mediaDuration, 5000000);

    // Removed and freed while playing; the next frames still name it, for the clip that showed
    // it and for another one, whose new layer would read it when it builds.
    delete footage.takeChild(medium);
    for (const KX::ShowFileItem* next :
         {static_cast<const KX::ShowFileItem*>(&clip), static_cast<const KX::ShowFileItem*>(&otherClip)}) {
        showing = next;
        // The first update meets the stale pointer; the next two check that the emptied layer does
        // not take it up again.
        for (int i = 0; i < 3; ++i)
            w->updateVideo();
        // One layer each time: the change to the other clip replaces the old layer instead of
        // adding a second.
        ASSERT_EQ(w->mediaLayers().size(), 1);
        layer = *w->mediaLayers().begin();
        EXPECT_EQ(layer->item, nullptr);
        // A null pointer here shows that the layer was not given the stale address, neither on
        // updating nor on being built.
        EXPECT_EQ(layer->mediaObject, nullptr);
    }
    clock.stopAndNotify();
    closeWindow();
}
