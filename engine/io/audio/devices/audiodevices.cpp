/*
 * Keeps the list of audio devices in step with the back end and finds them by name. A scan fills
 * two maps, one per direction, and later scans refresh the index held by the objects already
 * there. A lookup first turns the requested name into a key, asking the back end when the default
 * is wanted, then searches one map under the mutex. The global pointer is a separate atomic that
 * doesn't own the list it points to.
 */
#include "engine/io/audio/devices/audiodevices.h"

#include "engine/io/audio/devices/audiobackend.h"
#include "engine/io/audio/devices/audiodevice.h"

#include <atomic>

namespace KX {

namespace {

std::atomic<AudioDevices*> g_instance{nullptr};

} // namespace

AudioDevices::AudioDevices(std::unique_ptr<AudioBackend> backend)
    : m_backend(backend ? std::move(backend) : AudioBackend::createDefault())
{
    m_backend->initialize();
}

AudioDevices::~AudioDevices()
{
    // The exchange clears the global pointer only if it still points here, so a list set in the
    // meantime stays in place. It needs a local variable because a failed exchange writes the
    // current value into it.
    AudioDevices* self = this;
    g_instance.compare_exchange_strong(self, nullptr);
    // The devices were given the raw back-end pointer, so they go before it is terminated; the
    // back end itself is freed after this body.
    m_outputMap.clear();
    m_inputMap.clear();
    m_backend->terminate();
}

std::string AudioDevices::deviceName(const AudioDeviceInfo& info)
{
    return info.name + " [" + info.hostApiName + "]";
}

void AudioDevices::updateDevices()
{
    const int count = m_backend->deviceCount();
    // A count of zero or less leaves both maps as they were; a scan doesn't remove entries.
    if (count < 1)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = 0; i < count; ++i) {
        AudioDeviceInfo info;
        if (!m_backend->deviceInfo(i, info))
            continue;
        const std::string name = deviceName(info);
        if (info.maxOutputChannels > 0) {
            // A known key keeps its object, so pointers handed out earlier stay valid while the
            // index follows the back end. If indexes 2 and 5 give the same key in one scan, they
            // share one object, which ends with 5.
            auto found = m_outputMap.find(name);
            if (found != m_outputMap.end())
                found->second->setDeviceIndex(i);
            else
                m_outputMap[name].reset(
                    new AudioDevice(m_backend.get(), name, i, false, info.defaultSampleRate));
        }
        if (info.maxInputChannels > 0) {
            auto found = m_inputMap.find(name);
            if (found != m_inputMap.end())
                found->second->setDeviceIndex(i);
            else
                m_inputMap[name].reset(
                    new AudioDevice(m_backend.get(), name, i, true, info.defaultSampleRate));
        }
    }
}

std::vector<std::string> AudioDevices::inputDeviceNames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> names;
    for (const auto& entry : m_inputMap)
        names.push_back(entry.first);
    return names;
}

std::vector<std::string> AudioDevices::outputDeviceNames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> names;
    for (const auto& entry : m_outputMap)
        names.push_back(entry.first);
    return names;
}

std::string AudioDevices::resolvedName(const std::string& name, bool input) const
{
    if (!name.empty() && name != "default")
        return name;
    // The default is asked for on each call, not stored. A negative index skips the query and
    // gives the empty string.
    const int index = input ? m_backend->defaultInputDevice() : m_backend->defaultOutputDevice();
    AudioDeviceInfo info;
    return index >= 0 && m_backend->deviceInfo(index, info) ? deviceName(info) : std::string();
}

AudioDevice* AudioDevices::lookup(const std::string& requested, bool input)
{
    const std::string name = resolvedName(requested, input);
    if (name.empty())
        return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& map = input ? m_inputMap : m_outputMap;
    auto found = map.find(name);
    return found == map.end() ? nullptr : found->second.get();
}

AudioDevice* AudioDevices::inputDevice(const std::string& name)
{
    return lookup(name, true);
}

AudioDevice* AudioDevices::outputDevice(const std::string& name)
{
    return lookup(name, false);
}

AudioDevices* AudioDevices::instance()
{
    return g_instance.load();
}

void AudioDevices::setInstance(AudioDevices* devices)
{
    g_instance.store(devices);
}

} // namespace KX
