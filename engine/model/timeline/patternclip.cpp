/*
 * Plays the first act of a linked pattern inside this clip, as picture, lighting or sound. render
 * and lightingPresetAt map the timeline time to a local time, enter a NestingGuard, ask the act
 * for its result at its start time plus the local time, and merge that into the caller's frame or
 * preset; mixAudio hands the act a frame offset from the clip's start instead. Acts may hold
 * further pattern clips, so these calls can recurse, and thread-local counters shared by the
 * guards bound the walk.
 */
#include "engine/model/timeline/patternclip.h"

#include "engine/effects/timearithmetic.h"
#include "engine/geometry/frames/frame.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/lighting/preset.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/model/namedlink.h"
#include "engine/model/projectionbus.h"
#include "engine/model/show.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/linklookup.h"
#include "engine/model/timeline/playtiming.h"
#include "engine/model/typeids.h"

namespace KX {

namespace {

// Patterns entered by the render, lighting or audio walk on this thread, and the patterns
// played since the outermost one was entered.
thread_local int nesting = 0;
thread_local int expansions = 0;

// Bounds one walk through nested patterns: its depth, and its breadth, since every level may
// hold many pattern clips and their count multiplies.
class NestingGuard
{
  public:
    NestingGuard()
    {
        // A depth of zero means that a new walk begins on this thread, so the count left by the
        // previous walk is dropped.
        if (nesting == 0)
            expansions = 0;
        // The depth limit alone would not do: with ten pattern clips on each level, four levels
        // already make 1 + 10 + 100 + 1000 = 1111 patterns, far below depth 16 but over the 1024
        // allowed.
        m_entered = nesting < PatternClip::maxNesting && expansions < PatternClip::maxExpansions;
        if (m_entered) {
            ++nesting;
            ++expansions;
        }
    }
    ~NestingGuard()
    {
        // A refused guard never raised the depth and must not lower it. expansions stays as it is,
        // so that patterns played side by side add up.
        if (m_entered)
            --nesting;
    }
    // A copied guard would lower the depth a second time when destroyed.
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    bool entered() const { return m_entered; }

