#pragma once

#include "app/shell/editorwindows.h"
#include "engine/output/playback/transportdevice.h"

#include <QHash>
#include <QSet>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>

class LaserOverlayItem;
class MediaLayer;
class QAction;
class QActionGroup;
class QGraphicsScene;
class QGraphicsSvgItem;
class QMenu;
class QTimer;
class QToolBar;
class ShellServices;
class TimeCodeLabelItem;
class VideoView;

namespace KX {
class Frame;
class MediaObject;
class Projector;
class ShowFileItem;
class TransportClock;
class VideoSurfaceSettings;
} // namespace KX

// The video surface: a top-level output window (on top, full screen on a second screen or a
// video projector) showing the media footage that the playing show routes to one projector,
// stacked as the show stacks it, with the projector's laser frame drawn over it, its masks,
// test images and a time label. It listens to the timeline's transport clock and refreshes every
// 10 ms while it plays. Main thread only; projector output is read only as copied frames.
class VideoWindow : public QMainWindow, public VideoSurfaceWindow, public KX::TransportDevice
{
    Q_OBJECT

  public:
    // The services are not owned and outlive the window; null runs the window alone (no
    // projectors, no chooser).
    explicit VideoWindow(QWidget* parent = nullptr, ShellServices* services = nullptr);
    ~VideoWindow() override;

    QWidget* widget() override { return this; }
    void attachToShow() override;
    // The act whose media is shown and the clock followed; attachToShow finds both.
    void attachTo(KX::ShowFileItem* act, KX::TransportClock* clock);

    // Where a refresh gets the source projector's last output frame; by default the
    // controller's projector manager.
    using FrameSource = std::function<std::unique_ptr<KX::Frame>(KX::Projector*)>;
    void setFrameSource(FrameSource source) { m_frameSource = std::move(source); }

    const std::string& projectorName() const { return m_projectorName; }
    double lineWidth() const { return m_lineWidth; }
    const KX::VideoSurfaceSettings& surfaceSettings() const { return *m_settingsRecord; }
    VideoView* view() const { return m_view; }
    QGraphicsScene* scene() const { return m_scene; }
    LaserOverlayItem* overlay() const { return m_overlay; }
    TimeCodeLabelItem* timeLabel() const { return m_timeLabel; }
    QGraphicsSvgItem* testImage() const { return m_testImage; }
    const QHash<qint64, MediaLayer*>& mediaLayers() const { return m_layers; }
    bool refreshing() const;

    // --- KX::TransportDevice ---
    void transportStarted() override;
    void transportStopped() override;
    void transportHold(bool held) override;
    void positionChanged(const int64_t* position) override;
    int64_t reservedQuery() override { return 0; }
    void attach(KX::TransportClock* clock) override;

  public slots:
    void updateVideo();
    void toggleTimecodeItem();
    void toggleMaskItem();
    void aspectToggled(QAction* a);
    void testImageToggled(QAction* a);
    void selectLaserLineWidth();
    void selectProjector();
    void closeTrig();
    void exitFullScreenMode();
    void fullScreen(bool m);
    void screenShot();
    void thumbNail();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // The media of the act's show and of the patterns nested in it, as the tree holds them now.
    QSet<const KX::MediaObject*> presentMedia() const;
    void setupForm();
    void restoreSettings();
    void saveSettings();
    void updateTimeLabel(int64_t position);
    void notifySettings();
    KX::ShowFileItem* projectorsDocument() const;
    KX::Projector* sourceProjector() const;
    QImage viewportImage();

    ShellServices* m_services;

    // --- Form ---
    VideoView* m_view = nullptr;
    QToolBar* m_toolBar = nullptr;
    QMenu* m_menuWindow = nullptr;
    QMenu* m_menuView = nullptr;
    QMenu* m_menuScreenShot = nullptr;
    QAction* m_actionFullScreen = nullptr;
    QAction* m_actionLetterBox = nullptr;
    QAction* m_actionZoom = nullptr;
    QAction* m_actionFull = nullptr;
    QAction* m_actionNone = nullptr;
    QAction* m_actionBars = nullptr;
    QAction* m_actionGrid = nullptr;
    QAction* m_actionShowTimeCode = nullptr;
    QAction* m_actionShowPosition = nullptr;
    QAction* m_actionMasking = nullptr;
    QAction* m_actionDraw = nullptr;
    QAction* m_actionClose = nullptr;
    QAction* m_actionExitFullscreenMode = nullptr;
    QActionGroup* m_aspectGroup = nullptr;
    QActionGroup* m_testImageGroup = nullptr;

    // --- Picture ---
    QGraphicsSvgItem* m_testImage = nullptr;
    LaserOverlayItem* m_overlay = nullptr;
    TimeCodeLabelItem* m_timeLabel = nullptr;
    QGraphicsScene* m_scene = nullptr;
    QHash<qint64, MediaLayer*> m_layers;
    FrameSource m_frameSource;

    // --- Following the clock ---
    QTimer* m_refreshTimer = nullptr;
    KX::TransportClock* m_clock = nullptr;
    KX::ShowFileItem* m_act = nullptr;
    bool m_seek = false;

    // --- Choices ---
    double m_lineWidth = 300.0;
    std::string m_projectorName;
    std::unique_ptr<KX::VideoSurfaceSettings> m_settingsRecord;
};

// The program's video window over the controller's services (they go with the window); null
// while there is no controller.
VideoSurfaceWindow* createVideoWindow();
