#pragma once

#include "engine/lighting/attributerange.h"
#include "engine/model/showfileitem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace KX {

class NamedValueList;

namespace Lighting {

// One controllable function of a fixture on one to three DMX channels. The item name is the
// attribute's kind ("Pan", "Dimmer", ...); only "Dimmer" means something to the engine.
// Values are 0..1 and go out as a 24-bit number, most significant byte first.
class Attribute : public ShowFileItem
{
public:
    enum DimmerMode : uint32_t { DimmerIndependent = 0, DimmerScaled = 1, DimmerInverse = 2 };
    // The highest channel offset: a fixture spans at most one universe.
    static constexpr int32_t MaxChannel = 512;
    // At most one value range per 16-bit DMX step, the finest unit the range editor offers;
    // an attribute stored with more is refused on read.
    static constexpr size_t MaxRanges = 65536;
    // The highest stored mid of a range: the range editor's automatic ranges in DMX units put
    // the last mid half a step above the full value.
    static constexpr double MaxRangeMid = 256.0 / 255.0;

    Attribute();

    // --- Levels ----------------------------------------------------------------------------
    double highlightValue() const { return m_highlight; }
    void setHighlightValue(double v) { m_highlight = v; }
    double defaultValue() const { return m_default; }
    void setDefaultValue(double v) { m_default = v; }
    uint32_t dimmerMode() const { return m_dimmerMode; }
    void setDimmerMode(uint32_t mode) { m_dimmerMode = mode; }
    bool isInverted() const { return m_invert; }
    void setInverted(bool on) { m_invert = on; }
    bool isSwitch() const { return m_switch; }
    void setSwitch(bool on) { m_switch = on; }
    bool isMib() const { return m_mib; }
    void setMib(bool on) { m_mib = on; }

    // --- Channels, 1-based within the fixture; 0 or less: none ------------------------------
    int32_t coarseChannel() const { return m_coarse; }
    int32_t fineChannel() const { return m_fine; }
    int32_t finerChannel() const { return m_finer; }
    void setChannels(int32_t coarse, int32_t fine = 0, int32_t finer = 0);
    // The largest of the three offsets, at least 0.
    int32_t highestChannel() const;

    // --- DMX ---------------------------------------------------------------------------------
    // Writes this attribute's bytes for a fixture at 0-based `address` into the first
    // min(size, 512) slots; `dimmer` is the fixture's dimmer level already scaled by master.
    // `intensityInColour`: the fixture has no dimmer, so the light it gives is in this
    // attribute's level when it is one of the colours that emit light (see emitsLight), and the
    // master scales it as it scales a dimmer, whatever the attribute's dimmer mode; a blackout
    // then reaches such fixtures too.
    void renderDmx(int64_t address, const NamedValueList& values, double dimmer, double master,
                   bool highlighted, uint8_t* buffer, size_t size, bool intensityInColour = false) const;
    // Whether an attribute of that kind makes light of its own: the additive colours.
    static bool emitsLight(const std::string& kind);
    // The value the slots hold for this attribute, as the inverse of renderDmx.
    double readDmx(int64_t address, const uint8_t* buffer, size_t size) const;

    // --- Ranges --------------------------------------------------------------------------------
    const std::vector<AttributeRange>& ranges() const { return m_ranges; }
    void setRanges(const std::vector<AttributeRange>& ranges) { m_ranges = ranges; }

    // --- Fields stored and copied only ---------------------------------------------------------
    int32_t reservedInt1() const { return m_reservedInt1; }
    int32_t reservedInt2() const { return m_reservedInt2; }
    void setReservedInts(int32_t a, int32_t b)
    {
        m_reservedInt1 = a;
        m_reservedInt2 = b;
    }
    const std::string& reservedText(unsigned i) const { return m_reservedText[i < 3 ? i : 0]; }
    void setReservedText(unsigned i, const std::string& text)
    {
        if (i < 3)
            m_reservedText[i] = text;
    }
    bool reservedFlag() const { return m_reservedFlag; }
    void setReservedFlag(bool on) { m_reservedFlag = on; }
    uint32_t reservedColor() const { return m_reservedColor; }
    void setReservedColor(uint32_t argb) { m_reservedColor = argb; }

    // --- Show object -------------------------------------------------------------------------
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    // Refuses an attribute stored with more than MaxRanges ranges.
    bool read(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    int32_t m_reservedInt1 = 0;
    int32_t m_reservedInt2 = 0;
    std::string m_reservedText[3];
    bool m_reservedFlag = false;
    uint32_t m_reservedColor = 0;
    double m_highlight = -1.0;  // 0 or less: no highlight level
    double m_default = 0.0;
    uint32_t m_dimmerMode = DimmerIndependent;
    bool m_invert = false;
    bool m_switch = false;
    bool m_mib = false;
    int32_t m_coarse = 1;
    int32_t m_fine = 0;
    int32_t m_finer = 0;
    std::vector<AttributeRange> m_ranges;
    bool m_tooManyRanges = false;  // set by readData for read() to refuse the block
};

}  // namespace Lighting
}  // namespace KX
