#pragma once

#include <cstdint>

namespace KX {

// One point of a parameter's drawn path. The kind shapes the segment to the next point: a waveform
// number used as easing, or `Curve` for a cubic through the two handles. Handle positions are
// fractions of the segment, handle values absolute. The last point's kind is never used.
struct ParameterPoint
{
    static constexpr uint32_t Curve = 34;

    uint32_t kind = 2;
    double position = 0;
    double value = 0;
    double handle1Position = 0;
    double handle1Value = 0;
    double handle2Position = 0;
    double handle2Value = 0;
};

}  // namespace KX
