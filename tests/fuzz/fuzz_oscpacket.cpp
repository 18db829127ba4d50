// Reads hostile OSC datagrams: parsing must end without a fault, every complete message must read
// back the same after writing it again, and its address must be safe to use as a pattern.
#include "engine/io/osc/codec/oscaddresspattern.h"
#include "engine/io/osc/codec/oscpacketparser.h"
#include "engine/io/osc/codec/oscpacketwriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool carriesNoData(char type)
{
    return std::strchr("TFNI[]", type) != nullptr;
}

// Every argument has its value (or needs none), so writing the message loses nothing.
bool complete(const KX::OSC::OscMessage& message)
{
    for (const KX::OSC::OscArgument& a : message.arguments) {
        if (a.type == 0 || (!a.value.isValid() && !carriesNoData(a.type)))
            return false;
    }
    return true;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto messages = KX::OSC::OscPacketParser::parseDatagram(reinterpret_cast<const char*>(data), size);
    size_t arguments = 0;
    for (const KX::OSC::OscMessage& message : messages) {
        arguments += message.arguments.size();
        if (complete(message)) {
            const QByteArray written =
                KX::OSC::OscPacketWriter::message(message.address.toLatin1(), message.arguments);
            const auto again = KX::OSC::OscPacketParser::parseDatagram(written);
            check(again.size() == 1 && again[0].address == message.address);
            check(again[0].arguments.size() == message.arguments.size());
            for (size_t i = 0; i < message.arguments.size(); ++i) {
                check(again[0].arguments[i].type == message.arguments[i].type);
                check(again[0].arguments[i].value == message.arguments[i].value);
            }
        }
        const KX::OSC::OscAddressPattern pattern(message.address);
        pattern.matches(QStringLiteral("/vantorel/timeline/variables/speed"));
        static const QString wildcards = QStringLiteral("?*[]{}");
        bool literal = message.address.size() <= KX::OSC::OscAddressPattern::MaxLength;
        for (const QChar c : message.address)
            literal = literal && !wildcards.contains(c);
        if (literal)
            check(pattern.matches(message.address));
    }
    // One argument per type tag byte at most: nothing is made from counts on the wire.
    check(arguments <= size);
    return 0;
}
