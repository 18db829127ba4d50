/*
 * Decodes a received datagram into a flat list of messages. The first byte picks the route: '#'
 * enters the bundle walk, which calls itself for nested bundles, and '/' goes straight to message
 * parsing. All messages end up in one output list, so the nesting of bundles is not kept in the
 * result. Within a message the type tags are stored first, then a running offset moves through the
 * argument data, and the first value that cannot be read ends that message only. No state outlives
 * a call.
 */
#include "engine/io/osc/codec/oscpacketparser.h"

#include "engine/io/osc/codec/oscbytes.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace KX {
namespace OSC {

namespace {

// Rounds up to a multiple of four: 5 becomes 8, while 0 and 8 stay as they are.
uint64_t padded(uint64_t n)
{
    return (n + 3) & ~uint64_t(3);
}

// Reads the value of one argument at offset; false stops the walk.
bool readArgument(const OscBytes& bytes, uint64_t& offset, OscArgument& argument)
{
    uint32_t u32 = 0;
    uint64_t u64 = 0;
    switch (argument.type) {
    case 'i':
        if (!bytes.readUInt32(offset, u32))
            return false;
        // Going through int32_t restores the sign: the wire bytes FF FF FF FF give -1.
        argument.value = QVariant(static_cast<int>(static_cast<int32_t>(u32)));
        offset += 4;
        return true;
    case 'c':
    case 'm':
    case 'r':
        if (!bytes.readUInt32(offset, u32))
            return false;
        argument.value = QVariant(static_cast<unsigned int>(u32));
        offset += 4;
        return true;
    case 'f': {
        if (!bytes.readUInt32(offset, u32))
            return false;
        float f;
        std::memcpy(&f, &u32, sizeof f);
        // A non-finite value would reach positions and show variables: receivers ignore it.
        if (std::isfinite(f))
            argument.value = QVariant(f);
        // The offset moves on even when the value was dropped, so later arguments still line up
        // with their tags.
        offset += 4;
        return true;
    }
    case 'h':
        if (!bytes.readUInt64(offset, u64))
            return false;
        argument.value = QVariant(static_cast<qlonglong>(static_cast<int64_t>(u64)));
        offset += 8;
        return true;
    case 't':
        if (!bytes.readUInt64(offset, u64))
            return false;
        argument.value = QVariant(static_cast<qulonglong>(u64));
        offset += 8;
        return true;
    case 'd': {
        if (!bytes.readUInt64(offset, u64))
            return false;
        double d;
        std::memcpy(&d, &u64, sizeof d);
        if (std::isfinite(d))
            argument.value = QVariant(d);
        offset += 8;
        return true;
    }
    case 's':
    case 'S': {
        // The padding of a preceding blob can leave the offset past the end, where the pointer and
        // length below would be out of range. An offset equal to the size passes and gives an
        // empty text.
        if (offset > bytes.size())
            return false;
        const uint64_t end = bytes.stringEnd(offset);
        argument.value = QVariant(QByteArray(bytes.data() + offset, static_cast<int>(end - offset)));
        offset = bytes.afterString(offset);
        return true;
    }
    case 'b': {
        if (!bytes.readUInt32(offset, u32))
            return false;
        offset += 4;
        const int32_t size = static_cast<int32_t>(u32);
        if (size < 0) {
            // Read as an empty blob: the next argument follows the size field.
            argument.value = QVariant(QByteArray());
            return true;
        }
        // The size field was just read, so the offset is at most the view's size and the
        // subtraction cannot wrap. A blob that claims 100 bytes with 6 left is cut to 6; its
        // padded length of 8 then puts the offset two past the end, and the next read of data
        // fails.
        const uint64_t left = bytes.size() - offset;
        const uint64_t length = static_cast<uint64_t>(size) < left ? static_cast<uint64_t>(size) : left;
        argument.value = QVariant(QByteArray(bytes.data() + offset, static_cast<int>(length)));
        offset += padded(length);
        return true;
    }
    case 'T':
    case 'F':
    case 'N':
    case 'I':
    case '[':
    case ']':
        // These tags carry no data, so the offset stays where it is for the next argument.
        return true;
    default:
        // The data length of an unknown tag cannot be told, so nothing after it could be located.
        return false;
    }
}

} // namespace

std::vector<OscMessage> OscPacketParser::parseDatagram(const char* data, size_t size)
{
    std::vector<OscMessage> messages;
    // Texts and blobs are held in Qt's int-sized containers; a UDP datagram is far smaller.
    if (size > static_cast<size_t>(std::numeric_limits<int>::max()))
        return messages;
    const OscBytes bytes(data, size);
    // An empty datagram reads as 0 here and so takes neither branch.
    if (bytes.at(0) == '#')
        parseBundle(bytes, 1, messages);
    else if (bytes.at(0) == '/')
        messages.push_back(parseMessage(bytes));
    return messages;
}

std::vector<OscMessage> OscPacketParser::parseDatagram(const QByteArray& datagram)
{
    return parseDatagram(datagram.constData(), static_cast<size_t>(datagram.size()));
}

OscMessage OscPacketParser::parseMessage(const OscBytes& bytes)
{
    OscMessage message;
    const uint64_t addressEnd = bytes.stringEnd(0);
    message.address = QString::fromLatin1(bytes.data(), static_cast<int>(addressEnd));

    const uint64_t tags = bytes.afterString(0);
    if (tags >= bytes.size() || bytes.at(tags) != ',')
        return message;
    // The byte at tags is the comma, so the string ends at least one byte later and the count
    // below cannot wrap. A tag string ",if" gives two arguments.
    const uint64_t tagsEnd = bytes.stringEnd(tags);
    // One argument per tag byte: bounded by the datagram, never by a count from the wire.
    message.arguments.resize(static_cast<size_t>(tagsEnd - tags - 1));
    // Every tag is stored before a value is read, so arguments behind the point where the walk
    // stops still have their type.
    for (size_t i = 0; i < message.arguments.size(); ++i)
        message.arguments[i].type = bytes.at(tags + 1 + i);

    uint64_t offset = bytes.afterString(tags);
    for (OscArgument& argument : message.arguments) {
        if (!readArgument(bytes, offset, argument))
            break;
    }
    return message;
}

void OscPacketParser::parseBundle(const OscBytes& bytes, int depth, std::vector<OscMessage>& out)
{
    static const char tag[] = "#bundle";
    // The terminating zero is left out of the comparison, and 16 bytes are the padded tag string
    // plus the time tag. The depth test bounds the recursion.
    if (depth > MaxBundleDepth || bytes.size() < 16 || !bytes.startsWith(tag, sizeof tag - 1))
        return;
    // The time tag (bytes 8 to 15) is not used: every element is handled at once, in order.
    uint64_t offset = 16;
    uint32_t u32 = 0;
    // Each pass consumes at least the four size bytes, so a run of empty elements still reaches
    // the end.
    while (bytes.readUInt32(offset, u32)) {
        const int32_t size = static_cast<int32_t>(u32);
        if (size < 0)
            break;
        offset += 4;
        // An oversized element is cut to the bytes that are there. Advancing by the cut length
        // puts the offset at the end, which stops the loop after this element.
        const OscBytes element = bytes.mid(offset, static_cast<uint64_t>(size));
        offset += element.size();
        if (element.empty())
            continue;
        if (element.at(0) == '#')
            parseBundle(element, depth + 1, out);
        else if (element.at(0) == '/')
            out.push_back(parseMessage(element));
    }
}

} // namespace OSC
} // namespace KX
