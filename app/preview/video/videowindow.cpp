/*
 * Shows one projector's current output in a scene-based window: media layers at the bottom, then
 * the laser overlay, an optional test image and a time label. The constructor builds the form, the
 * scene and the settings record, then restores stored choices, whose toggled signals run the same
 * slots as a click. A transport clock drives the picture: its notifications start and stop a
 * timer, and updateVideo reads the clock, fetches a frame, matches the frame's raster objects to
 * the kept layers and hands the frame to the overlay. The slots write choices to the settings
 * record and to the scene items. The destructor saves them, so the form must still exist when it
 * runs.
 */
#include "app/preview/video/videowindow.h"

#include "app/preview/video/laseroverlayitem.h"
#include "app/preview/video/medialayer.h"
#include "app/preview/video/timecodelabelitem.h"
#include "app/preview/video/videoview.h"
#include "app/shell/controllershellservices.h"
#include "app/showtree/userprompt.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/rasterobject.h"
#include "engine/io/smptetimecode.h"
#include "engine/io/tctime.h"
#include "engine/io/timecode/timecodecontroller.h"
#include "engine/io/timecoderate.h"
#include "engine/model/mediaobject.h"
#include "engine/model/namedlink.h"
#include "engine/model/projectors.h"
#include "engine/model/timeline/linklookup.h"
#include "engine/model/typeids.h"
#include "engine/model/videosurfacesettings.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/playback/transportclock.h"
#include "engine/output/projector/projector.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGLWidget>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QIcon>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// restoreSettings and saveSettings both build their keys from this prefix; changing it leaves
// values stored earlier unread.
const QString keyPrefix = QStringLiteral("vsurface0/");
// Sample text used to measure the time label once. It has both rows and the minus sign, so the
// scale taken from it allows for a negative position.
const char* const labelReference = "Pos -00:00:00.000\nTC";

// Returns its argument so that it can be wrapped around the creation of an action.
QAction* checkable(QAction* action)
{
    action->setCheckable(true);
    return action;
}

} // namespace

// The order matters: setupForm makes the view and actions that the later steps use, and the
// settings record must exist before the first setChecked here, because the connected slots write
// to it.
VideoWindow::VideoWindow(QWidget* parent, ShellServices* services)
    : QMainWindow(parent), m_services(services)
{
    // Registers the compiled-in resources before setupForm loads its icons from them.
    Q_INIT_RESOURCE(video);
    setupForm();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    // The scene covers the signed 16-bit coordinate range, 65536 units a side with the origin in
    // the middle. The label and test image transforms rely on this size.
    m_scene = new QGraphicsScene(QRectF(-32768, -32768, 65536, 65536), this);
    m_scene->setBackgroundBrush(Qt::black);

    m_view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The view takes ownership of the viewport. viewportImage checks for this widget type to
    // choose how it reads the picture back.
    m_view->setViewport(new QGLWidget);
    // An OpenGL viewport does not support partial updates, so the whole viewport is redrawn.
    m_view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    m_view->setScene(m_scene);
    // Laser y points up on screen.
    m_view->scale(1, -1);
    // The mode is read from the record at the moment of the call, so a later change of aspect
    // needs no new source.
    m_view->setAspectModeSource([this] { return int(m_settingsRecord->aspectMode); });

    // A child of the window: it dies with it, and so do the single shots bound to the window.
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setInterval(10);
    connect(m_refreshTimer, &QTimer::timeout, this, &VideoWindow::updateVideo);

    m_settingsRecord = std::make_unique<KX::VideoSurfaceSettings>();
    {
        KX::ShowFileItem::WriteLocker lock(m_settingsRecord.get());
        m_settingsRecord->drawLaser = true;
    }
    notifySettings();
    // The action starts unchecked, so this emits toggled and toggleMaskItem creates the overlay.
    // restoreSettings may then remove it again.
    m_actionDraw->setChecked(true);
    restoreSettings();
    // The restored geometry may have put the window in full screen without the action knowing.
    // Checking the action brings it in line and, through fullScreen, hides the bars.
    m_actionFullScreen->setChecked(windowState() & Qt::WindowFullScreen);

    // Asks at once when the restored name is empty or matches no projector.
    if (!sourceProjector())
        selectProjector();
}

