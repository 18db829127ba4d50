/*
 * Passes its parent on to the base class and gives requestImage an empty body.
 */
#include "app/timeline/items/silentspectrogramthread.h"

namespace TimeLine {

SilentSpectrogramThread::SilentSpectrogramThread(QObject* parent) : SpectrogramThread(parent) {}

void SilentSpectrogramThread::requestImage(int, int, int, int, bool) {}

} // namespace TimeLine
