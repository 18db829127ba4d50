// The timeline items view's grid: the act's grid settings, the view switches and the grid lines painted behind the rows.

#include "app/timeline/items/timelinescroll.h"

#include "app/timeline/items/itemsviewhost.h"
#include "engine/model/timeline/act.h"
#include "engine/base/saturating.h"

#include <QPainter>

#include <vector>

namespace TimeLine {

// --- Grid and view switches ------------------------------------------------------------------

void TimeLineScroll::setGridSettings(const KX::Act& a)
{
    GridSnap next = GridSnap::fromAct(a);
    next.snapEnabled = m_grid.snapEnabled;
    const bool differs = next.musicalGrid != m_grid.musicalGrid || next.gridStep != m_grid.gridStep ||
                         next.gridOffset != m_grid.gridOffset || next.tempo != m_grid.tempo ||
                         next.barSteps != m_grid.barSteps || next.subdivision != m_grid.subdivision;
    m_grid = next;
    if (differs)
        viewport()->update();
}

void TimeLineScroll::setGridVisible(bool on)
{
    m_gridVisible = on;
    viewport()->update();
    if (KX::Act* a = act()) {
        a->showGrid = on;
        a->changed();
    }
}

void TimeLineScroll::setSnapEnabled(bool on)
{
    m_grid.snapEnabled = on;
    if (KX::Act* a = act()) {
        a->snapToGrid = on;
        a->changed();
    }
}

void TimeLineScroll::setSpectrumVisible(bool on)
{
    m_spectrumVisible = on;
    if (on)
        requestSpectrogram(m_spectrogramX, true);
    viewport()->update();
    if (KX::Act* a = act()) {
        a->showSpectrum = on;
        a->changed();
    }
}

void TimeLineScroll::syncActionsFromAct()
{
    KX::Act* a = act();
    if (m_host)
        m_host->actShown(a);
    if (!a)
        return;
    // The view takes the act's switches itself: an action already in that state emits no toggle.
    m_gridVisible = a->showGrid;
    m_grid.snapEnabled = a->snapToGrid;
    if (m_spectrumVisible != a->showSpectrum) {
        m_spectrumVisible = a->showSpectrum;
        if (m_spectrumVisible)
            requestSpectrogram(m_spectrogramX, true);
    }
    viewport()->update();
    if (m_host)
        m_host->setViewSwitches(a->showGrid, a->snapToGrid, a->showSpectrum);
}

void TimeLineScroll::paintGrid(QPainter& painter, const QRect& area) const
{
    const GridSnap& g = m_grid;
    const int L = area.left();
    const int W = area.right() - L + 2;
    if (W <= 0 || !g.drawsLines())
        return;
    const bool musical = g.musicalGrid;
    const auto coordinate = [&](int64_t x) { return g.stepsAt(pixelToTime(KX::saturateToInt(x))); };
    const auto index = [&](int64_t x, double gx) { return g.stepIndexAt(pixelToTime(KX::saturateToInt(x)), gx); };

    // Lines that would stand only a pixel or two apart are thinned to every few steps (or bars).
    const double stepsPerPixel = (coordinate(int64_t(L) + W) - coordinate(L)) / double(W);
    const int64_t stepStride = GridSnap::lineStride(1.0 / stepsPerPixel);
    const int64_t barStride = GridSnap::lineStride(double(g.barSteps) / stepsPerPixel);
    const auto crossed = [](int64_t n, int64_t from, int64_t stride) {
        const auto floorDiv = [](int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); };
        return floorDiv(n, stride) != floorDiv(from, stride);
    };

    std::vector<QRgb> pixels(size_t(W), 0);
    const QRgb blue = qRgb(60, 60, 255);
    const QRgb teal = qRgb(0, 30, 30);
    double E = coordinate(L);
    int64_t F = index(L, E);
    for (int kx = 0; kx < W; ++kx) {
        const int64_t x = int64_t(L) + kx;
        const double D = coordinate(x + 1);
        const int64_t N = index(x + 1, D);
        const int64_t from = x == 0 ? -1 : F;
        QRgb pixel = 0;
        if (musical) {
            const double bars = double(g.barSteps);
            if (D / bars - E / bars > 1.0)
                return; // more than one bar per pixel: no grid at all
            const bool bar = crossed(int64_t(uint32_t(N) / g.barSteps), int64_t(uint32_t(from) / g.barSteps),
                                     barStride);
            const bool step = N != from && !(D - E > 1.0) && stepStride == 1;
            pixel = bar ? blue : step ? teal : 0;
        } else if (!(D - E > 1.0) && crossed(N, from, stepStride)) {
            pixel = blue;
        }
        pixels[kx] = pixel;
        E = D;
        F = N;
    }
    // The one-pixel line stretched over the area's height: each run of one colour as one fill,
    // transparent runs left out.
    const int height = area.bottom() - area.top() + 1;
    for (int k = 0; k < W;) {
        int end = k + 1;
        while (end < W && pixels[size_t(end)] == pixels[size_t(k)])
            ++end;
        if (pixels[size_t(k)] != 0)
            painter.fillRect(QRect(L + k, area.top(), end - k, height), QColor::fromRgb(pixels[size_t(k)]));
        k = end;
    }
}


} // namespace TimeLine