VideoWindow::~VideoWindow()
{
    // Must come first, while the actions, the tool bar and the geometry can still be read.
    saveSettings();
    // The layers are plain pointers owned by the hash. They are released here, while the scene
    // they were built in still exists: it is a child of the window and goes after this body.
    for (MediaLayer* layer : m_layers) {
        layer->release();
        delete layer;
    }
    m_layers.clear();
    // Already null if closeEvent ran; this covers a window deleted without being closed.
    if (m_clock)
        m_clock->removeListener(this);
}

// --- Form ---------------------------------------------------------------------------------

void VideoWindow::setupForm()
{
    setObjectName(QStringLiteral("VideoWindow"));
    setWindowTitle(tr("Video"));
    resize(800, 600);
    setWindowIcon(QIcon(QStringLiteral(":/res/beamer.svg")));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* layout = new QVBoxLayout(central);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new VideoView(central);
    m_view->setObjectName(QStringLiteral("videoView"));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_view);
    setCentralWidget(central);

    // The window is the parent of the actions, so the ones kept in local variables below live as
    // long as it does.
    auto make = [this](const char* name, const QString& text) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    m_actionFullScreen = checkable(make("actionFullScreen", tr("Full Screen")));
    m_actionFullScreen->setIcon(QIcon(QStringLiteral(":/res/fullscreen.svg")));
    m_actionFullScreen->setShortcut(QKeySequence(QStringLiteral("Alt+F")));
    m_actionLetterBox = checkable(make("actionLetterBox", tr("Letterbox")));
    m_actionZoom = checkable(make("actionZoom", tr("Zoom")));
    m_actionFull = checkable(make("actionFull", tr("Full")));
    m_actionNone = checkable(make("actionNone", tr("&None")));
    m_actionBars = checkable(make("actionBars", tr("&Bars")));
    m_actionGrid = checkable(make("actionGrid", tr("&Grid")));
    m_actionShowTimeCode = checkable(make("actionShowTimeCode", tr("Show Time Code")));
    m_actionShowPosition = checkable(make("actionShowPosition", tr("Show Position")));
    m_actionMasking = checkable(make("actionMasking", tr("Masking")));
    m_actionDraw = checkable(make("actionDraw", tr("Draw")));
    m_actionClose = make("actionClose", tr("&Close"));
    m_actionClose->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    QAction* laserSelectBus = make("actionLaserSelectBus", tr("&Source Projector..."));
    QAction* mediaSelectBus = make("actionMediaSelectBus", tr("Select bus..."));
    QAction* lineWidth = make("actionLaserLineWidth", tr("Line Width..."));
    m_actionExitFullscreenMode = make("actionExitFullscreenMode", tr("Exit Fullscreen Mode"));
    // This action is in no menu. It is added to the window itself below, and Escape is how it is
    // reached.
    m_actionExitFullscreenMode->setShortcut(QKeySequence(Qt::Key_Escape));
    QAction* screenShotAction = make("actionScreenShot", tr("&Screenshot"));
    QAction* thumbnailAction = make("actionThumbnail", tr("&Thumbnail"));

    m_menuWindow = menuBar()->addMenu(tr("&Window"));
    m_menuWindow->setObjectName(QStringLiteral("menuWindow"));
    m_menuWindow->addSeparator();
    m_menuWindow->addAction(laserSelectBus);
    m_menuWindow->addSeparator();
    m_menuWindow->addAction(m_actionClose);

    m_menuView = menuBar()->addMenu(tr("&View"));
    m_menuView->setObjectName(QStringLiteral("menuView"));
    QMenu* laser = m_menuView->addMenu(tr("Laser"));
    laser->setObjectName(QStringLiteral("menuLaser"));
    laser->addAction(m_actionDraw);
    laser->addAction(m_actionMasking);
    laser->addSeparator();
    laser->addAction(mediaSelectBus);
    laser->addAction(lineWidth);
    QMenu* labels = m_menuView->addMenu(tr("Labels"));
    labels->setObjectName(QStringLiteral("menuLabels"));
    labels->addAction(m_actionShowPosition);
    labels->addAction(m_actionShowTimeCode);
    QMenu* testImage = m_menuView->addMenu(tr("Test Image"));
    testImage->setObjectName(QStringLiteral("menuTest_Image"));
    testImage->addActions({m_actionNone, m_actionBars, m_actionGrid});
    QMenu* aspect = m_menuView->addMenu(tr("Aspect Ratio"));
    aspect->setObjectName(QStringLiteral("menuAspect"));
    aspect->addActions({m_actionLetterBox, m_actionZoom, m_actionFull});
    m_menuView->addSeparator();
    m_menuView->addAction(m_actionFullScreen);

    m_menuScreenShot = menuBar()->addMenu(tr("&Screenshot"));
    m_menuScreenShot->setObjectName(QStringLiteral("menuScreen_Shot"));
    m_menuScreenShot->addAction(screenShotAction);
    m_menuScreenShot->addAction(thumbnailAction);

    m_toolBar = addToolBar(tr("View"));
    // saveState and restoreState identify a tool bar by its object name, so renaming it loses its
    // stored place.
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->addAction(m_actionFullScreen);

    // The checkable actions use toggled rather than triggered, because toggled also fires on
    // setChecked. That is how restoreSettings makes the stored choices take effect.
    connect(m_actionFullScreen, &QAction::toggled, this, &VideoWindow::fullScreen);
    connect(m_actionShowTimeCode, &QAction::toggled, this, &VideoWindow::toggleTimecodeItem);
    connect(m_actionShowPosition, &QAction::toggled, this, &VideoWindow::toggleTimecodeItem);
    connect(m_actionMasking, &QAction::toggled, this, &VideoWindow::toggleMaskItem);
    connect(m_actionDraw, &QAction::toggled, this, &VideoWindow::toggleMaskItem);
    connect(m_actionClose, &QAction::triggered, this, &VideoWindow::closeTrig);
    connect(laserSelectBus, &QAction::triggered, this, &VideoWindow::selectProjector);
    // Both menu entries open the same chooser, since one projector supplies the media and the
    // laser picture alike.
    connect(mediaSelectBus, &QAction::triggered, this, &VideoWindow::selectProjector);
    connect(lineWidth, &QAction::triggered, this, &VideoWindow::selectLaserLineWidth);
    connect(m_actionExitFullscreenMode, &QAction::triggered, this, &VideoWindow::exitFullScreenMode);
    connect(screenShotAction, &QAction::triggered, this, &VideoWindow::screenShot);
    connect(thumbnailAction, &QAction::triggered, this, &VideoWindow::thumbNail);

    m_aspectGroup = new QActionGroup(this);
    // These numbers are the aspect modes passed to fitSceneRect and stored in the settings: 0
    // full, 1 letterbox, 2 zoom. restoreSettings maps them back, so the two places must agree.
    m_actionLetterBox->setData(1);
    m_actionZoom->setData(2);
    m_actionFull->setData(0);
    for (QAction* a : {m_actionLetterBox, m_actionZoom, m_actionFull})
        m_aspectGroup->addAction(a);
    m_testImageGroup = new QActionGroup(this);
    // testImageToggled picks the picture by these numbers, with 0 for none.
    m_actionNone->setData(0);
    m_actionBars->setData(1);
    m_actionGrid->setData(2);
    for (QAction* a : {m_actionNone, m_actionBars, m_actionGrid})
        m_testImageGroup->addAction(a);
    // A group emits triggered when the user activates an action, not on setChecked. The two
    // initial checks below therefore do not reach the slots, which need the settings record that
    // does not exist yet.
    connect(m_aspectGroup, &QActionGroup::triggered, this, &VideoWindow::aspectToggled);
    connect(m_testImageGroup, &QActionGroup::triggered, this, &VideoWindow::testImageToggled);
    m_actionLetterBox->setChecked(true);
    m_actionNone->setChecked(true);
    // Menu bar and tool bar are hidden in full screen, and their shortcuts with them: the keys
    // that work there belong to the window itself.
    addAction(m_actionExitFullscreenMode);
    addAction(m_actionClose);
    addAction(m_actionFullScreen);
}

