#pragma once

#include <cstdint>

class QtColorTriangle;
class ShowFileModel;

namespace KX {
class ShowFileItem;
}

namespace AnimationEditor {

// What a colour panel sees of the window it sits in: the two current colours, which of them
// the colour triangle edits, the triangle itself and the palette shown. Main thread.
class ColorPanelHost
{
  public:
    virtual ~ColorPanelHost() = default;

    // ARGB.
    virtual uint32_t pathColor() const = 0;
    virtual uint32_t accentColor() const = 0;
    // Which colour the triangle edits; exactly one is set.
    virtual bool applyToPaths() const = 0;
    virtual bool applyToAccents() const = 0;
    // Makes the accent colour (true) or the path colour the one the triangle edits.
    virtual void setEditAccentColor(bool accent) = 0;
    virtual QtColorTriangle* colorTriangle() const = 0;
    // The palette whose colours the palette list shows; null when none is shown.
    virtual KX::ShowFileItem* shownPalette() const = 0;
    virtual ShowFileModel* showModel() const = 0;
};

} // namespace AnimationEditor
