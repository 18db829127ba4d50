#pragma once

#include <cstdint>
#include <memory>
#include <string>

class QPainterPath;

namespace KX {

class VectorObject;
struct BoundingBox;
struct Vector;

// Text in a system font as outline paths: the core that the text tool's system-font text and
// the FRA reader's text elements without a laser font share. Style flags: 0x200 italic, 0x10
// bold (weight 75 instead of 50), 0x100 black (weight 87, before bold). Lines are split at line
// feeds. The outline is stretched into the box (y up) in the colour of `colour`; without
// outline (no text, no font, no gui application) the object is empty. Never null.
std::unique_ptr<VectorObject> systemFontTextObject(const BoundingBox& box, const Vector& colour,
                                                   const std::string& family, const std::string& text,
                                                   uint16_t style, uint32_t pointSize);

// One path per subpath of the painter path (Qt's y down), stretched into the box (y up).
std::unique_ptr<VectorObject> painterPathToVectorObject(const QPainterPath& outline, const BoundingBox& box,
                                                        uint32_t colour);

}  // namespace KX
