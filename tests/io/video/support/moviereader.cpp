/*
 * Reads a finished movie back for the tests along two separate paths. One runs ffprobe as a child
 * process and turns its key=value output into a map, which the summary function flattens into one
 * comparable line. The other decodes the file in-process with libavformat and libavcodec, keeping
 * one sampled pixel and the picture type per picture plus the first sound channel. The tone
 * functions then work on that decoded channel. Nothing is shared between calls: each opens the
 * file afresh and releases what it opened before returning.
 */
#include "tests/io/video/support/moviereader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace KXTest {

namespace {
namespace fs = std::filesystem;
constexpr double kPi = 3.14159265358979323846;
} // namespace

// Tries the PATH folders in order, so the first match wins as it would in a shell. Empty entries,
// as in "/bin::/usr/bin", are skipped.
std::string findProgram(const char* name)
{
    const char* path = std::getenv("PATH");
    // Building a string from a null pointer is undefined, so an unset PATH becomes "" and the loop
    // below finds nothing.
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && fs::exists(fs::path(folder) / name))
            return (fs::path(folder) / name).string();
    return {};
}

std::map<std::string, std::string> probe(const std::string& ffprobe, const std::string& file,
                                         const char* stream)
{
    // -count_frames makes ffprobe read the stream through, which nb_read_frames needs to hold a
    // number. noprint_wrappers=1 drops the section lines around the values, leaving plain
    // key=value lines.
    const std::string command =
        "'" + ffprobe + "' -v error -count_frames -select_streams " + stream +
        " -show_entries stream=codec_name,profile,width,height,r_frame_rate,nb_read_frames,"
        "has_b_frames,sample_rate,channels -of default=noprint_wrappers=1 '" +
        file + "'";
    std::map<std::string, std::string> values;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return values;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string text(line);
        // fgets keeps the line end; left in place it would become part of each value and break
        // exact comparisons.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        const auto eq = text.find('=');
        // "width=1920" becomes values["width"] = "1920". The split is at the first '=', and lines
        // without one are ignored.
        if (eq != std::string::npos)
            values[text.substr(0, eq)] = text.substr(eq + 1);
    }
    // Waits for ffprobe to end. Its exit status is not passed on, so a failed probe shows up as
    // missing keys.
    pclose(pipe);
    return values;
}

// A file that cannot be opened gives empty vectors, so callers check the picture count before
// indexing.
DecodedMovie decodeMovie(const std::string& file, int x, int y)
{
    DecodedMovie out;
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, file.c_str(), nullptr, nullptr) < 0)
        return out;
    avformat_find_stream_info(input, nullptr);
    // Keyed by stream index, because that is what each packet carries to say which decoder it
    // belongs to.
    std::map<int, AVCodecContext*> decoders;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVCodec* codec = avcodec_find_decoder(input->streams[i]->codecpar->codec_id);
        AVCodecContext* context = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(context, input->streams[i]->codecpar);
        avcodec_open2(context, codec, nullptr);
        decoders[int(i)] = context;
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    std::vector<uint8_t> bgra;
    // Empties the decoder after each packet, since one packet can yield no frame, one or several.
    // The frame and the pixel buffer are reused from call to call.
    auto take = [&](AVCodecContext* context) {
        while (avcodec_receive_frame(context, frame) == 0) {
            if (context->codec_type == AVMEDIA_TYPE_VIDEO) {
                bgra.resize(size_t(frame->width) * size_t(frame->height) * 4);
                // Source and target sizes are equal, so only the pixel format changes and no
                // neighbouring pixels are blended by scaling.
                SwsContext* toBgra =
                    sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                   frame->height, AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
                uint8_t* planes[1] = {bgra.data()};
                const int strides[1] = {frame->width * 4};
                sws_scale(toBgra, frame->data, frame->linesize, 0, frame->height, planes, strides);
                sws_freeContext(toBgra);
                // Coordinates past the edge fall back to the centre just as negative ones do: in a
                // 1920x1080 picture, x = -1 and x = 1920 both give 960.
                const int px = x < 0 || x >= frame->width ? frame->width / 2 : x;
                const int py = y < 0 || y >= frame->height ? frame->height / 2 : y;
                // Rows are packed without padding at 4 bytes a pixel, so (960, 540) at width 1920
                // lies at byte (540 * 1920 + 960) * 4 = 4151040. The fourth byte, alpha, is
                // dropped.
                const uint8_t* p = bgra.data() + (size_t(py) * frame->width + px) * 4;
                out.centres.push_back({p[0], p[1], p[2]});
                out.pictureTypes.push_back(frame->pict_type);
            } else if (context->codec_type == AVMEDIA_TYPE_AUDIO && frame->format == AV_SAMPLE_FMT_FLTP) {
                // In planar float each channel has its own plane, so data[0] holds the first
                // channel alone, with nb_samples values.
                const auto* samples = reinterpret_cast<const float*>(frame->data[0]);
                out.left.insert(out.left.end(), samples, samples + frame->nb_samples);
            }
        }
    };
    while (av_read_frame(input, packet) >= 0) {
        AVCodecContext* context = decoders[packet->stream_index];
        if (avcodec_send_packet(context, packet) == 0)
            take(context);
        // av_read_frame hands over a reference to the packet's data; without this each pass would
        // leak it.
        av_packet_unref(packet);
    }
    for (auto& entry : decoders) {
        // A null packet tells the decoder that the input has ended. Frames it was still holding
        // back come out now; without this step the last pictures could be missing.
        avcodec_send_packet(entry.second, nullptr);
        take(entry.second);
        avcodec_free_context(&entry.second);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avformat_close_input(&input);
    return out;
}

// Runs a two-value recurrence over the samples and returns the squared magnitude at hz. The result
// is not normalised, so compare powers taken over the same count: a sine of amplitude 0.5 over
// 44100 samples gives about (44100 * 0.5 / 2)² = 1.2e8. Samples past the end are left out.
double tonePower(const std::vector<float>& samples, size_t from, size_t count, double hz)
{
    const double w = 2.0 * kPi * hz / 44100.0;
    const double k = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = from; i < from + count && i < samples.size(); ++i) {
        const double s0 = samples[i] + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

// Looking up a missing key with [] yields "", so a file without sound still gives a line, with
// gaps where the audio values would be.
std::string movieSummary(const std::string& ffprobe, const std::string& file)
{
    auto v = probe(ffprobe, file, "v:0");
    auto a = probe(ffprobe, file, "a:0");
    return v["codec_name"] + " " + v["profile"] + " " + v["width"] + "x" + v["height"] + " " +
           v["r_frame_rate"] + " frames=" + v["nb_read_frames"] + " has_b_frames=" + v["has_b_frames"] +
           "; " + a["codec_name"] + " " + a["sample_rate"] + " Hz " + a["channels"] + " ch";
}

double toneDominance(const std::vector<float>& samples, double hz)
{
    // 11025 samples are 0.25 s and 44100 are one second, so at least 55125 are needed. Over a full
    // second, tones at whole-number frequencies complete whole cycles and hardly leak into each
    // other.
    const size_t from = 11025, count = 44100;
    if (samples.size() < from + count)
        return 0.0;
    // A tiny floor instead of 0 keeps the division below defined when the compared frequencies
    // hold no power.
    double strongest = 1e-30;
    for (double other : {hz * 0.5, hz * 0.9, hz * 1.1, hz * 2.0})
        strongest = std::max(strongest, tonePower(samples, from, count, other));
    return tonePower(samples, from, count, hz) / strongest;
}

} // namespace KXTest
