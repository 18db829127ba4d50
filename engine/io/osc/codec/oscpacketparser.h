#pragma once

#include "engine/io/osc/codec/oscmessage.h"

#include <QByteArray>

#include <cstddef>
#include <vector>

namespace KX {
namespace OSC {

class OscBytes;

// Reads OSC 1.0 datagrams into messages. Input is untrusted: every length is checked against the
// bytes of the enclosing element, malformed parts are dropped or read as far as they go, and
// nothing here fails or throws.
class OscPacketParser
{
public:
    // Bundles nested deeper than this are dropped (the outermost bundle is depth 1).
    static constexpr int MaxBundleDepth = 16;

    // Every message of one datagram, in order: a datagram beginning with '#' is read as a bundle,
    // one beginning with '/' as a message; anything else yields nothing.
    static std::vector<OscMessage> parseDatagram(const char* data, size_t size);
    static std::vector<OscMessage> parseDatagram(const QByteArray& datagram);

    // One message: the address, then the arguments its type tag string names, each read while its
    // data is there.
    static OscMessage parseMessage(const OscBytes& message);

    // The messages of one bundle at the given depth, appended to out in order.
    static void parseBundle(const OscBytes& bundle, int depth, std::vector<OscMessage>& out);
};

} // namespace OSC
} // namespace KX
