/*
 * Reads and writes WAV files as interleaved float samples, and reads headerless float files into
 * the same structure. The reader walks the chunks, noting the format and where the sample bytes
 * lie, and converts only once both are known, so their order in the file does not matter. The
 * writer assembles the whole file in memory and writes it in one go. Samples are 16-bit PCM or
 * 32-bit float on either side.
 */
#include "tests/support/wavfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace KXTest {

namespace {

// Assembled byte by byte, so neither the host's byte order nor the pointer's alignment matters.
// Widening before the shift keeps a top byte of 0x80 or more out of the sign bit of an int.
uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t le16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

// Returns false so that a caller can report and leave in one statement; error may be null.
bool fail(std::string* error, const char* text)
{
    if (error)
        *error = text;
    return false;
}

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

void put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

} // namespace

// Picks every channels-th sample starting at c: channel 1 of a stereo file takes samples 1, 3, 5
// and so on. A channel out of range gives an empty vector.
std::vector<float> WavData::channel(int c) const
{
    std::vector<float> out;
    if (c < 0 || c >= channels)
        return out;
    out.reserve(frames());
    for (size_t i = size_t(c); i < samples.size(); i += size_t(channels))
        out.push_back(samples[i]);
    return out;
}

// Until the chunks have been checked, out is left untouched. An unsupported sample format is found
// later, when out already has the new rate and channel count and no samples.
bool readWav(const std::string& path, WavData& out, std::string* error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return fail(error, "cannot open");
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail(error, "not a RIFF/WAVE file");
    int format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    uint64_t dataSize = 0;
    uint64_t pos = 12;
    // Fewer than 8 bytes at the end cannot hold a chunk header and are ignored.
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        // Held in 64 bits so that adding a 32-bit size to the position cannot wrap.
        const uint64_t size = le32(chunk + 4);
        const uint64_t left = bytes.size() - pos - 8;
        // A data chunk of unknown length (a recorder that was stopped) runs to the end of the file.
        const uint64_t body = std::memcmp(chunk, "data", 4) == 0 ? std::min(size, left) : size;
        if (body > left)
            return fail(error, "chunk runs past the end");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (body < 16)
                return fail(error, "short format chunk");
            format = le16(chunk + 8);
            channels = le16(chunk + 10);
            rate = le32(chunk + 12);
            bits = le16(chunk + 22);
            // The extensible format keeps the actual format code in the first two bytes of its
            // subformat field, 24 bytes into the chunk body.
            if (format == 0xfffe) {
                if (body < 40)
                    return fail(error, "short extensible format chunk");
                format = le16(chunk + 32);
            }
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = body;
        }
        // Chunks are padded to an even length: a body of 5 bytes advances 8 + 5 + 1 = 14.
        pos += 8 + body + (body & 1);
    }
    // The channel check also protects the divisions below, and the rate limit makes the conversion
    // to int fit.
    if (!data || channels < 1 || rate == 0 || rate > 1000000)
        return fail(error, "no format or no data");
    out.sampleRate = int(rate);
    out.channels = channels;
    out.samples.clear();
    if (format == 1 && bits == 16) {
        // Rounds down to whole frames: 11 bytes of 16-bit stereo hold 5 samples, of which 4 are
        // kept.
        const uint64_t n = dataSize / 2 / uint64_t(channels) * uint64_t(channels);
        out.samples.resize(n);
        for (uint64_t i = 0; i < n; ++i)
            out.samples[i] = float(int16_t(le16(data + 2 * i))) / 32768.0f;
    } else if (format == 3 && bits == 32) {
        const uint64_t n = dataSize / 4 / uint64_t(channels) * uint64_t(channels);
        out.samples.resize(n);
        std::memcpy(out.samples.data(), data, n * 4);
    } else {
        return fail(error, "neither 16-bit PCM nor 32-bit float");
    }
    return true;
}

bool writeWav(const std::string& path, const WavData& data, bool asFloat)
{
    const uint16_t bytesPerSample = asFloat ? 4 : 2;
    const uint64_t dataBytes = uint64_t(data.samples.size()) * bytesPerSample;
    // The limit leaves room for the 36 header bytes added below, so both sizes fit their 32-bit
    // fields.
    if (dataBytes > 0xffffff00u || data.channels < 1)
        return false;
    std::vector<uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data chunk
    // header, then the samples.
    put32(out, uint32_t(36 + dataBytes));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, asFloat ? 3 : 1);
    put16(out, uint16_t(data.channels));
    put32(out, uint32_t(data.sampleRate));
    put32(out, uint32_t(data.sampleRate) * data.channels * bytesPerSample);
    put16(out, uint16_t(data.channels * bytesPerSample));
    put16(out, uint16_t(bytesPerSample * 8));
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    // Samples take 2 or 4 bytes, so the size is even and needs no padding.
    put32(out, uint32_t(dataBytes));
    for (float x : data.samples) {
        if (asFloat) {
            uint32_t v;
            std::memcpy(&v, &x, 4);
            put32(out, v);
        } else {
            // NaN needs its own case, because the clamp alone would turn it into -1, a full-scale
            // sample.
            const float c = std::isnan(x) ? 0.0f : std::min(1.0f, std::max(-1.0f, x));
            // 1.0 scales to 32768, one more than an int16_t holds, hence the cap; -1.0 fits
            // exactly as -32768.
            put16(out, uint16_t(int16_t(std::lrint(std::min(32767.0f, c * 32768.0f)))));
        }
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    return bool(file);
}

// Raw files carry no header, so the caller states rate and channels. An incomplete last frame is
// dropped, and an empty file succeeds with no samples.
bool readRawFloat(const std::string& path, int sampleRate, int channels, WavData& out)
{
    std::ifstream file(path, std::ios::binary);
    if (!file || channels < 1)
        return false;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t n = bytes.size() / 4 / size_t(channels) * size_t(channels);
    out.sampleRate = sampleRate;
    out.channels = channels;
    out.samples.resize(n);
    if (n)
        std::memcpy(out.samples.data(), bytes.data(), n * 4);
    return true;
}

} // namespace KXTest
