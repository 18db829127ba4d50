// Reads hostile MLF stroke fonts: parsing must end without a fault and within the point budget.
#include "engine/geometry/mlffontparser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    KX::MlfFontParser parser;
    const auto result = parser.parse(data, size);
    size_t points = 0;
    for (const auto& g : parser.glyphs())
        for (const auto& s : g.strokes)
            points += s.size();
    if (points > KX::MlfFontParser::kMaxTotalPoints || (result == KX::MlfFontParser::NotAFont && !parser.glyphs().empty()))
        std::abort();
    return 0;
}
