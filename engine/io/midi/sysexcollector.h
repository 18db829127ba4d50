#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace KX {

// Collects system-exclusive messages from the deliveries of one MIDI input, which may split a
// message over several deliveries. Plain bytes in, complete messages out; no state beyond the
// message being collected, whose size is capped so that an endless 0xF0 stream cannot grow it.
class SysExCollector
{
  public:
    // The largest message kept, 0xF0 and 0xF7 included; a longer one is dropped whole.
    static constexpr size_t MaxMessageSize = 65536;

    using Sink = std::function<void(const std::vector<uint8_t>& message)>;

    // Walks one delivery. 0xF0 starts a message; data bytes and the closing 0xF7 are collected
    // while one is open; a channel status byte drops an unfinished message, system common and
    // real-time bytes leave it be. A completed message goes to sink and ends the walk.
    void feed(const uint8_t* bytes, size_t size, const Sink& sink);

    bool collecting() const { return !m_buffer.empty(); }
    size_t collectedSize() const { return m_buffer.size(); }
    void clear() { m_buffer.clear(); }

  private:
    std::vector<uint8_t> m_buffer;
};

} // namespace KX
