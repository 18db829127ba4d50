#pragma once

#include "engine/geometry/colorstop.h"
#include "engine/geometry/gradient.h"
#include "engine/geometry/matrix4.h"
#include "engine/geometry/vector.h"

#include <cstdint>
#include <vector>

namespace KX {

class BlockFile;

// A gradient laid out in frame space: the matrix maps a frame point into gradient space, the
// mode turns it into a position, the phase shifts it and the spread folds it into 0..1.
// colorAt runs per node and per sampled point: it allocates nothing.
class GradientFill
{
public:
    enum Mode : int32_t { Linear = 1, Angular = 2, Radial = 3 };
    enum Spread : int32_t { Pad = 1, Repeat = 2, Reflect = 3 };

    GradientFill() = default;

    Gradient& gradient() { return m_gradient; }
    const Gradient& gradient() const { return m_gradient; }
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

    // Stored form: mode, spread, matrix (or, legacy, two Vector records start and end), then the
    // gradient's item block as the next sub-block.
    void write(BlockFile& file) const;
    void read(BlockFile& file, bool legacy);

private:
    Gradient m_gradient;
    int32_t m_mode = Linear;
    int32_t m_spread = Repeat;
    Matrix4 m_matrix;
    double m_phase = 0.0;
};

}  // namespace KX
