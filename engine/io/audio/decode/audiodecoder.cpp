/*
 * Turns media bytes into one 44100 Hz stereo float buffer by running QAudioDecoder under a nested
 * event loop, and passes files given by path to AudioFileReader. While `decode` waits in the loop,
 * the decoder's signal runs `bufferReady`, which moves blocks from `blockSource` into `blocks` and
 * counts them in `frameCount`. Once the decoder finishes, fails or stalls, the queue is drained
 * and the blocks are joined into an AudioBuffer. Those three members are shared, so `decode` must
 * not be entered again from an event handled while it waits.
 */
#include "engine/io/audio/decode/audiodecoder.h"

#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/decode/audioblocksource.h"
#include "engine/io/audio/decode/audiofilereader.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace KX {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// Blocks taken per call of bufferReady; the rest come with the next call.
constexpr int kBlocksPerCall = 10;
// A decode that delivers nothing for this long is given up: hostile bytes must not hang the editor.
constexpr int kDefaultStallMs = 15000;

QAudioFormat requestedFormat()
{
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(kChannels);
    format.setSampleSize(32);
    format.setSampleType(QAudioFormat::Float);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    return format;
}

bool isRequestedFormat(const QAudioFormat& f)
{
    return f.sampleRate() == kRate && f.channelCount() == kChannels && f.sampleSize() == 32 &&
           f.sampleType() == QAudioFormat::Float && f.byteOrder() == QAudioFormat::LittleEndian;
}

// Presents a QAudioDecoder as an AudioBlockSource, so bufferReady treats a real decoder and a
// scripted source alike. It holds only a reference; in `decode` it is declared after the decoder
// and therefore destroyed before it.
class ToolkitBlocks : public AudioBlockSource
{
  public:
    explicit ToolkitBlocks(QAudioDecoder& decoder) : m_decoder(decoder) {}
    bool bufferAvailable() const override { return m_decoder.bufferAvailable(); }
    QAudioBuffer read() override { return m_decoder.read(); }
    qint64 duration() const override { return m_decoder.duration(); }
    qint64 position() const override { return m_decoder.position(); }

  private:
    QAudioDecoder& m_decoder;
};

} // namespace

AudioDecoder::AudioDecoder() : stallLimitMs(kDefaultStallMs) {}

AudioDecoder::~AudioDecoder() = default;

void AudioDecoder::initialize() {}

void AudioDecoder::terminate() {}

std::unique_ptr<AudioBuffer> AudioDecoder::open(const std::string& path)
{
    return AudioFileReader::open(path);
}

std::unique_ptr<AudioBuffer> AudioDecoder::openFile(const std::string& path)
{
    return AudioFileReader::open(path, [this](uint32_t permille) { emit pos(permille); });
}

std::unique_ptr<AudioBuffer> AudioDecoder::decode(const std::string& data)
{
    if (data.empty())
        return nullptr;
    // QByteArray::fromRawData takes its length as an int, so anything above 2147483647 bytes is
    // refused before the cast below.
    if (data.size() > size_t(std::numeric_limits<int>::max())) {
        std::fprintf(stderr, "AudioDecoder: Media too large to decode in memory.\n");
        return nullptr;
    }
    // The bytes are read in place, never copied.
    QByteArray bytes = QByteArray::fromRawData(data.data(), int(data.size()));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    return decode(device);
}

