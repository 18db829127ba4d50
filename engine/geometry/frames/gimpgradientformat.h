#pragma once

#include "engine/geometry/kernel/gradientsegment.h"

#include <string>
#include <vector>

namespace KX {

// The contents of a GIMP gradient file (".ggr"): its name and its segments as read.
struct GimpGradientRecord
{
    std::string name;
    std::vector<GradientSegment> segments;
};

// Parses the bytes of a GIMP gradient file with the C numeric conventions (no change of the
// process locale). False, with the record unspecified, for a wrong header or name line, a count
// of 0 or less or above what the bytes can hold, a segment line with fewer than 13 values, a
// value that is not a finite number, a colouring type other than RGB (0), and a file ending
// before its last segment line. Colour components c become the byte trunc(c * 255) modulo 256.
bool parseGimpGradient(const std::string& bytes, GimpGradientRecord& record);

// The file text of a gradient: the header, the name (line breaks turned into blanks and cut to
// 1016 bytes, so the file stays readable), the count and one line per segment with six decimals
// and RGB colouring.
// Colour bytes are written as the shortest six-decimal value that reads back as the same byte.
std::string formatGimpGradient(const std::string& name, const std::vector<GradientSegment>& segments);

}  // namespace KX
