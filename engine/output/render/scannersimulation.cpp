#include "engine/output/render/scannersimulation.h"

#include "engine/geometry/kernel/paintable.h"
#include "engine/geometry/kernel/pathnode.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/output/render/iirfilter.h"

#include <algorithm>
#include <cmath>

namespace KX {

namespace {

// The scanners' response is imitated at a fixed rate, not the projector's.
constexpr double FilterRate = 30000.0;
constexpr double FilterCutoff = 5200.0;
constexpr double FilterQ = 0.5;
constexpr int SettleSamples = 10;
constexpr uint32_t Black = 0xff000000u;

double softLimited(double d)
{
    const double L = ScannerSimulation::StepLimit;
    if (d > L)
        return L + 0.3 * (d - L);
    if (d < -L)
        return -L + 0.3 * (d + L);
    return d;
}

// The B-spline point of three samples: (a + 4b + c) / 6, its red, green and blue weighted the
// same way (truncated), opaque.
Vector splinePoint(const Vector& a, const Vector& b, const Vector& c)
{
    auto channel = [&](int shift) {
        const uint32_t v = ((a.colour >> shift) & 0xffu) + 4u * ((b.colour >> shift) & 0xffu) +
                           ((c.colour >> shift) & 0xffu);
        return (v / 6u) << shift;
    };
    return Vector((a.x + 4.0 * b.x + c.x) / 6.0, (a.y + 4.0 * b.y + c.y) / 6.0, 0.0,
                  0xff000000u | channel(16) | channel(8) | channel(0), 0);
}

// Receives the traced samples one by one and draws a cubic piece for every sample from the
// fourth on; only the last three are kept.
class SplineDrawer
{
  public:
    explicit SplineDrawer(Paintable& painter) : m_painter(painter) {}

    void add(const Vector& p)
    {
        if (m_count < 3) {
            m_last[m_count++] = p;
            if (m_count == 3)
                m_start = splinePoint(m_last[0], m_last[1], m_last[2]);
            return;
        }
        const Vector& p1 = m_last[1];
        const Vector& p2 = m_last[2];
        const Vector c1((2.0 * p1.x + p2.x) / 3.0, (2.0 * p1.y + p2.y) / 3.0, 0.0, Black, 0);
        const Vector c2((p1.x + 2.0 * p2.x) / 3.0, (p1.y + 2.0 * p2.y) / 3.0, 0.0, Black, 0);
        const Vector end = splinePoint(p1, p2, p);
        m_painter.drawCubic(m_start, c1, c2, end, nullptr);
        m_start = end;
        m_last[0] = m_last[1];
        m_last[1] = m_last[2];
        m_last[2] = p;
    }

  private:
    Paintable& m_painter;
    Vector m_last[3];
    Vector m_start;
    size_t m_count = 0;
};

} // namespace

void ScannerSimulation::paintPoints(const PathNode* nodes, size_t count, Paintable& painter)
{
    if (!nodes || count == 0)
        return;
    IirFilter fx, fy;
    fx.design(2, FilterRate, FilterCutoff, FilterQ);
    fy.design(2, FilterRate, FilterCutoff, FilterQ);
    double px = nodes[0].x, py = nodes[0].y;
    for (int i = 0; i < SettleSamples; ++i) {
        fx.filter(px);
        fy.filter(py);
    }
    uint32_t delay[2] = {Black, Black};
    size_t j = 0;
    SplineDrawer spline(painter);
    for (size_t i = 0; i < count && j < MaxSamples; ++i) {
        const PathNode& n = nodes[i];
        const double c = std::ceil(double(n.accentIntensity));
        // NaN and negative accents repeat nothing; the sample bound caps huge ones.
        const double extra = c > 0.0 ? std::min(c, double(MaxSamples)) : 0.0;
        const size_t repeats = size_t(extra) + 1;
        for (size_t r = 0; r < repeats && j < MaxSamples; ++r, ++j) {
            px += softLimited(n.x - px);
            py += softLimited(n.y - py);
            Vector sample(fx.filter(px), fy.filter(py), 0.0, delay[j % 2], 0);
            delay[j % 2] = n.colourIn;
            spline.add(sample);
        }
    }
}

} // namespace KX
