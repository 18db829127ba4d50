// Reads hostile QZR files: reading must end without a fault, with finite coordinates only.
#include "engine/geometry/import/qzrreader.h"

#include "engine/geometry/frames/frames.h"
#include "engine/geometry/import/foreignframeimport.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/modeltypes.h"
#include "engine/model/typeids.h"

#include <memory>
#include <sstream>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// A new animation as the file loader makes it.
std::unique_ptr<KX::Sequence> newAnimation()
{
    // The initialiser of a function-local static runs once per process, so the types are
    // registered on the first input and not again for later ones. It has to come before the call
    // that makes the animation.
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
    const KX::QzrFileRecord file = KX::parseQzr(bytes);
    for (const KX::QzrFrameRecord& frame : file.frames) {
        for (const KX::QzrCurveRecord& curve : frame.curves) {
            for (const KX::ImportNode& n : curve.nodes) {
                if (!std::isfinite(n.x) || !std::isfinite(n.y))
                    std::abort();
            }
        }
    }

    // The same bytes are read a second time through the stream importer. Each parsed frame record
    // must give one frame in the animation, one without curves included, so a frame lost or added
    // on the way ends the run.
    auto animation = newAnimation();
    std::istringstream in(bytes);
    KX::importQZR(in, *animation);
    if (animation->frames()->childCount() != file.frames.size())
        std::abort();
    return 0;
}
