#pragma once

#include "engine/model/showfileitem.h"

namespace KX {

// A named output channel of a composition; clips are assigned to busses by name.
class ProjectionBus : public ShowFileItem
{
public:
    ProjectionBus();

    int32_t busValue() const { return m_busValue; }
    void setBusValue(int32_t value);

    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    int32_t m_busValue = 1;
};

}  // namespace KX
