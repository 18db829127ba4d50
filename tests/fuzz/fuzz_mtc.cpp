// Reads hostile MIDI input as a port delivers it: the bytes are cut into deliveries, collected
// into system-exclusive messages and decoded as MIDI time code. Nothing may fault, collected
// messages stay within their cap, and every code decoded has a time that converts.
#include "engine/io/midi/loopback/midibackend_loopback.h"
#include "engine/io/midi/mididevices.h"
#include "engine/io/midi/midiinterface.h"
#include "engine/io/midi/sysexcollector.h"
#include "engine/io/mtc/codec/mtcreader.h"
#include "engine/io/mtc/mtcdecoder.h"
#include "engine/io/timecoderate.h"

#include <QByteArray>
#include <QObject>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto owned = std::make_unique<KX::LoopbackMidiBackend>();
    owned->addInputPort("fuzz");
    KX::MidiDevices devices(std::move(owned));
    devices.updateDevices();
    KX::MTCDecoder decoder(nullptr, &devices);
    check(decoder.open("fuzz"));
    KX::MidiInterface* port = devices.inputPort("fuzz");

    KX::TimeCodeRate rate;
    QObject::connect(&decoder, &KX::MTCDecoder::mtcReceived, [&](SmpteTimeCode tc, char offset, bool, bool) {
        tc.addFrames(static_cast<signed char>(offset), rate);
        check(tc.hours < 24 && tc.minutes < 60 && tc.seconds < 60 && tc.frames < rate.nominalFps());
        (void)rate.timeCodeToTime(tc);
        check(tc.toString().size() <= 15);
    });

    // Each delivery: one length byte, then up to that many bytes. A length of 0xFF stands for a
    // long delivery (the rest of the input), so that the cap on collected messages is reached.
    KX::MtcReader reader;
    size_t at = 0;
    while (at < size) {
        const size_t wanted = data[at++];
        const size_t length = wanted == 0xFF ? size - at : std::min(wanted, size - at);
        port->parseMidi(QByteArray(reinterpret_cast<const char*>(data + at), static_cast<int>(length)));
        // The codec alone, on the same bytes taken as one message.
        KX::MtcReader::Event event;
        if (length >= 2 && data[at] == 0xF1)
            reader.quarterFrame(data[at + 1], event);
        reader.sysEx(data + at, length, event);
        at += length;
    }

    // A stream that never ends its message keeps at most the cap.
    KX::SysExCollector collector;
    collector.feed(data, size, [](const std::vector<uint8_t>& m) {
        check(m.size() <= KX::SysExCollector::MaxMessageSize);
    });
    check(collector.collectedSize() < KX::SysExCollector::MaxMessageSize);
    return 0;
}
