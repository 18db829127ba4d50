#pragma once

#include <string>
#include <vector>

namespace KX {

class OutputSource;

// The seam to the audio thread the projector manager keeps while a source has audio: it mixes
// every given source's audio into blocks and writes them to the named device. It starts when
// its list becomes non-empty and stops (and is joined) when it becomes empty.
class AudioOutputThread
{
public:
    virtual ~AudioOutputThread() = default;
    virtual void setDeviceName(const std::string& name) = 0;
    virtual void setSources(const std::vector<OutputSource*>& sources) = 0;
};

}  // namespace KX
