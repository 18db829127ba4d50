#pragma once

#include <cstdint>
#include <memory>

namespace KX {
class ColorSettings;
class Sequence;
} // namespace KX

namespace Settings {

// The node flag that makes the output drive one laser alone; the laser index goes in bits 16..19.
constexpr int32_t DirectLaserFlag = 0x100000;
int32_t directLaserFlags(unsigned laser);

// The pattern of the laser page with which colour delays are judged: a reference pair of lines
// and, per laser, a line going dark at x = 0, one lighting up there and a marker at x = 0, drawn
// by that laser alone. The rows of the lasers are spaced so that all of them stay inside the
// output square. A new sequence with one frame "Shift Test Frame" on the layer "Testframe".
std::unique_ptr<KX::Sequence> shiftTestFrame(unsigned laserCount);
// The y of laser i's first line; its second lies 2000 above, its marker from -1000 to +3000.
double shiftTestFrameRow(unsigned laser, unsigned laserCount);

// The pattern of the colour-mapping page for a hue in degrees: a hue wheel, the hue's line, one
// tick per laser across the line at the laser's weight for that hue (drawn by that laser alone)
// and an HSV triangle. A new sequence with one frame "Color Mapping Test Frame"; its objects are
// circle, line, ticks, triangle.
std::unique_ptr<KX::Sequence> colorMappingTestFrame(const KX::ColorSettings& lasers, double hue);

} // namespace Settings
