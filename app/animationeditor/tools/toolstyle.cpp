/*
 * The default finds no background colour and leaves `argb` unchanged.
 */
#include "app/animationeditor/tools/toolstyle.h"

#include <QPointF>

namespace AnimationEditor {

bool ToolStyle::backgroundColorAt(const QPointF&, uint32_t&) const
{
    return false;
}

} // namespace AnimationEditor
