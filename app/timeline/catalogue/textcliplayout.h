#pragma once

#include <functional>
#include <memory>

class QPainterPath;

namespace KX {
class ShowFileItem;
class TextClip;
class VectorObject;
} // namespace KX

namespace TimeLine {

// The laser font library for the text clips, by whether only the built-in fonts are wanted. The
// program sets the source once (its controller holds the library); without one no laser font
// is found.
using LaserFontLibrarySource = std::function<KX::ShowFileItem*(bool builtInOnly)>;
void setLaserFontLibrarySource(LaserFontLibrarySource source);
KX::ShowFileItem* laserFontLibrary(bool builtInOnly);

// Regenerates the clip's animation from its text settings: one frame holding one white vector
// object, set in the laser font of that name from the library (null: none) or in the system
// font family. Creates the animation when the clip has none.
void buildTextClipPaths(KX::TextClip& clip, const KX::ShowFileItem* fontLibrary);

// One path per subpath of the painter path, in the painter path's own coordinates; a subpath
// whose end meets its start is closed without a repeated node.
std::unique_ptr<KX::VectorObject> vectorObjectFromPainterPath(const QPainterPath& path);

} // namespace TimeLine
