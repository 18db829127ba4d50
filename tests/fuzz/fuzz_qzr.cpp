// Reads hostile QZR files: reading must end without a fault, with finite coordinates only.
#include "engine/geometry/qzrreader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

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
    return 0;
}
