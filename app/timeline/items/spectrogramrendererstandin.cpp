/*
 * Passes its parent on to the base class and gives requestImage an empty body.
 */
#include "app/timeline/items/spectrogramrendererstandin.h"

namespace TimeLine {

SpectrogramRendererStandIn::SpectrogramRendererStandIn(QObject* parent) : SpectrogramRenderer(parent) {}

void SpectrogramRendererStandIn::requestImage(int, int, int, int, bool) {}

} // namespace TimeLine
