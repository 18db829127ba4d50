// One refresh of the DMX monitor page with all 512 channels of an output universe changing on
// every refresh, the page hidden so nothing is painted: CPU time per refresh against the aim.
#include "app/projectors/pages/settingspageprojectoruniverse.h"
#include "engine/model/universeinfo.h"
#include "engine/model/universes.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/virtualdmxport.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

// The offscreen platform's screens and fonts stay allocated until exit.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    // LeakSanitizer finds this hook by its name, and each line of the string is one pattern to
    // suppress. The used attribute keeps the function although nothing here calls it.
    return "leak:libfontconfig\nleak:QPlatformScreen\nleak:QOffscreen\n";
}

namespace {

// Counts only the CPU time of the calling thread, so waiting, preemption and work on other threads
// are left out.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform while QApplication is constructed, so the variable must be set before
    // that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    KX::DeviceRegistry registry;
    KX::DeviceRegistry::setInstance(&registry);
    KX::VirtualDmxPort port("bench out", 1);
    registry.registerDmxDevice(&port);
    auto folder = std::make_unique<KX::Lighting::Universes>();
    auto* universe = new KX::UniverseInfo;
    universe->setName("DMX Output");
    // The universe refers to its port by name, so this must be the name of the port registered
    // above.
    universe->setPortName(port.name());
    universe->setInput(false);
    universe->setChannelCount(KX::VirtualDmxPort::Channels);
    folder->appendChild(universe);

    constexpr int Ticks = 5000;
    constexpr double AimMs = 0.5;
    std::vector<double> ms;
    ms.reserve(Ticks);
    {
        // The inner scope destroys the page while the port, the registry and the folder it was
        // given still exist.
        Settings::SettingsPageProjectorUniverse page(nullptr, folder.get(), nullptr);
        std::vector<uint8_t> values(KX::VirtualDmxPort::Channels);
        for (int tick = 0; tick < Ticks; ++tick) {
            // Raises every channel by one per tick, modulo 256: channel index 300 holds 44 at tick
            // 0 and 45 at tick 1. No channel therefore repeats its previous value.
            for (size_t i = 0; i < values.size(); ++i)
                values[i] = uint8_t(tick + int(i));
            port.writeChannels(0, int(values.size()), values.data());
            // The clock starts after the port write, so only the page's update is measured.
            const double start = threadCpuMs();
            page.updateChannels();
            ms.push_back(threadCpuMs() - start);
        }
    }
    std::sort(ms.begin(), ms.end());
    // Of the 5000 sorted times, index 2500 is the upper of the two middle ones. The 99th
    // percentile is index 4950, with 49 entries after it.
    const double median = ms[ms.size() / 2];
    const double p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    std::printf("DMX monitor refresh, 512 channels changing, not painted: median %.4f ms CPU, aim %.1f ms: ratio "
                "%.3f; 99th percentile %.4f ms: ratio %.3f\n",
                median, AimMs, median / AimMs, p99, p99 / AimMs);
    // The port and registry are locals, so the port is unregistered and the global instance
    // cleared before they go out of scope. The exit code is 0 whether or not the aim was met.
    registry.unregisterDmxDevice(&port);
    KX::DeviceRegistry::setInstance(nullptr);
    return 0;
}
