/*
 * Writes the calls it receives to a shared log under the log's mutex, and mixes from the source
 * list stored there. Threads from one factory share one log, so the call order and the alive count
 * span replacements.
 */
#include "tests/support/recordingaudiooutputthread.h"

#include "engine/output/playback/outputsource.h"

namespace KXTest {

std::vector<std::string> RecordingAudioOutputThread::Log::takeCalls()
{
    // Swapping under the lock means a line arriving meanwhile is neither lost nor returned twice.
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<std::string> out;
    out.swap(calls);
    return out;
}

RecordingAudioOutputThread::RecordingAudioOutputThread(std::shared_ptr<Log> log) : m_log(std::move(log))
{
    std::lock_guard<std::mutex> lock(m_log->mutex);
    m_log->calls.push_back("created");
    ++m_log->alive;
    m_log->current = this;
}

RecordingAudioOutputThread::~RecordingAudioOutputThread()
{
    std::lock_guard<std::mutex> lock(m_log->mutex);
    m_log->calls.push_back("deleted");
    --m_log->alive;
    // A replacement may be made before the old thread is deleted; current then names the new one
    // and must stay.
    if (m_log->current == this)
        m_log->current = nullptr;
}

void RecordingAudioOutputThread::setDeviceName(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_log->mutex);
    m_log->calls.push_back("device " + name);
}

void RecordingAudioOutputThread::setSources(const std::vector<KX::OutputSource*>& sources)
{
    std::lock_guard<std::mutex> lock(m_log->mutex);
    m_log->calls.push_back("sources " + std::to_string(sources.size()));
    m_log->sources = sources;
}

void RecordingAudioOutputThread::mixBlock(KX::AudioBuffer& buffer)
{
    // Mixes from a copy, because a source that called back into this object while the mutex was
    // held would deadlock. The pointers are not owned, so the sources must still exist.
    std::vector<KX::OutputSource*> sources;
    {
        std::lock_guard<std::mutex> lock(m_log->mutex);
        sources = m_log->sources;
    }
    for (KX::OutputSource* s : sources)
        s->mixAudio(buffer);
}

std::function<std::unique_ptr<KX::AudioOutputThread>()>
RecordingAudioOutputThread::factory(std::shared_ptr<Log> log)
{
    return [log] { return std::unique_ptr<KX::AudioOutputThread>(new RecordingAudioOutputThread(log)); };
}

} // namespace KXTest
