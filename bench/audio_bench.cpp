// Audio figures against real time:
// - LTC: ten minutes of 25 fps code at 48 kHz encoded as the generator thread does (libltc
//   frame, 8-bit samples to float) and decoded as the reader thread does (480-frame blocks),
//   as a multiple of real time; aim at least 200x.
// - Mixing: the audio thread's block, 441 frames of stereo at 44100 Hz (10 ms), cleared and
//   mixed from eight sources' media buffers, then written through a device ring and played by
//   the (fake) device's callback; time per block against 0.1 ms, and as a multiple of real time.
#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/devices/fake/audiobackend_fake.h"
#include "engine/io/audio/devices/audiodevice.h"
#include "engine/io/audio/devices/audiodevices.h"

#include <ltc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Returns the frames decoded; the work is timed by the caller.
long ltcRoundTrip(int frames, double rate)
{
    LTCEncoder* encoder = ltc_encoder_create(rate, 25, LTC_TV_625_50, LTC_USE_DATE);
    ltc_encoder_set_filter(encoder, 40.0);
    ltc_encoder_set_volume(encoder, -18.0);
    SMPTETimecode start{};
    std::snprintf(start.timezone, sizeof start.timezone, "+0100");
    start.hours = 10;
    ltc_encoder_set_timecode(encoder, &start);
    LTCDecoder* decoder = ltc_decoder_create(1920, 32);
    std::vector<float> pending;
    pending.reserve(4096);
    long decoded = 0;
    ltc_off_t position = 0;
    LTCFrameExt frame;
    for (int i = 0; i < frames; ++i) {
        ltc_encoder_encode_frame(encoder);
        ltcsnd_sample_t* samples = nullptr;
        const int n = ltc_encoder_get_bufferptr(encoder, &samples, 1);
        for (int k = 0; k < n; ++k)
            pending.push_back(float(samples[k] / 127.5 - 1.0));
        ltc_encoder_inc_timecode(encoder);
        size_t used = 0;
        while (pending.size() - used >= 480) {
            ltc_decoder_write_float(decoder, pending.data() + used, 480, position);
            position += 480;
            used += 480;
            while (ltc_decoder_read(decoder, &frame) > 0)
                ++decoded;
        }
        pending.erase(pending.begin(), pending.begin() + long(used));
    }
    ltc_decoder_free(decoder);
    ltc_encoder_free(encoder);
    return decoded;
}

} // namespace

int main()
{
    // LTC.
    const double ltcSeconds = 600.0;
    const int ltcFrames = int(ltcSeconds * 25);
    double bestLtc = 1e9;
    long decoded = 0;
    for (int run = 0; run < 3; ++run) {
        const auto begin = std::chrono::steady_clock::now();
        decoded = ltcRoundTrip(ltcFrames, 48000);
        bestLtc = std::min(bestLtc, seconds(std::chrono::steady_clock::now() - begin));
    }
    const double ltcRatio = ltcSeconds / bestLtc;
    std::printf("LTC encode+decode, 10 min at 48 kHz: %.3f s, %ld of %d frames decoded, %.0fx real time "
                "(aim >= 200x: %.2f of the aim)\n",
                bestLtc, decoded, ltcFrames, ltcRatio, ltcRatio / 200.0);

    // Mixing eight sources.
    const int sources = 8;
    const uint32_t blockFrames = 441;
    std::vector<std::unique_ptr<KX::AudioBuffer>> media;
    for (int s = 0; s < sources; ++s) {
        std::unique_ptr<KX::AudioBuffer> buffer(new KX::AudioBuffer(44100, 44100 * 20, 2));
        float* x = buffer->samples();
        for (uint32_t k = 0; k < buffer->frames(); ++k)
            x[2 * k] = x[2 * k + 1] = float(0.1 * std::sin(2 * M_PI * (200.0 + 50 * s) * k / 44100.0));
        media.push_back(std::move(buffer));
    }
    std::unique_ptr<KX::FakeAudioBackend> backend(new KX::FakeAudioBackend);
    KX::FakeAudioBackend::Device out;
    out.name = "Out";
    out.maxOutputChannels = 2;
    out.defaultSampleRate = 44100;
    backend->addDevice(out);
    KX::FakeAudioBackend* fake = backend.get();
    KX::AudioDevices devices(std::move(backend));
    devices.updateDevices();
    KX::AudioDevice* device = devices.outputDevice("Out [Fake]");
    int32_t channels = 2;
    if (!device->open(&channels, blockFrames, 44100)) {
        std::printf("fake device did not open\n");
        return 1;
    }
    KX::AudioBuffer block(44100, blockFrames, 2);
    const int blocks = 20000; // 200 s of audio
    double bestMix = 1e9, bestFull = 1e9;
    for (int run = 0; run < 3; ++run) {
        int64_t position = 0;
        auto begin = std::chrono::steady_clock::now();
        for (int b = 0; b < blocks; ++b) {
            block.clear();
            for (const auto& m : media)
                m->mixInto(position, position + blockFrames, block);
            position = (position + blockFrames) % (int64_t(media[0]->frames()) - blockFrames);
        }
        bestMix = std::min(bestMix, seconds(std::chrono::steady_clock::now() - begin) / blocks);
        position = 0;
        begin = std::chrono::steady_clock::now();
        for (int b = 0; b < blocks; ++b) {
            block.clear();
            for (const auto& m : media)
                m->mixInto(position, position + blockFrames, block);
            position = (position + blockFrames) % (int64_t(media[0]->frames()) - blockFrames);
            device->write(block);
            fake->runPeriods(1);
            if (b % 100 == 99)
                fake->takeOutput(0);
        }
        bestFull = std::min(bestFull, seconds(std::chrono::steady_clock::now() - begin) / blocks);
    }
    device->close();
    std::printf("8-source mix of a 441-frame block: %.4f ms per 10 ms block, %.0fx real time "
                "(aim < 0.1 ms: %.2f of the budget)\n",
                bestMix * 1e3, 0.01 / bestMix, bestMix / 1e-4);
    std::printf(
        "  with the device ring and callback: %.4f ms per block, %.0fx real time (%.2f of the budget)\n",
        bestFull * 1e3, 0.01 / bestFull, bestFull / 1e-4);
    return 0;
}
