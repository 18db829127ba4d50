#include "engine/io/midi/sysexcollector.h"

namespace KX {

void SysExCollector::feed(const uint8_t* bytes, size_t size, const Sink& sink)
{
    for (size_t i = 0; i < size; ++i) {
        const uint8_t byte = bytes[i];
        if (byte == 0xF0) {
            m_buffer.clear();
            m_buffer.push_back(byte);
            continue;
        }
        if (m_buffer.empty() || (byte >= 0x80 && byte != 0xF7)) {
            if (byte <= 0xEF && byte >= 0x80)
                m_buffer.clear();
            continue;
        }
        if (byte != 0xF7 && m_buffer.size() + 1 >= MaxMessageSize) {
            // No room left for the closing byte: the message is dropped, and with an empty buffer
            // the rest of it is ignored until the next 0xF0.
            m_buffer.clear();
            continue;
        }
        m_buffer.push_back(byte);
        if (byte == 0xF7) {
            std::vector<uint8_t> message;
            message.swap(m_buffer);
            if (sink)
                sink(message);
            return;
        }
    }
}

} // namespace KX
