#pragma once

namespace KX {

class TypeFactory;

// Registers the show object classes of the effects library with the type factory, replacing the
// stand-ins the object model keeps for their ids. Called once at start-up, before other threads
// use the factory; safe to call again.
void registerEffectsTypes();
void registerEffectsTypes(TypeFactory& factory);

}  // namespace KX
