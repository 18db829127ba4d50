#pragma once

#include "engine/model/dmxfixture.h"
#include "engine/model/showfileitem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace KX {

class NamedValueList;

namespace Lighting {

class Attribute;

// One personality of a fixture type; in a lighting setup, one patched instance named by the user
// (the patch refers to it by that name). Its children are its attributes in channel-table order.
// The only place where attribute values become DMX bytes.
class Fixture : public ShowFileItem, public DmxFixture
{
public:
    // No more attributes than one universe has channels; a fixture stored with more is refused
    // on read (the programmer builds a fader per attribute).
    static constexpr size_t MaxAttributes = 512;

    Fixture();

    const std::string& manufacturer() const { return m_manufacturer; }
    void setManufacturer(const std::string& text) { m_manufacturer = text; }
    const std::string& type() const { return m_type; }
    void setType(const std::string& text) { m_type = text; }
    // Rich text, stored as HTML.
    const std::string& description() const { return m_description; }
    void setDescription(const std::string& text) { m_description = text; }
    // Encoded picture bytes; empty for none.
    const std::string& image() const { return m_image; }
    void setImage(const std::string& bytes) { m_image = bytes; }
    // Stored, copied and saved; nothing in the engine reads them.
    uint32_t color() const { return m_color; }
    void setColor(uint32_t argb) { m_color = argb; }
    bool flag() const { return m_flag; }
    void setFlag(bool on) { m_flag = on; }

    // The attributes among the children, in child order.
    std::vector<const Attribute*> attributes() const;
    // Channels the fixture occupies: the largest channel offset of its attributes, at least 0.
    int channelSpan() const;
    // The attribute whose coarse ('\0'), fine ('F') or finer ('S') byte lies on the 0-based
    // channel, tried in child order and coarse, fine, finer within each; null and '\0' for none.
    const Attribute* attributeAtChannel(int channel, char& part) const;

    // Writes the fixture's channels at the 0-based address; values are the fixture's entry of
    // the output preset (empty: every attribute at its default). Slots outside the buffer or
    // outside 0..511 are skipped.
    void renderDmx(int address, const NamedValueList& values, bool highlighted, std::vector<uint8_t>& buffer,
                   double master) const;
    // DMX bytes back to values, set into `values` under the attribute names.
    void readDmx(int address, NamedValueList& values, const std::vector<uint8_t>& buffer) const;
    // The universe's entry point: the preset's values for `fixtureName` at the patch address.
    void writeDmx(const Preset& preset, const std::string& fixtureName, int32_t address, int32_t channelCount,
                  bool highlighted, DmxSlots& slots, double master) const override;

    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    // Refuses a fixture stored with more than MaxAttributes attributes.
    bool read(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;
    const std::string* leadingText() const override { return &m_manufacturer; }

private:
    void render(int64_t address, const NamedValueList& values, bool highlighted, uint8_t* buffer, size_t size,
                double master) const;

    std::string m_manufacturer;
    std::string m_type;
    std::string m_description;
    std::string m_image;
    uint32_t m_color = 0xFF000000;
    bool m_flag = false;
};

}  // namespace Lighting
}  // namespace KX
