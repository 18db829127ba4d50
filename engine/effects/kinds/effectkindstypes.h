#pragma once

namespace KX {

class TypeFactory;

// Registers the effect kinds of this library with the type factory, replacing the stand-ins
// the object model keeps for their ids (the kinds not built yet keep theirs). Called once at
// start-up, after the libraries below have registered and before other threads use the
// factory; safe to call again.
void registerEffectKindTypes();
void registerEffectKindTypes(TypeFactory& factory);

} // namespace KX