// --- Settings -----------------------------------------------------------------------------

void VideoWindow::notifySettings()
{
    // Callers do this after the block holding their write lock has ended, so the lock is not held
    // during the notification.
    m_settingsRecord->changed();
}

// Missing keys fall back to the defaults given here. setChecked emits toggled only when the state
// really changes, so values that must take effect in any case are applied by hand.
void VideoWindow::restoreSettings()
{
    // Used when the window runs without services; saveSettings makes the same choice, so both work
    // on the same store.
    QSettings fallback;
    QSettings& s = m_services ? m_services->settings() : fallback;
    restoreGeometry(s.value(keyPrefix + QStringLiteral("geometry")).toByteArray());
    restoreState(s.value(keyPrefix + QStringLiteral("windowState")).toByteArray());
    m_projectorName = s.value(keyPrefix + QStringLiteral("projector"), QString()).toString().toStdString();
    m_lineWidth = s.value(keyPrefix + QStringLiteral("lineWidth"), 300.0).toDouble();
    {
        KX::ShowFileItem::WriteLocker lock(m_settingsRecord.get());
        m_settingsRecord->lineWidth = m_lineWidth;
    }
    notifySettings();
    // The overlay was made in the constructor with the default width. If drawing stays checked, no
    // signal follows that would set the restored one.
    if (m_overlay)
        m_overlay->lineWidth = float(m_lineWidth);
    m_actionDraw->setChecked(s.value(keyPrefix + QStringLiteral("drawLaser"), true).toBool());
    m_actionMasking->setChecked(s.value(keyPrefix + QStringLiteral("maskLaser"), false).toBool());
    m_actionShowTimeCode->setChecked(s.value(keyPrefix + QStringLiteral("showTimeCode"), false).toBool());
    m_actionShowPosition->setChecked(s.value(keyPrefix + QStringLiteral("showPosition"), false).toBool());
    // A first start gets zoom, although setupForm checked letterbox. A stored value other than 0
    // or 2 gives letterbox.
    const int mode = s.value(keyPrefix + QStringLiteral("aspectMode"), 2).toInt();
    QAction* checked = mode == 0 ? m_actionFull : mode == 2 ? m_actionZoom : m_actionLetterBox;
    checked->setChecked(true);
    // Called directly because setChecked does not make the group emit triggered; without it the
    // record and the view would keep their earlier mode.
    aspectToggled(checked);
}

