#pragma once

#include <cstdint>

namespace TimeLine {

// The time ruler's scale: which ticks and labels are drawn at a zoom, and how each tick looks.
// Ticks are whole milliseconds as 32-bit integers.
class RulerScale
{
  public:
    struct Spacing
    {
        int32_t tickInterval;   // ms between ticks
        int32_t labelInterval;  // ms between labels
    };
    enum class TickColour { Grey, White, Red };
    struct TickStyle
    {
        TickColour colour;
        int32_t length;  // pixels upward from the bottom row
    };

    // The spacing for a zoom, chosen by the milliseconds that 5 pixels cover.
    static Spacing spacingFor(double pixelsPerMillisecond);
    // The look of the tick at m ms on a ruler band whose repainted rows run from `top` to
    // `bottom`: the tick of the largest divisor of m in the table; minutes are red and two thirds
    // of the band high.
    static TickStyle tickStyle(int32_t m, int32_t top, int32_t bottom);
    static uint32_t argb(TickColour colour);
    static bool hasLabel(int32_t m, const Spacing& spacing);

    // The ticks to draw for the repainted columns whose times are leftMs .. rightMs: from the
    // first multiple of the tick interval at or after rightMs down in tick steps, while at or
    // after leftMs rounded down to the label interval (so a label starting left of the
    // repainted part is drawn again).
    static int32_t firstTick(int32_t rightMs, const Spacing& spacing);
    static int32_t lowestTick(int32_t leftMs, const Spacing& spacing);
};

}  // namespace TimeLine
