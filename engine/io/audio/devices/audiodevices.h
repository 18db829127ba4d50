#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace KX {

class AudioBackend;
class AudioDevice;
struct AudioDeviceInfo;

// The process's list of audio input and output devices, keyed by "name [host API]". A device
// with inputs and outputs has one object in each list. Entries stay for the life of the list;
// the application controller creates it at start-up, sets the global pointer and scans once.
class AudioDevices
{
  public:
    // Takes the back end (null: the build's default) and initialises it.
    explicit AudioDevices(std::unique_ptr<AudioBackend> backend = nullptr);
    // Deletes every device, then terminates the back end.
    ~AudioDevices();
    AudioDevices(const AudioDevices&) = delete;
    AudioDevices& operator=(const AudioDevices&) = delete;

    void updateDevices();
    // Map keys, byte-wise ascending.
    std::vector<std::string> inputDeviceNames() const;
    std::vector<std::string> outputDeviceNames() const;
    // "default" names the library's default device; null for a name not in the list.
    AudioDevice* inputDevice(const std::string& name);
    AudioDevice* outputDevice(const std::string& name);
    // The key of the device a name stands for: "default", and the empty name an unset choice
    // stores, stand for the library's default device (empty when it has none); any other name
    // stands for itself, listed or not.
    std::string resolvedName(const std::string& name, bool input) const;

    AudioBackend* backend() const { return m_backend.get(); }

    // The key of a device: its name, " [", its host API's name and "]".
    static std::string deviceName(const AudioDeviceInfo& info);

    // The process-wide list, or null; set by the application controller (and by tests, which
    // put the previous one back).
    static AudioDevices* instance();
    static void setInstance(AudioDevices* devices);

  private:
    AudioDevice* lookup(const std::string& name, bool input);

    std::unique_ptr<AudioBackend> m_backend;
    mutable std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<AudioDevice>> m_outputMap;
    std::map<std::string, std::unique_ptr<AudioDevice>> m_inputMap;
};

} // namespace KX
