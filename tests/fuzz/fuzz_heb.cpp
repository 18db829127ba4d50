// Reads hostile HEB files: the strict checks must end without a fault, and a valid file must
// carry its whole trailer.
#include "engine/geometry/frames/defaultpalettes.h"
#include "engine/geometry/import/hebreader.h"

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
#include <cstdio>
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
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const KX::HebFileRecord file = KX::parseHeb(bytes, KX::heDefaultPalette().colours);
    std::fflush(stdout);
    if (file.valid && file.trailer.size() != KX::HebTrailerSize)
        std::abort();

    auto animation = newAnimation();
    std::istringstream in(bytes);
    std::string settings;
    if (KX::importHEB(in, *animation, KX::heDefaultPalette().colours, &settings) != file.valid)
        std::abort();
    std::fflush(stdout);
    return 0;
}
