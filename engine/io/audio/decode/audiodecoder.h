#pragma once

#include <QAudioBuffer>
#include <QObject>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QIODevice;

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
    // The same from an open device the caller keeps alive; a device that stops delivering ends
    // the decode after the stall limit with what was decoded.
    std::unique_ptr<AudioBuffer> decode(QIODevice& device);
    // The audio file at a UTF-8 path, at its own rate.
    static std::unique_ptr<AudioBuffer> open(const std::string& path);
    // The same, with `pos` reporting the thousandths read as it goes.
    std::unique_ptr<AudioBuffer> openFile(const std::string& path);

    // Where bufferReady takes blocks from outside `decode` (tests), or null; not owned.
    void setBlockSource(AudioBlockSource* source) { blockSource = source; }
    // Milliseconds without new frames after which `decode` gives up (15 000 unless set).
    void setStallLimit(int milliseconds) { stallLimitMs = milliseconds; }
    int64_t framesCollected() const { return frameCount; }
    size_t blocksCollected() const { return blocks.size(); }

  signals:
    // Progress of `decode` and `openFile` in thousandths.
    void pos(uint progress);

  public slots:
    void bufferReady();

  private:
    AudioBlockSource* blockSource = nullptr; // Qt's decoder during `decode`
    std::vector<QAudioBuffer> blocks;
    int64_t frameCount = 0;
    int stallLimitMs;
};

} // namespace KX
