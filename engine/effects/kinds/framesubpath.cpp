/*
 * Cuts a stretch out of a frame by length and returns it as a new frame. Vector objects are laid
 * end to end, and those that overlap the stretch give a piece cut at their own local fractions.
 */
#include "engine/effects/kinds/framesubpath.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/vectorobject.h"

#include <algorithm>
#include <vector>

namespace KX {

std::unique_ptr<Frame> frameSubPath(const Frame& frame, double s, double e)
{
    auto result = std::make_unique<Frame>();
    // With the constant as the first argument, a NaN start becomes 0 and a NaN end becomes 1.
    s = std::max(0.0, s);
    e = std::min(1.0, e);
    std::vector<ShowFileItem*> pieces;
    if (s == 0.0 && e == 1.0) {
        for (const LaserObject* object : frame.objects())
            pieces.push_back(object->copy().release());
        result->appendChildren(pieces);
        return result;
    }
    std::vector<const VectorObject*> vectors;
    double total = 0.0;
    for (const LaserObject* object : frame.objects()) {
        if (const auto* v = dynamic_cast<const VectorObject*>(object)) {
            vectors.push_back(v);
            total += v->totalLength();
        }
    }
    const double from = s * total, to = e * total;
    double a = 0.0;
    for (const VectorObject* v : vectors) {
        const double len = v->totalLength();
        if (a + len >= from) {
            if (a >= to)
                break;
            // Lengths 100 and 300 with s = 0.125 and e = 0.5 give the stretch 50 to 200: the first
            // object yields 0.5..1, the second 0..1/3.
            const double lo = len == 0.0 ? 0.0 : std::max(0.0, (from - a) / len);
            const double hi = len == 0.0 ? 1.0 : std::min(1.0, (to - a) / len);
            pieces.push_back(v->subPath(lo, hi).release());
        }
        a += len;
    }
    result->appendChildren(pieces);
    return result;
}

} // namespace KX
