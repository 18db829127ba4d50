#pragma once

#include <string>

// What a fader needs of the window that built it (the preset programmer): programming one
// attribute for the whole selection, and the tab the pan/tilt and colour faders last showed.
// The faders hold it unowned; it outlives them (they are rebuilt on every selection change).
class FaderHost
{
  public:
    virtual ~FaderHost() = default;

    // value 0..1, for every selected fixture and group.
    virtual void updatePreset(const std::string& name, double value) = 0;
    // Takes the attribute out of the programmer's preset for the selection.
    virtual void clearPreset(const std::string& name) = 0;

    virtual bool panTiltPadShown() const = 0;
    virtual void setPanTiltPadShown(bool shown) = 0;
    virtual bool colorPadShown() const = 0;
    virtual void setColorPadShown(bool shown) = 0;
};
