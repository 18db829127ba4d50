// The FFmpeg side of AudioFileReader: demuxing, decoding and conversion to stereo float.
#include "engine/io/audio/decode/audiofilereader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

namespace KX {

namespace {

constexpr int kIoBufferBytes = 32768;
// Bytes the demuxers may read to recognise a format and its streams; audio needs a few packets.
constexpr const char* kProbeBytes = "1048576";
// Decoded frames per encoded byte that compressed audio plausibly reaches (a lossless coder on
// silence); header counts above it only bound, never size, the first allocation.
constexpr int64_t kCompressedFramesPerByte = 64;

// Media bytes in memory seen through FFmpeg's I/O callbacks.
struct MemorySource
{
    // The bytes belong to the caller. `position` stays between 0 and `size`, which both callbacks
    // below rely on.
    const uint8_t* data = nullptr;
    int64_t size = 0;
    int64_t position = 0;
};

// Copies what is left, at most `bytes`. With 10 bytes left, a request for 32 returns 10 and the
// next one AVERROR_EOF; FFmpeg expects that code at the end, not 0.
int readMemory(void* opaque, uint8_t* to, int bytes)
{
    auto* m = static_cast<MemorySource*>(opaque);
    const int64_t left = m->size - m->position;
    if (left <= 0)
        return AVERROR_EOF;
    const int n = int(std::min<int64_t>(bytes, left));
    std::memcpy(to, m->data + m->position, size_t(n));
    m->position += n;
    return n;
}

// Moves the position and returns it, or -1 for an unknown origin, a target before the start or a
// sum that would overflow. AVSEEK_SIZE only asks for the size and moves nothing. In 1000 bytes,
// SEEK_END with -100 gives 900, and SEEK_SET with 1500 stops at 1000.
int64_t seekMemory(void* opaque, int64_t offset, int whence)
{
    auto* m = static_cast<MemorySource*>(opaque);
    if (whence & AVSEEK_SIZE)
        return m->size;
    int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = m->position; break;
    case SEEK_END: base = m->size; break;
    default: return -1;
    }
    if ((offset > 0 && base > std::numeric_limits<int64_t>::max() - offset) || base + offset < 0)
        return -1;
    m->position = std::min(base + offset, m->size);
    return m->position;
}

} // namespace

// Everything one opened medium needs between calls. Packets read from `format` go through
// `decoder` into `frame`, `converter` turns each frame into stereo floats at the end of `pending`,
// and `read` takes them from there. `openInput` fills the demuxer part, `fileFormat` the decoder
// part and `configure` the converter.
struct AudioFileReader::Stream
{
    ~Stream() { release(); }

