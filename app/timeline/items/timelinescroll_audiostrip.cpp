// The timeline items view's audio strip: the renderer's slices requested for the scrolled columns and laid into the pixmap behind the rows.

#include "app/timeline/items/timelinescroll.h"
#include "engine/base/saturating.h"

#include <QPainter>

namespace TimeLine {

namespace {

// The slices of the spectrogram renderer are this many frequency rows high.
constexpr int kSpectrumRows = 240;

} // namespace

// --- Spectrogram -----------------------------------------------------------------------------

void TimeLineScroll::setSpectrogramRenderer(std::unique_ptr<SpectrogramRenderer> thread)
{
    if (!thread)
        return;
    m_spectrogramRenderer = std::move(thread);
    m_spectrogramRenderer->setView(this);
    connect(m_spectrogramRenderer.get(), &SpectrogramRenderer::renderedImage, this,
            &TimeLineScroll::updateSpectrogramPixmap, Qt::QueuedConnection);
}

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
        if (shift < 0)
            m_spectrogramRenderer->requestImage(x, old, x, w, false);
        else
            m_spectrogramRenderer->requestImage(old + w - 1, x + w - 1, x, w, false);
        return;
    }
    m_spectrogramX = x;
    m_spectrogramPixmap.fill(Qt::black);
    m_spectrogramRenderer->requestImage(x, x + w - 1, x, w, true);
}

void TimeLineScroll::updateSpectrogramPixmap(QImage image, int x)
{
    if (image.isNull() || m_spectrogramPixmap.isNull())
        return;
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