// Called from the destructor. The keys must match those in restoreSettings. The test image is not
// stored, so a new window starts without one.
void VideoWindow::saveSettings()
{
    QSettings fallback;
    QSettings& s = m_services ? m_services->settings() : fallback;
    s.setValue(keyPrefix + QStringLiteral("geometry"), saveGeometry());
    s.setValue(keyPrefix + QStringLiteral("windowState"), saveState());
    s.setValue(keyPrefix + QStringLiteral("projector"), QString::fromStdString(m_projectorName));
    s.setValue(keyPrefix + QStringLiteral("drawLaser"), m_actionDraw->isChecked());
    s.setValue(keyPrefix + QStringLiteral("maskLaser"), m_actionMasking->isChecked());
    s.setValue(keyPrefix + QStringLiteral("lineWidth"), m_lineWidth);
    s.setValue(keyPrefix + QStringLiteral("showTimeCode"), m_actionShowTimeCode->isChecked());
    s.setValue(keyPrefix + QStringLiteral("showPosition"), m_actionShowPosition->isChecked());
    QAction* aspect = m_aspectGroup->checkedAction();
    s.setValue(keyPrefix + QStringLiteral("aspectMode"), aspect ? aspect->data().toInt() : 0);
}

// --- Attaching and the clock --------------------------------------------------------------

void VideoWindow::attachToShow()
{
    if (!m_services)
        return;
    KX::ShowFileItem* show = m_services->currentShow();
    if (!show)
        return;
    KX::ShowFileItem* act = nullptr;
    // Takes the first act among the show's direct children; without one, the window keeps what it
    // was attached to.
    for (KX::ShowFileItem* child : show->children())
        if (uint32_t(child->typeId()) == KX::TypeId::Act) {
            act = child;
            break;
        }
    if (!act)
        return;
    attachTo(act, m_services->timelineClock());
}

void VideoWindow::attachTo(KX::ShowFileItem* act, KX::TransportClock* clock)
{
    // A null clock changes the act and leaves the present clock in place. The same clock is not
    // registered twice.
    if (clock && clock != m_clock) {
        if (m_clock)
            m_clock->removeListener(this);
        // Registration may call attach back before it returns. The comparison of m_clock further
        // down detects that and keeps attach from running a second time.
        clock->addListener(this);
    }
    m_act = act;
    // A clock that does not call back on registration is taken all the same.
    if (clock && m_clock != clock)
        attach(clock);
}

void VideoWindow::attach(KX::TransportClock* clock)
{
    // Takes the clock without registering with it; attachTo does that. A clock that is already
    // playing has given its start notification earlier, so the refresh is started from here.
    m_clock = clock;
    if (!clock)
        m_refreshTimer->stop();
    else if (clock->state() == KX::TransportClock::Playing)
        transportStarted();
}

bool VideoWindow::refreshing() const
{
    return m_refreshTimer->isActive();
}

void VideoWindow::transportStarted()
{
    // Draws now instead of waiting for the first timer tick.
    updateVideo();
    m_refreshTimer->start();
}

