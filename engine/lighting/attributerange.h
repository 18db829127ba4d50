#pragma once

#include <cstdint>
#include <string>

namespace KX {
namespace Lighting {

// A named span of an attribute's 0..1 scale, for example one colour or one gobo of a wheel.
struct AttributeRange
{
    std::string name;
    std::string image;  // encoded picture bytes; empty for none
    bool hasColor = false;
    uint32_t color = 0;  // ARGB
    double start = 0.0;
    double mid = 0.0;  // the value chosen when the range is picked
    double end = 0.0;

    bool operator==(const AttributeRange& o) const
    {
        return name == o.name && image == o.image && hasColor == o.hasColor && color == o.color &&
               start == o.start && mid == o.mid && end == o.end;
    }
};

}  // namespace Lighting
}  // namespace KX
