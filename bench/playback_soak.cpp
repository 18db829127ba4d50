// Plays the show on eight virtual devices (100 ms buffers) in real time while another thread
// edits the show under the tree's write lock at 10 Hz, once for each frame size: about 2 240
// points (75 ms at 30 000 points per second), 3 000 (100 ms, the whole buffer) and 11 000
// (367 ms, longer than the buffer). Each size plays for a given number of seconds (20 by
// default, the first argument); every device's buffer under-runs and late frames are printed
// (aim: 0 each).
#include "engine/effects/kinds/effect.h"
#include "engine/effects/kinds/effectkindstypes.h"
#include "engine/effects/parameter.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/model/typeids.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice_virtual.h"
#include "engine/output/playback/frameplayer.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/playback/transportclock.h"
#include "tests/output/playback/support/playbackscene.h"
#include "tests/support/lockingobserver.h"
#include "engine/output/playback/renderheap.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// Plays a generated show at three frame sizes and turns the devices' counters into a printed
// report and an exit status. For each size soak builds its own devices, scene, clock and player,
// so no counts carry over. While it plays, an editor thread moves the frame's objects and the
// calling thread updates the clock. The counters are copied while playback still runs; then the
// editor is joined, the clock stopped and the player and observer detached, in that order. The
// result is a Totals, which main adds up over the sizes.
struct Totals
{
    uint64_t underruns = 0;
    uint64_t late = 0;
};

