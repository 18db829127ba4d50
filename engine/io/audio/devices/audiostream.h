#pragma once

namespace KX {

// An open callback stream of a back end; destroying it stops and closes it. Stopping waits for
// a callback in progress to return.
class AudioStream
{
  public:
    virtual ~AudioStream() = default;
    virtual bool start() = 0;
    virtual bool stop() = 0;
    // Whether callbacks still come: false once stopped, or when the library ended the stream.
    virtual bool isActive() = 0;
};

} // namespace KX
