/*
 * Dims a frame's objects and scales their accents in two independent passes, each skipped when its
 * factor is exactly 1. A pass changes the objects inside a batch and calls changed() once after
 * the batch has ended.
 */
#include "engine/output/projector/regionfactors.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/coloroperation.h"

#include <cmath>
#include <cstdint>

namespace KX {

namespace {

// Passes colours through untouched, so recolouring with it alters nothing but the nodes' accent
// intensity.
class AccentScale final : public ColorOperation
{
public:
    explicit AccentScale(double factor) : m_factor(factor) {}
    uint32_t applyToColor(uint32_t colour) override { return colour; }
    PathNode applyToNode(const PathNode& node) override
    {
        PathNode n = node;
        n.accentIntensity = float(double(n.accentIntensity) * m_factor);
        return n;
    }

private:
    double m_factor;
};

}  // namespace

void applyRegionFactors(Frame& frame, double intensity, double accentFactor)
{
    if (intensity != 1.0) {
        // A factor outside what an int can hold would make the truncation undefined.
        const double scaled = std::isfinite(intensity) ? std::fmax(-1e6, std::fmin(1e6, intensity * 255.0)) : 0.0;
        // Intensity 0.5 gives 127.5, cut to 127, so alpha is 128 and the overlay 0x80000000.
        // Intensity 0, or one that is not finite, gives alpha 255.
        const uint32_t alpha = uint32_t(255 - int64_t(scaled)) & 0xffu;
        const uint32_t black = alpha << 24;
        frame.beginBatch();
        for (LaserObject* object : frame.objects())
            object->applyColor(black, BoundingBox(), true);
        frame.endBatch();
        frame.changed();
    }
    if (accentFactor != 1.0) {
        AccentScale op(accentFactor);
        frame.beginBatch();
        for (LaserObject* object : frame.objects())
            object->recolor(op);
        frame.endBatch();
        frame.changed();
    }
}

}  // namespace KX
