#include "engine/io/audio/decode/audiofilereader.h"

#include "engine/io/audio/audiobuffer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace KX {

namespace {

constexpr uint32_t kChannels = 2;
// Frames read per step past the announced length.
constexpr uint32_t kChunkFrames = 65536;

void say(const char* line)
{
    std::fprintf(stderr, "%s\n", line);
}

} // namespace

std::unique_ptr<AudioBuffer> AudioFileReader::open(const std::string& path, const Progress& progress)
{
    say("AudioFileReader::open()");
    AudioFileReader reader;
    if (!reader.openFile(path)) {
        say("AudioFileReader: Error opening file.");
        return nullptr;
    }
    return reader.readBuffer(progress);
}

std::unique_ptr<AudioBuffer> AudioFileReader::readBuffer(const Progress& progress)
{
    double rate = 0.0;
    uint32_t channels = 0;
    if (!fileFormat(rate, channels) || !(rate >= 1.0 && rate <= double(std::numeric_limits<int32_t>::max()))) {
        say("AudioFileReader: Error getting file format.");
        close();
        return nullptr;
    }
    // A mono file is delivered on both channels.
    if (!setClientFormat()) {
        say("AudioFileReader: Error setting file property.");
        close();
        return nullptr;
    }
    int64_t announced = 0;
    if (!lengthInFrames(announced) || announced < 0 || announced > int64_t(std::numeric_limits<uint32_t>::max())) {
        say("AudioFileReader: Error getting number of frames.");
        close();
        return nullptr;
    }
    const int64_t priming = primingFrames();
    const int64_t start = priming >= 0 ? priming : 0;
    if (!seek(start))
        std::fprintf(stderr, "AudioFileReader: Error seeking to sample %lld\n", static_cast<long long>(start));

    // Headers may lie: storage for more frames than the bytes can hold is not taken up front.
    const uint32_t reserved = uint32_t(std::min(announced, std::max<int64_t>(plausibleFrames(), 0)));
    auto buffer = std::make_unique<AudioBuffer>(int32_t(rate), reserved, kChannels);
    if (buffer->frames() != reserved) {
        std::fprintf(stderr, "AudioFileReader: Error allocating %u frames.\n", reserved);
        close();
        return nullptr;
    }
    uint64_t delivered = 0;
    // In steps when someone watches, so that the progress moves while a long file is read.
    const uint64_t step = progress ? std::max<uint64_t>(uint64_t(rate), 1) : uint64_t(reserved);
    while (delivered < reserved) {
        const uint32_t ask = uint32_t(std::min<uint64_t>(step, reserved - delivered));
        const uint32_t got = read(buffer->samples() + delivered * kChannels, ask);
        if (got == 0)
            break;
        delivered += got;
        if (progress)
            progress(uint32_t(delivered * 1000 / reserved));
    }
    // Containers count the coder's padding in their length (an MP3's trailing frame, an Opus
    // stream's pre-skip) while the decoder drops it: the audio ends where decoding ends, not in
    // zeros.
    if (delivered < reserved)
        buffer->truncate(uint32_t(delivered));
    // Past a length guessed from the bit rate or announced as none, or past storage held back from
    // a lying header, the rest of the audio is kept too; an exact length also cuts the coder's
    // padding at the end.
    if (delivered == reserved && (reserved < announced || announced == 0 || lengthIsEstimate())) {
        std::vector<float> more;
        const uint64_t room = std::numeric_limits<uint32_t>::max() - uint64_t(reserved);
        for (uint64_t extra = 0; extra < room;) {
            const uint32_t ask = uint32_t(std::min<uint64_t>(kChunkFrames, room - extra));
            more.resize(size_t(extra + ask) * kChannels);
            const uint32_t got = read(more.data() + extra * kChannels, ask);
            extra += got;
            more.resize(size_t(extra) * kChannels);
            if (got == 0)
                break;
        }
        const uint32_t extra = uint32_t(more.size() / kChannels);
        if (extra > 0) {
            float* tail = buffer->append(extra);
            if (!tail) {
                std::fprintf(stderr, "AudioFileReader: Error allocating %u frames.\n", reserved + extra);
                close();
                return nullptr;
            }
            std::memcpy(tail, more.data(), more.size() * sizeof(float));
            delivered += extra;
        }
    }
    close();
    if (delivered == 0) {
        say("AudioFileReader: No audio frames decoded.");
        return nullptr;
    }
    return buffer;
}

} // namespace KX
