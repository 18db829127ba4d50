/*
 * Encodes pictures and sound into an MP4 through FFmpeg, with every FFmpeg object held in one
 * State that lives from open() until finish() or discard(). Pictures go through the scaler
 * straight into the video encoder. Sound goes through the sample converter into a FIFO, from which
 * drainFifo() cuts frames of the size the AAC encoder takes. Both paths end in encode(), which
 * hands packets to the container, so open() must have written the header first and finish() must
 * empty the FIFO and both encoders before the trailer. An error marks the State as failed, and
 * isOpen() then turns further calls away.
 */
#include "engine/io/video/videofilewriter.h"

#include "engine/io/audio/audiobuffer.h"
#include "engine/base/temporaryfiles.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace KX {

namespace {

// av_strerror() writes a generic text even for a code it does not know, so its result needs no
// check.
std::string errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace

struct VideoFileWriter::State
{
    ~State() { release(); }

    // Works on a State that open() filled only in part, since each pointer starts as null and the
    // FFmpeg free functions used without a check accept null. The output is closed separately
    // because avformat_free_context() does not close pb.
    void release()
    {
        sws_freeContext(scaler);
        scaler = nullptr;
        swr_free(&resampler);
        if (fifo)
            av_audio_fifo_free(fifo);
        fifo = nullptr;
        av_frame_free(&picture);
        av_frame_free(&sound);
        av_packet_free(&packet);
        avcodec_free_context(&videoCodec);
        avcodec_free_context(&audioCodec);
        if (container) {
            if (container->pb)
                avio_closep(&container->pb);
            avformat_free_context(container);
            container = nullptr;
        }
    }

