/*
 * Designs a low-pass filter as a cascade of second-order sections and runs samples through it one
 * at a time. design() fills an array with the overall gain and four values per section, and
 * filter() walks that array in step with two history values per section, so both must agree on the
 * layout. Until a design succeeds, samples come back unchanged.
 */
#include "engine/output/render/iirfilter.h"

#include <cmath>
#include <cstdio>
#include <new>

namespace KX {

namespace {

// b1 of each section's analog prototype (1 + b1·s + s²): 2·sin((2k - 1)·90° / order).
const double Order2[] = {1.4142};
const double Order4[] = {0.765367, 1.847759};
const double Order6[] = {0.5176387, 1.414214, 1.931852};

} // namespace

bool IirFilter::design(int type, double fs, double fc, double q)
{
    // Going inactive first means that a design failing below leaves a pass-through filter, not a
    // stale one.
    if (m_active) {
        m_active = false;
        m_history.reset();
        m_coefficients.reset();
    }
    const double* prototypes;
    switch (type) {
    case 2:
        prototypes = Order2;
        m_sections = 1;
        break;
    case 4:
        prototypes = Order4;
        m_sections = 2;
        break;
    case 6:
        prototypes = Order6;
        m_sections = 3;
        break;
    default:
        m_sections = 0;
        return false;
    }
    m_coefficients.reset(new (std::nothrow) double[1 + 4 * m_sections]());
    if (!m_coefficients)
        return false;
    m_history.reset(new (std::nothrow) double[2 * m_sections]());
    if (!m_history) {
        m_coefficients.reset();
        std::printf("\nUnable to allocate history array in iir_filter\n");
        return false;
    }
    const double wp = 2.0 * fs * std::tan(M_PI * fc / fs);
    const double fs2 = fs * fs;
    double k = 1.0;
    double* c = m_coefficients.get() + 1;
    for (int i = 0; i < m_sections; ++i, c += 4) {
        double a0 = 1.0, a1 = 0.0, a2 = 0.0;
        double b0 = 1.0, b1 = prototypes[i] / q, b2 = 1.0;
        a1 /= wp;
        a2 /= wp * wp;
        b1 /= wp;
        b2 /= wp * wp;
        const double ad = 4.0 * a2 * fs2 + 2.0 * a1 * fs + a0;
        const double bd = 4.0 * b2 * fs2 + 2.0 * b1 * fs + b0;
        // With a0 = 1 and a1 = a2 = 0, ad is 1, c[2] is 2 and c[3] is 1. The gain collects 1 / bd
        // per section, so a constant input settles at its own value.
        k = k * ad / bd;
        c[0] = (2.0 * b0 - 8.0 * b2 * fs2) / bd;
        c[1] = (4.0 * b2 * fs2 - 2.0 * b1 * fs + b0) / bd;
        c[2] = (2.0 * a0 - 8.0 * a2 * fs2) / ad;
        c[3] = (4.0 * a2 * fs2 - 2.0 * a1 * fs + a0) / ad;
    }
    m_coefficients[0] = k;
    m_active = true;
    return true;
}

double IirFilter::filter(double x)
{
    if (!m_active)
        return x;
    double out = x * m_coefficients[0];
    const double* c = m_coefficients.get() + 1;
    double* h = m_history.get();
    for (int i = 0; i < m_sections; ++i, c += 4, h += 2) {
        const double w = out - c[0] * h[0] - c[1] * h[1];
        out = w + c[2] * h[0] + c[3] * h[1];
        // The older value must shift first; once h[0] takes w it would be lost.
        h[1] = h[0];
        h[0] = w;
    }
    return out;
}

} // namespace KX
