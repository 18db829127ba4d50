#pragma once

#include <memory>
#include <string>
#include <vector>

namespace KX {
class ShowFileItem;
namespace Lighting {
class Attribute;
} // namespace Lighting
} // namespace KX

// Which faders the programmer shows for a set of fixtures: "Pan" with "Tilt" on one pad fader,
// "Red"/"Green"/"Blue" and "Cyan"/"Magenta"/"Yellow" on colour faders, every other attribute
// name on a fader of its own in ascending byte order. Attributes are told apart by name only;
// the first fixture that has a name gives the attribute the fader is bound to.
namespace FaderBinding {

enum class Kind { PanTilt, Color, Attribute };

struct Fader
{
    Kind kind;
    // Pan, tilt; or the three colour channels in channel order; or the one attribute.
    std::vector<const KX::Lighting::Attribute*> attributes;
};

struct Plan
{
    std::vector<Fader> faders;
    // A "Dimmer" made up for fixtures whose attributes follow a dimmer they do not have.
    std::unique_ptr<KX::Lighting::Attribute> madeDimmer;

    Plan();
    ~Plan();
    Plan(Plan&&) noexcept;
    Plan& operator=(Plan&&) noexcept;
};

Plan planFaders(const std::vector<const KX::ShowFileItem*>& fixtures);

} // namespace FaderBinding
