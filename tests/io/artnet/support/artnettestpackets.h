/*
 * Builds Art-Net datagrams as QByteArrays for tests that play the other node. The packet functions
 * start from artNetPacket(), which writes the identifier and the op code over zeros, and then fill
 * in their payload at fixed wire offsets; opCodeOf() reads the op code back out of a packet.
 */
#pragma once

#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <string>

namespace KXTest {

// Received packets as another node would send them, built here independently of the codec.
inline QByteArray artNetPacket(uint16_t opCode, int size)
{
    QByteArray p(size < 10 ? 10 : size, '\0');
    std::memcpy(p.data(), "Art-Net", 8);
    p[8] = char(opCode & 0xFF);
    p[9] = char(opCode >> 8);
    p.resize(size);
    return p;
}

inline QByteArray artPoll()
{
    QByteArray p = artNetPacket(0x2000, 14);
    p[11] = 14;
    return p;
}

// `present` data bytes follow the header whatever Length claims.
inline QByteArray artDmx(uint8_t net, uint8_t subUni, uint16_t length, int present, uint8_t fill = 0)
{
    QByteArray p = artNetPacket(0x5000, 18 + present);
    p[14] = char(subUni);
    p[15] = char(net);
    p[16] = char(length >> 8);
    p[17] = char(length & 0xFF);
    // A fill of 0 selects a counting pattern, 1, 2, 3 and so on, which wraps to 0 at i = 255.
    for (int i = 0; i < present; ++i)
        p[18 + i] = char(fill ? fill : uint8_t(i + 1));
    return p;
}

struct AddressFields
{
    uint8_t netSwitch = 0;
    std::string shortName;
    std::string longName;
    uint8_t swIn[4] = {0, 0, 0, 0};
    uint8_t swOut[4] = {0, 0, 0, 0};
    uint8_t subSwitch = 0;
};

inline QByteArray artAddress(const AddressFields& f, int size = 107)
{
    QByteArray p = artNetPacket(0x6000, 107);
    p[12] = char(f.netSwitch);
    std::memcpy(p.data() + 14, f.shortName.data(), std::min<size_t>(f.shortName.size(), 18));
    std::memcpy(p.data() + 32, f.longName.data(), std::min<size_t>(f.longName.size(), 64));
    for (int i = 0; i < 4; ++i) {
        p[96 + i] = char(f.swIn[i]);
        p[100 + i] = char(f.swOut[i]);
    }
    p[104] = char(f.subSwitch);
    // Resized last, so that the field writes above stay in range even when a short packet is asked
    // for.
    p.resize(size);
    return p;
}

inline QByteArray artInput(uint16_t numPorts, uint8_t i0, uint8_t i1, uint8_t i2, uint8_t i3)
{
    QByteArray p = artNetPacket(0x7000, 20);
    p[14] = char(numPorts >> 8);
    p[15] = char(numPorts & 0xFF);
    p[16] = char(i0);
    p[17] = char(i1);
    p[18] = char(i2);
    p[19] = char(i3);
    return p;
}

inline uint16_t opCodeOf(const QByteArray& p)
{
    // The casts keep a byte such as 0x97 from being sign-extended where char is signed; fewer than
    // ten bytes give 0.
    return p.size() < 10 ? 0 : uint16_t(uint8_t(p[8]) | (uint8_t(p[9]) << 8));
}

} // namespace KXTest
