#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KX {

class AudioBuffer;

// Reads the audio of a media file (WAV, AIFF, FLAC, OGG, MP3, AAC, the audio of MP4 and MOV, ...)
// as interleaved 32-bit float stereo at the file's own sample rate, a mono channel on both sides.
// The operations follow the steps of a decode: open, format, client format, length, priming,
// seek, read, close; `open` (static) runs them all.
//
// Paths are opened as local files only: whatever a stored path spells ("concat:a|b",
// "http://..."), it names a file, never another protocol. Not thread-safe; one reader serves
// one thread.
class AudioFileReader
{
  public:
    AudioFileReader();
    ~AudioFileReader();
    AudioFileReader(const AudioFileReader&) = delete;
    AudioFileReader& operator=(const AudioFileReader&) = delete;

    // Thousandths of the announced frames read so far; called on the reading thread.
    using Progress = std::function<void(uint32_t permille)>;

    // Decodes the file at a UTF-8 path, printing each step's failure to standard error as one
    // line; null on failure, also when the file holds no audio frames. With a progress, the
    // frames are read a second at a time and each step reported.
    static std::unique_ptr<AudioBuffer> open(const std::string& path, const Progress& progress = Progress());

    // One kind of file the reader decodes, as a file dialog offers it: its name, to be translated
    // in the context "KX::AudioFileReader", and its file name patterns separated by blanks.
    struct FileKind
    {
        const char* name;
        const char* patterns;
    };
    // Every kind of audio file the reader decodes, the most common first.
    static const std::vector<FileKind>& readableKinds();

    // The largest single block FFmpeg may allocate in this process. Hostile headers (a RIFF INFO
    // entry, a tag, an index count) otherwise size blocks of gigabytes before the read that refutes
    // them; the largest real media take (a 2-hour 96 kHz file's index or cover art) stay far below.
    static constexpr size_t kMaxAllocationBytes = size_t(256) << 20;
    // Sets that cap for FFmpeg, whoever uses it in the process (Qt's GStreamer decoder too). Both
    // open calls do it; idempotent.
    static void limitAllocations();

    // The local file at `path` (made absolute). False when it cannot be opened as media.
    bool openFile(const std::string& path);
    // Media bytes held by the caller, who keeps them alive until close; for tests and fuzzing.
    bool openMemory(const uint8_t* data, size_t size);
    // Steps 3 to 9 of `open` on an opened reader, with the same messages; closes it.
    std::unique_ptr<AudioBuffer> readBuffer(const Progress& progress = Progress());

    // True when the opened media holds an audio stream, decodable or not (a silent video has none).
    bool hasAudioStream() const;
    // The file's first audio stream: its rate and channel count. False when there is none or
    // its decoder cannot be opened.
    bool fileFormat(double& sampleRate, uint32_t& channels);
    // Delivers stereo 32-bit float at the file's rate from now on.
    bool setClientFormat();
    // Frames the file's headers announce; false when they announce none that can be used.
    bool lengthInFrames(int64_t& frames);
    // True when that length is only guessed from the bit rate, so the audio may run longer.
    bool lengthIsEstimate() const;
    // Leading frames the decoder adds before the first real frame, or -1 when it does not tell.
    // The decoders used drop their priming frames themselves, so this is -1.
    int64_t primingFrames() const;
    // Positions reading at `frame` counted from the first delivered frame.
    bool seek(int64_t frame);
    // Up to `frames` stereo frames into `out`; fewer only at the end of the audio.
    uint32_t read(float* out, uint32_t frames);
    void close();

    // Upper bound of the frames the opened bytes can plausibly hold; a header count above it is
    // not trusted for allocation.
    int64_t plausibleFrames() const;

  private:
    struct Stream;
    std::unique_ptr<Stream> m_stream;
};

} // namespace KX
