// Reads hostile PIC, CAT and ANI files: the first byte picks the reader, the rest is the file.
// Reading and turning the points into paths must end without a fault.
#include "engine/geometry/frames/defaultpalettes.h"
#include "engine/geometry/import/picreader.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/import/foreignframeimport.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/modeltypes.h"
#include "engine/model/typeids.h"

#include <memory>
#include <sstream>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// A new animation as the file loader makes it.
std::unique_ptr<KX::Sequence> newAnimation()
{
    static const bool registered = [] {
        KX::registerModelTypes();
        KX::registerGeometryTypes();
        return true;
    }();
    (void)registered;
    return KX::newAnimation("");
}

} // namespace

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

    auto animation = newAnimation();
    std::istringstream in(bytes);
    switch (data[0] % 3) {
    case 0: {
        auto* frame = new KX::Frame;
        animation->frames()->appendChild(frame);
        KX::importPIC(in, *animation, *frame, palette);
        break;
    }
    case 1:
        KX::importCAT(in, *animation, palette);
        break;
    default:
        KX::importANI(in, *animation);
        break;
    }
    return 0;
}
