#pragma once

#include <QAudioBuffer>
#include <QtGlobal>

namespace KX {

// The decoded blocks AudioDecoder collects and the progress it reports: Qt's audio decoder while
// `decode` runs, a scripted stand-in in tests.
class AudioBlockSource
{
  public:
    virtual ~AudioBlockSource() = default;
    virtual bool bufferAvailable() const = 0;
    virtual QAudioBuffer read() = 0;
    // Milliseconds of the media and of the decoding position; 0 or less when not known.
    virtual qint64 duration() const = 0;
    virtual qint64 position() const = 0;
};

} // namespace KX
