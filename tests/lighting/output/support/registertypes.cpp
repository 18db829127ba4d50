// Every lighting test program runs with the lighting classes in the type factory, as the
// program does after start-up.
#include "engine/lighting/lightingtypes.h"

namespace {

const bool registered = (KX::registerLightingTypes(), true);

} // namespace
