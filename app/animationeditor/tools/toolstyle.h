#pragma once

#include <cstdint>

class QPointF;

namespace AnimationEditor {

// The colours a tool draws with and the controls it may set: path and accent colour, accent
// intensity, which of the two colours is edited, how accents are spread, and the colours it may
// pick. The defaults serve a host without colour controls. Main thread only.
class ToolStyle
{
  public:
    virtual ~ToolStyle() = default;

    virtual uint32_t pathColor() const { return 0xffffffffu; }
    virtual uint32_t accentColor() const { return 0xffffffffu; }
    virtual double accentIntensity() const { return 0; }
    virtual void setAccentIntensity(double intensity) { (void)intensity; }
    // The colour triangle edits the accent colour (true) or the path colour.
    virtual void setEditAccentColor(bool accent) { (void)accent; }
    // Whether accents go along whole paths rather than between corners.
    virtual bool distributeAccents() const { return false; }
    // Makes the colour the current path or accent colour, whichever is being edited.
    virtual void pickColor(uint32_t argb) { (void)argb; }
    // The background image's colour under a scene point; false without an image.
    virtual bool backgroundColorAt(const QPointF& scenePoint, uint32_t& argb) const;
};

} // namespace AnimationEditor
