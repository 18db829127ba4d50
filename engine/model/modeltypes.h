#pragma once

namespace KX {

class TypeFactory;

// Registers the classes of the object model library and stand-ins for the ids whose classes
// later libraries provide. Safe to call more than once; the factory calls it on first use.
void registerModelTypes();
void registerModelTypes(TypeFactory& factory);

}  // namespace KX
