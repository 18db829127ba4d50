#pragma once

#include "app/timeline/export/videoframesource.h"

#include <memory>

class PreviewImageRenderer;

namespace TimeLine {

// The stage preview of every projector of the act's document, drawn offscreen.
class PreviewFrameSource : public VideoFrameSource
{
  public:
    PreviewFrameSource();
    ~PreviewFrameSource() override;

    bool init(KX::Act* act, const QSize& size, QString& error) override;
    QImage render(KX::Act* act, int64_t position, int64_t elapsed) override;

  private:
    std::unique_ptr<PreviewImageRenderer> m_renderer;
};

} // namespace TimeLine
