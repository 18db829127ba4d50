// Reads hostile ILDA files: the reader must end without a fault, and whatever it reads must
// stay within what the bytes can hold.
#include "engine/geometry/import/ildareader.h"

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
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const KX::IldaFileRecord file = KX::parseIlda(bytes);
    size_t nodes = 0;
    for (const KX::IldaFrameRecord& frame : file.frames)
        nodes += frame.nodes.size();
    // Every node stands for a record of at least six bytes.
    if (nodes * 6 > size)
        std::abort();

    // The same bytes through the whole import: frames and layers as the records said.
    auto animation = newAnimation();
    std::istringstream in(bytes);
    KX::importILDA(in, *animation);
    if (animation->frames()->childCount() != file.frames.size())
        std::abort();
    return 0;
}
