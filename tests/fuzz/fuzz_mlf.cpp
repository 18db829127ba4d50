// Reads hostile MLF stroke fonts: parsing must end without a fault and within the point budget,
// and whatever font results must lay out text (every code, Arabic, Hangul) without a fault.
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/text/lasertextlayout.h"
#include "engine/geometry/text/lasertextutf8.h"
#include "engine/geometry/text/mlffontparser.h"
#include "engine/geometry/text/mlffontreader.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/modeltypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Parses the bytes into glyphs, checks the parser's result, builds a font sequence from it and
// lays out the same text through both layout functions. Types are registered once, on the first
// input, before any sequence is made.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        KX::registerModelTypes();
        KX::registerGeometryTypes();
        return true;
    }();
    (void)registered;

    KX::MlfFontParser parser;
    const auto result = parser.parse(data, size);
    size_t points = 0;
    for (const auto& g : parser.glyphs())
        for (const auto& s : g.strokes)
            points += s.size();
    // Rejected input must also leave no glyphs behind.
    if (points > KX::MlfFontParser::kMaxTotalPoints ||
        (result == KX::MlfFontParser::NotAFont && !parser.glyphs().empty()))
        std::abort();

    KX::Sequence font;
    // Filled whatever the result was, so layout also runs on fonts made from rejected input.
    KX::fillMlfFont(parser, result, font);
    std::string bytes;
    for (int c = 1; c < 256; ++c)
        bytes += char(c);
    // The added bytes are already UTF-8 (U+0644, U+0627, U+AC00), so they join after the
    // conversion.
    const std::string text = KX::toUtf8(bytes) + "\xD9\x84\xD8\xA7\xEA\xB0\x80";
    const auto box = KX::BoundingBox::fromCorners(KX::Vector(-1000, -1000), KX::Vector(1000, 1000));
    // The input size varies the options: size 6 gives true, true, -1, and size 7 gives false,
    // false, 0.
    auto a = KX::layoutLaserText({text, text}, font, box, size % 2 == 0, size % 3 == 0, int(size % 3) - 1, 1.0);
    auto b = KX::layoutLaserTextClip({text}, font, 0, true, 1, 0.5);
    if (!a || !b)
        std::abort();
    return 0;
}
