// An LTC encoder and decoder made of libltc alone, independent of the program's classes:
//   ltchelper encode OUT.wav RATE HH:MM:SS:FF FRAMES   25 fps LTC as 16-bit mono
//   ltchelper decode IN.wav|IN.raw [RATE CHANNELS]     one line per frame: code, first and last sample
// A decoded code is written HH:MM:SS;FF when its frame carries the drop-frame flag.
// A raw input is little-endian float32 at the given rate and channel count; channel 0 is read.
#include "tests/support/wavfile.h"

#include <ltc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int encode(const char* path, int rate, const char* start, int frames)
{
    unsigned h, m, s, f;
    if (std::sscanf(start, "%u:%u:%u:%u", &h, &m, &s, &f) != 4 || rate < 8000 || frames < 1)
        return 2;
    LTCEncoder* encoder = ltc_encoder_create(rate, 25, LTC_TV_625_50, LTC_USE_DATE);
    if (!encoder)
        return 1;
    SMPTETimecode code{};
    std::strcpy(code.timezone, "+0000");
    code.years = 26;
    code.months = 12;
    code.days = 26;
    code.hours = h;
    code.mins = m;
    code.secs = s;
    code.frame = f;
    ltc_encoder_set_timecode(encoder, &code);
    KXTest::WavData wav;
    wav.sampleRate = rate;
    wav.channels = 1;
    // A little silence before the code, as a recording would have.
    wav.samples.assign(size_t(rate / 10), 0.0f);
    for (int i = 0; i < frames; ++i) {
        ltc_encoder_encode_frame(encoder);
        ltcsnd_sample_t* samples = nullptr;
        const int n = ltc_encoder_get_bufferptr(encoder, &samples, 1);
        for (int k = 0; k < n; ++k)
            wav.samples.push_back((samples[k] - 128) / 127.0f);
        ltc_encoder_inc_timecode(encoder);
    }
    // The closing transition, without which a decoder cannot finish the last frame.
    ltc_encoder_end_encode(encoder);
    ltcsnd_sample_t* tail = nullptr;
    const int n = ltc_encoder_get_bufferptr(encoder, &tail, 1);
    for (int k = 0; k < n; ++k)
        wav.samples.push_back((tail[k] - 128) / 127.0f);
    wav.samples.resize(wav.samples.size() + size_t(rate / 10), 0.0f);
    ltc_encoder_free(encoder);
    return KXTest::writeWav(path, wav, false) ? 0 : 1;
}

int decode(const char* path, int rate, int channels)
{
    KXTest::WavData wav;
    std::string error;
    const bool ok =
        rate > 0 ? KXTest::readRawFloat(path, rate, channels, wav) : KXTest::readWav(path, wav, &error);
    if (!ok) {
        std::fprintf(stderr, "ltchelper: %s: %s\n", path, error.c_str());
        return 1;
    }
    std::vector<float> mono = wav.channel(0);
    LTCDecoder* decoder = ltc_decoder_create(wav.sampleRate / 25, 64);
    if (!decoder)
        return 1;
    LTCFrameExt frame;
    const size_t block = 1024;
    for (size_t pos = 0; pos < mono.size(); pos += block) {
        const size_t n = std::min(block, mono.size() - pos);
        ltc_decoder_write_float(decoder, mono.data() + pos, n, ltc_off_t(pos));
        while (ltc_decoder_read(decoder, &frame)) {
            SMPTETimecode t;
            ltc_frame_to_time(&t, &frame.ltc, 0);
            std::printf("%02u:%02u:%02u%c%02u %lld %lld\n", t.hours, t.mins, t.secs,
                        frame.ltc.dfbit ? ';' : ':', t.frame,
                        (long long)frame.off_start, (long long)frame.off_end);
        }
    }
    ltc_decoder_free(decoder);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 6 && std::strcmp(argv[1], "encode") == 0)
        return encode(argv[2], std::atoi(argv[3]), argv[4], std::atoi(argv[5]));
    if (argc == 3 && std::strcmp(argv[1], "decode") == 0)
        return decode(argv[2], 0, 0);
    if (argc == 5 && std::strcmp(argv[1], "decode") == 0)
        return decode(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    std::fprintf(stderr,
                 "usage: ltchelper encode OUT.wav RATE HH:MM:SS:FF FRAMES | decode IN [RATE CHANNELS]\n");
    return 2;
}
