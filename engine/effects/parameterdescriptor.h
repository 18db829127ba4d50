#pragma once

#include <string>

namespace KX {

// Static record of one effect parameter: range, defaults, editing step and unit. Each effect kind
// holds one per parameter as a constant and copies it into its parameter.
struct ParameterDescriptor
{
    // Editing increment; every effect kind uses (maximum - minimum) / 20.
    double step = 5;
    // When set, evaluation clamps its result into [minimum, maximum].
    bool clamp = false;
    double minimum = 0;
    double maximum = 100;
    double defaultStart = 0;
    double defaultEnd = 100;
    // "%", "°" or empty.
    std::string unit = "%";

    // The descriptor of an effect kind's parameter, with the editing step every kind uses.
    static ParameterDescriptor ranged(double minimum, double maximum, double defaultStart, double defaultEnd,
                                      bool clamp, const char* unit)
    {
        ParameterDescriptor d;
        d.step = (maximum - minimum) / 20;
        d.clamp = clamp;
        d.minimum = minimum;
        d.maximum = maximum;
        d.defaultStart = defaultStart;
        d.defaultEnd = defaultEnd;
        d.unit = unit;
        return d;
    }

    // max(minimum, min(maximum, v)): well defined even for a range read upside down from a file.
    double clampToRange(double v) const
    {
        const double upper = v < maximum ? v : maximum;
        return upper > minimum ? upper : minimum;
    }
};

}  // namespace KX
