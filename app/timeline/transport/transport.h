#pragma once

#include "engine/io/tctime.h"
#include "engine/output/playback/transportdevice.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <string>

class QAction;
class QLabel;
class QWidget;

namespace TimeLine {

class ClickableLabel;
class TimeCodeStatus;
class TransportHost;

// The timeline editor's transport: the Play, Play Selection, Loop, Stop, Pause and Record slots,
// the check marks of their actions kept in step with the clock, the 10 ms display tick and the
// position and timecode labels. The window adds it to the window's clock as the last listener;
// it holds no play state beyond the guard, the remaining-time switch and the tick timer:
// everything shown is read from the clock. Main thread only.
class Transport : public QObject, public KX::TransportDevice
{
    Q_OBJECT

  public:
    // The window's checkable actions; any may be null.
    struct Actions
    {
        QAction* play = nullptr;
        QAction* playSelection = nullptr;
        QAction* loop = nullptr;
        QAction* stop = nullptr;
        QAction* pause = nullptr;
        QAction* record = nullptr;
    };

    // None of the three is owned. The transport does not add itself to the clock (the window
    // registers the listeners in order) but leaves it when deleted, and forgets a clock that is
    // destroyed first. Host and status must outlive the transport.
    Transport(KX::TransportClock* clock, TransportHost* host, TimeCodeStatus* timeCode,
              QObject* parent = nullptr);
    ~Transport() override;

    // --- Wiring by the window ---
    void setActions(const Actions& actions);
    const Actions& actions() const { return m_actions; }
    void setLabels(ClickableLabel* positionLabel, ClickableLabel* timeCodeLabel);
    // F10 record and F11 toggling pause as shortcuts of the window. F9 is not bound here: it is
    // the controller's laser enable.
    void installShortcuts(QWidget* window);
    // The status-bar look: "Digital-7" at 14 points, dark red, as wide as `widest` plus 9 pixels.
    static void styleStatusLabel(QLabel* label, const QString& widest);
    // The longest texts the labels can show, in the interface language.
    static QString widestPositionText();
    static QString widestTimeCodeText();

    // --- Display ---
    // "Pos " and the position, or "Rem " and the remaining time.
    static QString positionText(int64_t position, int64_t remaining, bool showRemainingTime);
    // The timecode status ("TCR " or "TC* " and the code) with its mark in the interface language.
    static QString timeCodeText(const std::string& status);
    bool showRemainingTime() const { return m_showRemainingTime; }
    bool transportGuard() const { return m_transportGuard; }
    const QTimer& updateTimer() const { return m_updateTimer; }

    // --- Clock listener ---
    void transportStarted() override;
    void transportStopped() override;
    void transportHold(bool held) override;
    void positionChanged(const int64_t* position) override;
    int64_t reservedQuery() override;
    void attach(KX::TransportClock* clock) override;

  public slots:
    void transportPlay();
    void transportPlayLoop();
    void transportLoop();
    void transportStop();
    void transportPause();
    void transportRecord();
    void updateTransportActions();
    void mp3search(TCTime t);
    void updateTimerTimeout();
    void positionLabelClicked();
    void updateTcLabel();

  private:
    void queueActionRefresh();
    // F11: toggles the pause mark (the clock's hold when there is no pause action).
    void togglePause();
    void seek(int64_t time);
    // The display tick: advances the clock, then shows its position. The timer's tick shows
    // nothing when position and length are those last shown; a seek or a label click always
    // shows.
    void advanceAndShow(bool always);

    KX::TransportClock* m_clock;
    TransportHost* m_host;
    TimeCodeStatus* m_timeCode;
    Actions m_actions;
    ClickableLabel* m_positionLabel = nullptr;
    ClickableLabel* m_timeCodeLabel = nullptr;
    bool m_transportGuard = false;
    bool m_showRemainingTime = false;
    bool m_advancing = false;
    // What the display last showed.
    bool m_shown = false;
    int64_t m_shownPosition = 0;
    int64_t m_shownLength = 0;
    QTimer m_updateTimer;
};

} // namespace TimeLine
