/*
 * Serialises OSC messages and bundles into byte arrays. The append helpers write big-endian
 * numbers and zero-padded strings onto the end of a buffer, and a message is built from them as
 * address, tag string and argument data. Each of these parts leaves the buffer at a multiple of
 * four, which the next one relies on. A finished message, or a finished bundle, can be passed on
 * as an element of a bundle.
 */
#include "engine/io/osc/codec/oscpacketwriter.h"

#include <cstring>

namespace KX {
namespace OSC {

void OscPacketWriter::appendUInt32(QByteArray& out, uint32_t value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

void OscPacketWriter::appendUInt64(QByteArray& out, uint64_t value)
{
    // The high half goes first, which makes the eight bytes big-endian as a whole.
    appendUInt32(out, static_cast<uint32_t>(value >> 32));
    appendUInt32(out, static_cast<uint32_t>(value));
}

// Padding is counted on the whole buffer and not on the text, so the buffer must hold a multiple
// of four bytes on entry. The loop body runs before its test, so a terminator is always written:
// "/ab" gets one zero, "/abc" gets four.
void OscPacketWriter::appendString(QByteArray& out, const QByteArray& text)
{
    const int zero = text.indexOf('\0');
    out.append(text.constData(), zero < 0 ? text.size() : zero);
    do {
        out.append('\0');
    } while (out.size() % 4 != 0);
}

QByteArray OscPacketWriter::message(const QByteArray& address, const std::vector<OscArgument>& arguments)
{
    QByteArray out;
    appendString(out, address);
    QByteArray tags(",");
    for (const OscArgument& argument : arguments)
        tags.append(argument.type);
    appendString(out, tags);
    for (const OscArgument& argument : arguments) {
        switch (argument.type) {
        case 'i':
            appendUInt32(out, static_cast<uint32_t>(argument.value.toInt()));
            break;
        case 'c':
        case 'm':
        case 'r':
            appendUInt32(out, argument.value.toUInt());
            break;
        case 'f': {
            const float f = argument.value.toFloat();
            uint32_t bits;
            // Copies the bit pattern; a cast would convert the number instead.
            std::memcpy(&bits, &f, sizeof bits);
            appendUInt32(out, bits);
            break;
        }
        case 'h':
            appendUInt64(out, static_cast<uint64_t>(argument.value.toLongLong()));
            break;
        case 't':
            appendUInt64(out, argument.value.toULongLong());
            break;
        case 'd': {
            const double d = argument.value.toDouble();
            uint64_t bits;
            std::memcpy(&bits, &d, sizeof bits);
            appendUInt64(out, bits);
            break;
        }
        case 's':
        case 'S':
            appendString(out, argument.value.toByteArray());
            break;
        case 'b': {
            const QByteArray blob = argument.value.toByteArray();
            // The size field holds the unpadded length. A blob of 5 bytes is written as size 5,
            // the bytes and three zeros; one of 4 bytes gets no padding, since a blob needs no
            // terminator.
            appendUInt32(out, static_cast<uint32_t>(blob.size()));
            out.append(blob);
            while (out.size() % 4 != 0)
                out.append('\0');
            break;
        }
        default:
            break;
        }
    }
    return out;
}

QByteArray OscPacketWriter::bundle(uint64_t timeTag, const std::vector<QByteArray>& elements)
{
    // The explicit length of 8 takes in the literal's terminating zero, which pads the seven
    // characters to a multiple of four.
    QByteArray out("#bundle", 8);
    appendUInt64(out, timeTag);
    for (const QByteArray& element : elements) {
        // Elements are copied without padding, so each should already be a multiple of four long,
        // as the results of message() are.
        appendUInt32(out, static_cast<uint32_t>(element.size()));
        out.append(element);
    }
    return out;
}

} // namespace OSC
} // namespace KX
