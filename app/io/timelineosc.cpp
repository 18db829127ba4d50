#include "app/io/timelineosc.h"

#include "engine/io/osc/oscnode.h"
#include "engine/model/namedvaluelist.h"
#include "engine/model/showfileitem.h"
#include "engine/model/timeline/act.h"
#include "engine/model/typeids.h"
#include "engine/output/playback/frameplayer.h"
#include "engine/output/playback/transportclock.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace TimeLine {

const char* const TimelineOsc::AddressPrefix = "/vantorel/timeline/";

namespace {

const QString kEnabledKey = QStringLiteral("osc/tlRemote");

QString address(const char* name)
{
    return QLatin1String(TimelineOsc::AddressPrefix) + QLatin1String(name);
}

// The first argument as a number; nothing when there is none or it is not finite. A numeric tag
// without a value is one whose data was NaN, infinite or cut off: it must not read as 0 and seek
// to the start. Tags that carry no data (T, F, N, I) read as 0. "nan" as a string converts to NaN,
// which would pass any clamp.
std::optional<double> firstNumber(const std::vector<KX::OSC::OscArgument>& arguments)
{
    if (arguments.empty())
        return std::nullopt;
    const KX::OSC::OscArgument& first = arguments.front();
    if (!first.value.isValid() && first.type != 0 && std::strchr("ihtfdcmr", first.type))
        return std::nullopt;
    const double value = first.value.toDouble();
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// Start, stop and pause act on no argument or on a first argument above one half.
bool switchedOn(const std::vector<KX::OSC::OscArgument>& arguments)
{
    if (arguments.empty())
        return true;
    const std::optional<double> value = firstNumber(arguments);
    return value && *value > 0.5;
}

} // namespace

TimelineOsc::TimelineOsc(KX::OSC::OscNode* node, QSettings* settings) : QObject(nullptr), m_settings(settings)
{
    if (node)
        connect(node, &KX::OSC::OscNode::oscReceived, this, &TimelineOsc::oscReceived);
    m_enabled = (m_settings ? m_settings->value(kEnabledKey, false) : QSettings().value(kEnabledKey, false)).toBool();
}

TimelineOsc::~TimelineOsc()
{
    if (m_settings)
        m_settings->setValue(kEnabledKey, m_enabled);
    else
        QSettings().setValue(kEnabledKey, m_enabled);
}

void TimelineOsc::setEditor(QObject* editor, Targets targets)
{
    m_editor = editor;
    m_targets = std::move(targets);
}

void TimelineOsc::oscReceived(QString path, std::vector<KX::OSC::OscArgument> arguments)
{
    if (!m_enabled || !m_targets.act)
        return;
    KX::ShowFileItem* act = m_targets.act();
    KX::ShowFileItem* show = act ? act->parent() : nullptr;
    if (!show || act->typeId() != KX::Act::kTypeId)
        return;

    setVariables(path, arguments, *show);

    KX::TransportClock* clock = m_targets.clock;
    if (!clock)
        return;
    if (KX::OSC::OscNode::matches(address("seek"), path)) {
        if (const std::optional<double> value = firstNumber(arguments)) {
            const auto& timeline = static_cast<const KX::Act&>(*act);
            const double f = std::clamp(*value, 0.0, 1.0);
            const double span = static_cast<double>(timeline.endTime - timeline.startTime);
            const int64_t position = timeline.startTime + static_cast<int64_t>(std::trunc(span * f));
            clock->setPosition(&position);
        }
    }
    if (KX::OSC::OscNode::matches(address("start"), path) && switchedOn(arguments))
        clock->start();
    if (KX::OSC::OscNode::matches(address("stop"), path) && switchedOn(arguments))
        clock->stopAndNotify();
    if (KX::OSC::OscNode::matches(address("pause"), path) && switchedOn(arguments))
        clock->setHold(!clock->held());
}

// All variables one message names take effect together, from the next rendered frame on.
void TimelineOsc::setVariables(const QString& path, const std::vector<KX::OSC::OscArgument>& arguments,
                               KX::ShowFileItem& show)
{
    KX::FramePlayer* player = m_targets.player;
    const std::optional<double> value = firstNumber(arguments);
    if (!player || !value)
        return;
    KX::ShowFileItem* folder = show.firstChildOfType(static_cast<uint32_t>(KX::TypeId::Variables));
    if (!folder)
        return;
    std::optional<KX::NamedValueList> variables;
    for (unsigned i = 0; i < folder->childCount(); ++i) {
        const std::string name = folder->child(i)->pathName();
        if (!KX::OSC::OscNode::matches(address("variables/") + QString::fromStdString(name), path))
            continue;
        if (!variables)
            variables = player->variables();
        variables->set(name, *value);
    }
    if (variables)
        player->setVariables(*variables);
}

} // namespace TimeLine
