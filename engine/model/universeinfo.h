#pragma once

#include "engine/model/showfileitem.h"

#include <string>

namespace KX {

// One DMX port of a projector's output device, found in the device registry by `portName`.
class UniverseInfo : public ShowFileItem
{
public:
    UniverseInfo();

    const std::string& portName() const { return m_portName; }
    const std::string& label() const { return m_label; }
    bool isInput() const { return m_isInput; }
    int32_t channelCount() const { return m_channelCount; }
    // Each setter changes its field under the tree's write lock (output threads read it under the
    // read lock) and reports a change.
    void setPortName(const std::string& portName);
    void setLabel(const std::string& label);
    void setInput(bool isInput);
    // 0..512, the channels of one DMX universe.
    void setChannelCount(int32_t count);

    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;
    const std::string* leadingText() const override;

private:
    std::string m_portName;
    std::string m_label;
    bool m_isInput = false;
    int32_t m_channelCount = 1;
};

}  // namespace KX
