#pragma once

#include "engine/model/showfileitem.h"

#include <array>
#include <cstdint>
#include <string>

namespace KX {
namespace ArtNet {

// Everything that addresses the Art-Net node: whether it runs, its names, net and sub-net, the
// universe of each of its four receiving and four sending ports and an enable bit per sending
// port. Stored as the lighting setup's "ArtNET Settings"; the node keeps its own copy. Values are
// stored as given: the dialog limits them and the node masks them where it uses them.
class ArtNetSettings : public ShowFileItem
{
public:
    static constexpr unsigned PortCount = 4;

    ArtNetSettings();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    std::string shortName() const { return m_shortName; }
    void setShortName(const std::string& name) { m_shortName = name; }
    std::string longName() const { return m_longName; }
    void setLongName(const std::string& name) { m_longName = name; }
    uint8_t net() const { return m_net; }
    void setNet(uint8_t net) { m_net = net; }
    uint8_t subNet() const { return m_subNet; }
    void setSubNet(uint8_t subNet) { m_subNet = subNet; }

    // Ports 0..3; other indices read 0 (false) and are not stored.
    uint8_t inputUniverse(unsigned i) const;
    void setInputUniverse(unsigned i, uint8_t universe);
    uint8_t outputUniverse(unsigned i) const;
    void setOutputUniverse(unsigned i, uint8_t universe);
    bool isOutputEnabled(unsigned i) const;
    void setOutputEnabled(unsigned i, bool enabled);

    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    std::string m_shortName = "Vantorel";
    std::string m_longName = "Vantorel Software";
    bool m_enabled = false;
    uint8_t m_net = 0;
    uint8_t m_subNet = 0;
    std::array<uint8_t, PortCount> m_inputUniverses{{0, 1, 2, 3}};
    std::array<uint8_t, PortCount> m_outputUniverses{{4, 5, 6, 7}};
    uint8_t m_outputEnabled = 0x0F;  // bit i: sending port i may send
};

}  // namespace ArtNet
}  // namespace KX
