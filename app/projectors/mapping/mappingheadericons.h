#pragma once

#include <QImage>

namespace KX {
class ColorSettings;
class ScannerSettings;
} // namespace KX

namespace Settings {

// The pictures on a projector row's page buttons, drawn from the projector's settings so that the
// row tells at a glance how its lasers and scanners are set up. Null settings give the plain
// background.

// 64 x 32: every laser's characteristic curve in its colour over 0..100 % both ways.
QImage curvesIcon(const KX::ColorSettings* lasers);
// 64 x 32: every laser's hue curve over the hue strip, hue 0..360 degrees across.
QImage colorMappingIcon(const KX::ColorSettings* lasers);
// 32 x 32 logical pixels at device pixel ratio 2: the scan rate in thousands of points per
// second, and the output square's edges through the scanner signals (top green, right red,
// bottom and left yellow).
QImage scanningIcon(const KX::ScannerSettings* scanner);

} // namespace Settings
