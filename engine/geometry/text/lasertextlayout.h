#pragma once

#include "engine/geometry/kernel/boundingbox.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KX {

class Frame;
class Layer;
class Sequence;
class VectorObject;

// Laser text set in stroke fonts. A font is an animation whose frames are glyphs named by their
// UTF-8 character ("SPACE" for the space, "HASH" for "#"), with an optional layer "em" whose
// objects give each glyph's metrics box and are not drawn, an optional frame "SPACING" whose
// metrics width is the gap between glyphs, and "?" drawn for characters without a glyph.

// The glyph frame of the code point, or null (also for values that are not code points).
Frame* findGlyph(const Sequence& font, uint32_t codePoint);
// The font's "em" layer, or null.
Layer* fontEmLayer(const Sequence& font);
// Union of the boxes of the frame's objects on the em layer, else of all its objects; the empty
// box when its width or height is not positive.
BoundingBox glyphBox(const Layer* em, const Frame& glyph);
// The syllable built from the font's jamo glyphs, or null (not a syllable, jamo missing).
std::unique_ptr<Frame> composeHangulSyllable(const Sequence& font, const Layer* em, uint32_t codePoint);

// Lines of UTF-8 text as one object fitted into outBox. Alignment below 0 is left, 0 centred,
// above 0 right. Returns null, with utf8-cpp's message in error, when a line is not valid UTF-8.
std::unique_ptr<VectorObject> layoutLaserText(const std::vector<std::string>& lines, const Sequence& font,
                                              const BoundingBox& outBox, bool keepAspect, bool italic,
                                              int alignment, double spacingFactor, std::string* error = nullptr);
// The same in font units (each glyph 32768 high, lines 39321.6 apart downwards from y = 0),
// left to right and without Hangul composition, for text clips.
std::unique_ptr<VectorObject> layoutLaserTextClip(const std::vector<std::string>& lines, const Sequence& font,
                                                  int unused, bool italic, int alignment, double spacingFactor,
                                                  std::string* error = nullptr);

}  // namespace KX
