#pragma once

namespace KX {

class TypeFactory;

// Registers the show-object classes of the geometry library with the type factory (call at
// start-up, after the object model's own registration; safe to call more than once).
void registerGeometryTypes();
void registerGeometryTypes(TypeFactory& factory);

}  // namespace KX
