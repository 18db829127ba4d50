// Eight projectors on eight projector threads render one show frame each pass (a polygon
// sampled to about 1500 points over two regions) and write it to virtual devices that are
// always ready, so every thread renders as fast as it can. Prints the frames rendered per
// second per projector against the real-time need at 30 000 points per second.
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice_virtual.h"
#include "engine/output/playback/frameplayer.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/playback/projectorthread.h"
#include "engine/output/playback/transportclock.h"
#include "tests/output/playback/support/playbackscene.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <thread>
#include <vector>

int main(int argc, char** argv)
{
    const int projectors = 8;
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    KX::DeviceRegistry registry;
    std::vector<KX::VirtualLaserDevice*> devices;
    for (int i = 1; i <= projectors; ++i) {
        KX::VirtualLaserDevice::Config config;
        config.recordSamples = false;
        config.bufferTime = std::numeric_limits<int64_t>::max();  // never busy
        config.maxPointsPerSecond = 30000;
        auto* d = new KX::VirtualLaserDevice("Virtual " + std::to_string(i), config);
        registry.addLaserDevice(d);
        devices.push_back(d);
    }
    KXPlaybackTest::Scene scene = KXPlaybackTest::buildScene(projectors, 80, &registry);
    KX::ProjectorManager manager(nullptr, &registry);
    manager.setProjectors(scene.setup.get());
    KX::TransportClock clock;
    KX::FramePlayer player;
    player.setProjectorManager(&manager);
    player.setAct(scene.act);
    clock.addListener(&player);
    clock.start();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    std::vector<KX::VirtualLaserDevice::Counters> counts;
    for (KX::VirtualLaserDevice* d : devices)
        counts.push_back(d->counters());
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    clock.stopAndNotify();
    clock.removeListener(&player);

    double worst = std::numeric_limits<double>::max();
    std::printf("%-10s %12s %14s %14s %10s\n", "projector", "frames/s", "points/frame", "need frames/s", "x real");
    for (size_t i = 0; i < counts.size(); ++i) {
        const double fps = double(counts[i].frames) / elapsed;
        const double points = counts[i].frames ? double(counts[i].samples) / double(counts[i].frames) : 0.0;
        const double need = points > 0 ? 30000.0 / points : 0.0;
        const double ratio = need > 0 ? fps / need : 0.0;
        worst = std::min(worst, ratio);
        std::printf("%-10zu %12.1f %14.1f %14.2f %10.1f\n", i + 1, fps, points, need, ratio);
    }
    std::printf("slowest projector: %.1fx real time (aim: at least 100x), ratio to aim %.2f, %u hardware threads\n",
                worst, worst / 100.0, std::thread::hardware_concurrency());
    return 0;
}
