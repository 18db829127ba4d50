#pragma once

namespace KX {

class TypeFactory;

// Registers the show object classes of the I/O library (the Art-Net settings) with the type
// factory, replacing the object model's stand-ins for their ids. Called once at start-up before
// other threads use the factory; safe to call again.
void registerIoTypes();
void registerIoTypes(TypeFactory& factory);

}  // namespace KX
