#pragma once

#include "app/timeline/items/spectrogramrenderer.h"

namespace TimeLine {

// The spectrogram renderer until the audio analysis exists: takes every request and answers
// none, so the strip behind the rows stays black.
class SpectrogramRendererStandIn : public SpectrogramRenderer
{
    Q_OBJECT

  public:
    explicit SpectrogramRendererStandIn(QObject* parent = nullptr);

    void requestImage(int firstColumn, int lastColumn, int originColumn, int width, bool full) override;
};

} // namespace TimeLine