    Settings settings;
    std::string path;
    std::string partPath;
    AVFormatContext* container = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    AVCodecContext* videoCodec = nullptr;
    AVCodecContext* audioCodec = nullptr;
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    AVAudioFifo* fifo = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* sound = nullptr;
    AVPacket* packet = nullptr;
    // Starting at -1 makes frame 0 the lowest number appendImage() takes.
    int64_t lastFrame = -1;
    int64_t framesWritten = 0;
    // Sample position of the next sample the FIFO takes, and of the next encoded audio frame.
    int64_t audioEnd = 0;
    // Trails audioEnd by what waits in the FIFO: after 1500 samples with an encoder frame of 1024,
    // audioEnd is 1500, audioPts is 1024 and 476 samples wait.
    int64_t audioPts = 0;
    std::vector<float> silence;
    bool failed = false;
    // Set only once the temporary exists, so discard() removes no file that this writer did not
    // create.
    bool fileCreated = false;
};

// Constructor and destructor are defined here because unique_ptr needs the complete State to
// delete it.
VideoFileWriter::VideoFileWriter() = default;

VideoFileWriter::~VideoFileWriter()
{
    discard();
}

bool VideoFileWriter::isOpen() const
{
    return m_state && !m_state->failed;
}

int64_t VideoFileWriter::videoFramesWritten() const
{
    return m_state ? m_state->framesWritten : 0;
}

std::string VideoFileWriter::temporaryPath() const
{
    return m_state ? m_state->partPath : std::string();
}

// Returns false in every case so that callers can report and leave in one statement. A code of 0
// means there is no FFmpeg text to add; errno values must be wrapped in AVERROR() first. Without a
// State only the message is kept.
bool VideoFileWriter::fail(const std::string& what, int code)
{
    m_error = code ? what + ": " + errorText(code) : what;
    if (m_state)
        m_state->failed = true;
    return false;
}

bool VideoFileWriter::open(const std::string& path, const Settings& settings)
{
    discard();
    m_error.clear();
    // YUV 4:2:0 halves the colour planes both ways (1920 x 1080 gives 960 x 540), so both sizes
    // must be even. Eight channels is as many planes as AVFrame::data can point to, and
    // drainFifo() reads through that array.
    if (settings.width <= 0 || settings.height <= 0 || settings.width % 2 || settings.height % 2 ||
        settings.frameRate <= 0 || settings.sampleRate <= 0 || settings.channels <= 0 ||
        settings.channels > 8)
        return fail("unusable movie settings", 0);
    m_state = std::make_unique<State>();
    State& s = *m_state;
    s.settings = settings;
    s.path = path;

    // The format is named outright, so the path's extension does not decide it. Nothing is opened
    // on disk here.
    int rc = avformat_alloc_output_context2(&s.container, nullptr, "mp4", s.path.c_str());
    if (rc < 0 || !s.container)
        return fail("cannot set up the MP4 container", rc);

    const AVCodec* h264 = avcodec_find_encoder_by_name("libx264");
    if (!h264)
        return fail("FFmpeg has no libx264 encoder", 0);
    s.videoCodec = avcodec_alloc_context3(h264);
    if (!s.videoCodec)
        return fail("out of memory", AVERROR(ENOMEM));
    AVCodecContext* v = s.videoCodec;
    v->width = settings.width;
    v->height = settings.height;
    v->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so appendImage() can use the frame number as the timestamp: at 25
    // fps, frame 50 is shown at 2 s.
    v->time_base = AVRational{1, settings.frameRate};
    v->framerate = AVRational{settings.frameRate, 1};
    v->bit_rate = settings.videoBitRate;
    v->gop_size = settings.keyFrameInterval;
    v->max_b_frames = 0;
    // The RGB to YUV matrix swscale uses by default, named so that players invert the same one.
    v->colorspace = AVCOL_SPC_SMPTE170M;
    v->color_range = AVCOL_RANGE_MPEG;
    // MP4 keeps the codec's parameter sets in its header instead of in the stream. Like the
    // options below, the flag has to be set before avcodec_open2().
    if (s.container->oformat->flags & AVFMT_GLOBALHEADER)
        v->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(v->priv_data, "preset", "veryfast", 0);
    av_opt_set(v->priv_data, "profile", "high", 0);
    // CAVLC entropy coding; the 8x8 transform is what makes the stream High profile.
    av_opt_set(v->priv_data, "x264-params", "cabac=0:8x8dct=1:bframes=0", 0);
    rc = avcodec_open2(v, h264, nullptr);
    if (rc < 0)
        return fail("cannot open the H.264 encoder", rc);

    const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!aac)
        return fail("FFmpeg has no AAC encoder", 0);
    s.audioCodec = avcodec_alloc_context3(aac);
    if (!s.audioCodec)
        return fail("out of memory", AVERROR(ENOMEM));
    AVCodecContext* a = s.audioCodec;
    a->sample_fmt = AV_SAMPLE_FMT_FLTP;
    a->sample_rate = settings.sampleRate;
    av_channel_layout_default(&a->ch_layout, settings.channels);
    a->bit_rate = settings.audioBitRate;
    // One tick is one sample, which lets audioPts serve directly as the timestamp.
    a->time_base = AVRational{1, settings.sampleRate};
    if (s.container->oformat->flags & AVFMT_GLOBALHEADER)
        a->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    rc = avcodec_open2(a, aac, nullptr);
    if (rc < 0)
        return fail("cannot open the AAC encoder", rc);

    s.videoStream = avformat_new_stream(s.container, nullptr);
    s.audioStream = avformat_new_stream(s.container, nullptr);
    if (!s.videoStream || !s.audioStream)
        return fail("out of memory", AVERROR(ENOMEM));
    // Only a wish: avformat_write_header() may choose another time base, which is why encode()
    // rescales every packet.
    s.videoStream->time_base = v->time_base;
    s.videoStream->avg_frame_rate = v->framerate;
    s.audioStream->time_base = a->time_base;
    // Must follow avcodec_open2(), which produces the global headers copied here.
    if ((rc = avcodec_parameters_from_context(s.videoStream->codecpar, v)) < 0 ||
        (rc = avcodec_parameters_from_context(s.audioStream->codecpar, a)) < 0)
        return fail("cannot describe the streams", rc);