    void release()
    {
        // The FFmpeg free functions used here accept null and reset the pointer they are given, so
        // a stream that was only partly set up is released the same way.
        swr_free(&converter);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&decoder);
        if (format)
            avformat_close_input(&format);
        // Freed after the demuxer, which reads through it. The buffer is taken from the context
        // because FFmpeg may have replaced the one it was created with, and avio_context_free does
        // not free it.
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        av_channel_layout_uninit(&convertedLayout);
        pending.clear();
        pendingOffset = 0;
        streamIndex = -1;
    }

    bool openInput(const char* url)
    {
        AVDictionary* options = nullptr;
        // Nested opens (playlists, references in containers) inherit the list, so no stored
        // path can reach the network or another protocol.
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        av_dict_set(&options, "probesize", kProbeBytes, 0);
        // Uses the context in `format` when openMemory has prepared one and allocates one
        // otherwise. On failure FFmpeg frees either kind, so it must not be closed again.
        const int result = avformat_open_input(&format, url, nullptr, &options);
        av_dict_free(&options);
        if (result < 0) {
            format = nullptr;
            return false;
        }
        if (avformat_find_stream_info(format, nullptr) < 0)
            return false;
        // Stays negative when the size is not known, which plausibleFrames reads as no bound.
        bytes = format->pb ? avio_size(format->pb) : -1;
        return true;
    }

    // The resampler from the decoder's layout, format and rate to stereo float at `rate`.
    bool configure(const AVChannelLayout& inLayout, AVSampleFormat inFormat, int inRate)
    {
        swr_free(&converter);
        AVChannelLayout in{};
        // The resampler needs to know which speaker each channel is. A layout that gives only a
        // count, or is invalid, is replaced by the default for that count, such as plain stereo
        // for two channels.
        if (inLayout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_check(&inLayout) == 0)
            av_channel_layout_default(&in, inLayout.nb_channels);
        else if (av_channel_layout_copy(&in, &inLayout) < 0)
            return false;
        AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
        // The output rate is `rate`, fixed by fileFormat, and not the input's. Should a 44100 Hz
        // stream switch to 22050 Hz midway, those frames are resampled and the output keeps one
        // rate.
        int result = swr_alloc_set_opts2(&converter, &out, AV_SAMPLE_FMT_FLT, rate, &in, inFormat, inRate, 0,
                                         nullptr);
        // Read before the uninit, which clears the layout and its count.
        const int inChannels = in.nb_channels;
        av_channel_layout_uninit(&in);
        if (result < 0 || !converter || inChannels <= 0)
            return false;
        if (inChannels == 1) {
            // Both sides carry the single channel at full level (a plain upmix would lower it).
            const double matrix[2] = {1.0, 1.0};
            // The matrix has one row per output side and one column for the single input. It must
            // be set before swr_init, since an initialised context refuses it.
            if (swr_set_matrix(converter, matrix, 1) < 0)
                return false;
        }
        result = swr_init(converter);
        if (result < 0)
            return false;
        av_channel_layout_uninit(&convertedLayout);
        // Keeps the layout as the decoder gave it, not the substituted one. sameInput compares it
        // with later frames, and a substitute would differ from an unspecified layout and rebuild
        // the converter for each frame.
        av_channel_layout_copy(&convertedLayout, &inLayout);
        convertedFormat = inFormat;
        convertedRate = inRate;
        return true;
    }

    bool sameInput(const AVFrame* f) const
    {
        return f->format == convertedFormat && f->sample_rate == convertedRate &&
               av_channel_layout_compare(&f->ch_layout, &convertedLayout) == 0;
    }

    // Converts one decoded frame onto the end of `pending`.
    bool convert(AVFrame* f)
    {
        if (f->nb_samples <= 0)
            return true;
        if (!sameInput(f) && !configure(f->ch_layout, AVSampleFormat(f->format), f->sample_rate))
            return false;
        // An upper bound in frames, counting what the converter still holds; each frame takes two
        // floats.
        const int room = swr_get_out_samples(converter, f->nb_samples);
        if (room <= 0)
            return room == 0;
        const size_t old = pending.size();
        pending.resize(old + size_t(room) * 2);
        // Taken after the resize, which may move the storage. Packed output has a single plane, so
        // one pointer is enough.
        uint8_t* out = reinterpret_cast<uint8_t*>(pending.data() + old);
        const int got = swr_convert(converter, &out, room, const_cast<const uint8_t**>(f->extended_data),
                                    f->nb_samples);
        // Cuts the unused part of the estimate: with room for 1200 frames and 1152 converted, 2304
        // floats stay. After an error `pending` is back at its old length.
        pending.resize(old + size_t(std::max(got, 0)) * 2);
        return got >= 0;
    }

    // Drains what the converter still holds at the end of the stream.
    void flushConverter()
    {
        if (!converter)
            return;
        const int room = swr_get_out_samples(converter, 0);
        if (room <= 0)
            return;
        const size_t old = pending.size();
        pending.resize(old + size_t(room) * 2);
        uint8_t* out = reinterpret_cast<uint8_t*>(pending.data() + old);
        // Null input tells the converter to hand out its delayed samples, as no more will follow.
        const int got = swr_convert(converter, &out, room, nullptr, 0);
        pending.resize(old + size_t(std::max(got, 0)) * 2);
    }

    void receiveFrames()
    {
        // One packet may yield no frame, one or several. A negative result means that more input
        // is needed, the stream has ended or decoding failed; each of them just ends this loop.
        while (avcodec_receive_frame(decoder, frame) >= 0) {
            const bool ok = convert(frame);
            av_frame_unref(frame);
            if (!ok) {
                // A frame that cannot be converted ends the audio rather than spinning on it.
                finished = true;
                return;
            }
        }
    }

    // Decodes until some frames are pending or the stream ends; false at the end.
    bool decodeMore()
    {
        // `pending` is refilled only once it is used up, so frames not yet delivered are never
        // cleared. Frames converted before `finished` was set are still handed out.
        while (pendingOffset >= pending.size() && !finished) {
            pending.clear();
            pendingOffset = 0;
            // Last step: the decoder's remaining frames must be converted before the converter is
            // flushed, or they would come after its tail.
            if (draining) {
                receiveFrames();
                flushConverter();
                finished = true;
                break;
            }
            const int result = av_read_frame(format, packet);
            if (result < 0) {
                // End of file or an unreadable rest: flush what the decoder holds.
                avcodec_send_packet(decoder, nullptr);
                draining = true;
                continue;
            }
            if (packet->stream_index == streamIndex) {
                // A damaged packet is skipped; the decoder resynchronises on the next one.
                avcodec_send_packet(decoder, packet);
                // Emptying the decoder after each packet keeps it from refusing the next one
                // because its output is full.
                receiveFrames();
            }
            // Packets of other streams, such as video, are dropped here too; each successful
            // av_read_frame leaves a reference to release.
            av_packet_unref(packet);
        }
        return pendingOffset < pending.size();
    }

    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;
    // FFmpeg keeps this member's address as the callbacks' argument, so the Stream must stay where
    // it was allocated.
    MemorySource memory;
    AVCodecContext* decoder = nullptr;
    SwrContext* converter = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    AVChannelLayout convertedLayout{};
    // -1 matches no real sample format.
    int convertedFormat = -1;
    int convertedRate = 0;
    int streamIndex = -1;
    int rate = 0;
    int64_t bytes = -1;
    int64_t position = 0; // frames delivered since the start
    bool draining = false;
    bool finished = false;
    std::vector<float> pending; // converted stereo frames not yet delivered
    // Counted in floats, not frames, so it moves in steps of two.
    size_t pendingOffset = 0;
};

