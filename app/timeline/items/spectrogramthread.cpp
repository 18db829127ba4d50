#include "app/timeline/items/spectrogramthread.h"

namespace TimeLine {

SpectrogramThread::SpectrogramThread(QObject* parent) : QObject(parent) {}

SpectrogramThread::~SpectrogramThread() = default;

void SpectrogramThread::requestImage(int, int, int, int, bool)
{
    // No spectrogram renderer yet: the pixmap stays black.
}

} // namespace TimeLine
