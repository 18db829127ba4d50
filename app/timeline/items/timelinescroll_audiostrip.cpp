// The timeline items view's audio strip: the renderer's slices requested for the scrolled columns and laid into the pixmap behind the rows.

#include "app/timeline/items/timelinescroll.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/items/spectrogramthread.h"
#include "engine/base/saturating.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/model/mediaobject.h"
#include "engine/model/timeline/act.h"

#include <QPainter>

namespace TimeLine {

namespace {

// The slices of the spectrogram renderer are this many frequency rows high.
constexpr int kSpectrumRows = 240;

} // namespace

// --- Spectrogram -----------------------------------------------------------------------------

void TimeLineScroll::setSpectrogramRenderer(std::unique_ptr<SpectrogramRenderer> thread)
{
    // A null renderer is ignored, and the one already held stays in use.
    if (!thread)
        return;
    m_spectrogramRenderer = std::move(thread);
    // The queued connection makes updateSpectrogramPixmap run from the event loop of the view's
    // thread, so a slice emitted on another thread does not paint into the pixmap there.
    connect(m_spectrogramRenderer.get(), &SpectrogramRenderer::renderedImage, this,
            &TimeLineScroll::updateSpectrogramPixmap, Qt::QueuedConnection);
}

// Describes the columns first to last, both included. The visible start is read from
// m_spectrogramX, so callers store the new scroll position there before they call this. Without
// both an act and a model, the act, model and sample rate fields keep their defaults.
SpectrogramRequest TimeLineScroll::spectrogramRequest(int first, int last, bool full) const
{
    SpectrogramRequest request;
    request.first = first;
    request.last = last;
    request.visibleStart = m_spectrogramX;
    request.visibleWidth = m_spectrogramPixmap.width();
    request.fullRefresh = full;
    request.axis = m_axis;
    auto* a = dynamic_cast<KX::Act*>(viewRootItem(this));
    ShowFileModel* model = showModel();
    if (a && model) {
        request.act = a;
        request.model = model;
        request.actPresent = model->presenceToken(a);
        if (const KX::MediaObject* media = a->mediaObject())
            if (const std::shared_ptr<const KX::AudioBuffer> audio = media->mediaData())
                request.sampleRate = audio->sampleRate();
    }
    return request;
}

// When the old and new views overlap, the pixmap is shifted and the gap alone is requested;
// otherwise, or with force, it is blackened and requested whole. With a width of 800, going from
// 100 to 150 moves the picture 50 to the left, blackens 750 to 799 and requests columns 900 to
// 949.
void TimeLineScroll::requestSpectrogram(int x, bool force)
{
    if (!m_spectrumVisible || m_spectrogramPixmap.isNull())
        return;
    const int w = m_spectrogramPixmap.width();
    const int64_t d = int64_t(x) - m_spectrogramX;
    if (!force && -w < d && d < w) {
        if (d == 0)
            return;
        const int shift = static_cast<int>(d);
        QRect exposed;
        m_spectrogramPixmap.scroll(-shift, 0, m_spectrogramPixmap.rect());
        if (shift < 0)
            exposed = QRect(0, 0, -shift, m_spectrogramPixmap.height());
        else
            exposed = QRect(w - shift, 0, shift, m_spectrogramPixmap.height());
        {
            QPainter painter(&m_spectrogramPixmap);
            painter.fillRect(exposed, Qt::black);
        }
        const int old = m_spectrogramX;
        m_spectrogramX = x;
        // Only the newly exposed columns: the rest scrolled along with the pixmap.
        if (shift < 0)
            m_spectrogramRenderer->requestImage(spectrogramRequest(x, old - 1, false));
        else
            m_spectrogramRenderer->requestImage(spectrogramRequest(old + w, x + w - 1, false));
        return;
    }
    m_spectrogramX = x;
    m_spectrogramPixmap.fill(Qt::black);
    m_spectrogramRenderer->requestImage(spectrogramRequest(x, x + w - 1, true));
}

void TimeLineScroll::updateSpectrogramPixmap(QImage image, int x)
{
    if (image.isNull() || m_spectrogramPixmap.isNull())
        return;
    // The slice is placed by the present scroll position, not the one at its request, so a late
    // one still lands on its own columns, or outside the pixmap where the painter clips it. Column
    // 900 at scroll position 150 goes to 750.
    const int left = KX::saturateToInt(int64_t(x) - m_spectrogramX);
    {
        QPainter painter(&m_spectrogramPixmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(left, 0, image.width(), m_spectrogramPixmap.height()), image,
                          QRect(0, 0, image.width(), kSpectrumRows));
    }
    viewport()->update(QRect(QPoint(left, 0), QPoint(left + image.width() - 1, m_spectrogramPixmap.height() - 1)));
}

} // namespace TimeLine