void VideoWindow::transportStopped()
{
    m_refreshTimer->stop();
    // Deferred to the event loop, so the last update reads the clock after the notifying call has
    // returned. A stopped clock yields no frame, which clears the layers and the laser picture; a
    // clock that is held but still playing keeps its still picture.
    QTimer::singleShot(0, this, &VideoWindow::updateVideo);
}

void VideoWindow::transportHold(bool held)
{
    if (held)
        transportStopped();
    else
        m_refreshTimer->start();
}

void VideoWindow::positionChanged(const int64_t*)
{
    // The argument is not needed, as updateVideo asks the clock for its position. The flag tells
    // the layers to seek; if updateVideo returns early, it stays set for the next refresh.
    m_seek = true;
    updateVideo();
}

// --- Refresh ------------------------------------------------------------------------------

KX::ShowFileItem* VideoWindow::projectorsDocument() const
{
    if (!m_services)
        return nullptr;
    return m_services->projectorsSection();
}

KX::Projector* VideoWindow::sourceProjector() const
{
    // The projector is looked up by name on each call and no pointer is kept, so a projector
    // removed from the tree simply stops being found.
    KX::ShowFileItem* projectors = projectorsDocument();
    if (!projectors || m_projectorName.empty())
        return nullptr;
    return KX::NamedLink::find<KX::Projector>(projectors, m_projectorName);
}

QSet<const KX::MediaObject*> VideoWindow::presentMedia() const
{
    // Main thread: the tree changes only on this thread, so the walk needs no lock. Media live in
    // the "Footage" folder of the show or of a pattern nested in it.
    QSet<const KX::MediaObject*> media;
    // A stack instead of recursion: each nested show found under a patterns folder is pushed and
    // later searched the same way, so patterns inside patterns are reached. Without an act the
    // result is empty.
    std::vector<const KX::ShowFileItem*> shows;
    if (const KX::ShowFileItem* show = m_act ? KX::enclosingItemOfType(m_act, KX::TypeId::Show) : nullptr)
        shows.push_back(show);
    while (!shows.empty()) {
        const KX::ShowFileItem* show = shows.back();
        shows.pop_back();
        for (const KX::ShowFileItem* child : show->children()) {
            const uint32_t type = uint32_t(child->typeId());
            if (type == KX::TypeId::MediaFolder) {
                for (const KX::ShowFileItem* item : child->children()) {
                    if (uint32_t(item->typeId()) == KX::TypeId::MediaObject)
                        media.insert(static_cast<const KX::MediaObject*>(item));
                }
            } else if (type == KX::TypeId::Patterns) {
                for (const KX::ShowFileItem* pattern : child->children()) {
                    if (uint32_t(pattern->typeId()) == KX::TypeId::Show)
                        shows.push_back(pattern);
                }
            }
        }
    }
    return media;
}

// One refresh: update the label, fetch a frame, mark the layers as unused, update or create those
// the frame names, drop the rest, then pass the frame to the overlay. Without an act or a clock
// nothing changes.
void VideoWindow::updateVideo()
{
    if (!m_act || !m_clock)
        return;
    const bool running = m_clock->state() == KX::TransportClock::Playing;
    // A held clock is running but not playing: frames are still fetched, so the picture stays,
    // while the layers are told not to play. Once the hold is being released they play again.
    const bool playing = running && (!m_clock->held() || m_clock->releasing());
    updateTimeLabel(m_clock->position());

    // Stays null when the clock is stopped or no projector is found; the steps below then empty
    // the picture.
    std::unique_ptr<KX::Frame> frame;
    if (KX::Projector* projector = sourceProjector(); projector && running) {
        if (m_frameSource)
            frame = m_frameSource(projector);
        else if (KX::ProjectorManager* manager = m_services ? m_services->projectorManager() : nullptr)
            frame = manager->currentFrame(projector);
    }

    // The mark is cleared here and setting it again is left to the layer's own calls. A layer that
    // this frame does not mention keeps false and is removed below.
    for (MediaLayer* layer : m_layers)
        layer->alive = false;
    if (frame) {
        // The frame was rendered earlier: its media pointers may name media removed since.
        const QSet<const KX::MediaObject*> present = presentMedia();
        int i = 0;
        for (KX::ShowFileItem* child : frame->children()) {
            if (uint32_t(child->typeId()) == KX::TypeId::RasterObject) {
                const auto& raster = static_cast<const KX::RasterObject&>(*child);
                // The pointer is compared by address with the media now in the tree and is not
                // followed here. If it is no longer there, the layer gets null.
                const KX::MediaObject* media =
                    present.contains(raster.mediaObject()) ? raster.mediaObject() : nullptr;
                // The clip's address serves purely as an identity: the same clip in the next frame
                // finds its existing layer, so playback goes on without a rebuild.
                const qint64 key = qint64(reinterpret_cast<quintptr>(raster.mediaClip()));
                auto found = m_layers.find(key);
                if (found != m_layers.end()) {
                    (*found)->update(raster, media, m_seek, playing, i, m_scene);
                } else {
                    // A new layer has no position yet, so its first update is told to seek
                    // whatever m_seek says.
                    auto* layer = new MediaLayer;
                    layer->build(media, m_scene);
                    m_layers.insert(key, layer);
                    layer->update(raster, media, true, playing, i, m_scene);
                }
            }
            // Counts the other children too, so i is the object's place in the whole frame: for
            // raster, other, raster the layers get 0 and 2.
            ++i;
        }
    }
    // erase returns the next entry, so the iterator is advanced by hand only for layers that are
    // kept.
    for (auto it = m_layers.begin(); it != m_layers.end();) {
        if ((*it)->alive) {
            ++it;
            continue;
        }
        (*it)->release();
        delete *it;
        it = m_layers.erase(it);
    }
    // Must come after the layer loop, because the frame is given away here and its raster objects
    // with it. With no frame the overlay gets an empty one, so that the last laser picture does
    // not stay on screen.
    if (m_overlay)
        m_overlay->setFrame(frame ? std::move(frame) : std::make_unique<KX::Frame>());
    m_seek = false;
}

