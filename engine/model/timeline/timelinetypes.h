#pragma once

namespace KX {

class TypeFactory;

// Registers the timeline classes (act, track groups, tracks and every clip kind) with the type
// factory, replacing the object model's stand-ins. The classes of the libraries below (frames,
// parameters, lighting) register through their own functions. Called once at start-up before
// other threads use the factory; safe to call again.
void registerTimelineTypes();
void registerTimelineTypes(TypeFactory& factory);

} // namespace KX
