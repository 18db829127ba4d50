/*
 * Plays either an act or a sequence of frames as an output source. renderFrame turns one pass into
 * output points, region by region, while mixAudio and currentPreset deliver an act's sound and
 * lighting at the transport clock's position. Setters, start and stop change the state under the
 * player's exclusive lock, and rendering holds that lock shared; the step and audio positions,
 * which change during rendering, have a mutex of their own that is taken after the player's lock.
 * start and stop leave the manager's list of sources to a registration that runs after the write.
 */
#include "engine/output/playback/frameplayer.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/outputgeometrystore.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/lighting/preset.h"
#include "engine/model/modelreadlocker.h"
#include "engine/model/namedvaluelist.h"
#include "engine/model/projectionbus.h"
#include "engine/model/projectionregion.h"
#include "engine/model/timeline/act.h"
#include "engine/model/typeids.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/playback/transportclock.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/regionfactors.h"
#include "engine/output/projector/regionrender.h"
#include "engine/output/render/outputgeometry.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"

#include <algorithm>
#include <limits>

namespace KX {

namespace {

OutputPoint defaultPoint()
{
    return OutputPoint(0.0, 0.0, 0.0, 0xff000000u, 0);
}

}  // namespace

// The player's place in its manager, shared with the registrations handed over to run after an
// edit, which find the player gone once it is destroyed.
struct FramePlayer::Registration
{
    // Lock 1 of the order.
    std::mutex mutex;
    // Cleared by the player's destructor, after which a sync still queued does nothing.
    FramePlayer* player = nullptr;
    // The manager that holds the player as a source.
    ProjectorManager* registered = nullptr;