    s.scaler = sws_getContext(settings.width, settings.height, AV_PIX_FMT_BGRA, settings.width,
                              settings.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // Only the arrangement changes, from interleaved to planar. Rate and layout stay the same, so
    // as many samples come out as go in and finish() has no converter remainder to fetch.
    rc = swr_alloc_set_opts2(&s.resampler, &a->ch_layout, AV_SAMPLE_FMT_FLTP, settings.sampleRate,
                             &a->ch_layout, AV_SAMPLE_FMT_FLT, settings.sampleRate, 0, nullptr);
    if (rc < 0 || !s.resampler || (rc = swr_init(s.resampler)) < 0)
        return fail("cannot set up the audio conversion", rc);
    // A frame_size of 0 means the encoder sets no fixed size; drainFifo() falls back to the same
    // 1024. This is a starting capacity, as the FIFO grows when written to.
    s.fifo =
        av_audio_fifo_alloc(AV_SAMPLE_FMT_FLTP, settings.channels, a->frame_size > 0 ? a->frame_size : 1024);
    s.picture = av_frame_alloc();
    s.sound = av_frame_alloc();
    s.packet = av_packet_alloc();
    if (!s.scaler || !s.fifo || !s.picture || !s.sound || !s.packet)
        return fail("out of memory", AVERROR(ENOMEM));
    s.picture->format = v->pix_fmt;
    s.picture->width = v->width;
    s.picture->height = v->height;
    // Needs the format and size set above. This one picture is reused for every image.
    if ((rc = av_frame_get_buffer(s.picture, 0)) < 0)
        return fail("out of memory", rc);

    // The file comes last, so that nothing is created when the encoders cannot be had. It is a
    // temporary of a name no user file has, so nothing of the user's is written before finish().
    std::string dir, base;
    splitTemporaryTarget(s.path, dir, base);
    removeStaleTemporaries(dir, base);
    // The descriptor only serves to create the file; FFmpeg opens it again by name below.
    const int fd = createTemporary(dir, base, s.partPath);
    if (fd < 0)
        return fail("cannot create a temporary file beside " + s.path, AVERROR(errno));
    ::close(fd);
    // Set before avio_open(), so that the discard() after a failure there removes the empty file.
    s.fileCreated = true;
    rc = avio_open(&s.container->pb, s.partPath.c_str(), AVIO_FLAG_WRITE);
    if (rc < 0) {
        fail("cannot create " + s.partPath, rc);
        const std::string why = m_error;
        discard();
        m_error = why;
        return false;
    }
    rc = avformat_write_header(s.container, nullptr);
    if (rc < 0) {
        fail("cannot write the MP4 header", rc);
        discard();
        return false;
    }
    return true;
}

namespace {

// Sends one frame (null: the end) and writes every packet the encoder has ready.
int encode(AVFormatContext* container, AVCodecContext* codec, AVStream* stream, AVFrame* frame,
           AVPacket* packet)
{
    // The encoder cannot be full here, because each call takes out all ready packets before it
    // returns.
    int rc = avcodec_send_frame(codec, frame);
    if (rc < 0)
        return rc;
    for (;;) {
        rc = avcodec_receive_packet(codec, packet);
        // EAGAIN means the encoder wants more input, EOF that it is empty after the null frame.
        // Both are the normal end of the loop.
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            return 0;
        if (rc < 0)
            return rc;
        // From encoder ticks to the container's: with a stream base of 1/12800, timestamp 3 in
        // 1/25 s becomes 1536.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // Takes over the packet's data and leaves the packet blank, so it can be reused without an
        // unref. Packets may be held back to order the two streams by time.
        rc = av_interleaved_write_frame(container, packet);
        if (rc < 0)
            return rc;
    }
}

} // namespace

bool VideoFileWriter::appendImage(const uint8_t* bgra, int width, int height, int bytesPerLine, int64_t frame)
{
    if (!isOpen())
        return fail(m_error.empty() ? "the movie is not open" : m_error, 0);
    State& s = *m_state;
    if (!bgra || width != s.settings.width || height != s.settings.height || bytesPerLine < width * 4)
        return fail("an image of " + std::to_string(width) + " x " + std::to_string(height) +
                        " does not fit the movie's " + std::to_string(s.settings.width) + " x " +
                        std::to_string(s.settings.height),
                    0);
    // Gaps are allowed: after frames 0 and 5, picture 0 simply stays up until 5.
    if (frame <= s.lastFrame)
        return fail("video frame numbers must rise", 0);
    // The encoder may still hold a reference to the last picture's buffer. This gives the frame a
    // new buffer in that case; otherwise the conversion below would overwrite a queued picture.
    int rc = av_frame_make_writable(s.picture);
    if (rc < 0)
        return fail("out of memory", rc);
    const uint8_t* source[1] = {bgra};
    const int stride[1] = {bytesPerLine};
    sws_scale(s.scaler, source, stride, 0, height, s.picture->data, s.picture->linesize);
    s.picture->pts = frame;
    rc = encode(s.container, s.videoCodec, s.videoStream, s.picture, s.packet);
    if (rc < 0)
        return fail("cannot encode video frame " + std::to_string(frame), rc);
    s.lastFrame = frame;
    // Counts images, not frame numbers: frames 0 and 5 make 2.
    ++s.framesWritten;
    return true;
}

namespace {

// Encodes whole encoder frames from the FIFO; with `all`, the rest too (the last frame may be short).
int drainFifo(AVFormatContext* container, AVCodecContext* codec, AVStream* stream, AVAudioFifo* fifo,
              AVFrame* sound, AVPacket* packet, int64_t& pts, bool all)
{
    const int frameSize = codec->frame_size > 0 ? codec->frame_size : 1024;
    // With a frame size of 1024 and 2500 samples waiting, two frames go out and 452 samples stay;
    // with `all` they follow as a short third frame. Only the last frame may be short, so `all`
    // belongs to finish() alone.
    while (av_audio_fifo_size(fifo) >= frameSize || (all && av_audio_fifo_size(fifo) > 0)) {
        const int n = std::min(frameSize, av_audio_fifo_size(fifo));
        // Drops the previous buffer, which the encoder may still be using, and resets the fields,
        // so all of them are set again each round.
        av_frame_unref(sound);
        sound->nb_samples = n;
        sound->format = codec->sample_fmt;
        sound->sample_rate = codec->sample_rate;
        int rc = av_channel_layout_copy(&sound->ch_layout, &codec->ch_layout);
        if (rc < 0 || (rc = av_frame_get_buffer(sound, 0)) < 0)
            return rc;
        if (av_audio_fifo_read(fifo, reinterpret_cast<void**>(sound->data), n) != n)
            return AVERROR(EIO);
        sound->pts = pts;
        pts += n;
        rc = encode(container, codec, stream, sound, packet);
        if (rc < 0)
            return rc;
    }
    return 0;
}

} // namespace

bool VideoFileWriter::appendAudio(const AudioBuffer& block, int64_t samplePosition)
{
    if (!isOpen())
        return fail(m_error.empty() ? "the movie is not open" : m_error, 0);
    State& s = *m_state;
    if (block.sampleRate() != s.settings.sampleRate || int(block.channels()) != s.settings.channels)
        return fail("audio blocks must have the movie's rate and channel count", 0);
    if (samplePosition < 0)
        return fail("audio before the movie's start", 0);
    int64_t skip = 0;
    if (samplePosition > s.audioEnd) {
        // Silence up to the block, in pieces of bounded size.
        s.silence.assign(size_t(4096) * size_t(s.settings.channels), 0.0f);
        // appendConverted() advances audioEnd, which ends the loop. From 1000 to 10000 it adds
        // 4096, 4096 and 808 samples.
        while (s.audioEnd < samplePosition) {
            const int n = int(std::min<int64_t>(4096, samplePosition - s.audioEnd));
            if (!appendConverted(s.silence.data(), n))
                return false;
        }
    } else {
        // With audioEnd at 1000, a block of 441 frames at 900 loses its first 100, and the other
        // 341 continue at 1000.
        skip = s.audioEnd - samplePosition;
    }
    // The block lies wholly in audio already taken, or is empty. An empty block beyond the end has
    // still caused the silence up to its position.
    if (skip >= int64_t(block.frames()))
        return true;
    // skip counts samples per channel, while the pointer steps over single floats, hence the
    // factor.
    return appendConverted(block.samples() + skip * s.settings.channels, int(block.frames() - skip));
}

// Shared by real blocks and the silence before them. The samples always join on at audioEnd, so
// the caller must have settled gaps and overlaps first.
bool VideoFileWriter::appendConverted(const float* interleaved, int frames)
{
    State& s = *m_state;
    if (frames <= 0)
        return true;
    // Planar float of the encoder, through a buffer of the block's size.
    uint8_t** planes = nullptr;
    int rc = av_samples_alloc_array_and_samples(&planes, nullptr, s.settings.channels, frames,
                                                AV_SAMPLE_FMT_FLTP, 0);
    if (rc < 0)
        return fail("out of memory", rc);
    const uint8_t* in[1] = {reinterpret_cast<const uint8_t*>(interleaved)};
    rc = swr_convert(s.resampler, planes, frames, in, frames);
    // A short write is reported as lack of memory, since the FIFO has to grow to take the block.
    if (rc >= 0 && av_audio_fifo_write(s.fifo, reinterpret_cast<void**>(planes), rc) != rc)
        rc = AVERROR(ENOMEM);
    // All planes lie in one allocation that starts at planes[0], so it goes first and the pointer
    // array second. Doing this before the check frees them on failure too.
    av_freep(&planes[0]);
    av_freep(&planes);
    if (rc < 0)
        return fail("cannot convert the audio", rc);
    // Counts the samples as soon as they are in the FIFO, whether or not they fill an encoder
    // frame yet.
    s.audioEnd += frames;
    rc = drainFifo(s.container, s.audioCodec, s.audioStream, s.fifo, s.sound, s.packet, s.audioPts, false);
    if (rc < 0)
        return fail("cannot encode the audio", rc);
    return true;
}

bool VideoFileWriter::finish()
{
    if (!isOpen()) {
        const std::string why = m_error.empty() ? "the movie is not open" : m_error;
        discard();
        return fail(why, 0);
    }
    State& s = *m_state;
    // The FIFO's remainder has to go in before the null frame, after which the encoder accepts no
    // more input.
    int rc = drainFifo(s.container, s.audioCodec, s.audioStream, s.fifo, s.sound, s.packet, s.audioPts, true);
    if (rc >= 0)
        rc = encode(s.container, s.audioCodec, s.audioStream, nullptr, s.packet);
    if (rc >= 0)
        rc = encode(s.container, s.videoCodec, s.videoStream, nullptr, s.packet);
    if (rc < 0) {
        fail("cannot complete the encoding", rc);
    } else if ((rc = av_write_trailer(s.container)) < 0) {
        fail("cannot complete the MP4 file", rc);
    } else if ((rc = avio_closep(&s.container->pb)) < 0) {
        fail("cannot close " + s.partPath, rc);
    } else if (std::rename(s.partPath.c_str(), s.path.c_str()) != 0) {
        fail("cannot rename " + s.partPath + " to " + s.path, AVERROR(errno));
    } else {
        // Dropping the State directly, without discard(), leaves the renamed file alone.
        m_state.reset();
        return true;
    }
    const std::string why = m_error;
    discard();
    m_error = why;
    return false;
}

void VideoFileWriter::discard()
{
    if (!m_state)
        return;
    // Copied out because the reset destroys the State. That also closes the file, which comes
    // before the removal since some platforms refuse to delete an open file.
    const std::string partPath = m_state->partPath;
    const bool created = m_state->fileCreated;
    m_state.reset();
    if (created)
        std::remove(partPath.c_str());
}

} // namespace KX
