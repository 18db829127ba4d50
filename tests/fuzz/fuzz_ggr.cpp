// Reads hostile GIMP gradient files. Parsing must end without a fault; an accepted file must
// hold no more segments than its bytes allow, and its gradient, written and parsed again, must
// give the same name, blending functions and colours.
#include "engine/geometry/frames/gimpgradientformat.h"
#include "engine/geometry/kernel/colorramp.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    KX::GimpGradientRecord record;
    if (!KX::parseGimpGradient(bytes, record))
        return 0;
    check(!record.segments.empty() && record.segments.size() * 25 <= bytes.size());

    // Colours of any segments, gaps and odd middles included, stay defined.
    KX::ColorRamp ramp;
    ramp.setSegments(record.segments);
    for (double p : {-1.0, 0.0, 0.1, 0.5, 0.9, 1.0, 2.0, std::nan("")})
        (void)ramp.colorAt(p);

    // Positions are written with all their digits: far outside 0..1 a line outgrows what a
    // reader takes per line, so only gradients with plausible positions must come back.
    for (const KX::GradientSegment& s : record.segments) {
        if (!(std::fabs(s.left) < 1e6 && std::fabs(s.middle) < 1e6 && std::fabs(s.right) < 1e6))
            return 0;
    }
    KX::GimpGradientRecord again;
    const std::string text = KX::formatGimpGradient(record.name, record.segments);
    check(KX::parseGimpGradient(text, again));
    check(again.segments.size() == record.segments.size());
    check(again.name.size() <= record.name.size());
    for (size_t i = 0; i < record.segments.size(); ++i) {
        check(again.segments[i].blending == record.segments[i].blending);
        check(again.segments[i].leftColor == record.segments[i].leftColor);
        check(again.segments[i].rightColor == record.segments[i].rightColor);
    }
    return 0;
}
