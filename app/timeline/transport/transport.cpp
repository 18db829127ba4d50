#include "app/timeline/transport/transport.h"

#include "app/timeline/transport/clickablelabel.h"
#include "app/timeline/transport/timecodestatus.h"
#include "app/timeline/transport/transporthost.h"
#include "engine/output/playback/transportclock.h"

#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QShortcut>
#include <QWidget>

#include <limits>

namespace TimeLine {

namespace {
constexpr int kTickMilliseconds = 10;

// The length minus the position the tick shows; a seek far outside the show saturates.
int64_t remainingTime(int64_t length, int64_t position)
{
    int64_t remaining;
    if (!__builtin_sub_overflow(length, position, &remaining))
        return remaining;
    return position < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
} // namespace

Transport::Transport(KX::TransportClock* clock, TransportHost* host, TimeCodeStatus* timeCode,
                     QObject* parent)
    : QObject(parent), m_clock(clock), m_host(host), m_timeCode(timeCode)
{
    m_updateTimer.setInterval(kTickMilliseconds);
    connect(&m_updateTimer, &QTimer::timeout, this, &Transport::updateTimerTimeout);
}

Transport::~Transport()
{
    // The window may delete the transport before its clock: the clock must not call back.
    if (m_clock)
        m_clock->removeListener(this);
}

void Transport::setActions(const Actions& actions)
{
    m_actions = actions;
    for (QAction* action :
         {actions.play, actions.playSelection, actions.loop, actions.stop, actions.pause, actions.record})
        if (action)
            action->setCheckable(true);
    if (actions.play)
        connect(actions.play, &QAction::triggered, this, &Transport::transportPlay);
    if (actions.playSelection)
        connect(actions.playSelection, &QAction::triggered, this, &Transport::transportPlayLoop);
    if (actions.loop)
        connect(actions.loop, &QAction::triggered, this, &Transport::transportLoop);
    if (actions.stop)
        connect(actions.stop, &QAction::triggered, this, &Transport::transportStop);
    // Toggled, not triggered: writing the check mark from the clock must reach the slot too,
    // where the guard stops it.
    if (actions.pause)
        connect(actions.pause, &QAction::toggled, this, &Transport::transportPause);
    if (actions.record)
        connect(actions.record, &QAction::triggered, this, &Transport::transportRecord);
}

void Transport::setLabels(ClickableLabel* positionLabel, ClickableLabel* timeCodeLabel)
{
    if (m_positionLabel)
        disconnect(m_positionLabel, nullptr, this, nullptr);
    m_positionLabel = positionLabel;
    m_timeCodeLabel = timeCodeLabel;
    if (m_positionLabel)
        connect(m_positionLabel, &ClickableLabel::clicked, this, &Transport::positionLabelClicked);
}

void Transport::installShortcuts(QWidget* window)
{
    auto add = [&](int key, void (Transport::*slot)()) {
        auto* shortcut = new QShortcut(QKeySequence(key), window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    // F9 is left to the controller's laser enable: two bindings of one key fire neither.
    add(Qt::Key_F10, &Transport::transportRecord);
    add(Qt::Key_F11, &Transport::togglePause);
}

void Transport::togglePause()
{
    // Toggling the mark runs transportPause through its toggled signal.
    if (m_actions.pause) {
        m_actions.pause->toggle();
        return;
    }
    if (m_clock && !m_transportGuard)
        m_clock->setHold(!m_clock->held());
}

void Transport::styleStatusLabel(QLabel* label, const QString& widest)
{
    QFont font(QStringLiteral("Digital-7"));
    font.setPointSize(14);
    font.setStyleStrategy(QFont::PreferAntialias);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("padding-left: 1px; color: #BA0900;"));
    label->setFixedWidth(QFontMetrics(font).horizontalAdvance(widest) + 9);
}

namespace {
// The engine's marks of a fresh and of a stale timecode.
const char* const TimeCodeMarks[] = {QT_TRANSLATE_NOOP("TimeLine::Transport", "TCR"),
                                     QT_TRANSLATE_NOOP("TimeLine::Transport", "TC*")};

// The longer of two words, in capitals: the digital font's capitals are its widest letters.
QString longerWord(const QString& a, const QString& b)
{
    return (a.size() >= b.size() ? a : b).toUpper();
}
} // namespace

QString Transport::widestPositionText()
{
    return longerWord(tr("Pos"), tr("Rem")) + QStringLiteral(" -99:99:99.999");
}

QString Transport::widestTimeCodeText()
{
    return longerWord(tr(TimeCodeMarks[0]), tr(TimeCodeMarks[1])) + QStringLiteral(" 99:99:99:99");
}

QString Transport::positionText(int64_t position, int64_t remaining, bool showRemainingTime)
{
    if (showRemainingTime)
        return tr("Rem") + QLatin1Char(' ') + QString::fromStdString(KX::TCTime::toString(remaining));
    return tr("Pos") + QLatin1Char(' ') + QString::fromStdString(KX::TCTime::toString(position));
}

QString Transport::timeCodeText(const std::string& status)
{
    for (const char* mark : TimeCodeMarks) {
        const std::string prefix = std::string(mark) + ' ';
        if (status.compare(0, prefix.size(), prefix) == 0)
            return tr(mark) + QLatin1Char(' ') + QString::fromStdString(status.substr(prefix.size()));
    }
    return QString::fromStdString(status);
}

// --- Clock listener ---

void Transport::transportStarted()
{
    m_updateTimer.start(kTickMilliseconds);
    queueActionRefresh();
}

void Transport::transportStopped()
{
    m_updateTimer.stop();
    queueActionRefresh();
}

void Transport::transportHold(bool)
{
    queueActionRefresh();
}

void Transport::positionChanged(const int64_t*)
{
    advanceAndShow(true);
}

int64_t Transport::reservedQuery()
{
    return 0;
}

void Transport::attach(KX::TransportClock* clock)
{
    // Null: the clock is going away; every slot then does nothing.
    if (!clock)
        m_clock = nullptr;
}

void Transport::queueActionRefresh()
{
    // After the clock call that caused it has returned, whoever made it.
    QTimer::singleShot(0, this, &Transport::updateTransportActions);
}

// --- Slots ---

void Transport::updateTransportActions()
{
    if (!m_clock)
        return;
    m_transportGuard = true;
    const bool playing = m_clock->state() != KX::TransportClock::Stopped;
    const bool range = m_clock->loopRangeEnabled();
    if (m_actions.loop)
        m_actions.loop->setChecked(m_clock->loop());
    if (m_actions.play)
        m_actions.play->setChecked(playing && !range);
    if (m_actions.playSelection)
        m_actions.playSelection->setChecked(playing && range);
    if (m_actions.stop)
        m_actions.stop->setChecked(!playing);
    if (m_actions.pause)
        m_actions.pause->setChecked(m_clock->held() && !m_clock->releasing());
    m_transportGuard = false;
}

void Transport::seek(int64_t time)
{
    m_clock->setPosition(&time);
}

void Transport::transportPlay()
{
    if (m_transportGuard || !m_clock)
        return;
    if (m_host)
        m_host->clearCurrentItem();
    // The range goes off before the seek: a playing clock would clamp 0 to the loop start.
    m_clock->setLoopRangeEnabled(false);
    seek(0);
    m_clock->start();
    updateTransportActions();
}

void Transport::transportPlayLoop()
{
    if (m_transportGuard || !m_clock)
        return;
    m_clock->setLoopRangeEnabled(true);
    if (m_clock->position() >= m_clock->loopEnd())
        seek(m_clock->loopStart());
    if (m_clock->position() < m_clock->loopStart())
        seek(m_clock->loopStart());
    m_clock->start();
    updateTransportActions();
}

void Transport::transportLoop()
{
    if (m_clock && m_actions.loop)
        m_clock->setLoop(m_actions.loop->isChecked());
}

void Transport::transportStop()
{
    if (m_transportGuard || !m_clock)
        return;
    if (m_host)
        m_host->editClearSelection();
    m_clock->stopAndNotify();
    updateTransportActions();
}

void Transport::transportPause()
{
    if (m_transportGuard || !m_clock)
        return;
    m_clock->setHold(m_actions.pause && m_actions.pause->isChecked());
    updateTransportActions();
}

void Transport::transportRecord() {}

void Transport::mp3search(TCTime t)
{
    if (m_transportGuard || !m_clock)
        return;
    seek(t.value());
}

void Transport::updateTimerTimeout()
{
    advanceAndShow(false);
}

void Transport::advanceAndShow(bool always)
{
    if (!m_clock)
        return;
    // The clock's end handling seeks it, and the seek runs this tick again from inside the
    // update: advancing there once more would recurse without end on an empty or inverted
    // range, or a backward clock at the top of its range.
    if (!m_advancing) {
        m_advancing = true;
        m_clock->update();
        m_advancing = false;
    }
    const int64_t p = m_clock->position();
    const int64_t length = m_clock->length();
    // A held clock ticks on the same position: repainting the stage and the items view for it
    // would keep a core busy for a picture that did not change.
    if (!always && m_shown && p == m_shownPosition && length == m_shownLength)
        return;
    m_shown = true;
    m_shownPosition = p;
    m_shownLength = length;
    if (m_positionLabel)
        m_positionLabel->setText(positionText(p, remainingTime(length, p), m_showRemainingTime));
    if (m_host) {
        m_host->movePlayhead(p);
        m_host->playheadChanged(p);
        m_host->repaintScene();
    }
}

void Transport::positionLabelClicked()
{
    m_showRemainingTime = !m_showRemainingTime;
    advanceAndShow(true);
}

void Transport::updateTcLabel()
{
    if (m_timeCodeLabel)
        m_timeCodeLabel->setText(m_timeCode ? timeCodeText(m_timeCode->statusText()) : QString());
}

} // namespace TimeLine
