#pragma once

namespace KX {

class TypeFactory;

// Registers the projector's show-object classes (projector, colour, laser and scanner
// settings, attenuation and its zones) with the type factory, replacing their stand-ins. Call
// at start-up after the object model's own registration; safe to call more than once.
void registerProjectorTypes();
void registerProjectorTypes(TypeFactory& factory);

}  // namespace KX
