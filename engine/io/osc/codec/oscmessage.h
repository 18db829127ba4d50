#pragma once

#include "engine/io/osc/codec/oscargument.h"

#include <QString>

#include <vector>

namespace KX {
namespace OSC {

// One parsed OSC message: its address pattern (the wire bytes up to the first zero, as Latin-1)
// and one argument per character of its type tag string.
struct OscMessage
{
    QString address;
    std::vector<OscArgument> arguments;
};

} // namespace OSC
} // namespace KX
