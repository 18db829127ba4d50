/*
 * Reads the on/off setting once, at construction; a later change to it does not reach an existing
 * object.
 */
#include "app/timeline/stage/timelineosc.h"

#include <QSettings>

namespace TimeLine {

TimelineOsc::TimelineOsc() : QObject(nullptr)
{
    m_enabled = QSettings().value(QStringLiteral("osc/tlRemote"), false).toBool();
}

void TimelineOsc::setEditor(QObject* editor) { m_editor = editor; }

} // namespace TimeLine
