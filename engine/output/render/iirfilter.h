#pragma once

#include <cstdint>
#include <memory>

namespace KX {

// A Butterworth low-pass as a cascade of second-order sections, designed by the bilinear
// transform with the cutoff prewarped. Types 2, 4 and 6 give one, two and three sections. An
// undesigned (or failed) filter passes its input through. A value owned by one user; not copied.
class IirFilter
{
  public:
    IirFilter() = default;
    ~IirFilter() = default;
    IirFilter(const IirFilter&) = delete;
    IirFilter& operator=(const IirFilter&) = delete;

    // False for a type other than 2, 4 or 6 (the filter is then inactive). Redesigning starts
    // from a zeroed history.
    bool design(int type, double sampleRate, double cutoff, double q);
    // One sample through the filter.
    double filter(double input);

    bool isActive() const { return m_active; }
    int sections() const { return m_sections; }
    // The overall gain, then beta1, beta2, alpha1, alpha2 per section; null when inactive.
    const double* coefficients() const { return m_active ? m_coefficients.get() : nullptr; }

  private:
    int32_t m_sections = 0;
    std::unique_ptr<double[]> m_history;      // h0, h1 per section
    std::unique_ptr<double[]> m_coefficients; // gain, then four per section
    bool m_active = false;
};

} // namespace KX
