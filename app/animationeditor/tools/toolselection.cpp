/*
 * Default answers for a host without a selection: nothing intersects, and setting an area is
 * ignored.
 */
#include "app/animationeditor/tools/toolselection.h"

#include <QItemSelection>

namespace AnimationEditor {

QItemSelection ToolSelection::objectsIntersecting(const QRectF&) const
{
    return QItemSelection();
}

void ToolSelection::setSelectionArea(const QRectF&, bool) {}

} // namespace AnimationEditor
