#include "engine/lighting/attribute.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/model/namedvaluelist.h"
#include "engine/model/typeids.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace KX {
namespace Lighting {

namespace {

constexpr int64_t kUniverseSlots = 512;
// Smallest stored range: version, two empty strings, flag, colour and three doubles.
constexpr uint64_t kMinRangeBytes = 4 + 4 + 4 + 1 + 8 + 3 * 8;

// NaN counts as 0, so a damaged value can never reach the integer conversion.
double clamp01(double v)
{
    if (!(v > 0.0))
        return 0.0;
    return v < 1.0 ? v : 1.0;
}

// The slot of a 1-based channel of a fixture at `address`, or -1 when it lies outside the
// universe or the buffer. 64-bit, so no offset from a file can overflow.
int64_t slotOf(int64_t address, int32_t channel, size_t size)
{
    if (channel <= 0)
        return -1;
    const int64_t limit = static_cast<int64_t>(std::min<size_t>(size, kUniverseSlots));
    if (address < -kUniverseSlots || address > kUniverseSlots)
        return -1;
    const int64_t slot = address - 1 + channel;
    return slot >= 0 && slot < limit ? slot : -1;
}

}  // namespace

Attribute::Attribute() : ShowFileItem(1, false) {}

void Attribute::setChannels(int32_t coarse, int32_t fine, int32_t finer)
{
    m_coarse = coarse;
    m_fine = fine;
    m_finer = finer;
}

int32_t Attribute::highestChannel() const
{
    return std::max({m_coarse, m_fine, m_finer, int32_t(0)});
}

bool Attribute::emitsLight(const std::string& kind)
{
    static const char* const kinds[] = {"Red", "Green", "Blue", "White", "Amber", "UV", "Lime"};
    for (const char* k : kinds)
        if (kind == k)
            return true;
    return false;
}

void Attribute::renderDmx(int64_t address, const NamedValueList& values, double dimmer, double master,
                          bool highlighted, uint8_t* buffer, size_t size, bool intensityInColour) const
{
    if (!buffer)
        return;
    const std::string kind = name();
    double v = m_default;
    values.find(kind, v);
    if (kind == "Dimmer")
        v *= master;
    else if (m_dimmerMode == DimmerScaled)
        v *= dimmer;
    else if (m_dimmerMode == DimmerInverse)
        v *= 1.0 - dimmer;
    // Without a dimmer the fixture's light is in its colours: the master (0 in a blackout)
    // limits them whatever their dimmer mode; a scaled one has it already through `dimmer`.
    if (intensityInColour && emitsLight(kind) && m_dimmerMode != DimmerScaled)
        v *= master;
    // A highlight is what the user asked to see: it is not scaled.
    if (highlighted && m_highlight > 0.0)
        v = m_highlight;
    if (m_invert)
        v = 1.0 - v;
    const uint32_t x = static_cast<uint32_t>(clamp01(v) * 16777215.0);
    const int64_t coarse = slotOf(address, m_coarse, size);
    const int64_t fine = slotOf(address, m_fine, size);
    const int64_t finer = slotOf(address, m_finer, size);
    if (coarse >= 0)
        buffer[coarse] = static_cast<uint8_t>(x >> 16);
    if (fine >= 0)
        buffer[fine] = static_cast<uint8_t>(x >> 8);
    if (finer >= 0)
        buffer[finer] = static_cast<uint8_t>(x);
}

double Attribute::readDmx(int64_t address, const uint8_t* buffer, size_t size) const
{
    uint32_t raw = 0;
    uint32_t full = 0;
    if (buffer) {
        const int64_t coarse = slotOf(address, m_coarse, size);
        const int64_t fine = slotOf(address, m_fine, size);
        const int64_t finer = slotOf(address, m_finer, size);
        if (coarse >= 0) {
            raw = buffer[coarse];
            full = 255;
        }
        if (fine >= 0) {
            raw = raw * 256 + buffer[fine];
            full = 65535;
        }
        if (finer >= 0) {
            raw = raw * 256 + buffer[finer];
            full = 16777215;
        }
    }
    double v = full != 0 ? static_cast<double>(raw) / full : m_default;
    v = clamp01(v);
    if (m_invert)
        v = 1.0 - v;
    if (m_switch)
        v = v < 0.5 ? 0.0 : 1.0;
    return v;
}

void Attribute::writeData(BlockFile& file) const
{
    file.writeInt32(m_reservedInt1);
    file.writeInt32(m_reservedInt2);
    for (const std::string& text : m_reservedText)
        file.writeString(text);
    file.writeBool(m_reservedFlag);
    file.writeColor(m_reservedColor);
    file.writeDouble(m_highlight);
    file.writeDouble(m_default);
    file.writeUInt32(m_dimmerMode);
    file.writeBool(m_invert);
    file.writeBool(m_switch);
    file.writeBool(m_mib);
    file.writeUInt32(static_cast<uint32_t>(m_coarse));
    file.writeUInt32(static_cast<uint32_t>(m_fine));
    file.writeUInt32(static_cast<uint32_t>(m_finer));
    file.writeInt32(static_cast<int32_t>(m_ranges.size()));
    for (const AttributeRange& r : m_ranges) {
        file.writeInt32(1);
        file.writeString(r.name);
        file.writeString(r.image);
        file.writeBool(r.hasColor);
        file.writeColor(r.color);
        file.writeDouble(r.start);
        file.writeDouble(r.mid);
        file.writeDouble(r.end);
    }
}

void Attribute::readData(BlockFile& file)
{
    // Levels and channels are checked against the fixture editor's cells: percent 0..100 for
    // the default, -1 (none) or 0..100 % for the highlight, 1..512 for the coarse channel (-1 and
    // 0 for none, as the editor writes them), 0..512 for fine and finer.
    m_tooManyRanges = false;
    m_reservedInt1 = file.readInt32();
    m_reservedInt2 = file.readInt32();
    for (std::string& text : m_reservedText)
        text = file.readString();
    m_reservedFlag = file.readBool();
    m_reservedColor = file.readColor();
    m_highlight = readDoubleInRange(file, -1.0, 1.0, -1.0,
                                    QT_TRANSLATE_NOOP("QAbstractItemModel", "attribute highlight value"));
    m_default = readDoubleInRange(file, 0.0, 1.0, 0.0,
                                  QT_TRANSLATE_NOOP("QAbstractItemModel", "attribute default value"));
    m_dimmerMode = readUInt32InRange(file, DimmerIndependent, DimmerInverse,
                                     QT_TRANSLATE_NOOP("QAbstractItemModel", "attribute dimmer mode"));
    m_invert = file.readBool();
    m_switch = file.readBool();
    m_mib = file.readBool();
    // Stored as uint32 but meant as int32: -1 is the editor's "no channel".
    m_coarse = readInt32InRange(file, -1, MaxChannel,
                                QT_TRANSLATE_NOOP("QAbstractItemModel", "attribute coarse channel"));
    m_fine = readInt32InRange(file, 0, MaxChannel,
                              QT_TRANSLATE_NOOP("QAbstractItemModel", "attribute fine channel"));
    m_finer = readInt32InRange(file, 0, MaxChannel,
                               QT_TRANSLATE_NOOP("QAbstractItemModel", "attribute finer channel"));
    m_ranges.clear();
    const int32_t count = file.readInt32();
    if (file.failed() || count < 0 || static_cast<uint64_t>(count) * kMinRangeBytes > file.immediateLeft())
        return;
    if (static_cast<uint64_t>(count) > MaxRanges) {
        m_tooManyRanges = true;
        return;
    }
    m_ranges.resize(static_cast<size_t>(count));
    for (AttributeRange& r : m_ranges) {
        file.readInt32();  // entry version: one layout so far
        r.name = file.readString();
        r.image = file.readString();
        r.hasColor = file.readBool();
        r.color = file.readColor();
        // The range editor's value boxes: fractions 0..1 of the full value.
        r.start =
            readDoubleInRange(file, 0.0, 1.0, 0.0, QT_TRANSLATE_NOOP("QAbstractItemModel", "range start"));
        r.mid = readDoubleInRange(file, 0.0, MaxRangeMid, r.start,
                                  QT_TRANSLATE_NOOP("QAbstractItemModel", "range mid"));
        r.end = readDoubleInRange(file, 0.0, 1.0, r.mid < 1.0 ? r.mid : 1.0,
                                  QT_TRANSLATE_NOOP("QAbstractItemModel", "range end"));
    }
    if (file.failed())
        m_ranges.clear();
}

bool Attribute::read(BlockFile& file)
{
    if (!ShowFileItem::read(file))
        return false;
    if (m_tooManyRanges) {
        file.refuseBlock(
            QT_TRANSLATE_NOOP("QAbstractItemModel", "an attribute with more than 65536 value ranges"));
        return false;
    }
    return true;
}

void Attribute::copyData(const ShowFileItem& other)
{
    const auto* o = dynamic_cast<const Attribute*>(&other);
    if (!o || o == this)
        return;
    m_reservedInt1 = o->m_reservedInt1;
    m_reservedInt2 = o->m_reservedInt2;
    for (int i = 0; i < 3; ++i)
        m_reservedText[i] = o->m_reservedText[i];
    m_reservedFlag = o->m_reservedFlag;
    m_reservedColor = o->m_reservedColor;
    m_highlight = o->m_highlight;
    m_default = o->m_default;
    m_dimmerMode = o->m_dimmerMode;
    m_invert = o->m_invert;
    m_switch = o->m_switch;
    m_mib = o->m_mib;
    m_coarse = o->m_coarse;
    m_fine = o->m_fine;
    m_finer = o->m_finer;
    m_ranges = o->m_ranges;
}

bool Attribute::acceptsChild(int) const
{
    return false;
}

int Attribute::typeId() const
{
    return TypeId::Attribute;
}

}  // namespace Lighting
}  // namespace KX
