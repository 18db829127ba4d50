#include "app/animationeditor/tools/rayitem.h"

#include "app/animationeditor/tools/toolguides.h"

#include <cmath>

namespace AnimationEditor {

namespace {
// Longer than the diagonal of the drawing area.
constexpr double kRayLength = 200000;
} // namespace

RayItem::RayItem()
{
    markAsGuide(*this);
}

void RayItem::setRay(const QPointF& origin, double angle)
{
    setLine(QLineF(origin, origin + kRayLength * QPointF(std::cos(angle), std::sin(angle))));
}

} // namespace AnimationEditor
