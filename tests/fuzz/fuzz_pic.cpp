// Reads hostile PIC, CAT and ANI files: the first byte picks the reader, the rest is the file.
// Reading and turning the points into paths must end without a fault.
#include "engine/geometry/defaultpalettes.h"
#include "engine/geometry/picreader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::vector<uint32_t>& palette = KX::ldsDefaultPalette().colours;
    KX::CatFileRecord file;
    switch (data[0] % 3) {
    case 0:
        file.frames.push_back(KX::parsePic(bytes, palette));
        break;
    case 1:
        file = KX::parseCat(bytes, palette);
        break;
    default:
        file = KX::parseAni(bytes);
        break;
    }
    size_t points = 0;
    for (const KX::CatFrameRecord& frame : file.frames) {
        points += frame.points.size();
        for (const KX::CatRun& run : KX::catPointRuns(frame.points)) {
            if (run.nodes.empty() || run.part > 15)
                std::abort();
        }
    }
    // Every point stands for a record of at least eight bytes.
    if (points * 8 > size)
        std::abort();
    return 0;
}
