/*
 * Gives the defaults: a new empty gradient rather than null, and a fill call that leaves objects
 * unchanged.
 */
#include "app/animationeditor/tools/gradientchoice.h"

#include "engine/geometry/frames/gradient.h"

namespace AnimationEditor {

std::unique_ptr<KX::Gradient> GradientChoice::currentGradient()
{
    return std::make_unique<KX::Gradient>();
}

void GradientChoice::applyGradientFillToSelection(const KX::GradientFill&, const KX::BoundingBox&, bool) {}

} // namespace AnimationEditor
