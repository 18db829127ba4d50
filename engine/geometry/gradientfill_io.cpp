/*
 * Saves and restores a gradient fill in one fixed field order that both directions must keep; the
 * phase is not stored and reads back as 0.
 */
#include "engine/geometry/gradientfill.h"

#include "engine/geometry/vectorblocks.h"
#include "engine/model/blockfile.h"

namespace KX {

void GradientFill::write(BlockFile& file) const
{
    file.writeInt32(m_mode);
    file.writeInt32(m_spread);
    m_matrix.write(file);
    m_gradient.write(file);
}

void GradientFill::read(BlockFile& file, bool legacy)
{
    m_mode = file.readInt32();
    m_spread = file.readInt32();
    m_phase = 0.0;
    if (legacy) {
        const Vector start = readVector(file);
        const Vector end = readVector(file);
        setLineTransform(start, end, Matrix4());
    } else {
        m_matrix.read(file);
    }
    // Reset first, so a missing block or one of another type leaves a default gradient, not the
    // old one.
    m_gradient = Gradient();
    const int id = file.nextBlock();
    if (id < 0)
        return;
    if (id == Gradient::TypeId)
        m_gradient.read(file);
    file.leaveBlock();
}

}  // namespace KX
