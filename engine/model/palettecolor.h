#pragma once

#include "engine/model/showfileitem.h"

namespace KX {

// One entry of a colour palette.
class PaletteColor : public ShowFileItem
{
public:
    explicit PaletteColor(uint32_t argb = 0xFF000000);

    uint32_t color() const { return m_color; }
    // Reports a change.
    void setColor(uint32_t argb);

    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    uint32_t m_color;
};

}  // namespace KX
