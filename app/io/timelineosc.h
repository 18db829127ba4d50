#pragma once

#include "engine/io/osc/codec/oscargument.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QSettings;

namespace KX {
class FramePlayer;
class ShowFileItem;
class TransportClock;
namespace OSC {
class OscNode;
}
} // namespace KX

namespace TimeLine {

// What the timeline remote drives: the act at the root of the window's items view (null while it
// shows none), the window's clock and its player. None is owned.
struct TimelineOscTargets
{
    std::function<KX::ShowFileItem*()> act;
    KX::TransportClock* clock = nullptr;
    KX::FramePlayer* player = nullptr;
};

// The OSC remote of the timeline window: "/vantorel/timeline/seek", "start", "stop", "pause" and
// "variables/<name>" drive the window's clock and its player's show variables. It is off until
// the user turns it on ("osc/tlRemote", default false, written back when the remote goes). Which
// senders reach it, and on which interface, is the OSC node's business (loopback by default).
// The remote never touches the laser enable: a stopped master switch stays stopped.
//
// Main thread only: the node emits from its socket handler on the event loop.
class TimelineOsc : public QObject
{
    Q_OBJECT

  public:
    static const char* const AddressPrefix; // "/vantorel/timeline/"

    using Targets = TimelineOscTargets;

    // node: the application's OSC node (null: the remote hears nothing). settings: where the
    // switch is kept (null: the application's store). Neither is owned; both outlive the remote.
    explicit TimelineOsc(KX::OSC::OscNode* node = nullptr, QSettings* settings = nullptr);
    ~TimelineOsc() override;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    // The owning window; set right after it made the remote.
    void setEditor(QObject* editor, Targets targets = Targets());
    QObject* editor() const { return m_editor; }

  public slots:
    void oscReceived(QString path, std::vector<KX::OSC::OscArgument> arguments);

  private:
    void setVariables(const QString& path, const std::vector<KX::OSC::OscArgument>& arguments,
                      KX::ShowFileItem& show);

    bool m_enabled = false;
    QObject* m_editor = nullptr;
    Targets m_targets;
    QSettings* m_settings = nullptr;
};

} // namespace TimeLine
