#pragma once

#include <string>
#include <vector>

namespace KXTest {

// Sound of a WAV or raw file, interleaved floats at full scale -1..1.
struct WavData
{
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;

    size_t frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
    std::vector<float> channel(int c) const;
};

// RIFF/WAVE with 16-bit PCM or 32-bit float samples (plain or extensible format chunk). Every
// chunk length is checked against the bytes left. False with a reason on anything else.
bool readWav(const std::string& path, WavData& out, std::string* error = nullptr);
// 16-bit PCM (saturating) or 32-bit float.
bool writeWav(const std::string& path, const WavData& data, bool asFloat);
// Raw little-endian float32 frames, as parecord writes them with --raw.
bool readRawFloat(const std::string& path, int sampleRate, int channels, WavData& out);

} // namespace KXTest
