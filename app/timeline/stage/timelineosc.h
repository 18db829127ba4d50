#pragma once

#include <QObject>

namespace TimeLine {

// The OSC remote of the timeline window. It reads whether the user turned it on ("osc/tlRemote",
// off until then) and keeps the editor it is given; it drives nothing yet.
class TimelineOsc : public QObject
{
    Q_OBJECT

  public:
    TimelineOsc();

    bool enabled() const { return m_enabled; }
    void setEditor(QObject* editor);
    QObject* editor() const { return m_editor; }

  private:
    bool m_enabled = false;
    QObject* m_editor = nullptr;
};

} // namespace TimeLine
