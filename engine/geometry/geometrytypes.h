#pragma once

namespace KX {

class TypeFactory;

// Registers the show object classes of the geometry library (animations, frames, frame
// objects) with the type factory, replacing their stand-ins. Call at start-up, after
// registerModelTypes(); safe to call more than once.
void registerGeometryTypes();
void registerGeometryTypes(TypeFactory& factory);

}  // namespace KX
