#pragma once

#include "engine/io/osc/codec/oscargument.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace KX {
namespace OSC {

// Builds OSC 1.0 messages and bundles (the system only receives OSC: this serves tests, seed
// corpora and benchmarks, and keeps the wire format written down in code once).
class OscPacketWriter
{
public:
    // The address as given, then a type tag string of every argument's type, then each value as
    // its tag says (strings stop at their first zero byte). Tags the reader does not know, and
    // T, F, N, I, [ and ], add no data.
    static QByteArray message(const QByteArray& address, const std::vector<OscArgument>& arguments);
    // "#bundle", the time tag, then each element with its 32-bit size.
    static QByteArray bundle(uint64_t timeTag, const std::vector<QByteArray>& elements);
    // The time tag that means "at once".
    static constexpr uint64_t Immediately = 1;

    static void appendUInt32(QByteArray& out, uint32_t value);
    static void appendUInt64(QByteArray& out, uint64_t value);
    // The bytes up to their first zero, then one to four zero bytes up to a multiple of four.
    static void appendString(QByteArray& out, const QByteArray& text);
};

} // namespace OSC
} // namespace KX
