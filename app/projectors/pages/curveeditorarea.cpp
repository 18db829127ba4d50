/*
 * Rounds with floor(v + 0.5), so halves go up for negative positions too: -2.5 becomes -2.
 */
#include "app/projectors/pages/curveeditorarea.h"

#include <cmath>

namespace Settings {

QPoint CurveEditorArea::rounded(const QPointF& pos)
{
    return QPoint(int(std::floor(pos.x() + 0.5)), int(std::floor(pos.y() + 0.5)));
}

} // namespace Settings
