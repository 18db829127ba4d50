#pragma once

// A minimal 16-bit PCM WAV writer and reader for the timeline tests: the tests make their own
// footage, and the decoder of the application is not part of the engine.

#include "engine/io/audio/audiobuffer.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace KXTimelineTest {

inline void putLE(std::string& out, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

inline uint32_t getLE(const std::string& in, size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(in[at + static_cast<size_t>(i)]);
    return v;
}

// Interleaved samples, frames x channels.
inline bool writeWav16(const std::string& path, uint32_t rate, uint16_t channels,
                       const std::vector<int16_t>& samples)
{
    std::string data;
    for (int16_t v : samples)
        putLE(data, static_cast<uint16_t>(v), 2);
    std::string out = "RIFF";
    putLE(out, static_cast<uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    putLE(out, 16, 4);
    putLE(out, 1, 2); // PCM
    putLE(out, channels, 2);
    putLE(out, rate, 4);
    putLE(out, rate * channels * 2u, 4);
    putLE(out, channels * 2u, 2);
    putLE(out, 16, 2);
    out += "data";
    putLE(out, static_cast<uint32_t>(data.size()), 4);
    out += data;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

// The samples as floats v / 32768; null for anything but the 16-bit PCM form written above.
inline std::unique_ptr<KX::AudioBuffer> readWav16(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (in.size() < 44 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 8, "WAVEfmt ") != 0 ||
        getLE(in, 20, 2) != 1 || getLE(in, 34, 2) != 16 || in.compare(36, 4, "data") != 0)
        return nullptr;
    const uint32_t channels = getLE(in, 22, 2);
    const uint32_t rate = getLE(in, 24, 4);
    const uint32_t bytes = getLE(in, 40, 4);
    if (channels == 0 || bytes > in.size() - 44)
        return nullptr;
    const uint32_t frames = bytes / (2 * channels);
    auto buffer = std::make_unique<KX::AudioBuffer>(static_cast<int32_t>(rate), frames, channels);
    for (uint64_t i = 0; i < uint64_t(frames) * channels; ++i)
        buffer->samples()[i] = static_cast<float>(static_cast<int16_t>(getLE(in, 44 + 2 * i, 2))) / 32768.0f;
    return buffer;
}

} // namespace KXTimelineTest