// The polygon's node count sets the frame size: the sampler makes about 18 points per node.
Totals soak(const char* title, int polygonNodes, double seconds)
{
    const int projectors = 8;
    KX::DeviceRegistry registry;
    std::vector<KX::VirtualLaserDevice*> devices;
    for (int i = 1; i <= projectors; ++i) {
        KX::VirtualLaserDevice::Config config;
        // The samples themselves aren't needed, as the report uses the counters. The buffer time
        // stays at the Config default, unlike a device that is always ready, so a frame that comes
        // too late can show up as an under-run.
        config.recordSamples = false;
        auto* d = new KX::VirtualLaserDevice("Virtual " + std::to_string(i), config);
        registry.addLaserDevice(d);
        // Kept in creation order: counts[i] below belongs to devices[i].
        devices.push_back(d);
    }
    KXPlaybackTest::Scene scene = KXPlaybackTest::buildScene(projectors, polygonNodes, &registry);
    // Effects over the whole act on a track of their own: rotation, hue and intensity, each
    // parameter swept over its range.
    KX::registerEffectKindTypes();
    auto* effects = new KX::Track;
    scene.act->child(0)->appendChild(effects);
    for (uint32_t kind : {uint32_t(KX::TypeId::RotateEffect), uint32_t(KX::TypeId::HueEffect),
                          uint32_t(KX::TypeId::IntensityEffect)}) {
        auto* effect = dynamic_cast<KX::Effect*>(KX::ShowFileItem::create(kind));
        // A kind that doesn't yield an Effect is left out, and the run goes on with the others.
        if (!effect)
            continue;
        effect->setStartTime(0);
        effect->setEndTime(10 * KXTimelineTest::s);
        for (unsigned i = 0; i < effect->childCount(); ++i) {
            KX::Parameter* p = effect->parameterAt(i);
            p->setSourceKind(KX::ParameterCurve::SourceWaveform);
            p->setWaveform(2);
            // The limits come from the parameter's own descriptor, so the same loop serves effects
            // with different parameters and ranges.
            p->setStartValue(p->descriptor().minimum);
            p->setEndValue(p->descriptor().maximum);
        }
        effects->appendChild(effect);
    }
    KXTest::LockingObserver showObserver;
    scene.show->setItemModel(&showObserver);
    KX::ProjectorManager manager(nullptr, &registry);
    manager.setProjectors(scene.setup.get());
    KX::TransportClock clock;
    // Lets a run outlast the act: the effects end at 10 s, while the default run takes 20 s.
    clock.setLoop(true);
    KX::FramePlayer player;
    player.setProjectorManager(&manager);
    player.setAct(scene.act);
    clock.addListener(&player);
    clock.start();

    // Both are shared between the two threads, hence atomic: this thread sets done, the editor
    // counts edits.
    std::atomic<bool> done{false};
    std::atomic<int> edits{0};
    std::thread editor([&] {
        double dx = 200.0;
        while (!done) {
            {
                // The lock ends with the inner block, before the sleep. Held through the sleep, it
                // would shut out readers of the tree for nearly the whole run.
                KX::ShowFileItem::WriteLocker lock(scene.frame);
                for (KX::LaserObject* object : scene.frame->objects())
                    object->translate(KX::Vector(dx, 0.0));
                // Alternates +200 and -200, so every second edit brings the objects back and the
                // figure doesn't wander off over a long run.
                dx = -dx;
            }
            ++edits;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        clock.update();
    }
    // Copied before anything is stopped, so that what the shutdown does to the buffers doesn't
    // count as under-runs or late frames.
    std::vector<KX::VirtualLaserDevice::Counters> counts;
    for (KX::VirtualLaserDevice* d : devices)
        counts.push_back(d->counters());
    done = true;
    // The editor holds references to locals and writes to the scene, so it has to finish before
    // either goes away. It may still be in its sleep, so this can wait about 100 ms.
    editor.join();
    clock.stopAndNotify();
    // The player is declared after the clock and so destroyed first; the clock must not keep a
    // pointer to it.
    clock.removeListener(&player);
    // The observer is destroyed before the scene, whose show would otherwise still point to it
    // during its own teardown.
    scene.show->setItemModel(nullptr);

    Totals totals;
    uint64_t samples = 0, frames = 0;
    std::printf("%s\n", title);
    std::printf("%-10s %12s %10s %10s %10s %12s %10s\n", "device", "samples/s", "frames", "underruns", "late", "idle ms",
                "points");
    for (size_t i = 0; i < counts.size(); ++i) {
        const auto& c = counts[i];
        totals.underruns += c.underruns;
        totals.late += c.lateFrames;
        samples += c.samples;
        frames += c.frames;
        std::printf("%-10s %12.0f %10llu %10llu %10llu %12.1f %10.0f\n", devices[i]->name().c_str(),
                    double(c.samples) / seconds, (unsigned long long)c.frames, (unsigned long long)c.underruns,
                    (unsigned long long)c.lateFrames, double(c.idleTime) / 1000.0,
                    c.frames ? double(c.samples) / double(c.frames) : 0.0);
    }
    // The average divides all samples by all frames, so a device that played more frames weighs
    // more. At 20 s the edit count comes to somewhat under 200, since the time for locking and
    // moving adds to each 100 ms sleep.
    std::printf("%.0f s, %d edits under the write lock, %.0f points per frame: %llu under-runs, %llu late frames in "
                "total (aim: 0)\n\n",
                seconds, edits.load(), frames ? double(samples) / double(frames) : 0.0,
                (unsigned long long)totals.underruns, (unsigned long long)totals.late);
    return totals;
}

}  // namespace

int main(int argc, char** argv)
{
    // As the program does.
    KX::keepRenderHeap();
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;
    // The node counts are tuned to the sampler's output: 120 nodes give about 2 240 points, 610
    // about 11 000. The titles are plain text and have to be kept in step by hand.
    const struct
    {
        const char* title;
        int nodes;
    } sizes[] = {
        {"Frames of 75 ms (about 2 240 points)", 120},
        {"Frames of 100 ms (about 3 000 points)", 164},
        {"Frames of 367 ms (about 11 000 points)", 610},
    };
    Totals all;
    for (const auto& size : sizes) {
        const Totals t = soak(size.title, size.nodes, seconds);
        all.underruns += t.underruns;
        all.late += t.late;
    }
    std::printf("All sizes: %llu under-runs, %llu late frames (aim: 0)\n", (unsigned long long)all.underruns,
                (unsigned long long)all.late);
    // One under-run or late frame at any size makes the exit status 1, but only after all sizes
    // have played and been printed.
    return all.underruns == 0 && all.late == 0 ? 0 : 1;
}
