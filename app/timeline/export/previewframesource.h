#pragma once

#include "app/timeline/export/videoframesource.h"

#include <memory>

class PreviewImageRenderer;

namespace KX {
class Projectors;
}

namespace TimeLine {

// The stage preview of every projector, drawn offscreen: of the given setup, else of the act's
// document's "Projectors".
class PreviewFrameSource : public VideoFrameSource
{
  public:
    explicit PreviewFrameSource(KX::Projectors* setup = nullptr);
    ~PreviewFrameSource() override;

    bool init(KX::Act* act, const QSize& size, QString& error) override;
    QImage render(KX::Act* act, int64_t position, int64_t elapsed) override;

  private:
    KX::Projectors* m_setup;
    std::unique_ptr<PreviewImageRenderer> m_renderer;
};

} // namespace TimeLine
