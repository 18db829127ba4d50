#include "engine/io/audio/playback/audiothread.h"

#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/devices/audiodevice.h"
#include "engine/io/audio/devices/audiodevices.h"
#include "engine/io/audio/devices/deviceloopstop.h"
#include "engine/output/playback/outputsource.h"

#include <chrono>
#include <cstdio>

namespace KX {

namespace {

constexpr auto kBlockTime = std::chrono::microseconds(10000);
// Blocks between two attempts to open a device that did not open.
constexpr int kReopenBlocks = 100;

} // namespace

AudioThread::AudioThread(QObject* parent) : QThread(parent) {}

AudioThread::~AudioThread()
{
    stop();
    if (isRunning()) {
        m_stopRequested = true;
        wait();
    }
}

std::function<std::unique_ptr<AudioOutputThread>()> AudioThread::factory()
{
    return [] { return std::unique_ptr<AudioOutputThread>(new AudioThread); };
}

void AudioThread::setDeviceName(const std::string& name)
{
    AudioDevices* devices = AudioDevices::instance();
    AudioDevice* device = devices ? devices->outputDevice(name) : nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_deviceName = name;
    m_device = device;
}

void AudioThread::setSources(const std::vector<OutputSource*>& sources)
{
    bool wasEmpty;
    bool isEmpty;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        wasEmpty = m_sources.empty();
        m_sources = sources;
        isEmpty = m_sources.empty();
    }
    if (wasEmpty && !isEmpty && !m_running)
        start();
    else if (!wasEmpty && isEmpty && m_running)
        stop();
}

void AudioThread::start()
{
    if (m_running)
        return;
    // A loop that outlived an earlier stop must end before the next begins.
    if (isRunning())
        wait();
    m_stopRequested = false;
    m_running = true;
    QThread::start(QThread::HighestPriority);
}

void AudioThread::stop()
{
    if (!m_running)
        return;
    // When the loop does not end in time the stop request stays set, so the loop still ends; the
    // destructor waits for it.
    if (stopDeviceLoop(*this, m_stopRequested, m_writing.load(), "audio thread: did not stop in time\n", [this] {
            std::lock_guard<std::mutex> lock(m_paceMutex);
            m_paceCondition.notify_all();
        }))
        m_stopRequested = false;
    m_running = false;
}

bool AudioThread::paceUntil(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock<std::mutex> lock(m_paceMutex);
    return !m_paceCondition.wait_until(lock, deadline, [this] { return m_stopRequested.load(); });
}

void AudioThread::run()
{
    if (!m_running)
        return;
    AudioDevice* current = nullptr; // the device chosen last
    bool isOpen = false;            // whether this loop opened it (and so must close it)
    int blocksToReopen = 0;
    std::unique_ptr<AudioBuffer> block;
    auto nextBlock = std::chrono::steady_clock::now();

    auto openCurrent = [&] {
        int32_t channels = 2;
        isOpen = current->open(&channels, blockFrames, blockRate);
        if (!isOpen)
            channels = 2;
        if (!block || block->channels() != uint32_t(channels))
            block.reset(new AudioBuffer(blockRate, blockFrames, uint32_t(channels)));
        m_writing = isOpen ? current : nullptr;
        blocksToReopen = kReopenBlocks;
        nextBlock = std::chrono::steady_clock::now();
    };

    while (true) {
        AudioDevice* device;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            device = m_device;
        }
        if (!device)
            break;
        if (device != current) {
            // Only a device this loop opened is closed: a failed open may mean another user
            // (the LTC generator, say) has it.
            if (isOpen)
                current->close();
            current = device;
            openCurrent();
        } else if (!isOpen && --blocksToReopen <= 0) {
            openCurrent();
        }

        block->clear();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (OutputSource* source : m_sources)
                source->mixAudio(*block);
        }

        bool written = false;
        if (isOpen)
            written = current->write(*block, &m_stopRequested);
        if (!written && !m_stopRequested) {
            // No device to pace the loop: keep the blocks' time ourselves.
            nextBlock += kBlockTime;
            const auto now = std::chrono::steady_clock::now();
            if (nextBlock < now - kBlockTime * 10)
                nextBlock = now;
            paceUntil(nextBlock);
        } else {
            nextBlock = std::chrono::steady_clock::now();
        }
        if (m_stopRequested)
            break;
    }
    m_writing = nullptr;
    if (isOpen)
        current->close();
}

} // namespace KX
