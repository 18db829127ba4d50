#pragma once

#include "engine/model/showfileitem.h"
#include "engine/output/devices/projectorinforecord.h"

#include <cstdint>
#include <memory>
#include <string>

namespace KX {

class Act;
class Attenuation;
class Frame;
class TrackItem;
class ColorSettings;
class DeviceRegistry;
class ScannerSettings;

// One laser projector of the projector setup: bound to an output device by the device's name,
// with a copy of that device's information, a free description and its own output switch. It
// owns six standard children, found by type id, in this order: "Previews", "Mappings" (one
// projection region per bus it shows), "Attenuation", "Scanner Settings", "Color Settings"
// (one laser source per colour channel) and "Universes" (the device's DMX ports).
//
// Changed on the user-interface thread; the projector thread reads the device name and the
// attenuation, scanner and colour children under the tree's read lock.
class Projector : public ShowFileItem
{
public:
    static constexpr int kTypeId = 0xB479D1;
    static constexpr int kClassVersion = 2;

    // Output on, no description, the default device information, the standard children.
    Projector();
    // Stored fields and children.
    Projector(const Projector& other);

    // --- Item operations ---
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    // Makes sure each standard child exists, inserting missing ones at their place.
    void postLoad() override;
    ShowFileItem* clone() const override;
    void copyData(const ShowFileItem& other) override;
    // Renaming to the current name keeps it (no numbered variant).
    void setName(const std::string& text) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Settings ---
    bool outputEnabled() const { return m_outputEnabled; }
    void setOutputEnabled(bool on);
    const std::string& description() const { return m_description; }
    void setDescription(const std::string& text);
    const ProjectorInfoRecord& deviceInfo() const { return m_deviceInfo; }
    const std::string& deviceName() const { return m_deviceInfo.deviceName; }

    // Binds the projector to the device of that name in the process's device registry: takes
    // its information and DMX ports when it is registered, else the default information under
    // the given name; then fits the lasers to the channel count. The same name changes nothing.
    void setDeviceName(const std::string& name);
    // The same against a given registry (null: no device is found).
    void setDeviceName(const std::string& name, DeviceRegistry* registry);
    // Takes the device's information again under the same name (after a firmware update).
    void copyDeviceInfo(const ProjectorInfoRecord& info);

    // --- What the projector shows (caller's thread, the show's read lock held) ---
    // The act at the time, region by region through this projector's mappings; with
    // applyRegions each region's geometry and factors are applied. Empty without matching region.
    std::unique_ptr<Frame> renderShowFrame(const Act& act, const int64_t& time, bool applyRegions) const;
    // One track item at the time, region by region, geometry and factors always applied;
    // showMember is any item inside the show that holds it.
    std::unique_ptr<Frame> renderItemFrame(const ShowFileItem& showMember, const TrackItem& item,
                                           const int64_t& time) const;

    // --- Standard children (the first of each type; null only if one was taken away) ---
    ShowFileItem* previews() const;
    ShowFileItem* mappings() const;
    Attenuation* attenuation() const;
    ScannerSettings* scannerSettings() const;
    ColorSettings* colorSettings() const;
    ShowFileItem* universes() const;

private:
    bool m_outputEnabled = true;
    std::string m_description;
    ProjectorInfoRecord m_deviceInfo;
};

}  // namespace KX
