#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

class QSvgRenderer;

namespace KX {

class Sequence;

// The engine side of the file loader: which reader a file suffix selects and what the loader
// hands it, so the show tree model only has to insert the result or show the error.
enum class ForeignFrameFormat { Unknown, Ilda, Fra, Pic, Cat, Ani, Heb, Qzr, Svg };

// By the lower-case suffix: "ild", "fra", "pic", "cat", "ani", "heb", "qzr", "svg", "svgz".
ForeignFrameFormat foreignFrameFormatForSuffix(const std::string& suffix);
ForeignFrameFormat foreignFrameFormatForPath(const std::string& path);

struct ForeignFrameImport
{
    std::unique_ptr<Sequence> animation; // null when the file was refused
    std::string errorTitle;              // set when refused
    std::string errorText;
};

// FRA files need the application's system-font text function, so their reader is passed in.
// A new animation as the file loader makes it (standard children from the type factory); null
// when the factory has no animation class registered.
std::unique_ptr<Sequence> newAnimation(const std::string& name);

using FraReader = std::function<void(std::istream& in, Sequence& animation)>;

// A new animation named after the file's base name, filled by the reader of the suffix.
ForeignFrameImport importForeignFrameFile(const std::string& path, const FraReader& fraReader = {});

// Most frames an animated drawing gives: one per 40 ms, at most this many.
constexpr int MaxSvgFrames = 1500;

// Captures a loaded SVG drawing into the animation: a layer "SVG Import" (id 101), one frame
// per 40 ms step of an animated drawing (none for 39 ms or less), else one frame at the view
// box's aspect ratio, which the animation takes limited to 0.1..10. False for an invalid drawing.
bool captureSvgDrawing(QSvgRenderer& renderer, Sequence& animation);

} // namespace KX
