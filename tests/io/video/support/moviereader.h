#pragma once

// Reading a movie back with FFmpeg's own tools for the tests: ffprobe for the streams,
// libavcodec for the pictures and the sound.

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace KXTest {

// The program's path on PATH; "" when it is not there.
std::string findProgram(const char* name);
// ffprobe's values (codec_name, profile, width, height, r_frame_rate, nb_read_frames, has_b_frames,
// sample_rate, channels) of one stream ("v:0", "a:0") of the file.
std::map<std::string, std::string> probe(const std::string& ffprobe, const std::string& file,
                                         const char* stream);

// "codec profile WxH rate frames=N has_b_frames=B; codec rate Hz N ch" of the first video and audio
// streams, so a test compares the whole format in one line.
std::string movieSummary(const std::string& ffprobe, const std::string& file);

struct DecodedMovie
{
    std::vector<std::array<int, 3>> centres; // blue, green, red of each picture's sampled pixel
    std::vector<int> pictureTypes;           // AVPictureType of each picture
    std::vector<float> left;                 // the sound's first channel
};
// Samples pixel (x, y) of each picture; the centre with x or y negative.
DecodedMovie decodeMovie(const std::string& file, int x = -1, int y = -1);

// Power of one frequency in samples [from, from + count) at 44100 Hz (Goertzel).
double tonePower(const std::vector<float>& samples, size_t from, size_t count, double hz);
// How many times stronger `hz` is than the strongest of some neighbouring and distant frequencies
// over the second from 0.25 s on (past the encoder's start-up delay); 0 with less sound than that.
double toneDominance(const std::vector<float>& samples, double hz);

} // namespace KXTest
