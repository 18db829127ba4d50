#pragma once

#include "engine/output/playback/framelistener.h"
#include "engine/output/playback/gatedsharedmutex.h"
#include "engine/output/playback/outputsource.h"
#include "engine/output/playback/transportdevice.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace KX {

class Act;
class Frame;
class ModelReadLocker;
class NamedValueList;
class ProjectionRegion;
class ProjectorManager;
class Sequence;
class TransportClock;

// Plays show content as an output source: an act at the position of a transport clock, or an
// animation frame by frame at its own rate through a list of frame numbers. For every projector
// it renders the content once per projection region of that projector, samples it, applies the
// region's output geometry and joins the regions with blank moves.
//
// Projector threads render, the audio thread mixes and the fixture manager asks for presets
// under the read side of the player's lock; setters take the write side. The sequence stepping
// state changes during renders and is kept under a mutex of its own, so each step is taken once
// per elapsed period however many threads render.
//
// Lock order of playback, outermost first; every path takes them in this order:
//   1. a player's registration mutex (start and stop, on any thread),
//   2. the projector manager's mutex,
//   3. the audio thread's mutex,
//   4. the show tree's lock (ShowTreeLock): a pass, routing, mixing and presets take its read
//      side before anything below,
//   5. the projector manager's thread table,
//   6. a projector thread's source mutex,
//   7. a projector thread's render mutex,
//   8. a player's read-write lock (renders, mixing, presets, target names),
//   9. a player's step mutex.
// So start and stop call the manager outside the player's lock (under the tree's write lock they
// hand that over and only mark the player), and the manager may ask a player for its targets or
// its preset under its own mutex. The tree's write side is held by an
// edit: under it nothing takes 1 to 3, and nothing joins a thread or waits for one, since a pass
// may be waiting for the read side; the model notifications that reach the manager there hand
// their routing over (ShowFileItemModel::runAfterWrite). Read locks of the tree nest on one
// thread without waiting, so content takes its read lock again inside 8. Nothing joins a thread
// while it holds the read side: the thread's pass may wait for it behind an edit.
class FramePlayer : public TransportDevice, public OutputSource
{
public:
    FramePlayer();
    ~FramePlayer() override;
    FramePlayer(const FramePlayer&) = delete;
    FramePlayer& operator=(const FramePlayer&) = delete;

    void setProjectorManager(ProjectorManager* manager);
    void setAct(Act* act);
    void setProjector(Projector* projector);
    void setSequence(Sequence* sequence, const std::vector<uint32_t>& frameOrder);
    void setTargetName(const std::string& name);
    // Rates of 0 or below are ignored; the period is at least 1 µs.
    void setFrameRate(double framesPerSecond);
    // Clamped to 5 .. 100000 ms.
    void setFramePeriodMs(uint32_t ms);
    void setVariables(const NamedValueList& variables);
    // A copy of the show variables the renders use (empty when none were set).
    NamedValueList variables() const;
    void addListener(FrameListener* listener);
    // Safe under the tree's write lock (see the lock order). The destructor leaves the manager at
    // once, so a player that was started is never destroyed under it: hand the destruction over.
    void start();
    void stop();
    void restart();

    uint64_t framePeriod() const;
    bool isRunning() const;
    bool hasAct() const;
    int64_t startTime() const;
    // The sequence frame due at a wall-clock time, or null (steps the frame order list).
    Frame* frameDue(int64_t time);
    // The row of the sequence frame last made due; -1 before the first since the sequence was set.
    int shownRow() const { return m_shownRow; }

    // --- Transport device ---
    void transportStarted() override;
    void transportStopped() override;
    void transportHold(bool held) override;
    void positionChanged(const int64_t* position) override;
    int64_t reservedQuery() override;
    void attach(TransportClock* clock) override;

    // --- Output source ---
    void renderFrame(const RenderSettings* settings, RenderContext& context, const int64_t* time,
                     OutputPointList& points) override;
    std::unique_ptr<Lighting::Preset> currentPreset() override;
    void mixAudio(AudioBuffer& buffer) override;
    std::vector<std::string> targetNames() override;
    Projector* projector() override;
    bool hasAudio() override;

    // Written and read directly by the owners (frame list, mapping dialog).
    std::atomic<bool> bounce{false};
    std::atomic<bool> loop{true};
    std::atomic<bool> reverse{false};
    std::atomic<bool> finished{true};
    std::atomic<bool> skipRegionGeometry{false};

private:
    // Written by renders, read by the owner's status display.
    std::atomic<int> m_shownRow{-1};

private:
    void renderRegion(RenderSettings& s, RenderContext& c, int64_t t, OutputPartList& parts,
                      const ProjectionRegion& region);
    void renderVisible(RenderSettings& s, RenderContext& c, OutputPartList& parts, const ProjectionRegion& region,
                       std::unique_ptr<Frame> visible);
    Frame* frameDueLocked(int64_t time);
    // The read lock of the act's tree, taken before the player's own lock by callers outside a
    // pass (mixing, presets), as the lock order asks; the content's own read lock then nests.
    ModelReadLocker lockActTree() const;

    struct Registration;
    // Hands the manager's part of a start or a stop over to the end of the tree's write lock the
    // caller may hold, else does it now.
    void registerAfterWrite(ProjectorManager* manager);

    // Holds lock 1 of the order: keeps a start and a stop from two threads from registering a
    // player that is no longer running.
    std::shared_ptr<Registration> m_registration;
    // Lock 8 of the order.
    mutable GatedSharedMutex m_lock;
    FrameListenerList m_listeners;
    ProjectorManager* m_manager = nullptr;
    uint64_t m_framePeriod = 50000;
    std::atomic<bool> m_running{false};
    // Set by a stop and cleared by a start (a player never started renders as before).
    bool m_stopped = false;
    TransportClock* m_clock = nullptr;
    Sequence* m_sequence = nullptr;
    Projector* m_projector = nullptr;
    Act* m_act = nullptr;
    std::unique_ptr<NamedValueList> m_variables;
    std::string m_targetName;
    std::vector<uint32_t> m_frameOrder;

    // Changed by render passes; guarded by m_stepMutex (lock 9 of the order).
    mutable std::mutex m_stepMutex;
    int64_t m_startTime = 0;
    int64_t m_lastStepTime = 0;
    uint32_t m_stepCounter = 0;
    bool m_restartPending = true;
    bool m_audioResyncPending = true;
    uint32_t m_audioSamplePosition = 0;
};

}  // namespace KX