  private:
    bool m_entered = false;
};

int64_t durationOf(const Act& act)
{
    // Saturating keeps extreme act times from wrapping around into a wrong duration.
    return saturatingSub(act.endTime, act.startTime);
}

} // namespace

PatternClip::PatternClip() : TrackItem(kClassVersion, true) {}

PatternClip::~PatternClip() = default;

// --- Fields ------------------------------------------------------------------------------------

void PatternClip::setPattern(Show* pattern)
{
    {
        WriteLocker lock(this);
        beginBatch();
        NamedLink::replace(*this, m_pattern, m_patternName, pattern);
        endBatch();
    }
    changed();
}

void PatternClip::setReferences(const std::vector<ProjectionBus*>& busses)
{
    WriteLocker lock(this);
    beginBatch();
    m_busses.set(*this, busses);
    endBatch();
}

void PatternClip::setPlayMode(int32_t mode)
{
    {
        WriteLocker lock(this);
        m_playMode = mode;
    }
    changed();
}

void PatternClip::setSpeed(double speed)
{
    {
        WriteLocker lock(this);
        m_speed = speed;
    }
    changed();
}

void PatternClip::setFitToClip(bool fit)
{
    {
        WriteLocker lock(this);
        m_fitToClip = fit;
    }
    changed();
}

const Act* PatternClip::patternAct() const
{
    // Null comes back without a pattern, and also when the pattern has no act, since a
    // dynamic_cast of null is null.
    return m_pattern ? dynamic_cast<const Act*>(m_pattern->firstChildOfType(TypeId::Act)) : nullptr;
}

bool PatternClip::localTimeAt(const int64_t& time, int64_t& local) const
{
    const Act* act = patternAct();
    if (!act)
        return false;
    const int64_t duration = durationOf(*act);
    // The last local time is one below the duration, so a held act of 5000000 stays at 4999999,
    // still inside the act.
    return PlayTiming::localTime(*this, time, duration, m_fitToClip, m_speed, m_playMode,
                                 saturatingSub(duration, 1), local);
}

// --- Timeline operations -----------------------------------------------------------------------

bool PatternClip::render(Frame& frame, const int64_t& time, const RenderSettings& settings,
                         const RenderContext& context) const
{
    int64_t local = 0;
    if (!localTimeAt(time, local))
        return false;
    // Entered only after the time test, so clips that play nothing at this time do not use up
    // expansions. The guard must live until the act has rendered, because nested patterns count on
    // the raised depth.
    NestingGuard guard;
    if (!guard.entered())
        return false;
    const Act* act = patternAct();
    // The act is not null here, as localTimeAt has already found it. Local time counts from the
    // act's own start: a start of 1000000 and a local time of 250000 render the act at 1250000.
    std::unique_ptr<Frame> part = act->renderFrameAt(saturatingAdd(act->startTime, local), settings, context);
    frame.moveObjectsFrom(*part);
    return true;
}

bool PatternClip::lightingPresetAt(Lighting::Preset& preset, const int64_t& time,
                                   const RenderSettings& settings, const RenderContext& context) const
{
    int64_t local = 0;
    if (!localTimeAt(time, local))
        return false;
    NestingGuard guard;
    if (!guard.entered())
        return false;
    const Act* act = patternAct();
    std::unique_ptr<Lighting::Preset> part =
        act->lightingPresetAt(saturatingAdd(act->startTime, local), settings, context);
    // The nested result is merged into the caller's preset instead of replacing it, so what was
    // gathered before takes part.
    preset.merge(*part);
    return true;
}

bool PatternClip::mixAudio(int64_t startFrame, AudioBuffer& buffer) const
{
    const Act* act = patternAct();
    if (!act || buffer.sampleRate() <= 0)
        return false;
    // The pattern's audio runs from the clip's start; play mode, speed and fit do not apply.
    const int64_t e = saturatingSub(startFrame, AudioBuffer::frameAt(startTime(), buffer.sampleRate()));
    if (e < 0)
        return false;
    NestingGuard guard;
    if (!guard.entered())
        return false;
    // At 48000 frames per second a clip starting at two seconds begins at frame 96000, so a buffer
    // starting at frame 100800 asks the act for audio from frame 4800.
    act->mixAudio(e, buffer);
    return true;
}

bool PatternClip::isOnBus(const ShowFileItem* bus) const
{
    return m_busses.contains(bus);
}

// --- Item operations ---------------------------------------------------------------------------

void PatternClip::writeData(BlockFile& file) const
{
    TrackItem::writeData(file);
    file.writeString(m_pattern ? m_pattern->pathName() : m_patternName);
    m_busses.write(file);
    file.writeBool(m_fitToClip);
    file.writeDouble(m_speed);
    file.writeUInt32(static_cast<uint32_t>(m_playMode));
}

void PatternClip::readData(BlockFile& file)
{
    // Only the name is read, and resolveLinks looks for a pattern only while this pointer is null.
    m_pattern = nullptr;
    TrackItem::readData(file);
    m_patternName = file.readString();
    m_busses.read(file);
    m_fitToClip = file.readBool();
    m_speed = readDoubleInRange(file, MinSpeed, MaxSpeed, 1.0, "clip speed");
    m_playMode = static_cast<int32_t>(file.readUInt32());
}

void PatternClip::copyData(const ShowFileItem& other)
{
    const auto* clip = dynamic_cast<const PatternClip*>(&other);
    // The source must be another clip, because this clip's link is released before the source's is
    // read.
    if (!clip || clip == this)
        return;
    TrackItem::copyData(other);
    releaseLink(m_pattern);
    if (clip->m_pattern) {
        m_patternName.clear();
        m_pattern = clip->m_pattern;
        addLink(m_pattern);
    } else {
        m_patternName = clip->m_patternName;
    }
    m_busses.copyFrom(*this, clip->m_busses);
    m_playMode = clip->m_playMode;
    m_speed = clip->m_speed;
    m_fitToClip = clip->m_fitToClip;
}

void PatternClip::linkRemoved(ShowFileItem* target)
{
    // A target that is not the pattern is passed on to the bus references, which hold the clip's
    // other links.
    if (target && target == m_pattern) {
        m_pattern = nullptr;
        m_patternName.clear();
    } else {
        m_busses.removed(target);
    }
    TrackItem::linkRemoved(target);
}

void PatternClip::resolveLinks()
{
    const ShowFileItem* show = enclosingItemOfType(this, TypeId::Show);
    if (!show)
        return;
    WriteLocker lock(this);
    beginBatch();
    if (!m_pattern) {
        const ShowFileItem* folder = show->firstChildOfType(TypeId::Patterns);
        // Once linked, the pointer supplies the path name for writeData, so the stored name is
        // cleared; if the lookup fails it stays for a later attempt.
        if (NamedLink::link(*this, m_pattern, folder, m_patternName))
            m_patternName.clear();
        changed();
    }
    // The busses are resolved whether or not the pattern was already linked.
    if (m_busses.resolve(*this, show->firstChildOfType(TypeId::ProjectionBusses)))
        changed();
    TrackItem::resolveLinks();
    endBatch();
}

void PatternClip::unresolveLinks()
{
    WriteLocker lock(this);
    m_busses.unresolve(*this);
    NamedLink::unresolve(*this, m_pattern, m_patternName, NamedLink::Stored::PathName);
    TrackItem::unresolveLinks();
}

int PatternClip::typeId() const
{
    return kTypeId;
}

} // namespace KX
