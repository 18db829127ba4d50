#pragma once

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QTimer>

namespace TimeLine {

// The stage view of the timeline window: an OpenGL viewport (4 samples when the display offers
// them) when a context can be made, else the plain raster viewport (the offscreen platform).
// y grows upwards; the whole stage is always fitted into the view.
//
// Playback repaints are paced: requestFrame asks for a frame, and a timer at the display's
// refresh interval paints at most one per interval, none while the previous one has not reached
// the screen (an OpenGL frame until it was swapped), and none sooner than twice the time the
// previous one kept the user-interface thread, so a slow renderer takes at most half of it.
class AnimateView : public QGraphicsView
{
    Q_OBJECT

  public:
    explicit AnimateView(QWidget* parent = nullptr);

    bool usesOpenGL() const { return m_openGL; }
    // True when this process can make and use an OpenGL context; probed once per process.
    static bool openGLAvailable();
    // Tells the scene to make a new preview item, whose GL resources belong to the new context
    // (after the view moved between the dock and full screen).
    void recreateBackgroundItem();
    // Projectors are outputting: the stage shows "Live" and the preview their live frames.
    bool running() const { return m_running; }

    // --- Paced repaints ---
    // The stage changed with the playhead: painted at the next frame that is due.
    void requestFrame();
    bool frameRequested() const { return m_frameRequested; }
    // The previous paint has not reached the screen yet.
    bool paintInFlight() const { return m_paintInFlight; }
    // The frame timer runs (only while frames are asked for).
    bool pacing() const { return m_frameTimer.isActive(); }
    // The display's refresh interval in ms (60 Hz when the screen does not say).
    int frameIntervalMs() const;
    // Runs one tick of the frame timer now (tests).
    void frameTick();

  public slots:
    void projectorsRunning(bool on);

  protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void fitStage();

    bool m_openGL = false;
    bool m_running = false;
    // Off in this program: the window's own tick repaints the stage.
    bool m_animate = false;
    QTimer m_repaintTimer;

    void paintReachedScreen();
    QTimer m_frameTimer;
    bool m_frameRequested = false;
    bool m_paintInFlight = false;
    // When the last paint began, and how long it and its way to the screen kept this thread.
    QElapsedTimer m_sinceLastPaint;
    qint64 m_lastPaintNs = 0;
    QElapsedTimer m_paintClock;
    QElapsedTimer m_inFlight;
};

} // namespace TimeLine