// --- Overlay and labels -------------------------------------------------------------------

void VideoWindow::toggleMaskItem()
{
    // Masking and drawing share one overlay, which exists while at least one of them is checked.
    if (m_actionMasking->isChecked() || m_actionDraw->isChecked()) {
        if (!m_overlay) {
            m_overlay = new LaserOverlayItem;
            // The order is 900 for the overlay, 950 for the test image and 1000 for the time
            // label, so a test image covers the laser picture and the label stays readable over
            // both.
            m_overlay->setZValue(900);
            m_overlay->lineWidth = float(m_lineWidth);
            m_scene->addItem(m_overlay);
        }
        m_overlay->setMasking(m_actionMasking->isChecked());
        m_overlay->setDrawing(m_actionDraw->isChecked());
        // Gives a newly made overlay its frame at once, which matters when the timer is not
        // running.
        updateVideo();
    } else if (m_overlay) {
        // removeItem hands ownership back, so the item is deleted here. The pointer must be
        // cleared because other methods test it to see whether an overlay exists.
        m_scene->removeItem(m_overlay);
        delete m_overlay;
        m_overlay = nullptr;
    }
}

void VideoWindow::toggleTimecodeItem()
{
    {
        KX::ShowFileItem::WriteLocker lock(m_settingsRecord.get());
        m_settingsRecord->showTimeCode = m_actionShowTimeCode->isChecked();
    }
    notifySettings();
    {
        KX::ShowFileItem::WriteLocker lock(m_settingsRecord.get());
        m_settingsRecord->showPosition = m_actionShowPosition->isChecked();
    }
    notifySettings();
    // Both rows share one label item, which goes when neither is wanted.
    if (!m_actionShowTimeCode->isChecked() && !m_actionShowPosition->isChecked()) {
        if (m_timeLabel) {
            m_scene->removeItem(m_timeLabel);
            delete m_timeLabel;
            m_timeLabel = nullptr;
        }
        return;
    }
    if (!m_timeLabel) {
        m_timeLabel = new TimeCodeLabelItem;
        // Font and reference text must be set before the width is measured, as the scale depends
        // on both.
        m_timeLabel->setFont(QFont(QStringLiteral("Digital-7 Mono")));
        m_timeLabel->setText(QString::fromLatin1(labelReference));
        m_timeLabel->setBrush(Qt::white);
        // Fixed at creation from the reference text: the text spans x -15000..15000 from y -10000.
        const double width = m_timeLabel->boundingRect().width();
        // With a width of 600 the scale is 50, and text x 600 lands at 600 * 50 - 15000 = 15000. A
        // zero width falls back to 1 to avoid dividing by zero.
        const double s = width > 0 ? 30000.0 / width : 1.0;
        // Scales first, then moves. The negative y scale cancels the flip of the view, which would
        // otherwise show the text upside down.
        m_timeLabel->setTransform(QTransform::fromScale(s, -s) * QTransform::fromTranslate(-15000, -10000));
        m_timeLabel->setZValue(1000);
        m_scene->addItem(m_timeLabel);
    }
    // Replaces the reference text right away, since a stopped clock triggers no refresh. Without a
    // clock the reference text remains.
    if (m_clock)
        updateTimeLabel(m_clock->position());
}