std::unique_ptr<AudioBuffer> AudioDecoder::decode(QIODevice& device)
{
    // Qt's GStreamer decoder may reach FFmpeg in this process too.
    AudioFileReader::limitAllocations();
    QAudioDecoder toolkitDecoder;
    if (!toolkitDecoder.isAvailable()) {
        std::fprintf(stderr, "AudioDecoder: No audio decoder available.\n");
        return nullptr;
    }
    toolkitDecoder.setSourceDevice(&device);
    toolkitDecoder.setAudioFormat(requestedFormat());

    QEventLoop loop;
    bool done = false;
    // The flag is needed besides the quit, which has no effect on a loop that is not running yet:
    // the decoder may signal from within start().
    auto quit = [&] {
        done = true;
        loop.quit();
    };
    // Connected before the lambda on the same signal below. Qt calls slots in connection order, so
    // `frameCount` is up to date when the lambda compares it with `seen`.
    connect(&toolkitDecoder, &QAudioDecoder::bufferReady, this, &AudioDecoder::bufferReady);
    connect(&toolkitDecoder, &QAudioDecoder::finished, &loop, quit);
    connect(&toolkitDecoder, QOverload<QAudioDecoder::Error>::of(&QAudioDecoder::error), &loop, quit);
    // Runs from the last block that brought frames, so a stall ends the decode after exactly the
    // limit.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.setInterval(stallLimitMs);
    connect(&watchdog, &QTimer::timeout, &loop, [&] {
        std::fprintf(stderr, "AudioDecoder: Decoding stalled.\n");
        quit();
    });
    int64_t seen = 0;
    connect(&toolkitDecoder, &QAudioDecoder::bufferReady, &loop, [&] {
        if (frameCount != seen && watchdog.isActive())
            watchdog.start();
        seen = frameCount;
    });

    ToolkitBlocks source(toolkitDecoder);
    blockSource = &source;
    blocks.clear();
    frameCount = 0;
    toolkitDecoder.start();
    // A start that has already finished or failed must not enter the loop, which would sit idle
    // until the watchdog fired.
    if (!done && toolkitDecoder.error() == QAudioDecoder::NoError) {
        watchdog.start();
        loop.exec();
        watchdog.stop();
    }
    // Blocks still queued when the decoder finished belong to the media too.
    for (int64_t before = -1; toolkitDecoder.bufferAvailable() && before != frameCount;) {
        // One call takes a limited number of blocks, so it is repeated until the queue is empty or
        // a pass adds no frames. With 25 usable blocks queued it runs three times: 10, 10 and 5.
        before = frameCount;
        bufferReady();
    }
    toolkitDecoder.stop();
    blockSource = nullptr;

    // The buffer counts frames in 32 bits, so the total is capped at 4294967295, about 27 hours at
    // this rate.
    const uint32_t frames = uint32_t(std::min<int64_t>(frameCount, std::numeric_limits<uint32_t>::max()));
    auto result = std::make_unique<AudioBuffer>(kRate, frames, kChannels);
    if (result->frames() != frames) {
        std::fprintf(stderr, "AudioDecoder: Error allocating %u frames.\n", frames);
        blocks.clear();
        return nullptr;
    }
    const size_t size = size_t(frames) * kChannels * sizeof(float);
    size_t at = 0;
    for (const QAudioBuffer& block : blocks) {
        const size_t whole = std::min(size_t(block.byteCount()), size_t(block.frameCount()) * kChannels * sizeof(float));
        // The space left bounds each copy, which keeps it inside the buffer also when the total
        // was capped.
        const size_t n = std::min(whole, size - at);
        if (n == 0)
            break;
        std::memcpy(reinterpret_cast<char*>(result->samples()) + at, block.constData(), n);
        at += n;
    }
    blocks.clear();
    if (frames == 0) {
        std::fprintf(stderr, "AudioDecoder: No audio decoded.\n");
        return nullptr;
    }
    return result;
}

void AudioDecoder::bufferReady()
{
    if (!blockSource)
        return;
    for (int i = 0; i < kBlocksPerCall && blockSource->bufferAvailable(); ++i) {
        const QAudioBuffer block = blockSource->read();
        // Only blocks in the requested format can be copied as they are.
        if (!block.isValid() || !isRequestedFormat(block.format()))
            continue;
        // A frame takes 8 bytes, two floats, so a block of 4096 bytes counts for at most 512
        // frames whatever it claims.
        const int64_t blockFrames =
            std::min<int64_t>(block.frameCount(), block.byteCount() / int64_t(kChannels * sizeof(float)));
        if (blockFrames <= 0)
            continue;
        blocks.push_back(block);
        frameCount += blockFrames;
    }
    // 1500 of 6000 ms is reported as 250; 6050 of 6000 would give 1008 and is cut to 1000.
    const qint64 duration = blockSource->duration();
    const qint64 position = blockSource->position();
    // The position may run past the announced duration by the coder's padding.
    if (duration > 0 && position > 0)
        emit pos(uint(std::min<qint64>(position * 1000 / duration, 1000)));
}

} // namespace KX