AudioFileReader::AudioFileReader() = default;

// The containers and codecs of FFmpeg's that carry music, by the suffixes their files have.
const std::vector<AudioFileReader::FileKind>& AudioFileReader::readableKinds()
{
    // QT_TRANSLATE_NOOP only marks the names for translation; the list holds them untranslated.
    static const std::vector<FileKind> kinds = {
        {QT_TRANSLATE_NOOP("KX::AudioFileReader", "WAV Files"), "*.wav"},
        {QT_TRANSLATE_NOOP("KX::AudioFileReader", "MP3 Files"), "*.mp3"},
        {QT_TRANSLATE_NOOP("KX::AudioFileReader", "MP4 Audio"), "*.m4a"},
        {QT_TRANSLATE_NOOP("KX::AudioFileReader", "FLAC Files"), "*.flac"},
        {QT_TRANSLATE_NOOP("KX::AudioFileReader", "Ogg Files"), "*.ogg *.oga"},
        {QT_TRANSLATE_NOOP("KX::AudioFileReader", "Opus Files"), "*.opus"},
        {QT_TRANSLATE_NOOP("KX::AudioFileReader", "AIFF Files"), "*.aif *.aiff"},
        {QT_TRANSLATE_NOOP("KX::AudioFileReader", "AAC Files"), "*.aac"},
        {QT_TRANSLATE_NOOP("KX::AudioFileReader", "WMA Files"), "*.wma"},
    };
    return kinds;
}

void AudioFileReader::limitAllocations()
{
    // Process-wide, 268435456 bytes for a single block.
    av_max_alloc(kMaxAllocationBytes);
}

// Defined here because the unique_ptr can delete a Stream only where that type is complete.
AudioFileReader::~AudioFileReader()
{
    close();
}

bool AudioFileReader::openFile(const std::string& path)
{
    close();
    limitAllocations();
    // The URL is passed on as a C string, so a path with a NUL inside would be cut there and name
    // another file.
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path), error);
    if (error)
        return false;
    m_stream = std::make_unique<Stream>();
    // The prefix makes FFmpeg take the rest as a file name: "concat:a|b" in /music becomes
    // "file:/music/concat:a|b".
    const std::string url = "file:" + absolute.string();
    if (!m_stream->openInput(url.c_str())) {
        close();
        return false;
    }
    return true;
}

