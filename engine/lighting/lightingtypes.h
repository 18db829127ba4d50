#pragma once

namespace KX {

class TypeFactory;

// Registers the show object classes of the lighting library, and those of the libraries below it
// that a lighting setup holds (the Art-Net settings), with the type factory, replacing the object
// model's stand-ins. Called once at start-up before other threads use the factory; safe to call
// again.
void registerLightingTypes();
void registerLightingTypes(TypeFactory& factory);

}  // namespace KX