    // Brings the manager in line with the player: a source while it runs, none once it stopped.
    void sync()
    {
        // Held until the manager has returned, so the destructor, which takes the same mutex,
        // waits and the player cannot go away during the call.
        std::lock_guard<std::mutex> lock(mutex);
        if (!player)
            return;
        ProjectorManager* current;
        bool running;
        {
            // Both values are copied under one lock so that they belong together, and the lock is
            // released before the manager is entered.
            std::shared_lock<GatedSharedMutex> state(player->m_lock);
            current = player->m_manager;
            running = player->m_running;
        }
        // An owner that sets another manager, or none, before its manager goes takes the
        // registration with it.
        if (registered != current)
            registered = nullptr;
        // Compares states instead of replaying events: after a start and a stop in quick
        // succession, both syncs find nothing running and nothing registered, and do nothing.
        if (running && current && !registered) {
            registered = current;
            current->addSource(player);
        } else if (!running && registered) {
            registered = nullptr;
            current->removeSource(player);
        }
    }
};

FramePlayer::FramePlayer() : m_registration(std::make_shared<Registration>())
{
    m_registration->player = this;
}

FramePlayer::~FramePlayer()
{
    std::lock_guard<std::mutex> lock(m_registration->mutex);
    m_registration->player = nullptr;
    ProjectorManager* registered = m_registration->registered;
    m_registration->registered = nullptr;
    // Only the manager still set on the player is called; one that was replaced or taken away may
    // no longer exist.
    if (registered && registered == m_manager)
        registered->removeSource(this);
}

// The queued function shares ownership of the registration and not of the player, so it may run
// after the player is destroyed.
void FramePlayer::registerAfterWrite(ProjectorManager* manager)
{
    // Under the tree's write lock the manager is not entered: the player renders nothing once
    // stopped, and its registration follows when the lock is released.
    if (manager)
        manager->runAfterWrite([registration = m_registration] { registration->sync(); });
}

void FramePlayer::setProjectorManager(ProjectorManager* manager)
{
    std::unique_lock<GatedSharedMutex> lock(m_lock);
    m_manager = manager;
}

void FramePlayer::setAct(Act* act)
{
    std::unique_lock<GatedSharedMutex> lock(m_lock);
    m_act = act;
}

void FramePlayer::setProjector(Projector* projector)
{
    std::unique_lock<GatedSharedMutex> lock(m_lock);
    m_projector = projector;
}

void FramePlayer::setSequence(Sequence* sequence, const std::vector<uint32_t>& frameOrder)
{
    std::unique_lock<GatedSharedMutex> lock(m_lock);
    m_sequence = sequence;
    m_frameOrder = frameOrder;
    finished = false;
    m_shownRow = -1;
    // Only the step counter goes back here. The time origin moves when start or restart has been
    // called and the next pass renders.
    std::lock_guard<std::mutex> step(m_stepMutex);
    m_stepCounter = 0;
}

void FramePlayer::setTargetName(const std::string& name)
{
    ProjectorManager* manager;
    {
        std::unique_lock<GatedSharedMutex> lock(m_lock);
        m_targetName = name;
        manager = m_manager;
    }
    // The manager is called with the player's lock released, for the reason given in start.
    if (manager && m_running)
        manager->rerouteAll();
}

void FramePlayer::setFrameRate(double framesPerSecond)
{
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (!(framesPerSecond > 0.0))
        return;
    // Microseconds for each frame: 25 frames per second give 40 000, and 30 give 33 333 once the
    // fraction is cut off.
    const double period = 1000000.0 / framesPerSecond;
    std::unique_lock<GatedSharedMutex> lock(m_lock);
    // Very high rates would give a period of 0, which the stepping divides by; very low ones a
    // period the signed time arithmetic of the stepping cannot hold.
    constexpr double longest = double(std::numeric_limits<int64_t>::max() / 2);
    m_framePeriod = period >= 1.0 ? (period < longest ? uint64_t(period) : uint64_t(longest)) : 1u;
}

void FramePlayer::setFramePeriodMs(uint32_t ms)
{
    std::unique_lock<GatedSharedMutex> lock(m_lock);
    // Limits the period to 5 .. 100 000 ms, so 0 ms becomes 5 000 µs and the stepping never
    // divides by zero.
    m_framePeriod = uint64_t(std::min<uint32_t>(std::max<uint32_t>(ms, 5), 100000)) * 1000u;
}

void FramePlayer::setVariables(const NamedValueList& variables)
{
    // The copy is made before locking, and after the swap the old list is freed once the lock is
    // released, which keeps rendering blocked only briefly.
    auto copy = std::make_unique<NamedValueList>(variables);
    std::unique_lock<GatedSharedMutex> lock(m_lock);
    m_variables.swap(copy);
}

NamedValueList FramePlayer::variables() const
{
    std::shared_lock<GatedSharedMutex> lock(m_lock);
    return m_variables ? *m_variables : NamedValueList();
}

void FramePlayer::addListener(FrameListener* listener)
{
    std::unique_lock<GatedSharedMutex> lock(m_lock);
    m_listeners.add(listener);
}

void FramePlayer::start()
{
    // Registration runs outside the player's lock: a pass of a projector thread holds its source
    // mutex and then takes the player's lock, so the manager must never be entered under it.
    ProjectorManager* manager;
    {
        std::unique_lock<GatedSharedMutex> lock(m_lock);
        {
            // Set before the check for a running player, so that start on a running player begins
            // again from the top. The new origin is taken by the next pass, which knows the render
            // time.
            std::lock_guard<std::mutex> step(m_stepMutex);
            m_restartPending = true;
            m_audioResyncPending = true;
        }
        if (m_running)
            return;
        m_running = true;
        m_stopped = false;
        manager = m_manager;
    }
    registerAfterWrite(manager);
}

void FramePlayer::stop()
{
    ProjectorManager* manager;
    {
        // The exclusive lock waits for a render pass in progress, which holds the lock shared
        // throughout; passes after it see m_stopped and add no points.
        std::unique_lock<GatedSharedMutex> lock(m_lock);
        if (!m_running)
            return;
        m_running = false;
        m_stopped = true;
        manager = m_manager;
    }
    registerAfterWrite(manager);
}

void FramePlayer::restart()
{
    std::unique_lock<GatedSharedMutex> lock(m_lock);
    std::lock_guard<std::mutex> step(m_stepMutex);
    m_restartPending = true;
    m_audioResyncPending = true;
}

uint64_t FramePlayer::framePeriod() const
{
    std::shared_lock<GatedSharedMutex> lock(m_lock);
    return m_framePeriod;
}

bool FramePlayer::isRunning() const
{
    return m_running;
}

bool FramePlayer::hasAct() const
{
    std::shared_lock<GatedSharedMutex> lock(m_lock);
    return m_act != nullptr;
}

// Takes the step mutex, which is not recursive, so a caller must not hold it already.
int64_t FramePlayer::startTime() const
{
    std::lock_guard<std::mutex> step(m_stepMutex);
    return m_startTime;
}

Frame* FramePlayer::frameDue(int64_t time)
{
    std::shared_lock<GatedSharedMutex> lock(m_lock);
    return frameDueLocked(time);
}

// Picks the frame for time t; the caller holds the player's lock, but not the step mutex. With a
// frame order a counter is moved on by the periods passed, otherwise the index follows directly
// from the time since the start. Null means that the player is not running, that there are no
// frames, or that a run without loop is over, which also sets finished.
Frame* FramePlayer::frameDueLocked(int64_t t)
{
    if (!m_running || !m_sequence)
        return nullptr;
    const ShowFileItem* frames = m_sequence->firstChildOfType(TypeId::Frames);
    if (!frames || frames->childCount() == 0)
        return nullptr;
    const uint64_t n = frames->childCount();
    uint64_t k;
    std::lock_guard<std::mutex> step(m_stepMutex);
    if (!m_frameOrder.empty()) {
        const uint64_t m = m_frameOrder.size();
        // There and back without repeating the two ends: 4 rows give 6 steps, 0 1 2 3 2 1. With
        // one or two rows there is nothing between the ends, so the cycle is the plain order.
        const uint64_t cycle = bounce && m > 2 ? m + (m - 2) : m;
        // Steps follow the clock, not the renders: a late render skips the steps it missed, so
        // that a render slower than the period never slows the chosen rate down.
        const int64_t period = int64_t(m_framePeriod);
        if (t - m_lastStepTime >= period) {
            const uint64_t steps = uint64_t((t - m_lastStepTime) / period);
            // Moves on by whole periods only and keeps the rest: with a period of 40 000 and 100
            // 000 µs passed, 2 steps are taken and 20 000 µs count towards the next.
            m_lastStepTime += int64_t(steps) * period;
            const uint64_t counter = m_stepCounter;
            // With loop the counter may pass the cycle and is wrapped below. Without it the
            // counter stops at the cycle's length, which marks the run as over however late the
            // render comes.
            m_stepCounter = loop ? uint32_t(counter + steps % cycle)
                                 : uint32_t(std::min<uint64_t>(counter + std::min<uint64_t>(steps, cycle), cycle));
        }
        if (m_stepCounter >= cycle) {
            if (!loop) {
                finished = true;
                return nullptr;
            }
            m_stepCounter %= uint32_t(cycle);
        }
        uint64_t c = m_stepCounter;
        // Folds the way back onto the rows: with m = 4, step 4 gives row 2 and step 5 gives row 1.
        if (bounce && c >= m)
            c = 2 * m - 2 - c;
        // Mirrored after the fold, so a reversed bounce over 4 rows runs 3 2 1 0 1 2.
        if (reverse)
            c = m - 1 - c;
        // An order entry beyond the last frame wraps round: entry 7 with 5 frames shows frame 2.
        k = m_frameOrder[c] % n;
    } else {
        const int64_t e = (t - m_startTime) / int64_t(m_framePeriod);
        if (uint64_t(e) < n) {
            k = uint64_t(e);
        } else if (loop) {
            k = uint64_t(e) % n;
        } else {
            finished = true;
            return nullptr;
        }
        if (reverse)
            k = n - 1 - k;
    }
    // The row among the sequence's frames, not the place in the frame order.
    m_shownRow = int(k);
    return dynamic_cast<Frame*>(frames->child(unsigned(k)));
}

// --- Transport device -------------------------------------------------------------------------

void FramePlayer::transportStarted()
{
    start();
}

void FramePlayer::transportStopped()
{
    stop();
}

void FramePlayer::transportHold(bool)
{
    // A held clock is noticed when audio is mixed.
    std::unique_lock<GatedSharedMutex> lock(m_lock);
}

// The position passed in is not used: an act's rendering and sound ask the clock itself, and a
// sequence begins again at its first step.
void FramePlayer::positionChanged(const int64_t*)
{
    restart();
}

int64_t FramePlayer::reservedQuery()
{
    return -startTime();
}

void FramePlayer::attach(TransportClock* clock)
{
    std::unique_lock<GatedSharedMutex> lock(m_lock);
    m_clock = clock;
}

// --- Output source ----------------------------------------------------------------------------

void FramePlayer::renderFrame(const RenderSettings* settings, RenderContext& context, const int64_t* time,
                              OutputPointList& points)
{
    if (!settings || !time)
        return;
    // Held for the whole pass, so the act, the sequence and the variables, which the context
    // refers to by plain pointer, cannot be exchanged while they are in use.
    std::shared_lock<GatedSharedMutex> lock(m_lock);
    // Stopped under an edit, the player is still a source until the edit ends.
    if (m_stopped)
        return;
    RenderSettings s = *settings;
    // The rate is a divisor below, so it must not be 0.
    s.pointsPerSecond = std::max<uint32_t>(1, s.pointsPerSecond);
    ShowFileItem* folder = s.projector ? s.projector->mappings() : nullptr;
    context.bus = nullptr;
    context.variables = m_variables.get();
    // Points already in the list are scanned first, so this content appears later by their scan
    // time: 600 points at 30 000 per second shift it by 20 000 µs.
    const int64_t ts = int64_t(uint64_t(points.size()) * 1000000u / s.pointsPerSecond) + *time;
    // An act follows the transport clock, not the render time, and stays at 0 without a clock.
    const int64_t actTime = m_act && m_clock ? m_clock->position() : 0;
    OutputPartList parts;
    OutputPointList regionPoints;
    const unsigned regions = folder ? folder->childCount() : 0;
    for (unsigned i = 0; i < regions; ++i) {
        const auto* region = dynamic_cast<const ProjectionRegion*>(folder->child(i));
        if (!region)
            continue;
        // Each region works on its own copy of the context, so changes made for one do not reach
        // the next. Only the beam is carried on, by hand, below.
        RenderContext c = context;
        parts.clear();
        regionPoints.clear();
        renderRegion(s, c, m_act ? actTime : ts, parts, *region);
        sampleFrame(s, c.beam, regionPoints, parts);
        if (regionPoints.empty())
            continue;
        OutputGeometry geometry;
        if (!skipRegionGeometry)
            assignOutputGeometry(geometry, region->geometry());
        bool outOfRange = false;
        geometry.transformPoints(regionPoints, outOfRange);
        // Comes after the transform because the move must lead to the first point as it will be
        // output, and before the region's points are inserted.
        appendBlankMove(s, context.beam, points, regionPoints.front());
        // Taken from the transformed points, so the next region's blank move is given the place
        // where this one really ends.
        context.beam.last = regionPoints.back();
        context.beam.second = context.beam.third = defaultPoint();
        points.insert(points.end(), regionPoints.begin(), regionPoints.end());
    }
    if (s.returnToCenter) {
        appendBlankMove(s, context.beam, points, defaultPoint());
        context.beam.last = context.beam.second = context.beam.third = defaultPoint();
    }
    // Runs even when no region gave any points.
    finishFrame(s, context.beam, points);
}

// Adds one region's content to parts. An act is rendered at t if the region can be set up for it;
// a sequence shows its due frame only in regions bearing the target name. The caller holds the
// player's lock shared.
void FramePlayer::renderRegion(RenderSettings& s, RenderContext& c, int64_t t, OutputPartList& parts,
                               const ProjectionRegion& region)
{
    if (m_act) {
        if (!m_running)
            return;
        {
            std::lock_guard<std::mutex> step(m_stepMutex);
            // An act takes its time from the clock, so a restart needs no new origin and is only
            // marked as done.
            m_restartPending = false;
        }
        ModelReadLocker modelLock(m_act);
        if (!RegionRender::setUp(region, RegionRender::bussesAbove(m_act->parent()), s, c))
            return;
        std::unique_ptr<Frame> frame = m_act->renderFrameAt(t, s, c);
        // The visible objects get a frame of their own, so the model can be unlocked before the
        // rendering below and edits wait less.
        std::unique_ptr<Frame> visible = frame ? frame->visibleObjectsFrame() : nullptr;
        frame.reset();
        modelLock.unlock();
        if (visible)
            renderVisible(s, c, parts, region, std::move(visible));
        return;
    }
    {
        std::lock_guard<std::mutex> step(m_stepMutex);
        // The first pass after start or restart makes its own time the origin. This comes before
        // the name check, so even a region that is not the target sets it; the regions of a pass
        // share the same t.
        if (m_restartPending) {
            m_startTime = m_lastStepTime = t;
            m_stepCounter = 0;
            m_restartPending = false;
        }
    }
    if (region.storedName() != m_targetName)
        return;
    ModelReadLocker modelLock(m_sequence);
    const int64_t position = t - startTime();
    // Sent even when no frame turns out to be due. Listeners run under the player's shared lock,
    // so they must not call its setters, start or stop, which need that lock exclusively.
    m_listeners.notifyPosition(&position);
    Frame* due = frameDueLocked(t);
    if (!due)
        return;
    // The visible objects of a plain copy, built straight from the due frame while the model is
    // read-locked: one copy of each object instead of two.
    std::unique_ptr<Frame> visible = due->plainVisibleObjectsFrame();
    modelLock.unlock();
    // Listeners get the copy, after the model is unlocked and before renderVisible applies the
    // region's geometry and factors to it.
    m_listeners.notifyFrame(*visible);
    s.intensity = region.pathIntensity();
    s.accentFactor = region.accentIntensity();
    renderVisible(s, c, parts, region, std::move(visible));
}

void FramePlayer::renderVisible(RenderSettings& s, RenderContext& c, OutputPartList& parts,
                                const ProjectionRegion& region, std::unique_ptr<Frame> visible)
{
    for (const LaserObject* object : visible->objects())
        object->render(s, parts);
    if (!c.outputFrame)
        return;
    // The parts stay untransformed, because renderFrame applies the geometry to their sampled
    // points. The frame handed out does not go that way, so the same geometry is applied to it
    // here.
    if (!skipRegionGeometry) {
        OutputGeometry geometry;
        assignOutputGeometry(geometry, region.geometry());
        applyOutputGeometry(geometry, *visible);
    }
    applyRegionFactors(*visible, s.intensity, s.accentFactor);
    c.outputFrame->moveObjectsFrom(*visible);
}

// The player's lock is released before the tree is locked, so callers always take the tree first
// and the player second. The act may be replaced in between, which is why they check m_act again
// and lock its model once more.
ModelReadLocker FramePlayer::lockActTree() const
{
    ShowFileItemModel* model = nullptr;
    Act* act = nullptr;
    {
        std::shared_lock<GatedSharedMutex> lock(m_lock);
        act = m_act;
        model = act ? act->itemModel() : nullptr;
    }
    return ModelReadLocker(model, act);
}

std::unique_ptr<Lighting::Preset> FramePlayer::currentPreset()
{
    const ModelReadLocker tree = lockActTree();
    std::shared_lock<GatedSharedMutex> lock(m_lock);
    if (!m_act || !m_running)
        return nullptr;
    RenderSettings settings;
    RenderContext context;
    context.variables = m_variables.get();
    const int64_t t = m_clock ? m_clock->position() : 0;
    ModelReadLocker modelLock(m_act);
    return m_act->lightingPresetAt(t, settings, context);
}

// Adds the act's sound for one block. Between resyncs the position counts the samples handed out
// instead of reading the clock, so blocks join without gaps: blocks of 512 start at 0, 512, 1024.
void FramePlayer::mixAudio(AudioBuffer& buffer)
{
    const ModelReadLocker tree = lockActTree();
    std::shared_lock<GatedSharedMutex> lock(m_lock);
    if (!m_act || !m_running)
        return;
    const bool held = m_clock && m_clock->isHeldForAudio();
    bool advance = !held;
    uint32_t position;
    {
        std::lock_guard<std::mutex> step(m_stepMutex);
        // After start, restart or a jump the position is taken from the clock anew. This happens
        // even while the clock is held: that one block is mixed without advancing, later ones are
        // left alone, and the sound goes on from the same sample on release.
        if (m_audioResyncPending) {
            const int64_t at = m_clock ? m_clock->position() : 0;
            m_audioSamplePosition = uint32_t(AudioBuffer::frameAt(at, buffer.sampleRate()));
            m_audioResyncPending = false;
        } else if (held) {
            return;
        }
        position = m_audioSamplePosition;
        if (advance)
            m_audioSamplePosition += buffer.frames();
    }
    ModelReadLocker modelLock(m_act);
    m_act->mixAudio(int64_t(position), buffer);
}

// An act names the busses found above it; a sequence names its single target, or nothing while
// that is empty.
std::vector<std::string> FramePlayer::targetNames()
{
    std::shared_lock<GatedSharedMutex> lock(m_lock);
    std::vector<std::string> names;
    if (m_act) {
        if (ShowFileItem* busses = RegionRender::bussesAbove(m_act->parent()))
            for (const ShowFileItem* bus : busses->children())
                names.push_back(bus->storedName());
        return names;
    }
    if (!m_targetName.empty())
        names.push_back(m_targetName);
    return names;
}

Projector* FramePlayer::projector()
{
    std::shared_lock<GatedSharedMutex> lock(m_lock);
    return m_projector;
}

// Having an act is enough; whether it contains any sound is not looked at.
bool FramePlayer::hasAudio()
{
    std::shared_lock<GatedSharedMutex> lock(m_lock);
    return m_act != nullptr;
}

}  // namespace KX