void VideoWindow::updateTimeLabel(int64_t position)
{
    if (!m_timeLabel)
        return;
    QString text;
    if (m_actionShowPosition->isChecked())
        text = QStringLiteral("Pos ") + QString::fromStdString(KX::TCTime::toString(position));
    if (m_actionShowTimeCode->isChecked()) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        // A held clock still counts as playing here, so its row keeps the TCR mark.
        const bool running = m_clock && m_clock->state() == KX::TransportClock::Playing;
        text += running ? QStringLiteral("TCR  ") : QStringLiteral("TC*  ");
        KX::TimeCodeController* timeCode = m_services ? m_services->timeCodeController() : nullptr;
        // Read on each call, so a changed rate shows at the next refresh; without a controller a
        // default rate is used.
        const KX::TimeCodeRate rate = timeCode ? timeCode->rate() : KX::TimeCodeRate();
        text += QString::fromStdString(rate.timeToTimeCode(position).toString());
    }
    m_timeLabel->setText(text);
}

// --- Choices ------------------------------------------------------------------------------

void VideoWindow::aspectToggled(QAction* a)
{
    if (!a)
        return;
    {
        KX::ShowFileItem::WriteLocker lock(m_settingsRecord.get());
        m_settingsRecord->aspectMode = uint32_t(a->data().toInt());
    }
    notifySettings();
    // Refits at once, so the new mode shows without waiting for a resize.
    m_view->fitSceneRect(m_view->sceneRect(), int(m_settingsRecord->aspectMode));
}

void VideoWindow::testImageToggled(QAction* a)
{
    if (!a)
        return;
    // The old picture goes first whatever was chosen, so choosing none needs nothing more than the
    // early return below.
    if (m_testImage) {
        m_scene->removeItem(m_testImage);
        delete m_testImage;
        m_testImage = nullptr;
    }
    const int data = a->data().toInt();
    {
        KX::ShowFileItem::WriteLocker lock(m_settingsRecord.get());
        m_settingsRecord->testImage = uint32_t(data);
    }
    notifySettings();
    if (data == 1)
        m_testImage = new QGraphicsSvgItem(QStringLiteral(":/res/smpte-bars.svg"));
    else if (data == 2)
        m_testImage = new QGraphicsSvgItem(QStringLiteral(":/res/laser.svg"));
    if (!m_testImage)
        return;
    const QRectF bounds = m_testImage->boundingRect();
    const double w = bounds.width() > 0 ? bounds.width() : 1;
    const double h = bounds.height() > 0 ? bounds.height() : 1;
    m_testImage->setZValue(950);
    // Stretches the picture over the whole scene and turns it upright in the flipped view. For
    // bounds of 1000 by 500 the scales are 65.535 and -131.07: the corner (0, 0) goes to (-32768,
    // 32768), the top left, and (1000, 500) to (32767, -32767).
    m_testImage->setTransform(QTransform::fromScale(65535 / w, -65535 / h) * QTransform::fromTranslate(-32768, 32768));
    m_scene->addItem(m_testImage);
}

void VideoWindow::selectProjector()
{
    QStringList names;
    KX::ShowFileItem* projectors = projectorsDocument();
    if (projectors)
        for (KX::ShowFileItem* child : projectors->children())
            names << QString::fromStdString(child->name());
    // An unknown or empty name gives -1 and becomes the first entry. Cancelling then chooses the
    // first projector instead of leaving none.
    int preselected = names.indexOf(QString::fromStdString(m_projectorName));
    if (preselected < 0)
        preselected = 0;
    // value returns an empty string for an empty list, where indexing would be out of range.
    QString answer = names.value(preselected);
    if (m_services) {
        QInputDialog dialog(this);
        dialog.setWindowTitle(tr("Select Projector for Video Surface"));
        dialog.setLabelText(tr("Video Surface Projector:"));
        dialog.setComboBoxItems(names);
        dialog.setComboBoxEditable(false);
        if (!names.isEmpty())
            dialog.setTextValue(answer);
        // Cancelling keeps the preselected entry.
        if (m_services->prompt().runDialog(dialog) == QDialog::Accepted)
            answer = dialog.textValue();
    }
    KX::ShowFileItem* found = projectors && !answer.isEmpty() ? projectors->findChild(answer.toStdString()) : nullptr;
    // Without a match the name is cleared and sourceProjector returns null. A new choice is picked
    // up at the next refresh.
    m_projectorName = found ? found->name() : std::string();
}

