#pragma once

#include <string>

namespace KX {

class BlockFile;
class ParameterCurve;

// The stored body of a parameter's block (after the show-object part): the curve's fields, the
// variable's name, the descriptor and the drawn path, little-endian. Written as block version 4;
// versions 1 to 3 are read as they were stored.
class ParameterBlock
{
public:
    static constexpr int version = 4;
    // Bytes of one stored path point: six doubles and the kind; before version 2 position, value
    // and kind only.
    static constexpr int pointBytes = 52;
    static constexpr int legacyPointBytes = 20;

    static void write(BlockFile& file, const ParameterCurve& curve, const std::string& variableName);
    // Reads a body of `blockVersion`. Fields a version lacks keep their values, and so does the
    // variable name before version 4. False when the data ran out or the point count does not fit
    // the bytes left; the path is then the default two points.
    static bool read(BlockFile& file, int blockVersion, ParameterCurve& curve, std::string& variableName);
};

}  // namespace KX
