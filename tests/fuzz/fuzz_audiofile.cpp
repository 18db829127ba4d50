// Media bytes fed to the audio file reader through its memory source: demuxing, decoding and
// conversion of whatever FFmpeg recognises, with the reader's own length checks.
#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/decode/audiofilereader.h"

extern "C" {
#include <libavutil/log.h>
}

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)quiet;
    KX::AudioFileReader reader;
    if (reader.openMemory(data, size)) {
        const auto buffer = reader.readBuffer();
        if (buffer && buffer->frames() > 0 && !buffer->samples())
            __builtin_trap();
    }
    return 0;
}
