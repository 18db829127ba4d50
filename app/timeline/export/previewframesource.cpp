/*
 * Draws an act's stage preview offscreen through a renderer that exists only after a successful
 * init.
 */
#include "app/timeline/export/previewframesource.h"

#include "app/preview/previewimagerenderer.h"
#include "engine/model/projectors.h"
#include "engine/model/timeline/act.h"
#include "engine/model/typeids.h"

namespace TimeLine {

PreviewFrameSource::PreviewFrameSource(KX::Projectors* setup) : m_setup(setup) {}

PreviewFrameSource::~PreviewFrameSource() = default;

bool PreviewFrameSource::init(KX::Act* act, const QSize& size, QString& error)
{
    m_renderer = std::make_unique<PreviewImageRenderer>();
    KX::Projectors* setup = m_setup;
    // A setup given at construction wins; the act's document is searched only without one.
    if (KX::ShowFileItem* root = act && !setup ? act->root() : nullptr)
        setup = dynamic_cast<KX::Projectors*>(root->firstChildOfType(KX::TypeId::Projectors));
    m_renderer->setProjectors(setup);
    if (m_renderer->init(size))
        return true;
    // Copied out first, because the reset destroys the renderer that holds the message.
    error = m_renderer->errorString();
    m_renderer.reset();
    return false;
}

QImage PreviewFrameSource::render(KX::Act* act, int64_t position, int64_t elapsed)
{
    // Before init, or after a failed one, the picture is null.
    return m_renderer ? m_renderer->render(act, position, elapsed) : QImage();
}

} // namespace TimeLine
