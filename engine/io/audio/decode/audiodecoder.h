#pragma once

#include <QAudioBuffer>
#include <QObject>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KX {

class AudioBlockSource;
class AudioBuffer;

// Turns a show's media into stereo 32-bit float audio: a file by path at the file's own rate
// (AudioFileReader), bytes held in memory through Qt's decoder at 44100 Hz. Both roads run on
// the calling (main) thread; `decode` runs a nested event loop, so other events are handled
// while it works. Media that yield no frames are a failure: null, with a warning.
class AudioDecoder : public QObject
{
    Q_OBJECT

  public:
    AudioDecoder();
    ~AudioDecoder() override;

    // Start-up and shut-down hooks of the program; nothing to do with the decoders used.
    static void initialize();
    static void terminate();

    // Media bytes of any container and codec Qt's decoder takes, as 44100 Hz stereo.
    std::unique_ptr<AudioBuffer> decode(const std::string& data);
    // The audio file at a UTF-8 path, at its own rate.
    static std::unique_ptr<AudioBuffer> open(const std::string& path);

    // Where bufferReady takes blocks from outside `decode` (tests), or null; not owned.
    void setBlockSource(AudioBlockSource* source) { decoder = source; }
    int64_t framesCollected() const { return frameCount; }
    size_t blocksCollected() const { return blocks.size(); }

  signals:
    // Progress of `decode` in thousandths.
    void pos(uint progress);

  public slots:
    void bufferReady();

  private:
    AudioBlockSource* decoder = nullptr; // Qt's decoder during `decode`
    std::vector<QAudioBuffer> blocks;
    int64_t frameCount = 0;
};

} // namespace KX
