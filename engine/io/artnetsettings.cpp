/*
 * Holds the Art-Net node's settings and moves them to and from a show file or another settings
 * item. writeData and readData go through the fields in the same order, so a change to one must be
 * matched in the other or later values are read into the wrong fields. The per-port accessors
 * check the index before they touch an array or the enable mask.
 */
#include "engine/io/artnetsettings.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

namespace KX {
namespace ArtNet {

ArtNetSettings::ArtNetSettings() : ShowFileItem(3, true) {}

uint8_t ArtNetSettings::inputUniverse(unsigned i) const
{
    return i < PortCount ? m_inputUniverses[i] : 0;
}

void ArtNetSettings::setInputUniverse(unsigned i, uint8_t universe)
{
    if (i < PortCount)
        m_inputUniverses[i] = universe;
}

uint8_t ArtNetSettings::outputUniverse(unsigned i) const
{
    return i < PortCount ? m_outputUniverses[i] : 0;
}

void ArtNetSettings::setOutputUniverse(unsigned i, uint8_t universe)
{
    if (i < PortCount)
        m_outputUniverses[i] = universe;
}

bool ArtNetSettings::isOutputEnabled(unsigned i) const
{
    // The index check comes first and also bounds the shift. With the mask 0x0B, port 2 reads
    // false and port 3 true.
    return i < PortCount && (m_outputEnabled >> i & 1u) != 0;
}

void ArtNetSettings::setOutputEnabled(unsigned i, bool enabled)
{
    if (i >= PortCount)
        return;
    // One bit changes and the others stay: disabling port 2 in 0x0F leaves 0x0B.
    const uint8_t bit = static_cast<uint8_t>(1u << i);
    m_outputEnabled = static_cast<uint8_t>(enabled ? (m_outputEnabled | bit) : (m_outputEnabled & ~bit));
}

void ArtNetSettings::writeData(BlockFile& file) const
{
    file.writeBool(m_enabled);
    file.writeString(m_shortName);
    file.writeString(m_longName);
    file.writeByte(m_net);
    file.writeByte(m_subNet);
    for (uint8_t u : m_inputUniverses)
        file.writeByte(u);
    // Universe and enable flag alternate port by port, unlike the input universes, which form one
    // run.
    for (unsigned i = 0; i < PortCount; ++i) {
        file.writeByte(m_outputUniverses[i]);
        file.writeBool(isOutputEnabled(i));
    }
}

void ArtNetSettings::readData(BlockFile& file)
{
    m_enabled = file.readBool();
    m_shortName = file.readString();
    m_longName = file.readString();
    m_net = file.readByte();
    m_subNet = file.readByte();
    for (uint8_t& u : m_inputUniverses)
        u = file.readByte();
    for (unsigned i = 0; i < PortCount; ++i) {
        m_outputUniverses[i] = file.readByte();
        setOutputEnabled(i, file.readBool());
    }
}

void ArtNetSettings::copyData(const ShowFileItem& other)
{
    // An item of another type makes the cast null, and the settings stay as they are.
    const auto* o = dynamic_cast<const ArtNetSettings*>(&other);
    if (!o || o == this)
        return;
    m_shortName = o->m_shortName;
    m_longName = o->m_longName;
    m_enabled = o->m_enabled;
    m_net = o->m_net;
    m_subNet = o->m_subNet;
    m_inputUniverses = o->m_inputUniverses;
    m_outputUniverses = o->m_outputUniverses;
    m_outputEnabled = o->m_outputEnabled;
}

bool ArtNetSettings::acceptsChild(int) const
{
    return false;
}

int ArtNetSettings::typeId() const
{
    return TypeId::ArtNetSettings;
}

}  // namespace ArtNet
}  // namespace KX
