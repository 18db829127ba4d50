#pragma once

#include "engine/model/showfileitem.h"

namespace KX {

struct ParameterDescriptor;

// Three effect parameters, one per coordinate ("X Coordinate", "Y Coordinate", "Z Coordinate"),
// held as ordinary children; effects that take a point (the X rotation's centre) store it with
// their other children. It has no data of its own.
class VectorParameter : public ShowFileItem
{
public:
    static constexpr int kTypeId = 0xB479B8;
    static constexpr int kClassVersion = 1;

    // With its three coordinate parameters over the frame range.
    VectorParameter();

    // Range -32768..32767, step one twentieth of the span, defaults 0, no unit, not clamped.
    static const ParameterDescriptor& coordinateDescriptor();

    bool acceptsChild(int typeId) const override;
    int typeId() const override;
};

}  // namespace KX
