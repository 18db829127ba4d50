// Reads hostile HEB files: the strict checks must end without a fault, and a valid file must
// carry its whole trailer.
#include "engine/geometry/defaultpalettes.h"
#include "engine/geometry/hebreader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const KX::HebFileRecord file = KX::parseHeb(bytes, KX::heDefaultPalette().colours);
    std::fflush(stdout);
    if (file.valid && file.trailer.size() != KX::HebTrailerSize)
        std::abort();
    return 0;
}
