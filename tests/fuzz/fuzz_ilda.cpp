// Reads hostile ILDA files: the reader must end without a fault, and whatever it reads must
// stay within what the bytes can hold.
#include "engine/geometry/ildareader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const KX::IldaFileRecord file = KX::parseIlda(bytes);
    size_t nodes = 0;
    for (const KX::IldaFrameRecord& frame : file.frames)
        nodes += frame.nodes.size();
    // Every node stands for a record of at least six bytes.
    if (nodes * 6 > size)
        std::abort();
    return 0;
}