bool AudioFileReader::openMemory(const uint8_t* data, size_t size)
{
    close();
    limitAllocations();
    m_stream = std::make_unique<Stream>();
    Stream& s = *m_stream;
    s.memory.data = data;
    s.memory.size = int64_t(size);
    // Must come from av_malloc, since FFmpeg may free or replace it.
    auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferBytes));
    s.format = avformat_alloc_context();
    if (buffer)
        s.io = avio_alloc_context(buffer, kIoBufferBytes, 0, &s.memory, readMemory, nullptr, seekMemory);
    // The buffer belongs to the I/O context once that exists and is freed here only if it does
    // not. The format context was never opened, so it is freed rather than closed, and nulled
    // before close() releases the rest.
    if (!s.io || !s.format) {
        if (!s.io)
            av_free(buffer);
        avformat_free_context(s.format);
        s.format = nullptr;
        close();
        return false;
    }
    s.format->pb = s.io;
    // Marks the I/O context as the caller's, so closing the input leaves it to release().
    s.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (!s.openInput("")) {
        close();
        return false;
    }
    return true;
}

bool AudioFileReader::hasAudioStream() const
{
    if (!m_stream || !m_stream->format)
        return false;
    return av_find_best_stream(m_stream->format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
}

// Picks the audio stream and opens its decoder; setClientFormat, lengthInFrames and read depend on
// what is set up here. Passing `codec` limits the choice to streams that have a decoder, unlike
// hasAudioStream. After a failure, whatever was allocated stays with the Stream until close.
bool AudioFileReader::fileFormat(double& sampleRate, uint32_t& channels)
{
    if (!m_stream || !m_stream->format)
        return false;
    Stream& s = *m_stream;
    const AVCodec* codec = nullptr;
    s.streamIndex = av_find_best_stream(s.format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (s.streamIndex < 0 || !codec)
        return false;
    const AVCodecParameters* parameters = s.format->streams[s.streamIndex]->codecpar;
    s.decoder = avcodec_alloc_context3(codec);
    if (!s.decoder || avcodec_parameters_to_context(s.decoder, parameters) < 0 ||
        avcodec_open2(s.decoder, codec, nullptr) < 0)
        return false;
    if (s.decoder->sample_rate <= 0 || s.decoder->ch_layout.nb_channels <= 0)
        return false;
    s.rate = s.decoder->sample_rate;
    sampleRate = double(s.rate);
    channels = uint32_t(s.decoder->ch_layout.nb_channels);
    s.packet = av_packet_alloc();
    s.frame = av_frame_alloc();
    return s.packet && s.frame;
}

bool AudioFileReader::setClientFormat()
{
    if (!m_stream || !m_stream->decoder)
        return false;
    Stream& s = *m_stream;
    // Starts from the format the decoder announces; `convert` reconfigures when a frame turns out
    // different.
    return s.configure(s.decoder->ch_layout, s.decoder->sample_fmt, s.decoder->sample_rate);
}

bool AudioFileReader::lengthInFrames(int64_t& frames)
{
    if (!m_stream || !m_stream->decoder)
        return false;
    Stream& s = *m_stream;
    const AVStream* stream = s.format->streams[s.streamIndex];
    const AVRational perFrame{1, s.rate};
    if (stream->duration != AV_NOPTS_VALUE && stream->duration >= 0 && stream->time_base.num > 0 &&
        stream->time_base.den > 0) {
        // With a time base of 1/1000 and 44100 Hz, a duration of 2500 gives 110250 frames. A start
        // time of 25 is 1102.5 frames, rounded to 1103, which leaves 109147.
        frames = av_rescale_q_rnd(stream->duration, stream->time_base, perFrame, AV_ROUND_NEAR_INF);
        // A stream starting late (an MP3's encoder delay) counts frames its decoder drops.
        if (stream->start_time != AV_NOPTS_VALUE && stream->start_time > 0)
            frames -= av_rescale_q_rnd(stream->start_time, stream->time_base, perFrame, AV_ROUND_NEAR_INF);
        frames = std::max<int64_t>(frames, 0);
        return true;
    }
    if (s.format->duration != AV_NOPTS_VALUE && s.format->duration >= 0) {
        // The container's duration is in microseconds: 3000000 at 44100 Hz gives 132300 frames.
        frames = av_rescale_q_rnd(s.format->duration, AVRational{1, AV_TIME_BASE}, perFrame, AV_ROUND_NEAR_INF);
        return frames >= 0;
    }
    return false;
}

bool AudioFileReader::lengthIsEstimate() const
{
    return m_stream && m_stream->format && m_stream->format->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE;
}

int64_t AudioFileReader::primingFrames() const
{
    // FFmpeg's decoders skip their own leading samples (encoder delay, pre-skip, edit lists).
    return -1;
}

// Goes forward by decoding and dropping, and backward by rewinding to the start first. From
// position 5000, a seek to 3000 rewinds and then drops 1024, 1024 and 952 frames. False when the
// audio ends before `frame`.
bool AudioFileReader::seek(int64_t frame)
{
    if (!m_stream || !m_stream->converter || frame < 0)
        return false;
    Stream& s = *m_stream;
    if (frame < s.position) {
        if (avformat_seek_file(s.format, s.streamIndex, std::numeric_limits<int64_t>::min(), 0, 0, 0) < 0)
            return false;
        // Discards the decoder's old state and ends drain mode, so packets are accepted again
        // after the end was reached. The new converter below likewise holds no samples from before
        // the jump.
        avcodec_flush_buffers(s.decoder);
        if (!s.configure(s.decoder->ch_layout, s.decoder->sample_fmt, s.decoder->sample_rate))
            return false;
        s.pending.clear();
        s.pendingOffset = 0;
        s.position = 0;
        s.draining = false;
        s.finished = false;
    }
    // Frame-exact: decode from where the reader stands and drop what lies before `frame`.
    float scratch[2 * 1024];
    while (s.position < frame) {
        // `read` itself advances `position`, which is what ends this loop.
        const uint32_t n = read(scratch, uint32_t(std::min<int64_t>(1024, frame - s.position)));
        if (n == 0)
            return false;
    }
    return true;
}

uint32_t AudioFileReader::read(float* out, uint32_t frames)
{
    if (!m_stream || !m_stream->converter)
        return 0;
    Stream& s = *m_stream;
    uint32_t delivered = 0;
    while (delivered < frames && s.decodeMore()) {
        const size_t available = (s.pending.size() - s.pendingOffset) / 2;
        // With 1152 frames pending and 1000 asked for, 1000 are copied and the other 152 wait for
        // the next call.
        const size_t n = std::min<size_t>(available, frames - delivered);
        std::memcpy(out + size_t(delivered) * 2, s.pending.data() + s.pendingOffset, n * 2 * sizeof(float));
        s.pendingOffset += n * 2;
        delivered += uint32_t(n);
    }
    s.position += delivered;
    return delivered;
}

void AudioFileReader::close()
{
    m_stream.reset();
}

int64_t AudioFileReader::plausibleFrames() const
{
    if (!m_stream || !m_stream->decoder || m_stream->bytes < 0)
        return std::numeric_limits<int64_t>::max();
    const Stream& s = *m_stream;
    const int64_t bytes = s.bytes;
    // Non-zero for codecs with a fixed sample size, such as PCM. 176400 bytes of 16-bit stereo
    // give 176400 * 8 / 32 + 1 = 44101 frames.
    const int bits = av_get_bits_per_sample(s.decoder->codec_id);
    const int64_t channels = s.decoder->ch_layout.nb_channels;
    if (bits > 0 && channels > 0)
        return bytes * 8 / (int64_t(bits) * channels) + 1;
    // Avoids overflow in the product below, which allows 64000000 frames for 1000000 bytes.
    if (bytes > std::numeric_limits<int64_t>::max() / kCompressedFramesPerByte)
        return std::numeric_limits<int64_t>::max();
    return bytes * kCompressedFramesPerByte;
}

} // namespace KX