void VideoWindow::selectLaserLineWidth()
{
    // Cancelling writes this value back unchanged, even one outside the dialog's range: a width of
    // 50 is shown as 100 but stays 50.
    const double start = m_settingsRecord->lineWidth;
    double value = start;
    if (m_services) {
        QInputDialog dialog(this);
        dialog.setInputMode(QInputDialog::DoubleInput);
        dialog.setWindowTitle(tr("Select Line Width"));
        dialog.setLabelText(tr("Line Width"));
        dialog.setDoubleRange(100, 10000);
        dialog.setDoubleDecimals(1);
        dialog.setDoubleValue(start);
        if (m_services->prompt().runDialog(dialog) == QDialog::Accepted)
            value = dialog.doubleValue();
    }
    {
        KX::ShowFileItem::WriteLocker lock(m_settingsRecord.get());
        m_settingsRecord->lineWidth = value;
    }
    notifySettings();
    if (m_overlay) {
        // The width is a plain field, so setting it repaints nothing; update requests the redraw.
        m_overlay->lineWidth = float(value);
        m_overlay->update();
    }
    // This copy is the one saved and given to overlays created later, so it must follow the
    // record.
    m_lineWidth = value;
}

// --- Full screen, closing, pictures -------------------------------------------------------

void VideoWindow::fullScreen(bool m)
{
    // Changes just the full screen flag, so others such as maximized survive the switch.
    if (m)
        setWindowState(windowState() | Qt::WindowFullScreen);
    else
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    menuBar()->setVisible(!m);
    m_toolBar->setVisible(!m);
}

void VideoWindow::exitFullScreenMode()
{
    // Triggering the checked action unchecks it, and its toggled signal runs fullScreen(false).
    // Calling fullScreen directly would leave the action checked. Outside full screen, Escape does
    // nothing.
    if (m_actionFullScreen->isChecked())
        m_actionFullScreen->trigger();
}

void VideoWindow::closeTrig()
{
    if (!(windowState() & Qt::WindowFullScreen)) {
        close();
        return;
    }
    // The platform finishes leaving full screen before the window goes.
    showNormal();
    // The window is the timer's context, so the call is dropped if the window goes earlier. A
    // second close command during the wait finds the full screen flag cleared and closes at once.
    QTimer::singleShot(1500, this, &QWidget::close);
}

QImage VideoWindow::viewportImage()
{
    // An OpenGL viewport is read from its frame buffer, here with the alpha channel; another kind
    // of viewport is grabbed as an ordinary widget.
    if (auto* gl = qobject_cast<QGLWidget*>(m_view->viewport()))
        return gl->grabFrameBuffer(true);
    return m_view->viewport()->grab().toImage();
}

void VideoWindow::screenShot()
{
    QApplication::clipboard()->setImage(viewportImage());
}

void VideoWindow::thumbNail()
{
    // Fits the picture within 64 by 64 and keeps its shape: 800 by 600 becomes 64 by 48.
    QApplication::clipboard()->setImage(
        viewportImage().scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void VideoWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu bar is hidden in full screen, so this is the way to its menus there. addMenu does
    // not take ownership, so they outlive this local menu.
    QMenu menu(this);
    menu.addAction(m_actionFullScreen);
    menu.addSeparator();
    menu.addMenu(m_menuWindow);
    menu.addMenu(m_menuView);
    menu.addMenu(m_menuScreenShot);
    menu.exec(event->globalPos());
}

void VideoWindow::closeEvent(QCloseEvent* event)
{
    // The controller forgets the window and unchecks its action through the window's
    // destroyed() signal.
    if (m_clock) {
        // The window is deleted later, from the event loop, so it leaves the clock now to get no
        // more notifications. The null pointer also makes a pending updateVideo return early and
        // spares the destructor a second removal.
        m_clock->removeListener(this);
        m_clock = nullptr;
    }
    m_refreshTimer->stop();
    event->accept();
}

VideoSurfaceWindow* createVideoWindow()
{
    // The window has no parent and deletes itself on closing, so the caller must not delete it
    // after that.
    return ControllerShellServices::makeWindow(WindowKind::VideoSurface, [](ShellServices& services) {
        return new VideoWindow(nullptr, &services);
    });
}
