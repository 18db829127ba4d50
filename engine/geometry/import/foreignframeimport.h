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

// The file loader's naming of a file, one rule for every importer. The suffix is the text
// after the last dot of the file name, lower-cased, and "svg.gz" for a compressed drawing; the
// base name, which imported objects are named after, is the file name up to its first dot
// ("tour.part2.ild" gives "tour").
std::string foreignFileSuffix(const std::string& path);
std::string foreignFileBaseName(const std::string& path);

// By the suffix, in any case: "ild", "fra", "pic", "cat", "ani", "heb", "qzr", "svg", "svg.gz",
// "svgz".
ForeignFrameFormat foreignFrameFormatForSuffix(const std::string& suffix);
// By foreignFileSuffix of the path.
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
// `path` is in the encoding the operating system takes.
ForeignFrameImport importForeignFrameFile(const std::string& path, const FraReader& fraReader = {});

// Most frames an animated drawing gives: one per 40 ms, at most this many.
constexpr int MaxSvgFrames = 1500;

// Captures a loaded SVG drawing into the animation: a layer "SVG Import" (id 101, named in the
// interface language), one frame per 40 ms step of an animated drawing (none for 39 ms or less),
// else one frame at the view box's aspect ratio, which the animation takes limited to 0.1..10.
// False for an invalid drawing.
bool captureSvgDrawing(QSvgRenderer& renderer, Sequence& animation);

} // namespace KX
