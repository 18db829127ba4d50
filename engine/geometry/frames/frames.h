#pragma once

#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"

namespace KX {

// An animation's frames in playing order, with the aspect ratio (width : height) of its
// drawing area. A wide ratio spans the full width and 1/r of the height, a tall one r of the
// width and the full height.
class Frames : public ShowFileItem
{
public:
    static constexpr int kTypeId = TypeId::Frames;
    static constexpr int kClassVersion = 2;

    Frames();

    double aspectRatio() const { return m_aspectRatio; }
    // Stores the ratio and rescales every frame's content so that each object keeps its place
    // relative to the drawing area. A ratio that is not a positive finite number is refused.
    void setAspectRatio(double ratio);

    void writeData(BlockFile& file) const override;
    // A stored ratio that is zero, negative or not finite reads as 1.0.
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    double m_aspectRatio = 1.0;
};

}  // namespace KX
