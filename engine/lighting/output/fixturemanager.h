#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace KX {

class DeviceRegistry;
class DmxDevice;
class ProjectorManager;
class ShowFileItem;

namespace Lighting {
class Preset;
}

// The lighting output stage. Every TickIntervalMs it merges the presets of the projector
// manager's output sources (later sources win) into the output preset, where whatever no source
// drives goes dark ("Dimmer" scaled to 0 first) while other attributes keep their last value,
// spreads group values onto fixtures, renders each virtual universe of the lighting setup into 512
// bytes at the projector manager's master level and writes them to every DMX port the universe
// names, then emits universeUpdate. A port is opened on first use and closed on the first tick in
// which no universe names it.
//
// Blackout and the fog shot are held here, not in a window, so that they apply to every tick
// whoever drives the output and whether or not the programmer is open.
//
// Main thread only: the timer, the tick, the setters and the readers of the buffers. The sources
// are asked through the projector manager, under its source lock.
class FixtureManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int TickIntervalMs = 50;

    // projectors: where the output sources are registered and the master level is read; null
    // outputs only the output preset at full level. registry: where the ports are looked up (null:
    // the projector manager's, else the process's).
    explicit FixtureManager(ProjectorManager* projectors, DeviceRegistry* registry = nullptr);
    // Closes every port it opened that is still registered. Meant to go before the node whose
    // ports it uses; a port that left the registry is never touched again in any case.
    ~FixtureManager() override;
    FixtureManager(const FixtureManager&) = delete;
    FixtureManager& operator=(const FixtureManager&) = delete;

    // A lighting setup: one tick now and then every TickIntervalMs; null: one tick that closes
    // every port, and the timer stops. The setup must outlive its use here.
    void setLightingSetup(ShowFileItem* setup);
    ShowFileItem* lightingSetup() const { return m_setup; }
    bool isRunning() const { return m_timer.isActive(); }

    // Read and written by the controller ("Persistent Params") and read by the programmer.
    Lighting::Preset& outputPreset() { return *m_outputPreset; }
    // Sorted byte-wise here, since the universe render looks names up by binary search.
    void setHighlightedFixtures(std::vector<std::string> names);
    const std::vector<std::string>& highlightedFixtures() const { return m_highlighted; }
    // Empties the output preset and the highlight list.
    void clear();

    // The last tick's 512 bytes of a universe of the current setup's virtual universes folder;
    // null for any other item.
    const std::vector<uint8_t>* bufferForUniverse(const ShowFileItem* universe) const;
    // The master level of the last tick, 0..1.
    double master() const { return m_master; }

    // --- Master, blackout and fog ------------------------------------------------------------
    // While on, every tick renders at master 0, so every fixture's intensity is 0 (its dimmer,
    // or its light-emitting colours when it has none); switching it on remembers the master
    // level and off puts that level back.
    void setBlackout(bool on);
    bool isBlackout() const { return m_blackout; }
    // The level a blackout ends at, 0..1.
    double levelBeforeBlackout() const { return m_levelBeforeBlackout; }
    // A master level chosen by the user (0..1): it ends a blackout without restoring.
    void setMasterLevel(double level);
    // While on, every patched fixture's "Fog" attribute is sent at full; the output preset is
    // left as it is, so the attribute goes back to its own value when the shot ends.
    void setFog(bool on);
    bool isFogging() const { return m_fog; }
    // Ports open at the moment, by registry name.
    std::vector<std::string> openDeviceNames() const;

signals:
    void universeUpdate();

public slots:
    void outputTimerTimeout();

private:
    struct OpenDevice
    {
        DmxDevice* device = nullptr;
        bool used = false;
    };

    DmxDevice* deviceFor(const std::string& name);
    bool stillRegistered(const std::string& name, DmxDevice* device) const;
    double currentMaster() const;
    double storedLevel() const;
    void storeLevel(double level);
    std::unique_ptr<Lighting::Preset> foggedPreset(const ShowFileItem* universes, const ShowFileItem* fixtures) const;

    ProjectorManager* m_projectors;
    DeviceRegistry* m_registry;
    ShowFileItem* m_setup = nullptr;
    std::unique_ptr<Lighting::Preset> m_outputPreset;
    std::vector<std::string> m_highlighted;
    std::map<std::string, OpenDevice> m_devices;
    std::vector<std::vector<uint8_t>> m_buffers;
    double m_master = 1.0;
    // The master level when there is no projector manager to hold it.
    double m_ownLevel = 1.0;
    bool m_blackout = false;
    double m_levelBeforeBlackout = 1.0;
    bool m_fog = false;
    QTimer m_timer;
};

} // namespace KX
