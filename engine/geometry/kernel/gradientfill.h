#pragma once

#include "engine/geometry/kernel/colorstop.h"
#include "engine/geometry/kernel/colorramp.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace KX {

// A gradient laid out in frame space: the matrix maps a frame point into gradient space, the
// mode turns it into a position, the phase shifts it and the spread folds it into 0..1.
// colorAt runs per node and per sampled point: it allocates nothing.
class GradientFill
{
public:
    enum Mode : int32_t { Linear = 1, Angular = 2, Radial = 3 };
    enum Spread : int32_t { Pad = 1, Repeat = 2, Reflect = 3 };

    GradientFill() = default;

    ColorRamp& gradient() { return m_gradient; }
    const ColorRamp& gradient() const { return m_gradient; }
    // Name and attached record of the stored gradient item, kept so that a fill reads back as
    // it was written.
    const std::string& gradientName() const { return m_gradientName; }
    void setGradientName(const std::string& name) { m_gradientName = name; }
    const std::optional<std::string>& gradientRecord() const { return m_gradientRecord; }
    void setGradientRecord(std::optional<std::string> record) { m_gradientRecord = std::move(record); }
    int32_t mode() const { return m_mode; }
    void setMode(int32_t mode) { m_mode = mode; }
    int32_t spread() const { return m_spread; }
    void setSpread(int32_t spread) { m_spread = spread; }
    const Matrix4& matrix() const { return m_matrix; }
    double phase() const { return m_phase; }
    void setPhase(double phase) { m_phase = phase; }

    // Position 0 at start, 1 at end; the gradient rebuilt from the stops.
    void setLine(const Vector& start, const Vector& end, const std::vector<ColorStop>& stops, int32_t mode,
                 int32_t spread);
    // matrix = S·R·T·base. A line of zero length in x and y gives a matrix that maps every
    // point to position 0.
    void setLineTransform(const Vector& start, const Vector& end, const Matrix4& base = Matrix4());
    void setTransform(const Matrix4& m) { m_matrix = m; }
    // matrix = matrix·m; an owner transformed by M passes M⁻¹.
    void transform(const Matrix4& m) { m_matrix = Matrix4::multiply(m_matrix, m); }
    void overlayColor(uint32_t colour) { m_gradient.blendOver(colour); }

    uint32_t colorAt(const Vector& point) const;
    // The folded position 0..1 that colorAt looks up.
    double positionAt(const Vector& point) const;

private:
    ColorRamp m_gradient;
    std::string m_gradientName;
    std::optional<std::string> m_gradientRecord;
    int32_t m_mode = Linear;
    int32_t m_spread = Repeat;
    Matrix4 m_matrix;
    double m_phase = 0.0;
};

}  // namespace KX
