#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace KX {

class AudioBuffer;

// Writes an MP4 movie: H.264 video (High profile, no frame reordering, CAVLC) from BGRA images and
// AAC audio from float blocks. The movie is written to "<path>.part" and renamed onto the path by
// finish() only when every write succeeded, so an old file at the path stays until then and a
// failed or discarded export leaves nothing behind. Every operation reports failure (false, with
// errorString()); after a failure the writer takes nothing more. One thread at a time.
class VideoFileWriter
{
  public:
    struct Settings
    {
        int width = 1920;
        int height = 1080;
        int frameRate = 25;
        int64_t videoBitRate = 1920 * 1080 * 24;
        int keyFrameInterval = 150;
        int sampleRate = 44100;
        int channels = 2;
        int64_t audioBitRate = 192000;
    };

    VideoFileWriter();
    // An unfinished movie is discarded.
    ~VideoFileWriter();
    VideoFileWriter(const VideoFileWriter&) = delete;
    VideoFileWriter& operator=(const VideoFileWriter&) = delete;

    // Sets up the encoders and creates the temporary file; false when any of it fails.
    bool open(const std::string& path, const Settings& settings);
    bool open(const std::string& path) { return open(path, Settings()); }
    bool isOpen() const;

    // Video frame n, shown at n / frameRate s: `bgra` holds height rows of bytesPerLine bytes, top
    // row first, four bytes per pixel in the order blue, green, red, alpha (alpha is ignored).
    // The size must be the movie's; frame numbers must rise.
    bool appendImage(const uint8_t* bgra, int width, int height, int bytesPerLine, int64_t frame);
    // Interleaved samples at the movie's rate and channel count, placed at samplePosition: a gap
    // to the audio before is filled with silence, an overlap with it is dropped.
    bool appendAudio(const AudioBuffer& block, int64_t samplePosition);

    // Drains the encoders, completes and closes the file and renames it onto the path.
    bool finish();
    // Closes and removes the temporary file; the path is left as it was.
    void discard();

    int64_t videoFramesWritten() const;
    const std::string& errorString() const { return m_error; }
    // Where the movie is written until finish() renames it (a hidden temporary beside the path,
    // see temporaryfiles.h); empty while no movie is open.
    std::string temporaryPath() const;

  private:
    struct State;
    bool fail(const std::string& what, int code);
    // Converts interleaved samples to the encoder's layout and encodes every whole frame.
    bool appendConverted(const float* interleaved, int frames);

    std::unique_ptr<State> m_state;
    std::string m_error;
};

} // namespace KX
