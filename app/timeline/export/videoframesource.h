#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

namespace KX {
class Act;
}

namespace TimeLine {

// Where the video export takes its pictures from: the offscreen stage preview in the program, a
// stand-in in tests. Main thread.
class VideoFrameSource
{
  public:
    virtual ~VideoFrameSource() = default;
    // Prepares pictures of the size for the act's show; false, with `error` set, when it cannot.
    virtual bool init(KX::Act* act, const QSize& size, QString& error) = 0;
    // The picture at the position (act time, microseconds) after `elapsed` microseconds of the
    // movie; a null image when it could not be drawn.
    virtual QImage render(KX::Act* act, int64_t position, int64_t elapsed) = 0;
};

} // namespace TimeLine
