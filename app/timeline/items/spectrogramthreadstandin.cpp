/*
 * Passes its parent on to the base class and gives requestImage an empty body.
 */
#include "app/timeline/items/spectrogramthreadstandin.h"

namespace TimeLine {

SpectrogramThreadStandIn::SpectrogramThreadStandIn(QObject* parent) : SpectrogramThread(parent) {}

void SpectrogramThreadStandIn::requestImage(int, int, int, int, bool) {}

} // namespace TimeLine
