#pragma once

#include "engine/model/showfileitem.h"

#include <string>

namespace KX {

// A stored MIDI device choice. Made by its user directly, never by the factory.
class MidiDeviceSetting : public ShowFileItem
{
public:
    MidiDeviceSetting();
    MidiDeviceSetting(const MidiDeviceSetting& other);

    std::string deviceName;
    int16_t deviceValue = 0;

    ShowFileItem* clone() const override;
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;
};

}  // namespace KX
