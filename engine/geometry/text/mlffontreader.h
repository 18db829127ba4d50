#pragma once

#include <iosfwd>

namespace KX {

class MlfFontParser;
class Sequence;

// Reads an MLF stroke font into the animation as a laser font: a layer "em", a frame "SPACING"
// and one frame per glyph named by its character. True when the whole font was read; false
// when it is not a font (nothing added) or is cut short (what came before stays).
bool readMlfFont(std::istream& in, Sequence& font);

// The same from a font parsed before; false unless the parse succeeded in full.
bool fillMlfFont(const MlfFontParser& parsed, int parseResult, Sequence& font);

}  // namespace KX
